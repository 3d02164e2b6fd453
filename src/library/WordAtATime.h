#pragma once
// Looking at text eight bytes at a time: most RTF and most module text is
// plain ASCII between a few bytes that need work, and a byte-by-byte loop
// over it is the largest cost of the RTF reader and of the Bible page.

#include <bit>
#include <cstdint>
#include <cstring>

namespace solvane::wordwise {

constexpr size_t kWordBytes = 8;
constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighBits = 0x8080808080808080ull;

inline uint64_t Load(const char* bytes) {
  uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// Whether some byte of the word is below n (n at most 128).
constexpr bool HasByteBelow(uint64_t word, uint8_t n) {
  return ((word - kOnes * n) & ~word & kHighBits) != 0;
}

constexpr bool HasByte(uint64_t word, char c) {
  return HasByteBelow(word ^ (kOnes * static_cast<unsigned char>(c)), 1);
}

constexpr bool IsAscii(uint64_t word) { return (word & kHighBits) == 0; }

// How many bytes of the word are c. Exact, unlike HasByte's test, whose
// borrows may mark a byte after a match as well.
constexpr int CountByte(uint64_t word, char c) {
  constexpr uint64_t kLowBits = ~kHighBits;
  uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
  // A byte's high bit ends up set exactly when the byte of x is zero; as a
  // one in each byte, a multiplication adds the bytes up into the top one
  // (std::popcount is a library call on the baseline x86-64).
  uint64_t matches = ~(((x & kLowBits) + kLowBits) | x | kLowBits) >> 7;
  return static_cast<int>((matches * kOnes) >> 56);
}

// The position of the first whole word from `pos` that `mayStop` does not
// rule out, or of the partial word at the end: the caller looks at the
// bytes from there one by one.
template <typename MayStop>
size_t SkipWords(const char* data, size_t pos, size_t size, MayStop mayStop) {
  while (pos + kWordBytes <= size && !mayStop(Load(data + pos))) pos += kWordBytes;
  return pos;
}

// Four bytes (the low half of the word) spread to the low bytes of four
// 16-bit lanes.
constexpr uint64_t Spread(uint64_t word) {
  word = (word | word << 16) & 0x0000FFFF0000FFFFull;
  return (word | word << 8) & 0x00FF00FF00FF00FFull;
}

// Eight ASCII bytes as eight UTF-16 units.
inline void Widen(const char* in, char16_t* out) {
  if constexpr (std::endian::native == std::endian::little) {
    uint64_t word = Load(in);
    uint64_t low = Spread(word & 0xFFFFFFFFull);
    uint64_t high = Spread(word >> 32);
    std::memcpy(out, &low, sizeof low);
    std::memcpy(out + 4, &high, sizeof high);
  } else {
    for (size_t i = 0; i < kWordBytes; ++i) out[i] = static_cast<char16_t>(in[i]);
  }
}

}  // namespace solvane::wordwise
