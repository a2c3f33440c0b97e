#pragma once
// What happens to the history after a league is loaded: the league is read
// again (read-only), a snapshot taken and stored when its sim day is new, and
// the digest of the team against the sim day before made. Runs off the
// window's thread; every failure is an outcome, never a stop.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "history/digest.h"
#include "league/file_system.h"

namespace history {

struct Outcome {
  bool Stored = false;         // a new snapshot was written
  bool NewSimDay = false;      // the league's sim day differs from the one before
  std::optional<Digest> What;  // against the sim day before, when there is one
  std::string Problem;         // why the history could not be kept, or empty
  std::string SetAside;        // a damaged file renamed aside, or empty
  // The snapshots compared, and the transaction lines now, for What's New.
  std::optional<Snapshot> Before, Now;
  std::vector<std::string> Transactions;
};

Outcome RecordLoad(league::FileSystem& files, const std::filesystem::path& historyFile,
                   const std::string& base, int team, std::int64_t now);

}  // namespace history
