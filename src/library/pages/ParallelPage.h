#pragma once
// The parallel page: one chapter side by side in the current module and every
// module marked for comparison, one row per verse, as an RTF table, and the
// same cells one by one for a view that lays the table out itself.

#include <cstddef>
#include <string>
#include <vector>

#include "library/Font.h"
#include "library/MemoryStream.h"

namespace solvane {

struct TParallelColumn {
  int ShelfIndex = 0;  // the module's place on the shelf
  std::string Name;    // the column heading: the module's name
  bool RightToLeft = false;
  TFont Font;  // the module's own font (its own or the default, as the Bible page uses)
};

struct TParallelRow {
  int Verse = 0;  // the verse number every cell of the row holds
  // One standalone RTF document per column, in the column's frame (its font,
  // direction, colour table): the verse's navy number and text as the Bible page
  // writes them, or kMissingVerse ("---") where the module lacks the verse.
  std::vector<TMemoryStream> Cells;
};

struct TParallelPage {
  TMemoryStream Document;  // the whole table: headings row, then one row per verse
  std::vector<TParallelColumn>
      Columns;                     // the current module first, then the marked ones in shelf order
  std::vector<TParallelRow> Rows;  // verse order (ascending; the union of the columns' verses)
};

// `chapter` of `book` in the current module and in every module marked for
// comparison (the current one once). The marked modules are loaded first
// (LoadCompareModules). A module lacking the book or chapter gives "---" cells.
TParallelPage BuildParallelPage(int book, int chapter);

// The pieces of the page that Copy Special's table of the same columns
// shares with it. The columns, the marked modules loaded first:
std::vector<TParallelColumn> ParallelColumns();
// The verses of the page's rows: the union of the columns' verses, ascending.
std::vector<int> ParallelRowVerses(int book, int chapter,
                                   const std::vector<TParallelColumn>& columns);
// The definition that opens each row: `columns` equal cells across the
// text of a page of A4 or Letter.
void WriteParallelRowDefinition(TMemoryStream& stream, size_t columns);
// The font and colour tables of a document of these columns.
void WriteParallelTables(TMemoryStream& stream, const std::vector<TParallelColumn>& columns);

}  // namespace solvane
