// The benchmarks, run in repetitions whose order is shuffled (so a benchmark and
// its floor alternate), and then each one's ratio to its floor, from medians
// measured in this run.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// A benchmark, its floor, and the ratio it should stay within.
struct Ratio {
  const char* Name;
  const char* Floor;
  double Goal;
};

constexpr Ratio kRatios[] = {
    {"BM_LoadLg", "BM_CopyLeagueFiles", 1.2},
    {"BM_SaveLg", "BM_AtomicCopyLeagueFiles", 1.5},
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal.
  RatioReporter() : ConsoleReporter(::isatty(1) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const std::string& name = run.run_name.function_name;
      // The median of the repetitions when there are several, else the one run.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        times_[name] = run.GetAdjustedRealTime();
        medians_[name] = true;
      } else if (run.run_type == Run::RT_Iteration && !medians_[name]) {
        times_[name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const Ratio& ratio : kRatios) {
      const auto name = times_.find(ratio.Name);
      const auto floor = times_.find(ratio.Floor);
      if (name == times_.end() || floor == times_.end() || floor->second <= 0) continue;
      std::printf("%s / %s = %.2fx (goal %.2fx)\n", ratio.Name, ratio.Floor,
                  name->second / floor->second, ratio.Goal);
    }
  }

 private:
  std::map<std::string, double> times_;
  std::map<std::string, bool> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  // Defaults first, so the command line can override any of them.
  std::vector<char*> args{argv[0]};
  std::string defaults[] = {"--benchmark_repetitions=15",
                            "--benchmark_enable_random_interleaving=true",
                            "--benchmark_report_aggregates_only=true"};
  for (std::string& flag : defaults) args.push_back(flag.data());
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
