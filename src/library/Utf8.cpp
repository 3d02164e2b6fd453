#include "library/Utf8.h"

#include <charconv>
#include <cstdint>
#include <cstring>

#include "library/WordAtATime.h"

namespace solvane {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Hands the UTF-16 units of one code point to `put`: itself, or a
// surrogate pair above U+FFFF.
template <typename PutUnit>
void ForEachUnit(uint32_t code, PutUnit put) {
  if (code < 0x10000) {
    put(static_cast<char16_t>(code));
  } else {
    code -= 0x10000;
    put(static_cast<char16_t>(0xD800 + (code >> 10)));
    put(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
  }
}

// The longest escape of one unit, \u-32768?.
constexpr size_t kLongestEscape = 9;

// Writes one unit as RTF at `out` and returns the end: itself below 128,
// else \uN? with N signed.
char* PutEscapedUnit(char* out, char16_t unit) {
  if (unit < 128) {
    *out = static_cast<char>(unit);
    return out + 1;
  }
  *out++ = '\\';
  *out++ = 'u';
  out = std::to_chars(out, out + kLongestEscape - 3, static_cast<int16_t>(unit)).ptr;
  *out = '?';
  return out + 1;
}

size_t AsciiRun(std::string_view text, size_t pos) {
  pos = wordwise::SkipWords(text.data(), pos, text.size(),
                            [](uint64_t word) { return !wordwise::IsAscii(word); });
  while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80) ++pos;
  return pos;
}

// Reads the sequence at p and moves p past it. Only the shortest form of a
// character is UTF-8: an overlong one would let a line feed, a tab or a
// brace through in bytes that look like none of them. No surrogate is
// encoded in UTF-8, and nothing above U+10FFFF.
bool DecodeSequence(const unsigned char*& p, const unsigned char* end, uint32_t& code) {
  const unsigned char lead = *p++;
  if (lead < 0x80) {
    code = lead;
    return true;
  }
  // Continuation bytes lead nothing, C0 and C1 only overlong forms, F5 and
  // above only values beyond U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return false;
  const int count = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  if (end - p < count) return false;
  code = lead & (0x3Fu >> count);
  for (int i = 0; i < count; ++i) {
    if (!IsContinuation(p[i])) return false;
    code = (code << 6) | (p[i] & 0x3Fu);
  }
  p += count;
  if (count == 1) return true;  // its lead already left out the overlong forms
  const uint32_t shortest = count == 2 ? 0x800 : 0x10000;
  return code >= shortest && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// Writes EscapeForRtf(DecodeUtf8(text)) at `out` and returns its end, or
// nullptr for text that is not UTF-8. Runs of ASCII are copied whole, and
// the units of every other sequence are escaped as they are decoded.
char* PutUtf8EscapedForRtf(char* out, std::string_view text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  uint32_t code = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t plain = pos;
    pos = AsciiRun(text, pos);
    std::memcpy(out, text.data() + plain, pos - plain);
    out += pos - plain;
    if (pos == text.size()) break;
    const unsigned char* p = bytes + pos;
    if (!DecodeSequence(p, bytes + text.size(), code)) return nullptr;
    pos = static_cast<size_t>(p - bytes);
    ForEachUnit(code, [&out](char16_t unit) { out = PutEscapedUnit(out, unit); });
  }
  return out;
}

// Strict decoding gives up on the first bad sequence; lenient decoding
// puts U+FFFD for its lead byte and goes on after it. No byte gives more
// than one unit, so `out` is sized once; runs of ASCII are widened whole.
void Decode(std::string_view text, bool lenient, std::u16string& out) {
  out.resize(text.size());
  char16_t* put = out.data();
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = bytes + text.size();
  uint32_t code = 0;
  for (size_t pos = 0; pos < text.size();) {
    size_t plain = pos;
    pos = AsciiRun(text, pos);
    for (; plain + wordwise::kWordBytes <= pos; plain += wordwise::kWordBytes, put += 8)
      wordwise::Widen(text.data() + plain, put);
    for (; plain < pos; ++plain) *put++ = bytes[plain];
    if (pos == text.size()) break;
    const unsigned char* p = bytes + pos;
    if (DecodeSequence(p, end, code)) {
      ForEachUnit(code, [&put](char16_t unit) { *put++ = unit; });
    } else if (lenient) {
      *put++ = kReplacementCharacter;
      p = bytes + pos + 1;
    } else {
      out.clear();
      return;
    }
    pos = static_cast<size_t>(p - bytes);
  }
  out.resize(static_cast<size_t>(put - out.data()));
}

std::u16string Decode(std::string_view text, bool lenient) {
  std::u16string out;
  Decode(text, lenient, out);
  return out;
}

}  // namespace

std::u16string DecodeUtf8(std::string_view text) { return Decode(text, false); }

void DecodeUtf8(std::string_view text, std::u16string& wide) { Decode(text, false, wide); }

std::u16string DecodeUtf8Lenient(std::string_view text) { return Decode(text, true); }

bool IsUtf8(std::string_view text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  uint32_t code = 0;
  for (size_t pos = AsciiRun(text, 0); pos < text.size(); pos = AsciiRun(text, pos)) {
    const unsigned char* p = bytes + pos;
    if (!DecodeSequence(p, bytes + text.size(), code)) return false;
    pos = static_cast<size_t>(p - bytes);
  }
  return true;
}

std::string EncodeUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t code = text[i];
    if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00u);
    } else if (code >= 0xD800 && code <= 0xDFFF) {
      code = kReplacementCharacter;
    }
    AppendUtf8(out, code);
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t code) {
  auto put = [&out](char32_t byte) { out.push_back(static_cast<char>(byte)); };
  if (code < 0x80) {
    put(code);
  } else if (code < 0x800) {
    put(0xC0 | (code >> 6));
    put(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    put(0xE0 | (code >> 12));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  } else {
    put(0xF0 | (code >> 18));
    put(0x80 | ((code >> 12) & 0x3F));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  }
}

std::string EscapeForRtf(std::u16string_view text) {
  std::string out;
  AppendEscapedForRtf(out, text);
  return out;
}

void AppendEscapedForRtf(std::string& out, std::u16string_view text) {
  const size_t start = out.size();
  out.resize(start + text.size() * kLongestEscape);
  char* put = out.data() + start;
  for (char16_t unit : text) put = PutEscapedUnit(put, unit);
  out.resize(static_cast<size_t>(put - out.data()));
}

// No unit comes from fewer than two bytes but ASCII, which stays one byte,
// so the escaped text is at most half the longest escape per byte.
void AppendUtf8EscapedForRtf(std::string& out, std::string_view text) {
  const size_t start = out.size();
  out.resize(start + text.size() * kLongestEscape / 2);
  char* end = PutUtf8EscapedForRtf(out.data() + start, text);
  out.resize(end == nullptr ? start : static_cast<size_t>(end - out.data()));
}

}  // namespace solvane
