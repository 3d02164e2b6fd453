#pragma once
// Every name a typed reference may give a book, kept folded (no case, no
// spaces or dots) and sorted, so one look-up costs a binary search.

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace solvane {

// A name as the index compares it: "1 Cor." and "1cor" are one key.
std::u16string BookNameKey(std::u16string_view name);

class TBookNameIndex {
 public:
  // Where two names fold to one key, the lower rank wins, then the lower book.
  void Add(std::u16string_view name, int book, int rank);
  // Sorts what was added; Find needs it after the last Add.
  void Finish();
  void Clear() { entries_.clear(); }
  // The book whose name `typed` is; else, of the books whose names it
  // begins, the one of the lowest rank and then the first in the Bible's
  // order, a book that `present` holds before any other; 0 for none.
  template <typename Present>
  int Find(std::u16string_view typed, Present present) const;

 private:
  struct TEntry {
    std::u16string Key;
    int Rank = 0;
    int Book = 0;
  };
  using TEntries = std::vector<TEntry>;
  // The entry of the key itself, else the first that the key begins.
  TEntries::const_iterator LowerBound(const std::u16string& key) const;
  TEntries entries_;
};

template <typename Present>
int TBookNameIndex::Find(std::u16string_view typed, Present present) const {
  std::u16string key = BookNameKey(typed);
  if (key.empty()) return 0;
  auto at = LowerBound(key);
  if (at != entries_.end() && at->Key == key) return at->Book;
  auto better = [&](const TEntry& entry, const TEntry& than) {
    return std::make_tuple(!present(entry.Book), entry.Rank, entry.Book) <
           std::make_tuple(!present(than.Book), than.Rank, than.Book);
  };
  const TEntry* best = nullptr;
  for (; at != entries_.end() && at->Key.starts_with(key); ++at)
    if (best == nullptr || better(*at, *best)) best = &*at;
  return best == nullptr ? 0 : best->Book;
}

}  // namespace solvane
