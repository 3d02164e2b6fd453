#include "view/PageCursor.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>

#include "view/SuperRichEdit.h"

namespace solvane {

namespace {

// A pale wash of the highlight colour: the page's black and navy text stay
// readable on it, and it is told from a selection at a glance.
constexpr int kMarkAlpha = 56;

template <typename Start>
std::vector<int> ParagraphsOf(const std::vector<Start>& starts) {
  std::vector<int> paragraphs;
  paragraphs.reserve(starts.size());
  for (const Start& start : starts) paragraphs.push_back(start.Paragraph);
  return paragraphs;
}

int LastLineStart(const QTextDocument& document, const QTextBlock& block) {
  document.documentLayout()->blockBoundingRect(block);  // laid out, if it was not
  const QTextLayout& lines = *block.layout();
  int count = lines.lineCount();
  return block.position() + (count > 0 ? lines.lineAt(count - 1).textStart() : 0);
}

// Qt washes a line to the full width only where a selection goes on past its
// end: the lines of the paragraph but its last are selected, and the last
// has the mark a caret makes of its whole line. The selection stays inside
// the paragraph, as one over a paragraph break would have Qt lay out the
// whole page to learn how wide it is.
void MarkParagraph(const QTextDocument& document, const QTextBlock& block,
                   const QTextCharFormat& wash, QList<QTextEdit::ExtraSelection>& marks) {
  int lastLine = LastLineStart(document, block);
  QTextCursor range(block);
  if (lastLine > block.position()) {
    range.setPosition(lastLine, QTextCursor::KeepAnchor);
    marks.push_back({range, wash});
  }
  QTextCursor line(block);
  line.setPosition(block.position() + block.length() - 1);
  marks.push_back({line, wash});
}

}  // namespace

TPageCursor::TPageCursor(TSuperRichEdit& page, TCursorStops stops)
    : QObject(&page), page_(page), stops_(stops) {
  page_.OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { KeyDown(key, shift); };
}

std::vector<int> TPageCursor::StopParagraphs() const {
  return stops_ == TCursorStops::Verses ? ParagraphsOf(page_.VerseStarts)
                                        : ParagraphsOf(page_.EntryStarts);
}

int TPageCursor::StopHolding(int position) const {
  std::vector<int> paragraphs = StopParagraphs();
  auto after = std::ranges::upper_bound(paragraphs, page_.LineFromChar(position));
  return static_cast<int>(after - paragraphs.begin()) - 1;
}

int TPageCursor::FirstPosition(int stop) const { return page_.LineIndex(StopParagraphs()[stop]); }

int TPageCursor::EndPosition(int stop) const {
  std::vector<int> paragraphs = StopParagraphs();
  int next = stop + 1 < static_cast<int>(paragraphs.size()) ? paragraphs[stop + 1] : -1;
  return page_.ParagraphsEnd(paragraphs[stop], next);
}

// The mark belongs to the document it was drawn on, and follows it through
// a zoom, which shows the same page again.
int TPageCursor::Marked() const {
  return page_.LayerIsCurrent(TPageLayer::CursorMark) ? marked_ : -1;
}

void TPageCursor::Mark(int stop) {
  int count = static_cast<int>(StopParagraphs().size());
  marked_ = anchor_ = stop >= 0 && stop < count ? stop : -1;
  connect(page_.document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
          this, &TPageCursor::DrawMark, Qt::UniqueConnection);
  DrawMark();
}

// Where the last line of a paragraph begins changes as the page is laid out
// again, so the mark is drawn again then; a document the page no longer
// shows has no say.
void TPageCursor::DrawMark() {
  QTextDocument& document = *page_.document();
  if (sender() && sender() != document.documentLayout()) return;
  if (marked_ < 0) return page_.SetLayer(TPageLayer::CursorMark, {});
  QTextCharFormat wash;
  QColor colour = page_.palette().color(QPalette::Active, QPalette::Highlight);
  colour.setAlpha(kMarkAlpha);
  wash.setBackground(colour);
  wash.setProperty(QTextFormat::FullWidthSelection, true);
  QList<QTextEdit::ExtraSelection> marks;
  QTextBlock last = document.findBlock(EndPosition(marked_));
  for (QTextBlock block = document.findBlock(FirstPosition(marked_)); block.isValid();
       block = block.next()) {
    MarkParagraph(document, block, wash, marks);
    if (block == last) break;
  }
  page_.SetLayer(TPageLayer::CursorMark, marks);
}

// Keys with Ctrl or Alt are the window's; the keypad's count as the others.
void TPageCursor::KeyDown(int& key, Qt::KeyboardModifiers shift) {
  shift &= ~Qt::KeypadModifier;
  if (shift != Qt::NoModifier && shift != Qt::ShiftModifier) return;
  int count = static_cast<int>(StopParagraphs().size());
  if (count == 0) return;
  int from = Marked();
  int to = 0;
  switch (key) {
    case Qt::Key_Up:
      to = from - 1;
      break;
    case Qt::Key_Down:
      to = from + 1;
      break;
    case Qt::Key_PageUp:
      to = StopAScreenAway(from, -1);
      break;
    case Qt::Key_PageDown:
      to = StopAScreenAway(from, +1);
      break;
    case Qt::Key_Home:
      to = 0;
      break;
    case Qt::Key_End:
      to = count - 1;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (from < 0 || shift != Qt::NoModifier) return;
      key = 0;
      emit Chosen(from);
      return;
    default:
      return;
  }
  key = 0;
  MoveTo(std::clamp(to, 0, count - 1), shift == Qt::ShiftModifier);
}

// The stop found at the cursor's place on the page a screen's height away;
// one that is itself taller than the screen gives way to its neighbour.
int TPageCursor::StopAScreenAway(int from, int direction) {
  QTextCursor at(page_.document());
  at.setPosition(FirstPosition(std::max(from, 0)));
  QScrollBar* bar = page_.verticalScrollBar();
  int screen = page_.viewport()->height() * direction;
  QPointF place = page_.cursorRect(at).center() +
                  QPoint(page_.horizontalScrollBar()->value(), bar->value() + screen);
  int position = page_.document()->documentLayout()->hitTest(place, Qt::FuzzyHit);
  bar->setValue(bar->value() + screen);
  if (position < 0) return direction > 0 ? static_cast<int>(StopParagraphs().size()) - 1 : 0;
  int stop = StopHolding(position);
  return stop == from ? from + direction : stop;
}

// The caret stands in front of the stop's first character, with nothing
// selected: the Search page reads its links only so. A selection grown with
// Shift holds whole stops, with the caret at the end that moves.
void TPageCursor::MoveTo(int stop, bool extend) {
  int anchor = extend && Marked() >= 0 ? anchor_ : stop;
  Mark(stop);
  anchor_ = anchor;
  int first = FirstPosition(stop);
  if (anchor == stop) page_.SetSel(first, first);
  else if (stop < anchor) page_.SetSel(EndPosition(anchor), first);
  else page_.SetSel(FirstPosition(anchor), EndPosition(stop));
  ShowWhole(first, EndPosition(stop));
  emit Moved(stop);
}

// Scrolls as little as shows the range from its first line to its last, or
// as much of it from its first line as the screen holds.
void TPageCursor::ShowWhole(int first, int end) {
  QTextCursor at(page_.document());
  at.setPosition(first);
  int top = page_.cursorRect(at).top();
  at.setPosition(end);
  int bottom = page_.cursorRect(at).bottom();
  int below = bottom - page_.viewport()->rect().bottom();
  int shift = top < 0 ? top : std::clamp(below, 0, top);
  page_.verticalScrollBar()->setValue(page_.verticalScrollBar()->value() + shift);
}

}  // namespace solvane
