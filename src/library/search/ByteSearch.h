#pragma once
// Finding a byte sequence in a long text, many bytes at a time.

#include <cstddef>
#include <string_view>

namespace solvane {

// The offset of the first occurrence of `needle` in `haystack`, or npos; an
// empty needle occurs at 0.
size_t FindBytes(std::string_view haystack, std::string_view needle);

}  // namespace solvane
