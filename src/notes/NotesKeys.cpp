// The control keys that style the notes as they are typed.

#include <QToolButton>

#include "app/MainForm.h"
#include "view/SuperRichEdit.h"

namespace solvane {

namespace {

constexpr char16_t kCtrlB = 2;
constexpr char16_t kCtrlI = 9;
constexpr char16_t kCtrlT = 20;
constexpr char16_t kCtrlU = 21;

}  // namespace

// The keys style the selection, or with nothing selected the text typed
// next; the buttons style the defaults then.
void TMainForm::RichEditNotesKeyPress(char16_t& key) {
  const struct {
    char16_t Key;
    bool TCharStyle::*Bit;
    QToolButton* Button;
  } keys[] = {{kCtrlB, &TCharStyle::Bold, ToolButtonBold},
              {kCtrlI, &TCharStyle::Italic, ToolButtonItalic},
              {kCtrlT, &TCharStyle::Strikeout, nullptr},
              {kCtrlU, &TCharStyle::Underline, ToolButtonUnderline}};
  for (const auto& styleKey : keys) {
    if (styleKey.Key != key) continue;
    key = 0;
    TCharStyle style = RichEditNotes->SelAttributes().Style;
    style.*styleKey.Bit = !(style.*styleKey.Bit);
    RichEditNotes->SetSelStyle(style);
    if (styleKey.Button) styleKey.Button->setChecked(style.*styleKey.Bit);
    return;
  }
}

}  // namespace solvane
