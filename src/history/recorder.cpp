/*
 * Records one load: reads the league, snapshots it, opens the store, looks up the last different
 * snapshot, adds the new one and, when an earlier one exists, makes the digest. Each failure ends
 * as a Problem in the outcome.
 */
#include "history/recorder.h"

#include "history/store.h"

namespace history {

Outcome RecordLoad(league::FileSystem& files, const std::filesystem::path& historyFile,
                   const std::string& base, int team, std::int64_t now) {
  Outcome outcome;
  auto read = league::ReadLeague(files, base);
  if (!read) {
    outcome.Problem = "league history: " + read.Message();
    return outcome;
  }
  const Snapshot snapshot = TakeSnapshot(*read, base, now);
  auto store = Store::Open(historyFile, &outcome.SetAside);
  if (!store) {
    outcome.Problem = store.Message();
    return outcome;
  }
  auto before = (*store)->Before(snapshot.Base, snapshot.Name, snapshot.Fingerprint);
  if (!before) {
    outcome.Problem = before.Message();
    return outcome;
  }
  auto added = (*store)->Add(snapshot);
  if (!added) {
    outcome.Problem = added.Message();
  } else {
    outcome.Stored = *added;
  }
  // The digest is made even when Add failed or found the sim day already stored; only NewSimDay
  // tells these cases apart.
  if (*before) {
    outcome.NewSimDay = outcome.Stored;
    outcome.Transactions = TransactionLines(*read);
    outcome.What = MakeDigest(**before, snapshot, team, outcome.Transactions);
    outcome.Before = std::move(**before);
    outcome.Now = snapshot;
  }
  return outcome;
}

}  // namespace history
