// The buttons of the format bar: each changes the notes, unless the bar is
// only showing the selection's attributes.

#include <QButtonGroup>
#include <QToolButton>

#include "notes/FormatBar.h"
#include "notes/NotesTextAttributes.h"

namespace solvane {

TNotesTextAttributes TFormatBar::NotesTextAttributes() { return TNotesTextAttributes(*notes_); }

void TFormatBar::ToolButtonBoldClick() { StyleButtonClick(*ToolButtonBold, &TCharStyle::Bold); }

void TFormatBar::ToolButtonItalicClick() {
  StyleButtonClick(*ToolButtonItalic, &TCharStyle::Italic);
}

void TFormatBar::ToolButtonUnderlineClick() {
  StyleButtonClick(*ToolButtonUnderline, &TCharStyle::Underline);
}

void TFormatBar::StyleButtonClick(const QToolButton& button, bool TCharStyle::*bit) {
  if (SyncingToolbar) return;
  TNotesTextAttributes attributes = NotesTextAttributes();
  TCharStyle style = attributes.Style();
  style.*bit = button.isChecked();
  attributes.SetStyle(style);
  emit NotesModified();
}

// The buttons' ids are the alignments they stand for.
void TFormatBar::AlignButtonClick(QAbstractButton* sender) {
  if (SyncingToolbar) return;
  notes_->SetParaAlignment(static_cast<TAlignment>(AlignGroup->id(sender)));
}

void TFormatBar::ToolButtonBulletsClick() {
  if (SyncingToolbar) return;
  notes_->SetParaNumbering(ToolButtonBullets->isChecked() ? TParaNumbering::Bullet
                                                          : TParaNumbering::None);
}

}  // namespace solvane
