/*
 * Builds a Snapshot from the league's files: each team's record, the state of each filled roster
 * place and of each untaken pool entry, and a fingerprint. The fingerprint is FNV-1a over the
 * teams' records, the used part of the ".ros" file and the ".drs" file. GamesPlayed and the count
 * of transaction lines come from the same files.
 */
#include "history/snapshot.h"

#include <algorithm>

#include "league/text.h"
#include "ratings/ratings.h"

namespace history {

namespace {

// FNV-1a over the bytes, continued from `hash`.
std::uint64_t Hash(std::uint64_t hash, const league::Bytes& bytes) {
  for (const league::Byte b : bytes) {
    hash ^= b;
    hash *= 0x100000001B3ull;
  }
  return hash;
}

}  // namespace

const PlayerState* Snapshot::Find(const std::string& name) const {
  // The first matching name wins: among namesakes, the one earlier in Players.
  const auto found = std::find_if(Players.begin(), Players.end(),
                                  [&name](const PlayerState& p) { return p.Name == name; });
  return found == Players.end() ? nullptr : &*found;
}

PlayerState StateOf(const league::PlayerRecord& p, int team, int place) {
  PlayerState s;
  s.Team = team;
  s.Place = place;
  s.Name = league::Condense(p.PlayerName.Raw());
  s.Position = p.Position;
  s.Status = p.Status;
  s.Suspension = p.Suspension;
  s.Condition = p.Condition;
  for (std::size_t k = 0; k < s.Skills.size(); ++k) s.Skills[k] = p.Skills[k];
  s.Overall = ratings::Overall(p);
  s.Offense = ratings::OffenseRating(p);
  s.Defense = ratings::DefenseRating(p);
  s.Salary = p.Salary;
  s.Contract = p.Contract;
  s.GamesPlayed = p.GamesPlayed;
  s.Goals = p.GoalsOrGoaliePim;
  s.Assists = p.Assists;
  s.PlusMinus = p.PlusMinusOrMinutes;
  s.Pim = p.PimOrGoalsAgainst;
  s.Shots = p.ShotsOrShotsAgainst;
  s.PowerPlayGoals = p.PPGoalsOrShutouts;
  s.ShortHandedGoals = p.SHGoalsOrWins;
  s.GameWinningGoals = p.GWGoalsOrLosses;
  s.GameTyingGoals = p.GTGoalsOrTies;
  s.Hits = p.Hits;
  return s;
}

std::vector<std::string> TransactionLines(const league::LeagueFiles& files) {
  std::vector<std::string> lines;
  const auto& bytes = files.Of(".tra");
  if (!bytes) return lines;
  std::string line;
  for (const league::Byte b : *bytes) {
    if (b == '\n') {
      // Only a carriage return just before a line feed is dropped: "a\r\nb" gives "a" and "b". A
      // last line without an end is kept, while an empty last one is not.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(std::move(line));
      line.clear();
    } else {
      line.push_back(static_cast<char>(b));
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

Snapshot TakeSnapshot(const league::LeagueFiles& files, const std::string& base,
                      std::int64_t taken) {
  Snapshot snapshot;
  snapshot.Base = base;
  snapshot.Name = league::Condense(files.League.LeagueName.Raw());
  snapshot.Taken = taken;
  const int teamCount = files.League.TeamCount;
  // Every snapshot's hash starts from this same basis, so equal inputs give equal fingerprints.
  std::uint64_t hash = 0xCBF29CE484222325ull;
  int games = 0;
  for (int t = 0; t < teamCount; ++t) {
    const league::TeamRecord& r = (*files.Teams)[static_cast<std::size_t>(t)];
    TeamState team{t,
                   league::Condense(r.TeamName.Raw()),
                   r.Conference,
                   r.Division,
                   r.Wins,
                   r.Losses,
                   r.Ties,
                   r.GoalsFor,
                   r.GoalsAgainst};
    games += team.Games();
    // The win, loss and tie counts go into the fingerprint, so a game played changes it even when
    // no player record changed.
    hash = Hash(hash, {r.Wins, r.Losses, r.Ties});
    snapshot.Teams.push_back(std::move(team));
    for (int p = 0; p < league::kRosterPlaces; ++p) {
      // Empty places are skipped, but Place keeps the roster index, so gaps stay.
      const league::PlayerRecord player = files.Player(t, p);
      if (!player.IsEmpty()) snapshot.Players.push_back(StateOf(player, t, p));
    }
  }
  const std::vector<league::PoolEntry> pool = files.Pool();
  for (std::size_t i = 0; i < pool.size(); ++i) {
    // Pool entries already taken are left out; Place is then the pool index.
    if (!pool[i].Player.IsEmpty() && !league::IsSet(pool[i].Taken)) {
      snapshot.Players.push_back(StateOf(pool[i].Player, kPoolTeam, static_cast<int>(i)));
    }
  }
  // A roster only counted to its teams: the bytes past them are no team's.
  if (const auto& ros = files.Of(".ros")) {
    // Capped at the file's own size when it is shorter than teamCount full rosters.
    const std::size_t used =
        std::min(ros->size(), static_cast<std::size_t>(teamCount) * league::kRosterPlaces *
                                  league::kPlayerRecordLength);
    hash =
        Hash(hash, league::Bytes(ros->begin(), ros->begin() + static_cast<std::ptrdiff_t>(used)));
  }
  if (const auto& drs = files.Of(".drs")) hash = Hash(hash, *drs);
  snapshot.Fingerprint = hash;
  // Each game is counted by both its teams: records of 10, 10, 8 and 8 games make 18.
  snapshot.GamesPlayed = games / 2;
  snapshot.TransactionLines = static_cast<int>(TransactionLines(files).size());
  return snapshot;
}

}  // namespace history
