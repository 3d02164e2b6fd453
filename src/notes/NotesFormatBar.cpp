// The format bar of the notes: it shows the attributes of the notes
// selection, and its buttons change them.

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QToolButton>

#include "app/MainForm.h"
#include "notes/NotesTextAttributes.h"
#include "platform/Application.h"
#include "view/SuperRichEdit.h"

namespace solvane {

void TMainForm::HookNotesFormat() {
  RichEditNotes->OnSelectionChange = Guarded([this] { RichEditNotesSelectionChange(); });
  // The key goes by reference, so the handler can set it to 0 once it has used it as a style key.
  RichEditNotes->OnKeyPress = Guarded([this](char16_t& key) { RichEditNotesKeyPress(key); });
  // Tab moves on to the next control, so character 9 is Ctrl+I alone.
  RichEditNotes->setTabChangesFocus(true);
  const std::pair<QToolButton*, void (TMainForm::*)()> buttons[] = {
      {ToolButtonBold, &TMainForm::ToolButtonBoldClick},
      {ToolButtonItalic, &TMainForm::ToolButtonItalicClick},
      {ToolButtonUnderline, &TMainForm::ToolButtonUnderlineClick},
      {ToolButtonBullets, &TMainForm::ToolButtonBulletsClick}};
  // A checkable button has already toggled when clicked arrives, so the handlers read the new
  // state from isChecked. setChecked emits no clicked, which keeps the display code from
  // triggering them.
  for (auto [button, click] : buttons)
    connect(button, &QToolButton::clicked, this, Guarded([this, click] { (this->*click)(); }));
  connect(AlignGroup, &QButtonGroup::buttonClicked, this,
          Guarded([this](QAbstractButton* sender) { AlignButtonClick(sender); }));
  connect(FontSize, &QLineEdit::textChanged, this, Guarded([this] { FontSizeChange(); }));
  connect(FontName, &QComboBox::activated, this, Guarded([this] { FontNameChange(); }));
}

void TMainForm::RichEditNotesSelectionChange() {
  // Setting the size text emits textChanged, which would otherwise send the shown size back to the
  // notes through FontSizeChange. The flag holds to the end of the method and goes back to its
  // earlier value even if something throws.
  QScopedValueRollback<bool> syncing(SyncingToolbar, true);
  TCharAttributes attributes = RichEditNotes->SelAttributes();
  ToolButtonBold->setChecked(attributes.Style.Bold);
  ToolButtonItalic->setChecked(attributes.Style.Italic);
  ToolButtonUnderline->setChecked(attributes.Style.Underline);
  ToolButtonBullets->setChecked(RichEditNotes->ParaNumbering() != TParaNumbering::None);
  FontSize->setText(QString::number(attributes.Size));
  ShowFaceName(attributes.Face);
  switch (RichEditNotes->ParaAlignment()) {
    case TAlignment::Left:
      LeftAlign->setChecked(true);
      break;
    case TAlignment::Right:
      RightAlign->setChecked(true);
      break;
    case TAlignment::Centre:
      CenterAlign->setChecked(true);
      break;
    default:
      break;
  }
  ShowCaretPosition();
}

// The list entry of a listed face is current, so that the list opens on it.
void TMainForm::ShowFaceName(const QString& face) {
  // The index must be set first, since it overwrites the edit text. An unlisted face gives -1,
  // which empties the box; setEditText then still shows its name.
  FontName->setCurrentIndex(FontName->findText(face, Qt::MatchExactly | Qt::MatchCaseSensitive));
  FontName->setEditText(face);
}

// Asked for anew on each change, because the object settles at construction whether it works on
// the selection or the defaults.
TNotesTextAttributes TMainForm::NotesTextAttributes() {
  return TNotesTextAttributes(*RichEditNotes);
}

void TMainForm::ToolButtonBoldClick() { StyleButtonClick(*ToolButtonBold, &TCharStyle::Bold); }

void TMainForm::ToolButtonItalicClick() {
  StyleButtonClick(*ToolButtonItalic, &TCharStyle::Italic);
}

void TMainForm::ToolButtonUnderlineClick() {
  StyleButtonClick(*ToolButtonUnderline, &TCharStyle::Underline);
}

void TMainForm::StyleButtonClick(const QToolButton& button, bool TCharStyle::*bit) {
  if (SyncingToolbar) return;
  TNotesTextAttributes attributes = NotesTextAttributes();
  // Starts from the whole style, so only one flag changes: with bold italic text, releasing Bold
  // gives Bold false and leaves Italic true.
  TCharStyle style = attributes.Style();
  style.*bit = button.isChecked();
  attributes.SetStyle(style);
  ShowNotesModified();
}

// The buttons' ids are the alignments they stand for.
void TMainForm::AlignButtonClick(QAbstractButton* sender) {
  if (SyncingToolbar) return;
  RichEditNotes->SetParaAlignment(static_cast<TAlignment>(AlignGroup->id(sender)));
}

void TMainForm::ToolButtonBulletsClick() {
  if (SyncingToolbar) return;
  // The selection handler checks this button for any numbering, so releasing it removes other
  // kinds as well as bullets.
  RichEditNotes->SetParaNumbering(ToolButtonBullets->isChecked() ? TParaNumbering::Bullet
                                                                 : TParaNumbering::None);
}

}  // namespace solvane
