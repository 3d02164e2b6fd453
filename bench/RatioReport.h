#pragma once
// How a benchmark program reports: it runs its benchmarks with a reporter
// that keeps what each one measured, and then prints every figure against
// its target, as "ratio X/Y = r (target <= t)". Ratios compare a library
// path with a baseline measured in the same run, so that they hold on a
// slow machine as on a fast one.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace solvane::bench {

// What the benchmarks measured, by the name they were registered with:
// real time per iteration (the best over repetitions) and user counters.
class TResults {
 public:
  void Add(const std::string& name, double seconds, std::map<std::string, double> counters);
  // Both throw std::runtime_error for a benchmark that did not run.
  double Seconds(const std::string& name) const;
  double Counter(const std::string& name, const std::string& counter) const;

 private:
  struct TMeasured {
    double Seconds = 0;
    std::map<std::string, double> Counters;
  };
  const TMeasured& Find(const std::string& name) const;

  std::map<std::string, TMeasured> measured_;
};

// One printed figure; without a limit it is shown for information.
struct TFigure {
  std::string Label;
  double Value = 0;
  std::optional<double> Limit;
  std::string Unit;
};

TFigure TimeRatio(const TResults& results, const std::string& name, const std::string& baseline,
                  std::optional<double> limit);

// The time of one iteration of `name` in milliseconds, against `limit` where
// one is given.
TFigure Milliseconds(const TResults& results, const std::string& name, const std::string& label,
                     std::optional<double> limit = std::nullopt);

// A wait in frames of a 60 Hz screen: how many frames the user sees go by.
TFigure Frames(const TFigure& milliseconds);

using TJudge = std::function<std::vector<TFigure>(const TResults&)>;

// Runs the benchmarks chosen on the command line and prints the figures
// that `judge` draws from them. Returns 1 when a figure misses its target
// or cannot be computed, else 0.
int RunBenchmarks(int argc, char** argv, const TJudge& judge);

}  // namespace solvane::bench
