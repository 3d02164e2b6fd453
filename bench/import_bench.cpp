// solvane-import of the KJV against the SWORD library itself going through
// every verse of the module and giving it as plain text, in the same run.
// Needs the sword-text-kjv module; without it there is nothing to measure.

#include <benchmark/benchmark.h>
#include <markupfiltmgr.h>
#include <swmgr.h>
#include <swmodule.h>
#include <versekey.h>

#include <cstring>
#include <functional>
#include <stdexcept>

#include "RatioReport.h"
#include "import/BibleImport.h"
#include "import/ModuleWriter.h"
#include "import/SwordModules.h"
#include "import/VerseText.h"
#include "support/TempFolder.h"

namespace {

using namespace solvane;

constexpr const char* kKjv = "engKJV2006eb";

sword::SWModule& ModuleOf(sword::SWMgr& library) {
  sword::SWModule* module = import::FindModule(library, kKjv);
  if (!module) throw std::runtime_error(std::string(kKjv) + " is not installed");
  return *module;
}

// Every verse of the module's versification, without introductions, as a
// SWORD program goes through a Bible; returns the number of verses.
size_t ForEachVerse(sword::SWModule& module, const std::function<void()>& visit) {
  dynamic_cast<sword::VerseKey&>(*module.getKey()).setIntros(false);
  size_t verses = 0;
  for (module.setPosition(sword::TOP); !module.popError(); module.increment()) {
    visit();
    ++verses;
  }
  return verses;
}

void SwordStripText(benchmark::State& state) {
  static sword::SWMgr library;
  sword::SWModule& module = ModuleOf(library);
  size_t verses = 0;
  for (auto _ : state) {
    verses =
        ForEachVerse(module, [&] { benchmark::DoNotOptimize(std::strlen(module.stripText())); });
  }
  state.counters["verses"] = static_cast<double>(verses);
}
BENCHMARK(SwordStripText)->Unit(benchmark::kMillisecond)->Iterations(3);

void SwordRenderPlainText(benchmark::State& state) {
  static sword::SWMgr library(new sword::MarkupFilterMgr(sword::FMT_PLAIN));
  sword::SWModule& module = ModuleOf(library);
  size_t verses = 0;
  for (auto _ : state) {
    verses = ForEachVerse(module, [&] { benchmark::DoNotOptimize(module.renderText().size()); });
  }
  state.counters["verses"] = static_cast<double>(verses);
}
BENCHMARK(SwordRenderPlainText)->Unit(benchmark::kMillisecond)->Iterations(3);

// Only reading the entries, which every way of rendering them must do.
void SwordRawEntries(benchmark::State& state) {
  static sword::SWMgr library;
  sword::SWModule& module = ModuleOf(library);
  for (auto _ : state) {
    ForEachVerse(module, [&] { benchmark::DoNotOptimize(module.getRawEntryBuf().size()); });
  }
}
BENCHMARK(SwordRawEntries)->Unit(benchmark::kMillisecond)->Iterations(5);

// The whole import as solvane-import does it, the module file written.
void ImportKjv(benchmark::State& state) {
  static sword::SWMgr library;
  sword::SWModule& module = ModuleOf(library);
  test::TTempFolder folder;
  int verses = 0;
  for (auto _ : state) {
    import::TImportedBible bible = import::ImportBible(module);
    import::WriteModuleFile(folder.Path() + "engKJV2006eb.txt", bible.Bytes);
    verses = bible.VerseCount;
  }
  state.counters["verses"] = verses;
}
BENCHMARK(ImportKjv)->Unit(benchmark::kMillisecond)->Iterations(5);

// One verse of `tags` spans opened and as many end tags that match none of
// them: each end tag must be found to be unmatched without going through the
// spans still open, or the time grows with the square of the tags.
void RenderUnmatchedEndTags(benchmark::State& state, int tags) {
  std::string raw;
  for (int i = 0; i < tags; ++i) raw += "<hi>";
  raw += "a";
  for (int i = 0; i < tags; ++i) raw += "</note>";
  for (auto _ : state) {
    benchmark::DoNotOptimize(import::RenderVerseText(raw, import::TSourceMarkup::Osis));
  }
}
BENCHMARK_CAPTURE(RenderUnmatchedEndTags, 10000, 10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderUnmatchedEndTags, 100000, 100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::TResults& results) {
    return std::vector<bench::TFigure>{
        bench::TimeRatio(results, "ImportKjv", "SwordStripText", 2.0),
        bench::TimeRatio(results, "ImportKjv", "SwordRenderPlainText", std::nullopt),
        bench::TimeRatio(results, "ImportKjv", "SwordRawEntries", std::nullopt),
        // Ten times the tags should take about ten times as long.
        bench::TimeRatio(results, "RenderUnmatchedEndTags/100000", "RenderUnmatchedEndTags/10000",
                         20.0),
        bench::Milliseconds(results, "ImportKjv", "import time"),
        bench::Milliseconds(results, "SwordStripText", "SWORD stripText time"),
        {"verses written", results.Counter("ImportKjv", "verses"), std::nullopt, ""},
    };
  });
}
