// Showing a search of 1,000 results, a common word over the whole Bible:
// the Search page built, loaded into a shown control and painted, against
// loading the same finished page, so that the search's own share shows.
// Then a search as the window runs it: "love", a word of some hundreds of
// verses, from the query to the Search page painted, with its progress
// painted on a status panel and the page in the window's own control with
// its readable column, against loading and painting the finished page
// there; once as a later search, once as the first search of the module,
// which makes the module's index.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QLabel>
#include <string>

#include "BenchApplication.h"
#include "RatioReport.h"
#include "ShownEdit.h"
#include "SyntheticModule.h"
#include "library/AtomicFile.h"
#include "library/BibleText.h"
#include "library/Library.h"
#include "library/Shelf.h"
#include "library/search/SearchPage.h"
#include "platform/LoadRtfIntoView.h"
#include "platform/QtText.h"
#include "platform/RichEditBase.h"
#include "search/PacedStatus.h"
#include "view/ReadableWidth.h"
#include "view/SuperRichEdit.h"

namespace {

using namespace solvane;
using bench::Shown;

constexpr std::u16string_view kCommonWord = u"the";

constexpr std::u16string_view kLove = u"love";
// Of the generated text's "people", one in this many reads "love" instead:
// about as many verses as hold it (loved, beloved, ...) in the KJV.
constexpr size_t kEveryLove = 45;

std::string WithLove(std::string text) {
  constexpr std::string_view kReplaced = "people";
  size_t seen = 0;
  for (size_t at = text.find(kReplaced); at != std::string::npos;
       at = text.find(kReplaced, at + 1)) {
    if (++seen % kEveryLove == 0) text.replace(at, kReplaced.size(), "love");
  }
  return text;
}

// The library started with one whole-Bible module for the whole run.
void StartModule() {
  static const bool started = [] {
    static const bench::TBenchHome home(1);
    WriteFileAtomically(home.ModulePath(0), WithLove(bench::SyntheticModuleText(0)));
    LibraryStartup();
    LoadBible();
    return true;
  }();
  (void)started;
}

TSearchPage ThousandResults() { return BuildSearchPage(kCommonWord, TSearchOptions{}); }

// Later searches of the module reuse what its first search prepares.
const TSearchPage& PreparedSearch() {
  static const TSearchPage page = [] {
    StartModule();
    return ThousandResults();
  }();
  return page;
}

void Paint(TRichEditBase& edit, QImage& screen) {
  edit.render(&screen);
  benchmark::DoNotOptimize(screen.constBits());
}

void LoadAndPaintFinishedPage(benchmark::State& state) {
  const TSearchPage& page = PreparedSearch();
  TRichEditBase& edit = Shown<TRichEditBase>();
  QImage screen(edit.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    LoadRtfIntoView(page.Document, edit, "The results");
    Paint(edit, screen);
  }
  state.counters["results"] = page.Count;
}
BENCHMARK(LoadAndPaintFinishedPage)->Unit(benchmark::kMillisecond);

void SearchToPainted(benchmark::State& state) {
  PreparedSearch();
  TRichEditBase& edit = Shown<TRichEditBase>();
  QImage screen(edit.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    LoadRtfIntoView(ThousandResults().Document, edit, "The results");
    Paint(edit, screen);
  }
}
BENCHMARK(SearchToPainted)->Unit(benchmark::kMillisecond);

// The Search page as the window shows it: the Search page's control with
// the readable column, a status panel beside it.
struct TSearchWindow {
  TSuperRichEdit& Page = Shown<TSuperRichEdit>();
  QLabel& Status = Shown<QLabel>();
  QImage Screen{Page.size(), QImage::Format_ARGB32_Premultiplied};

  TSearchWindow() {
    Page.SetTextColumn(ReadableColumnWidth);
    Page.setReadOnly(true);
  }
  void Show(const TSearchPage& page) {
    Page.ShowSearchPage(page, "The results");
    Paint(Page, Screen);
  }
};

const TSearchPage& LovePage() {
  static const TSearchPage page = [] {
    PreparedSearch();
    return BuildSearchPage(kLove, TSearchOptions{});
  }();
  return page;
}

void LoadAndPaintLovePage(benchmark::State& state) {
  TSearchWindow window;
  for (auto _ : state) window.Show(LovePage());
  state.counters["results"] = LovePage().Count;
}
BENCHMARK(LoadAndPaintLovePage)->Unit(benchmark::kMillisecond);

// The library's share of the path: the page built, with nothing shown.
void BuildLovePage(benchmark::State& state) {
  LovePage();
  for (auto _ : state) benchmark::DoNotOptimize(BuildSearchPage(kLove, TSearchOptions{}));
}
BENCHMARK(BuildLovePage)->Unit(benchmark::kMillisecond);

void SearchLove(TSearchWindow& window) {
  TPacedStatus status(window.Status);
  TSearchPage page = BuildSearchPage(kLove, TSearchOptions{}, [&](int count) {
    if (status.Due()) status.Show(ToQString(SearchStatusText(count)));
  });
  status.Show(ToQString(page.StatusText));
  window.Show(page);
}

void LoveSearchToPainted(benchmark::State& state) {
  TSearchWindow window;
  LovePage();
  for (auto _ : state) SearchLove(window);
}
BENCHMARK(LoveSearchToPainted)->Unit(benchmark::kMillisecond);

void FirstLoveSearchToPainted(benchmark::State& state) {
  TSearchWindow window;
  LovePage();
  for (auto _ : state) {
    CurrentBibleRecord().SearchIndex.reset();
    SearchLove(window);
  }
}
BENCHMARK(FirstLoveSearchToPainted)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::TBenchApplication application(argc, argv);
  return bench::RunBenchmarks(argc, argv, [](const bench::TResults& results) {
    bench::TFigure painted =
        bench::Milliseconds(results, "SearchToPainted", "search to painted, 1,000 results");
    return std::vector<bench::TFigure>{
        bench::TimeRatio(results, "SearchToPainted", "LoadAndPaintFinishedPage", std::nullopt),
        painted,
        bench::Frames(painted),
        {"results", results.Counter("LoadAndPaintFinishedPage", "results"), std::nullopt, ""},
        bench::TimeRatio(results, "LoveSearchToPainted", "LoadAndPaintLovePage", 1.1),
        bench::TimeRatio(results, "FirstLoveSearchToPainted", "LoadAndPaintLovePage", std::nullopt),
        bench::Milliseconds(results, "LoveSearchToPainted", "\"love\" to painted"),
        bench::TimeRatio(results, "BuildLovePage", "LoadAndPaintLovePage", std::nullopt),
        bench::Milliseconds(results, "FirstLoveSearchToPainted",
                            "\"love\", the first search of the module, to painted"),
        {"results of \"love\"", results.Counter("LoadAndPaintLovePage", "results"), std::nullopt,
         ""}};
  });
}
