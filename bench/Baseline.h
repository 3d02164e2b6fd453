#pragma once
// The plain work the library's readers are measured against: a file read
// into one buffer with one call, and its line ends counted.

#include <string>
#include <string_view>

#include "library/TextFile.h"

namespace solvane::bench {

TFileBytes ReadIntoOneBuffer(const std::string& path);

size_t CountLineEnds(std::string_view text);

}  // namespace solvane::bench
