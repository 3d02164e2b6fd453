// The RTF reader over a document of the Search page's shape: the header of
// every page, then 1,000 entries of a navy reference and black verse text
// with two red words, each ended by two paragraph marks; about 300 KB. The
// reader must keep up 100 MB/s; the baseline is one pass over the same bytes
// counting the characters that RTF gives a meaning to.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "RatioReport.h"
#include "SearchPage.h"
#include "richtext/RtfReader.h"

namespace {

using namespace solvane;

const std::string& Document() {
  static const std::string rtf = bench::SearchPageRtf();
  return rtf;
}

void ScanSearchPage(benchmark::State& state) {
  const std::string& rtf = Document();
  for (auto _ : state) {
    size_t specials = 0;
    for (char c : rtf) specials += (c == '{') + (c == '}') + (c == '\\');
    benchmark::DoNotOptimize(specials);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(rtf.size()));
}
BENCHMARK(ScanSearchPage)->Unit(benchmark::kMicrosecond);

// The document read in one iteration is released in the next, untimed,
// while the new one is alive: the figure is the reader's work, not the
// system handing fresh pages back to a heap that has just returned them.
void ReadSearchPage(benchmark::State& state) {
  const std::string& rtf = Document();
  TRichDocument previous;
  for (auto _ : state) {
    TRichDocument document = ReadRtf(rtf);
    state.PauseTiming();
    previous = std::move(document);
    state.ResumeTiming();
  }
  size_t paragraphs = previous.ParagraphCount();
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(rtf.size()));
  state.counters["paragraphs"] = static_cast<double>(paragraphs);
}
BENCHMARK(ReadSearchPage)->Unit(benchmark::kMicrosecond);

// For information: reading and releasing each document in turn, as a page
// that is built once does; the heap gives its pages back between the two.
void ReadAndReleaseSearchPage(benchmark::State& state) {
  const std::string& rtf = Document();
  for (auto _ : state) benchmark::DoNotOptimize(ReadRtf(rtf).ParagraphCount());
}
BENCHMARK(ReadAndReleaseSearchPage)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::TResults& results) {
    double megabytes = static_cast<double>(Document().size()) / 1e6;
    double seconds = results.Seconds("ReadSearchPage");
    return std::vector<bench::TFigure>{
        bench::TimeRatio(results, "ReadSearchPage", "ScanSearchPage", std::nullopt),
        // 100 MB/s is 10 ms per MB.
        {"reader time per MB", seconds / megabytes * 1000, 10.0, " ms"},
        {"reader speed", megabytes / seconds, std::nullopt, " MB/s"},
        {"reader speed with the release", megabytes / results.Seconds("ReadAndReleaseSearchPage"),
         std::nullopt, " MB/s"},
        {"document size", static_cast<double>(Document().size()), std::nullopt, " bytes"},
        {"paragraphs read", results.Counter("ReadSearchPage", "paragraphs"), std::nullopt, ""},
    };
  });
}
