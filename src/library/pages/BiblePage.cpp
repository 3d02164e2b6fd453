#include "library/pages/BiblePage.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "library/BibleText.h"
#include "library/Shelf.h"
#include "library/TextHelpers.h"
#include "library/TextRoutes.h"
#include "library/pages/RtfDocument.h"

namespace solvane {

namespace {

// The chapter field of a line with four fields or more, found without
// splitting the rest: most lines of a book belong to other chapters.
std::optional<std::string_view> ChapterField(std::string_view line) {
  size_t first = line.find('\t');
  size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
  size_t third = second == std::string_view::npos ? second : line.find('\t', second + 1);
  if (third == std::string_view::npos) return std::nullopt;
  return TrimBlanks(line.substr(first + 1, second - first - 1));
}

// The chapter is kept in one byte, as the place being read keeps it.
int LineChapter(std::string_view field) { return static_cast<uint8_t>(MyStrToInt(field)); }

void WriteVerse(TMemoryStream& stream, std::string_view verse, std::string_view text) {
  std::string line =
      "\\cf3  " + std::string(verse) + "\\cf1  " + ModuleTextForRtf(text) + "\\i0\\par";
  ConvertVerseMarkup(line);
  StreamWriteLn(stream, line);
}

}  // namespace

TBiblePage BuildBiblePage(int book, int chapter) {
  const RBible& bible = CurrentBibleRecord();
  TBiblePage page;
  WriteRtfHeader(page.Document);
  std::vector<std::string_view> fields;
  for (std::string_view line : bible.Lines[static_cast<size_t>(book)]) {
    std::optional<std::string_view> chapterField = ChapterField(line);
    if (!chapterField) continue;
    int lineChapter = LineChapter(*chapterField);
    if (lineChapter == chapter) {
      SplitTabs(line, fields);
      WriteVerse(page.Document, fields[2], VerseTextField(fields, bible));
    }
    if (lineChapter > page.HighestChapter) page.HighestChapter = lineChapter;
  }
  WriteRtfClose(page.Document);
  return page;
}

std::vector<std::string> ChapterListItems(int highest) {
  std::vector<std::string> items;
  for (int chapter = 1; chapter <= highest; ++chapter) items.push_back(std::to_string(chapter));
  return items;
}

}  // namespace solvane
