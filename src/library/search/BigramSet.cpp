#include "library/search/BigramSet.h"

namespace solvane {

namespace {

// Spreads the 65,536 pairs over the 256 bits; letters that differ in one
// bit should not land on neighbouring bits alone.
unsigned BitOfPair(unsigned char first, unsigned char second) {
  uint32_t pair = (uint32_t{first} << 8) | second;
  return (pair * 0x9E3779B1u) >> 24;
}

}  // namespace

TBigramSet::TBigramSet(std::string_view bytes) {
  for (size_t i = 1; i < bytes.size(); ++i) {
    unsigned bit =
        BitOfPair(static_cast<unsigned char>(bytes[i - 1]), static_cast<unsigned char>(bytes[i]));
    bits_[bit / 64] |= uint64_t{1} << (bit % 64);
  }
}

}  // namespace solvane
