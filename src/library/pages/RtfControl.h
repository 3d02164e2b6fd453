#pragma once
// How far one RTF control reaches from its backslash, read as the reader's
// scanner reads it. Code that puts module text into a page must keep each
// control whole: the page builders, so that module text cannot reach past
// its place, and the search marking, which never puts a highlight inside one.
// Works on bytes and on wide text alike, since every character that a
// control is made of is ASCII.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

namespace solvane {

struct TRtfControl {
  size_t Length = 0;       // from the backslash to the end of the control
  size_t BinaryBytes = 0;  // for \binN, the N bytes of data that follow it
  int32_t Parameter = 0;   // a word's parameter, 0 when it has none
};

namespace rtf_control {

template <typename Char>
constexpr bool IsLetter(Char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

template <typename Char>
constexpr bool IsDigit(Char c) {
  return c >= '0' && c <= '9';
}

template <typename Char>
constexpr bool IsHexDigit(Char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace rtf_control

// The control whose backslash is at `at`. A word is its letters, a
// parameter (a minus sign only counts before a digit) and the one space
// that delimits it; \' takes its two hexadecimal digits when both are
// there; any other character after the backslash makes a control symbol of
// two characters, and a backslash at the end stands alone.
template <typename Char>
TRtfControl ReadRtfControl(std::basic_string_view<Char> text, size_t at) {
  using namespace rtf_control;
  size_t end = at + 1;
  if (end == text.size()) return {1, 0};
  if (text[end] == '\'') {
    bool hex = end + 2 < text.size() && IsHexDigit(text[end + 1]) && IsHexDigit(text[end + 2]);
    return {hex ? size_t{4} : size_t{2}, 0};
  }
  if (!IsLetter(text[end])) return {2, 0};
  size_t name = end;
  while (end < text.size() && IsLetter(text[end])) ++end;
  bool binary =
      end - name == 3 && text[name] == 'b' && text[name + 1] == 'i' && text[name + 2] == 'n';
  bool negative = end + 1 < text.size() && text[end] == '-' && IsDigit(text[end + 1]);
  if (negative) ++end;
  // The scanner stops the value growing at the limit of 32 bits.
  constexpr int64_t kLimit = std::numeric_limits<int32_t>::max();
  int64_t value = 0;
  for (; end < text.size() && IsDigit(text[end]); ++end)
    value = std::min(kLimit, value * 10 + (text[end] - '0'));
  if (end < text.size() && text[end] == ' ') ++end;
  size_t data = binary && !negative ? static_cast<size_t>(value) : 0;
  return {end - at, data, static_cast<int32_t>(negative ? -value : value)};
}

}  // namespace solvane
