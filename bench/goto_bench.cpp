// Going to a reference on a whole-Bible module, whose Psalm 119 has its real
// 176 verses: from Enter in the go-to box
// to the painted chapter, against the same chapter rendered and painted as
// a click in the chapter list shows it (Psalm 119, the longest, and
// Genesis 1); and one typed reference read into its verse, against a plain
// copy of its text.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <string>

#include "BenchApplication.h"
#include "LongestChapter.h"
#include "RatioReport.h"
#include "app/MainForm.h"
#include "app/Windows.h"
#include "library/ActiveVerse.h"
#include "library/Charsets.h"
#include "library/Library.h"
#include "library/ReferenceReader.h"
#include "library/SwordLocales.h"
#include "view/GotoBox.h"
#include "view/SuperRichEdit.h"

namespace {

using namespace solvane;

TMainForm& Started() {
  static TMainForm* form = [] {
    bench::ModuleWithLongestChapter();
    CreateWindows();
    Windows.MainForm->resize(1000, 700);
    Windows.MainForm->show();
    return Windows.MainForm;
  }();
  return *form;
}

void Paint(TMainForm& form) {
  form.findChild<TSuperRichEdit*>("RichEditBible")->viewport()->repaint();
}

// Between iterations the page shows another chapter, as before a click.
void ShowOtherChapter(benchmark::State& state, TMainForm& form) {
  state.PauseTiming();
  ActiveVerse = {40, 1, 1};
  form.RenderChapter();
  state.ResumeTiming();
}

void ClickChapter(benchmark::State& state, uint8_t book, uint8_t chapter) {
  TMainForm& form = Started();
  for (auto _ : state) {
    ShowOtherChapter(state, form);
    ActiveVerse = {book, chapter, 1};
    form.RenderChapter();
    Paint(form);
  }
}

// The box is opened and the reference typed before the timing; Enter is a
// real key event in the box's edit.
void EnterInGotoBox(benchmark::State& state, const char* reference) {
  TMainForm& form = Started();
  auto* command = form.findChild<QAction*>("GotoCmd");
  auto* edit = form.findChild<QLineEdit*>("EditGoto");
  for (auto _ : state) {
    ShowOtherChapter(state, form);
    state.PauseTiming();
    command->trigger();
    edit->setText(reference);
    state.ResumeTiming();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    Paint(form);
  }
}

void ClickPsalm119(benchmark::State& state) { ClickChapter(state, 19, 119); }
void GotoPsalm119(benchmark::State& state) { EnterInGotoBox(state, "Ps 119"); }
// The verse selected far down the chapter makes the page lay out that far.
void GotoPsalm119Verse105(benchmark::State& state) { EnterInGotoBox(state, "Ps 119:105"); }
void ClickGenesis1(benchmark::State& state) { ClickChapter(state, 1, 1); }
void GotoGenesis1(benchmark::State& state) { EnterInGotoBox(state, "Gen 1:3"); }
BENCHMARK(ClickPsalm119)->Unit(benchmark::kMillisecond);
BENCHMARK(GotoPsalm119)->Unit(benchmark::kMillisecond);
BENCHMARK(GotoPsalm119Verse105)->Unit(benchmark::kMillisecond);
BENCHMARK(ClickGenesis1)->Unit(benchmark::kMillisecond);
BENCHMARK(GotoGenesis1)->Unit(benchmark::kMillisecond);

// The names of every locale file of this machine are in the index, as in
// the box; the first read builds it, before the timing.
TReferenceReader& Reader() {
  Started();
  static TReferenceReader reader(ReadSwordLocales(SwordLocalesFolder()));
  reader.Read(u"Gen 1:1");
  return reader;
}

void CopyReferenceText(benchmark::State& state, std::u16string_view text) {
  for (auto _ : state) {
    std::u16string copy(text);
    benchmark::DoNotOptimize(copy.data());
  }
}

void ReadReference(benchmark::State& state, std::u16string_view text) {
  TReferenceReader& reader = Reader();
  for (auto _ : state) benchmark::DoNotOptimize(reader.Read(text));
}

// The last verse of the longest book's longest chapter is found past most
// of the book's lines; a title's tail is found after the whole names.
const struct {
  const char* Name;
  std::u16string_view Text;
} kReferences[] = {{"FirstCorinthians", u"1 Cor 13:4-7"},
                   {"Psalm119Verse176", u"Ps 119:176"},
                   {"RussianJohn", u"Иоанна 3:16"},
                   {"Jn3Space16", u"jn3 16"}};

// Registered by name, one pair for each reference.
void RegisterReferences() {
  for (const auto& reference : kReferences) {
    std::u16string_view text = reference.Text;
    benchmark::RegisterBenchmark(
        (std::string("Copy") + reference.Name).c_str(),
        [text](benchmark::State& state) { CopyReferenceText(state, text); })
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("Read") + reference.Name).c_str(),
                                 [text](benchmark::State& state) { ReadReference(state, text); })
        ->Unit(benchmark::kMicrosecond);
  }
}

bench::TFigure Microseconds(const bench::TResults& results, const std::string& name) {
  return {"read " + name, results.Seconds(name) * 1e6, 20.0, " us"};
}

std::vector<bench::TFigure> Judge(const bench::TResults& results) {
  std::vector<bench::TFigure> figures{
      bench::TimeRatio(results, "GotoPsalm119", "ClickPsalm119", 1.2),
      bench::TimeRatio(results, "GotoGenesis1", "ClickGenesis1", 1.2),
      bench::TimeRatio(results, "GotoPsalm119Verse105", "ClickPsalm119", {}),
      bench::Milliseconds(results, "GotoPsalm119", "Enter to painted, Psalm 119"),
      bench::Milliseconds(results, "GotoGenesis1", "Enter to painted, Genesis 1"),
  };
  for (const auto& reference : kReferences) {
    std::string name = reference.Name;
    figures.push_back(bench::TimeRatio(results, "Read" + name, "Copy" + name, {}));
    figures.push_back(Microseconds(results, "Read" + name));
  }
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  UnicodePlatform = true;
  bench::TBenchApplication application(argc, argv);
  RegisterReferences();
  int status = bench::RunBenchmarks(argc, argv, Judge);
  DestroyWindows();
  LibraryRelease();
  return status;
}
