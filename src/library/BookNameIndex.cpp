/*
 * Folds book names to bare keys and keeps them sorted. Add takes names in any order, Finish makes
 * the list fit for the binary search, and a later Add calls for another Finish.
 */
#include "library/BookNameIndex.h"

#include <algorithm>
#include <tuple>

#include "library/search/SearchText.h"

namespace solvane {

namespace {

// Readers write "1 Cor.", "1. Kor" or "1Cor" for one book; a no-break
// space comes in from pasted text.
bool IsIgnoredInName(char16_t unit) { return unit <= u' ' || unit == u'.' || unit == 0xA0; }

}  // namespace

std::u16string BookNameKey(std::u16string_view name) {
  std::u16string key;
  key.reserve(name.size());
  for (char16_t unit : name)
    if (!IsIgnoredInName(unit)) key.push_back(FoldUnit(unit));
  return key;
}

void TBookNameIndex::Add(std::u16string_view name, int book, int rank) {
  std::u16string key = BookNameKey(name);
  // An empty key would name no book, and Find refuses one as well.
  if (!key.empty()) entries_.push_back({std::move(key), rank, book});
}

void TBookNameIndex::Finish() {
  auto order = [](const TEntry& entry) { return std::tie(entry.Key, entry.Rank, entry.Book); };
  // Rank and book follow the key in the order because std::unique keeps the first of equal keys,
  // which is then the winner.
  std::ranges::sort(entries_, {}, order);
  auto sameKey = [](const TEntry& a, const TEntry& b) { return a.Key == b.Key; };
  entries_.erase(std::unique(entries_.begin(), entries_.end(), sameKey), entries_.end());
}

TBookNameIndex::TEntries::const_iterator TBookNameIndex::LowerBound(
    const std::u16string& key) const {
  return std::ranges::lower_bound(entries_, key, {}, &TEntry::Key);
}

}  // namespace solvane
