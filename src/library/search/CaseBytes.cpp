#include "library/search/CaseBytes.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <memory>

#include "library/search/SearchText.h"

namespace solvane {

namespace {

bool IsSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }
bool IsHighSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDBFF; }
bool IsLowSurrogate(char32_t code) { return code >= 0xDC00 && code <= 0xDFFF; }

// The UTF-8 bytes of a code point, the first in the lowest byte.
struct TUtf8 {
  uint32_t Bytes = 0;
  int Length = 0;
};

TUtf8 Utf8Of(char32_t code) {
  auto tail = [](char32_t bits, int shift) { return (0x80 | (bits & 0x3F)) << shift; };
  if (code < 0x80) return {code, 1};
  if (code < 0x800) return {(0xC0 | (code >> 6)) | tail(code, 8), 2};
  if (code < 0x10000) return {(0xE0 | (code >> 12)) | tail(code >> 6, 8) | tail(code, 16), 3};
  return {(0xF0 | (code >> 18)) | tail(code >> 12, 8) | tail(code >> 6, 16) | tail(code, 24), 4};
}

// For every unit outside ASCII, the bits in which the bytes of the units
// folding to it with as many bytes differ from its own, and whether it
// folds to a unit of another length. Made on the first need, as it asks
// the system for the fold of every unit: a module and a query in ASCII
// never need it.
struct TFoldTable {
  std::array<uint32_t, 0x10000> Mask{};
  std::bitset<0x10000> Uneven;

  TFoldTable() {
    for (char32_t unit = 0x80; unit < 0x10000; ++unit) {
      if (IsSurrogate(unit)) continue;
      char32_t folded = FoldUnit(static_cast<char16_t>(unit));
      if (folded == unit) continue;
      TUtf8 from = Utf8Of(unit), to = Utf8Of(folded);
      if (from.Length == to.Length) {
        Mask[folded] |= from.Bytes ^ to.Bytes;
      } else {
        Uneven.set(unit);
      }
    }
  }
};

const TFoldTable& FoldTable() {
  static const auto table = std::make_unique<TFoldTable>();
  return *table;
}

// An ASCII letter's bytes differ from the other case's in bit 5 alone, and
// nothing outside ASCII folds to ASCII with one byte.
uint32_t FoldMask(char32_t unit) {
  if (unit >= 0x80) return FoldTable().Mask[unit];
  return unit >= u'a' && unit <= u'z' ? 0x20 : 0;
}

void AppendCode(TBytePattern& pattern, char32_t code, uint32_t mask) {
  TUtf8 bytes = Utf8Of(code);
  for (int i = 0; i < bytes.Length; ++i)
    pattern.Append(static_cast<char>(bytes.Bytes >> (8 * i)), static_cast<char>(mask >> (8 * i)));
}

// The start of the next byte outside ASCII from `at`, or the text's size;
// eight bytes at a time over the long runs of ASCII.
size_t NextNonAscii(std::string_view text, size_t at) {
  constexpr uint64_t kHighBits = 0x8080808080808080ull;
  for (; at + sizeof(uint64_t) <= text.size(); at += sizeof(uint64_t)) {
    uint64_t word;
    std::memcpy(&word, text.data() + at, sizeof word);
    if (word & kHighBits) break;
  }
  while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) ++at;
  return at;
}

// The code of the two- or three-byte sequence at `at`, or 0 for any other
// byte: four-byte characters are surrogates to the fold, which keeps them,
// and a malformed sequence leaves the whole verse empty.
char32_t SixteenBitCode(std::string_view text, size_t at) {
  auto byte = [&](size_t i) -> char32_t {
    return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
  };
  auto tail = [&](size_t i) { return (byte(i) & 0xC0) == 0x80; };
  char32_t lead = byte(0);
  if (lead >= 0xC2 && lead <= 0xDF && tail(1)) return ((lead & 0x1F) << 6) | (byte(1) & 0x3F);
  if (lead >= 0xE0 && lead <= 0xEF && tail(1) && tail(2))
    return ((lead & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
  return 0;
}

}  // namespace

TBytePattern WordPattern(std::u16string_view word, bool caseIgnored) {
  TBytePattern longest, run;
  auto close = [&] {
    if (run.Size() > longest.Size()) longest = std::move(run);
    run = {};
  };
  for (size_t i = 0; i < word.size(); ++i) {
    char32_t unit = word[i];
    if (IsHighSurrogate(unit) && i + 1 < word.size() && IsLowSurrogate(word[i + 1])) {
      AppendCode(run, 0x10000 + ((unit - 0xD800) << 10) + (word[++i] - 0xDC00u), 0);
    } else if (IsSurrogate(unit)) {
      close();
    } else {
      AppendCode(run, unit, caseIgnored ? FoldMask(unit) : 0);
    }
  }
  close();
  return longest;
}

bool HoldsUnevenFold(std::string_view text) {
  for (size_t at = NextNonAscii(text, 0); at < text.size(); at = NextNonAscii(text, at + 1))
    if (FoldTable().Uneven[SixteenBitCode(text, at)]) return true;
  return false;
}

}  // namespace solvane
