// Zoom of the reading pages: the level reached, or why a level was refused,
// is told in the status bar.

#include "app/MainForm.h"
#include "view/Zoom.h"

namespace solvane {

void TMainForm::HookZoom() {
  connect(Zoom, &TZoom::Zoomed, this, [this](const QString& message) { ShowHint(message); });
  connect(Zoom, &TZoom::Refused, this, [this](const QString& message) { ShowHint(message); });
}

}  // namespace solvane
