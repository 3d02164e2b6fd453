// The Bible Options command: the dialog, then the module shown again with
// its new titles, font and direction, where the reader was.

#include "app/MainForm.h"
#include "app/Windows.h"
#include "library/Titles.h"
#include "options/BibleOptionsForm.h"
#include "view/LeftPanel.h"

namespace solvane {

void TMainForm::ToolButtonOptionsClick() {
  if (Dialogs().RunModal(*Windows.FormBibleOptions) != QDialog::Accepted) return;
  RenderInPlace([this] {
    LoadNationalTitles();
    PanelLeft->FillBookList();
  });
}

void TMainForm::miBibleOptionsClick() { ToolButtonOptionsClick(); }

}  // namespace solvane
