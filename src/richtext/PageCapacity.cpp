#include "richtext/PageCapacity.h"

#include <algorithm>
#include <cmath>

namespace solvane {

namespace {

// Sizes are half-points; the pages show 96 pixels to the inch.
constexpr double kPixelsPerHalfPoint = 96.0 / 72 / 2;
constexpr double kBulletIndent = 40;

// Shares of the font's size. Ordinary text of the common faces takes at
// least half its size a character and a line of 1.15 sizes, and lines that
// wrap at word ends fall short of the page by less than a tenth. No glyph
// outside a few dashes and ligatures is wider than its size, and no line of
// text is taller than two.
struct TShares {
  double Advance;
  double Widest;  // the advance of the characters that may be wider, as advances
  double LineHeight;
  double WrapLoss;
};
constexpr TShares kLeast{0.5, 1.0, 1.15, 1.0};
constexpr TShares kMost{1.0, 3.0, 2.0, 1.1};

bool IsWiderThanItsSize(char16_t unit) {
  return unit == 0x2E3A || unit == 0x2E3B || unit == 0xFDFD || (unit >= 0xD800 && unit <= 0xDBFF);
}

bool IsSecondHalfOfAPair(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

struct TParagraphMeasure {
  double Characters = 0;  // in sizes: the sum of each character's size
  double WidestCharacters = 0;  // the part of it that may be wider
  double LargestSize = 0;
  double SpaceAfter = 0;  // pixels
  uint64_t LineBreaks = 0;
};

TParagraphMeasure MeasureParagraph(const TParagraphView& paragraph, double scale,
                                   double spaceAfter) {
  auto pixels = [scale](const TCharFormat& format) {
    return format.HalfPoints * kPixelsPerHalfPoint * scale;
  };
  TParagraphMeasure measure;
  measure.LargestSize = pixels(paragraph.MarkFormat());
  measure.SpaceAfter = measure.LargestSize * spaceAfter;
  for (size_t i = 0; i < paragraph.RunCount(); ++i) {
    TRunView run = paragraph.Run(i);
    double size = pixels(run.Format);
    measure.LargestSize = std::max(measure.LargestSize, size);
    size_t silent = 0, widest = 0;
    for (char16_t unit : run.Text) {
      if (unit < 0x2028) continue;
      if (unit == kLineBreak) ++measure.LineBreaks;
      else if (IsSecondHalfOfAPair(unit)) ++silent;
      else if (IsWiderThanItsSize(unit)) ++widest;
    }
    measure.Characters += size * static_cast<double>(run.Text.size() - silent);
    measure.WidestCharacters += size * static_cast<double>(widest);
  }
  return measure;
}

double Width(const TParagraphMeasure& measure, const TShares& shares) {
  return (measure.Characters + (shares.Widest - 1) * measure.WidestCharacters) * shares.Advance;
}

double Height(const TParagraphMeasure& measure, bool bullet, const TShares& shares) {
  double page = kNarrowestPageText - (bullet ? kBulletIndent : 0);
  double lines = std::ceil(Width(measure, shares) * shares.WrapLoss / page);
  lines = std::max(lines + static_cast<double>(measure.LineBreaks), 1.0);
  return lines * measure.LargestSize * shares.LineHeight + measure.SpaceAfter;
}

}  // namespace

TPageFit MeasurePageFit(const TRichDocument& document, const TPageCapacity& capacity,
                        double scale, double spaceAfter) {
  size_t paragraphs = document.ParagraphCount();
  if (paragraphs > capacity.Paragraphs)
    return {TPageExcess{TExcessKind::Paragraphs, 0, paragraphs, capacity.Paragraphs}};
  double least = 0, most = 0;
  for (size_t i = 0; i < paragraphs; ++i) {
    TParagraphView paragraph = document.Paragraph(i);
    if (paragraph.RunCount() > capacity.RunsInParagraph)
      return {TPageExcess{TExcessKind::RunsInParagraph, i + 1, paragraph.RunCount(),
                          capacity.RunsInParagraph}};
    TParagraphMeasure measure = MeasureParagraph(paragraph, scale, spaceAfter);
    double width = Width(measure, kMost);
    if (width > static_cast<double>(capacity.ParagraphWidth))
      return {TPageExcess{TExcessKind::ParagraphWidth, i + 1, static_cast<uint64_t>(width),
                          capacity.ParagraphWidth}};
    least += Height(measure, paragraph.Bullet(), kLeast);
    most += Height(measure, paragraph.Bullet(), kMost);
  }
  auto limit = static_cast<double>(capacity.Height);
  if (least > limit)
    return {TPageExcess{TExcessKind::Height, 0, static_cast<uint64_t>(least), capacity.Height}};
  return {std::nullopt, most <= limit};
}

}  // namespace solvane
