// The history file's faults on the program's own path (a league loaded, the
// history kept on its thread): a full disk, a read-only file, a file another
// program holds locked and a damaged file. The league loads every time, and the
// fault is told once. And a kill in the middle of a snapshot: SQLite's journal
// gives the file back whole, and the next load stores again.
//
// Each case runs in a child process, where a file size limit stands for a full
// disk and a user other than the file's owner for a read-only file.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "app/session.h"
#include "history/keeper.h"
#include "history/recorder.h"
#include "history/store.h"
#include "league/text.h"
#include "sample_league.h"
#include "support/temp_dir.h"

namespace history {
namespace {

namespace fs = std::filesystem;

// Runs `body` in a child process and hands back what it returned.
std::string InChild(const std::function<std::string()>& body) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return "(no pipe)";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    const std::string out = body();
    ssize_t written = ::write(pipeEnds[1], out.data(), out.size());
    (void)written;
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  std::string out;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status))
    return "(the child died: signal " + std::to_string(WTERMSIG(status)) + ")";
  return out;
}

struct Place {
  Place() {
    fs::create_directory(App());
    // Anyone may make files here: a child that is not the owner still writes its journal.
    fs::permissions(dir.Path(), fs::perms::all);
    fs::permissions(App(), fs::perms::all);
  }
  fs::path App() const { return dir.Path() / "app"; }
  fs::path History() const { return App() / kHistoryFile; }
  std::string Base() const { return (dir.Path() / "frost").string(); }
  void Write(int days) const {
    ASSERT_TRUE(sample::WriteSampleLeague(Base(), {8, 2002, days}).Ok());
  }
  test::TempDir dir;
};

// Loads the league twice as the program does, the history recorded after each
// load: "loaded|loaded" and the two status lines.
std::string LoadTwice(const Place& p) {
  app::Session session(p.App());
  Keeper keeper(p.History(), league::RealFileSystem(), [](std::function<void()> work) { work(); });
  std::string out;
  for (int i = 0; i < 2; ++i) {
    if (!session.LoadLg(p.Base()).Ok() || !session.LeagueLoaded) return out + "not loaded";
    std::mutex m;
    std::string line = "(no report)";
    keeper.Record(p.Base(), 0, [&](const std::string& text) {
      std::lock_guard lock(m);
      line = text;
    });
    keeper.Wait();
    std::lock_guard lock(m);
    out += "loaded|" + line + "\n";
  }
  return out;
}

TEST(HistoryFaultsOnLoad, EveryFaultIsToldOnceAndTheLeagueLoads) {
  const struct {
    const char* name;
    // Done in the parent before the child starts; the child's own limits follow.
    std::function<void(Place&)> setUp;
    std::function<void(Place&)> inChild;
    const char* told;  // the start of the first line
  } cases[] = {
      {"a full disk",
       [](Place& p) {
         // A first sim day kept, then the file may not grow past its size: the
         // next sim day's snapshot finds no room.
         p.Write(0);
         ASSERT_TRUE(RecordLoad(league::RealFileSystem(), p.History(), p.Base(), 0, 1).Stored);
         p.Write(1);
       },
       [](Place& p) {
         ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the child
         std::uintmax_t largest = fs::file_size(p.History());
         for (const auto& e : fs::directory_iterator(p.dir.Path()))
           if (e.is_regular_file()) largest = std::max(largest, e.file_size());
         const rlimit limit{largest + 4096, largest + 4096};
         ::setrlimit(RLIMIT_FSIZE, &limit);
       },
       "The league history is not kept: league history: cannot write"},
      {"a read-only file",
       [](Place& p) {
         p.Write(0);
         ASSERT_TRUE(Store::Open(p.History()).Ok());
         fs::permissions(p.History(),
                         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       },
       [](Place&) {
         // The superuser writes any file: the child becomes someone who may not.
         if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(3);
       },
       "The league history is not kept: league history: cannot"},
      {"a damaged file",
       [](Place& p) {
         p.Write(0);
         std::ofstream(p.History(), std::ios::binary) << std::string(8192, 'x');
       },
       [](Place&) {}, "The league history was damaged; it was set aside as "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Place p;
    c.setUp(p);
    const std::string out = InChild([&] {
      c.inChild(p);
      return LoadTwice(p);
    });
    const auto newline = out.find('\n');
    ASSERT_NE(newline, std::string::npos) << out;
    EXPECT_EQ(out.rfind(std::string("loaded|") + c.told, 0), 0u) << out;
    EXPECT_EQ(out.substr(newline + 1), "loaded|\n") << "told once: " << out;
  }
}

TEST(HistoryFaultsOnLoad, AFileLockedByAnotherProgramIsToldOnce) {
  Place p;
  p.Write(0);
  ASSERT_TRUE(Store::Open(p.History()).Ok());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(p.History().string().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const std::string out = LoadTwice(p);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(out.rfind("loaded|The league history is not kept: ", 0), 0u) << out;
  EXPECT_NE(out.find("locked"), std::string::npos) << out;
  EXPECT_EQ(out.substr(out.find('\n') + 1), "loaded|\n") << out;
}

// Every snapshot in the file is whole: as many players as its league has on one
// sim day or the other.
void ExpectWholeSnapshots(const fs::path& file, std::pair<std::size_t, std::size_t> players) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* counts = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db,
                               "SELECT snapshot.id, count(p.snapshot_id) FROM snapshot "
                               "LEFT JOIN player_state p ON p.snapshot_id = snapshot.id "
                               "GROUP BY snapshot.id",
                               -1, &counts, nullptr),
            SQLITE_OK);
  while (sqlite3_step(counts) == SQLITE_ROW) {
    const auto count = static_cast<std::size_t>(sqlite3_column_int(counts, 1));
    EXPECT_TRUE(count == players.first || count == players.second)
        << "snapshot " << sqlite3_column_int(counts, 0) << ": " << count << " players";
  }
  sqlite3_finalize(counts);
  sqlite3_stmt* check = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
  ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
  sqlite3_finalize(check);
  sqlite3_close(db);
}

