// The pages: the one way the program changes the page, the user's own change
// of page, and the two status panels that report on the notes whatever page
// shows.

#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>

#include "app/MainForm.h"
#include "notes/FormatBar.h"
#include "platform/DisplayLines.h"
#include "study/StudyPage.h"
#include "view/SuperRichEdit.h"

namespace solvane {

// A change made here is not the user's: it raises no page change event.
void TMainForm::ShowPage(int index) {
  {
    QSignalBlocker blocker(PageControl);
    PageControl->setCurrentIndex(index);
  }
  EnableFormatControls();
  ActionList2Update();  // the edit commands follow the page
}

// The format bar, the focus and the status panels follow the page that now
// shows.
void TMainForm::PageControlChange() {
  EnableFormatControls();
  if (PageControl->currentIndex() == kStudyPage) StudyPage->setFocus();
  else ActiveRichEdit()->setFocus();
  RefreshNotesStatus();
  // The page follows the verse chosen since it was built.
  if (PageControl->currentIndex() == kComparePage) ShowCompare(false);
  HideViewCaret();
}

void TMainForm::EnableFormatControls() { FormatBar->SetEnabled(NotesPageShows()); }

// Lines as the notes show them, wrapped paragraphs line by line.
void TMainForm::ShowCaretPosition() {
  if (!NotesPageShows()) {
    StatusPanels[0]->clear();
    return;
  }
  int start = 0, end = 0;
  RichEditNotes->GetSel(start, end);
  TDisplayLine line = DisplayLineOf(*RichEditNotes->document(), start);
  StatusPanels[0]->setText(
      QString::asprintf("Line: %3d   Col: %3d", line.Number + 1, start - line.Start + 1));
}

void TMainForm::ShowNotesModified() {
  StatusPanels[1]->setText(RichEditNotes->Modified() ? "Modified" : "");
}

void TMainForm::RefreshNotesStatus() {
  ShowCaretPosition();
  ShowNotesModified();
}

}  // namespace solvane
