/*
 * Runs the registered benchmarks through a console reporter that also copies their results into a
 * TResults, then hands that store to the caller's judge and prints the figures it returns. The
 * judge runs only after the last benchmark, so a figure may combine two of them whatever their
 * order. A name left out by the command line's filter surfaces as an exception from the lookup,
 * which ends the run with status 1 and no figures.
 */
#include "RatioReport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace solvane::bench {

namespace {

class TKeepingReporter : public benchmark::ConsoleReporter {
 public:
  explicit TKeepingReporter(TResults& results) : results_(results) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Aggregate rows such as mean or median are not runs of their own and are skipped; the zero
      // test also protects the division below.
      if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
      std::map<std::string, double> counters;
      for (const auto& [key, counter] : run.counters) counters[key] = counter.value;
      // The accumulated time covers all iterations of the run: 0.5 s over 100 iterations is kept
      // as 0.005.
      results_.Add(run.run_name.function_name,
                   run.real_accumulated_time / static_cast<double>(run.iterations),
                   std::move(counters));
    }
  }

 private:
  TResults& results_;
};

void PrintFigure(const TFigure& figure) {
  // Whole numbers of bytes read better without an exponent.
  const char* format = figure.Value >= 1000 ? "%s = %.0f%s" : "%s = %.3g%s";
  std::printf(format, figure.Label.c_str(), figure.Value, figure.Unit.c_str());
  if (figure.Limit) std::printf(" (target <= %g%s)", *figure.Limit, figure.Unit.c_str());
  // A figure equal to its limit passes, by the same test that decides the exit status.
  if (figure.Limit && figure.Value > *figure.Limit) std::printf("  MISSED");
  std::printf("\n");
}

}  // namespace

void TResults::Add(const std::string& name, double seconds,
                   std::map<std::string, double> counters) {
  auto [it, fresh] = measured_.try_emplace(name);
  // Time and counters are replaced together, so they come from the same repetition. Without
  // `fresh`, the new entry's 0 seconds would beat every measurement.
  if (fresh || seconds < it->second.Seconds) it->second = {seconds, std::move(counters)};
}

const TResults::TMeasured& TResults::Find(const std::string& name) const {
  auto it = measured_.find(name);
  if (it == measured_.end()) throw std::runtime_error(name + " was not measured");
  return it->second;
}

double TResults::Seconds(const std::string& name) const { return Find(name).Seconds; }

double TResults::Counter(const std::string& name, const std::string& counter) const {
  const TMeasured& measured = Find(name);
  auto it = measured.Counters.find(counter);
  if (it == measured.Counters.end())
    throw std::runtime_error(name + " has no counter " + counter);
  return it->second;
}

TFigure TimeRatio(const TResults& results, const std::string& name, const std::string& baseline,
                  std::optional<double> limit) {
  return {"ratio " + name + "/" + baseline, results.Seconds(name) / results.Seconds(baseline),
          limit, ""};
}

TFigure Milliseconds(const TResults& results, const std::string& name, const std::string& label,
                     std::optional<double> limit) {
  return {label, results.Seconds(name) * 1000, limit, " ms"};
}

TFigure Frames(const TFigure& milliseconds) {
  constexpr double kFrameMilliseconds = 1000.0 / 60;
  // The result is not rounded: 50 ms gives 3 frames, 25 ms gives 1.5.
  return {"frames of 16.7 ms it takes", milliseconds.Value / kFrameMilliseconds, std::nullopt, ""};
}

int RunBenchmarks(int argc, char** argv, const TJudge& judge) {
  benchmark::Initialize(&argc, argv);
  // Initialize has removed the flags it knows, so whatever is left is a mistake.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  TResults results;
  TKeepingReporter reporter(results);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::vector<TFigure> figures;
  try {
    figures = judge(results);
  } catch (const std::runtime_error& error) {
    std::printf("no figures: %s\n", error.what());
    return 1;
  }
  std::for_each(figures.begin(), figures.end(), PrintFigure);
  bool met = std::all_of(figures.begin(), figures.end(), [](const TFigure& figure) {
    return !figure.Limit || figure.Value <= *figure.Limit;
  });
  return met ? 0 : 1;
}

}  // namespace solvane::bench
