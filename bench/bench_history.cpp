// The league history's cost, each against its floor:
//
// - storing a sim day's snapshot of a 50-team league (about 2,500 players)
//   against a bare SQLite insert of the same rows, in one transaction, into a
//   file of the same schema;
// - the window's thread after a load: LoadLg and handing the recording to the
//   history's thread, against LoadLg alone (the snapshot itself runs on that
//   thread, off the timing of this one but not off the machine).

#ifdef RINKDESK_HAVE_HISTORY

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/session.h"
#include "history/keeper.h"
#include "history/snapshot.h"
#include "history/store.h"
#include "league/league_files.h"
#include "paired.h"
#include "sample_league.h"

namespace bench {

namespace {

namespace fs = std::filesystem;

// State that both comparisons share. HistoryComparisons keeps it static, so the setup runs once; a
// non-null Store marks that the setup succeeded.
struct HistoryBench {
  fs::path Dir;
  std::string Base;
  history::Snapshot Day;
  std::unique_ptr<history::Store> Store;
  sqlite3* Floor = nullptr;
  std::uint64_t Round = 0;
  std::int64_t FloorId = 0;  // the floor's snapshot numbers, its own
  std::unique_ptr<app::Session> Session;
  std::unique_ptr<history::Keeper> Keeper;
  // The window's queue: the history's thread adds its report to it.
  std::mutex PostedMutex;
  // Filled by Post, which is the callback the Keeper is given. It may be called from the history's
  // thread, which is why it is locked.
  std::vector<std::function<void()>> Posted;
  void Post(std::function<void()> work) {
    std::lock_guard lock(PostedMutex);
    Posted.push_back(std::move(work));
  }
  // Runs what the queue holds now.
  void RunPosted() {
    // The work is swapped out under the lock and run after the lock is released. Work that posts
    // more therefore does not block on the mutex; what it posts waits for the next RunPosted.
    std::vector<std::function<void()>> now;
    {
      std::lock_guard lock(PostedMutex);
      now.swap(Posted);
    }
    for (auto& work : now) work();
  }
  // The Keeper is destroyed in the body, before the floor's connection is closed and the folder is
  // removed. Member destruction alone would come only after remove_all. If setup failed, Floor is
  // still null, and sqlite3_close accepts null.
  ~HistoryBench() {
    Keeper.reset();
    sqlite3_close(Floor);
    std::error_code ignored;
    fs::remove_all(Dir, ignored);
  }
};

// Any result other than SQLITE_OK is reported only as false. The error text is left on the
// connection for sqlite3_errmsg.
bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The same rows as the snapshot, inserted the plainest way SQLite allows: one
// transaction, one prepared statement a table, the values bound in place.
std::string BareInsert(sqlite3* db, const history::Snapshot& s, std::int64_t id) {
  // IMMEDIATE takes the write lock at BEGIN, so the lock is taken up front rather than at the
  // first insert.
  if (!Exec(db, "BEGIN IMMEDIATE")) return "BEGIN failed";
  sqlite3_stmt* snap = nullptr;
  sqlite3_stmt* team = nullptr;
  sqlite3_stmt* player = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO snapshot VALUES (?1, 1, ?2, ?3, ?4, ?5)", -1, &snap, nullptr);
  sqlite3_prepare_v2(db, "INSERT INTO team_state VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10)", -1,
                     &team, nullptr);
  sqlite3_prepare_v2(db,
                     "INSERT INTO player_state VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,"
                     "?13,?14,?15,?16,?17,?18,?19,?20,?21,?22,?23,?24,?25)",
                     -1, &player, nullptr);
  // If any prepare failed, for example because the floor file lacks the schema, nothing is
  // inserted. The three finalize calls below are harmless on null statements.
  bool ok = snap && team && player;
  if (ok) {
    sqlite3_bind_int64(snap, 1, id);
    sqlite3_bind_int64(snap, 2, s.Taken);
    sqlite3_bind_int(snap, 3, s.GamesPlayed);
    sqlite3_bind_int64(snap, 4, static_cast<std::int64_t>(s.Fingerprint));
    sqlite3_bind_int(snap, 5, s.TransactionLines);
    ok = sqlite3_step(snap) == SQLITE_DONE;
  }
  for (const history::TeamState& t : s.Teams) {
    if (!ok) break;
    // Name sits at column 3, between the first and second of these values. values[0] goes to ?2,
    // and values[i] goes to ?(3+i) for i from 1 to 7, so Conference goes to ?4 and GoalsAgainst to
    // ?10.
    const int values[] = {t.Team,   t.Conference, t.Division, t.Wins,
                          t.Losses, t.Ties,       t.GoalsFor, t.GoalsAgainst};
    sqlite3_bind_int64(team, 1, id);
    sqlite3_bind_int(team, 2, values[0]);
    // SQLITE_STATIC means SQLite reads the text in place. This holds because `s` outlives the step
    // that uses it.
    sqlite3_bind_text(team, 3, t.Name.data(), static_cast<int>(t.Name.size()), SQLITE_STATIC);
    for (int i = 1; i < 8; ++i) sqlite3_bind_int(team, 3 + i, values[i]);
    ok = sqlite3_step(team) == SQLITE_DONE;
    // The reset lets the same statement run for the next row. Bindings survive a reset, but every
    // parameter is bound again for each row.
    sqlite3_reset(team);
  }
  for (const history::PlayerState& p : s.Players) {
    if (!ok) break;
    // Each skill is narrowed to one byte and stored as a single blob in column 9. The local buffer
    // only needs to live until this iteration's step.
    unsigned char skills[league::kSkillCount];
    for (std::size_t k = 0; k < p.Skills.size(); ++k)
      skills[k] = static_cast<unsigned char>(p.Skills[k]);
    sqlite3_bind_int64(player, 1, id);
    sqlite3_bind_int(player, 2, p.Team);
    sqlite3_bind_int(player, 3, p.Place);
    sqlite3_bind_text(player, 4, p.Name.data(), static_cast<int>(p.Name.size()), SQLITE_STATIC);
    const int head[] = {p.Position, p.Status, p.Suspension, p.Condition};
    for (int i = 0; i < 4; ++i) sqlite3_bind_int(player, 5 + i, head[i]);
    sqlite3_bind_blob(player, 9, skills, sizeof skills, SQLITE_STATIC);
    const int rest[] = {
        p.Overall,     p.Offense,        p.Defense,          p.Salary,           p.Contract,
        p.GamesPlayed, p.Goals,          p.Assists,          p.PlusMinus,        p.Pim,
        p.Shots,       p.PowerPlayGoals, p.ShortHandedGoals, p.GameWinningGoals, p.GameTyingGoals,
        p.Hits};
    // rest has 16 values, bound to ?10 through ?25: i = 15 gives column 25, the last parameter.
    for (int i = 0; i < 16; ++i) sqlite3_bind_int(player, 10 + i, rest[i]);
    ok = sqlite3_step(player) == SQLITE_DONE;
    sqlite3_reset(player);
  }
  // The message is taken before finalize and ROLLBACK, which could change the connection's last
  // error. When only COMMIT fails, the message is empty.
  const std::string why = ok ? std::string() : sqlite3_errmsg(db);
  sqlite3_finalize(snap);
  sqlite3_finalize(team);
  sqlite3_finalize(player);
  // The rollback also ends the transaction on a failed COMMIT, so the next round's BEGIN IMMEDIATE
  // does not fail because a transaction is still open.
  if (!ok || !Exec(db, "COMMIT")) {
    Exec(db, "ROLLBACK");
    return "the bare insert failed: " + why;
  }
  return {};
}

// The player rows of snapshot `id` in `db`.
int RowsOf(sqlite3* db, std::int64_t id) {
  sqlite3_stmt* count = nullptr;
  sqlite3_prepare_v2(db, "SELECT count(*) FROM player_state WHERE snapshot_id = ?1", -1, &count,
                     nullptr);
  sqlite3_bind_int64(count, 1, id);
  const int rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
  sqlite3_finalize(count);
  return rows;
}

Comparison Snapshot(HistoryBench& b) {
  Comparison c;
  c.Name = "a sim day's snapshot stored (50 teams, " + std::to_string(b.Day.Players.size()) +
           " players)";
  c.Goal = 1.2;
  c.Rounds = 60;
  // Each round a new sim day: the fingerprint differs from the last one kept.
  c.Operation = {"Store::Add",
                 [&b] {
                   // Done in Prepare, so the change is untimed.
                   b.Day.Fingerprint = ++b.Round;
                   return std::string();
                 },
                 [&b] {
                   auto added = b.Store->Add(b.Day);
                   if (!added) return added.Message();
                   return *added ? std::string() : std::string("not stored");
                 }};
  c.Floor = {"the same rows inserted bare, one transaction",
             [&b] {
               // Untimed as well; each bare insert gets a new snapshot id in the floor file.
               ++b.FloorId;
               return std::string();
             },
             [&b] { return BareInsert(b.Floor, b.Day, b.FloorId); }};
  // Checks both sides once. It adds one snapshot through the Store, reads the newest snapshot id
  // back over a separate read-only connection, and counts that snapshot's player rows. It then
  // does one bare insert and counts its rows, and expects every player from each.
  c.Check = [&b] {
    b.Day.Fingerprint = ++b.Round;
    auto added = b.Store->Add(b.Day);
    if (!added || !*added) return std::string("the snapshot was not stored");
    sqlite3* db = nullptr;
    sqlite3_open_v2((b.Dir / "history.sqlite").string().c_str(), &db, SQLITE_OPEN_READONLY,
                    nullptr);
    sqlite3_stmt* last = nullptr;
    sqlite3_prepare_v2(db, "SELECT max(id) FROM snapshot", -1, &last, nullptr);
    // An id of 0 is used when max(id) gives no row. The count then finds whatever rows carry that
    // id.
    const std::int64_t id = sqlite3_step(last) == SQLITE_ROW ? sqlite3_column_int64(last, 0) : 0;
    sqlite3_finalize(last);
    const int rows = RowsOf(db, id);
    sqlite3_close(db);
    const auto want = static_cast<int>(b.Day.Players.size());
    if (rows != want) {
      return "the snapshot stored " + std::to_string(rows) + " of " + std::to_string(want) +
             " players";
    }
    if (std::string failed = BareInsert(b.Floor, b.Day, ++b.FloorId); !failed.empty()) {
      return failed;
    }
    if (RowsOf(b.Floor, b.FloorId) != want) {
      return std::string("the bare insert did not store every player");
    }
    return std::string();
  };
  return c;
}

Comparison WindowThread(HistoryBench& b) {
  Comparison c;
  c.Name = "the window's thread after a load: LoadLg and the history handed on (50 teams)";
  c.Goal = 1.05;
  c.Rounds = 200;
  // The history's thread finishes the last recording before the next call.
  const auto idle = [&b] {
    b.Keeper->Wait();
    b.RunPosted();  // the report of the last recording
    return std::string();
  };
  c.Operation = {"LoadLg, then Keeper::Record and its posted work", idle, [&b] {
                   const league::Status loaded = b.Session->LoadLg(b.Base);
                   if (!loaded) return loaded.Message();
                   // The report callback is empty, so what reaches the window afterwards is only
                   // what the Keeper posts.
                   b.Keeper->Record(b.Base, 0, [](const std::string&) {});
                   // What the window's queue runs of it: handing the work to the history's thread.
                   b.RunPosted();
                   return std::string();
                 }};
  c.Floor = {"LoadLg alone", idle, [&b] {
               const league::Status loaded = b.Session->LoadLg(b.Base);
               return loaded ? std::string() : loaded.Message();
             }};
  c.Check = [&b] {
    if (!b.Session->LoadLg(b.Base)) return std::string("LoadLg failed");
    b.Keeper->Record(b.Base, 0, [](const std::string&) {});
    b.RunPosted();
    b.Keeper->Wait();
    b.RunPosted();
    // This is the file the Keeper writes under the app folder, not the history.sqlite that
    // Snapshot uses. Exactly one snapshot is expected, since this check makes the first recording
    // of this league there.
    auto store = history::Store::Open(b.Dir / "app" / history::kHistoryFile);
    if (!store) return store.Message();
    return (*store)->SnapshotCount(b.Base, b.Day.Name) == 1
               ? std::string()
               : std::string("the load's snapshot was not stored");
  };
  return c;
}

}  // namespace

// On a later call, setup already succeeded and only the comparisons are rebuilt. Any setup failure
// returns a single comparison whose Check reports it, so RunComparisons counts it as failed.
std::vector<Comparison> HistoryComparisons() {
  static HistoryBench b;
  if (b.Store) return {Snapshot(b), WindowThread(b)};
  Comparison failed;
  failed.Name = "the league history";
  // The process id keeps concurrent runs in separate folders.
  b.Dir = fs::temp_directory_path() / ("rinkdesk-history-bench-" + std::to_string(::getpid()));
  std::error_code error;
  fs::create_directories(b.Dir / "app", error);
  b.Base = (b.Dir / "League50").string();
  if (error || !sample::WriteSampleLeague(b.Base, {50, 2002, 0}).Ok()) {
    failed.Check = [] { return std::string("cannot write the 50-team league"); };
    return {failed};
  }
  auto read = league::ReadLeague(league::RealFileSystem(), b.Base);
  auto store = history::Store::Open(b.Dir / "history.sqlite");
  // The floor is opened as a Store only to give the file the history's schema. The Store is
  // destroyed right after, and the file is then used through a bare connection.
  auto floor = history::Store::Open(b.Dir / "floor.sqlite");  // the same schema
  if (!read || !store || !floor) {
    failed.Check = [] { return std::string("cannot read the league or open the files"); };
    return {failed};
  }
  floor->reset();
  // Taken once. Each round stores this same snapshot with only Fingerprint changed.
  b.Day = history::TakeSnapshot(*read, b.Base, 1797000000);
  b.Store = std::move(*store);
  sqlite3_open((b.Dir / "floor.sqlite").string().c_str(), &b.Floor);
  b.Session = std::make_unique<app::Session>(b.Dir / "app");
  // Every piece of work the Keeper posts lands in Posted and runs only when RunPosted is called.
  b.Keeper = std::make_unique<history::Keeper>(
      b.Dir / "app" / history::kHistoryFile, league::RealFileSystem(),
      [&b = b](std::function<void()> work) { b.Post(std::move(work)); });
  return {Snapshot(b), WindowThread(b)};
}

}  // namespace bench

#endif
