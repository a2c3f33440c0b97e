#include "roster/transfer.h"

#include "app/working_copies.h"
#include "league/codecs.h"
#include "roster/waivers.h"

namespace roster {

league::Status ReleaseToPool(app::Session& session, league::Transaction& transaction,
                             const league::PlayerRecord& player) {
  const auto path = session.SwapFile(app::swap::kPool);
  auto read = transaction.Read(path);
  if (!read) return read.TakeError();

  // The first entry of the same name, else the one after the last whole entry.
  const league::Bytes pool = read->value_or(league::Bytes{});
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
  const auto before = places;
  league::Transaction keep(session.Files, session.AppDir);
  league::Status failure;
  for (std::size_t i = 0; i < places.size() && failure; ++i) {
    auto& player = places[i];
    if (player.Released == 1) {
      failure = ReleaseToPool(session, keep, player);
      player = league::PlayerRecord{};
      continue;
    }
    player.Status = work.WorkStatus[i];
    const bool sentDown =
        player.Status == 0 && league::Assignment(work.OldStatus[i]) != league::kFarm;
    if (!sentDown) continue;
    auto waived = CheckWaivers(session, toolkit, keep, slot, static_cast<int>(i), kCurrentTeam);
    if (!waived) failure = league::Status(waived.TakeError());
  }
  if (failure) failure = session.StageTeam(keep, session.CurrentTeam, slot);
  if (failure) failure = keep.Commit();
  if (committed != nullptr) *committed = keep.Committed();
  if (!failure && !keep.Committed()) {
    // Nothing was written: the roster stays as it stood before the keep.
    places = before;
    return failure;
  }
  // Kept, though a commit cut short is only completed by the next recovery.
  session.LeagueChanged = true;
  return failure;
}

}  // namespace roster
