#include "library/pages/ParallelPage.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "library/CodePage.h"
#include "library/Shelf.h"
#include "library/TextHelpers.h"
#include "library/TextRoutes.h"
#include "library/pages/ChapterVerses.h"
#include "library/pages/ComparePage.h"
#include "library/pages/RtfDocument.h"
#include "library/pages/RtfPiece.h"

namespace solvane {

namespace {

// The width of the text on a page of A4 or Letter between margins of an
// inch, in twips: the columns share it equally.
constexpr int kTableWidth = 9360;

// What readers of the document that know the direction of text need
// besides the right alignment the Bible page gives such a module.
constexpr std::string_view kRightToLeftParagraph = "\\rtlpar\\qr";
constexpr std::string_view kRightToLeftCharacters = "\\rtlch";

// A column's verses, read while its module is current, sorted by number;
// a number the module has twice keeps its lines in the file's order.
struct RColumnVerses {
  std::vector<RChapterVerse> Verses;
  std::vector<int> Numbers;
  std::vector<std::string> TableCells;  // one per row of the page
};

RColumnVerses ReadColumnVerses(int book, int chapter) {
  RColumnVerses column;
  column.Verses = ReadChapterVerses(book, chapter).Verses;
  std::ranges::stable_sort(column.Verses, {},
                           [](const RChapterVerse& verse) { return MyStrToInt(verse.Number); });
  for (const RChapterVerse& verse : column.Verses)
    column.Numbers.push_back(MyStrToInt(verse.Number));
  return column;
}

// The lines of `column` that hold verse `number`.
std::span<const RChapterVerse> VerseLines(const RColumnVerses& column, int number) {
  auto [first, last] = std::equal_range(column.Numbers.begin(), column.Numbers.end(), number);
  return std::span(column.Verses)
      .subspan(static_cast<size_t>(first - column.Numbers.begin()),
               static_cast<size_t>(last - first));
}

// The verses one after the other, each a paragraph of its own as on the
// Bible page; kMissingVerse when there are none.
void WriteCellText(TMemoryStream& stream, std::span<const RChapterVerse> lines,
                   std::string_view between, TVersePlace place, std::string& scratch) {
  if (lines.empty()) StreamWrite(stream, kMissingVerse);
  for (size_t index = 0; index < lines.size(); ++index) {
    if (index > 0) StreamWrite(stream, between);
    WriteVerseRtf(stream, lines[index], scratch, place);
  }
}

// The cell as a document of its own, in the frame its module's Bible page has.
TMemoryStream StandaloneCell(const TParallelColumn& column, std::span<const RChapterVerse> lines,
                             std::string& scratch) {
  TMemoryStream cell;
  WriteRtfHeader(cell, CurrentBibleRecord(), column.Font);
  if (column.RightToLeft)
    StreamWriteLn(cell, std::string(kRightToLeftParagraph) + std::string(kRightToLeftCharacters));
  WriteCellText(cell, lines, "\\par\r\n", TVersePlace::Page, scratch);
  StreamWriteLn(cell, "\\par");
  WriteRtfClose(cell);
  return cell;
}

// A cell's paragraph in the table, in the column's direction.
void WriteCellStart(TMemoryStream& stream, bool rightToLeft) {
  StreamWrite(stream, "\\pard\\intbl");
  StreamWrite(stream, rightToLeft ? kRightToLeftParagraph : "\\ql");
}

// The cell in the table: its text in a group of the column's font, so
// that nothing it sets reaches the next cell.
std::string TableCell(const TParallelColumn& column, int fontIndex,
                      std::span<const RChapterVerse> lines, std::string& scratch) {
  TMemoryStream cell;
  WriteCellStart(cell, column.RightToLeft);
  StreamWrite(cell, "{\\f" + std::to_string(fontIndex) + "\\cf1");
  WriteFontSize(cell, column.Font);
  if (column.RightToLeft) StreamWrite(cell, kRightToLeftCharacters);
  StreamWrite(cell, " ");
  WriteCellText(cell, lines, "\\par ", TVersePlace::TableCell, scratch);
  StreamWriteLn(cell, "}\\cell");
  return cell;
}

// The names as the Compare page writes them: plain text in the default
// font, navy; bold here, as the table's headings.
void WriteHeadings(TMemoryStream& stream, const std::vector<TParallelColumn>& columns) {
  WriteParallelRowDefinition(stream, columns.size());
  TFont heading = DefaultBibleFont;
  heading.Bold = true;
  for (const TParallelColumn& column : columns) {
    WriteCellStart(stream, column.RightToLeft);
    StreamWrite(stream, "{\\f0");
    WriteFontSize(stream, heading);
    StreamWrite(stream, "\\cf3 ");
    StreamWrite(stream, WideForRtf(RtfLiteral(SystemToWide(column.Name))));
    StreamWriteLn(stream, "}\\cell");
  }
  StreamWriteLn(stream, "\\row");
}

// The union of the columns' verse numbers, ascending.
std::vector<int> RowVerses(const std::vector<RColumnVerses>& columns) {
  std::vector<int> verses;
  for (const RColumnVerses& column : columns)
    verses.insert(verses.end(), column.Numbers.begin(), column.Numbers.end());
  std::ranges::sort(verses);
  verses.erase(std::unique(verses.begin(), verses.end()), verses.end());
  return verses;
}

// Runs `visit(column)` with each column's module current: module text
// reaches RTF in its own module's code page.
template <typename Visit>
void ForEachColumn(const std::vector<TParallelColumn>& columns, Visit visit) {
  ForEachModule([&] {
    for (size_t column = 0; column < columns.size(); ++column)
      if (columns[column].ShelfIndex == CurrentBible) visit(column);
  });
}

std::vector<RColumnVerses> ReadColumnsVerses(int book, int chapter,
                                             const std::vector<TParallelColumn>& columns) {
  std::vector<RColumnVerses> verses(columns.size());
  ForEachColumn(columns, [&](size_t column) { verses[column] = ReadColumnVerses(book, chapter); });
  return verses;
}

}  // namespace

std::vector<TParallelColumn> ParallelColumns() {
  LoadCompareModules();
  std::vector<TParallelColumn> columns;
  auto add = [&columns](int shelfIndex) {
    const RBible& bible = Shelf->Get(shelfIndex);
    TFont font = shelfIndex == CurrentBible ? CurrentModuleFont() : ModuleFont(bible);
    columns.push_back({shelfIndex, bible.Name, bible.RightToLeft, font});
  };
  add(CurrentBible);
  for (int index = 0; index < Shelf->Count(); ++index)
    if (index != CurrentBible && Shelf->Get(index).Compare) add(index);
  return columns;
}

std::vector<int> ParallelRowVerses(int book, int chapter,
                                   const std::vector<TParallelColumn>& columns) {
  return RowVerses(ReadColumnsVerses(book, chapter, columns));
}

void WriteParallelRowDefinition(TMemoryStream& stream, size_t columns) {
  StreamWrite(stream, "\\trowd\\trgaph108");
  int width = kTableWidth / static_cast<int>(columns);
  for (size_t index = 1; index <= columns; ++index)
    StreamWrite(stream, "\\cellx" + std::to_string(width * static_cast<int>(index)));
  StreamWriteLn(stream, "");
}

void WriteParallelTables(TMemoryStream& stream, const std::vector<TParallelColumn>& columns) {
  std::vector<RModuleFace> faces;
  for (const TParallelColumn& column : columns)
    faces.push_back({column.Font, Shelf->Get(column.ShelfIndex).Charset});
  WriteRtfTables(stream, faces);
}

TParallelPage BuildParallelPage(int book, int chapter) {
  TParallelPage page;
  page.Columns = ParallelColumns();
  std::vector<RColumnVerses> verses = ReadColumnsVerses(book, chapter, page.Columns);
  for (int verse : RowVerses(verses))
    page.Rows.push_back({verse, std::vector<TMemoryStream>(page.Columns.size())});
  std::string scratch;
  ForEachColumn(page.Columns, [&](size_t column) {
    for (TParallelRow& row : page.Rows) {
      std::span<const RChapterVerse> lines = VerseLines(verses[column], row.Verse);
      row.Cells[column] = StandaloneCell(page.Columns[column], lines, scratch);
      verses[column].TableCells.push_back(
          TableCell(page.Columns[column], static_cast<int>(column) + 1, lines, scratch));
    }
  });
  WriteParallelTables(page.Document, page.Columns);
  WriteHeadings(page.Document, page.Columns);
  for (size_t row = 0; row < page.Rows.size(); ++row) {
    WriteParallelRowDefinition(page.Document, page.Columns.size());
    for (const RColumnVerses& column : verses) StreamWrite(page.Document, column.TableCells[row]);
    StreamWriteLn(page.Document, "\\row");
  }
  StreamWriteLn(page.Document, "\\pard");
  WriteRtfClose(page.Document);
  return page;
}

}  // namespace solvane
