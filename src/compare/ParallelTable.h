#pragma once
// The parallel page as its view lays it out: a table in the document shown,
// a row of the modules' names and then a row for each verse, the columns of
// equal width whatever the view's width. Each cell is the library's own
// document of that verse in that module, read by the program's one RTF
// reader and shown in the column's direction, so the cells of a row start
// level however long one translation's text is.

#include <QFont>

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

// The table of a document BuildParallelTable made; nullptr for another.
QTextTable* ParallelTableOf(const QTextDocument& document);

}  // namespace solvane
