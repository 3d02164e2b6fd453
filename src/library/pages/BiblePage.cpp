#include "library/pages/BiblePage.h"

#include <cstdint>
#include <string_view>

#include "library/BibleText.h"
#include "library/Shelf.h"
#include "library/TextHelpers.h"
#include "library/TextRoutes.h"
#include "library/pages/RtfDocument.h"

namespace solvane {

namespace {

constexpr size_t kVerseLineFields = 4;

// The chapter is kept in one byte, as the place being read keeps it.
int LineChapter(std::string_view field) { return static_cast<uint8_t>(MyStrToInt(field)); }

void WriteVerse(TMemoryStream& stream, std::string_view verse, std::string_view text) {
  std::string line =
      "\\cf3  " + std::string(verse) + "\\cf1  " + ModuleTextForRtf(text) + "\\i0\\par";
  ConvertVerseMarkup(line);
  StreamWriteLn(stream, line);
}

}  // namespace

RBiblePage BuildBiblePage(int book, int chapter) {
  const RBible& bible = CurrentBibleRecord();
  RBiblePage page;
  WriteRtfHeader(page.Document);
  std::vector<std::string_view> fields;
  for (std::string_view line : bible.Lines[static_cast<size_t>(book)]) {
    SplitTabs(line, fields);
    if (fields.size() < kVerseLineFields) continue;
    int lineChapter = LineChapter(fields[1]);
    if (lineChapter == chapter) WriteVerse(page.Document, fields[2], VerseTextField(fields, bible));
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
