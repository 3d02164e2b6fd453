// Copy Special: the verses the selection of the Bible page touches, with
// their reference, as rich text on the clipboard; on the parallel view its
// own rows.

#include <QTabWidget>

#include "app/MainForm.h"
#include "compare/ParallelView.h"
#include "library/ActiveVerse.h"
#include "library/pages/CopyPage.h"
#include "platform/RtfClipboard.h"
#include "view/SuperRichEdit.h"

namespace solvane {

void TMainForm::SpecialCmdExecute() {
  if (PageControl->currentIndex() == kComparePage && Parallel->WholeChapter())
    return Parallel->CopyVerses();
  CopyVerses();
}

namespace {

int VerseNumber(const TVerseStart* verse) { return verse ? verse->Verse : 0; }

}  // namespace

// The verses that hold the two ends of the selection, which stays.
void TMainForm::CopyVerses() {
  int start = 0, end = 0;
  RichEditBible->GetSel(start, end);
  CopyVerseRange(VerseNumber(RichEditBible->VerseHolding(start)),
                 VerseNumber(RichEditBible->VerseHolding(end)));
}

void TMainForm::CopyVerseRange(int first, int last) {
  PutRtfOnClipboard(BuildCopyPage(ActiveVerse.Book, ActiveVerse.Chapter, first, last));
}

}  // namespace solvane
