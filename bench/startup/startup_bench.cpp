// Start-up of Rink Desk against two baselines, a bare Qt Widgets window and a
// plainly built window furnished like ours: each program is run from process
// start to the first paint of its main window (all end there, through the same
// hook), in turn, many times; the medians of wall and CPU time (user + system
// of the process) and their ratios are printed, for the sample league of 24 and
// of 50 teams.
//
//   rinkdesk-startup-bench [--rounds N]
//
// The programs are looked for beside this one. The display is whatever the
// environment gives (make bench runs it under Xvfb when there is none).

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sample_league.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Sample {
  double WallMs = 0;
  double CpuMs = 0;
};

pid_t running = 0;

// A program that never paints (a message box waiting, a crash in a loop) is
// killed rather than left to hang the benchmark.
void OnAlarm(int) {
  if (running > 0) ::kill(running, SIGKILL);
}

double Ms(const timeval& t) {
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

// A program to time: its path and its one optional argument.
struct Program {
  fs::path Path;
  std::string Argument;
};

bool RunOnce(const Program& program, const std::vector<char*>& env, Sample& out) {
  const std::string path = program.Path.string();
  std::string argument = program.Argument;
  char* argv[] = {const_cast<char*>(path.c_str()), argument.empty() ? nullptr : argument.data(),
                  nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, env.data()) != 0) return false;
  running = pid;
  ::alarm(20);
  int status = 0;
  rusage usage{};
  const pid_t waited = ::wait4(pid, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  ::alarm(0);
  running = 0;
  if (waited != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s did not reach its first paint (status %d)\n", path.c_str(), status);
    return false;
  }
  out.WallMs = std::chrono::duration<double, std::milli>(end - start).count();
  out.CpuMs = Ms(usage.ru_utime) + Ms(usage.ru_stime);
  return true;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A folder holding a copy of the program (its own folder is its application
// directory), the sample league, and the pointer file naming it, so start-up
// opens the league at once without asking anything.
bool Prepare(const fs::path& folder, const fs::path& program, int teams) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return false;
  fs::copy_file(program, folder / program.filename(), fs::copy_options::overwrite_existing, error);
  if (error) return false;
  const std::string base = (folder / "Sample").string();
  if (!sample::WriteSampleLeague(base, {.Teams = teams, .Seed = 2002}).Ok()) return false;
  std::ofstream pointer(folder / "orb.def", std::ios::binary);
  pointer << base << "\r\n";
  return static_cast<bool>(pointer);
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 40;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::string(argv[i]) == "--rounds") rounds = std::max(1, std::atoi(argv[i + 1]));
  }
  std::error_code error;
  const fs::path here = fs::read_symlink("/proc/self/exe", error).parent_path();
  const fs::path ours = here / "rinkdesk";
  const fs::path bare = here / "rinkdesk-bare-window";
  if (error || !fs::exists(ours) || !fs::exists(bare)) {
    std::fprintf(stderr, "rinkdesk and rinkdesk-bare-window must be beside this program\n");
    return 1;
  }
  ::signal(SIGALRM, OnAlarm);

  const fs::path scratch =
      fs::temp_directory_path() / ("rinkdesk-startup-" + std::to_string(::getpid()));
  std::vector<std::string> variables;
  for (char** e = environ; *e != nullptr; ++e) variables.emplace_back(*e);
  variables.emplace_back("RINKDESK_EXIT_AFTER_FIRST_PAINT=1");
  // Qt warns on every start without a runtime folder; give it a private one.
  if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
    const fs::path runtime = scratch / "runtime";
    fs::create_directories(runtime, error);
    fs::permissions(runtime, fs::perms::owner_all, error);
    variables.push_back("XDG_RUNTIME_DIR=" + runtime.string());
  }
  std::vector<char*> env;
  for (std::string& v : variables) env.push_back(v.data());
  env.push_back(nullptr);

  std::printf(
      "Start-up to the first paint of the main window: %d rounds, the three programs in turn\n"
      "bare: an empty Qt window; furnished: a plain Qt window with the same menus, lists and\n"
      "text sizes as ours, no league; ours: Rink Desk with the sample league\n",
      rounds);
  std::printf("%-9s %7s %7s %7s %9s %9s   %7s %7s %7s %9s %9s\n", "league", "bare", "furn.", "ours",
              "ours/bare", "ours/furn", "bare", "furn.", "ours", "ours/bare", "ours/furn");
  std::printf("%-9s %35s ms, wall   %35s ms, CPU\n", "", "", "");
  int failed = 0;
  for (int teams : {24, 50}) {
    const fs::path folder = scratch / ("teams" + std::to_string(teams));
    if (!Prepare(folder, ours, teams)) {
      std::fprintf(stderr, "cannot prepare %s\n", folder.string().c_str());
      failed = 1;
      break;
    }
    const Program programs[] = {{bare, {}}, {bare, "--furnished"}, {folder / ours.filename(), {}}};
    constexpr int kPrograms = 3;
    std::vector<double> wall[kPrograms], cpu[kPrograms];
    Sample sample;
    bool ok = true;
    // Warm the caches (and the display server) before anything counts.
    for (int i = 0; i < 3 && ok; ++i) {
      for (const Program& program : programs) ok = ok && RunOnce(program, env, sample);
    }
    for (int i = 0; i < rounds && ok; ++i) {
      // Each round starts with another program, so none always runs right
      // after the same one.
      for (int k = 0; k < kPrograms && ok; ++k) {
        const int which = (i + k) % kPrograms;
        ok = RunOnce(programs[which], env, sample);
        wall[which].push_back(sample.WallMs);
        cpu[which].push_back(sample.CpuMs);
      }
    }
    if (!ok) {
      failed = 1;
      break;
    }
    double w[kPrograms], c[kPrograms];
    for (int k = 0; k < kPrograms; ++k) {
      w[k] = Median(wall[k]);
      c[k] = Median(cpu[k]);
    }
    std::printf("%2d teams  %7.1f %7.1f %7.1f %8.2fx %8.2fx   %7.1f %7.1f %7.1f %8.2fx %8.2fx\n",
                teams, w[0], w[1], w[2], w[2] / w[0], w[2] / w[1], c[0], c[1], c[2], c[2] / c[0],
                c[2] / c[1]);
    std::fflush(stdout);
  }
  fs::remove_all(scratch, error);
  return failed;
}
