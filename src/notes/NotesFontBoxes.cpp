// The face and size boxes of the format bar.

#include <QComboBox>
#include <QLineEdit>

#include "app/MainForm.h"
#include "library/Font.h"
#include "notes/NotesTextAttributes.h"
#include "options/IntegerText.h"
#include "platform/QtText.h"
#include "view/SuperRichEdit.h"

namespace solvane {

// A typed size is taken as far as a file can keep it: notes of a billion
// points would neither show nor save.
int TMainForm::SizeInFontSizeBox() const {
  return FontSizeInRange(StrToInt(ToUtf8(FontSize->text())));
}

// A size from this box leaves the modified state as it was: the size the
// window starts with must not make new notes ask to be saved.
void TMainForm::FontSizeChange() {
  if (SyncingToolbar) return;
  if (FontSize->text() == "0") return;
  bool modified = RichEditNotes->Modified();
  NotesTextAttributes().SetSize(SizeInFontSizeBox());
  RichEditNotes->SetModified(modified);
}

// Runs only for a listed face: one picked from the list, or a typed name
// that the box has found in its list.
void TMainForm::FontNameChange() {
  if (SyncingToolbar) return;
  TNotesTextAttributes attributes = NotesTextAttributes();
  attributes.SetFace(FontName->itemText(FontName->currentIndex()));
  ShowNotesModified();
  attributes.SetSize(SizeInFontSizeBox());
}

}  // namespace solvane
