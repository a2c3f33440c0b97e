#pragma once
// The league history file, history.sqlite in the application folder: one
// snapshot of a league per sim day and the summaries of the roster keeps.
// The schema is versioned (PRAGMA user_version) and migrated forward when the
// file is opened; docs/HISTORY.md describes it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "history/snapshot.h"
#include "league/result.h"

struct sqlite3;

namespace history {

inline constexpr const char* kHistoryFile = "history.sqlite";
inline constexpr int kSchemaVersion = 1;

struct Keep {
  std::int64_t Taken = 0;
  int Team = 0;
  std::string Summary;
};

// One point of a player's season: a snapshot's date and his figures then.
struct PlayerPoint {
  std::int64_t Snapshot = 0;  // the snapshot's number, rising with time
  std::int64_t Taken = 0;
  int LeagueGames = 0;  // the league's games played then
  PlayerState State;
};

class Store {
 public:
  // Opens or creates the file and brings its schema up to date. A file that
  // is not a database, or a damaged one, is renamed aside
  // ("history.sqlite.damaged-20261213-1200") and a new one started; `setAside`
  // then names it. A locked, read-only or full file is an error.
  static league::Result<std::unique_ptr<Store>> Open(const std::filesystem::path& file,
                                                     std::string* setAside = nullptr);
  // Opens an existing file of this version for reading only: nothing checked,
  // created or migrated, so that a window reads it at once; any fault is an error.
  static league::Result<std::unique_ptr<Store>> OpenToRead(const std::filesystem::path& file);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // The last snapshot of the league (same base and name) whose fingerprint is
  // not `fingerprint`: the sim day before the one of that fingerprint.
  league::Result<std::optional<Snapshot>> Before(const std::string& base, const std::string& name,
                                                 std::uint64_t fingerprint);
  // Whether the league's last snapshot has this fingerprint.
  league::Result<bool> HasLatest(const std::string& base, const std::string& name,
                                 std::uint64_t fingerprint);
  // Adds the snapshot in one transaction, unless the league's last snapshot
  // is of the same sim day; true when it was added.
  league::Result<bool> Add(const Snapshot& snapshot);

  league::Status AddKeep(const std::string& base, const std::string& name, const Keep& keep);
  league::Result<std::vector<Keep>> Keeps(const std::string& base, const std::string& name,
                                          int team, std::int64_t since);

  // The player's figures over the league's snapshots, oldest first (a
  // snapshot with namesakes gives each of them).
  league::Result<std::vector<PlayerPoint>> PlayerHistory(const std::string& base,
                                                         const std::string& name,
                                                         const std::string& player);

  int SnapshotCount(const std::string& base, const std::string& name);

 private:
  explicit Store(sqlite3* db);
  league::Result<std::int64_t> LeagueId(const std::string& base, const std::string& name,
                                        bool create);
  league::Result<Snapshot> Load(std::int64_t snapshotId);
  sqlite3* db_;
};

}  // namespace history
