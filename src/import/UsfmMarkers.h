#pragma once
// USFM character markers left in the text of SWORD modules by the tools
// that made them: the KJV of SWORD has "by my name \nd JEHOVAH" in OSIS.

#include <string_view>

#include "import/VerseWriter.h"

namespace solvane::import {

// Writes a run of the entry's own text (not a tag's, not a decoded
// reference's) without its markers, keeping their words: \add...\add*
// become added words, every other marker just goes. A marker is a
// backslash, '+' for one nested in another, a name of letters and digits
// that starts with a letter, and '*' at the end of a span; the space after
// an opening marker belongs to it. Any other backslash is text.
void RenderUsfmText(std::string_view text, TVerseWriter& writer);

}  // namespace solvane::import
