#pragma once
// Support shared by the fuzz targets.

#include <string>
#include <string_view>

#include "support/TempFolder.h"

namespace solvane::fuzz {

// The home folder (Bibles, Titles) of a fuzz run: made once per process in
// a temporary folder, named by SOLVANE_HOME, removed at exit.
class TFuzzHome {
 public:
  static const TFuzzHome& Get();

  // Replaces the file at `relative` inside the home with `bytes`; returns
  // its full path.
  std::string Write(const std::string& relative, std::string_view bytes) const;

 private:
  TFuzzHome();

  test::TTempFolder folder_;
};

// A broken promise of the code under test: the run stops as a crash.
void Require(bool holds, const char* promise);

}  // namespace solvane::fuzz
