#pragma once
// Room of its own for each marker drawn after a verse's number: the space
// between the number and the words is shown as wide as the marker with a
// clear margin either side, measured in the font of the page's text, so the
// marker touches no letter at any zoom or font. The room is made in the
// layout of the page alone (the extra formats of a paragraph's text layout,
// as a syntax highlighter sets them): the document, and with it what is
// saved, copied, printed and searched, and every position on the page, stay
// as the library built them.

#include <QFont>
#include <QFontMetricsF>
#include <QPointer>
#include <QTextDocument>
#include <optional>
#include <vector>

class QPaintDevice;
class QTextBlock;

namespace solvane {

class TSuperRichEdit;

// A marker's square and the space that holds it, in pixels.
struct TMarkerRoom {
  int Side = 0;   // of one marker's square
  int Width = 0;  // of the space: the side and a clear margin either side
};

// The metrics of the font last asked for, kept while it stays: the verses'
// numbers and their spaces share one, and measuring anew at each verse
// would cost more than the rest of the drawing.
class TNumberMetrics {
 public:
  explicit TNumberMetrics(const QPaintDevice* device) : device_(device) {}
  const QFontMetricsF& Of(const QFont& font) const;
  // The room a marker after text in `font` takes.
  TMarkerRoom RoomFor(const QFont& font) const;

 private:
  const QPaintDevice* device_;
  mutable QFont font_;
  mutable std::optional<QFontMetricsF> metrics_;
};

// The font the character at `position` (of the document) in `block` is shown in.
QFont FontAt(const QTextBlock& block, int position);

class TMarkerGaps {
 public:
  explicit TMarkerGaps(TSuperRichEdit& page);

  // Shows the space at each of `positions` of `document` (the page's, or
  // one built for it) as wide as its marker needs, and the spaces widened
  // before that are no longer among them as built, keeping the paragraph
  // at the top of the view.
  void Widen(QTextDocument& document, std::vector<int> positions);
  // How wide the space at `position` of `block` is shown.
  qreal Width(const QTextBlock& block, int position) const;
  const TNumberMetrics& Metrics() const { return metrics_; }

 private:
  void ShowBlock(const QTextBlock& block) const;

  TSuperRichEdit& page_;
  TNumberMetrics metrics_;
  QPointer<QTextDocument> on_;  // the document the spaces were widened on
  std::vector<int> widened_;    // sorted
};

}  // namespace solvane
