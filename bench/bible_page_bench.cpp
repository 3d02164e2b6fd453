// The Bible page document of the longest chapter, Psalm 119, against the
// least any page of it must do: copy the book's raw lines into one string.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "LongestChapter.h"
#include "RatioReport.h"
#include "library/pages/BiblePage.h"

namespace {

using namespace solvane;
using bench::kLongestChapter;
using bench::kPsalms;

void CopyBookLines(benchmark::State& state) {
  const TBookLines& lines = bench::ModuleWithLongestChapter().Lines[kPsalms];
  for (auto _ : state) {
    std::string copy;
    for (std::string_view line : lines) copy.append(line);
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(CopyBookLines)->Unit(benchmark::kMicrosecond);

void BuildPsalm119(benchmark::State& state) {
  bench::ModuleWithLongestChapter();
  size_t size = 0;
  for (auto _ : state) {
    TBiblePage page = BuildBiblePage(kPsalms, kLongestChapter);
    size = page.Document.size();
    benchmark::DoNotOptimize(page.Document.data());
  }
  state.counters["bytes"] = static_cast<double>(size);
  state.counters["verses"] = static_cast<double>(bench::VersesOfLongestChapter());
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
