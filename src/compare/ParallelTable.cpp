#include "compare/ParallelTable.h"

#include <QAbstractTextDocumentLayout>
#include <QLocale>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <memory>
#include <vector>

#include "library/Shelf.h"
#include "platform/PageHeight.h"
#include "platform/QtText.h"
#include "platform/RichEditBase.h"
#include "richtext/PageCapacity.h"
#include "richtext/RichText.h"

namespace solvane {

namespace {

// Space around a cell's text, in pixels at the page's own size: the
// columns' texts do not run into each other.
constexpr double kCellPadding = 4;

// Headings in navy, as the names stand on the Compare page.
const QColor kHeadingColour(0, 0, 128);

// Qt lays a table out in time that grows with its cells, about a tenth of
// a millisecond each here: a chapter of so many cells still shows within a
// second or two. A real chapter has some hundreds.
constexpr size_t kMostCells = 20'000;

QString Count(size_t amount) {
  return QLocale(QLocale::English).toString(static_cast<qulonglong>(amount));
}

using TCellModels = std::vector<std::vector<TRichDocument>>;  // rows, then columns

TCellModels ReadCells(const TParallelPage& page) {
  TCellModels rows;
  rows.reserve(page.Rows.size());
  for (const TParallelRow& row : page.Rows) {
    std::vector<TRichDocument>& cells = rows.emplace_back();
    cells.reserve(row.Cells.size());
    for (const TMemoryStream& cell : row.Cells) cells.push_back(ReadRichText(cell));
  }
  return rows;
}

// The cells measured as one page: their paragraphs, changes of format and
// lengths stand as they would in one document. Side by side, a column is
// as many times narrower than the page as there are columns, so its text
// is at most that many times as tall as on the page; the table is no
// taller than all its columns one under the other.
void RefuseUnlessFits(const TCellModels& rows, size_t columns, double scale, const QFont& font) {
  if (rows.size() * columns > kMostCells)
    throw ETooLargeToShow(QString("it has %1 verses in %2 columns, and a page sets at most %3 "
                                  "verses side by side")
                              .arg(Count(rows.size()), Count(columns), Count(kMostCells))
                              .toStdString());
  std::vector<TParagraph> all;
  for (const std::vector<TRichDocument>& cells : rows)
    for (const TRichDocument& cell : cells) {
      std::vector<TParagraph> paragraphs = cell.ParagraphValues();
      all.insert(all.end(), paragraphs.begin(), paragraphs.end());
    }
  TRichDocument merged(all);
  TPageFit fit = MeasurePageFit(merged, {}, scale);
  if (fit.Excess) throw ETooLargeToShow(DescribeExcess(*fit.Excess).toStdString());
  uint64_t limit = TPageCapacity{}.Height;
  auto height =
      static_cast<uint64_t>(MostPageHeight(merged, font) * scale * static_cast<double>(columns));
  if (height > limit)
    throw ETooLargeToShow(DescribeExcess({TExcessKind::Height, 0, height, limit}).toStdString());
}

QTextTableFormat RowFormat(size_t columns, double scale) {
  QTextTableFormat format;
  format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  QList<QTextLength> widths;
  for (size_t column = 0; column < columns; ++column)
    widths << QTextLength(QTextLength::PercentageLength, 100.0 / static_cast<double>(columns));
  format.setColumnWidthConstraints(widths);
  format.setCellPadding(kCellPadding * scale);
  format.setCellSpacing(0);
  format.setBorder(0);
  format.setMargin(0);
  return format;
}

// The paragraphs of a right-to-left module's cell are laid out from the
// right, as its Bible page reads.
void ReadRightToLeft(const QTextTableCell& cell) {
  QTextCursor range = cell.firstCursorPosition();
  range.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  QTextBlockFormat format;
  format.setLayoutDirection(Qt::RightToLeft);
  range.mergeBlockFormat(format);
}

void WriteHeading(const QTextTableCell& cell, const TParallelColumn& column,
                  const TShownColours& colours, double scale) {
  QTextCharFormat format;
  format.setFontFamilies({QString::fromStdString(DefaultBibleFont.Name)});
  format.setFontPointSize(DefaultBibleFont.Size * scale);
  format.setFontWeight(QFont::Bold);
  SetWrittenColour(format, kHeadingColour, colours);
  cell.firstCursorPosition().insertText(ToQString(column.Name), format);
}

// A row is a table of its own, and the next begins after it: Qt lays out a
// table whole, but a page of tables as far as it shows, so the first screen
// paints before the rest of the chapter is laid out. Equal columns of the
// same width stand one under the other.
QTextTable* InsertRow(QTextCursor& cursor, const QTextTableFormat& format) {
  QTextTable* row = cursor.insertTable(1, format.columns(), format);
  cursor = row->lastCursorPosition();
  cursor.movePosition(QTextCursor::NextBlock);
  return row;
}

}  // namespace

QTextDocument* BuildParallelTable(const TParallelPage& page, const TShownColours& colours,
                                  double scale, const QFont& font) {
  TCellModels rows = ReadCells(page);
  size_t columns = page.Columns.size();
  RefuseUnlessFits(rows, columns, scale, font);
  auto document = std::make_unique<QTextDocument>();
  document->setDefaultFont(font);
  document->setUndoRedoEnabled(false);  // a page shown is not an edit to undo
  QTextCursor cursor(document.get());
  cursor.beginEditBlock();
  QTextTableFormat format = RowFormat(columns, scale);
  format.setColumns(static_cast<int>(columns));
  QTextTable* headings = InsertRow(cursor, format);
  for (size_t column = 0; column < columns; ++column)
    WriteHeading(headings->cellAt(0, static_cast<int>(column)), page.Columns[column], colours,
                 scale);
  for (const std::vector<TRichDocument>& cells : rows) {
    QTextTable* row = InsertRow(cursor, format);
    for (size_t column = 0; column < columns; ++column) {
      QTextCursor at = row->cellAt(0, static_cast<int>(column)).firstCursorPosition();
      InsertQtText(at, cells[column], &colours, scale, 0);
    }
  }
  cursor.endEditBlock();
  for (QTextTable* row : ParallelRowsOf(*document))
    for (size_t column = 0; column < columns; ++column)
      if (page.Columns[column].RightToLeft)
        ReadRightToLeft(row->cellAt(0, static_cast<int>(column)));
  document->setModified(false);
  return document.release();
}

std::vector<QTextTable*> ParallelRowsOf(const QTextDocument& document) {
  std::vector<QTextTable*> rows;
  for (QTextFrame* frame : document.rootFrame()->childFrames())
    if (auto* row = qobject_cast<QTextTable*>(frame)) rows.push_back(row);
  return rows;
}

int ParallelRowAt(const QTextDocument& document, int position) {
  QTextCursor at(const_cast<QTextDocument*>(&document));
  at.setPosition(std::clamp(position, 0, document.characterCount() - 1));
  QTextTable* table = at.currentTable();
  std::vector<QTextTable*> rows = ParallelRowsOf(document);
  auto found = std::ranges::find(rows, table);
  return table && found != rows.end() ? static_cast<int>(found - rows.begin()) : -1;
}

// Qt's frameBoundingRect lays out the whole document before it answers, so
// the row is read from the empty paragraphs around its table, which Qt
// lays out as wide as the page: the one before a table stands at the
// table's top, the one after the last table ends at its foot.
QRectF ParallelRowBox(const QTextDocument& document, int row) {
  std::vector<QTextTable*> rows = ParallelRowsOf(document);
  if (row < 0 || row >= static_cast<int>(rows.size())) return {};
  const QTextTable& table = *rows[static_cast<size_t>(row)];
  QAbstractTextDocumentLayout& layout = *document.documentLayout();
  QRectF before = layout.blockBoundingRect(document.findBlock(table.firstPosition() - 1));
  QRectF after = layout.blockBoundingRect(document.findBlock(table.lastPosition() + 1));
  bool last = row + 1 == static_cast<int>(rows.size());
  return QRectF(QPointF(before.left(), before.top()),
                QPointF(before.right(), last ? after.bottom() : after.top()));
}

}  // namespace solvane
