#pragma once
// One verse of a SWORD module as the text of a verse line of ours.

#include <cstdint>
#include <string>
#include <string_view>

namespace solvane::import {

enum class TSourceMarkup : uint8_t { Plain, Osis, Thml, Gbf };

// `raw` is the module's entry in UTF-8. The result is valid UTF-8 with no
// control character, added words in [...] and italics in <i>...</i>; notes,
// headings, Strong's numbers, morphology, USFM markers and other markup are
// gone and character references are decoded. The pages put a verse into
// their RTF as it stands, so a backslash or brace of the text is written as
// the RTF escape \\, \{ or \}. Empty when the verse has no text.
std::string RenderVerseText(std::string_view raw, TSourceMarkup markup);

// `raw` on one line: blanks and control characters collapsed as in a verse,
// trimmed, valid UTF-8, and nothing else read or escaped. What a header
// value of the module file is, which the program shows as plain text.
std::string TextOnOneLine(std::string_view raw);

}  // namespace solvane::import
