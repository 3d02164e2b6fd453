// The study store at the size of a reader's years of study: 100,000 notes
// and 10,000 highlights over the whole Bible. The Bible page asks the store
// for its chapter at every render, so Psalm 119 (the longest chapter) with
// its study data must cost little more than with an empty store; the Study
// page loads every entry at once. (The start-up with the store open:
// startup_bench.)

#include <benchmark/benchmark.h>

#include "LongestChapter.h"
#include "RatioReport.h"
#include "StudyOfYears.h"
#include "library/pages/BiblePage.h"
#include "library/study/StudyStore.h"

namespace {

using namespace solvane;

std::unique_ptr<TStudyStore> OpenOrStop(const std::string& path) {
  std::string problem;
  std::unique_ptr<TStudyStore> store = TStudyStore::Open(path, problem);
  if (!store) throw std::runtime_error(problem);
  return store;
}

void ChapterAndPsalm119(benchmark::State& state, const std::string& path) {
  bench::ModuleWithLongestChapter();
  std::unique_ptr<TStudyStore> store = OpenOrStop(path);
  size_t verses = 0;
  for (auto _ : state) {
    std::vector<TVerseStudy> study = store->Chapter(bench::kPsalms, bench::kLongestChapter);
    TBiblePage page = BuildBiblePage(bench::kPsalms, bench::kLongestChapter);
    verses = study.size();
    benchmark::DoNotOptimize(page.Document.data());
  }
  state.counters["studied"] = static_cast<double>(verses);
}

void PsalmWithEmptyStore(benchmark::State& state) {
  ChapterAndPsalm119(state, bench::TStudyFiles::Get().Empty());
}
BENCHMARK(PsalmWithEmptyStore)->Unit(benchmark::kMicrosecond);

void PsalmWithFullStore(benchmark::State& state) {
  ChapterAndPsalm119(state, bench::TStudyFiles::Get().Full());
}
BENCHMARK(PsalmWithFullStore)->Unit(benchmark::kMicrosecond);

void AllEntriesOfFullStore(benchmark::State& state) {
  std::unique_ptr<TStudyStore> store = OpenOrStop(bench::TStudyFiles::Get().Full());
  size_t entries = 0;
  for (auto _ : state) {
    TStudyListing listing = store->Entries();
    entries = listing.Entries.size();
    benchmark::DoNotOptimize(listing.Entries.data());
  }
  state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(AllEntriesOfFullStore)->Unit(benchmark::kMillisecond);

void OpenFullStore(benchmark::State& state) {
  const std::string path = bench::TStudyFiles::Get().Full();
  for (auto _ : state) benchmark::DoNotOptimize(OpenOrStop(path).get());
}
BENCHMARK(OpenFullStore)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::TResults& results) {
    return std::vector<bench::TFigure>{
        bench::TimeRatio(results, "PsalmWithFullStore", "PsalmWithEmptyStore", 1.1),
        {"verses of Psalm 119 with study data", results.Counter("PsalmWithFullStore", "studied"),
         std::nullopt, ""},
        bench::Milliseconds(results, "AllEntriesOfFullStore", "all entries of the full store",
                            100.0),
        {"entries", results.Counter("AllEntriesOfFullStore", "entries"), std::nullopt, ""},
        bench::Milliseconds(results, "OpenFullStore", "opening the full store")};
  });
}
