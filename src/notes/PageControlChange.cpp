// The user's own change of page: the format bar, the focus and the status
// panels follow the page that now shows.

#include <QTabWidget>

#include "app/UnitMain.h"
#include "view/UnitRichEdit.h"

namespace solvane {

void TMainForm::PageControlChange() {
  EnableFormatControls();
  ActiveRichEdit()->setFocus();
  RefreshNotesStatus();
  // The page follows the verse chosen since it was built.
  if (PageControl->currentIndex() == kComparePage) ShowCompare(false);
  HideViewCaret();
}

}  // namespace solvane
