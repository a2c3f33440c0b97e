// Start-up of Rink Desk against two baselines, an empty Qt Widgets window and a
// plain copy of the main window showing the same league (stock widgets, no
// backdrop, no style, no league files read): each program is run from process
// start to the first paint of its main window (all end there, through the same
// hook), in turn, many times; the medians of wall and CPU time (user + system
// of the process) with their spread, and the median of each round's ratios,
// are printed for the sample league of 24 and of 50 teams.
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
#include <iterator>
#include <string>
#include <vector>

#include "league/codecs.h"
#include "league/text.h"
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

// A program to time: its path and its arguments.
struct Program {
  fs::path Path;
  std::vector<std::string> Arguments;
};

bool RunOnce(const Program& program, const std::vector<char*>& env, Sample& out) {
  const std::string path = program.Path.string();
  std::vector<std::string> arguments = program.Arguments;
  std::vector<char*> argv{const_cast<char*>(path.c_str())};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), env.data()) != 0)
    return false;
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

// A run that fails is tried twice more: on a busy machine the display server
// now and then refuses a connection. A program that cannot paint fails all three.
bool Run(const Program& program, const std::vector<char*>& env, Sample& out) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (RunOnce(program, env, out)) return true;
  }
  return false;
}

// The value below which a fraction `at` of the values lie (nearest rank).
double Quantile(std::vector<double> values, double at) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(at * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

std::vector<char> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What Rink Desk's main window shows for the league at `base` once started,
// in the lines rinkdesk-baseline-window --plain-copy takes: the caption, the
// league, the conferences, each conference's divisions and the teams of its
// first division, the status line (the first team of the second conference is
// the current one), and the File menu's recent league.
std::string MainWindowText(const std::string& base) {
  const auto lge = ReadBytes(base + ".lge");
  const auto tms = ReadBytes(base + ".tms");
  const auto* lgeBytes = reinterpret_cast<const league::Byte*>(lge.data());
  const auto decoded = league::DecodeLeague(league::ByteSpan(lgeBytes, lge.size()));
  if (!decoded) return {};
  const league::LeagueRecord& record = *decoded;
  std::string text = base + "\n" + league::Show(record.LeagueName);
  for (const auto& conference : record.Conferences)
    text += "\n" + league::Show(conference.ConfName);
  std::string current;
  for (int c = 0; c < 2; ++c) {
    const auto& conference = record.Conferences[static_cast<std::size_t>(c)];
    text += "\n";
    for (int d = 0; d < std::min<int>(conference.DivisionCount, 4); ++d) {
      text += (d > 0 ? "\t" : "") +
              league::Show(conference.Divisions[static_cast<std::size_t>(d)].DivName);
    }
    text += "\n";
    bool first = true;
    for (int t = 0; t < record.TeamCount; ++t) {
      const std::size_t at = static_cast<std::size_t>(t) * league::kTeamRecordLength;
      if (at + league::kTeamRecordLength > tms.size()) break;
      const league::TeamRecord team = league::DecodeTeam(league::ByteSpan(
          reinterpret_cast<const league::Byte*>(tms.data()) + at, league::kTeamRecordLength));
      if (team.Conference != c || team.Division != 0) continue;
      const std::string name = league::Show(team.TeamName);
      text += (first ? "" : "\t") + name;
      if (c == 1 && first) current = league::ToScreen(league::Condense(team.TeamName.Raw()));
      first = false;
    }
  }
  const std::string title = fs::path(base).filename().string();
  text += "\nCurrent team: " + current + "\n&1 " + title + "\n" + base;
  return text;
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
  const fs::path baseline = here / "rinkdesk-baseline-window";
  if (error || !fs::exists(ours) || !fs::exists(baseline)) {
    std::fprintf(stderr, "rinkdesk and rinkdesk-baseline-window must be beside this program\n");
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
      "Start-up to the first paint of the main window, %d rounds, the three programs in turn:\n"
      "empty: an empty Qt window; copy: a plain copy of the main window showing the same\n"
      "league (the same menus, items, shortcuts, labels, rows and size; stock widgets, no\n"
      "backdrop, no style, no league files read); ours: Rink Desk with the sample league.\n"
      "Medians [25th-75th percentile] in ms; ratios: median of each round's ratio.\n",
      rounds);
  int failed = 0;
  for (int teams : {24, 50}) {
    const fs::path folder = scratch / ("teams" + std::to_string(teams));
    if (!Prepare(folder, ours, teams)) {
      std::fprintf(stderr, "cannot prepare %s\n", folder.string().c_str());
      failed = 1;
      break;
    }
    const std::string shown = MainWindowText((folder / "Sample").string());
    if (shown.empty()) {
      std::fprintf(stderr, "cannot read the sample league in %s\n", folder.string().c_str());
      failed = 1;
      break;
    }
    const Program programs[] = {
        {baseline, {}}, {baseline, {"--plain-copy", shown}}, {folder / ours.filename(), {}}};
    constexpr int kPrograms = 3;
    const char* const names[kPrograms] = {"empty", "copy", "ours"};
    std::vector<double> wall[kPrograms], cpu[kPrograms];
    Sample sample;
    bool ok = true;
    // Warm the caches (and the display server) before anything counts.
    for (int i = 0; i < 3 && ok; ++i) {
      for (const Program& program : programs) ok = ok && Run(program, env, sample);
    }
    for (int i = 0; i < rounds && ok; ++i) {
      // Each round starts with another program, so none always runs right
      // after the same one.
      for (int k = 0; k < kPrograms && ok; ++k) {
        const int which = (i + k) % kPrograms;
        ok = Run(programs[which], env, sample);
        wall[which].push_back(sample.WallMs);
        cpu[which].push_back(sample.CpuMs);
      }
    }
    if (!ok) {
      failed = 1;
      break;
    }
    std::printf("%d teams\n", teams);
    for (int k = 0; k < kPrograms; ++k) {
      std::printf("  %-6s %7.1f wall [%.1f-%.1f]  %7.1f CPU [%.1f-%.1f]\n", names[k],
                  Quantile(wall[k], 0.5), Quantile(wall[k], 0.25), Quantile(wall[k], 0.75),
                  Quantile(cpu[k], 0.5), Quantile(cpu[k], 0.25), Quantile(cpu[k], 0.75));
    }
    for (int k = 0; k < 2; ++k) {
      std::vector<double> wallRatio, cpuRatio;
      for (std::size_t i = 0; i < wall[2].size(); ++i) {
        wallRatio.push_back(wall[2][i] / wall[k][i]);
        cpuRatio.push_back(cpu[2][i] / std::max(cpu[k][i], 1e-3));
      }
      std::printf("  ours/%-5s %.2fx wall [%.2f-%.2f]  %.2fx CPU [%.2f-%.2f]%s\n", names[k],
                  Quantile(wallRatio, 0.5), Quantile(wallRatio, 0.25), Quantile(wallRatio, 0.75),
                  Quantile(cpuRatio, 0.5), Quantile(cpuRatio, 0.25), Quantile(cpuRatio, 0.75),
                  k == 1 ? "  (goal 1.10x both)" : "");
    }
    std::fflush(stdout);
  }
  fs::remove_all(scratch, error);
  return failed;
}
