// Zoom of the reading pages and of the notes: the level reached, or why a
// level was refused, is told in the status bar.

#include "app/MainForm.h"
#include "notes/NotesZoom.h"
#include "view/Zoom.h"

namespace solvane {

void TMainForm::HookZoom() {
  connect(Zoom, &TZoom::Zoomed, this, [this](const QString& message) { ShowHint(message); });
  connect(Zoom, &TZoom::Refused, this, [this](const QString& message) { ShowHint(message); });
}

void TMainForm::HookNotesZoom() {
  connect(NotesZoom, &TNotesZoom::Zoomed, this,
          [this](const QString& message) { ShowHint(message); });
  connect(NotesZoom, &TNotesZoom::Refused, this,
          [this](const QString& message) { ShowHint(message); });
}

}  // namespace solvane
