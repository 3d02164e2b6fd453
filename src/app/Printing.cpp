// Printing: any page prints, under the name of the notes.

#include <QPrinter>

#include "app/MainForm.h"
#include "view/SuperRichEdit.h"

namespace solvane {

void TMainForm::FilePrint() {
  QPrinter printer;
  if (!Dialogs().ChoosePrinter(this, printer)) return;
  ActiveRichEdit()->PrintContent(printer, NotesFileName);
}

}  // namespace solvane
