// Start-up of the desktop program to its first painted main window, with a
// shelf of 200 whole-Bible modules, against the same start-up with the
// current module alone: both read the same 4.5 MB module and show its
// Genesis 1. The shelf's scan reads headers only, so a full shelf must not
// cost much more than the windows and the chapter themselves. The start-up
// with an empty Bibles folder, the welcome text, is shown for comparison.
// With the study store of 100,000 notes opened and asked for Genesis 1 as
// well, start-up must stay within a tenth of the start-up without it.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "BenchApplication.h"
#include "RatioReport.h"
#include "StudyOfYears.h"
#include "SyntheticModule.h"
#include "app/MainForm.h"
#include "app/Windows.h"
#include "library/Charsets.h"
#include "library/Library.h"
#include "library/Shelf.h"
#include "library/study/StudyStore.h"

namespace {

using namespace solvane;

constexpr int kFullShelf = 200;
constexpr int kPaintTimeoutMs = 10'000;

// Ends an event loop at the first paint of the widget it watches.
class TFirstPaint : public QObject {
 public:
  explicit TFirstPaint(QEventLoop& loop) : loop_(loop) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) loop_.quit();
    return QObject::eventFilter(watched, event);
  }

 private:
  QEventLoop& loop_;
};

// The folder the library reads, named by SOLVANE_HOME.
void UseHome(const bench::TBenchHome& home) {
  std::string folder = std::filesystem::path(home.BiblesFolder()).parent_path().string();
  setenv("SOLVANE_HOME", folder.c_str(), 1);
}

// What the run started: the modules on the shelf and the bytes of the
// current module, read before the windows go.
struct TStarted {
  bool Painted = false;
  int Modules = 0;
  size_t CurrentModuleBytes = 0;
};

TStarted ShelfOfThisRun(bool painted) {
  TStarted started{painted, Shelf->Count(), 0};
  if (started.Modules > 0) started.CurrentModuleBytes = CurrentBibleRecord().Text.Size;
  return started;
}

// What main does up to the first painted window, and its end without the
// settings being written; with `studyPath`, the study store opened and
// asked for the chapter first shown.
TStarted StartUpToFirstPaint(const std::string& studyPath) {
  LibraryStartup();
  std::string problem;
  std::unique_ptr<TStudyStore> study;
  if (!studyPath.empty()) study = TStudyStore::Open(studyPath, problem);
  if (study) benchmark::DoNotOptimize(study->Chapter(1, 1).size());
  CreateWindows();
  QEventLoop loop;
  TFirstPaint firstPaint(loop);
  Windows.MainForm->installEventFilter(&firstPaint);
  bool painted = true;
  QTimer::singleShot(kPaintTimeoutMs, &loop, [&] {
    painted = false;
    loop.quit();
  });
  Windows.MainForm->show();
  loop.exec();
  TStarted started = ShelfOfThisRun(painted);
  DestroyWindows();
  LibraryRelease();
  return started;
}

void StartUp(benchmark::State& state, const bench::TBenchHome& home,
             const std::string& studyPath = {}) {
  UseHome(home);
  TStarted started;
  for (auto _ : state) {
    started = StartUpToFirstPaint(studyPath);
    if (!started.Painted) {
      state.SkipWithError("the main window was not painted in time");
      return;
    }
  }
  state.counters["modules"] = started.Modules;
  state.counters["current module bytes"] = static_cast<double>(started.CurrentModuleBytes);
}

const bench::TBenchHome& EmptyHome() {
  static const bench::TBenchHome home(0);
  return home;
}

const bench::TBenchHome& OneModuleHome() {
  static const bench::TBenchHome home(1);
  return home;
}

const bench::TBenchHome& FullHome() {
  static const bench::TBenchHome home(kFullShelf);
  return home;
}

// The homes are written before anything is measured, and the disk is
// given the 900 MB of the full one, so that its write-back does not fall
// into one measurement and not the other.
void PrepareHomes() {
  EmptyHome();
  OneModuleHome();
  FullHome();
  bench::TStudyFiles::Get();
  sync();
}

void StartUpWithEmptyBibles(benchmark::State& state) { StartUp(state, EmptyHome()); }
BENCHMARK(StartUpWithEmptyBibles)->Unit(benchmark::kMillisecond);

void StartUpWithOneModule(benchmark::State& state) { StartUp(state, OneModuleHome()); }
BENCHMARK(StartUpWithOneModule)->Unit(benchmark::kMillisecond);

void StartUpWithOneModuleAndStudy(benchmark::State& state) {
  StartUp(state, OneModuleHome(), bench::TStudyFiles::Get().Full());
}
BENCHMARK(StartUpWithOneModuleAndStudy)->Unit(benchmark::kMillisecond);

void StartUpWithFullShelf(benchmark::State& state) { StartUp(state, FullHome()); }
BENCHMARK(StartUpWithFullShelf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  UnicodePlatform = true;
  bench::TBenchApplication application(argc, argv);
  PrepareHomes();
  return bench::RunBenchmarks(argc, argv, [](const bench::TResults& results) {
    return std::vector<bench::TFigure>{
        bench::TimeRatio(results, "StartUpWithFullShelf", "StartUpWithOneModule", 1.5),
        bench::TimeRatio(results, "StartUpWithOneModuleAndStudy", "StartUpWithOneModule", 1.1),
        bench::Milliseconds(results, "StartUpWithFullShelf", "start-up with 200 modules"),
        bench::Milliseconds(results, "StartUpWithOneModule", "start-up with one module"),
        bench::Milliseconds(results, "StartUpWithEmptyBibles", "start-up with no module"),
    };
  });
}
