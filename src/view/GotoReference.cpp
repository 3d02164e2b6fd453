// Go to a reference: Ctrl+L, the tool bar button or the Bible menu open the
// box over the Bible page; the place it reads opens as a search result's
// does, and a reference that names no verse is told in the status bar.

#include <QAction>

#include "app/MainForm.h"
#include "library/ActiveVerse.h"
#include "platform/Application.h"
#include "view/GotoBox.h"
#include "view/SuperRichEdit.h"

namespace solvane {

void TMainForm::HookGotoBox() {
  connect(GotoCmd, &QAction::triggered, this, Guarded([this] { GotoBox->Open(RichEditBible); }));
  connect(GotoBox, &TGotoBox::PlaceChosen, this, Guarded([this](RActiveVerse place) {
            ActiveVerse = place;
            GotoActiveVerse();
          }));
  connect(GotoBox, &TGotoBox::Refused, this, [this](const QString& message) { ShowHint(message); });
}

}  // namespace solvane
