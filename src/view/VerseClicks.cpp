// Clicks on the pages: a left click in a verse of the Bible page makes it
// the active verse, a right click on any page opens the pop-up menu.

#include <QCursor>
#include <QMenu>
#include <cstdint>

#include "app/MainForm.h"
#include "library/ActiveVerse.h"
#include "study/StudyCommands.h"
#include "view/SuperRichEdit.h"

namespace solvane {

// The verse's first character stays selected: it marks the active verse.
// Before the first verse, and on a page without verses, the page's first
// character is selected and the verse is 0.
int TMainForm::VerseAtCaret() {
  int start = 0, end = 0;
  RichEditBible->GetSel(start, end);
  const TVerseStart* verse = RichEditBible->VerseHolding(start);
  int first = verse ? RichEditBible->LineIndex(verse->Paragraph) : 0;
  RichEditBible->MoveSelectionQuietly([&] { RichEditBible->SetSel(first, first + 1); });
  return verse ? verse->Verse : 0;
}

// A release after a drag leaves a selection and changes nothing.
void TMainForm::RichEditBibleMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                     QPoint point) {
  if (button == Qt::LeftButton && RichEditBible->SelLength() == 0) {
    ActiveVerse.Verse = static_cast<uint8_t>(VerseAtCaret());
    ShowActiveVerse();
  }
  if (button == Qt::RightButton) Study->AimAt(point);
  RichEditCommonMouseUp(button, shift, point);
}

// popup, not exec: the menu's commands run from the event loop as any
// other menu's do.
void TMainForm::RichEditCommonMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
  if (button == Qt::RightButton) PopupMenu->popup(QCursor::pos());
}

}  // namespace solvane
