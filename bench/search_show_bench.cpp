// Showing a search of 1,000 results, a common word over the whole Bible:
// the Search page built, loaded into a shown control and painted, against
// loading the same finished page, so that the search's own share shows.

#include <benchmark/benchmark.h>

#include <QImage>

#include "BenchApplication.h"
#include "LongestChapter.h"
#include "RatioReport.h"
#include "ShownEdit.h"
#include "library/search/SearchPage.h"
#include "platform/LoadRtfIntoView.h"
#include "platform/RichEditBase.h"

namespace {

using namespace solvane;
using bench::Shown;

constexpr std::u16string_view kCommonWord = u"the";

TSearchPage ThousandResults() { return BuildSearchPage(kCommonWord, TSearchOptions{}); }

// Later searches of the module reuse what its first search prepares.
const TSearchPage& PreparedSearch() {
  static const TSearchPage page = [] {
    bench::ModuleWithLongestChapter();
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
        {"results", results.Counter("LoadAndPaintFinishedPage", "results"), std::nullopt, ""}};
  });
}
