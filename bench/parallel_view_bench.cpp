// Psalm 119 in three modules on the parallel view, from a click on the
// chapter to the view painted (the parallel page built, its cells read and
// set into rows of tables, the first screen laid out and painted), against
// the same chapter in one module on the Bible page, shown as the window
// shows it. Each paints its first screen before the rest is laid out.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QVBoxLayout>
#include <QWidget>

#include "BenchApplication.h"
#include "LongestChapter.h"
#include "RatioReport.h"
#include "ShownEdit.h"
#include "compare/ParallelView.h"
#include "library/ActiveVerse.h"
#include "library/pages/BiblePage.h"
#include "richtext/PageCapacity.h"
#include "view/ReadableWidth.h"
#include "view/SuperRichEdit.h"

namespace {

using namespace solvane;
using bench::kLongestChapter;
using bench::kPsalms;

// The Compare tab as the window lays it out: its page, the tool row above
// it and the parallel view in its place, the whole chapter chosen. Kept for
// the run, past the application's end.
struct TCompareSheet {
  QWidget Sheet;
  TParallelView* View;
  TCompareSheet() {
    new QVBoxLayout(&Sheet);
    auto* compare = new TSuperRichEdit(&Sheet);
    Sheet.layout()->addWidget(compare);
    View = new TParallelView(*compare);
    View->SetWholeChapter(true);
    Sheet.resize(800, 600);
    Sheet.show();
  }
};

TParallelView& ParallelView() {
  static auto* compare = new TCompareSheet;
  return *compare->View;
}

// The Bible page's control as the window sets it.
TSuperRichEdit& BiblePage() {
  auto& page = bench::Shown<TSuperRichEdit>();
  page.SetSpaceAfterParagraphs(kReadingSpaceAfter);
  page.SetTextColumn(ReadableColumnWidth);
  return page;
}

void Paint(QWidget& widget) {
  QImage screen(widget.size(), QImage::Format_ARGB32_Premultiplied);
  widget.render(&screen);
  benchmark::DoNotOptimize(screen.constBits());
}

void BiblePageClickToPainted(benchmark::State& state) {
  bench::ModuleWithLongestChapter();
  TSuperRichEdit& page = BiblePage();
  for (auto _ : state) {
    page.ShowBiblePage(BuildBiblePage(kPsalms, kLongestChapter), "Psalm 119");
    Paint(page);
  }
}
BENCHMARK(BiblePageClickToPainted)->Unit(benchmark::kMillisecond);

// The chapter shown anew, as after a click on it.
void ParallelViewClickToPainted(benchmark::State& state) {
  bench::MarkTwoCopiesOfLongestChapter();
  ActiveVerse = {kPsalms, kLongestChapter, 1};
  TParallelView& view = ParallelView();
  for (auto _ : state) {
    view.ChapterShown();
    view.Show();
    Paint(view.Page());
  }
  state.counters["blocks"] = view.Page().document()->blockCount();
}
BENCHMARK(ParallelViewClickToPainted)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::TBenchApplication application(argc, argv);
  return bench::RunBenchmarks(argc, argv, [](const bench::TResults& results) {
    return std::vector<bench::TFigure>{
        bench::TimeRatio(results, "ParallelViewClickToPainted", "BiblePageClickToPainted", 3.5),
        bench::Milliseconds(results, "ParallelViewClickToPainted",
                            "click to painted, Psalm 119 side by side")};
  });
}
