#pragma once
// Which pairs of neighbouring bytes a text holds, as a set of 256 bits. A
// text can only hold a sequence when its set holds every pair of the
// sequence, so comparing two small sets rules out most verses without
// reading their bytes.

#include <array>
#include <cstdint>
#include <string_view>

namespace solvane {

class TBigramSet {
 public:
  TBigramSet() = default;
  explicit TBigramSet(std::string_view bytes);

  // True when every pair of `other` may be in this set.
  bool MayHold(const TBigramSet& other) const {
    for (size_t i = 0; i < bits_.size(); ++i)
      if ((bits_[i] & other.bits_[i]) != other.bits_[i]) return false;
    return true;
  }

 private:
  std::array<uint64_t, 4> bits_{};
};

}  // namespace solvane
