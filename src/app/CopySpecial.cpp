// Copy Special: the verses the selection of the Bible page touches, with
// their reference, as rich text on the clipboard.

#include "app/MainForm.h"
#include "library/ActiveVerse.h"
#include "library/pages/CopyPage.h"
#include "platform/RtfClipboard.h"
#include "view/SuperRichEdit.h"

namespace solvane {

void TMainForm::SpecialCmdExecute() { CopyVerses(); }

// The verse at each end of the selection is read by moving the caret
// there; the user's selection is put back afterwards.
void TMainForm::CopyVerses() {
  int start = 0, end = 0;
  RichEditBible->GetSel(start, end);
  RichEditBible->SetSel(start, start);
  int first = VerseAtCaret();
  RichEditBible->SetSel(end, end);
  int last = VerseAtCaret();
  RichEditBible->SetSel(start, end);
  CopyVerseRange(first, last);
}

void TMainForm::CopyVerseRange(int first, int last) {
  PutRtfOnClipboard(BuildCopyPage(ActiveVerse.Book, ActiveVerse.Chapter, first, last));
}

}  // namespace solvane
