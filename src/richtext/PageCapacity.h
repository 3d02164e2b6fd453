#pragma once
// What a page can show without freezing the window or breaking its layout.
//
// The page controls lay out each paragraph in one go on the window's thread,
// in time that grows with its length and its changes of format; they cannot
// place text beyond 2^25 pixels, and their layout never ends once a page is
// 2^23 pixels tall. So a document is measured before it is shown, as laid
// out on the narrowest page the window allows: a paragraph may be neither
// too varied nor too long to lay out at once, and the whole must stay clear
// of that height. The height is estimated from the characters and their
// sizes, between the least an ordinary text of them takes and the most any
// text of them can; only a document between the two needs laying out to
// tell. The estimate takes a few milliseconds for ten megabytes.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "richtext/RichDocument.h"

namespace solvane {

// The narrowest text a page shows, in pixels; the window keeps its pages at
// least this wide.
constexpr int kNarrowestPageText = 300;

// The space the reading pages show after each paragraph, as a share of the
// size of its paragraph mark: verses part as they do in printed Bibles, a
// little more than the lines of one verse do.
constexpr double kReadingSpaceAfter = 0.4;

// What a page holds at most.
struct TPageCapacity {
  uint64_t Paragraphs = 300'000;
  uint64_t RunsInParagraph = 100'000;
  // A paragraph's text set on one line, in pixels, as wide as it can be: a
  // paragraph that cannot be wrapped is set so.
  uint64_t ParagraphWidth = 24'000'000;
  uint64_t Height = 7'500'000;  // pixels, on the narrowest page
};

enum class TExcessKind : uint8_t { Paragraphs, RunsInParagraph, ParagraphWidth, Height };

// The first thing that does not fit; Paragraph counts from 1 (0 for the
// whole document), Amount and Limit are in the units of the kind.
struct TPageExcess {
  TExcessKind Kind;
  size_t Paragraph;
  uint64_t Amount;
  uint64_t Limit;
  bool operator==(const TPageExcess&) const = default;
};

struct TPageFit {
  std::optional<TPageExcess> Excess;
  // Without an excess: true when even the tallest the document can be fits,
  // false when only laying it out can tell.
  bool HeightCertain = true;
};

// `scale` enlarges every size, as a zoomed page does; `spaceAfter` is the
// space a page shows after each paragraph, as a share of the size of its
// paragraph mark (kReadingSpaceAfter on the reading pages).
TPageFit MeasurePageFit(const TRichDocument& document, const TPageCapacity& capacity = {},
                        double scale = 1, double spaceAfter = 0);

}  // namespace solvane
