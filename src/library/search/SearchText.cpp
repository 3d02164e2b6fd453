/*
 * Trims, folds and splits UTF-16 text one code unit at a time. Folding replaces units in place, so
 * an offset found in a folded text is valid in the text it came from.
 */
#include "library/search/SearchText.h"

#include <unicode/uchar.h>

namespace solvane {

std::u16string_view WideTrim(std::u16string_view text) {
  size_t first = 0;
  while (first < text.size() && text[first] <= u' ') ++first;
  size_t last = text.size();
  while (last > first && text[last - 1] <= u' ') --last;
  return text.substr(first, last - first);
}

char16_t FoldNonAsciiUnit(char16_t unit) {
  UChar32 lower = u_tolower(unit);
  return lower <= 0xFFFF ? static_cast<char16_t>(lower) : unit;
}

std::u16string FoldCase(std::u16string_view text, bool caseSensitive) {
  std::u16string folded(text);
  if (!caseSensitive)
    for (char16_t& unit : folded) unit = FoldUnit(unit);
  return folded;
}

std::vector<std::u16string> SplitWords(std::u16string_view text) {
  std::vector<std::u16string> words;
  size_t start = 0;
  while (start <= text.size()) {
    size_t space = text.find(u' ', start);
    // The end of the text closes the last word like a space: "a b" gives "a" at 0, then "b" at 2,
    // and start becomes 4, which ends the loop.
    if (space == std::u16string_view::npos) space = text.size();
    if (space > start) words.emplace_back(text.substr(start, space - start));
    start = space + 1;
  }
  return words;
}

}  // namespace solvane
