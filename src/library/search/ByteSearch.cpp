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

uint64_t LoadWord(const char* at) {
  uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// The needle and the two blocks of each of its probe bytes.
class TNeedle {
 public:
  TNeedle(const TBytePattern& pattern, TProbes probes)
      : pattern_(pattern),
        probes_(probes),
        first_(Broadcast(pattern.Value[probes.First])),
        second_(Broadcast(pattern.Value[probes.Second])),
        firstMask_(Broadcast(pattern.Mask[probes.First])),
        secondMask_(Broadcast(pattern.Mask[probes.Second])) {}

  size_t Length() const { return pattern_.Size(); }

  // The starts among the sixteen from `at` whose probe bytes match.
  TBlock Hits(const char* at) const {
    return ((LoadBlock(at + probes_.First) | firstMask_) == first_) &
           ((LoadBlock(at + probes_.Second) | secondMask_) == second_);
  }

  // Eight bytes at a time, then the rest one by one.
  bool StandsAt(const char* at) const {
    const char* value = pattern_.Value.data();
    const char* mask = pattern_.Mask.data();
    size_t i = 0;
    for (; i + sizeof(uint64_t) <= Length(); i += sizeof(uint64_t))
      if ((LoadWord(at + i) | LoadWord(mask + i)) != LoadWord(value + i)) return false;
    for (; i < Length(); ++i)
      if ((at[i] | mask[i]) != value[i]) return false;
    return true;
  }

 private:
  const TBytePattern& pattern_;
  TProbes probes_;
  TBlock first_, second_, firstMask_, secondMask_;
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

// How often the bytes a pattern byte stands for occur: those that differ
// from its value in mask bits alone.
uint64_t CountOf(char value, char mask, const TByteCounts& counts) {
  const unsigned bits = static_cast<uint8_t>(mask);
  const unsigned base = static_cast<uint8_t>(value) & ~bits;
  uint64_t count = 0;
  for (unsigned part = bits;; part = (part - 1) & bits) {  // every subset of the mask bits
    count += counts[base | part];
    if (part == 0) return count;
  }
}

}  // namespace

TProbes RarestProbes(std::string_view needle, const TByteCounts& counts) {
  return RarestProbes(TBytePattern(needle), counts);
}

TProbes RarestProbes(const TBytePattern& needle, const TByteCounts& counts) {
  auto count = [&](size_t i) { return CountOf(needle.Value[i], needle.Mask[i], counts); };
  size_t rarest = 0;
  for (size_t i = 1; i < needle.Size(); ++i)
    if (count(i) < count(rarest)) rarest = i;
  size_t next = rarest == 0 ? 1 : 0;
  for (size_t i = 0; i < needle.Size(); ++i)
    if (i != rarest && count(i) < count(next)) next = i;
  return {std::min(rarest, next), std::max(rarest, next)};
}

size_t FindBytes(std::string_view haystack, std::string_view needle) {
  return FindBytes(haystack, needle, {0, needle.empty() ? 0 : needle.size() - 1});
}

size_t FindBytes(std::string_view haystack, std::string_view needle, TProbes probes) {
  return FindPattern(haystack, TBytePattern(needle), probes);
}

// Only the starts whose probe bytes match are compared in full.
size_t FindPattern(std::string_view haystack, const TBytePattern& needle, TProbes probes) {
  if (needle.Size() == 0) return 0;
  if (needle.Size() > haystack.size()) return std::string_view::npos;
  const TNeedle sought(needle, probes);
  const char* text = haystack.data();
  const size_t starts = haystack.size() - needle.Size() + 1;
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
