/*
 * Keeps the history in an SQLite file. Open creates or migrates the schema, checks the file and
 * sets a damaged one aside, while OpenToRead takes only a file of the current version. Statement
 * wraps a prepared query, and a failed prepare or bind makes every later step of it fail. Leagues
 * are rows keyed by base and name. Add writes a snapshot with its teams and players in one
 * transaction, and Load, Before, Keeps and PlayerHistory read them back. A league that is not
 * found gets id 0, which matches no row, so its reads come back empty.
 */
#include "history/store.h"

#include <sqlite3.h>

#include <ctime>
#include <system_error>
#include <utility>

namespace history {

using league::Error;
using league::Result;
using league::Status;
namespace fs = std::filesystem;

namespace {

// Each step brings the schema from version n to n + 1; a file of an older
// program is taken up step by step, in one transaction.
constexpr const char* kMigrations[] = {
    R"(CREATE TABLE league(
         id INTEGER PRIMARY KEY,
         base TEXT NOT NULL,
         name TEXT NOT NULL,
         UNIQUE(base, name));
       CREATE TABLE snapshot(
         id INTEGER PRIMARY KEY,
         league_id INTEGER NOT NULL REFERENCES league(id),
         taken INTEGER NOT NULL,
         games_played INTEGER NOT NULL,
         fingerprint INTEGER NOT NULL,
         transaction_lines INTEGER NOT NULL);
       CREATE INDEX snapshot_by_league ON snapshot(league_id, id);
       CREATE TABLE team_state(
         snapshot_id INTEGER NOT NULL REFERENCES snapshot(id),
         team INTEGER NOT NULL,
         name TEXT NOT NULL,
         conference INTEGER NOT NULL, division INTEGER NOT NULL,
         wins INTEGER NOT NULL, losses INTEGER NOT NULL, ties INTEGER NOT NULL,
         goals_for INTEGER NOT NULL, goals_against INTEGER NOT NULL,
         PRIMARY KEY(snapshot_id, team)) WITHOUT ROWID;
       CREATE TABLE player_state(
         snapshot_id INTEGER NOT NULL REFERENCES snapshot(id),
         team INTEGER NOT NULL,
         place INTEGER NOT NULL,
         name TEXT NOT NULL,
         position INTEGER NOT NULL, status INTEGER NOT NULL,
         suspension INTEGER NOT NULL, condition INTEGER NOT NULL,
         skills BLOB NOT NULL,
         overall INTEGER NOT NULL, offense INTEGER NOT NULL, defense INTEGER NOT NULL,
         salary INTEGER NOT NULL, contract INTEGER NOT NULL,
         games_played INTEGER NOT NULL, goals INTEGER NOT NULL, assists INTEGER NOT NULL,
         plus_minus INTEGER NOT NULL, pim INTEGER NOT NULL, shots INTEGER NOT NULL,
         pp_goals INTEGER NOT NULL, sh_goals INTEGER NOT NULL,
         gw_goals INTEGER NOT NULL, gt_goals INTEGER NOT NULL, hits INTEGER NOT NULL,
         PRIMARY KEY(snapshot_id, team, place)) WITHOUT ROWID;
       CREATE INDEX player_by_name ON player_state(name);
       CREATE TABLE keep(
         id INTEGER PRIMARY KEY,
         league_id INTEGER NOT NULL REFERENCES league(id),
         taken INTEGER NOT NULL,
         team INTEGER NOT NULL,
         summary TEXT NOT NULL);)",
};
// Ties the schema version to the steps: a version without its step, or a step without its version,
// does not compile.
static_assert(std::size(kMigrations) == kSchemaVersion);

Error Failure(sqlite3* db, const std::string& what) {
  // The extended code is masked to its primary one, so an extended busy or corrupt code still
  // gives the plain reason below. With no handle, the reason is "cannot be opened".
  const int code = db ? sqlite3_extended_errcode(db) : SQLITE_ERROR;
  std::string reason;
  switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      reason = "another program has it locked";
      break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
      reason = "it cannot be written (a read-only folder or file)";
      break;
    case SQLITE_FULL:
      reason = "the disk is full";
      break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      reason = "it is damaged";
      break;
    default:
      reason = db ? sqlite3_errmsg(db) : "it cannot be opened";
  }
  return Error{"league history: cannot " + what + ": " + reason};
}

