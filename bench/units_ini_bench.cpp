// Library start-up over a large home: 3,000 modules and a units.ini of
// 100,000 sections, most of them of modules no longer installed. Every
// module's settings are looked up in units.ini, so a lookup that scanned
// the file would make start-up grow with modules times sections; indexed
// once, it grows with the size of the home. It is compared with the least
// any start-up must do: read the units.ini bytes and list Bibles.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "Baseline.h"
#include "RatioReport.h"
#include "library/Library.h"
#include "library/Shelf.h"
#include "support/TempFolder.h"

namespace {

using namespace solvane;

constexpr int kModuleCount = 3000;
constexpr int kSectionCount = 100000;
// Every this many sections is one of an installed module.
constexpr int kInstalledEvery = kSectionCount / (kModuleCount / 3);

std::string ModuleName(int index) {
  char name[32];
  std::snprintf(name, sizeof name, "Module%04d.txt", index);
  return name;
}

// Sections as the program writes them. Every third installed module has
// one, marked for Compare, so that the count of marked modules shows the
// sections were found.
std::string UnitsIniText() {
  std::string text;
  char removed[32];
  for (int i = 0; i < kSectionCount; ++i) {
    bool installed = i % kInstalledEvery == 0;
    std::snprintf(removed, sizeof removed, "Removed%06d.txt", i);
    std::string name = installed ? ModuleName(i / kInstalledEvery * 3) : removed;
    text += "[" + name + "]\r\nDefaultFont=1\r\nDefaultTitles=1\r\nRightToLeft=0\r\nCompare=" +
            (installed ? "1" : "0") + "\r\n";
  }
  return text;
}

class TLargeHome {
 public:
  TLargeHome() {
    folder_.MakeFolder("Titles");
    for (int i = 0; i < kModuleCount; ++i)
      folder_.Write("Bibles/" + ModuleName(i),
                    "#name\tModule " + std::to_string(i) + "\r\n1\t1\t1\tIn the beginning\r\n");
    folder_.Write("units.ini", UnitsIniText());
    setenv("SOLVANE_HOME", folder_.Path().c_str(), 1);
  }
  ~TLargeHome() { unsetenv("SOLVANE_HOME"); }

  std::string Path(const std::string& relative) const { return folder_.Path() + relative; }

 private:
  test::TTempFolder folder_;
};

const TLargeHome& Home() {
  static const TLargeHome home;
  return home;
}

void ReadUnitsIniAndListBibles(benchmark::State& state) {
  std::string unitsIni = Home().Path("units.ini");
  std::string bibles = Home().Path("Bibles");
  for (auto _ : state) {
    benchmark::DoNotOptimize(bench::ReadIntoOneBuffer(unitsIni).Size);
    size_t entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(bibles)) {
      benchmark::DoNotOptimize(entry);
      ++entries;
    }
    benchmark::DoNotOptimize(entries);
  }
}
BENCHMARK(ReadUnitsIniAndListBibles)->Unit(benchmark::kMillisecond);

void StartupOfLargeHome(benchmark::State& state) {
  Home();
  int compared = 0;
  for (auto _ : state) {
    LibraryStartup();
    state.PauseTiming();
    compared = 0;
    for (int i = 0; i < Shelf->Count(); ++i) compared += Shelf->Get(i).Compare;
    LibraryRelease();
    state.ResumeTiming();
  }
  state.counters["modules marked for Compare"] = compared;
}
BENCHMARK(StartupOfLargeHome)->Unit(benchmark::kMillisecond);

}  // namespace

// Start-up also opens every module for its header lines, so it costs some
// tens of baselines; with a scan of units.ini per lookup it cost about
// twenty thousand.
int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::TResults& results) {
    return std::vector<bench::TFigure>{
        bench::Milliseconds(results, "StartupOfLargeHome",
                            "start-up with 3,000 modules and 100,000 sections"),
        bench::TimeRatio(results, "StartupOfLargeHome", "ReadUnitsIniAndListBibles", 100),
        {"modules marked for Compare (1,000 expected)",
         results.Counter("StartupOfLargeHome", "modules marked for Compare"), std::nullopt, ""},
        {"units.ini size",
         static_cast<double>(std::filesystem::file_size(Home().Path("units.ini"))), std::nullopt,
         " bytes"},
    };
  });
}
