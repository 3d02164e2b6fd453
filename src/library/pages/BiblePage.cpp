#include "library/pages/BiblePage.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "library/BibleText.h"
#include "library/Shelf.h"
#include "library/TextHelpers.h"
#include "library/TextRoutes.h"
#include "library/pages/RtfDocument.h"
#include "library/pages/RtfParagraphs.h"
#include "library/pages/RtfPiece.h"

namespace solvane {

namespace {

// Where the next tab at or after `from` is, past the end when there is
// none. The fields before the text are a few digits long, too short to pay
// for a library search.
size_t NextTab(std::string_view line, size_t from) {
  while (from < line.size() && line[from] != '\t') ++from;
  return from;
}

// The chapter field of a line with four fields or more, found without
// splitting the rest: most lines of a book belong to other chapters.
std::optional<std::string_view> ChapterField(std::string_view line) {
  size_t first = NextTab(line, 0);
  size_t second = NextTab(line, first + 1);
  if (NextTab(line, second + 1) >= line.size()) return std::nullopt;
  return line.substr(first + 1, second - first - 1);
}

// The chapter is kept in one byte, as the place being read keeps it.
int LineChapter(std::string_view field) { return static_cast<uint8_t>(MyStrToInt(field)); }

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

// Appends a piece of module text and tells how many paragraphs it breaks,
// counted only where its line may break one.
int AppendCountedPiece(TMemoryStream& stream, std::string_view piece, bool mayBreak) {
  size_t start = stream.size();
  AppendRtfPiece(stream, piece);
  return mayBreak ? RtfParagraphBreaks(std::string_view(stream).substr(start)) : 0;
}

// Written piece by piece into the page: each piece is converted on its own,
// as no tag can reach across the control words between them, and kept
// from reaching into the rest of the page. Returns the paragraphs it ends.
int WriteVerse(TMemoryStream& stream, std::string_view verse, std::string_view text, bool mayBreak,
               std::string& scratch) {
  StreamWrite(stream, "\\cf3  ");
  int breaks = AppendCountedPiece(stream, verse, mayBreak);
  StreamWrite(stream, "\\cf1  ");
  scratch.clear();
  AppendModuleTextForRtf(scratch, text);
  breaks += AppendCountedPiece(stream, scratch, mayBreak);
  StreamWriteLn(stream, "\\i0\\par");
  return breaks + 1;
}

}  // namespace

TVerseStart VerseStartOf(int paragraph, std::string_view field) {
  return {paragraph, MyStrToInt(field), ShownNumber(field)};
}

TBiblePage BuildBiblePage(int book, int chapter) {
  const RBible& bible = CurrentBibleRecord();
  TBiblePage page;
  WriteRtfHeader(page.Document);
  std::vector<std::string_view> fields;
  std::string text;
  int paragraph = 0;
  for (std::string_view line : bible.Lines[static_cast<size_t>(book)]) {
    std::optional<std::string_view> chapterField = ChapterField(line);
    if (!chapterField) continue;
    int lineChapter = LineChapter(*chapterField);
    if (lineChapter == chapter) {
      SplitTabs(line, fields);
      page.Verses.push_back(VerseStartOf(paragraph, fields[2]));
      paragraph += WriteVerse(page.Document, fields[2], VerseTextField(fields, bible),
                              MayBreakParagraph(line), text);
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
