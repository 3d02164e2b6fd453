/*
 * Turns the bytes and units of RTF text into document text, giving each stretch the format its
 * character state resolves to. ASCII bytes go straight in, while bytes from the first high one on
 * wait in pending_ to be decoded together by the font's code page. Ended cells are only counted,
 * and become tabs when more text follows in the paragraph. AppendUnit, EndCell and EndParagraph
 * flush the waiting bytes first, so the order of the text holds.
 */
#include "richtext/RtfContent.h"

#include <algorithm>
#include <utility>

#include "library/CodePage.h"
#include "library/WordAtATime.h"

namespace solvane {

namespace {

bool IsHighByte(char c) { return static_cast<unsigned char>(c) >= 128; }

size_t AsciiPrefix(std::string_view bytes) {
  size_t count = 0;
  // A word with a high byte stops this loop, and the next one counts the ASCII bytes ahead of it.
  while (count + wordwise::kWordBytes <= bytes.size() &&
         wordwise::IsAscii(wordwise::Load(bytes.data() + count))) {
    count += wordwise::kWordBytes;
  }
  while (count < bytes.size() && !IsHighByte(bytes[count])) ++count;
  return count;
}

// Widens `count` ASCII bytes into out.
void WidenAscii(const char* in, size_t count, char16_t* out) {
  size_t i = 0;
  for (; i + wordwise::kWordBytes <= count; i += wordwise::kWordBytes) {
    wordwise::Widen(in + i, out + i);
  }
  for (; i < count; ++i) out[i] = static_cast<char16_t>(in[i]);
}

bool IsControl(char16_t unit) { return unit < u' ' && unit != kTab; }

}  // namespace

uint32_t TRtfContent::Resolve(const TRtfCharState& state) {
  // The state last resolved is tried first, which spares the search while the state stays the
  // same.
  if (lastResolved_ < resolvedCount_ && resolved_[lastResolved_].State == state) {
    return resolved_[lastResolved_].Format;
  }
  for (size_t i = 0; i < resolvedCount_; ++i) {
    if (resolved_[i].State == state) {
      lastResolved_ = i;
      return resolved_[i].Format;
    }
  }
  const TRtfFont* font = header_.FontOf(state.Font);
  TCharFormat format{.Face = font != nullptr ? font->Face : TFace(),
                     .HalfPoints = state.HalfPoints,
                     .Colour = header_.Colours.At(state.Colour),
                     .Style = state.Style};
  lastResolved_ = nextResolved_;
  // Slots are taken in turn, and the first is reused after the last.
  nextResolved_ = (lastResolved_ + 1) % resolved_.size();
  resolvedCount_ = std::max(resolvedCount_, lastResolved_ + 1);
  resolved_[lastResolved_] = {state, document_.FormatIndex(format)};
  return resolved_[lastResolved_].Format;
}

char16_t* TRtfContent::Extend(size_t count, const TRtfCharState& state) {
  return document_.Extend(count, Resolve(state));
}

void TRtfContent::PlaceCellSeparators(const TRtfCharState& state) {
  if (cellSeparators_ == 0) return;
  auto count = static_cast<size_t>(std::exchange(cellSeparators_, 0));
  std::fill_n(Extend(count, state), count, kTab);
}

void TRtfContent::AppendBytes(std::string_view bytes, const TRtfCharState& state) {
  PlaceCellSeparators(state);
  if (pending_.empty()) {
    size_t ascii = AsciiPrefix(bytes);
    WidenAscii(bytes.data(), ascii, Extend(ascii, state));
    bytes.remove_prefix(ascii);
    if (bytes.empty()) return;
    pendingState_ = state;
  }
  // ASCII bytes join waiting ones too, as in a double-byte code page one may be the second half of
  // a character.
  pending_.append(bytes);
}

void TRtfContent::AppendUnit(char16_t unit, const TRtfCharState& state) {
  if (IsControl(unit)) return;
  Flush();
  PlaceCellSeparators(state);
  *Extend(1, state) = unit;
}

void TRtfContent::DecodePending() {
  std::u16string decoded = DecodeFromCodePage(pending_, header_.CodePageOf(pendingState_.Font));
  std::erase_if(decoded, IsControl);
  pending_.clear();
  std::ranges::copy(decoded, Extend(decoded.size(), pendingState_));
}

void TRtfContent::TablesChanged() {
  Flush();
  resolvedCount_ = 0;
}

void TRtfContent::EndCell() {
  Flush();
  // A row of a, an empty cell and b gives a, two tabs, b: the third count is cleared at the
  // paragraph's end.
  ++cellSeparators_;
}

void TRtfContent::EndParagraph(const TRtfCharState& mark, const TRtfParaState& paragraph) {
  Flush();
  document_.EndParagraph(Resolve(mark), paragraph.Alignment, paragraph.Bullet);
  cellSeparators_ = 0;
}

TRichDocument TRtfContent::Finish(const TRtfCharState& mark, const TRtfParaState& paragraph) {
  Flush();
  if (document_.ParagraphHasText()) EndParagraph(mark, paragraph);
  return document_.Finish();
}

}  // namespace solvane
