#pragma once
// One module: a Bible translation stored as one text file in Bibles.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "library/TextFile.h"

namespace solvane {

struct TSearchIndex;  // library/search/SearchIndex.h

constexpr int kBookCount = 86;
constexpr int kLastOldTestamentBook = 39;
constexpr int kLastNewTestamentBook = 66;

// Raw verse lines of one book, in file order. They point into the module's
// text, which the record keeps for as long as it lives.
using TBookLines = std::vector<std::string_view>;

// A verse line by its book and its index in the book's Lines.
struct TLinePlace {
  uint8_t Book = 0;
  uint32_t Line = 0;
  auto operator<=>(const TLinePlace&) const = default;
};

// Header texts have a fixed capacity; a longer value is cut.
constexpr size_t kNameCapacity = 100;
constexpr size_t kAbbreviationCapacity = 20;
constexpr size_t kCopyrightCapacity = 100;
constexpr size_t kLanguageCapacity = 20;
constexpr size_t kFileTypeCapacity = 20;
constexpr size_t kNoteCapacity = 100;

struct RBible {
  std::string FileName;  // name in Bibles after UpFirst: the key of the settings files
  std::string DiskName;  // the same name as it stands on disk
  std::array<TBookLines, kBookCount + 1> Lines;  // indexed 1 to 86
  // The verse lines a search passes over (library/BibleText.h,
  // IsSearchedLine), in file order: told while the lines are filed, when
  // their bytes have just been read, rather than by reading every line
  // again at the first search.
  std::vector<TLinePlace> UnsearchedLines;
  std::string Name;
  std::string Abbreviation;
  std::string Copyright;
  std::string Language;
  std::string FileType;
  std::string Note;
  bool DefaultFont = true;
  bool DefaultTitles = true;
  bool RightToLeft = false;
  bool Compare = false;
  std::string FontName;
  int32_t FontSize = 0;
  uint8_t Charset = 1;
  std::string TitlesLang;
  int32_t TitlesSize = 9;
  bool HasOT = false;
  bool HasNT = false;
  bool HasApocrypha = false;
  uint8_t TextColumn = 3;
  bool Loaded = false;
  TFileBytes Text;  // the file's bytes, which Lines point into
  // Where the verses lie for searches, made by the module's first search.
  std::shared_ptr<TSearchIndex> SearchIndex;
};

void ClearBible(RBible& bible);

// Owns the records, in shelf order.
class TShelfList {
 public:
  int Add(std::unique_ptr<RBible> bible);
  RBible& Get(int index) const;  // throws std::out_of_range for a bad index
  int Count() const { return static_cast<int>(items_.size()); }
  void Delete(int index);
  template <typename Less>
  void Sort(Less less);

 private:
  std::vector<std::unique_ptr<RBible>> items_;
};

template <typename Less>
void TShelfList::Sort(Less less) {
  std::stable_sort(items_.begin(), items_.end(),
                   [&](const auto& a, const auto& b) { return less(*a, *b); });
}

}  // namespace solvane
