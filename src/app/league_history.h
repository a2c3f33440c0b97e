#pragma once
// The league's history as the main window sees it. A build that keeps no
// history leaves Session::History empty and the window shows nothing of it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace app {

// One sim day of a player's season, as the league's history kept it.
struct PlayerDay {
  std::int64_t Taken = 0;  // when that sim day was loaded: seconds since 1970, UTC
  // The first day kept of his season: its figures are the season's up to it.
  bool First = false;
  int Overall = 0, Condition = 0;  // then (a condition of 0 reads 100)
  // His statistics of that sim day (the record's fields, a goalie's meanings
  // where the record gives them): the season's figures less the day before's.
  int GamesPlayed = 0, GoalsOrGoaliePim = 0, Assists = 0, PlusMinusOrMinutes = 0;
  int PimOrGoalsAgainst = 0, ShotsOrShotsAgainst = 0, PPGoalsOrShutouts = 0;
  int SHGoalsOrWins = 0, GWGoalsOrLosses = 0, GTGoalsOrTies = 0, Hits = 0;
  bool operator==(const PlayerDay&) const = default;
};

class LeagueHistory {
 public:
  virtual ~LeagueHistory() = default;
  // A league was loaded: it is recorded off the window's thread, once the
  // window has been painted; `report` then runs on the window's thread with the
  // status line's text (empty when there is nothing to say). A history that
  // cannot be kept is told once in the program's run, never stops a load.
  virtual void Record(const std::string& base, int team,
                      std::function<void(const std::string&)> report) = 0;
  // A roster keep's summary, stored with the date, off the window's thread.
  // `leagueName` is the league's condensed name (with `base`, the league).
  virtual void Kept(const std::string& base, const std::string& leagueName, int team,
                    const std::string& summary) = 0;
  // The sim days of the league's current season on which the player (his
  // condensed name; `team` tells namesakes apart) was kept, oldest first;
  // empty when the history has none or cannot be read.
  virtual std::vector<PlayerDay> PlayerSeason(const std::string& base,
                                              const std::string& leagueName,
                                              const std::string& player, int team) const {
    (void)base, (void)leagueName, (void)player, (void)team;
    return {};
  }
};

}  // namespace app
