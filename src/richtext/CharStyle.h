#pragma once
// The four on-or-off styles of a character. The RTF reader's state, the
// document model and the rich edits all hold this one type, so a style
// passes between them whole.

namespace solvane {

struct TCharStyle {
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Strikeout = false;
  bool operator==(const TCharStyle&) const = default;
};

}  // namespace solvane
