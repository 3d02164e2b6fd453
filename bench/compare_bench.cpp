// Compare with ten marked whole-Bible modules, none of them loaded yet:
// from the dialog's OK to the painted Compare page, against the ten loads
// that it cannot do without.

#include <benchmark/benchmark.h>

#include "BenchApplication.h"
#include "RatioReport.h"
#include "SyntheticModule.h"
#include "app/MainForm.h"
#include "app/Windows.h"
#include "library/BibleText.h"
#include "library/Charsets.h"
#include "library/Library.h"
#include "library/Shelf.h"
#include "view/SuperRichEdit.h"

namespace {

using namespace solvane;

constexpr int kMarkedModules = 10;

// The program started on a home of ten modules, every one marked.
TMainForm& Started() {
  static const bench::TBenchHome home(kMarkedModules);
  static TMainForm* form = [] {
    LibraryStartup();
    for (int index = 0; index < Shelf->Count(); ++index) Shelf->Get(index).Compare = true;
    CreateWindows();
    Windows.MainForm->resize(1000, 700);
    Windows.MainForm->show();
    return Windows.MainForm;
  }();
  return *form;
}

// Every module as it is before its first use.
void UnloadAll(benchmark::State& state) {
  state.PauseTiming();
  for (int index = 0; index < Shelf->Count(); ++index) {
    RBible& bible = Shelf->Get(index);
    bible.Lines = {};
    bible.Text = {};
    bible.Loaded = false;
  }
  state.ResumeTiming();
}

void LoadTenModules(benchmark::State& state) {
  Started();
  for (auto _ : state) {
    UnloadAll(state);
    ForEachModule(LoadBible);
  }
}
BENCHMARK(LoadTenModules)->Unit(benchmark::kMillisecond);

void CompareFromOkToPainted(benchmark::State& state) {
  TMainForm& form = Started();
  auto* page = form.findChild<TSuperRichEdit*>("RichEditCompare");
  for (auto _ : state) {
    UnloadAll(state);
    form.ShowCompare(false);
    page->viewport()->repaint();
  }
}
BENCHMARK(CompareFromOkToPainted)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  UnicodePlatform = true;
  bench::TBenchApplication application(argc, argv);
  int status = bench::RunBenchmarks(argc, argv, [](const bench::TResults& results) {
    return std::vector<bench::TFigure>{
        bench::TimeRatio(results, "CompareFromOkToPainted", "LoadTenModules", 1.3),
        bench::Milliseconds(results, "CompareFromOkToPainted", "OK to painted page"),
    };
  });
  DestroyWindows();
  LibraryRelease();
  return status;
}
