#pragma once
// The frame shared by every page document: header with the font table,
// colour table and starting format, and the closing brace; plus the
// conversion of the markup found in module text.

#include <string>
#include <string_view>

#include "library/Font.h"
#include "library/MemoryStream.h"

namespace solvane {

// Colour indices of every document's colour table.
constexpr int kColourText = 1;       // black
constexpr int kColourMatch = 2;      // red: words a search matched
constexpr int kColourReference = 3;  // navy: verse numbers and references
constexpr int kColourMarkup = 4;     // green: bracketed and italic-tagged text

// DefaultBibleFont for a module that uses the default font, else PrivateFont.
const TFont& CurrentModuleFont();

void WriteRtfHeader(TMemoryStream& stream);
void WriteRtfClose(TMemoryStream& stream);

// The verse markup of `text` converted, appended to the stream: brackets and <i>
// tags to green italics, "--" to "-", <br> to a paragraph.
void AppendConvertedMarkup(TMemoryStream& stream, std::string_view text);

}  // namespace solvane
