#include "library/study/StudyRows.h"

#include <algorithm>
#include <unordered_map>

#include "library/History.h"
#include "library/Utf8.h"
#include "library/search/SearchText.h"

namespace solvane {

namespace {

// Most of what a reader types is ASCII: it is folded without decoding.
void AppendFolded(std::u16string& out, std::string_view utf8) {
  if (std::ranges::all_of(utf8,
                          [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
    for (char byte : utf8) out += FoldUnit(static_cast<char16_t>(byte));
    return;
  }
  for (char16_t unit : DecodeUtf8Lenient(utf8)) out += FoldUnit(unit);
}

// A line break between the parts keeps a typed word from matching across two.
std::u16string FoldedText(const TStudyEntry& entry, const std::u16string& reference) {
  std::u16string text;
  text.reserve(entry.Label.size() + entry.Folder.size() + entry.Plain.size() + reference.size() +
               3);
  AppendFolded(text, entry.Label);
  text += u'\n';
  AppendFolded(text, entry.Folder);
  text += u'\n';
  AppendFolded(text, entry.Plain);
  text += u'\n';
  for (char16_t unit : reference) text += FoldUnit(unit);
  return text;
}

bool Passes(const TStudyRow& row, const TStudyFilter& filter, const std::u16string& folded) {
  const TStudyEntry& entry = row.Entry;
  if (filter.Folder && (entry.Kind != TStudyKind::Bookmark || entry.Folder != *filter.Folder))
    return false;
  if (filter.Colour != THighlightColour::None &&
      (entry.Kind != TStudyKind::Highlight || entry.Colour != filter.Colour))
    return false;
  return folded.empty() || row.Folded.find(folded) != std::u16string::npos;
}

// A row's place in one order as two numbers compared in turn, sorted beside
// its index: the entries themselves are too large to be visited at each
// comparison. Ties fall to the kind and the id, so that an order is the same
// at every load.
struct TSortKey {
  int64_t First;
  int64_t Second;
  int Row;
  auto operator<=>(const TSortKey&) const = default;
};

int64_t KindAndId(const TStudyEntry& entry) {
  return static_cast<int64_t>(entry.Kind) << 56 | (entry.Id & ((int64_t{1} << 56) - 1));
}

TSortKey NewestKey(const TStudyEntry& entry, int row) {
  return {-entry.Changed, -KindAndId(entry), row};
}

TSortKey BibleKey(const TStudyEntry& entry, int row) {
  const TVerseKey& verse = entry.Verse;
  int64_t place = (int64_t{verse.Book} << 48) | (int64_t{verse.Chapter} << 32) |
                  (int64_t{verse.Verse} << 16) | entry.LastVerse;
  return {place, KindAndId(entry), row};
}

template <typename Key>
std::vector<int> Sorted(const std::vector<TStudyRow>& rows, Key key) {
  std::vector<TSortKey> keys;
  keys.reserve(rows.size());
  for (int row = 0; row < static_cast<int>(rows.size()); ++row)
    keys.push_back(key(rows[row].Entry, row));
  std::ranges::sort(keys);
  std::vector<int> order;
  order.reserve(keys.size());
  for (const TSortKey& sorted : keys) order.push_back(sorted.Row);
  return order;
}

}  // namespace

namespace {

std::u16string ChapterName(const TVerseKey& verse) {
  return PlaceName({static_cast<uint8_t>(verse.Book), static_cast<uint8_t>(verse.Chapter), 0});
}

// The verse numbers are written here: an imported entry may name a verse
// past the 255 a place holds.
void AppendVerses(std::u16string& name, const TStudyEntry& entry) {
  std::string numbers = ":" + std::to_string(entry.Verse.Verse);
  if (entry.LastVerse > entry.Verse.Verse) numbers += "-" + std::to_string(entry.LastVerse);
  for (char digit : numbers) name += static_cast<char16_t>(digit);
}

}  // namespace

std::u16string StudyReference(const TStudyEntry& entry) {
  std::u16string name = ChapterName(entry.Verse);
  AppendVerses(name, entry);
  return name;
}

void TStudyRows::Load(std::vector<TStudyEntry> entries) {
  rows_.clear();
  rows_.reserve(entries.size());
  // Entries crowd on a few chapters: each chapter is named once.
  std::unordered_map<int, std::u16string> chapters;
  std::u16string reference;
  for (TStudyEntry& entry : entries) {
    auto [chapter, added] = chapters.try_emplace(entry.Verse.Book << 16 | entry.Verse.Chapter);
    if (added) chapter->second = ChapterName(entry.Verse);
    reference = chapter->second;
    AppendVerses(reference, entry);
    std::u16string folded = FoldedText(entry, reference);
    rows_.push_back({std::move(entry), std::move(folded)});
  }
  newest_ = Sorted(rows_, NewestKey);
  bible_ = Sorted(rows_, BibleKey);
}

std::vector<int> TStudyRows::Shown(const TStudyFilter& filter, TStudyOrder order) const {
  std::u16string folded = FoldCase(filter.Text, false);
  std::vector<int> shown;
  shown.reserve(rows_.size());
  for (int row : order == TStudyOrder::Newest ? newest_ : bible_)
    if (Passes(rows_[row], filter, folded)) shown.push_back(row);
  return shown;
}

}  // namespace solvane
