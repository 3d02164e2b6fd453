// A press on a reference of the Search page opens its verse on the Bible
// page, with its book and chapter chosen in the lists.

#include "app/MainForm.h"
#include "library/ActiveVerse.h"
#include "library/VerseReference.h"
#include "platform/QtText.h"
#include "view/LeftPanel.h"
#include "view/SuperRichEdit.h"

namespace solvane {

// Any button jumps: the link was captured before this handler runs.
void TMainForm::RichEditSearchMouseDown() {
  RActiveVerse place = ParseReference(ToUtf16View(RichEditSearch->LinkText));
  if (place.Book == 0) return;
  ActiveVerse = place;
  GotoActiveVerse();
}

void TMainForm::GotoActiveVerse() {
  if (ActiveVerse.Book == 0) return;
  int position = PanelLeft->FindBookInList(ActiveVerse.Book);
  if (position == 0) {
    // The filter hides the book: All lists every book, and its handler
    // opens the first of them, so the place is put back afterwards.
    RActiveVerse place = ActiveVerse;
    PanelLeft->ShowAllBooks();
    ActiveVerse = place;
    RenderChapter();
    position = PanelLeft->FindBookInList(ActiveVerse.Book);
    if (position == 0) return;
  }
  PanelLeft->SelectBookRow(position - 1);
  RenderChapter();
  PanelLeft->SelectChapterRow(ActiveVerse.Chapter - 1);
  SelectVerseLine();
}

// Every verse paragraph begins with a space, the verse number and a space.
void TMainForm::SelectVerseLine() {
  RichEditBible->SetHideSelection(false);
  QString key = " " + QString::number(ActiveVerse.Verse) + " ";
  for (int line = 0; line < RichEditBible->LineCount(); ++line) {
    if (!RichEditBible->LineText(line).startsWith(key)) continue;
    int first = RichEditBible->LineIndex(line);
    RichEditBible->SetSel(first, first + 1);
    RichEditBible->HideCaret();
  }
}

}  // namespace solvane
