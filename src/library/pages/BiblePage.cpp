#include "library/pages/BiblePage.h"

#include <string_view>

#include "library/TextHelpers.h"
#include "library/pages/ChapterVerses.h"
#include "library/pages/RtfDocument.h"

namespace solvane {

namespace {

// The number a field shows in plain digits before a space or its end: no
// sign, no leading zero, and no more digits than a verse of a byte has.
int ShownNumber(std::string_view field) {
  constexpr size_t kMostDigits = 3;
  size_t digits = 0;
  int number = 0;
  // Digits past the most are counted, not added, so a long run cannot overflow.
  for (; digits < field.size() && field[digits] >= '0' && field[digits] <= '9'; ++digits)
    if (digits < kMostDigits) number = number * 10 + (field[digits] - '0');
  bool ends = digits == field.size() || field[digits] == ' ';
  bool plain = digits > 0 && digits <= kMostDigits && ends && (digits == 1 || field[0] != '0');
  return plain ? number : -1;
}

}  // namespace

TVerseStart VerseStartOf(int paragraph, std::string_view field) {
  return {paragraph, MyStrToInt(field), ShownNumber(field)};
}

TBiblePage BuildBiblePage(int book, int chapter) {
  TBiblePage page;
  WriteRtfHeader(page.Document);
  RChapterVerses chapterVerses = ReadChapterVerses(book, chapter);
  std::string scratch;
  int paragraph = 0;
  for (const RChapterVerse& verse : chapterVerses.Verses) {
    page.Verses.push_back(VerseStartOf(paragraph, verse.Number));
    paragraph += WriteVerseRtf(page.Document, verse, scratch) + 1;
    StreamWriteLn(page.Document, "\\par");
  }
  page.HighestChapter = chapterVerses.HighestChapter;
  WriteRtfClose(page.Document);
  return page;
}

std::vector<std::string> ChapterListItems(int highest) {
  std::vector<std::string> items;
  for (int chapter = 1; chapter <= highest; ++chapter) items.push_back(std::to_string(chapter));
  return items;
}

}  // namespace solvane
