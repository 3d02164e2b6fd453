// The Bible Options command: the dialog, then the module shown again with
// its new titles, font and direction, from the first listed book.

#include "app/MainForm.h"
#include "app/Windows.h"
#include "library/Titles.h"
#include "options/BibleOptionsForm.h"
#include "view/LeftPanel.h"

namespace solvane {

void TMainForm::ToolButtonOptionsClick() {
  if (Dialogs().RunModal(*Windows.FormBibleOptions) != QDialog::Accepted) return;
  LoadNationalTitles();
  PanelLeft->FillBookList();
  RenderChapter();
}

void TMainForm::miBibleOptionsClick() { ToolButtonOptionsClick(); }

}  // namespace solvane