// A child loads the league over and over, its sim day changing between loads,
// so that each load stores a snapshot; it is killed while one is being written
// (its journal is there). Each time the file opens as it was before that
// snapshot, nothing set aside, and the next load stores again.
TEST(HistoryFaultsOnLoad, AKillDuringASnapshotLeavesTheFileWhole) {
  Place p;
  const std::string journal = p.History().string() + "-journal";
  // The league's folder is a link to one of two sim days: swapping it is one rename.
  const fs::path days[2] = {p.dir.Path() / "day0", p.dir.Path() / "day1"};
  for (int d = 0; d < 2; ++d) {
    fs::create_directory(days[d]);
    ASSERT_TRUE(sample::WriteSampleLeague(days[d] / "frost", {24, 2002, d}).Ok());
  }
  const fs::path link = p.dir.Path() / "league";
  const auto point = [&](int d) {
    const fs::path next = p.dir.Path() / ("league.next" + std::to_string(::getpid()));
    fs::create_directory_symlink(days[d], next);
    fs::rename(next, link);
  };
  point(0);
  const std::string base = (link / "frost").string();
  std::size_t counts[2] = {};
  for (int d = 0; d < 2; ++d) {
    auto read = league::ReadLeague(league::RealFileSystem(), (days[d] / "frost").string());
    ASSERT_TRUE(read.Ok());
    counts[d] = TakeSnapshot(*read, base, 0).Players.size();
  }
  const std::pair players(counts[0], counts[1]);
  ASSERT_TRUE(Store::Open(p.History()).Ok());  // the schema made before the kills
  for (int kill = 0; kill < 5; ++kill) {
    SCOPED_TRACE(kill);
    const pid_t child = ::fork();
    if (child == 0) {
      for (int n = 1;; ++n) {
        point(n % 2);
        (void)RecordLoad(league::RealFileSystem(), p.History(), base, 0, n);
      }
    }
    // Killed once a snapshot is under way, a little later into it each time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool seen = false;
    while (!seen && std::chrono::steady_clock::now() < deadline) {
      seen = ::access(journal.c_str(), F_OK) == 0;
    }
    if (seen) std::this_thread::sleep_for(std::chrono::microseconds(400 * kill));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(seen) << "no snapshot was seen under way";

    std::string setAside;
    auto store = Store::Open(p.History(), &setAside);
    ASSERT_TRUE(store.Ok()) << store.Message();
    EXPECT_EQ(setAside, "") << "nothing damaged";
    store->reset();
    ExpectWholeSnapshots(p.History(), players);
    point(kill % 2);
    const Outcome next = RecordLoad(league::RealFileSystem(), p.History(), base, 0, 1000 + kill);
    EXPECT_EQ(next.Problem, "");
    ExpectWholeSnapshots(p.History(), players);
  }
}

}  // namespace
}  // namespace history
