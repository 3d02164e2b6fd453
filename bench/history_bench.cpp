// Back and forward against a chapter click, in the real window on a whole
// Bible: a click that moves between Psalms 118 and 119 (the longest
// chapter) and paints the page, against Alt+Left and Alt+Right between the
// same two chapters, painted the same way. A move through the history shows
// its place as a jump does, with the book and chapter chosen in the lists
// and the verse brought to the upper part of the page; it should cost no
// more than the click.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QImage>
#include <QListWidget>

#include "BenchApplication.h"
#include "RatioReport.h"
#include "SyntheticModule.h"
#include "app/MainForm.h"
#include "app/Windows.h"
#include "library/Charsets.h"
#include "library/Library.h"
#include "view/SuperRichEdit.h"

namespace {

using namespace solvane;

constexpr int kPsalmsRow = 18;  // in the list of every book
constexpr int kLongestChapterRow = 118;

// The program started on a whole Bible, at Psalm 118 with Psalm 119 one
// place back, as every chapter click below leaves it.
TMainForm& Started() {
  static const bench::TBenchHome home(1);
  static TMainForm* form = [] {
    LibraryStartup();
    CreateWindows();
    Windows.MainForm->resize(1000, 700);
    Windows.MainForm->show();
    Windows.MainForm->findChild<QListWidget*>("ListBoxBook")->setCurrentRow(kPsalmsRow);
    auto* chapters = Windows.MainForm->findChild<QListWidget*>("ListBoxCh");
    chapters->setCurrentRow(kLongestChapterRow);
    chapters->setCurrentRow(kLongestChapterRow - 1);
    return Windows.MainForm;
  }();
  return *form;
}

// Each iteration moves there and back, and paints the page after each move.
template <typename Move>
void MoveAndPaint(benchmark::State& state, Move move) {
  TMainForm& form = Started();
  auto* page = form.findChild<TSuperRichEdit*>("RichEditBible");
  QImage screen(page->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    for (bool there : {true, false}) {
      move(form, there);
      page->render(&screen);
      benchmark::DoNotOptimize(screen.constBits());
    }
  }
}

void ChapterClick(benchmark::State& state) {
  MoveAndPaint(state, [](TMainForm& form, bool there) {
    form.findChild<QListWidget*>("ListBoxCh")
        ->setCurrentRow(there ? kLongestChapterRow : kLongestChapterRow - 1);
  });
}
BENCHMARK(ChapterClick)->Unit(benchmark::kMillisecond);

void BackAndForward(benchmark::State& state) {
  MoveAndPaint(state, [](TMainForm& form, bool there) {
    form.findChild<QAction*>(there ? "BackCmd" : "ForwardCmd")->trigger();
  });
}
BENCHMARK(BackAndForward)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  UnicodePlatform = true;
  bench::TBenchApplication application(argc, argv);
  int status = bench::RunBenchmarks(argc, argv, [](const bench::TResults& results) {
    return std::vector<bench::TFigure>{
        bench::TimeRatio(results, "BackAndForward", "ChapterClick", 1.2),
        bench::Milliseconds(results, "ChapterClick", "chapter click there and back"),
        bench::Milliseconds(results, "BackAndForward", "back and forward"),
    };
  });
  DestroyWindows();
  LibraryRelease();
  return status;
}
