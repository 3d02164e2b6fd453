#pragma once
// How many paragraphs a piece of a page's body ends once the window shows
// it, so that a page builder knows the text block in which each of its
// verses starts without asking the view. The reader ends a paragraph at
// \par, \sect, \row, \nestrow and a backslash before a line end; the view
// also begins a block at each paragraph separator or frame mark among a
// paragraph's characters (U+2029, U+FDD0, U+FDD1), which module text may
// hold as \uN. Text that the reader passes over is passed over here too:
// the data of \bin, the characters that stand in for \uN, a group whose
// first word follows \*, and the rest of a group from a destination word
// whose text is no body text ({\footnote ...}, library/pages/RtfDestinations.h).

#include <string_view>

namespace solvane {

int RtfParagraphBreaks(std::string_view rtf);

// Whether module text, before it is converted for a page, can break a
// paragraph there: by RTF of its own, by a <br> tag, or by a character
// that begins a block in the view. Most verses cannot, and a builder need
// not count their converted text.
bool MayBreakParagraph(std::string_view moduleText);

}  // namespace solvane
