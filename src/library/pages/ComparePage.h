#pragma once
// The Compare page: one verse in every module marked for comparison, each
// under its name, below a heading with the reference.

#include <string_view>

#include "library/ActiveVerse.h"
#include "library/MemoryStream.h"

namespace solvane {

// The placeholder of a verse a module does not have.
constexpr std::string_view kMissingVerse = "---";

// The text field of the verse in the current module, as stored; the last
// line of the place wins. kMissingVerse when no line has it.
std::string_view FindVerseText(const RActiveVerse& place);

// Whether any module of the shelf is marked for comparison.
bool AnyModuleMarkedForCompare();
// True when every marked module is loaded, also when none is marked.
bool CompareModulesLoaded();
// Loads the marked modules that are not loaded yet; they stay loaded.
void LoadCompareModules();

// The page for `place`, in the frame of the current module: its font,
// direction and titles. The marked modules should be loaded first. Verse
// 0, where a click before the first verse leaves the place, is verse 1.
TMemoryStream BuildComparePage(RActiveVerse place);

}  // namespace solvane
