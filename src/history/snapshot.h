#pragma once
// A league at one moment, as its history keeps it: the league's progress, each
// team's record and, for every player of every team and of the pool, the
// fields a general manager follows from one sim day to the next.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "league/league_files.h"

namespace history {

inline constexpr int kPoolTeam = -1;  // the team of a pool player

struct TeamState {
  int Team = 0;
  std::string Name;  // condensed
  int Conference = 0, Division = 0;
  int Wins = 0, Losses = 0, Ties = 0;
  int GoalsFor = 0, GoalsAgainst = 0;
  int Games() const { return Wins + Losses + Ties; }
  int Points() const { return 2 * Wins + Ties; }
  bool operator==(const TeamState&) const = default;
};

struct PlayerState {
  int Team = kPoolTeam;  // or kPoolTeam
  int Place = 0;         // roster place, or pool entry index
  std::string Name;      // condensed; a player's identity from one snapshot to the next
  int Position = 0;
  int Status = 0;  // 100 * assignment + injury
  int Suspension = 0;
  int Condition = 0;
  std::array<int, league::kSkillCount> Skills{};
  int Overall = 0, Offense = 0, Defense = 0;
  int Salary = 0, Contract = 0;
  // The season statistics, with the goalie's meanings where the record gives them.
  int GamesPlayed = 0, Goals = 0, Assists = 0, PlusMinus = 0, Pim = 0, Shots = 0;
  int PowerPlayGoals = 0, ShortHandedGoals = 0, GameWinningGoals = 0, GameTyingGoals = 0;
  int Hits = 0;
  bool operator==(const PlayerState&) const = default;
};

struct Snapshot {
  std::string Base;        // the league's base path
  std::string Name;        // the league's name, condensed
  std::int64_t Taken = 0;  // seconds since 1970, UTC
  int GamesPlayed = 0;     // the league's games so far: the teams' games over two
  // What tells one sim day from another: the teams' records and every
  // player's bytes (a hash of the rosters and the pool).
  std::uint64_t Fingerprint = 0;
  int TransactionLines = 0;  // lines of the transactions file
  std::vector<TeamState> Teams;
  std::vector<PlayerState> Players;

  const PlayerState* Find(const std::string& name) const;
};

// The snapshot of a league read from its files, taken at `taken`.
Snapshot TakeSnapshot(const league::LeagueFiles& files, const std::string& base,
                      std::int64_t taken);

// The state of one player from his record.
PlayerState StateOf(const league::PlayerRecord& player, int team, int place);

// The lines of a transactions file, without their line ends.
std::vector<std::string> TransactionLines(const league::LeagueFiles& files);

}  // namespace history
