/*
 * Fills a team's twenty dressed places automatically. AutoRoster rebuilds the working copy with
 * ResetFlags and passes every status at game-roster level or above through league::Demoted. It
 * then walks kPlaces in order, marking as kFitDressed whichever place PickPlayer returns for each
 * entry. PickPlayer asks Best for the highest-rated fit, unsuspended scratch of the wanted
 * position, and falls back to PromoteMinor's wider searches. The order matters, because each pick
 * changes WorkStatus before the next search reads it. EnoughPlayers is a separate check that the
 * non-empty places could cover twenty players, with three each of positions 0 to 2, five of 3 and
 * two of 4.
 */
#include "roster/auto_roster.h"

#include <array>
#include <functional>

#include "ratings/ratings.h"

namespace roster {

namespace {

// Position is a position index, kAnySkater or league::kGoalie. Kind is the ratings kind that ranks
// the candidates for this place.
struct Place {
  int Position;
  int Kind;
};

using ratings::kDefense;
using ratings::kOffense;
using ratings::kOverall;

// The order the twenty places are filled in.
constexpr std::array<Place, kDressedPlayers> kPlaces{{
    {0, kOffense},
    {0, kOffense},
    {0, kDefense},  // centres
    {1, kOffense},
    {1, kOffense},
    {1, kDefense},  // left wings
    {2, kOffense},
    {2, kOffense},
    {2, kDefense},  // right wings
    {3, kOffense},
    {3, kDefense},
    {3, kOffense},
    {3, kDefense},
    {3, kOffense},  // defence
    {3, kDefense},  //
    {kAnySkater, kOverall},
    {kAnySkater, kOverall},
    {kAnySkater, kOverall},  // any skater
    {league::kGoalie, kOverall},
    {league::kGoalie, kOverall},  // goalies
}};

// The candidate with the strictly greatest rating above 0; the first one met wins ties.
int Best(const app::TeamSlot& slot, int kind, const std::function<bool(int)>& candidate) {
  int best = kNobody;
  int bestRating = 0;
  for (int i = 0; i < league::kRosterPlaces; ++i) {
    if (!candidate(i)) continue;
    // The rating kind comes from the place being filled, so two centre places rank by offence and
    // the third by defence.
    const int rating = ratings::Rating(slot.Places[i], kind);
    if (rating > bestRating) best = i, bestRating = rating;
  }
  return best;
}

}  // namespace

bool EnoughPlayers(const app::TeamSlot& slot) {
  std::array<int, kPositions> byPos{};
  int total = 0;
  for (const auto& player : slot.Places) {
    if (player.IsEmpty()) continue;
    ++total;
    // Players whose position is kPositions or more add to the total but to no position's count.
    if (player.Position < kPositions) ++byPos[player.Position];
  }
  return total >= kDressedPlayers && byPos[0] >= 3 && byPos[1] >= 3 && byPos[2] >= 3 &&
         byPos[3] >= 5 && byPos[4] >= 2;
}

void AutoRoster(app::TeamSlot& slot, WorkCopy& work) {
  ResetFlags(slot, work);
  for (auto& status : work.WorkStatus)
    if (league::Assignment(status) >= league::kGameRoster) status = league::Demoted(status);
  for (const auto& place : kPlaces) {
    const int i = PickPlayer(slot, work, place.Position, place.Kind);
    // When every search fails the place simply stays unfilled, and the loop goes on to the next
    // entry.
    if (i != kNobody) work.WorkStatus[i] = league::kFitDressed;
  }
}

int PickPlayer(const app::TeamSlot& slot, const WorkCopy& work, int position, int kind) {
  const int chosen = Best(slot, kind, [&](int i) {
    const auto& player = slot.Places[i];
    // Only a player whose working status is exactly kFitScratch qualifies, so only players the
    // demotion above or ResetFlags left there can be picked here.
    if (work.WorkStatus[i] != league::kFitScratch || player.Suspension != 0) return false;
    return position == kAnySkater ? player.Position != league::kGoalie
                                  : player.Position == position;
  });
  return chosen != kNobody ? chosen : PromoteMinor(slot, work, position);
}

int PromoteMinor(const app::TeamSlot& slot, const WorkCopy& work, int position) {
  // The first attempt wants the very position, which no player is for "any skater".
  int chosen = position == kAnySkater ? kNobody : Best(slot, kOverall, [&](int i) {
    const auto& player = slot.Places[i];
    const int status = work.WorkStatus[i];
    return league::Injury(status) == 0 && league::Assignment(status) <= league::kScratches &&
           player.Position == position && !player.IsEmpty() && player.Suspension == 0 &&
           league::Injury(player.Status) == 0;
  });
  if (chosen != kNobody) return chosen;

  // The second attempt takes any non-empty non-goalie whose working status is exactly 0, ranked by
  // overall rating.
  chosen = Best(slot, kOverall, [&](int i) {
    const auto& player = slot.Places[i];
    return work.WorkStatus[i] == 0 && player.Position != league::kGoalie && !player.IsEmpty();
  });
  if (chosen != kNobody) return chosen;

  // The last resort returns the first place already marked kFitDressed, or kNobody when there is
  // none.
  for (int i = 0; i < league::kRosterPlaces; ++i)
    if (work.WorkStatus[i] == league::kFitDressed) return i;
  return kNobody;
}

}  // namespace roster