bool Damaged(sqlite3* db) {
  // Only these two codes count as damage, and only damage leads Open to set the file aside; a
  // locked or read-only file never does.
  const int code = sqlite3_errcode(db);
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// A prepared statement, finalised on scope exit.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    // A failed prepare leaves `stmt_` null and `ok_` false; finalising a null statement does
    // nothing.
    ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK;
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool Ok() const { return ok_; }
  Statement& Bind(int i, std::int64_t v) {
    // `ok_` only ever falls: after one failed bind every later bind is skipped, and Step returns
    // SQLITE_ERROR without running.
    ok_ = ok_ && sqlite3_bind_int64(stmt_, i, v) == SQLITE_OK;
    return *this;
  }
  Statement& Bind(int i, const std::string& v) {
    ok_ = ok_ && sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()),
                                   SQLITE_TRANSIENT) == SQLITE_OK;
    return *this;
  }
  Statement& BindBlob(int i, const void* data, int size) {
    ok_ = ok_ && sqlite3_bind_blob(stmt_, i, data, size, SQLITE_TRANSIENT) == SQLITE_OK;
    return *this;
  }
  // SQLITE_ROW, SQLITE_DONE, or an error code.
  int Step() { return ok_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
  bool Run() {
    const int code = Step();
    // Reset after each run, so the same statement can be bound and run again, as Add's loops do.
    sqlite3_reset(stmt_);
    return code == SQLITE_DONE;
  }
  std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
  int Int32(int column) const { return sqlite3_column_int(stmt_, column); }
  std::string Text(int column) const {
    // A NULL column gives an empty string. The length is taken from the column, so embedded zero
    // bytes are kept.
    const auto* text = sqlite3_column_text(stmt_, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                : std::string();
  }
  const unsigned char* Blob(int column, int& size) const {
    // The pointer holds only until the statement steps again or is reset.
    size = sqlite3_column_bytes(stmt_, column);
    return static_cast<const unsigned char*>(sqlite3_column_blob(stmt_, column));
  }
  sqlite3_stmt* Get() { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  bool ok_ = false;
};

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Opens the file and brings the schema to the current version; nothing when
// it fails, with `db` left for the caller to read the error from and close.
bool OpenAndMigrate(const fs::path& file, sqlite3*& db) {
  // A missing file is created empty with user_version 0, so every migration step then runs.
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      nullptr) != SQLITE_OK) {
    return false;
  }
  // Another program holding the file is waited for briefly, never long: the
  // history may be skipped, the league never waits for it.
  sqlite3_busy_timeout(db, 250);
  Statement version(db, "PRAGMA user_version");
  // On a file that is not a database this step fails, leaving the code that Damaged reads.
  if (version.Step() != SQLITE_ROW) return false;
  const int have = version.Int32(0);
  // A file of this version or a later one is not migrated.
  if (have >= kSchemaVersion) {
    // Looked at only briefly: a damaged page met later is reported then.
    Statement check(db, "PRAGMA quick_check(1)");
    // quick_check(1) stops at the first problem; only a single "ok" row passes.
    return check.Step() == SQLITE_ROW && check.Text(0) == "ok";
  }
  // IMMEDIATE takes the write lock at once, so two programs cannot migrate the same file together;
  // the busy timeout applies to it.
  if (!Exec(db, "BEGIN IMMEDIATE")) return false;
  // With the single step in kMigrations, a new file of version 0 runs kMigrations[0] and is set to
  // version 1.
  for (int v = have; v < kSchemaVersion; ++v) {
    if (!Exec(db, kMigrations[v])) {
      Exec(db, "ROLLBACK");
      return false;
    }
  }
  // Set inside the transaction, so a failed commit leaves both the old version and the old tables.
  const std::string set = "PRAGMA user_version = " + std::to_string(kSchemaVersion);
  if (!Exec(db, set.c_str()) || !Exec(db, "COMMIT")) {
    Exec(db, "ROLLBACK");
    return false;
  }
  return true;
}

