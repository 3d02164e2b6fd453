#pragma once
// The library started with one whole-Bible synthetic module whose Psalm 119
// has its real 176 verses: the longest chapter, the page a reader waits
// longest for.

#include "library/Bible.h"

namespace solvane::bench {

constexpr int kPsalms = 19;
constexpr int kLongestChapter = 119;

// Loads the module on the first call and keeps it for the whole run.
const RBible& ModuleWithLongestChapter();

// The verses of Psalm 119 in the loaded module.
size_t VersesOfLongestChapter();

}  // namespace solvane::bench
