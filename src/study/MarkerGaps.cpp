#include "study/MarkerGaps.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <iterator>

#include "view/SuperRichEdit.h"

namespace solvane {

const QFontMetricsF& TNumberMetrics::Of(const QFont& font) const {
  if (!metrics_ || font_ != font) {
    font_ = font;
    metrics_.emplace(font, device_);
  }
  return *metrics_;
}

// A third of a line high, so that it is seen at a glance; the margins keep
// it clear of a letter that reaches past its advance, as italics do.
TMarkerRoom TNumberMetrics::RoomFor(const QFont& font) const {
  int side = std::max(3, qRound(Of(font).height() * 3 / 8));
  int margin = std::max(2, side / 2);
  return {side, side + 2 * margin};
}

QFont FontAt(const QTextBlock& block, int position) {
  for (auto run = block.begin(); !run.atEnd(); ++run)
    if (run.fragment().contains(position)) return run.fragment().charFormat().font();
  return block.charFormat().font();
}

TMarkerGaps::TMarkerGaps(TSuperRichEdit& page) : page_(page), metrics_(page.viewport()) {}

qreal TMarkerGaps::Width(const QTextBlock& block, int position) const {
  QFont font = FontAt(block, position);
  if (on_ == page_.document() && std::ranges::binary_search(widened_, position))
    return metrics_.RoomFor(font).Width;
  return metrics_.Of(font).horizontalAdvance(block.document()->characterAt(position));
}

// The spaces of the block widened as letter spacing of their own.
void TMarkerGaps::ShowBlock(const QTextBlock& block) const {
  QList<QTextLayout::FormatRange> wider;
  int end = block.position() + block.length();
  for (auto at = std::ranges::lower_bound(widened_, block.position());
       at != widened_.end() && *at < end; ++at) {
    QFont font = FontAt(block, *at);
    qreal natural = metrics_.Of(font).horizontalAdvance(block.document()->characterAt(*at));
    QTextCharFormat spacing;
    spacing.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    spacing.setFontLetterSpacing(std::max(0.0, metrics_.RoomFor(font).Width - natural));
    wider.push_back({*at - block.position(), 1, spacing});
  }
  block.layout()->setFormats(wider);
}

// A paragraph the layout has reached is laid out again at once; one it has
// not reached takes its formats when it does, so a chapter just shown is
// not laid out any further for its markers. Setting formats leaves a change
// pending in the document, which the next layout update carries along:
// the paragraphs laid out again go first, so that theirs carry none.
void TMarkerGaps::Widen(QTextDocument& document, std::vector<int> positions) {
  if (on_ != &document) widened_.clear();
  on_ = &document;
  std::ranges::sort(positions);
  std::vector<int> changed;
  std::ranges::set_symmetric_difference(widened_, positions, std::back_inserter(changed));
  if (changed.empty()) return;
  widened_ = std::move(positions);
  std::vector<QTextBlock> laidOut, ahead;
  for (int position : changed) {
    QTextBlock block = document.findBlock(position);
    (block.layout()->lineCount() > 0 ? laidOut : ahead).push_back(block);
  }
  // A paragraph above the view may take a line more or less.
  bool scrolled =
      &document == page_.document() && page_.verticalScrollBar()->value() > 0 && !laidOut.empty();
  TSuperRichEdit::TScrollPlace top =
      scrolled ? page_.ParagraphAtTop() : TSuperRichEdit::TScrollPlace{};
  for (const QTextBlock& block : laidOut) {
    ShowBlock(block);
    document.markContentsDirty(block.position(), block.length());
  }
  for (const QTextBlock& block : ahead) ShowBlock(block);
  if (scrolled) page_.ScrollParagraphTo(top);
}

}  // namespace solvane
