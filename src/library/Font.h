#pragma once
// A font as the library knows it: what the documents and settings need.

#include <cstdint>
#include <string>

namespace solvane {

struct TFont {
  std::string Name = "MS Sans Serif";  // face, UTF-8 bytes
  int32_t Size = 8;                    // points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
};

}  // namespace solvane
