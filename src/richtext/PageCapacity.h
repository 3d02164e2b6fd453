#pragma once
// What a page can show without freezing the window or breaking its layout.
//
// The page controls lay out each paragraph in one go on the window's thread,
// in time that grows with its length and its changes of format, and their
// layout stops working once a page is 2^23 pixels tall (it then never ends).
// So a document is measured before it is shown: laid out on the narrowest
// page the window allows, no paragraph may be too long or too varied to lay
// out at once, and the whole may not come near that height. The measure is
// an estimate from the characters and their sizes, made to err on the tall
// side for ordinary text; it takes a few milliseconds for ten megabytes.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "richtext/RichDocument.h"

namespace solvane {

// The narrowest text a page shows, in pixels; the window keeps its pages at
// least this wide.
constexpr int kNarrowestPageText = 400;

// What a page holds at most.
struct TPageCapacity {
  uint64_t Paragraphs = 400'000;
  uint64_t RunsInParagraph = 100'000;
  // A paragraph's text set on one line, in pixels: the widest line a page can
  // lay out is 2^25 pixels, and a paragraph that cannot be wrapped is set so.
  uint64_t ParagraphWidth = 16'000'000;
  uint64_t Height = 6'500'000;  // pixels, on the narrowest page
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

// Nothing when the document fits the page; `scale` enlarges every size, as
// a zoomed page does.
std::optional<TPageExcess> FindPageExcess(const TRichDocument& document,
                                          const TPageCapacity& capacity = {}, double scale = 1);

}  // namespace solvane
