// The face and size boxes of the format bar.

#include <QComboBox>
#include <QLineEdit>

#include "library/Font.h"
#include "notes/FormatBar.h"
#include "notes/NotesTextAttributes.h"
#include "options/IntegerText.h"
#include "platform/QtText.h"

namespace solvane {

// A typed size is taken as far as a file can keep it: notes of a billion
// points would neither show nor save.
int TFormatBar::SizeInFontSizeBox() const {
  return FontSizeInRange(StrToInt(ToUtf8(FontSize->text())));
}

// A size from this box leaves the modified state as it was: the size the
// window starts with must not make new notes ask to be saved.
void TFormatBar::FontSizeChange() {
  if (SyncingToolbar) return;
  if (FontSize->text() == "0") return;
  bool modified = notes_->Modified();
  NotesTextAttributes().SetSize(SizeInFontSizeBox());
  notes_->SetModified(modified);
}

// Runs only for a listed face: one picked from the list, or a typed name
// that the box has found in its list.
void TFormatBar::FontNameChange() {
  if (SyncingToolbar) return;
  TNotesTextAttributes attributes = NotesTextAttributes();
  attributes.SetFace(FontName->itemText(FontName->currentIndex()));
  emit NotesModified();
  attributes.SetSize(SizeInFontSizeBox());
}

// The list entry of a listed face is current, so that the list opens on it.
void TFormatBar::ShowFaceName(const QString& face) {
  FontName->setCurrentIndex(FaceIndex(face));
  FontName->setEditText(face);
}

bool TFormatBar::ListsFace(const QString& face) const { return FaceIndex(face) >= 0; }

int TFormatBar::FaceIndex(const QString& face) const {
  return FontName->findText(face, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void TFormatBar::ShowFont(const QString& face, int size) {
  FontName->setCurrentText(face);
  FontSize->setText(QString::number(size));
}

void TFormatBar::DeselectFaceName() {
  if (QLineEdit* edit = FontName->lineEdit()) edit->deselect();
}

}  // namespace solvane
