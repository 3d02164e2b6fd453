// The Bible page: the chapter of ActiveVerse, built by the library and
// shown in RichEditBible, with the chapter list kept in step with its book.

#include "app/MainForm.h"
#include "library/ActiveVerse.h"
#include "library/Shelf.h"
#include "library/Titles.h"
#include "library/pages/BiblePage.h"
#include "platform/QtText.h"
#include "view/LeftPanel.h"
#include "view/SuperRichEdit.h"

namespace solvane {

// Before a book is chosen, or with no module, the page keeps what it shows.
void TMainForm::RenderChapter() {
  if (Shelf->Count() == 0 || ActiveVerse.Book == 0) return;
  TBiblePage page = BuildBiblePage(ActiveVerse.Book, ActiveVerse.Chapter);
  PanelLeft->ListChapters(page.HighestChapter);
  // A chapter too large to show leaves the page empty, and it comes forward so.
  struct TShowBiblePage {
    TMainForm& Form;
    ~TShowBiblePage() {
      Form.ShowPage(kBiblePage);
      Form.RefreshNotesStatus();
      Form.ShowActiveVerse();
    }
  } show{*this};
  RichEditBible->ShowBiblePage(
      page, QString("%1 of %2").arg(ChapterName(), QString::fromStdString(BiblePath())));
}

// The chapter of ActiveVerse as a message names it: "Genesis 1".
QString TMainForm::ChapterName() const {
  return QString("%1 %2")
      .arg(ToQString(CurrentTitles()[ActiveVerse.Book]))
      .arg(ActiveVerse.Chapter);
}

}  // namespace solvane
