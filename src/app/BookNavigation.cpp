// The Bible view's place: the module shown, and the left panel wired to the
// chapter it opens.

#include <QLabel>

#include "app/MainForm.h"
#include "app/ProgramName.h"
#include "library/Shelf.h"
#include "platform/Application.h"
#include "platform/QtText.h"
#include "view/LeftPanel.h"

namespace solvane {

// A new book list repaints the window, which hides the caret of a view page.
void TMainForm::HookBibleView() {
  connect(PanelLeft, &TLeftPanel::BooksListed, this, [this] { update(); });
  connect(PanelLeft, &TLeftPanel::ChapterChosen, this, Guarded([this] { RenderChapter(); }));
}

void TMainForm::ShowCurrentModule() {
  const RBible& bible = CurrentBibleRecord();
  PanelLeft->ShowModule(bible);
  setWindowTitle(ToQString(bible.Name + " - ") + ToQString(ProgramName));
  StatusPanels[3]->setText(" " + ToQString(bible.Copyright));
}

}  // namespace solvane
