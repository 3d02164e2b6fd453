#pragma once
// Modules of the size of a whole Bible, made up for the benchmarks. What a
// reader costs depends on the size and the shape of the lines, not on the
// words, so the text is generated: 31,102 verse lines over books 1 to 66
// with the real chapter counts, about 140 bytes of text per verse (some of
// it outside ASCII), CR LF line ends, about 4.5 MB in all.

#include <string>

#include "support/TempFolder.h"

namespace solvane::bench {

constexpr int kSyntheticVerseCount = 31102;

// The whole file of one module. Modules of different `variant` differ in
// their header only.
std::string SyntheticModuleText(int variant);

// A home folder with Bibles and Titles in a temporary folder, holding
// `moduleCount` synthetic modules, and named by SOLVANE_HOME while it lives.
class TBenchHome {
 public:
  explicit TBenchHome(int moduleCount);
  TBenchHome(const TBenchHome&) = delete;
  TBenchHome& operator=(const TBenchHome&) = delete;
  ~TBenchHome();

  std::string ModulePath(int index) const;
  std::string BiblesFolder() const;

 private:
  test::TTempFolder folder_;
};

}  // namespace solvane::bench
