#include "study/StudyMarks.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

#include "platform/QtText.h"
#include "richtext/Contrast.h"
#include "richtext/HighlightWash.h"
#include "view/SuperRichEdit.h"

namespace solvane {

namespace {

// Where the number the verse's paragraph opens with ends; its start when it
// shows none.
int NumberEnd(const QTextDocument& document, const TVerseStart& start) {
  QTextBlock block = document.findBlockByNumber(start.Paragraph);
  if (start.Shown < 0) return block.position();
  QString number = QString::number(start.Shown);
  int at = static_cast<int>(block.text().indexOf(number));
  return block.position() + (at < 0 ? 0 : at + static_cast<int>(number.size()));
}

// The wash behind a stretch of text, and the text's colour in a shade that
// reads on it where the colour the page shows does not.
QTextEdit::ExtraSelection Washed(const QTextCursor& stretch, const QColor& wash,
                                 const QColor* shown) {
  QTextEdit::ExtraSelection selection{stretch, {}};
  selection.format.setBackground(wash);
  if (shown) {
    TRgb readable = ReadableShade(ToRgb(*shown), ToRgb(wash), kBodyTextContrast);
    selection.format.setForeground(ToQColor(readable));
  }
  return selection;
}

QTextCursor Stretch(QTextDocument* document, int first, int end) {
  QTextCursor cursor(document);
  cursor.setPosition(first);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  return cursor;
}

// The runs of [first, end] whose colour would not read on the wash.
void AddUnreadableRuns(QTextDocument* document, int first, int end, const QColor& wash,
                       QList<QTextEdit::ExtraSelection>& selections) {
  for (QTextBlock block = document->findBlock(first); block.isValid() && block.position() <= end;
       block = block.next()) {
    for (auto run = block.begin(); !run.atEnd(); ++run) {
      QTextFragment fragment = run.fragment();
      QBrush foreground = fragment.charFormat().foreground();
      if (foreground.style() == Qt::NoBrush) continue;  // the palette's text, readable
      QColor shown = foreground.color();
      if (ContrastRatio(ToRgb(shown), ToRgb(wash)) >= kBodyTextContrast) continue;
      int from = std::max(first, fragment.position());
      int to = std::min(end, fragment.position() + fragment.length());
      if (from < to) selections.push_back(Washed(Stretch(document, from, to), wash, &shown));
    }
  }
}

}  // namespace

TStudyMarks::TStudyMarks(TSuperRichEdit& page)
    : QObject(&page), page_(page), viewport_(page.viewport()), gaps_(page) {
  page_.installEventFilter(this);
  viewport_->installEventFilter(this);
  page_.OnPaintOver = [this](QPainter& painter) { PaintMarkers(painter); };
  connect(page_.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { DrawWashes(); });
  connect(&page_, &TSuperRichEdit::ShownAgain, this, [this] { DrawWashes(); });
  page_.OnBiblePageBuilt = [this](QTextDocument& built, const auto& starts, bool again) {
    LayOutRoom(built, starts, again);
  };
}

// The room first: the washes and markers are placed on the page as widened.
// Mostly it was laid out with the page already.
void TStudyMarks::Show(std::vector<TVerseStudy> verses) {
  verses_ = std::move(verses);
  gaps_.Widen(*page_.document(), MarkedSpaces(*page_.document(), page_.VerseStarts));
  LayWashes();
  page_.viewport()->update();
}

// The washes' layer follows the page shown again at another zoom.
bool TStudyMarks::Current() const { return page_.LayerIsCurrent(TPageLayer::StudyWash); }

// Only what shows is drawn: a wash or a marker asks the page to lay out its
// verse, and a chapter is shown long before all of it is laid out.
std::pair<int, int> TStudyMarks::ShownSpan() const {
  QRect view = page_.viewport()->rect();
  return {page_.cursorForPosition(view.topLeft()).position(),
          page_.cursorForPosition(view.bottomRight()).position()};
}

int TStudyMarks::StartOf(int verse) const {
  const std::vector<TVerseStart>& starts = page_.VerseStarts;
  auto found = std::ranges::find(starts, verse, &TVerseStart::Verse);
  return found == starts.end() ? -1 : static_cast<int>(found - starts.begin());
}

// Widened once the page is laid out, each marked paragraph would be laid
// out twice. At another zoom the same marks are measured in the new size.
void TStudyMarks::LayOutRoom(QTextDocument& built, const std::vector<TVerseStart>& starts,
                             bool again) {
  if (again ? !Current() : !ChapterMarks) return;
  if (!again) verses_ = ChapterMarks();
  gaps_.Widen(built, MarkedSpaces(built, starts));
}

std::vector<int> TStudyMarks::MarkedSpaces(const QTextDocument& document,
                                           const std::vector<TVerseStart>& starts) const {
  std::vector<int> spaces;
  for (const TVerseStudy& marks : verses_) {
    auto start = std::ranges::find(starts, marks.Verse, &TVerseStart::Verse);
    if (start == starts.end() || !(marks.Noted || marks.Bookmarked)) continue;
    int at = NumberEnd(document, *start);
    bool numbered = at > document.findBlockByNumber(start->Paragraph).position();
    if (numbered && document.characterAt(at) == ' ') spaces.push_back(at);
  }
  return spaces;
}

// Drawn again as the page scrolls, and in the palette of a theme chosen
// while it shows.
void TStudyMarks::DrawWashes() {
  if (Current()) LayWashes();
}

void TStudyMarks::LayWashes() {
  auto [shownFirst, shownEnd] = ShownSpan();
  QPalette palette = page_.palette();
  TRgb base = ToRgb(palette.color(QPalette::Active, QPalette::Base));
  TRgb text = ToRgb(palette.color(QPalette::Active, QPalette::Text));
  const std::vector<TVerseStart>& starts = page_.VerseStarts;
  QList<QTextEdit::ExtraSelection> selections;
  for (const TVerseStudy& marks : verses_) {
    int index = StartOf(marks.Verse);
    if (index < 0 || marks.Colour == THighlightColour::None) continue;
    QColor wash = ToQColor(HighlightWash(marks.Colour, base, text));
    int first = page_.LineIndex(starts[index].Paragraph);
    bool last = index + 1 == static_cast<int>(starts.size());
    int end = page_.ParagraphsEnd(starts[index].Paragraph, last ? -1 : starts[index + 1].Paragraph);
    if (end < shownFirst || first > shownEnd) continue;
    selections.push_back(Washed(Stretch(page_.document(), first, end), wash, nullptr));
    AddUnreadableRuns(page_.document(), first, end, wash, selections);
  }
  page_.SetLayer(TPageLayer::StudyWash, selections);
}

// Where on its line the number ending at `at` ends, and how wide the space
// after it is shown (a number that ends its paragraph has the room beside
// it). A line that starts at its left edge is measured with the number's
// font: the line's cursor, which shapes the whole line for each answer,
// would cost more than the rest of the drawing.
std::pair<qreal, qreal> TStudyMarks::GapAfter(const QTextBlock& block, const QTextLine& line,
                                              int at) const {
  int position = block.position() + at;
  bool onLine = at + 1 <= line.textStart() + line.textLength();
  qreal room = onLine ? gaps_.Width(block, position)
                      : gaps_.Metrics().RoomFor(FontAt(block, position)).Width;
  bool fromLeft = block.textDirection() == Qt::LeftToRight &&
                  !(block.blockFormat().alignment() & (Qt::AlignRight | Qt::AlignHCenter));
  if (!fromLeft || line.textStart() != 0 || at == 0) {
    qreal x = line.cursorToX(at);
    // Right to left, the space lies before the number's end.
    return {onLine ? std::min(x, line.cursorToX(at + 1)) : x, room};
  }
  const QFontMetricsF& metrics = gaps_.Metrics().Of(FontAt(block, position - 1));
  return {line.x() + metrics.horizontalAdvance(block.text().left(at)), room};
}

// Centred in the space after the verse's number; a note's marker above a
// bookmark's when it has both.
QRect TStudyMarks::MarkerBox(int verse) const {
  auto marks = std::ranges::find(verses_, verse, &TVerseStudy::Verse);
  int index = StartOf(verse);
  if (!Current() || marks == verses_.end() || index < 0) return {};
  int count = int{marks->Noted} + int{marks->Bookmarked};
  if (count == 0) return {};
  const TVerseStart& start = page_.VerseStarts[index];
  QTextBlock block = page_.document()->findBlockByNumber(start.Paragraph);
  int at = NumberEnd(*page_.document(), start) - block.position();
  QTextLine line = block.layout()->lineForTextPosition(at);
  if (!line.isValid()) return {};
  QRectF paragraph = page_.document()->documentLayout()->blockBoundingRect(block);
  QPoint scrolled(page_.horizontalScrollBar()->value(), page_.verticalScrollBar()->value());
  auto [x, room] = GapAfter(block, line, at);
  int side = gaps_.Metrics().RoomFor(FontAt(block, block.position() + at)).Side;
  int height = side * count + count - 1;
  int left = qRound(paragraph.left() + x + (room - side) / 2);
  int top = qRound(paragraph.top() + line.y() + (line.height() - height) / 2);
  return QRect(left, top, side, height).translated(-scrolled);
}

QString TStudyMarks::MarkerText(int verse) const {
  auto marks = std::ranges::find(verses_, verse, &TVerseStudy::Verse);
  if (MarkerBox(verse).isEmpty()) return {};
  QStringList lines;
  if (marks->Noted) lines << ToQString(marks->NoteFirstLine);
  for (const std::string& label : marks->BookmarkLabels) lines << ToQString(label);
  return lines.join('\n');
}

// A note is a dot, a bookmark a pennant, in the palette's highlight colour,
// which reads on the page in either theme.
void TStudyMarks::PaintMarkers(QPainter& painter) const {
  if (!Current()) return;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(page_.palette().color(QPalette::Active, QPalette::Highlight));
  for (const TVerseStudy& marks : ShownVerses()) {
    QRect box = MarkerBox(marks.Verse);
    if (box.isEmpty()) continue;
    QRect one(box.topLeft(), QSize(box.width(), box.width()));
    if (marks.Noted) {
      painter.drawEllipse(one);
      one.translate(0, box.width() + 1);
    }
    if (marks.Bookmarked) {
      QPainterPath pennant;
      pennant.moveTo(one.topLeft());
      pennant.lineTo(one.right() + 1, one.top());
      pennant.lineTo(one.right() + 1, one.bottom() + 1);
      pennant.lineTo(one.left() + (one.width() + 1) / 2.0, one.bottom() - one.height() / 3.0);
      pennant.lineTo(one.left(), one.bottom() + 1);
      pennant.closeSubpath();
      painter.drawPath(pennant);
    }
  }
}

std::vector<TVerseStudy> TStudyMarks::ShownVerses() const {
  auto [shownFirst, shownEnd] = ShownSpan();
  std::vector<TVerseStudy> shown;
  for (const TVerseStudy& marks : verses_) {
    int index = StartOf(marks.Verse);
    if (index < 0) continue;
    int first = page_.LineIndex(page_.VerseStarts[index].Paragraph);
    if (first >= shownFirst - 1 && first <= shownEnd) shown.push_back(marks);
  }
  return shown;
}

bool TStudyMarks::ShowTip(QEvent* event) const {
  auto* help = static_cast<QHelpEvent*>(event);
  for (const TVerseStudy& marks : ShownVerses()) {
    QRect box = MarkerBox(marks.Verse).adjusted(-2, -2, 2, 2);
    if (!box.contains(help->pos())) continue;
    QToolTip::showText(help->globalPos(), MarkerText(marks.Verse), page_.viewport(), box);
    return true;
  }
  QToolTip::hideText();
  return false;
}

bool TStudyMarks::eventFilter(QObject* watched, QEvent* event) {
  // After the page has shown its own colours in the new palette.
  if (watched == &page_ && event->type() == QEvent::PaletteChange)
    QTimer::singleShot(0, this, [this] { DrawWashes(); });
  if (watched == viewport_ && event->type() == QEvent::Resize) DrawWashes();
  if (watched == viewport_ && event->type() == QEvent::ToolTip) return ShowTip(event);
  return QObject::eventFilter(watched, event);
}

}  // namespace solvane
