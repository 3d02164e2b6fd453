// The Bible view's place: the module shown, the chapter named above the page
// and in the title, and the left panel wired to the chapter it opens.

#include <QLabel>

#include "app/MainForm.h"
#include "app/ProgramName.h"
#include "library/ActiveVerse.h"
#include "library/Shelf.h"
#include "platform/Application.h"
#include "platform/QtText.h"
#include "view/LeftPanel.h"
#include "view/PlaceHeading.h"

namespace solvane {

// A new book list repaints the window, which hides the caret of a view page.
void TMainForm::HookBibleView() {
  connect(PanelLeft, &TLeftPanel::BooksListed, this, [this] { update(); });
  connect(PanelLeft, &TLeftPanel::ChapterChosen, this, Guarded([this] {
            RecordMove(PlaceShown());
            RenderChapter();
          }));
}

void TMainForm::ShowCurrentModule() {
  const RBible& bible = CurrentBibleRecord();
  PanelLeft->ShowModule(bible);
  // Its first chapter names itself when it shows.
  ShowPlace({});
  StatusPanels[3]->setText(" " + ToQString(bible.Copyright));
}

// The place comes before the module's name, where a title shown shortened
// still shows it.
void TMainForm::ShowPlace(const RActiveVerse& place) {
  PlaceHeading->ShowChapter(place);
  QString named = PlaceHeading->text();
  if (!named.isEmpty()) named += " - ";
  setWindowTitle(named + ToQString(CurrentBibleRecord().Name + " - ") + ToQString(ProgramName));
}

}  // namespace solvane
