#pragma once
// Which bytes of a module's UTF-8 can spell a query word, so that a search
// reads the module's own bytes and decodes only the verses that may match.
//
// Case is folded one UTF-16 unit at a time (FoldUnit). Most characters fold
// to one of the same UTF-8 length whose bytes differ from theirs in a few
// bits (A and a, Б and б, Σ and σ), so a byte of the folded word stands for
// every byte that differs from it in those bits alone. A few characters
// fold to one of another length (İ to i, the Kelvin sign to k, ẞ to ß);
// the bytes of those are looked for as well.

#include <string>
#include <string_view>
#include <vector>

#include "library/search/ByteSearch.h"

namespace solvane {

// The bytes the search looks for in place of `word` (folded when case is
// ignored): every verse whose text (folded or not) holds the word holds one
// of them. The first is the word's longest run of characters that spell it
// in whole UTF-8 characters, a lone surrogate ending a run; when case is
// ignored, each character folding unevenly to one of the run follows.
// Empty when no character qualifies, and any verse may hold the word.
std::vector<TBytePattern> WordPatterns(std::u16string_view word, bool caseIgnored);

}  // namespace solvane