std::string AsideName(const fs::path& file) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return file.string() + ".damaged-" + stamp;
}

}  // namespace

Store::Store(sqlite3* db) : db_(db) {}
Store::~Store() { sqlite3_close(db_); }

Result<std::unique_ptr<Store>> Store::Open(const fs::path& file, std::string* setAside) {
  sqlite3* db = nullptr;
  if (OpenAndMigrate(file, db)) return std::unique_ptr<Store>(new Store(db));
  // Failures other than damage, such as a lock or a full disk, leave the file where it is and
  // return the error.
  if (!db || !Damaged(db)) {
    Error error = Failure(db, "open " + file.string());
    sqlite3_close(db);
    return error;
  }
  // The handle is closed first so that it no longer holds the file being renamed.
  sqlite3_close(db);
  db = nullptr;
  // Damaged: kept aside for whoever wants to look, and a new history begun.
  const std::string aside = AsideName(file);
  std::error_code code;
  fs::rename(file, aside, code);
  if (code) return Error{"league history: cannot set aside the damaged " + file.string()};
  // SQLite's side files of the old database are removed so that none of them is applied to the new
  // one. A failure to remove them is not checked.
  for (const char* extra : {"-journal", "-wal", "-shm"}) {
    fs::remove(file.string() + extra, code);
  }
  // Set before the new start, so the caller learns of the rename even when the new file cannot be
  // made.
  if (setAside) *setAside = aside;
  if (OpenAndMigrate(file, db)) return std::unique_ptr<Store>(new Store(db));
  Error error = Failure(db, "start " + file.string());
  sqlite3_close(db);
  return error;
}

// Opened read-only, so nothing is created, migrated or checked. A missing file is an error.
Result<std::unique_ptr<Store>> Store::OpenToRead(const fs::path& file) {
  sqlite3* db = nullptr;
  const auto fail = [&db, &file] {
    Error error = Failure(db, "read " + file.string());
    sqlite3_close(db);
    return error;
  };
  if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    return fail();
  sqlite3_busy_timeout(db, 250);
  {
    Statement version(db, "PRAGMA user_version");
    if (version.Step() != SQLITE_ROW) return fail();
    // Only the exact version is read; an older or a newer file is refused.
    if (version.Int32(0) != kSchemaVersion) {
      sqlite3_close(db);
      return Error{"league history: " + file.string() + " is of another version"};
    }
  }
  return std::unique_ptr<Store>(new Store(db));
}

// Finds the league's row or, with `create`, adds one. Without `create`, a missing league gives 0,
// which no rowid has, so the queries that follow find nothing.
Result<std::int64_t> Store::LeagueId(const std::string& base, const std::string& name,
                                     bool create) {
  Statement find(db_, "SELECT id FROM league WHERE base = ?1 AND name = ?2");
  find.Bind(1, base).Bind(2, name);
  const int found = find.Step();
  if (found == SQLITE_ROW) return find.Int(0);
  if (found != SQLITE_DONE) return Failure(db_, "read");
  if (!create) return std::int64_t{0};
  Statement add(db_, "INSERT INTO league(base, name) VALUES (?1, ?2)");
  add.Bind(1, base).Bind(2, name);
  if (!add.Run()) return Failure(db_, "write");
  // The rowid of the insert just run on this connection.
  return static_cast<std::int64_t>(sqlite3_last_insert_rowid(db_));
}

