#pragma once
// The places the reader moved through in this run, kept as a web browser
// keeps its pages: the places left behind, nearest first, and the places
// gone back from. Places are book, chapter and verse; they name no module,
// so a history outlives a change of Bible.

#include <cstddef>
#include <deque>
#include <string>

#include "library/ActiveVerse.h"

namespace solvane {

// "John 3:16" in the current module's titles; "John 3" for verse 0.
std::u16string PlaceName(const RActiveVerse& place);

class THistory {
 public:
  // Back and forward together never hold more places.
  static constexpr size_t kMaxPlaces = 100;

  // A move from `left` to `to`: `left` becomes the nearest place back and
  // the forward places are dropped. A move to the place itself, or from no
  // book, records nothing.
  void Move(const RActiveVerse& left, const RActiveVerse& to);

  // The place `steps` back (forward), counted from 1; `here`, the place
  // being left, and the places passed over become forward (back) places, so
  // that the opposite move returns to them; `here` without a book does not.
  // Out of range returns `here` and changes nothing.
  RActiveVerse Back(const RActiveVerse& here, size_t steps = 1);
  RActiveVerse Forward(const RActiveVerse& here, size_t steps = 1);

  // Nearest first.
  const std::deque<RActiveVerse>& BackPlaces() const { return back_; }
  const std::deque<RActiveVerse>& ForwardPlaces() const { return forward_; }

 private:
  static RActiveVerse Step(std::deque<RActiveVerse>& from, std::deque<RActiveVerse>& to,
                           const RActiveVerse& here, size_t steps);

  std::deque<RActiveVerse> back_;
  std::deque<RActiveVerse> forward_;
};

}  // namespace solvane
