#include "library/study/StudyRows.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "library/History.h"
#include "library/Utf8.h"
#include "library/search/SearchText.h"

namespace solvane {

namespace {

std::u16string FoldedText(const TStudyEntry& entry, const std::u16string& reference) {
  std::u16string text = DecodeUtf8Lenient(entry.Label);
  // A line break between the parts keeps a typed word from matching across two.
  for (const std::string* part : {&entry.Folder, &entry.Plain}) {
    text += u'\n';
    text += DecodeUtf8Lenient(*part);
  }
  text += u'\n';
  text += reference;
  return FoldCase(text, false);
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

// Ties fall to the kind and the id, so that both orders are the same at
// every load.
auto NewestKey(const TStudyEntry& entry) {
  return std::make_tuple(-entry.Changed, -entry.Made, entry.Kind, -entry.Id);
}

auto BibleKey(const TStudyEntry& entry) {
  return std::make_tuple(entry.Verse, entry.LastVerse, entry.Kind, entry.Id);
}

}  // namespace

// The verse numbers are written here: an imported entry may name a verse
// past the 255 a place holds.
std::u16string StudyReference(const TStudyEntry& entry) {
  const TVerseKey& verse = entry.Verse;
  std::string numbers = ":" + std::to_string(verse.Verse);
  if (entry.LastVerse > verse.Verse) numbers += "-" + std::to_string(entry.LastVerse);
  return PlaceName({static_cast<uint8_t>(verse.Book), static_cast<uint8_t>(verse.Chapter), 0}) +
         DecodeUtf8(numbers);
}

void TStudyRows::Load(std::vector<TStudyEntry> entries) {
  rows_.clear();
  rows_.reserve(entries.size());
  for (TStudyEntry& entry : entries) {
    std::u16string reference = StudyReference(entry);
    std::u16string folded = FoldedText(entry, reference);
    rows_.push_back({std::move(entry), std::move(reference), std::move(folded)});
  }
  newest_.resize(rows_.size());
  std::iota(newest_.begin(), newest_.end(), 0);
  bible_ = newest_;
  auto sortBy = [this](std::vector<int>& order, auto key) {
    std::ranges::sort(order, {}, [this, key](int row) { return key(rows_[row].Entry); });
  };
  sortBy(newest_, [](const TStudyEntry& entry) { return NewestKey(entry); });
  sortBy(bible_, [](const TStudyEntry& entry) { return BibleKey(entry); });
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
