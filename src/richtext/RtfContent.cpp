#include "richtext/RtfContent.h"

#include <algorithm>
#include <utility>

#include "library/CodePage.h"
#include "richtext/WordAtATime.h"

namespace solvane {

namespace {

// Room for the runs of a paragraph is made once for a few of them, and given
// back at the paragraph's end when most of it went unused: growing one run
// at a time would cost more than the rest of the reading.
constexpr size_t kRunsReserved = 8;

bool IsHighByte(char c) { return static_cast<unsigned char>(c) >= 128; }

size_t AsciiPrefix(std::string_view bytes) {
  size_t count = 0;
  while (count + wordwise::kWordBytes <= bytes.size() &&
         wordwise::IsAscii(wordwise::Load(bytes.data() + count))) {
    count += wordwise::kWordBytes;
  }
  while (count < bytes.size() && !IsHighByte(bytes[count])) ++count;
  return count;
}

// Appends the leading ASCII bytes to text, widened; returns how many.
size_t AppendAscii(std::string_view bytes, std::u16string& text) {
  size_t count = AsciiPrefix(bytes);
  size_t end = text.size();
  text.resize(end + count);
  const char* in = bytes.data();
  char16_t* out = text.data() + end;
  size_t i = 0;
  for (; i + wordwise::kWordBytes <= count; i += wordwise::kWordBytes) wordwise::Widen(in + i, out + i);
  for (; i < count; ++i) out[i] = static_cast<char16_t>(in[i]);
  return count;
}

bool IsControl(char16_t unit) { return unit < u' ' && unit != kTab; }

// Equal formats, the cheap fields first: neighbouring runs mostly differ in
// colour or style, and comparing the faces first would compare two strings
// for every run.
bool SameFormat(const TCharFormat& a, const TCharFormat& b) {
  return a.Colour == b.Colour && a.HalfPoints == b.HalfPoints && a.Bold == b.Bold &&
         a.Italic == b.Italic && a == b;
}

}  // namespace

const TCharFormat& TRtfContent::Resolve(const TRtfCharState& state) {
  for (size_t i = 0; i < resolvedCount_; ++i) {
    if (resolved_[i].State == state) return resolved_[i].Format;
  }
  size_t index = nextResolved_;
  nextResolved_ = (index + 1) % resolved_.size();
  resolvedCount_ = std::max(resolvedCount_, index + 1);
  TResolved& slot = resolved_[index];
  const TRtfFont* font = header_.FontOf(state.Font);
  slot.State = state;
  slot.Format.Face = font != nullptr ? font->Face : std::string();
  slot.Format.HalfPoints = state.HalfPoints;
  slot.Format.Colour = header_.Colours.At(state.Colour);
  slot.Format.Bold = state.Bold;
  slot.Format.Italic = state.Italic;
  slot.Format.Underline = state.Underline;
  slot.Format.Strikeout = state.Strikeout;
  return slot.Format;
}

std::u16string& TRtfContent::TextFor(const TRtfCharState& state) {
  std::vector<TRun>& runs = paragraph_.Runs;
  if (!runs.empty() && runCurrent_ && state == runState_) return runs.back().Text;
  const TCharFormat& format = Resolve(state);
  runState_ = state;
  runCurrent_ = true;
  if (runs.empty()) runs.reserve(kRunsReserved);
  if (runs.empty() || !SameFormat(runs.back().Format, format)) runs.push_back(TRun{{}, format});
  return runs.back().Text;
}

void TRtfContent::PlaceCellSeparators(const TRtfCharState& state) {
  if (cellSeparators_ == 0) return;
  TextFor(state).append(static_cast<size_t>(std::exchange(cellSeparators_, 0)), kTab);
}

void TRtfContent::AppendBytes(std::string_view bytes, const TRtfCharState& state) {
  PlaceCellSeparators(state);
  if (pending_.empty() && !bytes.empty() && !IsHighByte(bytes.front())) {
    size_t ascii = AppendAscii(bytes, TextFor(state));
    bytes.remove_prefix(ascii);
    if (bytes.empty()) return;
  }
  if (pending_.empty()) pendingState_ = state;
  pending_.append(bytes);
}

void TRtfContent::AppendUnit(char16_t unit, const TRtfCharState& state) {
  if (IsControl(unit)) return;
  Flush();
  PlaceCellSeparators(state);
  TextFor(state).push_back(unit);
}

void TRtfContent::DecodePending() {
  std::u16string decoded = DecodeFromCodePage(pending_, header_.CodePageOf(pendingState_.Font));
  std::erase_if(decoded, IsControl);
  pending_.clear();
  if (!decoded.empty()) TextFor(pendingState_).append(decoded);
}

void TRtfContent::TablesChanged() {
  Flush();
  resolvedCount_ = 0;
  runCurrent_ = false;
}

void TRtfContent::EndCell() {
  Flush();
  ++cellSeparators_;
}

void TRtfContent::EndParagraph(const TRtfCharState& mark, const TRtfParaState& paragraph) {
  Flush();
  paragraph_.Alignment = paragraph.Alignment;
  paragraph_.Bullet = paragraph.Bullet;
  paragraph_.MarkFormat = Resolve(mark);
  if (paragraph_.Runs.size() < paragraph_.Runs.capacity() / 2) paragraph_.Runs.shrink_to_fit();
  document_.Paragraphs.push_back(std::move(paragraph_));
  paragraph_ = TParagraph{};
  cellSeparators_ = 0;
}

TRichDocument TRtfContent::Finish(const TRtfCharState& mark, const TRtfParaState& paragraph) {
  Flush();
  if (!paragraph_.Runs.empty()) EndParagraph(mark, paragraph);
  return std::move(document_);
}

}  // namespace solvane
