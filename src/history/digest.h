#pragma once
// What changed for one team between two snapshots of its league: the games
// since, the place in the division then and now, and each player's change,
// most pressing first. Pure functions over snapshots.

#include <cstdint>
#include <string>
#include <vector>

#include "history/snapshot.h"

namespace history {

enum class ChangeKind {
  InjuredDressed,   // injured while on the game roster: first of all
  Injured,          // After: the injury row
  Suspended,        // After: games
  Healed,           // Before: the injury row
  SuspensionEnded,  // Before: games
  Joined,           // Where: the team he came from ("" when no snapshot tells)
  Left,             // Where: the team he went to, "the pool", or ""
  Condition,        // Before, After: a change of five or more
  Skill,            // Skill: 0 to 12; Before, After
  Rating,           // Skill: 0 overall, 1 offence, 2 defence; Before, After
};

struct PlayerChange {
  ChangeKind Kind;
  std::string Player;
  int Place = -1;  // roster place now (Left: before)
  int Before = 0, After = 0;
  int Skill = -1;
  std::string Where;
  bool operator==(const PlayerChange&) const = default;
};

struct Digest {
  std::int64_t Since = 0;                         // when the earlier snapshot was taken
  int Games = 0, Wins = 0, Losses = 0, Ties = 0;  // the team's, since then
  int PlaceBefore = 0, PlaceNow = 0;              // in its division, 1 the first
  std::vector<PlayerChange> Players;
  std::vector<std::string> Transactions;  // lines added to the transactions file since
  int Count(ChangeKind kind) const;
  int RatingChanges() const;  // skills and ratings
};

// `now` against `before` for team `team`; `transactions` are the lines of the
// transactions file now.
Digest MakeDigest(const Snapshot& before, const Snapshot& now, int team,
                  const std::vector<std::string>& transactions);

// The team's place in its division (1 the first): by points, then wins, then
// goal difference, then team index.
int DivisionPlace(const Snapshot& snapshot, int team);

// "Since Dec 11: 2 injured, 1 healed, 5 rating changes"; "Since Dec 11: no
// changes for the team" when nothing moved. The date is the local one of `Since`.
std::string OneLiner(const Digest& digest);

// The text of a change as the What's New list shows it.
std::string Describe(const PlayerChange& change);

inline constexpr const char* kSkillNames[league::kSkillCount] = {
    "Intensity", "Speed",        "Strength", "Endurance", "Durability", "Discipline", "Skating",
    "Passing",   "Puck Control", "Defence",  "Scoring",   "Experience", "Leadership"};
inline constexpr const char* kRatingNames[3] = {"Overall", "Offence", "Defence rating"};

}  // namespace history
