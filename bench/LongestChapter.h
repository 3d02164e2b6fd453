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

// Two more modules on the shelf, marked for comparison, each with the whole
// text of the first: a parallel page of Psalm 119 in three columns of 176
// verses. Added on the first call.
void MarkTwoCopiesOfLongestChapter();

// The verses of Psalm 119 in the loaded module.
size_t VersesOfLongestChapter();

}  // namespace solvane::bench
