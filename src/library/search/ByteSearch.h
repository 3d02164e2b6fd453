#pragma once
// Finding a byte sequence in a long text, many bytes at a time.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace solvane {

// Two positions of a needle, First before Second, whose bytes every start
// is tested for before the needle is compared in full.
struct TProbes {
  size_t First = 0;
  size_t Second = 0;
};

// How often each byte value occurs in the texts to be searched.
using TByteCounts = std::array<uint64_t, 256>;

// The positions of the two rarest bytes of a needle of two bytes or more.
TProbes RarestProbes(std::string_view needle, const TByteCounts& counts);

// The offset of the first occurrence of `needle` in `haystack`, or npos; an
// empty needle occurs at 0. Without probes, the first and last bytes are
// tested first.
size_t FindBytes(std::string_view haystack, std::string_view needle);
size_t FindBytes(std::string_view haystack, std::string_view needle, TProbes probes);

}  // namespace solvane
