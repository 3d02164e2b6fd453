#pragma once
// The frame shared by every page document: header with the font table,
// colour table and starting format, and the closing brace; plus the
// conversion of the markup found in module text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "library/Bible.h"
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

// The font a module's page is written in when the module is current: the
// default font, or its own as ApplyModuleFont copies it into PrivateFont.
TFont ModuleFont(const RBible& bible);

// A font of a document's font table after the default font \f0.
struct RModuleFace {
  TFont Font;
  uint8_t Charset = 1;
};

// The start of a document up to its body: the font table, with the default
// font as \f0 and `faces` from \f1 on, and the colour table.
void WriteRtfTables(TMemoryStream& stream, const std::vector<RModuleFace>& faces);
// The size and the boldness of `font`, as the frame starts text in it.
void WriteFontSize(TMemoryStream& stream, const TFont& font);

// The frame of a page of `bible` written in `font`.
void WriteRtfHeader(TMemoryStream& stream, const RBible& bible, const TFont& font);
// The frame of a page of the current module.
void WriteRtfHeader(TMemoryStream& stream);
void WriteRtfClose(TMemoryStream& stream);

// The verse markup of `text` converted, appended to the stream: brackets and <i>
// tags to green italics, "--" to "-", <br> to a paragraph.
void AppendConvertedMarkup(TMemoryStream& stream, std::string_view text);

}  // namespace solvane
