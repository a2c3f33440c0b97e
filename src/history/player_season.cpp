/*
 * Turns a player's stored points into the rows of his season. SeasonDays picks one point per
 * snapshot and finds where the current season starts. It maps each point with Figures and, from
 * the second day on, subtracts the day before with Less.
 */
#include "history/player_season.h"

namespace history {

namespace {

app::PlayerDay Figures(const PlayerPoint& point) {
  const PlayerState& s = point.State;
  app::PlayerDay day;
  day.Taken = point.Taken;
  day.Overall = s.Overall;
  day.Condition = s.Condition == 0 ? 100 : s.Condition;
  day.GamesPlayed = s.GamesPlayed;
  day.GoalsOrGoaliePim = s.Goals;
  day.Assists = s.Assists;
  day.PlusMinusOrMinutes = s.PlusMinus;
  day.PimOrGoalsAgainst = s.Pim;
  day.ShotsOrShotsAgainst = s.Shots;
  day.PPGoalsOrShutouts = s.PowerPlayGoals;
  day.SHGoalsOrWins = s.ShortHandedGoals;
  day.GWGoalsOrLosses = s.GameWinningGoals;
  day.GTGoalsOrTies = s.GameTyingGoals;
  day.Hits = s.Hits;
  return day;
}

// The statistics of `now` less those of `before`; the ratings stay `now`'s.
app::PlayerDay Less(app::PlayerDay now, const app::PlayerDay& before) {
  // Only the statistics are listed; Taken, Overall and Condition are left as `now` has them.
  int app::PlayerDay::*const stats[] = {&app::PlayerDay::GamesPlayed,
                                        &app::PlayerDay::GoalsOrGoaliePim,
                                        &app::PlayerDay::Assists,
                                        &app::PlayerDay::PlusMinusOrMinutes,
                                        &app::PlayerDay::PimOrGoalsAgainst,
                                        &app::PlayerDay::ShotsOrShotsAgainst,
                                        &app::PlayerDay::PPGoalsOrShutouts,
                                        &app::PlayerDay::SHGoalsOrWins,
                                        &app::PlayerDay::GWGoalsOrLosses,
                                        &app::PlayerDay::GTGoalsOrTies,
                                        &app::PlayerDay::Hits};
  // For example, GamesPlayed 12 now and 10 before leaves 2 for the day.
  for (const auto field : stats) now.*field -= before.*field;
  return now;
}

}  // namespace

std::vector<app::PlayerDay> SeasonDays(const std::vector<PlayerPoint>& points, int team) {
  // One point per snapshot: his own team's where namesakes share it.
  std::vector<const PlayerPoint*> chosen;
  for (const PlayerPoint& p : points) {
    // The points come ordered by snapshot, so namesakes of one snapshot sit together. The first
    // stays unless it is of another team and a later one is of `team`.
    if (!chosen.empty() && chosen.back()->Snapshot == p.Snapshot) {
      if (chosen.back()->State.Team != team && p.State.Team == team) chosen.back() = &p;
      continue;
    }
    chosen.push_back(&p);
  }
  std::size_t first = 0;
  for (std::size_t i = 1; i < chosen.size(); ++i) {
    // A fall in league games starts a season again: games 40, 80, 3, 10 give `first` 2. With no
    // fall, `first` stays 0.
    if (chosen[i]->LeagueGames < chosen[i - 1]->LeagueGames) first = i;
  }
  std::vector<app::PlayerDay> days;
  for (std::size_t i = first; i < chosen.size(); ++i) {
    app::PlayerDay day = Figures(*chosen[i]);
    if (i == first) {
      day.First = true;
    } else {
      // The previous chosen point is of the same season, since i is past `first`.
      day = Less(day, Figures(*chosen[i - 1]));
    }
    days.push_back(day);
  }
  return days;
}

}  // namespace history
