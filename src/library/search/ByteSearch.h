#pragma once
// Finding a byte sequence in a long text, many bytes at a time.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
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

// A needle whose byte i stands for every text byte b with
// (b | Mask[i]) == Value[i]; a plain one has no mask bits. Value holds the
// mask bits of each byte.
struct TBytePattern {
  TBytePattern() = default;
  explicit TBytePattern(std::string_view bytes) : Value(bytes), Mask(bytes.size(), '\0') {}
  void Append(char value, char mask) {
    Value.push_back(static_cast<char>(value | mask));
    Mask.push_back(mask);
  }
  size_t Size() const { return Value.size(); }

  std::string Value;
  std::string Mask;
};

// The positions of the two rarest bytes of a needle of two bytes or more.
TProbes RarestProbes(std::string_view needle, const TByteCounts& counts);
TProbes RarestProbes(const TBytePattern& needle, const TByteCounts& counts);

// The offset of the first occurrence of `needle` in `haystack`, or npos; an
// empty needle occurs at 0. Without probes, the first and last bytes are
// tested first.
size_t FindBytes(std::string_view haystack, std::string_view needle);
size_t FindBytes(std::string_view haystack, std::string_view needle, TProbes probes);
size_t FindPattern(std::string_view haystack, const TBytePattern& needle, TProbes probes);

}  // namespace solvane
