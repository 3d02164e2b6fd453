// The Bible page document of the longest chapter, Psalm 119, against the
// least any page of it must do: copy the book's raw lines into one string.

#include <benchmark/benchmark.h>

#include <string>

#include "RatioReport.h"
#include "SyntheticModule.h"
#include "library/BibleText.h"
#include "library/Library.h"
#include "library/Shelf.h"
#include "library/pages/BiblePage.h"

namespace {

using namespace solvane;

constexpr int kPsalms = 19;
constexpr int kLongestChapter = 119;

// The library started with one whole-Bible module loaded, for the whole run.
const RBible& LoadedModule() {
  static const bench::TBenchHome home(1);
  static const bool started = [] {
    LibraryStartup();
    LoadBible();
    return true;
  }();
  benchmark::DoNotOptimize(started);
  return CurrentBibleRecord();
}

// The synthetic module spreads its verses evenly over the chapters, so its
// Psalm 119 is shorter than the real one.
size_t VersesOfPsalm119() {
  size_t verses = 0;
  for (std::string_view line : LoadedModule().Lines[kPsalms])
    if (line.starts_with("19\t119\t")) ++verses;
  return verses;
}

void CopyBookLines(benchmark::State& state) {
  const TBookLines& lines = LoadedModule().Lines[kPsalms];
  for (auto _ : state) {
    std::string copy;
    for (std::string_view line : lines) copy.append(line);
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(CopyBookLines)->Unit(benchmark::kMicrosecond);

void BuildPsalm119(benchmark::State& state) {
  LoadedModule();
  size_t size = 0;
  for (auto _ : state) {
    RBiblePage page = BuildBiblePage(kPsalms, kLongestChapter);
    size = page.Document.size();
    benchmark::DoNotOptimize(page.Document.data());
  }
  state.counters["bytes"] = static_cast<double>(size);
  state.counters["verses"] = static_cast<double>(VersesOfPsalm119());
}
BENCHMARK(BuildPsalm119)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::TResults& results) {
    std::vector<bench::TFigure> figures{
        bench::TimeRatio(results, "BuildPsalm119", "CopyBookLines", 3.0)};
    figures.push_back(
        {"document size", results.Counter("BuildPsalm119", "bytes"), std::nullopt, " bytes"});
    figures.push_back(
        {"verses of Psalm 119", results.Counter("BuildPsalm119", "verses"), std::nullopt, ""});
    return figures;
  });
}
