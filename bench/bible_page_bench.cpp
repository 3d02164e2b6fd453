// The Bible page document of the longest chapter, Psalm 119, against the
// least any page of it must do: copy the book's raw lines into one string.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "RatioReport.h"
#include "SyntheticModule.h"
#include "library/BibleText.h"
#include "library/Library.h"
#include "library/Shelf.h"
#include "library/pages/BiblePage.h"

namespace {

using namespace solvane;

constexpr int kPsalms = 19;
constexpr int kLongestChapter = 119;
constexpr size_t kVersesOfPsalm119 = 176;
constexpr std::string_view kPsalm119Prefix = "19\t119\t";

bool InPsalm119(std::string_view line) { return line.starts_with(kPsalm119Prefix); }

// The synthetic module spreads its verses evenly over the chapters; the
// real Psalm 119 has 176, which the benchmark restores by repeating the
// chapter's texts under the missing verse numbers.
void LengthenPsalm119(RBible& bible) {
  static std::vector<std::string> added;  // the record's new lines point into these
  TBookLines& lines = bible.Lines[kPsalms];
  auto first = std::find_if(lines.begin(), lines.end(), InPsalm119);
  auto last = std::find_if_not(first, lines.end(), InPsalm119);
  const std::vector<std::string_view> chapter(first, last);
  added.reserve(kVersesOfPsalm119);
  for (size_t verse = chapter.size() + 1; verse <= kVersesOfPsalm119; ++verse) {
    std::string_view text = chapter[verse % chapter.size()];
    text.remove_prefix(text.find('\t', kPsalm119Prefix.size()));
    added.push_back(std::string(kPsalm119Prefix) + std::to_string(verse) + std::string(text));
  }
  lines.insert(last, added.begin(), added.end());
}

// The library started with one whole-Bible module loaded, for the whole run.
const RBible& LoadedModule() {
  static const bench::TBenchHome home(1);
  static const bool started = [] {
    LibraryStartup();
    LoadBible();
    LengthenPsalm119(CurrentBibleRecord());
    return true;
  }();
  benchmark::DoNotOptimize(started);
  return CurrentBibleRecord();
}

size_t VersesOfPsalm119() {
  const TBookLines& lines = LoadedModule().Lines[kPsalms];
  return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), InPsalm119));
}

void CopyBookLines(benchmark::State& state) {
  const TBookLines& lines = LoadedModule().Lines[kPsalms];
  for (auto _ : state) {
    std::string copy;
    for (std::string_view line : lines) copy.append(line);
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(CopyBookLines)->Unit(benchmark::kMicrosecond);

void BuildPsalm119(benchmark::State& state) {
  LoadedModule();
  size_t size = 0;
  for (auto _ : state) {
    TBiblePage page = BuildBiblePage(kPsalms, kLongestChapter);
    size = page.Document.size();
    benchmark::DoNotOptimize(page.Document.data());
  }
  state.counters["bytes"] = static_cast<double>(size);
  state.counters["verses"] = static_cast<double>(VersesOfPsalm119());
}
BENCHMARK(BuildPsalm119)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::TResults& results) {
    std::vector<bench::TFigure> figures{
        bench::TimeRatio(results, "BuildPsalm119", "CopyBookLines", 3.0)};
    figures.push_back(
        {"document size", results.Counter("BuildPsalm119", "bytes"), std::nullopt, " bytes"});
    figures.push_back(
        {"verses of Psalm 119", results.Counter("BuildPsalm119", "verses"), std::nullopt, ""});
    return figures;
  });
}
