// LoadBible of a whole-Bible module against the least any reader of it must
// do: read the file into one buffer and find its line ends.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "Baseline.h"
#include "RatioReport.h"
#include "SyntheticModule.h"
#include "library/BibleText.h"
#include "library/Library.h"
#include "library/Shelf.h"

namespace {

using namespace solvane;

const bench::TBenchHome& Home() {
  static const bench::TBenchHome home(1);
  return home;
}

void ReadAndCountLines(benchmark::State& state) {
  const std::string path = Home().ModulePath(0);
  size_t lines = 0;
  for (auto _ : state) {
    lines = bench::CountLineEnds(bench::ReadIntoOneBuffer(path).View());
    benchmark::DoNotOptimize(lines);
  }
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(ReadAndCountLines)->Unit(benchmark::kMillisecond);

size_t LoadedVerseLines() {
  size_t lines = 0;
  for (const TBookLines& book : CurrentBibleRecord().Lines) lines += book.size();
  return lines;
}

// Each iteration loads a record fresh from start-up, as the first showing
// of a module does; the start-up itself is not timed.
void LoadBibleOfWholeModule(benchmark::State& state) {
  Home();
  for (auto _ : state) {
    state.PauseTiming();
    LibraryRelease();
    LibraryStartup();
    state.ResumeTiming();
    LoadBible();
  }
  state.counters["verses"] = static_cast<double>(LoadedVerseLines());
  LibraryRelease();
}
BENCHMARK(LoadBibleOfWholeModule)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::TResults& results) {
    std::vector<bench::TFigure> figures{
        bench::TimeRatio(results, "LoadBibleOfWholeModule", "ReadAndCountLines", 3.0)};
    figures.push_back({"verse lines filed", results.Counter("LoadBibleOfWholeModule", "verses"),
                       std::nullopt, ""});
    figures.push_back({"file size", static_cast<double>(std::filesystem::file_size(
                                        Home().ModulePath(0))),
                       std::nullopt, " bytes"});
    return figures;
  });
}
