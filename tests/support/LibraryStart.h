#pragma once
// The library as the page tests start it: from the home the case wrote,
// with a Bible font of their choosing and one module current.

#include <string>

#include "library/Font.h"
#include "library/Library.h"
#include "library/ModuleChange.h"
#include "support/TempHome.h"

namespace solvane::test {

// The font is Arial of `points`, whatever the settings said, so that the
// pages the case expects name it; `fileName` is made current as the window
// makes a module current, loading its text.
inline void StartLibraryWith(const std::string& fileName, int points = 12) {
  LibraryStartup();
  DefaultBibleFont = {};
  DefaultBibleFont.Name = "Arial";
  DefaultBibleFont.Size = points;
  MakeModuleCurrent(ModuleIndex(fileName));
}

}  // namespace solvane::test
