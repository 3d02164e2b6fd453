// ScanBibles over a shelf of 200 whole-Bible modules. The scan reads only
// the header lines at the top of each file, so its cost must not grow with
// the size of the modules: it is compared with listing the folder and
// reading one block of each file, and the bytes it reads are counted.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "RatioReport.h"
#include "SyntheticModule.h"
#include "library/ModuleHeader.h"
#include "library/Shelf.h"
#include "library/TextFile.h"

namespace {

using namespace solvane;

constexpr int kModuleCount = 200;
// Files are read in blocks of this size, so reading the header lines costs
// at least the blocks they stand in.
constexpr size_t kReadBlock = 4096;

const bench::TBenchHome& Home() {
  static const bench::TBenchHome home(kModuleCount);
  return home;
}

void ListAndReadFirstBlocks(benchmark::State& state) {
  std::string folder = Home().BiblesFolder();
  char block[kReadBlock];
  for (auto _ : state) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      std::FILE* file = std::fopen(entry.path().c_str(), "rb");
      benchmark::DoNotOptimize(std::fread(block, 1, sizeof block, file));
      std::fclose(file);
    }
  }
}
BENCHMARK(ListAndReadFirstBlocks)->Unit(benchmark::kMillisecond);

// Bytes this process has read so far, as the kernel counts them.
double BytesReadByProcess() {
  std::FILE* io = std::fopen("/proc/self/io", "r");
  if (!io) return 0;
  unsigned long long rchar = 0;
  if (std::fscanf(io, "rchar: %llu", &rchar) != 1) rchar = 0;
  std::fclose(io);
  return static_cast<double>(rchar);
}

// Bytes one ScanBibles reads, without what reading the count itself costs.
double BytesReadByScan() {
  double before = BytesReadByProcess();
  double cost = BytesReadByProcess() - before;
  Shelf = std::make_unique<TShelfList>();
  before = BytesReadByProcess();
  ScanBibles();
  return BytesReadByProcess() - before - cost;
}

void ScanBiblesOfShelf(benchmark::State& state) {
  Home();
  for (auto _ : state) {
    state.PauseTiming();
    Shelf = std::make_unique<TShelfList>();
    state.ResumeTiming();
    ScanBibles();
  }
  state.counters["modules"] = Shelf->Count();
  state.counters["bytes per file"] = BytesReadByScan() / kModuleCount;
  Shelf.reset();
}
BENCHMARK(ScanBiblesOfShelf)->Unit(benchmark::kMillisecond);

// What the first header lines of a module need, in whole read blocks.
double BlocksOfHeaderLines() {
  std::string text = bench::SyntheticModuleText(0);
  size_t used = 0;
  for (int i = 0; i < kHeaderLineCount; ++i)
    used += FindLineEnd(std::string_view(text).substr(used), false).Next;
  return static_cast<double>((used + kReadBlock - 1) / kReadBlock * kReadBlock);
}

double HeaderBytesOfOneFile() {
  RBible bible;
  return static_cast<double>(ReadModuleHeader(Home().ModulePath(0), bible).value_or(0));
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::TResults& results) {
    double limit = BlocksOfHeaderLines();
    return std::vector<bench::TFigure>{
        bench::Milliseconds(results, "ScanBiblesOfShelf", "ScanBibles of 200 modules", 20),
        bench::TimeRatio(results, "ScanBiblesOfShelf", "ListAndReadFirstBlocks", std::nullopt),
        {"modules on the shelf", results.Counter("ScanBiblesOfShelf", "modules"), std::nullopt, ""},
        {"bytes read per file by ScanBibles",
         results.Counter("ScanBiblesOfShelf", "bytes per file"), limit, ""},
        {"bytes read by ReadModuleHeader", HeaderBytesOfOneFile(), limit, ""},
        {"file size", static_cast<double>(std::filesystem::file_size(Home().ModulePath(0))),
         std::nullopt, " bytes"},
    };
  });
}
