// A 50 MB module file that holds one line with no line end. The header scan
// must read that line in time proportional to its length, and so must the
// loader: both are compared with reading the file into one buffer.

#include <benchmark/benchmark.h>

#include <string>

#include "Baseline.h"
#include "RatioReport.h"
#include "library/BibleText.h"
#include "library/ModuleHeader.h"
#include "support/TempFolder.h"

namespace {

using namespace solvane;

constexpr size_t kLineBytes = 50 * 1024 * 1024;

const std::string& LongLinePath() {
  static test::TTempFolder folder;
  static const std::string path = [] {
    std::string line = "1\t1\t1\t";
    line.resize(kLineBytes, 'a');
    return folder.Write("Long.txt", line);
  }();
  return path;
}

void ReadLongLineIntoOneBuffer(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(bench::ReadIntoOneBuffer(LongLinePath()).Size);
}
BENCHMARK(ReadLongLineIntoOneBuffer)->Unit(benchmark::kMillisecond);

void ReadHeaderOfLongLine(benchmark::State& state) {
  for (auto _ : state) {
    RBible bible;
    bible.FileName = "Long.txt";
    benchmark::DoNotOptimize(ReadModuleHeader(LongLinePath(), bible));
  }
}
BENCHMARK(ReadHeaderOfLongLine)->Unit(benchmark::kMillisecond);

void LoadLongLine(benchmark::State& state) {
  for (auto _ : state) {
    RBible bible;
    ReadFileBytes(LongLinePath(), bible.Text);
    FileVerseLines(bible.Text.View(), bible);
    benchmark::DoNotOptimize(bible.Lines[1].size());
  }
}
BENCHMARK(LoadLongLine)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::TResults& results) {
    return std::vector<bench::TFigure>{
        bench::TimeRatio(results, "ReadHeaderOfLongLine", "ReadLongLineIntoOneBuffer", 3),
        bench::TimeRatio(results, "LoadLongLine", "ReadLongLineIntoOneBuffer", 3)};
  });
}
