#include "import/ModuleFileName.h"

#include <cctype>

namespace solvane::import {

namespace {

// Leaves room for the extension and the temporary file's suffix within the
// 255 bytes a file name may have.
constexpr size_t kLongestStem = 100;

}  // namespace

std::string ModuleFileName(std::string_view moduleName) {
  std::string stem;
  for (char c : moduleName.substr(0, kLongestStem)) {
    bool kept = std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80;
    stem += (kept || c == '-' || c == '_') ? c : '_';
  }
  if (stem.empty()) stem = "module";
  return stem + ".txt";
}

}  // namespace solvane::import
