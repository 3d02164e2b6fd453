#pragma once
// One verse of a SWORD module as the text of a verse line of ours.

#include <cstdint>
#include <string>
#include <string_view>

namespace solvane::import {

enum class TSourceMarkup : uint8_t { Plain, Osis, Thml, Gbf };

// `raw` is the module's entry in UTF-8. The result is valid UTF-8 with no
// tab, CR or LF, added words in [...] and italics in <i>...</i>; notes,
// headings, Strong's numbers, morphology and other markup are gone and
// character references are decoded. Empty when the verse has no text.
std::string RenderVerseText(std::string_view raw, TSourceMarkup markup);

}  // namespace solvane::import
