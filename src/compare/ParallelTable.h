#pragma once
// The parallel page as its view lays it out: tables in the document shown,
// a row of the modules' names and then a row for each verse, the columns of
// equal width whatever the view's width. Each cell is the library's own
// document of that verse in that module, read by the program's one RTF
// reader and shown in the column's direction, so the cells of a row start
// level however long one translation's text is.

#include <QFont>
#include <QRectF>
#include <vector>

#include "library/pages/ParallelPage.h"
#include "platform/RichTextQt.h"

class QTextDocument;
class QTextTable;

namespace solvane {

// The table of `page` for a view of `colours`, its sizes times `scale`,
// in a document whose default font is `font`. Raises ETooLargeToShow for a
// page that would freeze the window or not fit it (richtext/PageCapacity.h).
QTextDocument* BuildParallelTable(const TParallelPage& page, const TShownColours& colours,
                                  double scale, const QFont& font);

// The rows of a document BuildParallelTable made, the headings' first, each
// a table of one row; none for another document.
std::vector<QTextTable*> ParallelRowsOf(const QTextDocument& document);
// The row of such a document that holds `position` (0: the headings); -1
// for none.
int ParallelRowAt(const QTextDocument& document, int position);
// Where row `row` of such a document lies, in the document's pixels, its
// cells to their edges; the page is laid out only as far as the row.
QRectF ParallelRowBox(const QTextDocument& document, int row);

}  // namespace solvane
