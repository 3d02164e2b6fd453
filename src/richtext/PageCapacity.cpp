#include "richtext/PageCapacity.h"

#include <algorithm>
#include <cmath>

namespace solvane {

namespace {

// Sizes are half-points; the pages show 96 pixels to the inch.
constexpr double kPixelsPerHalfPoint = 96.0 / 72 / 2;
// Advances and line heights as shares of the font's size. Ordinary text of
// the common faces averages about half its size a character; the estimate
// takes a little more, and a whole size for the scripts set in squares.
constexpr double kNarrowAdvance = 0.55;
constexpr double kWideAdvance = 1.0;
constexpr double kLineHeight = 1.25;
// Lines wrap at word ends, so they fall a little short of the page.
constexpr double kWrapLoss = 1.1;
constexpr double kBulletIndent = 40;

// The East Asian scripts and the characters beyond the first plane, which
// pages show a size wide (a surrogate pair counts once, by its first half).
bool IsWide(char16_t unit) {
  return (unit >= 0x1100 && unit <= 0x115F) || (unit >= 0x2E80 && unit <= 0xA4CF) ||
         (unit >= 0xAC00 && unit <= 0xD7A3) || (unit >= 0xD800 && unit <= 0xDBFF) ||
         (unit >= 0xF900 && unit <= 0xFAFF) || (unit >= 0xFE30 && unit <= 0xFE4F) ||
         (unit >= 0xFF00 && unit <= 0xFF60) || (unit >= 0xFFE0 && unit <= 0xFFE6);
}

struct TParagraphMeasure {
  double Width = 0;     // of its text set on one line
  double LineHeight = 0;
  uint64_t LineBreaks = 0;
};

TParagraphMeasure MeasureParagraph(const TParagraphView& paragraph, double scale) {
  TParagraphMeasure measure;
  auto pixels = [scale](const TCharFormat& format) {
    return format.HalfPoints * kPixelsPerHalfPoint * scale;
  };
  double largest = pixels(paragraph.MarkFormat());
  for (size_t i = 0; i < paragraph.RunCount(); ++i) {
    TRunView run = paragraph.Run(i);
    double size = pixels(run.Format);
    largest = std::max(largest, size);
    size_t wide = 0, silent = 0;
    for (char16_t unit : run.Text) {
      if (unit == kLineBreak) ++measure.LineBreaks;
      if (unit < 0x1100) continue;
      if (IsWide(unit)) ++wide;
      else if (unit >= 0xDC00 && unit <= 0xDFFF) ++silent;  // the second half of a pair
    }
    double narrow = static_cast<double>(run.Text.size() - wide - silent);
    measure.Width += size * (kNarrowAdvance * narrow + kWideAdvance * static_cast<double>(wide));
  }
  measure.LineHeight = largest * kLineHeight;
  return measure;
}

double ParagraphHeight(const TParagraphMeasure& measure, bool bullet) {
  double page = kNarrowestPageText - (bullet ? kBulletIndent : 0);
  double lines = std::ceil(measure.Width * kWrapLoss / page) + static_cast<double>(measure.LineBreaks);
  return std::max(lines, 1.0) * measure.LineHeight;
}

}  // namespace

std::optional<TPageExcess> FindPageExcess(const TRichDocument& document,
                                          const TPageCapacity& capacity, double scale) {
  size_t paragraphs = document.ParagraphCount();
  if (paragraphs > capacity.Paragraphs)
    return TPageExcess{TExcessKind::Paragraphs, 0, paragraphs, capacity.Paragraphs};
  double height = 0;
  for (size_t i = 0; i < paragraphs; ++i) {
    TParagraphView paragraph = document.Paragraph(i);
    if (paragraph.RunCount() > capacity.RunsInParagraph)
      return TPageExcess{TExcessKind::RunsInParagraph, i + 1, paragraph.RunCount(),
                         capacity.RunsInParagraph};
    TParagraphMeasure measure = MeasureParagraph(paragraph, scale);
    if (measure.Width > static_cast<double>(capacity.ParagraphWidth))
      return TPageExcess{TExcessKind::ParagraphWidth, i + 1, static_cast<uint64_t>(measure.Width),
                         capacity.ParagraphWidth};
    height += ParagraphHeight(measure, paragraph.Bullet());
  }
  if (height > static_cast<double>(capacity.Height))
    return TPageExcess{TExcessKind::Height, 0, static_cast<uint64_t>(height), capacity.Height};
  return std::nullopt;
}

}  // namespace solvane
