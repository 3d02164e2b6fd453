#include "library/search/CaseBytes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>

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
// folding to it with as many bytes differ from its own; and the units that
// fold to one of another length, by what they fold to. Made on the first
// search that ignores case, as it asks the system for the fold of every
// unit.
struct TFoldTable {
  std::array<uint32_t, 0x10000> Mask{};
  std::vector<std::pair<char16_t, char16_t>> Uneven;  // (folded, unit), in order

  TFoldTable() {
    for (char32_t unit = 0x80; unit < 0x10000; ++unit) {
      if (IsSurrogate(unit)) continue;
      char32_t folded = FoldUnit(static_cast<char16_t>(unit));
      if (folded == unit) continue;
      TUtf8 from = Utf8Of(unit), to = Utf8Of(folded);
      if (from.Length == to.Length) {
        Mask[folded] |= from.Bytes ^ to.Bytes;
      } else {
        Uneven.emplace_back(static_cast<char16_t>(folded), static_cast<char16_t>(unit));
      }
    }
    std::sort(Uneven.begin(), Uneven.end());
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

// The run of whole characters with the most bytes, and its units.
struct TRun {
  TBytePattern Bytes;
  std::u16string Units;
};

TRun LongestRun(std::u16string_view word, bool caseIgnored) {
  TRun longest, run;
  auto close = [&] {
    if (run.Bytes.Size() > longest.Bytes.Size()) longest = std::move(run);
    run = {};
  };
  for (size_t i = 0; i < word.size(); ++i) {
    char32_t unit = word[i];
    if (IsHighSurrogate(unit) && i + 1 < word.size() && IsLowSurrogate(word[i + 1])) {
      AppendCode(run.Bytes, 0x10000 + ((unit - 0xD800) << 10) + (word[++i] - 0xDC00u), 0);
    } else if (IsSurrogate(unit)) {
      close();
      continue;
    } else {
      AppendCode(run.Bytes, unit, caseIgnored ? FoldMask(unit) : 0);
    }
    run.Units.push_back(word[i]);
  }
  close();
  return longest;
}

}  // namespace

std::vector<TBytePattern> WordPatterns(std::u16string_view word, bool caseIgnored) {
  TRun run = LongestRun(word, caseIgnored);
  if (run.Bytes.Size() == 0) return {};
  std::vector<TBytePattern> patterns{std::move(run.Bytes)};
  if (!caseIgnored) return patterns;
  for (const auto& [folded, unit] : FoldTable().Uneven) {
    if (run.Units.find(folded) == std::u16string::npos) continue;
    TBytePattern bytes;
    AppendCode(bytes, unit, 0);
    patterns.push_back(std::move(bytes));
  }
  return patterns;
}

}  // namespace solvane
