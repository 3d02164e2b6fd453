// The Bible page: the chapter of ActiveVerse, built by the library and
// shown in RichEditBible, with the chapter list kept in step with its book
// and the chapter named above it.

#include "app/MainForm.h"
#include "library/ActiveVerse.h"
#include "library/History.h"
#include "library/Shelf.h"
#include "library/pages/BiblePage.h"
#include "platform/QtText.h"
#include "view/LeftPanel.h"
#include "view/PlaceHeading.h"
#include "view/SuperRichEdit.h"

namespace solvane {

// Before a book is chosen, or with no module, the page keeps what it shows.
void TMainForm::RenderChapter() {
  if (Shelf->Count() == 0 || ActiveVerse.Book == 0) return;
  TBiblePage page = BuildBiblePage(ActiveVerse.Book, ActiveVerse.Chapter);
  PanelLeft->ListChapters(page.HighestChapter);
  // A chapter too large to show leaves the page empty, and it comes forward
  // so, named; a book without chapters names no place.
  struct TShowBiblePage {
    TMainForm& Form;
    bool Named;
    ~TShowBiblePage() {
      Form.ShowPlace(Named ? ActiveVerse : RActiveVerse{});
      Form.ShowPage(kBiblePage);
      Form.RefreshNotesStatus();
      Form.ShowActiveVerse();
    }
  } show{*this, page.HighestChapter > 0};
  RichEditBible->ShowBiblePage(
      page, QString("%1 of %2").arg(ChapterName(), QString::fromStdString(BiblePath())));
}

// The chapter of ActiveVerse as a message names it: "Genesis 1".
QString TMainForm::ChapterName() const {
  return ToQString(PlaceName({ActiveVerse.Book, ActiveVerse.Chapter, 0}));
}

// The page keeps its verses, and the verse at the top of the view stays
// there: the reader's place does not move for a change of looks.
void TMainForm::RenderInPlace(const std::function<void()>& change) {
  RActiveVerse place = ActiveVerse;
  TSuperRichEdit::TScrollPlace top = RichEditBible->ParagraphAtTop();
  change();
  ActiveVerse = place;
  OpenActiveVerse();
  RichEditBible->ScrollParagraphTo(top);
}

}  // namespace solvane
