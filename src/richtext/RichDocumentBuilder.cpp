/*
 * Appends text, runs and formats straight to the tables of the document it will return, with a
 * hash set of indices to find a format already there. Text goes to the open paragraph, whose runs
 * start at openFirstRun_, until EndParagraph records it and moves that mark to the end of the
 * runs. Finish comes last, since it moves the tables out.
 */
#include "richtext/RichDocumentBuilder.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace solvane {

size_t TRichDocumentBuilder::THashByFormat::operator()(uint32_t index) const {
  const TCharFormat& format = (*Formats)[index];
  // Bit 24 tells black, 0x1000000, from automatic, 0.
  uint32_t colour =
      format.Colour
          ? (1u << 24 | format.Colour->Red << 16 | format.Colour->Green << 8 | format.Colour->Blue)
          : 0;
  const TCharStyle& s = format.Style;
  uint32_t style = s.Bold | s.Italic << 1 | s.Underline << 2 | s.Strikeout << 3;
  // The size is shifted clear of the four style bits: 24 half-points in bold give 24 * 16 + 1 =
  // 385.
  uint64_t fields =
      static_cast<uint64_t>(colour) << 32 | static_cast<uint32_t>(format.HalfPoints) << 4 | style;
  return format.Face.Hash() ^ std::hash<uint64_t>()(fields) * 0x9E3779B97F4A7C15ull;
}

TRichDocumentBuilder::TRichDocumentBuilder()
    : formatIndex_(0, THashByFormat{&document_.formats_}, TEqualByFormat{&document_.formats_}) {}

void TRichDocumentBuilder::Reserve(size_t paragraphs, size_t runs, size_t units) {
  document_.paragraphs_.reserve(paragraphs);
  document_.runs_.reserve(runs);
  document_.text_.reserve(units);
}

// The format goes into the table to be looked up, and comes out again when
// the table had it already.
uint32_t TRichDocumentBuilder::FormatIndex(const TCharFormat& format) {
  std::vector<TCharFormat>& formats = document_.formats_;
  auto candidate = static_cast<uint32_t>(formats.size());
  formats.push_back(format);
  auto [found, added] = formatIndex_.insert(candidate);
  if (!added) formats.pop_back();
  return *found;
}

char16_t* TRichDocumentBuilder::Extend(size_t count, uint32_t format) {
  std::u16string& text = document_.text_;
  size_t end = text.size();
  if (count == 0) return text.data() + end;
  std::vector<TRichDocument::TRunRecord>& runs = document_.runs_;
  // The first run of a paragraph gets its own record even in the format the paragraph before ended
  // in, since a run belongs to one paragraph.
  if (!ParagraphHasText() || runs.back().Format != format) {
    runs.push_back({static_cast<uint32_t>(end), format});
  }
  text.resize(end + count);
  return text.data() + end;
}

void TRichDocumentBuilder::Append(std::u16string_view text, uint32_t format) {
  std::ranges::copy(text, Extend(text.size(), format));
}

void TRichDocumentBuilder::EndParagraph(uint32_t markFormat, TAlignment alignment, bool bullet) {
  document_.paragraphs_.push_back({openFirstRun_, markFormat, alignment, bullet});
  openFirstRun_ = static_cast<uint32_t>(document_.runs_.size());
}

TRichDocument TRichDocumentBuilder::Finish() {
  if (ParagraphHasText()) {
    // The text is cut first, as its new end is read from a run record that the next line drops.
    document_.text_.resize(document_.runs_[openFirstRun_].Start);
    document_.runs_.resize(openFirstRun_);
  }
  document_.text_.shrink_to_fit();
  document_.paragraphs_.shrink_to_fit();
  document_.runs_.shrink_to_fit();
  document_.formats_.shrink_to_fit();
  formatIndex_.clear();
  return std::move(document_);
}

}  // namespace solvane
