// Loading and saving a 50-team league through the working copies, against the
// floors they cannot go below: the same bytes copied into fresh files (what a
// load must write at least), and the changed files copied atomically and
// durably (what a save must write at least).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/session.h"
#include "sample_league.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTeams = 50;

// The league files and their working copies, as loading refreshes them.
const std::vector<std::pair<std::string, std::string>> kCopies{
    {".tms", "swp.t"},  {".dft", "swp.df"}, {".ros", "swp.r"},  {".lge", "swp.l"},
    {".pct", "swp.p"},  {".fas", "swp.f"},  {".scd", "swp.sc"}, {".dpk", "swp.d"},
    {".coa", "swp.c"},  {".drs", "swp.dr"}, {".eml", "swp.e"},  {".rec", "swp.rc"},
    {".csr", "swp.cm"}, {".tra", "swp.tr"}, {".htr", "swp.th"}, {".wvr", "swp.wv"},
    {".frm", "swp.fm"}};

// The league files a change to one team's roster and record alters.
const std::vector<std::string> kOneTeamFiles{".ros", ".tms"};

// One scratch folder for the whole run: an application directory, the league,
// and the floors' own folders.
class Scratch {
 public:
  Scratch() : root_(fs::temp_directory_path() / ("rinkdesk-bench-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(App());
    fs::create_directories(Copies());
    fs::create_directories(Atomic());
    fs::create_directories(root_ / "lg");
    written_ = sample::WriteSampleLeague(Base(), {.Teams = kTeams, .Seed = 2002}).Ok();
  }
  ~Scratch() {
    std::error_code error;
    fs::remove_all(root_, error);
  }
  fs::path App() const { return root_ / "app"; }
  fs::path Copies() const { return root_ / "copies"; }
  fs::path Atomic() const { return root_ / "atomic"; }
  std::string Base() const { return (root_ / "lg" / "Bench").string(); }
  bool Written() const { return written_; }

 private:
  fs::path root_;
  bool written_ = false;
};

// The scratch folder, or null (and the benchmark skipped) when the sample league cannot be written.
Scratch* Folder(benchmark::State& state) {
  static Scratch scratch;
  if (scratch.Written()) return &scratch;
  state.SkipWithError("cannot write the sample league");
  return nullptr;
}

// The floors use the fewest system calls a copy needs: open, fstat, read,
// close on one side; open, write, (fsync,) close on the other.
bool ReadFile(const std::string& path, std::vector<char>& bytes) {
  const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  struct stat info {};
  bool ok = ::fstat(in, &info) == 0;
  if (ok) {
    bytes.resize(static_cast<std::size_t>(info.st_size));
    ok = ::read(in, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  }
  ::close(in);
  return ok;
}

bool WriteNewFile(const std::string& path, const std::vector<char>& bytes, bool sync) {
  const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (out < 0) return false;
  bool ok = ::write(out, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  if (ok && sync) ok = ::fsync(out) == 0;
  return ::close(out) == 0 && ok;
}

// The load's floor: the league's bytes copied into fresh files (the previous
// copies are removed untimed, so no write waits on an old file's truncation).
void BM_CopyLeagueFiles(benchmark::State& state) {
  Scratch* folder = Folder(state);
  if (folder == nullptr) return;
  const Scratch& scratch = *folder;
  std::vector<std::pair<std::string, std::string>> copies;
  for (const auto& [extension, name] : kCopies) {
    copies.emplace_back(scratch.Base() + extension, (scratch.Copies() / name).string());
  }
  std::vector<char> bytes;
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& copy : copies) ::unlink(copy.second.c_str());
    state.ResumeTiming();
    for (const auto& [from, to] : copies) {
      if (ReadFile(from, bytes) && !WriteNewFile(to, bytes, false)) {
        state.SkipWithError("cannot copy");
        return;
      }
    }
  }
}
BENCHMARK(BM_CopyLeagueFiles)->Unit(benchmark::kMicrosecond);

// The save's floor for one changed team: its files copied to temporary files,
// each synced, renamed over the targets, and the folder synced once.
void BM_AtomicCopyLeagueFiles(benchmark::State& state) {
  Scratch* folder = Folder(state);
  if (folder == nullptr) return;
  const Scratch& scratch = *folder;
  std::vector<std::pair<std::string, std::string>> copies;
  for (const std::string& extension : kOneTeamFiles) {
    copies.emplace_back(scratch.Base() + extension,
                        (scratch.Atomic() / ("Bench" + extension)).string());
  }
  const std::string atomic = scratch.Atomic().string();
  std::vector<char> bytes;
  for (auto _ : state) {
    for (const auto& [from, to] : copies) {
      const std::string temp = to + ".tmp";
      if (!ReadFile(from, bytes) || !WriteNewFile(temp, bytes, true) ||
          ::rename(temp.c_str(), to.c_str()) != 0) {
        state.SkipWithError("cannot copy");
        return;
      }
    }
    const int dir = ::open(atomic.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::fsync(dir) != 0) state.SkipWithError("cannot sync the folder");
    if (dir >= 0) ::close(dir);
  }
}
BENCHMARK(BM_AtomicCopyLeagueFiles)->Unit(benchmark::kMicrosecond);

void BM_LoadLg(benchmark::State& state) {
  Scratch* folder = Folder(state);
  if (folder == nullptr) return;
  const Scratch& scratch = *folder;
  app::Session session(scratch.App());
  for (auto _ : state) {
    if (!session.LoadLg(scratch.Base()).Ok()) {
      state.SkipWithError("LoadLg failed");
      break;
    }
  }
}
BENCHMARK(BM_LoadLg)->Unit(benchmark::kMicrosecond);

// A save after one team's roster and record changed (the change itself untimed).
void BM_SaveLg(benchmark::State& state) {
  Scratch* folder = Folder(state);
  if (folder == nullptr) return;
  const Scratch& scratch = *folder;
  app::Session session(scratch.App());
  if (!session.LoadLg(scratch.Base()).Ok()) {
    state.SkipWithError("LoadLg failed");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    const bool changed = session.LoadTeam(0, 0).Ok();
    session.TeamSlots[0].Places[0].Condition ^= 1;
    session.Teams[0].TicketPrice ^= 1;
    if (!changed || !session.SaveTeam(0, 0).Ok()) {
      state.SkipWithError("cannot change the team");
      break;
    }
    session.LeagueChanged = true;
    state.ResumeTiming();
    if (!session.SaveLg().Ok()) {
      state.SkipWithError("SaveLg failed");
      break;
    }
  }
}
BENCHMARK(BM_SaveLg)->Unit(benchmark::kMicrosecond);

}  // namespace
