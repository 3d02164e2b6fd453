// The Compare command: the choice of modules, their loading on first use,
// and the active verse in each of them on the Compare page.

#include <QLabel>
#include <QTabWidget>

#include "app/MainForm.h"
#include "app/Windows.h"
#include "compare/CompareForm.h"
#include "compare/CompareHint.h"
#include "compare/ParallelView.h"
#include "library/ActiveVerse.h"
#include "library/Shelf.h"
#include "library/pages/ComparePage.h"
#include "platform/LoadRtfIntoView.h"
#include "view/SuperRichEdit.h"

namespace solvane {

void TMainForm::ToolButtonCompareClick() { ShowCompare(true); }
void TMainForm::miCompareClick() { ShowCompare(true); }

void TMainForm::ShowCompare(bool ask) {
  if (ask && Dialogs().RunModal(*Windows.CompareForm) != QDialog::Accepted) return;
  if (!CompareModulesLoaded()) LoadCompareModulesShowingLabel();
  if (Parallel->WholeChapter()) {
    ShowPage(kComparePage);
    Parallel->Show();
    return;
  }
  RenderCompare();
  CompareHint->Update();
}

// The loads hold the event loop: the label is painted before they start,
// over the Compare page, and goes back to its sheet, hidden, however they end.
void TMainForm::LoadCompareModulesShowingLabel() {
  struct TPutBack {
    QLabel* Label;
    QWidget* Sheet;
    ~TPutBack() {
      Label->hide();
      Label->setParent(Sheet);
    }
  } putBack{StaticTextLoading, TabSheetCompare};
  StaticTextLoading->setParent(RichEditCompare);
  StaticTextLoading->show();
  StaticTextLoading->raise();
  ShowPage(kBiblePage);
  ShowPage(kComparePage);
  HideViewCaret();
  PageControl->repaint();
  LoadCompareModules();
}

void TMainForm::RenderCompare() {
  if (Shelf->Count() == 0 || ActiveVerse.Book == 0) return;
  if (ActiveVerse.Verse == 0) ActiveVerse.Verse = 1;
  LoadRtfIntoView(
      BuildComparePage(ActiveVerse), *RichEditCompare,
      QString("%1:%2 compared in the marked modules").arg(ChapterName()).arg(ActiveVerse.Verse));
  ShowPage(kComparePage);
  RefreshNotesStatus();
}

}  // namespace solvane
