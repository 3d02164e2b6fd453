#pragma once
// Where each chapter of a book lies among the book's lines, so that finding
// a verse reads the lines of its chapter only. Made for a book on its first
// look-up, and again when the book's lines are no longer those it was made
// for (another module, or the module read again).

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "library/Bible.h"

namespace solvane {

// The chapter field of a line of four fields or more, kept in a byte as the
// page keeps it; -1 for a line of fewer fields.
int LineChapter(std::string_view line);

class TChapterSpans {
 public:
  // The lines of `lines` from the first to the last of `chapter`; empty
  // when the book has no such chapter. Lines of other chapters may stand
  // between them.
  std::span<const std::string_view> Of(const TBookLines& lines, int chapter);

 private:
  struct TSpan {
    uint32_t First = UINT32_MAX;
    uint32_t End = 0;
  };
  // Whether the spans were made for these lines: the vector and the text
  // the lines point into, so that a new module at a freed one's addresses
  // is told apart.
  bool MadeFor(const TBookLines& lines) const;

  TBookLines madeFor_;  // the first and the last line, in their places
  const std::string_view* madeForData_ = nullptr;
  size_t madeForCount_ = 0;
  std::array<TSpan, 256> spans_;
};

}  // namespace solvane
