#pragma once
// Study databases for the benchmarks: one empty, one with a reader's years
// of study, 100,000 notes and 10,000 highlights over the whole Bible.

#include <string>

#include "support/TempFolder.h"

namespace solvane::bench {

// Written on the first call and kept for the whole run.
class TStudyFiles {
 public:
  static const TStudyFiles& Get();
  std::string Full() const { return folder_.Path() + "full.sqlite"; }
  std::string Empty() const { return folder_.Path() + "empty.sqlite"; }

 private:
  TStudyFiles();
  test::TTempFolder folder_;
};

}  // namespace solvane::bench
