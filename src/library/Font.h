#pragma once
// A font as the library knows it: what the documents and settings need.

#include <algorithm>
#include <cstdint>
#include <string>

namespace solvane {

// The sizes a font may have, in points. The RTF reader takes \fs from twice
// the least to twice the most in half-points, so a page's size reads back
// as it was written, and twice a size always fits in 32 bits.
constexpr int32_t kMinFontSize = 1;
constexpr int32_t kMaxFontSize = 1638;

// A size read from a file or typed, brought into that range.
constexpr int32_t FontSizeInRange(int32_t points) {
  return std::clamp(points, kMinFontSize, kMaxFontSize);
}

struct TFont {
  std::string Name = "MS Sans Serif";  // face, UTF-8 bytes
  int32_t Size = 8;                    // points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
};

}  // namespace solvane
