// Zooming Psalm 119 one step, against showing it from a click: the page
// built, loaded into a shown Bible page and laid out in full. A step shows
// the same document again at the next level, at the same place, laid out in
// full as well; the steps go in and out in turn.

#include <benchmark/benchmark.h>

#include <vector>

#include "BenchApplication.h"
#include "LongestChapter.h"
#include "RatioReport.h"
#include "ShownEdit.h"
#include "library/pages/BiblePage.h"
#include "view/SuperRichEdit.h"
#include "view/Zoom.h"

namespace {

using namespace solvane;
using bench::kLongestChapter;
using bench::kPsalms;
using bench::LayOut;
using bench::Shown;

void ShowPsalm119(TSuperRichEdit& page) {
  page.ShowBiblePage(BuildBiblePage(kPsalms, kLongestChapter), "Psalm 119");
}

void ChapterClick(benchmark::State& state) {
  bench::ModuleWithLongestChapter();
  TSuperRichEdit& page = Shown<TSuperRichEdit>();
  for (auto _ : state) {
    ShowPsalm119(page);
    LayOut(page);
  }
}
BENCHMARK(ChapterClick)->Unit(benchmark::kMillisecond);

void ZoomOneStep(benchmark::State& state) {
  bench::ModuleWithLongestChapter();
  TSuperRichEdit& page = Shown<TSuperRichEdit>();
  ShowPsalm119(page);
  TZoom zoom(&page);
  zoom.Attach({&page});
  int step = 1;
  for (auto _ : state) {
    zoom.Step(step);
    LayOut(page);
    step = -step;
  }
  state.counters["zoom"] = zoom.Percent();
}
BENCHMARK(ZoomOneStep)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::TBenchApplication application(argc, argv);
  return bench::RunBenchmarks(argc, argv, [](const bench::TResults& results) {
    return std::vector<bench::TFigure>{
        bench::TimeRatio(results, "ZoomOneStep", "ChapterClick", 1.2),
        bench::Milliseconds(results, "ZoomOneStep", "one zoom step, Psalm 119")};
  });
}
