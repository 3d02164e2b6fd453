#include "platform/ListBox.h"

#include <QMouseEvent>

namespace solvane {

TListBox::TListBox(QWidget* parent) : QListWidget(parent) {
  connect(this, &QListWidget::currentRowChanged, this, [this] { Click(); });
}

// A press that moves the row has run the action through the change of row
// already; one on the selected item changes no row and runs it here, so
// that each click runs it once.
void TListBox::mousePressEvent(QMouseEvent* event) {
  const int before = currentRow();
  QListWidget::mousePressEvent(event);
  bool again = event->button() == Qt::LeftButton && currentRow() == before &&
               itemAt(event->position().toPoint()) == currentItem() && currentItem();
  if (again) Click();
}

void TListBox::Click() {
  if (OnClick) OnClick();
}

}  // namespace solvane
