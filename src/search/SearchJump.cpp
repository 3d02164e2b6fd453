// A press on a reference of the Search page opens its verse on the Bible
// page, with its book and chapter chosen in the lists.

#include <QSignalBlocker>
#include <algorithm>
#include <vector>

#include "app/MainForm.h"
#include "library/ActiveVerse.h"
#include "library/VerseReference.h"
#include "platform/QtText.h"
#include "view/LeftPanel.h"
#include "view/PageCursor.h"
#include "view/SuperRichEdit.h"

namespace solvane {

// Any button jumps: the link was captured before this handler runs, with
// the caret left at its start. Only the reference that opens an entry is
// read; other navy text jumps nowhere.
void TMainForm::RichEditSearchMouseDown() {
  if (RichEditSearch->LinkText.isEmpty()) return;
  int start = 0, end = 0;
  RichEditSearch->GetSel(start, end);
  const TEntryStart* entry = RichEditSearch->EntryOpeningAt(start);
  if (entry == nullptr) return;
  SearchCursor->Mark(SearchCursor->StopHolding(start));
  JumpToEntry(*entry);
}

// A reference whose title no book bears opens nothing.
void TMainForm::JumpToEntry(const TEntryStart& entry) {
  RActiveVerse place = ParseReference(entry.Reference);
  if (place.Book == 0) return;
  ActiveVerse = place;
  GotoActiveVerse();
}

// The one path of a move to a place that ActiveVerse now names.
void TMainForm::GotoActiveVerse() {
  RecordMove(PlaceShown());
  OpenActiveVerse();
}

// The verse is marked and shown in the upper part of the page.
void TMainForm::OpenActiveVerse() {
  if (ActiveVerse.Book == 0) return;
  int position = PanelLeft->FindBookInList(ActiveVerse.Book);
  if (position == 0) {
    // The filter hides the book: All lists every book. Its handler would
    // open the first of them as a move of its own, so it runs quietly and
    // the place is put back afterwards.
    RActiveVerse place = ActiveVerse;
    {
      QSignalBlocker quiet(PanelLeft);
      PanelLeft->ShowAllBooks();
    }
    ActiveVerse = place;
    RenderChapter();
    position = PanelLeft->FindBookInList(ActiveVerse.Book);
    if (position == 0) return;
  }
  PanelLeft->SelectBookRow(position - 1);
  RenderChapter();
  PanelLeft->SelectChapterRow(ActiveVerse.Chapter - 1);
  SelectVerseLine();
  int start = 0, end = 0;
  RichEditBible->GetSel(start, end);
  RichEditBible->ScrollParagraphNearTop(RichEditBible->LineFromChar(start));
}

// The verse whose paragraph opens with the number; of several, the last.
// With none the selection stays where RenderChapter left it.
void TMainForm::SelectVerseLine() {
  RichEditBible->SetHideSelection(false);
  const std::vector<TVerseStart>& verses = RichEditBible->VerseStarts;
  auto found = std::ranges::find(verses.rbegin(), verses.rend(), int{ActiveVerse.Verse},
                                 &TVerseStart::Shown);
  if (found != verses.rend()) {
    int first = RichEditBible->LineIndex(found->Paragraph);
    RichEditBible->SetSel(first, first + 1);
    RichEditBible->HideCaret();
  }
  ShowActiveVerse();
}

}  // namespace solvane
