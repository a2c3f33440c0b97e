/*
 * Commits a kept roster as one league transaction. TransferBuffer walks the slot's places:
 * released players go to the pool through ReleaseToPool, the rest take their work-copy status, and
 * players newly given status 0 from off the farm go through CheckWaivers. The team is then staged
 * and the transaction committed, and the gathered names become KeepSummary's history line.
 */
#include "roster/transfer.h"

#include "app/working_copies.h"
#include "league/codecs.h"
#include "league/text.h"
#include "roster/waivers.h"

namespace roster {

std::string KeepSummary(const std::string& team, const KeepNames& names) {
  std::string summary;
  // Each non-empty list adds the team, the verb and the names joined by ", ", and the parts are
  // joined by "; ". For example, Owls with Released {A, B} and Promoted {C} gives "Owls release A,
  // B; Owls promote C".
  const auto add = [&](const char* verb, const std::vector<std::string>& players) {
    if (players.empty()) return;
    if (!summary.empty()) summary += "; ";
    summary += team + verb;
    for (std::size_t i = 0; i < players.size(); ++i) summary += (i ? ", " : "") + players[i];
  };
  add(" release ", names.Released);
  add(" promote ", names.Promoted);
  add(" assign ", names.Assigned);
  return summary;
}

league::Status ReleaseToPool(app::Session& session, league::Transaction& transaction,
                             const league::PlayerRecord& player) {
  const auto path = session.SwapFile(app::swap::kPool);
  auto read = transaction.Read(path);
  if (!read) return read.TakeError();

  // The first entry of the same name, else the one after the last whole entry.
  const league::Bytes pool = read->value_or(league::Bytes{});
  // Only whole entries count: with no name match, a pool holding 2.5 entries is written at entry
  // 2, over its partial tail.
  const std::size_t entries = pool.size() / league::kPoolEntryLength;
  std::size_t index = 0;
  for (; index < entries; ++index) {
    const auto bytes =
        league::ByteSpan(pool).subspan(index * league::kPoolEntryLength, league::kPoolEntryLength);
    if (league::DecodePoolEntry(bytes).Player.PlayerName == player.PlayerName) break;
  }

  league::PoolEntry entry;
  entry.Taken = league::kFalse;
  entry.Player = player;
  entry.Player.Released = 0;
  return transaction.WriteAt(path, index * league::kPoolEntryLength, league::Encode(entry));
}

league::Status TransferBuffer(app::Session& session, ui::Toolkit& toolkit, int slot,
                              const WorkCopy& work, bool* committed) {
  auto& places = session.TeamSlots[slot].Places;
  // A copy of the places, restored when the keep fails before its commit point.
  const auto before = places;
  league::Transaction keep(session.Files, session.AppDir);
  league::Status failure;
  KeepNames names;
  // The loop runs only while every step so far has succeeded; the first error ends it.
  for (std::size_t i = 0; i < places.size() && failure; ++i) {
    auto& player = places[i];
    const std::string name = league::ToScreen(league::Condense(player.PlayerName.Raw()));
    if (player.Released == 1) {
      failure = ReleaseToPool(session, keep, player);
      player = league::PlayerRecord{};
      names.Released.push_back(name);
      continue;
    }
    player.Status = work.WorkStatus[i];
    // Promotion is judged against the status from before the keep, read from OldStatus rather than
    // the new status.
    const bool wasOnFarm = league::Assignment(work.OldStatus[i]) == league::kFarm;
    if (wasOnFarm && league::Assignment(player.Status) != league::kFarm)
      names.Promoted.push_back(name);
    const bool sentDown = player.Status == 0 && !wasOnFarm;
    if (!sentDown) continue;
    // CheckWaivers may set this player's Status itself and adds its writes to the same
    // transaction; true means no waivers were needed.
    auto waived = CheckWaivers(session, toolkit, keep, slot, static_cast<int>(i), kCurrentTeam);
    if (!waived) {
      failure = league::Status(waived.TakeError());
    } else if (*waived) {
      names.Assigned.push_back(name);  // a player placed on waivers has his own log line
    }
  }
  if (failure) failure = session.StageTeam(keep, session.CurrentTeam, slot);
  if (failure) failure = keep.Commit();
  if (committed != nullptr) *committed = keep.Committed();
  // An error before the commit point restores the places. An error after it falls through, so the
  // kept change is still marked and logged.
  if (!failure && !keep.Committed()) {
    // Nothing was written: the roster stays as it stood before the keep.
    places = before;
    return failure;
  }
  // Kept, though a commit cut short is only completed by the next recovery.
  session.LeagueChanged = true;
  if (session.History) {
    const std::string summary = KeepSummary(
        league::ToScreen(league::Condense(session.Teams[session.CurrentTeam].TeamName.Raw())),
        names);
    if (!summary.empty()) {
      session.History->Kept(session.LeagueBase, league::Condense(session.League.LeagueName.Raw()),
                            session.CurrentTeam, summary);
    }
  }
  return failure;
}

}  // namespace roster
