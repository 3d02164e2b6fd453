// Notes made to freeze the window, each loaded into a shown rich text
// control and painted, against ordinary prose of a megabyte loaded the same
// way (about 40 ms). The largest of each shape a page takes, which Qt once
// took minutes over or never finished, shows within the second a person
// waits, 25 times the megabyte of prose; ten megabytes of prose cost little
// more a byte than one, and a quarter of a million short paragraphs a few
// times as much, each paragraph being a block of Qt's own.

#include <benchmark/benchmark.h>

#include <string>

#include "BenchApplication.h"
#include "RatioReport.h"
#include "ShownEdit.h"
#include "platform/RichEditBase.h"
#include "support/LargeText.h"

namespace {

using namespace solvane;
using bench::Shown;
using test::Repeated;
using test::Rtf;

// Paragraphs of about 600 characters, some words bold.
std::string Prose(size_t bytes) {
  const std::string sentence =
      "And the LORD said unto \\b Moses\\b0 , Behold, I will rain bread from heaven for you. ";
  return Rtf(Repeated(Repeated(sentence, 7) + "\\par\r\n", bytes / (sentence.size() * 7 + 6)));
}

// The notes are shown as a user sees them: loaded and their first screen
// painted; the rest Qt lays out while the window answers.
void ShowNotes(benchmark::State& state, const std::string& rtf) {
  TRichEditBase& edit = Shown<TRichEditBase>();
  for (auto _ : state) {
    edit.LoadFromStream(rtf);
    edit.viewport()->repaint();
  }
  state.counters["rtf_bytes"] = static_cast<double>(rtf.size());
}

void ProseOfAMegabyte(benchmark::State& state) { ShowNotes(state, Prose(1'000'000)); }
BENCHMARK(ProseOfAMegabyte)->Unit(benchmark::kMillisecond);

void ProseOfTenMegabytes(benchmark::State& state) { ShowNotes(state, Prose(10'000'000)); }
BENCHMARK(ProseOfTenMegabytes)->Unit(benchmark::kMillisecond)->Iterations(3);

void OneWordOfAMillionLetters(benchmark::State& state) {
  ShowNotes(state, Rtf(std::string(1'000'000, 'a')));
}
BENCHMARK(OneWordOfAMillionLetters)->Unit(benchmark::kMillisecond);

void OneWordOf100000Runs(benchmark::State& state) {
  ShowNotes(state, Rtf(Repeated("\\b a\\b0 \\i b\\i0 ", 50'000)));
}
BENCHMARK(OneWordOf100000Runs)->Unit(benchmark::kMillisecond);

void ShortParagraphs(benchmark::State& state) {
  ShowNotes(state, Rtf(Repeated("A line of a poem.\\par\r\n", 250'000)));
}
BENCHMARK(ShortParagraphs)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  bench::TBenchApplication application(argc, argv);
  return bench::RunBenchmarks(argc, argv, [](const bench::TResults& results) {
    auto perByte = [&](const char* name, std::optional<double> limit) {
      bench::TFigure figure = bench::TimeRatio(results, name, "ProseOfAMegabyte", limit);
      double bytes = results.Counter(name, "rtf_bytes");
      double baseline = results.Counter("ProseOfAMegabyte", "rtf_bytes");
      figure.Label += " per byte";
      figure.Value /= bytes / baseline;
      return figure;
    };
    return std::vector<bench::TFigure>{
        perByte("ProseOfTenMegabytes", 2),
        bench::TimeRatio(results, "OneWordOfAMillionLetters", "ProseOfAMegabyte", 25),
        bench::TimeRatio(results, "OneWordOf100000Runs", "ProseOfAMegabyte", 25),
        perByte("ShortParagraphs", 6),
    };
  });
}
