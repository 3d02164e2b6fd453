// Clicks on the pages: a left click in a verse of the Bible page makes it
// the active verse, a right click on any page opens the pop-up menu.

#include <QCursor>
#include <QMenu>
#include <cstdint>

#include "app/MainForm.h"
#include "library/ActiveVerse.h"
#include "library/CodePage.h"
#include "library/TextHelpers.h"
#include "platform/QtText.h"
#include "view/SuperRichEdit.h"

namespace solvane {

namespace {

// Every verse paragraph opens with a navy space and the navy number. From
// the caret the walk goes back to the number's last digit, which lies on
// the verse's first line however the verse wraps, then to the start of its
// paragraph, and reads the navy run from there.
int ReadVerseAtCaret(TSuperRichEdit& bible) {
  int start = 0, end = 0;
  bible.GetSel(start, end);
  while (!bible.SelectionIsNavy() && start > 0) {
    --start;
    bible.SetSel(start, start);
  }
  start = bible.LineIndex(bible.LineFromChar(start));
  int length = static_cast<int>(bible.Text().size());
  int stop = start;
  while (bible.SelectionIsNavy() && stop < length - 1) {
    ++stop;
    bible.SetSel(stop, stop);
  }
  bible.SetSel(start, stop);
  int verse = MyStrToInt(WideToSystem(ToUtf16View(bible.SelText())));
  bible.SetSel(start, start + 1);
  return verse;
}

}  // namespace

// The verse's first character stays selected: it marks the active verse.
int TMainForm::VerseAtCaret() {
  int verse = 0;
  RichEditBible->MoveSelectionQuietly([&] { verse = ReadVerseAtCaret(*RichEditBible); });
  return verse;
}

// A release after a drag leaves a selection and changes nothing.
void TMainForm::RichEditBibleMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                     QPoint point) {
  if (button == Qt::LeftButton && RichEditBible->SelLength() == 0)
    ActiveVerse.Verse = static_cast<uint8_t>(VerseAtCaret());
  RichEditCommonMouseUp(button, shift, point);
}

// popup, not exec: the menu's commands run from the event loop as any
// other menu's do.
void TMainForm::RichEditCommonMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
  if (button == Qt::RightButton) PopupMenu->popup(QCursor::pos());
}

}  // namespace solvane
