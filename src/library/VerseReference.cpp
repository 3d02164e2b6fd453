/*
 * Turns a written reference into book, chapter and verse by matching its start against
 * CurrentTitles, so the result depends on the titles in force. In "Genesis 3:16" the title's seven
 * letters and the space are dropped, and the 3 and 16 around the colon become chapter and verse.
 */
#include "library/VerseReference.h"

#include <cstdint>

#include "library/CodePage.h"
#include "library/TextHelpers.h"
#include "library/Titles.h"
#include "library/search/SearchText.h"

namespace solvane {

namespace {

constexpr size_t kFieldLimit = 255;

uint8_t NumberOf(std::u16string_view field) {
  return static_cast<uint8_t>(MyStrToInt(WideToSystem(field.substr(0, kFieldLimit))));
}

}  // namespace

RActiveVerse ParseReference(std::u16string_view text) {
  RActiveVerse place{0, 0, 0};
  if (text.find(u':') == std::u16string_view::npos) return place;
  text = WideTrim(text);
  const TTitleTable& titles = CurrentTitles();
  for (int book = 1; book <= kBookCount; ++book) {
    // A title is as long as a byte counts.
    std::u16string_view title = titles[static_cast<size_t>(book)];
    title = title.substr(0, title.size() % 256);
    // The length test comes first so that text[title.size()] exists. The space keeps Esther from
    // matching "Esther-Greek 1:1", where a hyphen follows.
    if (text.size() <= title.size() || !text.starts_with(title) || text[title.size()] != u' ')
      continue;
    place.Book = static_cast<uint8_t>(book);
    text = text.substr(title.size() + 1, kFieldLimit);
    size_t colon = text.find(u':');
    if (colon == std::u16string_view::npos) {
      place.Chapter = 0;
      place.Verse = NumberOf(text);
    } else {
      place.Chapter = NumberOf(text.substr(0, colon));
      place.Verse = NumberOf(text.substr(colon + 1));
    }
  }
  return place;
}

}  // namespace solvane
