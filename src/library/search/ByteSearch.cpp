#include "library/search/ByteSearch.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace solvane {

namespace {

// Sixteen bytes compared at once; the compiler turns the operations into
// the machine's vector instructions.
constexpr size_t kBlock = 16;
constexpr size_t kBlocksPerRound = 4;
using TBlock = uint8_t __attribute__((vector_size(kBlock)));

TBlock LoadBlock(const char* at) {
  TBlock block;
  std::memcpy(&block, at, kBlock);
  return block;
}

// The block's hit bytes as bits, lowest address first, for a walk over the
// few that are set.
uint32_t HitBits(TBlock hits) {
  uint32_t bits = 0;
  if constexpr (std::endian::native == std::endian::little) {
    uint64_t halves[2];
    TBlock ones = hits & 1;
    std::memcpy(halves, &ones, kBlock);
    // Gathers bit 0 of each byte of a half into its top byte.
    constexpr uint64_t kGather = 0x0102040810204080ull;
    bits = static_cast<uint32_t>(((halves[0] * kGather) >> 56) & 0xFF);
    bits |= static_cast<uint32_t>(((halves[1] * kGather) >> 56) & 0xFF) << 8;
  } else {
    for (size_t i = 0; i < kBlock; ++i) bits |= static_cast<uint32_t>(hits[i] & 1) << i;
  }
  return bits;
}

bool InnerBytesMatch(const char* at, std::string_view needle) {
  return std::memcmp(at + 1, needle.data() + 1, needle.size() - 2) == 0;
}

// The starts among the sixteen from `at` where the needle's first byte
// stands and its last byte stands needle-length further on.
TBlock Hits(const char* at, size_t length, TBlock first, TBlock last) {
  return (LoadBlock(at) == first) & (LoadBlock(at + length - 1) == last);
}

bool AnySet(TBlock block) {
  uint64_t halves[2];
  std::memcpy(halves, &block, kBlock);
  return (halves[0] | halves[1]) != 0;
}

}  // namespace

// Only the starts that pass the test of their first and last byte are
// compared in full; four blocks are tested before any of them is looked
// at, since in a long text most are empty.
size_t FindBytes(std::string_view haystack, std::string_view needle) {
  const size_t length = needle.size();
  if (length == 0) return 0;
  if (length > haystack.size()) return std::string_view::npos;
  if (length == 1) return haystack.find(needle[0]);
  const char* text = haystack.data();
  const size_t starts = haystack.size() - length + 1;
  const TBlock first = TBlock{} + static_cast<uint8_t>(needle.front());
  const TBlock last = TBlock{} + static_cast<uint8_t>(needle.back());
  size_t at = 0;
  while (at + kBlock <= starts) {
    size_t blocks = std::min<size_t>(kBlocksPerRound, (starts - at) / kBlock);
    TBlock hits[kBlocksPerRound] = {};
    TBlock any = {};
    for (size_t b = 0; b < blocks; ++b)
      any |= hits[b] = Hits(text + at + b * kBlock, length, first, last);
    if (AnySet(any)) {
      for (size_t b = 0; b < blocks; ++b) {
        for (uint32_t bits = HitBits(hits[b]); bits != 0; bits &= bits - 1) {
          size_t start = at + b * kBlock + static_cast<size_t>(std::countr_zero(bits));
          if (InnerBytesMatch(text + start, needle)) return start;
        }
      }
    }
    at += blocks * kBlock;
  }
  for (; at < starts; ++at)
    if (text[at] == needle.front() && text[at + length - 1] == needle.back() &&
        InnerBytesMatch(text + at, needle))
      return at;
  return std::string_view::npos;
}

}  // namespace solvane
