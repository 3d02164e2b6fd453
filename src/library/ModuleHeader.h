#pragma once
// The header lines at the top of a module file: "#key<TAB>value" among the
// first 10 lines.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "library/Bible.h"

namespace solvane {

constexpr int kHeaderLineCount = 10;

// Stores the value of one line in its field when the line is a header line.
void ApplyHeaderLine(std::string_view line, RBible& bible);

// The verse-text column that a "#filetype" value gives.
uint8_t TextColumnForFileType(std::string_view fileType);

// The display name of a module whose file has no "#name" line.
std::string NameFromFileName(const std::string& fileName);

// Reads the header of the module file at `path` into the record. Returns
// the number of bytes read, or nothing when the file cannot be opened.
std::optional<size_t> ReadModuleHeader(const std::string& path, RBible& bible);

}  // namespace solvane
