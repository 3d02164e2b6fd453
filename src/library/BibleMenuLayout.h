#pragma once
// How the Bible menu spreads the shelf over levels when it does not fit on
// the screen: each level that continues starts with a "More" item holding
// the next level.

#include <vector>

namespace solvane {

struct TBibleMenuLevel {
  int First = 0;      // shelf index of the level's first module
  int Last = 0;       // shelf index of its last module, included
  bool More = false;  // a "More" item opens the next level
};

// Modules per level: perLevel + 1, where perLevel is the screen height
// divided by the menu line height plus 3. The levels list every module
// once, in shelf order; an empty shelf gives no level.
std::vector<TBibleMenuLevel> BibleMenuLevels(int moduleCount, int perLevel);

// perLevel for a screen: height / (menuHeight + 3), at least 0.
int BibleMenuPerLevel(int screenHeight, int menuHeight);

}  // namespace solvane
