/*
 * Finds a chapter's lines through a table of 256 spans, one for each value of a byte. Of rebuilds
 * the table when MadeFor says the lines have changed; the span it returns points into the caller's
 * vector.
 */
#include "library/ChapterSpans.h"

#include "library/TextHelpers.h"

namespace solvane {

int LineChapter(std::string_view line) {
  size_t first = line.find('\t');
  size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
  if (second == std::string_view::npos || line.find('\t', second + 1) == std::string_view::npos)
    return -1;
  // The cast keeps the low byte, so chapter 257 is held as 1.
  return static_cast<uint8_t>(MyStrToInt(line.substr(first + 1, second - first - 1)));
}

bool TChapterSpans::MadeFor(const TBookLines& lines) const {
  // Once the counts agree, a book with lines has both ends in madeFor_.
  if (madeForData_ != lines.data() || madeForCount_ != lines.size()) return false;
  return lines.empty() || (madeFor_.front().data() == lines.front().data() &&
                           madeFor_.back().data() == lines.back().data());
}

std::span<const std::string_view> TChapterSpans::Of(const TBookLines& lines, int chapter) {
  if (!MadeFor(lines)) {
    spans_.fill({});
    for (uint32_t i = 0; i < lines.size(); ++i) {
      int lineChapter = LineChapter(lines[i]);
      if (lineChapter < 0) continue;
      TSpan& span = spans_[static_cast<size_t>(lineChapter)];
      if (span.First == UINT32_MAX) span.First = i;
      span.End = i + 1;
    }
    madeForData_ = lines.data();
    madeForCount_ = lines.size();
    madeFor_.clear();
    if (!lines.empty()) madeFor_ = {lines.front(), lines.back()};
  }
  if (chapter < 0 || chapter > 255) return {};
  const TSpan& span = spans_[static_cast<size_t>(chapter)];
  if (span.First == UINT32_MAX) return {};
  return std::span(lines).subspan(span.First, span.End - span.First);
}

}  // namespace solvane
