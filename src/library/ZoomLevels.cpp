#include "library/ZoomLevels.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>

namespace solvane {

namespace {

// Closer together near the document's own size, where a step is most often
// taken back and forth.
constexpr std::array kLevels{50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};

int NearestIndex(int percent) {
  auto nearest = std::min_element(kLevels.begin(), kLevels.end(), [percent](int a, int b) {
    return std::abs(a - percent) < std::abs(b - percent);
  });
  return static_cast<int>(std::distance(kLevels.begin(), nearest));
}

}  // namespace

int ZoomLevelNear(int percent) { return kLevels[NearestIndex(percent)]; }

int ZoomStepped(int percent, int steps) {
  int last = static_cast<int>(kLevels.size()) - 1;
  return kLevels[std::clamp(NearestIndex(percent) + steps, 0, last)];
}

}  // namespace solvane
