// Showing Psalm 119 with what a reader keeps drawn over it: the page built,
// shown in the Bible page's control with its verse starts, the chapter's
// entries read from the study store and drawn (washes and markers), and
// painted; with 100,000 notes and 10,000 highlights in the store against the
// same with an empty store.

#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "BenchApplication.h"
#include "LongestChapter.h"
#include "RatioReport.h"
#include "ShownEdit.h"
#include "library/pages/BiblePage.h"
#include "library/study/StudyStore.h"
#include "study/StudyMarks.h"
#include "support/TempFolder.h"
#include "view/SuperRichEdit.h"

namespace {

using namespace solvane;
using bench::kLongestChapter;
using bench::kPsalms;

constexpr int kNotes = 100'000;
constexpr int kHighlights = 10'000;

TStudyRecord NoteRecord(int index) {
  TStudyRecord record;
  record.Entry.Kind = TStudyKind::Note;
  // Spread over every book, with a share in the chapter measured.
  record.Entry.Verse = {1 + index % 66, 1 + (index / 66) % 50, 1 + (index / 3300) % 40};
  if (index % 2000 == 0) record.Entry.Verse = {kPsalms, kLongestChapter, 1 + (index / 2000) % 176};
  record.Entry.LastVerse = record.Entry.Verse.Verse;
  record.Entry.Plain = "A note of some length on this verse, number " + std::to_string(index);
  record.Rtf = "{\\rtf1\\ansi " + record.Entry.Plain + "\\par}";
  return record;
}

TStudyRecord HighlightRecord(int index) {
  TStudyRecord record;
  record.Entry.Kind = TStudyKind::Highlight;
  record.Entry.Verse = {1 + index % 66, 1 + (index / 66) % 50, 1 + index % 30};
  if (index % 200 == 0) record.Entry.Verse = {kPsalms, kLongestChapter, 1 + (index / 200) % 170};
  record.Entry.LastVerse = record.Entry.Verse.Verse + index % 3;
  record.Entry.Colour = static_cast<THighlightColour>(1 + index % kHighlightColourCount);
  return record;
}

std::unique_ptr<TStudyStore> StoreIn(const test::TTempFolder& folder, bool full) {
  std::string problem;
  auto store = TStudyStore::Open(folder.Path() + (full ? "full.sqlite" : "empty.sqlite"), problem);
  if (!store) throw std::runtime_error(problem);
  if (!full) return store;
  std::vector<TStudyRecord> records;
  for (int index = 0; index < kNotes; ++index) records.push_back(NoteRecord(index));
  for (int index = 0; index < kHighlights; ++index) records.push_back(HighlightRecord(index));
  store->Merge(records);
  return store;
}

TStudyStore& Store(bool full) {
  static test::TTempFolder folder;
  static std::unique_ptr<TStudyStore> stores[2] = {StoreIn(folder, false), StoreIn(folder, true)};
  return *stores[full];
}

// What a click on the chapter does before the program waits for events.
void ShowPsalm119(benchmark::State& state, bool full) {
  bench::ModuleWithLongestChapter();
  TStudyStore& store = Store(full);
  auto& page = bench::Shown<TSuperRichEdit>();
  static TStudyMarks* marks = new TStudyMarks(page);
  // As the window does: asked as the page is built, and again once shown.
  marks->ChapterMarks = [&store] { return store.Chapter(kPsalms, kLongestChapter); };
  QImage screen(page.size(), QImage::Format_ARGB32_Premultiplied);
  size_t kept = 0;
  for (auto _ : state) {
    page.ShowBiblePage(BuildBiblePage(kPsalms, kLongestChapter), "Psalm 119");
    std::vector<TVerseStudy> verses = store.Chapter(kPsalms, kLongestChapter);
    kept = verses.size();
    marks->Show(std::move(verses));
    page.render(&screen);
    benchmark::DoNotOptimize(screen.constBits());
  }
  state.counters["verses kept"] = static_cast<double>(kept);
}

void WithEmptyStore(benchmark::State& state) { ShowPsalm119(state, false); }
BENCHMARK(WithEmptyStore)->Unit(benchmark::kMillisecond);

void WithFullStore(benchmark::State& state) { ShowPsalm119(state, true); }
BENCHMARK(WithFullStore)->Unit(benchmark::kMillisecond);

// The store's part of the full case: the chapter's entries read.
void ChapterOfFullStore(benchmark::State& state) {
  TStudyStore& store = Store(true);
  for (auto _ : state) benchmark::DoNotOptimize(store.Chapter(kPsalms, kLongestChapter));
}
BENCHMARK(ChapterOfFullStore)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::TBenchApplication application(argc, argv);
  return bench::RunBenchmarks(argc, argv, [](const bench::TResults& results) {
    return std::vector<bench::TFigure>{
        bench::TimeRatio(results, "WithFullStore", "WithEmptyStore", 1.1),
        bench::Milliseconds(results, "WithFullStore", "Psalm 119 with a full store")};
  });
}
