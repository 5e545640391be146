/*
 * Runs the registered benchmarks and then prints a table of ratios between their times. Measure
 * hands work to the benchmark library, while Compare and Report only queue a line in a shared
 * list. The reporter notes one time per name during the run, and PrintRatios looks up the queued
 * names afterwards, so all registration has to come before the run.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "ratios.h"

namespace {

// An empty numerator marks a line from Report, whose finished ratio is in `scale`.
struct Ratio {
  std::string label, numerator, denominator;
  double scale;
};

std::vector<Ratio> ratios;

/// Keeps the best time of each benchmark, which is the one that the rest of the machine disturbed least.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    const auto best = std::ranges::min_element(runs, {}, &Run::GetAdjustedRealTime);
    // Means and other aggregates of repeated runs are not times of a run, and would overwrite the
    // best one.
    if (best->run_type != Run::RT_Iteration) return;
    // The function name lacks suffixes such as "/real_time" or "/threads:8", so it equals the name
    // that Compare was given.
    m_times[best->run_name.function_name] = best->GetAdjustedRealTime();
    ConsoleReporter::ReportRuns({*best});
  }

  void PrintRatios() const {
    std::printf("\n%-76s %6s\n", "Work", "Ratio");
    for (const auto& [label, numerator, denominator, scale] : ratios) {
      // A benchmark that a command-line filter left out has no time, and its ratios are skipped.
      if (numerator.empty()) {
        std::printf("%-76s %6.2f\n", label.c_str(), scale);
      } else if (m_times.contains(numerator) && m_times.contains(denominator)) {
        std::printf("%-76s %6.2f\n", label.c_str(), scale * m_times.at(numerator) / m_times.at(denominator));
      }
    }
  }

 private:
  std::map<std::string, double> m_times;
};

}  // namespace

// With several threads, all of them call the same `work` at once, so it must not change shared
// data.
void Measure(const std::string& name, std::function<void()> work, int threads) {
  benchmark::RegisterBenchmark(name.c_str(),
                               [work](benchmark::State& state) {
                                 for ([[maybe_unused]] auto iteration : state) work();
                               })
      ->Threads(threads)
      ->UseRealTime()
      ->Unit(benchmark::kMicrosecond);
}

void Compare(const std::string& label, const std::string& numerator, const std::string& denominator, double scale) {
  ratios.push_back({label, numerator, denominator, scale});
}

void Report(const std::string& label, double ratio) { ratios.push_back({label, "", "", ratio}); }

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "failed: %s\n", what);
  std::abort();
}

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RegisterStatements();
  RegisterHostileTexts();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
}
