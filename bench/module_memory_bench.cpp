// The memory a loaded whole-Bible module holds, against the memory of its
// file's bytes in one buffer, both measured as the heap in use around the
// load.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>

#include "Baseline.h"
#include "RatioReport.h"
#include "SyntheticModule.h"
#include "library/BibleText.h"
#include "library/Library.h"

namespace {

using namespace solvane;

const bench::TBenchHome& Home() {
  static const bench::TBenchHome home(1);
  return home;
}

// Large blocks come straight from the system and are counted apart.
double HeapInUse() {
  struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

// Runs `prepare` untimed, then `measure` timed, and records the growth of
// the heap over `measure` as the counter "heap bytes".
template <typename Prepare, typename Measure>
void MeasureHeap(benchmark::State& state, Prepare prepare, Measure measure) {
  double growth = 0;
  for (auto _ : state) {
    state.PauseTiming();
    prepare();
    double before = HeapInUse();
    state.ResumeTiming();
    measure();
    state.PauseTiming();
    growth = HeapInUse() - before;
    state.ResumeTiming();
  }
  state.counters["heap bytes"] = growth;
}

void FileInOneBuffer(benchmark::State& state) {
  TFileBytes bytes;
  MeasureHeap(
      state, [&] { bytes = TFileBytes(); },
      [&] { bytes = bench::ReadIntoOneBuffer(Home().ModulePath(0)); });
}
BENCHMARK(FileInOneBuffer)->Iterations(20)->Unit(benchmark::kMillisecond);

void LoadedModule(benchmark::State& state) {
  Home();
  MeasureHeap(
      state,
      [] {
        LibraryRelease();
        LibraryStartup();
      },
      [] { LoadBible(); });
  LibraryRelease();
}
BENCHMARK(LoadedModule)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::TResults& results) {
    double file = static_cast<double>(std::filesystem::file_size(Home().ModulePath(0)));
    double loaded = results.Counter("LoadedModule", "heap bytes");
    double buffer = results.Counter("FileInOneBuffer", "heap bytes");
    return std::vector<bench::TFigure>{
        {"ratio LoadedModule/FileSize (memory)", loaded / file, 2.0, ""},
        {"ratio LoadedModule/FileInOneBuffer (memory)", loaded / buffer, std::nullopt, ""},
        {"heap of the loaded module", loaded, std::nullopt, " bytes"},
        {"file size", file, std::nullopt, " bytes"},
    };
  });
}
