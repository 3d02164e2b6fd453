// The Study page over 100,000 entries: the list from the store to the model
// ready and the view laid out and painted, against the store's read alone;
// and one keystroke of the filter with the list painted again, against a
// plain scan for the same word over the same texts.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QLineEdit>
#include <QTreeView>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BenchApplication.h"
#include "LongestChapter.h"
#include "RatioReport.h"
#include "library/study/StudyStore.h"
#include "study/StudyPage.h"
#include "support/TempFolder.h"

namespace {

using namespace solvane;

constexpr int kEntries = 100'000;

// A third of each kind, spread over the Bible and over ten years.
TStudyRecord Record(int index) {
  TStudyRecord record;
  TStudyEntry& entry = record.Entry;
  entry.Kind = static_cast<TStudyKind>(1 + index % 3);
  entry.Verse = {1 + index % 66, 1 + (index / 66) % 50, 1 + (index / 3300) % 30};
  entry.LastVerse = entry.Verse.Verse + (entry.Kind == TStudyKind::Highlight ? index % 3 : 0);
  entry.Made = entry.Changed = 1'400'000'000 + static_cast<int64_t>(index) * 3000;
  std::string number = std::to_string(index);
  if (entry.Kind == TStudyKind::Bookmark) {
    entry.Label = "Bookmark on a verse worth keeping, " + number;
    entry.Folder = "Folder " + std::to_string(index % 20);
  } else if (entry.Kind == TStudyKind::Highlight) {
    entry.Colour = static_cast<THighlightColour>(1 + index % kHighlightColourCount);
  } else {
    entry.Plain = "A note of some length on this verse, number " + number + "\nand a second line";
    record.Rtf = "{\\rtf1\\ansi " + entry.Plain + "\\par}";
  }
  return record;
}

TStudyStore& Store() {
  static test::TTempFolder folder;
  static std::unique_ptr<TStudyStore> store = [] {
    std::string problem;
    auto opened = TStudyStore::Open(folder.Path() + "study.sqlite", problem);
    if (!opened) throw std::runtime_error(problem);
    std::vector<TStudyRecord> records;
    for (int index = 0; index < kEntries; ++index) records.push_back(Record(index));
    opened->Merge(records);
    return opened;
  }();
  return *store;
}

// The page at a normal size, on the store, for the whole run.
TStudyPage& Page() {
  static TStudyPage* page = [] {
    bench::ModuleWithLongestChapter();  // the titles the references are named in
    auto* shown = new TStudyPage(nullptr);
    shown->ApplyLanguage();
    shown->resize(800, 600);
    shown->SetStore(&Store());
    shown->show();
    return shown;
  }();
  return *page;
}

void Paint(QWidget& page) {
  static QImage screen(page.size(), QImage::Format_ARGB32_Premultiplied);
  page.render(&screen);
  benchmark::DoNotOptimize(screen.constBits());
}

void StoreReadAlone(benchmark::State& state) {
  TStudyStore& store = Store();
  size_t count = 0;
  for (auto _ : state) count = store.Entries().Entries.size();
  state.counters["entries"] = static_cast<double>(count);
}
BENCHMARK(StoreReadAlone)->Unit(benchmark::kMillisecond);

void ListEveryEntry(benchmark::State& state) {
  TStudyPage& page = Page();
  auto* list = page.findChild<QTreeView*>("ListStudy");
  for (auto _ : state) {
    page.Refresh();
    list->doItemsLayout();
    Paint(page);
  }
  state.counters["rows"] = list->model()->rowCount();
}
BENCHMARK(ListEveryEntry)->Unit(benchmark::kMillisecond);

// The same word looked for in texts of the same lengths, without a model or a view.
void PlainScan(benchmark::State& state) {
  std::vector<std::u16string> texts;
  for (int index = 0; index < kEntries; ++index)
    texts.push_back(u"a note of some length on this verse, number " +
                    std::u16string(std::to_string(index).begin(), std::to_string(index).end()) +
                    u"\nand a second line\ngenesis 1:1");
  size_t found = 0;
  bool longer = false;
  for (auto _ : state) {
    std::u16string word = longer ? u"number 12" : u"number 1";
    longer = !longer;
    found = std::ranges::count_if(
        texts, [&](const std::u16string& text) { return text.find(word) != std::u16string::npos; });
  }
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(PlainScan)->Unit(benchmark::kMillisecond);

// Typing "2" after "number 1", then taking it back: one keystroke each.
void FilterKeystroke(benchmark::State& state) {
  TStudyPage& page = Page();
  page.Refresh();
  auto* edit = page.findChild<QLineEdit*>("EditStudyFind");
  auto* list = page.findChild<QTreeView*>("ListStudy");
  edit->setText("number 1");
  bool longer = false;
  for (auto _ : state) {
    if (longer) edit->backspace();
    else edit->insert("2");
    longer = !longer;
    list->doItemsLayout();
    Paint(page);
  }
  state.counters["rows"] = list->model()->rowCount();
  edit->clear();
}
BENCHMARK(FilterKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::TBenchApplication application(argc, argv);
  return bench::RunBenchmarks(argc, argv, [](const bench::TResults& results) {
    return std::vector<bench::TFigure>{
        bench::TimeRatio(results, "ListEveryEntry", "StoreReadAlone", std::nullopt),
        bench::Milliseconds(results, "ListEveryEntry", "100,000 entries listed", 100),
        bench::TimeRatio(results, "FilterKeystroke", "PlainScan", std::nullopt),
        bench::Milliseconds(results, "FilterKeystroke", "a filter keystroke", 50)};
  });
}
