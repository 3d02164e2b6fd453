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

// Module text that may hold RTF, on its way to the page, appended to `rtf`
// with its verse markup converted, and balanced.
void AppendRtfPiece(std::string& rtf, std::string_view text);

// The text with its backslashes and braces escaped, so that it shows as
// it is.
std::u16string RtfLiteral(std::u16string_view text);

}  // namespace solvane
