#include "library/search/ByteSearch.h"

#include <algorithm>
#include <bit>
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

TBlock Broadcast(char byte) { return TBlock{} + static_cast<uint8_t>(byte); }

bool AnySet(TBlock block) {
  uint64_t halves[2];
  std::memcpy(halves, &block, kBlock);
  return (halves[0] | halves[1]) != 0;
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

// The needle and the two blocks of its probe bytes.
class TNeedle {
 public:
  TNeedle(std::string_view bytes, TProbes probes)
      : bytes_(bytes),
        probes_(probes),
        first_(Broadcast(bytes[probes.First])),
        second_(Broadcast(bytes[probes.Second])) {}

  size_t Length() const { return bytes_.size(); }

  // The starts among the sixteen from `at` whose probe bytes match.
  TBlock Hits(const char* at) const {
    return (LoadBlock(at + probes_.First) == first_) & (LoadBlock(at + probes_.Second) == second_);
  }

  bool StandsAt(const char* at) const { return std::memcmp(at, bytes_.data(), Length()) == 0; }

 private:
  std::string_view bytes_;
  TProbes probes_;
  TBlock first_, second_;
};

// Four blocks are tested before any of them is looked at, since in a long
// text most are empty. Returns the first start in `count` blocks from `at`
// where the needle stands, or npos.
size_t FindInBlocks(const char* text, size_t at, size_t count, const TNeedle& needle) {
  TBlock hits[kBlocksPerRound] = {};
  TBlock any = {};
  for (size_t b = 0; b < count; ++b) any |= hits[b] = needle.Hits(text + at + b * kBlock);
  if (!AnySet(any)) return std::string_view::npos;
  for (size_t b = 0; b < count; ++b) {
    for (uint32_t bits = HitBits(hits[b]); bits != 0; bits &= bits - 1) {
      size_t start = at + b * kBlock + static_cast<size_t>(std::countr_zero(bits));
      if (needle.StandsAt(text + start)) return start;
    }
  }
  return std::string_view::npos;
}

}  // namespace

TProbes RarestProbes(std::string_view needle, const TByteCounts& counts) {
  auto count = [&](size_t i) { return counts[static_cast<uint8_t>(needle[i])]; };
  size_t rarest = 0;
  for (size_t i = 1; i < needle.size(); ++i)
    if (count(i) < count(rarest)) rarest = i;
  size_t next = rarest == 0 ? 1 : 0;
  for (size_t i = 0; i < needle.size(); ++i)
    if (i != rarest && count(i) < count(next)) next = i;
  return {std::min(rarest, next), std::max(rarest, next)};
}

size_t FindBytes(std::string_view haystack, std::string_view needle) {
  return FindBytes(haystack, needle, {0, needle.empty() ? 0 : needle.size() - 1});
}

// Only the starts whose probe bytes match are compared in full.
size_t FindBytes(std::string_view haystack, std::string_view needle, TProbes probes) {
  if (needle.empty()) return 0;
  if (needle.size() > haystack.size()) return std::string_view::npos;
  if (needle.size() == 1) return haystack.find(needle[0]);
  const TNeedle sought(needle, probes);
  const char* text = haystack.data();
  const size_t starts = haystack.size() - needle.size() + 1;
  size_t at = 0;
  while (at + kBlock <= starts) {
    size_t count = std::min(kBlocksPerRound, (starts - at) / kBlock);
    size_t found = FindInBlocks(text, at, count, sought);
    if (found != std::string_view::npos) return found;
    at += count * kBlock;
  }
  for (; at < starts; ++at)
    if (sought.StandsAt(text + at)) return at;
  return std::string_view::npos;
}

}  // namespace solvane
