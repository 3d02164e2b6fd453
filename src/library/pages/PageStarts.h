#pragma once
// Where the verses or entries of a page start, as its builder records them
// beside its document: each start names the paragraph it begins, counted
// from 0 as the window counts its text blocks, in ascending order.

#include <algorithm>
#include <iterator>
#include <vector>

namespace solvane {

// The start whose paragraphs hold `paragraph`: the last one at or before
// it, nullptr before the first.
template <typename Start>
const Start* StartHolding(const std::vector<Start>& starts, int paragraph) {
  auto after = std::ranges::upper_bound(starts, paragraph, {}, &Start::Paragraph);
  return after == starts.begin() ? nullptr : &*std::prev(after);
}

}  // namespace solvane
