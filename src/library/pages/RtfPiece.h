#pragma once
// Text from outside as a piece of a page document. A module's verse text and
// its number fields may hold RTF, and its control words still act; but a
// piece that closed a group it did not open, left one open or ended inside
// binary data would end the page or swallow what follows it. Module names
// and book titles are plain text in the window, and so they are on the
// pages too.

#include <string>
#include <string_view>

namespace solvane {

// Makes `rtf` from `start` on a piece that holds its own groups: a brace
// that the piece does not pair, and the backslash of a \bin whose data
// would run past the piece's end, are escaped, so that the page shows
// them as text. Any other piece stays byte for byte as it is.
void BalanceRtfPiece(std::string& rtf, size_t start);

// Makes a balanced piece from `start` on safe inside a table cell: the
// backslash of each control word that would end the cell or the row, or
// take the text out of the table, is escaped, so that the page shows the
// word as text.
void KeepRtfPieceInCell(std::string& rtf, size_t start);

// Module text that may hold RTF, on its way to the page, appended to `rtf`
// with its verse markup converted, and balanced.
void AppendRtfPiece(std::string& rtf, std::string_view text);

// The text with its backslashes and braces escaped, so that it shows as
// it is: a title or a module name in the body, a face in the font table.
template <typename Char>
std::basic_string<Char> RtfLiteral(std::basic_string_view<Char> text) {
  std::basic_string<Char> literal;
  literal.reserve(text.size());
  for (Char unit : text) {
    if (unit == '\\' || unit == '{' || unit == '}') literal += Char('\\');
    literal += unit;
  }
  return literal;
}
inline std::u16string RtfLiteral(std::u16string_view text) { return RtfLiteral<char16_t>(text); }
inline std::string RtfLiteral(std::string_view text) { return RtfLiteral<char>(text); }

}  // namespace solvane
