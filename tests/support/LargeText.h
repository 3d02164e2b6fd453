#pragma once
// Texts built to a size: the large and hostile documents that the tests and
// benchmarks of the pages load.

#include <string>

namespace solvane::test {

inline std::string Repeated(const std::string& piece, size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// An RTF document of 12-point DejaVu Sans holding `body`.
inline std::string Rtf(const std::string& body) {
  return "{\\rtf1\\ansi{\\fonttbl{\\f0 DejaVu Sans;}}\\f0\\fs24 " + body + "}";
}

}  // namespace solvane::test
