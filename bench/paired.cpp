/*
 * Runs each Comparison in turn. A failing Check or call counts as a failure and skips that
 * comparison. Otherwise three untimed warm-up rounds run, then the timed rounds, each calling both
 * sides once through Call, which runs Prepare untimed and records the wall and thread-CPU time of
 * Run. Nearest-rank quantiles summarise each side's times and each round's operation-to-floor
 * ratio, and the median wall ratio is judged against the goal. The returned count is the number of
 * failed comparisons.
 */
#include "paired.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace bench {

namespace {

struct Times {
  std::vector<double> Wall, Cpu;  // milliseconds
};

// This is the calling thread's CPU time only. Work handed to another thread is missing from the
// CPU column but can still lengthen the wall time.
double CpuNow() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The value below which a fraction `at` of the values lie (nearest rank).
double Quantile(std::vector<double> values, double at) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // Nearest rank on sorted values. With 4 values and at = 0.5, 0.5*3 + 0.5 = 2, so values[2] is
  // chosen, the upper of the two middle values. The min keeps `at` above 1 in range.
  const auto index = static_cast<std::size_t>(at * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

std::string Call(const Side& side, Times& times) {
  if (side.Prepare) {
    if (std::string failed = side.Prepare(); !failed.empty()) return failed;
  }
  const double cpu = CpuNow();
  const auto start = std::chrono::steady_clock::now();
  std::string failed = side.Run();
  const auto end = std::chrono::steady_clock::now();
  // The CPU readings bracket the wall clock readings, so the CPU span covers the whole wall span.
  times.Cpu.push_back(CpuNow() - cpu);
  times.Wall.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  return failed;
}

void PrintSide(const char* label, const std::string& name, const Times& times) {
  std::printf("  %-6s %8.3f ms wall [%.3f-%.3f]  %8.3f ms CPU [%.3f-%.3f]  %s\n", label,
              Quantile(times.Wall, 0.5), Quantile(times.Wall, 0.25), Quantile(times.Wall, 0.75),
              Quantile(times.Cpu, 0.5), Quantile(times.Cpu, 0.25), Quantile(times.Cpu, 0.75),
              name.c_str());
}

}  // namespace

int RunComparisons(const std::vector<Comparison>& comparisons, int rounds,
                   const std::string& only) {
  std::printf(
      "\nEach operation against its floor, called in turn (alternating which goes first),\n"
      "once per round: medians of the rounds, [25th-75th percentile].\n");
  int failures = 0;
  for (const Comparison& comparison : comparisons) {
    if (!only.empty() && comparison.Name.find(only) == std::string::npos) continue;
    std::printf("\n%s\n", comparison.Name.c_str());
    std::fflush(stdout);
    if (comparison.Check) {
      if (std::string failed = comparison.Check(); !failed.empty()) {
        std::printf("  check failed: %s\n", failed.c_str());
        ++failures;
        continue;
      }
    }
    const int count = rounds > 0 ? rounds : comparison.Rounds;
    Times operation, floor;
    std::string failed;
    // A few untimed rounds first, so that the caches are as warm for both.
    for (int i = -3; i < count && failed.empty(); ++i) {
      // Warm-up rounds swap which side goes first just as timed ones do: in C++ -3 % 2 is -1, so
      // rounds -3 and -1 start with the floor, round -2 starts with the operation, and from 0 on
      // even rounds start with the operation.
      Times& first = i % 2 == 0 ? operation : floor;
      const Side& firstSide = i % 2 == 0 ? comparison.Operation : comparison.Floor;
      Times& second = i % 2 == 0 ? floor : operation;
      const Side& secondSide = i % 2 == 0 ? comparison.Floor : comparison.Operation;
      failed = Call(firstSide, first);
      if (failed.empty()) failed = Call(secondSide, second);
      // Timings from rounds -3 to -1 are thrown away, so each side ends with exactly `count`
      // entries.
      if (i < 0) {
        operation = {};
        floor = {};
      }
    }
    if (!failed.empty()) {
      std::printf("  a call failed: %s\n", failed.c_str());
      ++failures;
      continue;
    }
    PrintSide("ours", comparison.Operation.Name, operation);
    PrintSide("floor", comparison.Floor.Name, floor);
    std::vector<double> wallRatios, cpuRatios;
    for (std::size_t i = 0; i < operation.Wall.size(); ++i) {
      wallRatios.push_back(operation.Wall[i] / floor.Wall[i]);
      // The floor's CPU time is held to at least 1e-6 ms, so a floor with no measurable CPU time
      // does not divide by zero.
      cpuRatios.push_back(operation.Cpu[i] / std::max(floor.Cpu[i], 1e-6));
    }
    // The goal is judged on the median of the per-round ratios. The ratio of the two medians is
    // only printed alongside.
    const double ratio = Quantile(wallRatios, 0.5);
    std::printf(
        "  ratio  %.2fx wall [%.2f-%.2f] (of medians %.2fx), %.2fx CPU; goal %.2fx wall: %s "
        "(%d rounds)\n",
        ratio, Quantile(wallRatios, 0.25), Quantile(wallRatios, 0.75),
        Quantile(operation.Wall, 0.5) / Quantile(floor.Wall, 0.5), Quantile(cpuRatios, 0.5),
        comparison.Goal, ratio <= comparison.Goal ? "met" : "NOT met", count);
    std::fflush(stdout);
  }
  return failures;
}

}  // namespace bench
