/*
 * Prepares wide text for searching: it trims a query, folds case through one table of all 65,536
 * units, and cuts text into words at spaces. Folding swaps one unit for one unit, so a position
 * found in folded text is the same position in the text it came from.
 */
#include "library/search/SearchText.h"

#include <unicode/uchar.h>

#include <array>
#include <memory>

namespace solvane {

std::u16string_view WideTrim(std::u16string_view text) {
  size_t first = 0;
  while (first < text.size() && text[first] <= u' ') ++first;
  size_t last = text.size();
  while (last > first && text[last - 1] <= u' ') --last;
  return text.substr(first, last - first);
}

namespace {

char16_t SystemFold(char16_t unit) {
  UChar32 lower = u_tolower(unit);
  // Half of a surrogate pair is asked about alone and has no lower case, so letters beyond U+FFFF
  // are never folded.
  return lower <= 0xFFFF ? static_cast<char16_t>(lower) : unit;
}

using TFoldedUnits = std::array<char16_t, 0x10000>;

// The system is asked once for every unit, ASCII too, where it answers as
// FoldUnit does: a search folds every verse it reads.
const TFoldedUnits& FoldedUnits() {
  // Built on the first call and kept; the heap holds its 128 KB while it is filled, not the stack.
  static const auto table = [] {
    auto units = std::make_unique<TFoldedUnits>();
    for (size_t unit = 0; unit < units->size(); ++unit)
      (*units)[unit] = SystemFold(static_cast<char16_t>(unit));
    return units;
  }();
  return *table;
}

}  // namespace

char16_t FoldNonAsciiUnit(char16_t unit) { return FoldedUnits()[unit]; }

std::u16string FoldCase(std::u16string_view text, bool caseSensitive) {
  std::u16string folded;
  FoldCase(text, caseSensitive, folded);
  return folded;
}

void FoldCase(std::u16string_view text, bool caseSensitive, std::u16string& folded) {
  folded.assign(text);
  if (caseSensitive) return;
  const TFoldedUnits& units = FoldedUnits();
  for (char16_t& unit : folded) unit = units[unit];
}

std::vector<std::u16string> SplitWords(std::u16string_view text) {
  std::vector<std::u16string> words;
  size_t start = 0;
  // "a  b" gives "a" at 0, an empty run at 2 that is skipped, then "b" at 3.
  while (start <= text.size()) {
    size_t space = text.find(u' ', start);
    if (space == std::u16string_view::npos) space = text.size();
    if (space > start) words.emplace_back(text.substr(start, space - start));
    start = space + 1;
  }
  return words;
}

}  // namespace solvane
