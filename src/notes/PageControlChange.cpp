// The user's own change of page: the format bar, the focus and the status
// panels follow the page that now shows.

#include "app/UnitMain.h"
#include "view/UnitRichEdit.h"

namespace solvane {

void TMainForm::PageControlChange() {
  EnableFormatControls();
  ActiveRichEdit()->setFocus();
  RefreshNotesStatus();
  HideViewCaret();
}

}  // namespace solvane
