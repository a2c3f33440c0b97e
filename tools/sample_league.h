#pragma once
// The sample league: a complete, realistic league of invented teams and players,
// the same bytes for the same seed.

#include <cstdint>
#include <string>
#include <vector>

#include "league/file_system.h"

namespace sample {

struct Options {
  int Teams = 24;
  std::uint32_t Seed = 2002;
  int Advance = 0;  // sim days played after the league of this seed (0 to 20)
};

// What playing sim days changed, summed over the days: the league's history is
// checked against it. Each player is touched by one change of kind at most
// (his condition and skills aside), so every change stands as made.
struct PlayerChange {
  enum class Kind {
    Injured,          // After: the injury row
    Healed,           // Before: the injury row
    Suspended,        // After: games left at the end
    SuspensionEnded,  // Before: games left at the start
    Condition,        // Before, After
    Skill,            // Skill, Before, After
    Joined,           // Other: the team he came from
    Left,             // Other: the team he went to
  };
  Kind What;
  int Team;            // the team he belongs to at the end (Left: the team he left)
  std::string Player;  // the name, condensed
  int Before = 0, After = 0;
  int Skill = -1;
  int Other = -1;
};

struct TeamGames {
  int Games = 0, Wins = 0, Losses = 0, Ties = 0;
};

struct AdvanceRecord {
  int Days = 0;
  std::vector<TeamGames> Teams;  // by team index: the games played in the days
  std::vector<PlayerChange> Players;
  std::vector<std::string> TransactionLines;  // appended to the .tra, as written
};

// Writes base + ".lge", ".tms", ".ros" and every other league file; with an
// Advance, the league that many sim days later, and what changed in `record`.
league::Status WriteSampleLeague(const std::filesystem::path& base, const Options& options = {},
                                 AdvanceRecord* record = nullptr);

// The lineup password of team t in the sample league (as documented in the README).
std::string SamplePassword(int team);

}  // namespace sample
