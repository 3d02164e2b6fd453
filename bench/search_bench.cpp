// Whole-Bible searches (Every word, case ignored) with the whole Search page
// built, against the least any search must do: count the same word in the
// module file's raw bytes, ignoring ASCII case. A rare word measures the
// scan of every verse, a common one the thousand entries of a full page, a
// phrase the scan for a longer sequence.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "Baseline.h"
#include "RatioReport.h"
#include "SyntheticModule.h"
#include "library/AtomicFile.h"
#include "library/BibleText.h"
#include "library/Library.h"
#include "library/Shelf.h"
#include "library/search/SearchIndex.h"
#include "library/search/SearchPage.h"

namespace {

using namespace solvane;

constexpr std::string_view kRareWord = "Methuselah";
constexpr std::string_view kCommonWord = "the";
constexpr std::string_view kPhrase = "unto the people";

// The generated text repeats two dozen words; a rare one is planted in
// place of every 2,000th "children".
std::string WithRareWord(std::string text) {
  constexpr std::string_view kReplaced = "children";
  size_t seen = 0;
  for (size_t at = text.find(kReplaced); at != std::string::npos;
       at = text.find(kReplaced, at + 1)) {
    if (++seen % 2000 == 0) text.replace(at, kReplaced.size(), kRareWord);
  }
  return text;
}

// The library started with the module loaded, and the module file's bytes,
// for the whole run.
struct TModule {
  bench::TBenchHome Home{1};
  TFileBytes Bytes;

  TModule() {
    WriteFileAtomically(Home.ModulePath(0), WithRareWord(bench::SyntheticModuleText(0)));
    Bytes = bench::ReadIntoOneBuffer(Home.ModulePath(0));
    LibraryStartup();
    LoadBible();
  }
};

const TModule& Module() {
  static const TModule module;
  return module;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// After an occurrence the count goes on behind it.
size_t CountIgnoringAsciiCase(std::string_view text, std::string_view anyCase) {
  std::string word(anyCase);
  for (char& c : word) c = AsciiLower(c);
  size_t count = 0;
  for (size_t at = 0; at + word.size() <= text.size(); ++at) {
    if (AsciiLower(text[at]) != word[0]) continue;
    size_t i = 1;
    while (i < word.size() && AsciiLower(text[at + i]) == word[i]) ++i;
    if (i < word.size()) continue;
    ++count;
    at += word.size() - 1;
  }
  return count;
}

void CountInRawBytes(benchmark::State& state, std::string_view word) {
  std::string_view bytes = Module().Bytes.View();
  size_t count = 0;
  for (auto _ : state) {
    count = CountIgnoringAsciiCase(bytes, word);
    benchmark::DoNotOptimize(count);
  }
  state.counters["occurrences"] = static_cast<double>(count);
}

std::u16string Wide(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

void Search(benchmark::State& state, std::string_view query, TSearchKind kind) {
  Module();
  TSearchOptions options;
  options.Kind = kind;
  std::u16string wide = Wide(query);
  BuildSearchPage(wide, options);  // the first search of the module makes its index
  TSearchPage page;
  for (auto _ : state) {
    page = BuildSearchPage(wide, options);
    benchmark::DoNotOptimize(page.Document.data());
  }
  state.counters["verses"] = page.Count;
  state.counters["bytes"] = static_cast<double>(page.Document.size());
}

// The first search of a module, which also makes the index of its verses.
void FirstSearch(benchmark::State& state) {
  Module();
  TSearchOptions options;
  for (auto _ : state) {
    CurrentBibleRecord().SearchIndex.reset();
    benchmark::DoNotOptimize(BuildSearchPage(Wide(kRareWord), options).Count);
  }
}

void RareInRawBytes(benchmark::State& state) { CountInRawBytes(state, kRareWord); }
void SearchRare(benchmark::State& state) { Search(state, kRareWord, TSearchKind::EveryWord); }
void CommonInRawBytes(benchmark::State& state) { CountInRawBytes(state, kCommonWord); }
void SearchCommon(benchmark::State& state) { Search(state, kCommonWord, TSearchKind::EveryWord); }
void PhraseInRawBytes(benchmark::State& state) { CountInRawBytes(state, kPhrase); }
void SearchPhrase(benchmark::State& state) { Search(state, kPhrase, TSearchKind::Phrase); }

BENCHMARK(RareInRawBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(SearchRare)->Unit(benchmark::kMicrosecond);
BENCHMARK(CommonInRawBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(SearchCommon)->Unit(benchmark::kMicrosecond);
BENCHMARK(PhraseInRawBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(SearchPhrase)->Unit(benchmark::kMicrosecond);
BENCHMARK(FirstSearch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::TResults& results) {
    std::vector<bench::TFigure> figures{
        bench::TimeRatio(results, "SearchRare", "RareInRawBytes", 2.0),
        bench::TimeRatio(results, "SearchCommon", "CommonInRawBytes", 4.0),
        bench::TimeRatio(results, "SearchPhrase", "PhraseInRawBytes", 2.0),
        bench::TimeRatio(results, "FirstSearch", "RareInRawBytes", std::nullopt),
    };
    for (const char* name : {"SearchRare", "SearchCommon", "SearchPhrase", "FirstSearch"})
      figures.push_back(bench::Milliseconds(results, name, std::string(name) + " time"));
    figures.push_back(
        {"verses of the rare word", results.Counter("SearchRare", "verses"), std::nullopt, ""});
    figures.push_back(
        {"verses of the common word", results.Counter("SearchCommon", "verses"), std::nullopt, ""});
    figures.push_back(
        {"verses of the phrase", results.Counter("SearchPhrase", "verses"), std::nullopt, ""});
    return figures;
  });
}
