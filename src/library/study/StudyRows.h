#pragma once
// The Study page's list, computed without a widget: each entry named and
// case-folded once when the store is read, and both orders sorted then, so
// that a keystroke of the filter is one plain scan over rows in memory.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "library/study/StudyStore.h"

namespace solvane {

enum class TStudyOrder : uint8_t { Newest, Bible };

struct TStudyRow {
  TStudyEntry Entry;
  // Label, folder, note text and reference, lower-cased; the reference is
  // named again where a row shows, as StudyReference names it.
  std::u16string Folded;
};

// What the filter lets through; every part given must hold.
struct TStudyFilter {
  std::u16string Text;                               // typed, in any case
  std::optional<std::string> Folder;                 // only the bookmarks of this folder
  THighlightColour Colour = THighlightColour::None;  // None: any entry; else its highlights
};

// The entry's verses in the current module's titles: "John 3:16-18".
std::u16string StudyReference(const TStudyEntry& entry);

class TStudyRows {
 public:
  void Load(std::vector<TStudyEntry> entries);
  int Count() const { return static_cast<int>(rows_.size()); }
  const TStudyRow& Row(int index) const { return rows_[index]; }
  // The rows the filter lets through, as indices of Row, in `order`.
  std::vector<int> Shown(const TStudyFilter& filter, TStudyOrder order) const;

 private:
  std::vector<TStudyRow> rows_;
  std::vector<int> newest_;  // every row, newest change first
  std::vector<int> bible_;   // every row in the order of the verses
};

}  // namespace solvane
