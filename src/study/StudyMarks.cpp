#include "study/StudyMarks.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

#include "platform/QtText.h"
#include "richtext/Contrast.h"
#include "richtext/HighlightWash.h"
#include "view/SuperRichEdit.h"

namespace solvane {

namespace {

int DigitCount(int number) { return static_cast<int>(std::to_string(number).size()); }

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

TStudyMarks::TStudyMarks(TSuperRichEdit& page) : QObject(&page), page_(page) {
  page_.installEventFilter(this);
  page_.viewport()->installEventFilter(this);
  page_.OnPaintOver = [this](QPainter& painter) { PaintMarkers(painter); };
}

void TStudyMarks::Show(std::vector<TVerseStudy> verses) {
  verses_ = std::move(verses);
  drawnOn_ = page_.document();
  DrawWashes();
  page_.viewport()->update();
}

bool TStudyMarks::Current() const { return drawnOn_ && drawnOn_ == page_.document(); }

int TStudyMarks::StartOf(int verse) const {
  const std::vector<TVerseStart>& starts = page_.VerseStarts;
  auto found = std::ranges::find(starts, verse, &TVerseStart::Verse);
  return found == starts.end() ? -1 : static_cast<int>(found - starts.begin());
}

// Drawn again in the palette of a theme chosen while the page shows.
void TStudyMarks::DrawWashes() {
  if (!Current()) return;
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
    selections.push_back(Washed(Stretch(page_.document(), first, end), wash, nullptr));
    AddUnreadableRuns(page_.document(), first, end, wash, selections);
  }
  page_.SetLayer(TPageLayer::StudyWash, selections);
}

// Right after the verse's number, at the height of its top, a little
// smaller than the figures; two side by side for a note and a bookmark.
QRect TStudyMarks::MarkerBox(int verse) const {
  auto marks = std::ranges::find(verses_, verse, &TVerseStudy::Verse);
  int index = StartOf(verse);
  if (!Current() || marks == verses_.end() || index < 0) return {};
  int count = int{marks->Noted} + int{marks->Bookmarked};
  if (count == 0) return {};
  const TVerseStart& start = page_.VerseStarts[index];
  QTextCursor at(page_.document());
  at.setPosition(page_.LineIndex(start.Paragraph) +
                 (start.Shown >= 0 ? DigitCount(start.Shown) : 0));
  QRect caret = page_.cursorRect(at);
  int side = std::max(5, caret.height() * 3 / 10);
  return QRect(caret.left() + 1, caret.top() + 1, side * count + count - 1, side);
}

QString TStudyMarks::MarkerText(int verse) const {
  auto marks = std::ranges::find(verses_, verse, &TVerseStudy::Verse);
  if (MarkerBox(verse).isEmpty()) return {};
  QStringList lines;
  if (marks->Noted) lines << ToQString(marks->NoteFirstLine);
  if (marks->Bookmarked && BookmarkLabels) lines << BookmarkLabels(verse);
  return lines.join('\n');
}

// A note is a dot, a bookmark a pennant, in the palette's highlight colour,
// which reads on the page in either theme.
void TStudyMarks::PaintMarkers(QPainter& painter) const {
  if (!Current()) return;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(page_.palette().color(QPalette::Active, QPalette::Highlight));
  for (const TVerseStudy& marks : verses_) {
    QRect box = MarkerBox(marks.Verse);
    if (box.isEmpty()) continue;
    QRect one(box.topLeft(), QSize(box.height(), box.height()));
    if (marks.Noted) {
      painter.drawEllipse(one);
      one.translate(box.height() + 1, 0);
    }
    if (marks.Bookmarked) {
      QPainterPath pennant;
      pennant.moveTo(one.topLeft());
      pennant.lineTo(one.topRight());
      pennant.lineTo(one.left() + one.width() / 2.0, one.bottom() + 1);
      pennant.closeSubpath();
      painter.drawPath(pennant);
    }
  }
}

bool TStudyMarks::ShowTip(QEvent* event) const {
  auto* help = static_cast<QHelpEvent*>(event);
  for (const TVerseStudy& marks : verses_) {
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
  if (watched == page_.viewport() && event->type() == QEvent::ToolTip) return ShowTip(event);
  return QObject::eventFilter(watched, event);
}

}  // namespace solvane
