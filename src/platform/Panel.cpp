/*
 * Passes a resize to QWidget first, then to OnResize if set.
 */
#include "platform/Panel.h"

#include <QResizeEvent>

namespace solvane {

void TPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (OnResize) OnResize();
}

}  // namespace solvane
