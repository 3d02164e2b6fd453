#include "library/BibleMenuLayout.h"

#include <algorithm>

namespace solvane {

// Positions count from 1 as the menu does; the counters are plain ints, so
// a shelf of any size is listed the same way.
std::vector<TBibleMenuLevel> BibleMenuLevels(int moduleCount, int perLevel) {
  std::vector<TBibleMenuLevel> levels;
  int step = std::max(perLevel, 0) + 1;
  for (int first = 1; first <= moduleCount; first += step) {
    TBibleMenuLevel level;
    level.More = moduleCount >= first + step;
    int last = level.More ? first + step - 1 : moduleCount;
    level.First = first - 1;
    level.Last = last - 1;
    levels.push_back(level);
  }
  return levels;
}

int BibleMenuPerLevel(int screenHeight, int menuHeight) {
  return std::max(screenHeight / std::max(menuHeight + 3, 1), 0);
}

}  // namespace solvane
