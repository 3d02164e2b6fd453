#pragma once
// Every name a typed reference may give a book, kept folded (no case, no
// spaces or dots) and sorted, so one look-up costs a binary search.

#include <string>
#include <string_view>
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
  // order; 0 for none.
  int Find(std::u16string_view typed) const;

 private:
  struct TEntry {
    std::u16string Key;
    int Rank = 0;
    int Book = 0;
  };
  std::vector<TEntry> entries_;
};

}  // namespace solvane
