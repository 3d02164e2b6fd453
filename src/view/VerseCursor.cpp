// The keyboard's cursors as the window wires them: the verse the Bible
// page's cursor reaches becomes the active verse, and the result chosen on
// the Search page opens as a press on its reference does. The marks of the
// Bible page and of the parallel view follow the active verse wherever it
// changes.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/MainForm.h"
#include "compare/ParallelView.h"
#include "library/ActiveVerse.h"
#include "platform/Application.h"
#include "view/PageCursor.h"
#include "view/SuperRichEdit.h"

namespace solvane {

void TMainForm::HookPageCursors() {
  connect(BibleCursor, &TPageCursor::Moved, this, Guarded([this](int stop) {
            ActiveVerse.Verse = static_cast<uint8_t>(RichEditBible->VerseStarts[stop].Verse);
            Parallel->Follow();
          }));
  connect(SearchCursor, &TPageCursor::Chosen, this,
          Guarded([this](int stop) { JumpToEntry(RichEditSearch->EntryStarts[stop]); }));
}

// The verse holding the caret is the one meant when it reads as the active
// verse, as after a click or a jump; otherwise the first verse that does.
void TMainForm::ShowActiveVerse() {
  int start = 0, end = 0;
  RichEditBible->GetSel(start, end);
  const std::vector<TVerseStart>& verses = RichEditBible->VerseStarts;
  int atCaret = BibleCursor->StopHolding(start);
  if (atCaret >= 0 && verses[atCaret].Verse == ActiveVerse.Verse) {
    BibleCursor->Mark(atCaret);
  } else {
    auto found = std::ranges::find(verses, int{ActiveVerse.Verse}, &TVerseStart::Verse);
    BibleCursor->Mark(found == verses.end() ? -1 : static_cast<int>(found - verses.begin()));
  }
  Parallel->Follow();
}

}  // namespace solvane
