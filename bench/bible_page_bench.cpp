// The Bible page document of the longest chapter, Psalm 119, against the
// least any page of it must do: copy the book's raw lines into one string;
// and the part of it that finds where each verse starts, against the whole;
// and the parallel page of the same chapter in three modules, against the
// Bible page of it in one.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "LongestChapter.h"
#include "RatioReport.h"
#include "library/TextHelpers.h"
#include "library/pages/BiblePage.h"
#include "library/pages/ParallelPage.h"
#include "library/pages/RtfParagraphs.h"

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

// What the page does for its verse starts beside writing each verse: the
// start itself, and the look at the verse's line for what may break a
// paragraph.
void VerseStartsOfPsalm119(benchmark::State& state) {
  struct TVerse {
    std::string_view Line, Number;
  };
  std::vector<TVerse> verses;
  std::vector<std::string_view> fields;
  for (std::string_view line : bench::ModuleWithLongestChapter().Lines[kPsalms]) {
    SplitTabs(line, fields);
    if (MyStrToInt(fields[1]) == kLongestChapter) verses.push_back({line, fields[2]});
  }
  for (auto _ : state) {
    std::vector<TVerseStart> starts;
    int paragraph = 0;
    for (const TVerse& verse : verses) {
      starts.push_back(VerseStartOf(paragraph++, verse.Number));
      benchmark::DoNotOptimize(MayBreakParagraph(verse.Line));
    }
    benchmark::DoNotOptimize(starts.data());
  }
}
BENCHMARK(VerseStartsOfPsalm119)->Unit(benchmark::kMicrosecond);

void BuildParallelPsalm119(benchmark::State& state) {
  bench::MarkTwoCopiesOfLongestChapter();
  size_t size = 0;
  for (auto _ : state) {
    TParallelPage page = BuildParallelPage(kPsalms, kLongestChapter);
    size = page.Document.size();
    benchmark::DoNotOptimize(page.Document.data());
  }
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BuildParallelPsalm119)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::TResults& results) {
    std::vector<bench::TFigure> figures{
        bench::TimeRatio(results, "BuildPsalm119", "CopyBookLines", 3.0),
        bench::TimeRatio(results, "VerseStartsOfPsalm119", "BuildPsalm119", 0.05),
        bench::TimeRatio(results, "BuildParallelPsalm119", "BuildPsalm119", std::nullopt)};
    figures.push_back(
        {"document size", results.Counter("BuildPsalm119", "bytes"), std::nullopt, " bytes"});
    figures.push_back(
        {"verses of Psalm 119", results.Counter("BuildPsalm119", "verses"), std::nullopt, ""});
    return figures;
  });
}
