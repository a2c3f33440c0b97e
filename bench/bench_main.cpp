// The benchmarks: the codecs' throughput (Google Benchmark), then each of the
// program's file operations against its floor, call by call (paired.h).
//
//   rinkdesk-bench [--rounds=N] [--only=TEXT] [Google Benchmark's flags]
//
// --rounds sets the rounds of every comparison (each has its own default);
// --only runs the comparisons whose name contains TEXT, and no codec benchmark.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "paired.h"

int main(int argc, char** argv) {
  int rounds = 0;
  std::string only;
  // Defaults first, so the command line can override any of them.
  std::vector<char*> args{argv[0]};
  std::string defaults[] = {"--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"};
  for (std::string& flag : defaults) args.push_back(flag.data());
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.rfind("--rounds=", 0) == 0) {
      rounds = std::atoi(argv[i] + 9);
    } else if (arg.rfind("--only=", 0) == 0) {
      only = std::string(arg.substr(7));
    } else {
      args.push_back(argv[i]);
    }
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  if (only.empty()) benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::vector<bench::Comparison> comparisons = bench::SessionComparisons();
#ifdef RINKDESK_HAVE_HISTORY
  for (auto& c : bench::HistoryComparisons()) comparisons.push_back(std::move(c));
#endif
  return bench::RunComparisons(comparisons, rounds, only) == 0 ? 0 : 1;
}
