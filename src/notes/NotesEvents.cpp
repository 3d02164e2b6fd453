// The notes' own events: the format bar follows the selection, and the
// control keys style the notes as they are typed.

#include "app/MainForm.h"
#include "notes/FormatBar.h"
#include "platform/Application.h"
#include "view/SuperRichEdit.h"

namespace solvane {

namespace {

constexpr char16_t kCtrlB = 2;
constexpr char16_t kCtrlI = 9;
constexpr char16_t kCtrlT = 20;
constexpr char16_t kCtrlU = 21;

}  // namespace

void TMainForm::HookNotesFormat() {
  RichEditNotes->OnSelectionChange = Guarded([this] { RichEditNotesSelectionChange(); });
  RichEditNotes->OnKeyPress = Guarded([this](char16_t& key) { RichEditNotesKeyPress(key); });
  // Tab moves on to the next control, so character 9 is Ctrl+I alone.
  RichEditNotes->setTabChangesFocus(true);
  FormatBar->HookNotes(*RichEditNotes);
  connect(FormatBar, &TFormatBar::NotesModified, this, Guarded([this] { ShowNotesModified(); }));
}

void TMainForm::RichEditNotesSelectionChange() {
  FormatBar->ShowSelectionFormat();
  ShowCaretPosition();
}

// The keys style the selection, or with nothing selected the text typed
// next; the buttons style the defaults then.
void TMainForm::RichEditNotesKeyPress(char16_t& key) {
  const struct {
    char16_t Key;
    bool TCharStyle::*Bit;
  } keys[] = {{kCtrlB, &TCharStyle::Bold},
              {kCtrlI, &TCharStyle::Italic},
              {kCtrlT, &TCharStyle::Strikeout},
              {kCtrlU, &TCharStyle::Underline}};
  for (const auto& styleKey : keys) {
    if (styleKey.Key != key) continue;
    key = 0;
    TCharStyle style = RichEditNotes->SelAttributes().Style;
    style.*styleKey.Bit = !(style.*styleKey.Bit);
    RichEditNotes->SetSelStyle(style);
    FormatBar->ShowStyle(styleKey.Bit, style.*styleKey.Bit);
    return;
  }
}

}  // namespace solvane
