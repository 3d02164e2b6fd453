#pragma once
// What Copy Special copies from the parallel view: chosen verses of a
// chapter in the current module and every module marked for comparison,
// as one RTF table for a word processor: a row of the modules' names, then
// a row for each verse, each cell the verse's navy reference in that
// module's own book titles and its text in black, or "---" where the
// module lacks the verse.

#include "library/MemoryStream.h"

namespace solvane {

// The verses from `first` to `last` of `chapter` of `book` that any of the
// columns has, in the columns of BuildParallelPage. The marked modules are
// loaded first.
TMemoryStream BuildParallelCopy(int book, int chapter, int first, int last);

}  // namespace solvane
