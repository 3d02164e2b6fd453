#include "library/pages/ChapterVerses.h"

#include <cstdint>
#include <optional>

#include "library/BibleText.h"
#include "library/Shelf.h"
#include "library/TextHelpers.h"
#include "library/TextRoutes.h"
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

// Appends a piece of module text and tells how many paragraphs it breaks,
// counted only where its line may break one.
int AppendCountedPiece(TMemoryStream& stream, std::string_view piece, bool mayBreak,
                       TVersePlace place) {
  size_t start = stream.size();
  AppendRtfPiece(stream, piece);
  if (place == TVersePlace::TableCell) KeepRtfPieceInCell(stream, start);
  return mayBreak ? RtfParagraphBreaks(std::string_view(stream).substr(start)) : 0;
}

}  // namespace

RChapterVerses ReadChapterVerses(int book, int chapter) {
  const RBible& bible = CurrentBibleRecord();
  RChapterVerses chapterVerses;
  std::vector<std::string_view> fields;
  for (std::string_view line : bible.Lines[static_cast<size_t>(book)]) {
    std::optional<std::string_view> chapterField = ChapterField(line);
    if (!chapterField) continue;
    int lineChapter = LineChapter(*chapterField);
    if (lineChapter == chapter) {
      SplitTabs(line, fields);
      chapterVerses.Verses.push_back(
          {fields[2], VerseTextField(fields, bible), MayBreakParagraph(line)});
    }
    if (lineChapter > chapterVerses.HighestChapter) chapterVerses.HighestChapter = lineChapter;
  }
  return chapterVerses;
}

// Written piece by piece: each piece is converted on its own, as no tag can
// reach across the control words between them, and kept from reaching into
// the rest of the page.
int WriteVerseRtf(TMemoryStream& stream, const RChapterVerse& verse, std::string& scratch,
                  TVersePlace place) {
  StreamWrite(stream, "\\cf3  ");
  int breaks = AppendCountedPiece(stream, verse.Number, verse.MayBreak, place);
  StreamWrite(stream, "\\cf1  ");
  scratch.clear();
  AppendModuleTextForRtf(scratch, verse.Text);
  breaks += AppendCountedPiece(stream, scratch, verse.MayBreak, place);
  StreamWrite(stream, "\\i0");
  return breaks;
}

}  // namespace solvane
