#include "platform/PageHeight.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>
#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/RichTextQt.h"
#include "richtext/PageCapacity.h"

namespace solvane {

namespace {

// Qt's indent of a list item, and the margin of a document's frame.
constexpr double kListIndent = 40;
constexpr double kDocumentMargins = 8;
// A character the font lacks is shown in another, whose lines may be taller.
constexpr double kOtherFontLineHeight = 1.6;

// The advance of each character of the first plane in one font, found once:
// a document of ten megabytes asks for it ten million times.
class TFontAdvances {
 public:
  // Qt sets each line's ascent, descent and leading in whole pixels.
  explicit TFontAdvances(const QFont& font)
      : metrics_(font),
        lineHeight_(std::ceil(metrics_.ascent()) + std::ceil(metrics_.descent()) +
                    std::ceil(std::max(metrics_.leading(), 0.0))),
        advances_(0x10000, kUnknown) {}

  double LineHeight() const { return lineHeight_; }

  // Of the character at `at`, which moves past the second half of a pair;
  // `borrowed` is set when the font lacks it.
  double Of(std::u16string_view text, size_t& at, bool& borrowed) {
    char16_t unit = text[at];
    if (QChar::isHighSurrogate(unit) && at + 1 < text.size()) {
      char32_t pair = QChar::surrogateToUcs4(unit, text[++at]);
      borrowed = borrowed || !metrics_.inFontUcs4(pair);
      return metrics_.horizontalAdvance(QString::fromUcs4(&pair, 1));
    }
    float& advance = advances_[unit];
    if (advance == kUnknown) {
      advance = static_cast<float>(metrics_.horizontalAdvance(QChar(unit)));
      if (!metrics_.inFont(QChar(unit))) advance = -advance - 1;
    }
    if (advance >= 0) return advance;
    borrowed = true;
    return -advance - 1;
  }

 private:
  // Advances of characters the font lacks are kept as -1 less their negative.
  static constexpr float kUnknown = -0.5f;

  QFontMetricsF metrics_;
  double lineHeight_;
  std::vector<float> advances_;
};

// One set of advances for each font the formats name; formats that differ
// only in colour or underline share it.
class TDocumentFonts {
 public:
  TDocumentFonts(const TRichDocument& document, const QFont& defaultFont) {
    for (const TCharFormat& format : document.Formats()) {
      QFont font = CharFormatToQt(format).font().resolve(defaultFont);
      std::unique_ptr<TFontAdvances>& advances = byKey_[font.key()];
      if (!advances) advances = std::make_unique<TFontAdvances>(font);
      byFormat_.push_back(advances.get());
    }
  }
  TFontAdvances& Of(uint32_t format) { return *byFormat_[format]; }

 private:
  std::unordered_map<QString, std::unique_ptr<TFontAdvances>> byKey_;
  std::vector<TFontAdvances*> byFormat_;
};

struct TParagraphWidths {
  double Total = 0;
  double LongestStretch = 0;  // that the line breaking cannot break
  double LineHeight = 0;
  int LineBreaks = 0;
  bool Borrowed = false;  // characters shown in another font
};

TParagraphWidths MeasureParagraph(const TParagraphView& paragraph, TDocumentFonts& fonts) {
  TParagraphWidths widths;
  widths.LineHeight = fonts.Of(paragraph.MarkFormatIndex()).LineHeight();
  std::u16string_view text = paragraph.Text();
  QString string = QString::fromRawData(reinterpret_cast<const QChar*>(text.data()),
                                        static_cast<qsizetype>(text.size()));
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, string);
  qsizetype nextBreak = breaks.toNextBoundary();
  double stretch = 0;
  size_t offset = 0;
  for (size_t i = 0; i < paragraph.RunCount(); ++i) {
    TRunView run = paragraph.Run(i);
    TFontAdvances& advances = fonts.Of(run.FormatIndex);
    widths.LineHeight = std::max(widths.LineHeight, advances.LineHeight());
    for (size_t at = 0; at < run.Text.size(); ++at) {
      if (static_cast<qsizetype>(offset + at) >= nextBreak && nextBreak >= 0) {
        widths.LongestStretch = std::max(widths.LongestStretch, stretch);
        stretch = 0;
        while (nextBreak >= 0 && nextBreak <= static_cast<qsizetype>(offset + at))
          nextBreak = breaks.toNextBoundary();
      }
      if (run.Text[at] == kLineBreak) ++widths.LineBreaks;
      double advance = advances.Of(run.Text, at, widths.Borrowed);
      widths.Total += advance;
      stretch += advance;
    }
    offset += run.Text.size();
  }
  widths.LongestStretch = std::max(widths.LongestStretch, stretch);
  if (widths.Borrowed) widths.LineHeight *= kOtherFontLineHeight;
  return widths;
}

// Lines break before a word that does not fit, so every line but the last
// of each part between line breaks is filled at least to the page less the
// longest word; and any two lines together hold more than the page,
// however long the words.
double MostLines(const TParagraphWidths& widths, double page, bool unwrapped) {
  if (unwrapped) return 1 + widths.LineBreaks;
  double filled = std::max(page - widths.LongestStretch, page / 2);
  return std::floor(widths.Total / filled) + 1 + widths.LineBreaks;
}

}  // namespace

double MostPageHeight(const TRichDocument& document, const QFont& defaultFont,
                      double spaceAfter) {
  TDocumentFonts fonts(document, defaultFont);
  double height = kDocumentMargins;
  for (size_t i = 0; i < document.ParagraphCount(); ++i) {
    TParagraphView paragraph = document.Paragraph(i);
    TParagraphWidths widths = MeasureParagraph(paragraph, fonts);
    double page = kNarrowestPageText - (paragraph.Bullet() ? kListIndent : 0);
    height += MostLines(widths, page, IsSetUnwrapped(paragraph)) * widths.LineHeight +
              SpaceAfterParagraph(paragraph, 1, spaceAfter);
  }
  return height;
}

}  // namespace solvane
