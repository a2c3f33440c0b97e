#include "roster/waivers.h"

#include <string>
#include <vector>

#include "app/working_copies.h"
#include "league/codecs.h"
#include "league/text.h"

namespace roster {

namespace {

constexpr league::Byte kNoClaim = 255;
constexpr int kAllTeamsMark = 49;

std::string ScreenName(const league::PlayerRecord& player) {
  return league::ToScreen(league::Condense(player.PlayerName.Raw()));
}

// 1 + file length / 134, the quotient rounded half to even: the record after
// the last whole one. A partial record shorter than half an entry is written
// over; a longer one (or exactly half, after an odd count) is stepped past.
std::int64_t NextWaiverRecord(std::uint64_t length) {
  const auto size = static_cast<std::uint64_t>(league::kWaiverEntryLength);
  std::uint64_t quotient = length / size;
  const std::uint64_t twice = 2 * (length % size);
  if (twice > size || (twice == size && quotient % 2 == 1)) ++quotient;
  return static_cast<std::int64_t>(quotient) + 1;
}

// Whether the waivers file's whole entries include one of exactly this name.
bool OnWaivers(league::ByteSpan waivers, const league::Text<22>& name) {
  const std::size_t entries = waivers.size() / league::kWaiverEntryLength;
  for (std::size_t i = 0; i < entries; ++i) {
    const auto bytes = waivers.subspan(i * league::kWaiverEntryLength, league::kWaiverEntryLength);
    if (league::DecodeWaiver(bytes).PlayerName == name) return true;
  }
  return false;
}

}  // namespace

bool NeedsWaivers(const league::LeagueRecord& league, const league::PlayerRecord& player) {
  return player.Age > league.WaiverExemptAge && player.GamesPlayed >= league.WaiverMinGames &&
         league::IsSet(league.WaiversOn) && !league::IsSet(league.PlayoffsOn);
}

bool IsOnWaivers(const app::Session& session, const league::Text<22>& name) {
  const auto path = session.SwapFile(app::swap::kWaivers);
  if (!session.Files.Exists(path)) return false;
  const auto waivers = session.Files.ReadAll(path);
  return waivers.Ok() && OnWaivers(*waivers, name);
}

league::Result<bool> CheckWaivers(app::Session& session, ui::Toolkit& toolkit,
                                  league::Transaction& transaction, int slot, int place, int team) {
  auto& player = session.TeamSlots[slot].Places[place];
  const int ownTeam = team == kCurrentTeam ? session.CurrentTeam : team;
  const auto& ownRecord = session.Teams[ownTeam];
  // Titles show a stored name condensed, without its padding.
  const std::string teamName = league::ToScreen(league::Condense(ownRecord.TeamName.Raw()));
  const std::string title = team == kCurrentTeam ? std::string("Keep changes?") : teamName;

  if (!NeedsWaivers(session.League, player)) return true;

  const auto scratched = league::MakeStatus(league::kScratches, league::Injury(player.Status));
  // No is the default: waivers may cost the team the player.
  if (toolkit.MsgBox("Put " + ScreenName(player) + " on waivers?", title, ui::Icon::None,
                     ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes) {
    player.Status = scratched;
    return false;
  }

  const auto waiversPath = session.SwapFile(app::swap::kWaivers);
  auto read = transaction.Read(waiversPath);
  if (!read) return read.TakeError();
  league::Bytes waivers = read->value_or(league::Bytes{});
  if (OnWaivers(waivers, player.PlayerName)) {
    toolkit.MsgBox("Player must clear waivers first", teamName, ui::Icon::Information,
                   ui::Buttons::Ok);
    player.Status = scratched;
    return false;
  }

  league::WaiverEntry entry;
  entry.PlayerName = player.PlayerName;
  entry.RosterPlace = static_cast<league::Byte>(place);
  entry.FromTeam = static_cast<league::Byte>(session.CurrentTeam);
  entry.PlacedAt = session.Now();
  entry.ClaimingTeam = kNoClaim;
  entry.OwnerTeam = static_cast<league::Byte>(session.CurrentTeam);
  for (int t = 0; t < session.League.TeamCount && t < league::kMaxTeams; ++t)
    entry.TeamMarks[t] = league::kTrue;
  entry.TeamMarks[kAllTeamsMark] = league::kTrue;

  const std::string line = league::Condense(ownRecord.TeamName.Raw()) + " place " +
                           league::Condense(player.PlayerName.Raw()) + " on waivers<BR><BR>\r\n";
  const league::ByteSpan lineBytes(reinterpret_cast<const league::Byte*>(line.data()), line.size());

  // The entry and both log lines belong to the caller's transaction, so a
  // player is never on waivers in one file and on the pro roster in another.
  const auto record = static_cast<std::uint64_t>(NextWaiverRecord(waivers.size()) - 1);
  league::Status written =
      transaction.WriteAt(waiversPath, record * league::kWaiverEntryLength, league::Encode(entry));
  if (written)
    written = transaction.Append(session.SwapFile(app::swap::kTransactionLog), lineBytes);
  if (written)
    written = transaction.Append(session.SwapFile(app::swap::kSecondTransactionLog), lineBytes);
  if (!written) return written.TakeError();

  player.Status = league::MakeStatus(league::kFarm, league::Injury(player.Status));
  return false;
}

}  // namespace roster
