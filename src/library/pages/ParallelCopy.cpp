#include "library/pages/ParallelCopy.h"

#include <string>
#include <string_view>
#include <vector>

#include "library/BibleText.h"
#include "library/CodePage.h"
#include "library/Shelf.h"
#include "library/TextHelpers.h"
#include "library/TextRoutes.h"
#include "library/Titles.h"
#include "library/pages/ComparePage.h"
#include "library/pages/ParallelPage.h"
#include "library/pages/RtfDocument.h"
#include "library/pages/RtfPiece.h"

namespace solvane {

namespace {

struct RCopiedVerse {
  int Verse;
  std::vector<std::string> Cells;  // one per column
};

// A cell's paragraph, in the column's direction, with its text in a group
// of the column's font, so that nothing the text sets reaches the next.
void OpenCell(std::string& cell, const TParallelColumn& column, int fontIndex, const TFont& font) {
  StreamWrite(cell, column.RightToLeft ? "\\pard\\intbl\\rtlpar\\qr" : "\\pard\\intbl\\ql");
  StreamWrite(cell, "{\\f" + std::to_string(fontIndex));
  WriteFontSize(cell, font);
  StreamWrite(cell, column.RightToLeft ? "\\rtlch " : " ");
}

// The title is wide text, so the reference is assembled wide and taken to
// RTF in one step.
void WriteReference(std::string& cell, int book, int chapter, int verse) {
  std::u16string reference =
      u"\\cf3 " + RtfLiteral(CurrentTitles()[static_cast<size_t>(book)]) + u" " +
      SystemToWide(std::to_string(chapter) + ":" + std::to_string(verse)) + u" \\cf1 ";
  StreamWrite(cell, WideForRtf(reference));
}

// The current module's lines of the verse, one paragraph of the cell each.
void WriteVerseLines(std::string& cell, int book, int chapter, int verse) {
  const RBible& bible = CurrentBibleRecord();
  std::vector<std::string_view> fields;
  bool any = false;
  for (std::string_view line : bible.Lines[static_cast<size_t>(book)]) {
    SplitTabs(line, fields);
    if (fields.size() < 4 || MyStrToInt(fields[1]) != chapter || MyStrToInt(fields[2]) != verse)
      continue;
    if (any) StreamWrite(cell, "\\par ");
    size_t start = cell.size();
    AppendRtfPiece(cell, ModuleTextForRtf(VerseTextField(fields, bible)));
    KeepRtfPieceInCell(cell, start);
    StreamWrite(cell, "\\i0");
    any = true;
  }
  if (!any) StreamWrite(cell, kMissingVerse);
}

void WriteHeadings(TMemoryStream& stream, const std::vector<TParallelColumn>& columns) {
  WriteParallelRowDefinition(stream, columns.size());
  TFont heading = DefaultBibleFont;
  heading.Bold = true;
  for (const TParallelColumn& column : columns) {
    std::string cell;
    OpenCell(cell, column, 0, heading);
    StreamWrite(cell, "\\cf3 " + WideForRtf(RtfLiteral(SystemToWide(column.Name))));
    StreamWriteLn(stream, cell + "}\\cell");
  }
  StreamWriteLn(stream, "\\row");
}

}  // namespace

TMemoryStream BuildParallelCopy(int book, int chapter, int first, int last) {
  std::vector<TParallelColumn> columns = ParallelColumns();
  std::vector<RCopiedVerse> verses;
  for (int verse : ParallelRowVerses(book, chapter, columns))
    if (first <= verse && verse <= last)
      verses.push_back({verse, std::vector<std::string>(columns.size())});
  // Module text and titles reach RTF in their own module's code page.
  ForEachModule([&] {
    for (size_t column = 0; column < columns.size(); ++column) {
      if (columns[column].ShelfIndex != CurrentBible) continue;
      for (RCopiedVerse& verse : verses) {
        std::string& cell = verse.Cells[column];
        OpenCell(cell, columns[column], static_cast<int>(column) + 1, columns[column].Font);
        WriteReference(cell, book, chapter, verse.Verse);
        WriteVerseLines(cell, book, chapter, verse.Verse);
      }
    }
  });
  TMemoryStream copy;
  WriteParallelTables(copy, columns);
  WriteHeadings(copy, columns);
  for (const RCopiedVerse& verse : verses) {
    WriteParallelRowDefinition(copy, columns.size());
    for (const std::string& cell : verse.Cells) StreamWriteLn(copy, cell + "}\\cell");
    StreamWriteLn(copy, "\\row");
  }
  StreamWriteLn(copy, "\\pard");
  WriteRtfClose(copy);
  return copy;
}

}  // namespace solvane
