#include "platform/UpDown.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "library/TextHelpers.h"

namespace solvane {

TUpDown::TUpDown(QLineEdit* buddy, int min, int max, QWidget* parent)
    : QWidget(parent), buddy_(buddy), min_(min), max_(max), position_(min) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(NewArrow(Qt::UpArrow, 1));
  layout->addWidget(NewArrow(Qt::DownArrow, -1));
  // The arrow keys in the edit step as the buttons do.
  buddy_->installEventFilter(this);
}

QToolButton* TUpDown::NewArrow(Qt::ArrowType arrow, int step) {
  auto* button = new QToolButton(this);
  button->setArrowType(arrow);
  button->setAutoRepeat(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  connect(button, &QToolButton::clicked, this, [this, step] { Step(step); });
  return button;
}

void TUpDown::SetPosition(int position) {
  position_ = std::clamp(position, min_, max_);
  buddy_->setText(QString::number(position_));
}

// A number shown outside the range is no position of the arrows: they go on
// from the position they last had, not from the typed number or the
// range's end.
void TUpDown::Step(int step) {
  auto shown = ParseInt32(TrimBlanks(buddy_->text().toStdString()));
  if (shown && *shown >= min_ && *shown <= max_) position_ = *shown;
  SetPosition(position_ + step);
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event) {
  if (watched == buddy_ && event->type() == QEvent::KeyPress && isEnabled()) {
    int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Step(key == Qt::Key_Up ? 1 : -1);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace solvane
