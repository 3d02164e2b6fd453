// The active verse on the parallel view: its row washed in every column,
// chosen by a click in any column or by the keys, and copied with the rows
// a selection spans.

#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QTextTable>
#include <algorithm>

#include "compare/ParallelTable.h"
#include "compare/ParallelView.h"
#include "library/ActiveVerse.h"
#include "library/pages/ParallelCopy.h"
#include "platform/RtfClipboard.h"
#include "view/SuperRichEdit.h"

namespace solvane {

namespace {

// The wash of the Bible page's keyboard mark (view/PageCursor.cpp): the
// same verse reads as marked on both.
constexpr int kMarkAlpha = 56;

}  // namespace

// The headings' row is no verse's.
int TParallelView::RowAt(int position) const {
  int row = ParallelRowAt(*page_->document(), position);
  return row > 0 ? row - 1 : -1;
}

int TParallelView::RowOfVerse(int verse) const {
  auto found = std::ranges::find(verses_, verse);
  return found == verses_.end() ? -1 : static_cast<int>(found - verses_.begin());
}

// Only the view's own chapter is marked: the Bible page may show another
// until the view next shows.
void TParallelView::Follow() {
  if (!wholeChapter_ || !built_ || built_->Book != ActiveVerse.Book ||
      built_->Chapter != ActiveVerse.Chapter)
    return;
  int row = RowOfVerse(ActiveVerse.Verse);
  if (row != marked_ || markedOn_ != page_->document()) Mark(row);
}

// The caret goes to the row's first cell, so that a screen reader hears of
// the move and the view scrolls to it.
void TParallelView::Mark(int row) {
  marked_ = row;
  markedOn_ = page_->document();
  std::vector<QTextTable*> rows = ParallelRowsOf(*page_->document());
  if (row >= 0 && row + 1 < static_cast<int>(rows.size())) {
    int first = rows[static_cast<size_t>(row) + 1]->firstPosition();
    page_->SetSel(first, first);
  }
  page_->viewport()->update();
}

// The row's own table, from the top of its cells to the bottom of the
// tallest: the cells of a row start level, and the wash shows them as one.
QRectF TParallelView::MarkedRow() const {
  if (marked_ < 0 || markedOn_ != page_->document()) return {};
  return ParallelRowBox(*page_->document(), marked_ + 1);
}

void TParallelView::PaintMark(QPainter& painter) const {
  QRectF row = MarkedRow();
  if (row.isEmpty()) return;
  QColor wash = page_->palette().color(QPalette::Active, QPalette::Highlight);
  wash.setAlpha(kMarkAlpha);
  row.translate(-page_->horizontalScrollBar()->value(), -page_->verticalScrollBar()->value());
  painter.fillRect(row, wash);
}

void TParallelView::Choose(int row) {
  if (row < 0 || row >= static_cast<int>(verses_.size())) return;
  Mark(row);
  emit VerseChosen(verses_[static_cast<size_t>(row)]);
}

// Keys with Ctrl or Alt are the window's; the keypad's count as the others.
void TParallelView::KeyDown(int& key, Qt::KeyboardModifiers shift) {
  if ((shift & ~Qt::KeypadModifier) != Qt::NoModifier || verses_.empty()) return;
  int last = static_cast<int>(verses_.size()) - 1;
  int to = 0;
  switch (key) {
    case Qt::Key_Up:
      to = std::max(marked_ - 1, 0);
      break;
    case Qt::Key_Down:
      to = std::min(marked_ + 1, last);
      break;
    case Qt::Key_Home:
      to = 0;
      break;
    case Qt::Key_End:
      to = last;
      break;
    default:
      return;
  }
  key = 0;
  Choose(to);
}

// A release after a drag leaves a selection and changes nothing.
void TParallelView::MouseUp(Qt::MouseButton button, QPoint point) {
  if (button == Qt::RightButton) emit MenuAsked();
  if (button != Qt::LeftButton || page_->SelLength() > 0) return;
  Choose(RowAt(page_->CharFromPos(point)));
}

// Qt widens a selection that leaves a table to hold the whole table, so
// the rows are those whose tables the selection reaches into; the
// headings' row is no verse's.
void TParallelView::CopyVerses() const {
  if (!built_ || verses_.empty()) return;
  int start = 0, end = 0;
  page_->GetSel(start, end);
  int first = marked_, last = marked_;
  if (end > start) {
    std::vector<QTextTable*> rows = ParallelRowsOf(*page_->document());
    first = -1;
    for (size_t row = 1; row < rows.size(); ++row) {
      if (rows[row]->lastPosition() < start || rows[row]->firstPosition() > end) continue;
      if (first < 0) first = static_cast<int>(row) - 1;
      last = static_cast<int>(row) - 1;
    }
  }
  if (first < 0) return;
  PutRtfOnClipboard(BuildParallelCopy(built_->Book, built_->Chapter,
                                      verses_[static_cast<size_t>(first)],
                                      verses_[static_cast<size_t>(last)]));
}

}  // namespace solvane