// Whether the league's newest snapshot has this fingerprint. A league with no snapshots gives
// false.
Result<bool> Store::HasLatest(const std::string& base, const std::string& name,
                              std::uint64_t fingerprint) {
  auto league = LeagueId(base, name, false);
  if (!league) return league.TakeError();
  Statement last(db_,
                 "SELECT fingerprint FROM snapshot WHERE league_id = ?1 ORDER BY id DESC LIMIT 1");
  last.Bind(1, *league);
  const int step = last.Step();
  if (step == SQLITE_DONE) return false;
  if (step != SQLITE_ROW) return Failure(db_, "read");
  // Fingerprints are stored as signed 64-bit integers, and the cast back gives the same bits, so a
  // hash above 2^63 still compares equal.
  return static_cast<std::uint64_t>(last.Int(0)) == fingerprint;
}

Result<bool> Store::Add(const Snapshot& s) {
  // The check and all the inserts share one IMMEDIATE transaction, so another writer cannot add a
  // snapshot between them.
  if (!Exec(db_, "BEGIN IMMEDIATE")) return Failure(db_, "write");
  const auto fail = [this](const char* what) {
    Error error = Failure(db_, what);
    Exec(db_, "ROLLBACK");
    return error;
  };
  auto same = HasLatest(s.Base, s.Name, s.Fingerprint);
  if (!same) {
    Exec(db_, "ROLLBACK");
    return same.TakeError();
  }
  // The newest snapshot already has this fingerprint, so nothing is written and false says so.
  if (*same) {
    Exec(db_, "ROLLBACK");
    return false;
  }
  auto league = LeagueId(s.Base, s.Name, true);
  if (!league) {
    Exec(db_, "ROLLBACK");
    return league.TakeError();
  }
  Statement snap(db_,
                 "INSERT INTO snapshot(league_id, taken, games_played, fingerprint, "
                 "transaction_lines) VALUES (?1, ?2, ?3, ?4, ?5)");
  snap.Bind(1, *league).Bind(2, s.Taken).Bind(3, s.GamesPlayed);
  snap.Bind(4, static_cast<std::int64_t>(s.Fingerprint)).Bind(5, s.TransactionLines);
  // `fail` rolls back everything written since BEGIN, so a snapshot is never stored without its
  // teams and players.
  if (!snap.Run()) return fail("write");
  const std::int64_t id = sqlite3_last_insert_rowid(db_);

  // The values follow the column order of team_state's CREATE, with the snapshot id first.
  Statement team(db_, "INSERT INTO team_state VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
  for (const TeamState& t : s.Teams) {
    team.Bind(1, id).Bind(2, t.Team).Bind(3, t.Name).Bind(4, t.Conference).Bind(5, t.Division);
    team.Bind(6, t.Wins).Bind(7, t.Losses).Bind(8, t.Ties).Bind(9, t.GoalsFor);
    team.Bind(10, t.GoalsAgainst);
    if (!team.Run()) return fail("write");
  }
  Statement player(db_,
                   "INSERT INTO player_state VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, "
                   "?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24, ?25)");
  for (const PlayerState& p : s.Players) {
    unsigned char skills[league::kSkillCount];
    // Each skill is written as one byte of the blob, in skill order.
    for (std::size_t k = 0; k < p.Skills.size(); ++k)
      skills[k] = static_cast<unsigned char>(p.Skills[k]);
    player.Bind(1, id).Bind(2, p.Team).Bind(3, p.Place).Bind(4, p.Name).Bind(5, p.Position);
    player.Bind(6, p.Status).Bind(7, p.Suspension).Bind(8, p.Condition);
    player.BindBlob(9, skills, static_cast<int>(sizeof skills));
    player.Bind(10, p.Overall).Bind(11, p.Offense).Bind(12, p.Defense).Bind(13, p.Salary);
    player.Bind(14, p.Contract).Bind(15, p.GamesPlayed).Bind(16, p.Goals).Bind(17, p.Assists);
    player.Bind(18, p.PlusMinus).Bind(19, p.Pim).Bind(20, p.Shots).Bind(21, p.PowerPlayGoals);
    player.Bind(22, p.ShortHandedGoals).Bind(23, p.GameWinningGoals).Bind(24, p.GameTyingGoals);
    player.Bind(25, p.Hits);
    if (!player.Run()) return fail("write");
  }
  if (!Exec(db_, "COMMIT")) return fail("write");
  return true;
}

namespace {

// Of the table player_state, named p in every query.
constexpr const char* kPlayerColumns =
    "p.team, p.place, p.name, p.position, p.status, p.suspension, p.condition, p.skills, "
    "p.overall, p.offense, p.defense, p.salary, p.contract, p.games_played, p.goals, p.assists, "
    "p.plus_minus, p.pim, p.shots, p.pp_goals, p.sh_goals, p.gw_goals, p.gt_goals, p.hits";

// Reads a player from columns in kPlayerColumns' order, starting at `at`: the team is at `at`, the
// skills at `at + 7`, and overall to hits from `at + 8` on.
PlayerState ReadPlayer(const Statement& row, int at) {
  PlayerState p;
  p.Team = row.Int32(at);
  p.Place = row.Int32(at + 1);
  p.Name = row.Text(at + 2);
  p.Position = row.Int32(at + 3);
  p.Status = row.Int32(at + 4);
  p.Suspension = row.Int32(at + 5);
  p.Condition = row.Int32(at + 6);
  int size = 0;
  const unsigned char* skills = row.Blob(at + 7, size);
  // A shorter blob leaves the remaining skills at 0; bytes past kSkillCount are ignored.
  for (int k = 0; k < size && k < league::kSkillCount; ++k)
    p.Skills[static_cast<std::size_t>(k)] = skills[k];
  int* const fields[] = {&p.Overall,
                         &p.Offense,
                         &p.Defense,
                         &p.Salary,
                         &p.Contract,
                         &p.GamesPlayed,
                         &p.Goals,
                         &p.Assists,
                         &p.PlusMinus,
                         &p.Pim,
                         &p.Shots,
                         &p.PowerPlayGoals,
                         &p.ShortHandedGoals,
                         &p.GameWinningGoals,
                         &p.GameTyingGoals,
                         &p.Hits};
  for (std::size_t i = 0; i < std::size(fields); ++i)
    *fields[i] = row.Int32(at + 8 + static_cast<int>(i));
  return p;
}

}  // namespace

// Rebuilds a snapshot from its three tables. An id that has no row is an error.
Result<Snapshot> Store::Load(std::int64_t snapshotId) {
  Snapshot s;
  Statement head(db_,
                 "SELECT league.base, league.name, taken, games_played, fingerprint, "
                 "transaction_lines FROM snapshot JOIN league ON league.id = league_id "
                 "WHERE snapshot.id = ?1");
  head.Bind(1, snapshotId);
  if (head.Step() != SQLITE_ROW) return Failure(db_, "read");
  s.Base = head.Text(0);
  s.Name = head.Text(1);
  s.Taken = head.Int(2);
  s.GamesPlayed = head.Int32(3);
  s.Fingerprint = static_cast<std::uint64_t>(head.Int(4));
  s.TransactionLines = head.Int32(5);
  // Teams come back by index and players by team and place, so pool players, of team -1, come
  // first.
  Statement teams(db_,
                  "SELECT team, name, conference, division, wins, losses, ties, goals_for, "
                  "goals_against FROM team_state WHERE snapshot_id = ?1 ORDER BY team");
  teams.Bind(1, snapshotId);
  int step;
  while ((step = teams.Step()) == SQLITE_ROW) {
    s.Teams.push_back({teams.Int32(0), teams.Text(1), teams.Int32(2), teams.Int32(3),
                       teams.Int32(4), teams.Int32(5), teams.Int32(6), teams.Int32(7),
                       teams.Int32(8)});
  }
  if (step != SQLITE_DONE) return Failure(db_, "read");
  const std::string sql = std::string("SELECT ") + kPlayerColumns +
                          " FROM player_state p WHERE p.snapshot_id = ?1 ORDER BY p.team, p.place";
  Statement players(db_, sql.c_str());
  players.Bind(1, snapshotId);
  while ((step = players.Step()) == SQLITE_ROW) s.Players.push_back(ReadPlayer(players, 0));
  if (step != SQLITE_DONE) return Failure(db_, "read");
  return s;
}

// Finds the newest snapshot of the league whose fingerprint differs from the given one. With A and
// then B stored, loading B again still compares against A, while loading a new C compares against
// B.
Result<std::optional<Snapshot>> Store::Before(const std::string& base, const std::string& name,
                                              std::uint64_t fingerprint) {
  auto league = LeagueId(base, name, false);
  if (!league) return league.TakeError();
  Statement last(db_,
                 "SELECT id FROM snapshot WHERE league_id = ?1 AND fingerprint <> ?2 "
                 "ORDER BY id DESC LIMIT 1");
  last.Bind(1, *league).Bind(2, static_cast<std::int64_t>(fingerprint));
  const int step = last.Step();
  // No earlier sim day, as on a league's first load, gives an empty optional and not an error.
  if (step == SQLITE_DONE) return std::optional<Snapshot>();
  if (step != SQLITE_ROW) return Failure(db_, "read");
  auto snapshot = Load(last.Int(0));
  if (!snapshot) return snapshot.TakeError();
  return std::optional<Snapshot>(std::move(*snapshot));
}

Status Store::AddKeep(const std::string& base, const std::string& name, const Keep& keep) {
  // The league row is made if it is missing, so a keep may come before any snapshot.
  auto league = LeagueId(base, name, true);
  if (!league) return league.TakeError();
  Statement add(db_, "INSERT INTO keep(league_id, taken, team, summary) VALUES (?1, ?2, ?3, ?4)");
  add.Bind(1, *league).Bind(2, keep.Taken).Bind(3, keep.Team).Bind(4, keep.Summary);
  if (!add.Run()) return Failure(db_, "write");
  return {};
}

Result<std::vector<Keep>> Store::Keeps(const std::string& base, const std::string& name, int team,
                                       std::int64_t since) {
  std::vector<Keep> keeps;
  auto league = LeagueId(base, name, false);
  if (!league) return league.TakeError();
  // `since` is inclusive, and the keeps come in the order they were added.
  Statement list(db_,
                 "SELECT taken, team, summary FROM keep WHERE league_id = ?1 AND team = ?2 "
                 "AND taken >= ?3 ORDER BY id");
  list.Bind(1, *league).Bind(2, team).Bind(3, since);
  int step;
  while ((step = list.Step()) == SQLITE_ROW) {
    keeps.push_back({list.Int(0), list.Int32(1), list.Text(2)});
  }
  if (step != SQLITE_DONE) return Failure(db_, "read");
  return keeps;
}

Result<std::vector<PlayerPoint>> Store::PlayerHistory(const std::string& base,
                                                      const std::string& name,
                                                      const std::string& player) {
  std::vector<PlayerPoint> points;
  auto league = LeagueId(base, name, false);
  if (!league) return league.TakeError();
  // Ordered by snapshot and then by team and place, so namesakes of one snapshot are adjacent, as
  // SeasonDays needs.
  const std::string sql =
      std::string("SELECT snapshot.id, snapshot.taken, snapshot.games_played, ") + kPlayerColumns +
      " FROM player_state p JOIN snapshot ON snapshot.id = p.snapshot_id "
      "WHERE snapshot.league_id = ?1 AND p.name = ?2 "
      "ORDER BY snapshot.id, p.team, p.place";
  Statement list(db_, sql.c_str());
  list.Bind(1, *league).Bind(2, player);
  int step;
  while ((step = list.Step()) == SQLITE_ROW) {
    points.push_back({list.Int(0), list.Int(1), list.Int32(2), ReadPlayer(list, 3)});
  }
  if (step != SQLITE_DONE) return Failure(db_, "read");
  return points;
}

int Store::SnapshotCount(const std::string& base, const std::string& name) {
  auto league = LeagueId(base, name, false);
  // Returns -1 on any failure to read; an unknown league counts 0.
  if (!league) return -1;
  Statement count(db_, "SELECT count(*) FROM snapshot WHERE league_id = ?1");
  count.Bind(1, *league);
  return count.Step() == SQLITE_ROW ? count.Int32(0) : -1;
}

}  // namespace history
