// The text of the notes keeps clear of the control's left and right edges.

#include "app/MainForm.h"
#include "view/SuperRichEdit.h"

namespace solvane {

namespace {

constexpr int kNotesMargin = 6;

}  // namespace

void TMainForm::InsetNotesText() {
  QRect client = RichEditNotes->viewport()->rect();
  RichEditNotes->SetFormattingRect(
      QRect(QPoint(kNotesMargin, 0), QPoint(client.right() - kNotesMargin, client.bottom())));
}

}  // namespace solvane
