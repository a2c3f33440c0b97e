#pragma once
// A player's season as the history kept it: his figures on each sim day of the
// league's current season, for the card's chart and its table of sim days.

#include <vector>

#include "app/league_history.h"
#include "history/store.h"

namespace history {

// The sim days of the current season from the player's points over every
// snapshot of the league (oldest first). The season begins after the last
// snapshot whose league had played more games than the next one's (a new
// season starts the count again). Where a snapshot holds namesakes, the one
// of `team` is taken, else the first. Each day's statistics are the season's
// figures less the day before's; the first day's are the season's to it.
std::vector<app::PlayerDay> SeasonDays(const std::vector<PlayerPoint>& points, int team);

}  // namespace history
