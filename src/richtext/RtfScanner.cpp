#include "richtext/RtfScanner.h"

#include <algorithm>
#include <array>
#include <limits>

#include "library/TextHelpers.h"
#include "library/WordAtATime.h"

namespace solvane {

namespace {

constexpr bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Spelled out: a library comparison costs a call for every word read.
bool IsBinaryWord(std::string_view name) {
  return name.size() == 3 && name[0] == 'b' && name[1] == 'i' && name[2] == 'n';
}

// Bytes that end a text token: the three RTF specials, and the control bytes
// that RTF readers ignore (CR and LF are only there to keep lines short).
constexpr std::array<bool, 256> MakeTextStops() {
  std::array<bool, 256> stops{};
  for (int c = 0; c < 32; ++c) stops[c] = c != '\t';
  stops['\\'] = stops['{'] = stops['}'] = true;
  return stops;
}
constexpr std::array<bool, 256> kTextStops = MakeTextStops();

constexpr std::array<bool, 256> MakeGroupStops() {
  std::array<bool, 256> stops{};
  stops['\\'] = stops['{'] = stops['}'] = true;
  return stops;
}
constexpr std::array<bool, 256> kGroupStops = MakeGroupStops();

bool IsStop(const std::array<bool, 256>& stops, char c) {
  return stops[static_cast<unsigned char>(c)];
}

// Whether the eight bytes may hold a stop of the text or group tables: a
// control byte (a tab too, which the byte loop then passes) or a special.
bool MayHoldStop(uint64_t word) {
  return wordwise::HasByteBelow(word, ' ') || wordwise::HasByte(word, '\\') ||
         wordwise::HasByte(word, '{') || wordwise::HasByte(word, '}');
}

}  // namespace

TRtfToken TRtfScanner::Next() {
  while (pos_ < input_.size()) {
    char c = input_[pos_];
    if (c == '{' || c == '}') {
      ++pos_;
      return {c == '{' ? TRtfTokenKind::GroupOpen : TRtfTokenKind::GroupClose, {}, 0, false};
    }
    if (c == '\\') return ReadControl();
    size_t start = pos_;
    size_t end = SpanEnd(kTextStops, start);
    if (end > start) {
      pos_ = end;
      return {TRtfTokenKind::Text, input_.substr(start, end - start), 0, false};
    }
    ++pos_;  // an ignored control byte
  }
  return {};
}

TRtfToken TRtfScanner::ReadControl() {
  ++pos_;  // the backslash
  if (pos_ >= input_.size()) return {};
  char c = input_[pos_];
  if (IsLetter(c)) return ReadWord();
  if (c == '\'') return ReadHexByte();
  ++pos_;
  // A backslash before a line end is a paragraph mark.
  std::string_view name = c == '\r' || c == '\n' ? std::string_view("\n") : input_.substr(pos_ - 1, 1);
  return {TRtfTokenKind::ControlWord, name, 0, false};
}

size_t TRtfScanner::SpanEnd(const std::array<bool, 256>& stops, size_t pos) const {
  const char* data = input_.data();
  size_t size = input_.size();
  for (;;) {
    while (pos + wordwise::kWordBytes <= size && !MayHoldStop(wordwise::Load(data + pos))) {
      pos += wordwise::kWordBytes;
    }
    // The next eight bytes hold a stop, or only look as if they might.
    size_t limit = std::min(pos + wordwise::kWordBytes, size);
    while (pos < limit && !IsStop(stops, data[pos])) ++pos;
    if (pos < limit || pos == size) return pos;
  }
}

TRtfToken TRtfScanner::ReadWord() {
  size_t start = pos_;
  while (pos_ < input_.size() && IsLetter(input_[pos_])) ++pos_;
  TRtfToken token{TRtfTokenKind::ControlWord, input_.substr(start, pos_ - start), 0, false};
  ReadParameter(token);
  if (pos_ < input_.size() && input_[pos_] == ' ') ++pos_;
  if (token.HasParameter && IsBinaryWord(token.Text)) return BinaryData(token.Parameter);
  return token;
}

void TRtfScanner::ReadParameter(TRtfToken& token) {
  bool negative = pos_ + 1 < input_.size() && input_[pos_] == '-' && IsDigit(input_[pos_ + 1]);
  if (negative) ++pos_;
  if (pos_ >= input_.size() || !IsDigit(input_[pos_])) return;
  // Any number of digits is read, but the value stops growing at the limit.
  constexpr int64_t kLimit = std::numeric_limits<int32_t>::max();
  int64_t value = 0;
  size_t pos = pos_;
  for (; pos < input_.size() && IsDigit(input_[pos]); ++pos) {
    value = std::min(kLimit, value * 10 + (input_[pos] - '0'));
  }
  pos_ = pos;
  token.Parameter = static_cast<int32_t>(negative ? -value : value);
  token.HasParameter = true;
}

TRtfToken TRtfScanner::ReadHexByte() {
  ++pos_;  // the quote
  if (pos_ + 1 >= input_.size() || HexDigitValue(input_[pos_]) < 0 || HexDigitValue(input_[pos_ + 1]) < 0) {
    // A broken escape becomes a word that means nothing.
    return {TRtfTokenKind::ControlWord, input_.substr(pos_ - 1, 1), 0, false};
  }
  int value = HexDigitValue(input_[pos_]) * 16 + HexDigitValue(input_[pos_ + 1]);
  pos_ += 2;
  return {TRtfTokenKind::HexByte, {}, value, true};
}

TRtfToken TRtfScanner::BinaryData(int32_t length) {
  size_t size = std::min(static_cast<size_t>(std::max(length, 0)), input_.size() - pos_);
  TRtfToken token{TRtfTokenKind::Binary, input_.substr(pos_, size), 0, false};
  pos_ += size;
  return token;
}

void TRtfScanner::SkipGroup() {
  size_t depth = 1;
  while (pos_ < input_.size()) {
    pos_ = SpanEnd(kGroupStops, pos_);
    if (pos_ >= input_.size()) return;
    char c = input_[pos_];
    if (c == '{') {
      ++pos_;
      ++depth;
    } else if (c == '}') {
      ++pos_;
      if (--depth == 0) return;
    } else if (pos_ + 1 < input_.size() && IsLetter(input_[pos_ + 1])) {
      ++pos_;
      ReadWord();  // so that the data of \bin is passed over whole
    } else {
      pos_ = std::min(pos_ + 2, input_.size());  // an escaped character, maybe a brace
    }
  }
}

}  // namespace solvane
