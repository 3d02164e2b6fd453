// Start-up of the desktop program as a whole process, from exec to its
// first painted chapter, against a bare Qt Widgets window of the same size
// showing the same chapter as plain text (bare_window): the time and the peak resident
// memory (VmHWM) at the first paint. The two programs are started the same
// way, in turn within each round (which goes first alternates), with the
// same probe preloaded into both (FirstPaintProbe.cpp); the figures are the
// medians over the rounds of each round's ratio. Run it on a display, e.g.
//   xvfb-run -a -s "-screen 0 1280x800x24" build/bench/first_paint_bench
// The home is a synthetic one of one module unless FIRST_PAINT_HOME names a
// home with Bibles (build/src/import/solvane-import --out HOME/Bibles engKJV2006eb);
// FIRST_PAINT_PROGRAM names another build of solvane to measure.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "RatioReport.h"
#include "SyntheticModule.h"
#include "library/Library.h"
#include "library/ModuleChange.h"
#include "library/Shelf.h"
#include "library/pages/ChapterVerses.h"
#include "support/TempFolder.h"

extern char** environ;

namespace {

using namespace solvane;

constexpr int kRounds = 30;

struct TFirstPaint {
  double Milliseconds = 0;
  double PeakKb = 0;
  std::string Width;  // of the window painted
  std::string Height;
};

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Where the two programs run: the home, the page the bare window shows and
// the file the probe reports to.
class TStage {
 public:
  TStage() {
    if (const char* named = std::getenv("FIRST_PAINT_HOME")) {
      home_ = named;
    } else {
      synthetic_ = std::make_unique<bench::TBenchHome>(1);
      home_ = std::filesystem::path(synthetic_->BiblesFolder()).parent_path().string();
    }
    setenv("SOLVANE_HOME", home_.c_str(), 1);
    WriteFirstChapter();
  }

  std::string Home() const { return home_; }
  std::string Page() const { return folder_.Path() + "page.txt"; }
  std::string Report() const { return folder_.Path() + "report"; }
  std::string Output() const { return folder_.Path() + "output"; }

 private:
  // The chapter the desktop program opens with on a first start, as the
  // module's plain lines.
  void WriteFirstChapter() {
    LibraryStartup();
    if (Shelf->Count() == 0) throw std::runtime_error("no module in " + home_ + "/Bibles");
    MakeModuleCurrent(CurrentBible);
    std::ofstream page(Page(), std::ios::binary);
    for (const RChapterVerse& verse : ReadChapterVerses(1, 1).Verses)
      page << verse.Number << ' ' << verse.Text << '\n';
    LibraryRelease();
  }

  test::TTempFolder folder_;
  std::unique_ptr<bench::TBenchHome> synthetic_;
  std::string home_;
};

const TStage& Stage() {
  static const TStage stage;
  return stage;
}

// The environment of this process with the probe preloaded.
std::vector<std::string> ProbedEnvironment() {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  variables.push_back(std::string("LD_PRELOAD=") + SOLVANE_FIRST_PAINT_PROBE);
  variables.push_back("FIRST_PAINT_REPORT=" + Stage().Report());
  return variables;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// One process from its exec to the report of its first paint.
TFirstPaint RunToFirstPaint(std::vector<std::string> command) {
  static std::vector<std::string> environment = ProbedEnvironment();
  std::filesystem::remove(Stage().Report());
  std::vector<char*> arguments = Pointers(command);
  std::vector<char*> variables = Pointers(environment);
  // What the programs print (Qt's warnings) is kept for an error's message.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, Stage().Output().c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  long long start = MonotonicNanoseconds();
  pid_t child = 0;
  int failed =
      posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), variables.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed) throw std::runtime_error("cannot start " + command[0]);
  int status = 0;
  waitpid(child, &status, 0);
  long long painted = 0;
  long peakKb = 0;
  std::string width, height;
  std::ifstream report(Stage().Report());
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      !(report >> painted >> peakKb >> width >> height))
    throw std::runtime_error(command[0] + " ended before its first paint:\n" +
                             test::ReadWholeFile(Stage().Output()));
  return {static_cast<double>(painted - start) / 1e6, static_cast<double>(peakKb), width, height};
}

// FIRST_PAINT_PROGRAM names another build of the desktop program, one from
// before a change for instance.
TFirstPaint Solvane() {
  const char* named = std::getenv("FIRST_PAINT_PROGRAM");
  return RunToFirstPaint({named ? named : SOLVANE_DESKTOP_PROGRAM});
}

// At the size the desktop program's window took.
TFirstPaint BareWindow(const TFirstPaint& solvane) {
  return RunToFirstPaint({SOLVANE_BARE_WINDOW, Stage().Page(), solvane.Width, solvane.Height});
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void MeasureInTurn(benchmark::State& state) {
  Stage();
  // The first runs fill the caches and make the study store of the home.
  TFirstPaint size = Solvane();
  BareWindow(size);
  std::vector<double> bareMs, ourMs, timeRatios, bareKb, ourKb, memoryRatios;
  bool bareFirst = true;
  for (auto _ : state) {
    TFirstPaint bare, ours;
    if (bareFirst) {
      bare = BareWindow(size);
      ours = Solvane();
    } else {
      ours = Solvane();
      bare = BareWindow(size);
    }
    bareFirst = !bareFirst;
    bareMs.push_back(bare.Milliseconds);
    ourMs.push_back(ours.Milliseconds);
    timeRatios.push_back(ours.Milliseconds / bare.Milliseconds);
    bareKb.push_back(bare.PeakKb);
    ourKb.push_back(ours.PeakKb);
    memoryRatios.push_back(ours.PeakKb / bare.PeakKb);
  }
  state.counters["bare ms"] = Median(bareMs);
  state.counters["solvane ms"] = Median(ourMs);
  state.counters["time ratio"] = Median(timeRatios);
  state.counters["bare MB"] = Median(bareKb) / 1024;
  state.counters["solvane MB"] = Median(ourKb) / 1024;
  state.counters["memory ratio"] = Median(memoryRatios);
}

void WholeProcessesInTurn(benchmark::State& state) {
  try {
    MeasureInTurn(state);
  } catch (const std::runtime_error& error) {
    state.SkipWithError(error.what());
  }
}
BENCHMARK(WholeProcessesInTurn)->Iterations(kRounds)->Unit(benchmark::kMillisecond);

bench::TFigure Counter(const bench::TResults& results, const std::string& counter,
                       const std::string& label, std::optional<double> limit,
                       const std::string& unit) {
  return {label, results.Counter("WholeProcessesInTurn", counter), limit, unit};
}

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::TResults& results) {
    return std::vector<bench::TFigure>{
        Counter(results, "time ratio", "ratio of times to the first paint solvane/bare window", 1.3,
                ""),
        Counter(results, "memory ratio", "ratio of peak memory solvane/bare window", 1.2, ""),
        Counter(results, "solvane ms", "solvane to its first painted chapter", {}, " ms"),
        Counter(results, "bare ms", "bare window to its first paint", {}, " ms"),
        Counter(results, "solvane MB", "solvane's peak memory", {}, " MB"),
        Counter(results, "bare MB", "bare window's peak memory", {}, " MB"),
    };
  });
}
