/*
 * Holds the one zoom level that the attached pages share. The menu's actions and Ctrl with the
 * wheel both come down to ZoomTo, which turns the wish into a level, shows the pages at it one
 * after another, and only then records it and emits Zoomed. If a page refuses, percent_ keeps its
 * value and Refused is emitted instead.
 */
#include "view/Zoom.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include "library/ZoomLevels.h"
#include "platform/FormControls.h"
#include "view/SuperRichEdit.h"

namespace solvane {

namespace {

QAction* NewZoomAction(QWidget* window, const char* name, QList<QKeySequence> keys) {
  auto* action = new QAction(window);
  action->setObjectName(name);
  action->setShortcuts(keys);
  // Without this the shortcuts would depend on the menu being attached to the window.
  window->addAction(action);
  return action;
}

}  // namespace

QString ZoomRefusedText(int percent, const ETooLargeToShow& refusal) {
  return Pick("Zoom %1% refused: %2", "Масштаб %1% невозможен: %2")
      .arg(percent)
      .arg(QString::fromStdString(refusal.what()));
}

TZoom::TZoom(QWidget* window) : QObject(window), percent_(kZoomNormal) {
  Menu = new QMenu(window);
  Menu->setObjectName("miZoom");
  // Ctrl+= is the plus key without Shift on most keyboards.
  ZoomInCmd = NewZoomAction(window, "ZoomInCmd", {QKeySequence::ZoomIn, QKeySequence("Ctrl+=")});
  ZoomOutCmd = NewZoomAction(window, "ZoomOutCmd", {QKeySequence::ZoomOut});
  ZoomResetCmd = NewZoomAction(window, "ZoomResetCmd", {QKeySequence("Ctrl+0")});
  Menu->addActions({ZoomInCmd, ZoomOutCmd, ZoomResetCmd});
  connect(ZoomInCmd, &QAction::triggered, this, [this] { Step(1); });
  connect(ZoomOutCmd, &QAction::triggered, this, [this] { Step(-1); });
  connect(ZoomResetCmd, &QAction::triggered, this, [this] { ZoomTo(kZoomNormal); });
}

void TZoom::Attach(std::vector<TSuperRichEdit*> pages) {
  pages_ = std::move(pages);
  for (TSuperRichEdit* page : pages_) page->OnZoomWheel = [this](int steps) { Step(steps); };
}

void TZoom::ApplyLanguage() {
  Menu->setTitle(Pick("&Zoom", "&Масштаб"));
  ZoomInCmd->setText(Pick("Zoom &In", "&Крупнее"));
  ZoomOutCmd->setText(Pick("Zoom &Out", "&Мельче"));
  ZoomResetCmd->setText(Pick("&Actual Size", "&Обычный размер"));
}

void TZoom::Step(int steps) { ZoomTo(ZoomStepped(percent_, steps)); }

// A page that would not fit at the new level keeps the pages at the old one,
// those zoomed already taken back, so that they never differ.
void TZoom::ZoomTo(int percent) {
  int level = ZoomLevelNear(percent);
  // When the nearest level is the present one, no page is built again and no signal goes out.
  if (level == percent_) return;
  size_t zoomed = 0;
  try {
    for (; zoomed < pages_.size(); ++zoomed) pages_[zoomed]->ZoomInPlace(level / 100.0);
  } catch (const ETooLargeToShow& refusal) {
    // Only pages before the one that threw are taken back: if the third refuses, zoomed is 2 and
    // pages 0 and 1 return to percent_, which still holds the old level.
    for (size_t page = 0; page < zoomed; ++page) pages_[page]->ZoomInPlace(percent_ / 100.0);
    emit Refused(ZoomRefusedText(level, refusal));
    return;
  }
  percent_ = level;
  emit Zoomed(Pick("Zoom %1%", "Масштаб %1%").arg(level));
}

}  // namespace solvane
