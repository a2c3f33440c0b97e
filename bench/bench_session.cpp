// Loading and saving a 50-team league through the working copies, each against
// the least file work it needs:
//
// - loading the league loaded last: every league file read, every working copy
//   written over the old one (as the load writes them: in place, no new file);
// - loading another league: the same, and the pointer file replaced durably
//   (a new file synced, renamed over the old one, its folder synced);
// - saving after one team's roster and record changed: those two league files
//   copied durably and atomically (each a new file, synced, renamed over the
//   old one; the folder synced once).

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/session.h"
#include "app/working_copies.h"
#include "league/league_files.h"
#include "paired.h"
#include "sample_league.h"

namespace bench {

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<char>;

constexpr int kTeams = 50;
// The team whose roster and record a save writes.
constexpr int kChangedTeam = 7;

// Every league file a load copies and its working copy.
std::vector<std::pair<std::string, std::string>> Copies() {
  std::vector<std::pair<std::string, std::string>> copies;
  for (const league::LeagueFileKind& kind : league::kLeagueFiles) {
    if (kind.Load == league::AtLoad::Copied) {
      copies.emplace_back(std::string(kind.Extension), std::string(kind.WorkingCopy));
    }
  }
  return copies;
}

// ---- the floors' file work: the fewest system calls each step takes ----

// open, fstat, read, close; nullopt when the file is missing or unreadable.
std::optional<Bytes> ReadFile(const std::string& path) {
  const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return std::nullopt;
  struct stat info {};
  std::optional<Bytes> bytes;
  if (::fstat(in, &info) == 0) {
    bytes.emplace(static_cast<std::size_t>(info.st_size));
    if (::read(in, bytes->data(), bytes->size()) != static_cast<ssize_t>(bytes->size())) {
      bytes.reset();
    }
  }
  ::close(in);
  return bytes;
}

// Over the old file's pages: open, fstat, write, (ftruncate when it was longer,) close.
bool Overwrite(const std::string& path, const Bytes& bytes) {
  const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (out < 0) return false;
  struct stat info {};
  bool ok = ::fstat(out, &info) == 0 &&
            ::write(out, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  if (ok && static_cast<std::size_t>(info.st_size) > bytes.size()) {
    ok = ::ftruncate(out, static_cast<off_t>(bytes.size())) == 0;
  }
  return ::close(out) == 0 && ok;
}

// A new file, synced, renamed over `path`; the folder is the caller's to sync.
bool ReplaceSynced(const std::string& path, const Bytes& bytes) {
  const std::string temp = path + ".new";
  const int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0) return false;
  bool ok = ::write(out, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
            ::fsync(out) == 0;
  ok = ::close(out) == 0 && ok;
  return ok && ::rename(temp.c_str(), path.c_str()) == 0;
}

bool SyncFolder(const fs::path& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return false;
  const bool ok = ::fsync(dir) == 0;
  return ::close(dir) == 0 && ok;
}

// The load's floor: each league file read and written over its copy in `to`.
std::string CopyLeague(const std::string& base, const fs::path& to) {
  for (const auto& [extension, name] : Copies()) {
    const std::string copy = (to / name).string();
    if (const auto bytes = ReadFile(base + extension)) {
      if (!Overwrite(copy, *bytes)) return "cannot write " + copy;
    } else {
      ::unlink(copy.c_str());
    }
  }
  return {};
}

// ---- the scratch folder ----

// One folder for the whole run: the application directory, two leagues of 50
// teams, and the floors' own folders.
class Scratch {
 public:
  Scratch() : root_(fs::temp_directory_path() / ("rinkdesk-bench-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    for (const fs::path& folder :
         {App(), FloorCopies(), FloorApp(), FloorSave(), root_ / "one", root_ / "two"}) {
      fs::create_directories(folder);
    }
    written_ = sample::WriteSampleLeague(Base(0), {.Teams = kTeams, .Seed = 2002}).Ok() &&
               sample::WriteSampleLeague(Base(1), {.Teams = kTeams, .Seed = 2003}).Ok();
  }
  ~Scratch() {
    std::error_code error;
    fs::remove_all(root_, error);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  fs::path App() const { return root_ / "app"; }
  fs::path FloorCopies() const { return root_ / "floor-copies"; }
  fs::path FloorApp() const { return root_ / "floor-app"; }
  fs::path FloorSave() const { return root_ / "floor-save"; }
  // League 0 or 1.
  std::string Base(int which) const {
    return which == 0 ? (root_ / "one" / "Bench").string() : (root_ / "two" / "Other").string();
  }
  bool Written() const { return written_; }

 private:
  fs::path root_;
  bool written_ = false;
};

// Whether every working copy in `folder` holds exactly its league file (and
// is absent where the league file is).
std::string MirrorsLeague(const fs::path& folder, const std::string& base) {
  for (const auto& [extension, name] : Copies()) {
    if (ReadFile(base + extension) != ReadFile((folder / name).string())) {
      return (folder / name).string() + " does not hold " + base + extension;
    }
  }
  return {};
}

// Writes something else over every working copy in `folder`, so that a load
// that skipped one is seen.
void Scribble(const fs::path& folder) {
  for (const auto& copy : Copies()) Overwrite((folder / copy.second).string(), Bytes(7, 'x'));
}

// The state the comparisons share.
struct Bench {
  Scratch Folder;
  std::unique_ptr<app::Session> Session;
  int Loaded = 0;       // which league the session holds
  int FloorLoaded = 0;  // which league the floor copied last
  std::size_t ChangedPlace = 0;
};

std::string Failed(const std::string& what, const league::Status& status) {
  return what + ": " + status.Message();
}

Comparison LoadSame(Bench& b) {
  Comparison c;
  c.Name = "LoadLg, the league loaded last (50 teams)";
  c.Goal = 1.2;
  c.Rounds = 400;
  c.Operation = {"LoadLg", {}, [&b] {
                   const league::Status loaded = b.Session->LoadLg(b.Folder.Base(0));
                   return loaded ? std::string() : Failed("LoadLg", loaded);
                 }};
  c.Floor = {"each league file read and written over its working copy", {}, [&b] {
               return CopyLeague(b.Folder.Base(0), b.Folder.FloorCopies());
             }};
  c.Check = [&b] {
    if (const league::Status loaded = b.Session->LoadLg(b.Folder.Base(0)); !loaded) {
      return Failed("LoadLg", loaded);
    }
    for (const fs::path& folder : {b.Folder.App(), b.Folder.FloorCopies()}) Scribble(folder);
    if (const league::Status loaded = b.Session->LoadLg(b.Folder.Base(0)); !loaded) {
      return Failed("LoadLg", loaded);
    }
    if (std::string failed = CopyLeague(b.Folder.Base(0), b.Folder.FloorCopies());
        !failed.empty()) {
      return failed;
    }
    b.Loaded = 0;
    b.FloorLoaded = 0;
    for (const fs::path& folder : {b.Folder.App(), b.Folder.FloorCopies()}) {
      if (std::string failed = MirrorsLeague(folder, b.Folder.Base(0)); !failed.empty()) {
        return failed;
      }
    }
    return std::string();
  };
  return c;
}

// The first line of the pointer file.
std::string PointerNames(const fs::path& app) {
  const auto bytes = ReadFile((app / app::swap::kPointerFile).string());
  if (!bytes) return {};
  const std::string text(bytes->begin(), bytes->end());
  return text.substr(0, text.find_first_of("\r\n"));
}

Comparison LoadOther(Bench& b) {
  Comparison c;
  c.Name = "LoadLg, another league than the one loaded last (50 teams each)";
  c.Goal = 1.2;
  c.Rounds = 200;
  c.Operation = {"LoadLg", {}, [&b] {
                   b.Loaded = 1 - b.Loaded;
                   const league::Status loaded = b.Session->LoadLg(b.Folder.Base(b.Loaded));
                   return loaded ? std::string() : Failed("LoadLg", loaded);
                 }};
  // The pointer's bytes as the program writes them are about this long.
  const auto pointer = std::make_shared<Bytes>();
  c.Floor = {"the league copied as above, and a pointer file replaced durably", {}, [&b, pointer] {
               b.FloorLoaded = 1 - b.FloorLoaded;
               const std::string base = b.Folder.Base(b.FloorLoaded);
               if (std::string failed = CopyLeague(base, b.Folder.FloorCopies()); !failed.empty())
                 return failed;
               *pointer = Bytes(base.begin(), base.end());
               pointer->insert(pointer->end(), {'\r', '\n'});
               const std::string other = b.Folder.Base(1 - b.FloorLoaded);
               pointer->insert(pointer->end(), other.begin(), other.end());
               pointer->insert(pointer->end(), {'\r', '\n'});
               if (!ReplaceSynced((b.Folder.FloorApp() / "orb.def").string(), *pointer) ||
                   !SyncFolder(b.Folder.FloorApp())) {
                 return std::string("cannot replace the pointer file durably");
               }
               return std::string();
             }};
  c.Check = [&b] {
    for (int round = 0; round < 2; ++round) {
      const int next = 1 - b.Loaded;
      Scribble(b.Folder.App());
      if (const league::Status loaded = b.Session->LoadLg(b.Folder.Base(next)); !loaded) {
        return Failed("LoadLg", loaded);
      }
      b.Loaded = next;
      if (std::string failed = MirrorsLeague(b.Folder.App(), b.Folder.Base(next));
          !failed.empty()) {
        return failed;
      }
      if (PointerNames(b.Folder.App()) != b.Folder.Base(next)) {
        return "the pointer file does not name " + b.Folder.Base(next) + " first";
      }
    }
    return std::string();
  };
  return c;
}

Comparison SaveOneTeam(Bench& b) {
  Comparison c;
  c.Name = "SaveLg after one team's roster and record changed (50 teams)";
  c.Goal = 1.5;
  c.Rounds = 150;
  // The change itself, untimed: a filled place of the team and its record, as
  // keeping the roster editor writes them.
  const auto change = [&b]() -> std::string {
    app::Session& session = *b.Session;
    if (const league::Status loaded = session.LoadTeam(kChangedTeam, 0); !loaded)
      return Failed("LoadTeam", loaded);
    session.TeamSlots[0].Places[b.ChangedPlace].Condition ^= 1;
    session.Teams[kChangedTeam].TicketPrice ^= 1;
    if (const league::Status saved = session.SaveTeam(kChangedTeam, 0); !saved)
      return Failed("SaveTeam", saved);
    session.LeagueChanged = true;
    return {};
  };
  c.Operation = {"SaveLg", change, [&b] {
                   const league::Status saved = b.Session->SaveLg();
                   return saved ? std::string() : Failed("SaveLg", saved);
                 }};
  c.Floor = {
      "the team's two league files copied durably and atomically", {}, [&b] {
        for (const auto& [extension, name] :
             {std::pair{".ros", app::swap::kRosters}, std::pair{".tms", app::swap::kTeams}}) {
          const auto bytes = ReadFile((b.Folder.App() / name).string());
          if (!bytes ||
              !ReplaceSynced((b.Folder.FloorSave() / ("Bench" + std::string(extension))).string(),
                             *bytes)) {
            return "cannot copy " + std::string(name);
          }
        }
        return SyncFolder(b.Folder.FloorSave()) ? std::string()
                                                : std::string("cannot sync the folder");
      }};
  // The save writes both files, and no other league file.
  c.Check = [&b, change] {
    app::Session& session = *b.Session;
    if (b.Loaded != 0 || !session.LeagueLoaded) {
      if (const league::Status loaded = session.LoadLg(b.Folder.Base(0)); !loaded)
        return Failed("LoadLg", loaded);
      b.Loaded = 0;
    }
    if (const league::Status loaded = session.LoadTeam(kChangedTeam, 0); !loaded)
      return Failed("LoadTeam", loaded);
    b.ChangedPlace = 0;
    while (b.ChangedPlace < session.TeamSlots[0].Places.size() &&
           session.TeamSlots[0].Places[b.ChangedPlace].IsEmpty()) {
      ++b.ChangedPlace;
    }
    if (b.ChangedPlace == session.TeamSlots[0].Places.size()) {
      return std::string("the team has no player");
    }
    const std::string base = b.Folder.Base(0);
    std::vector<std::optional<Bytes>> before;
    for (const auto& copy : Copies()) before.push_back(ReadFile(base + copy.first));
    if (std::string failed = change(); !failed.empty()) return failed;
    if (const league::Status saved = session.SaveLg(); !saved) return Failed("SaveLg", saved);
    const auto copies = Copies();
    for (std::size_t i = 0; i < copies.size(); ++i) {
      const std::string& extension = copies[i].first;
      const bool changed = ReadFile(base + extension) != before[i];
      const bool ours = extension == ".ros" || extension == ".tms";
      if (changed != ours) {
        return base + extension + (ours ? " was not written" : " was written though unchanged");
      }
    }
    for (const auto& [extension, name] :
         {std::pair{".ros", app::swap::kRosters}, std::pair{".tms", app::swap::kTeams}}) {
      if (ReadFile(base + extension) != ReadFile((b.Folder.App() / name).string())) {
        return base + extension + " does not hold its working copy";
      }
    }
    return std::string();
  };
  return c;
}

}  // namespace

std::vector<Comparison> SessionComparisons() {
  static Bench b;
  if (!b.Folder.Written()) {
    Comparison failed;
    failed.Name = "the league and its floors";
    failed.Check = [] { return std::string("cannot write the sample leagues"); };
    return {failed};
  }
  if (!b.Session) b.Session = std::make_unique<app::Session>(b.Folder.App());
  return {LoadSame(b), LoadOther(b), SaveOneTeam(b)};
}

}  // namespace bench
