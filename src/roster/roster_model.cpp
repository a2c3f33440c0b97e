/*
 * Holds the roster editor's rules. ResetFlags builds the WorkCopy from the slot and must run
 * before CountRoster, the auto roster or the sheets read WorkStatus; it also changes some players
 * in the slot itself. CountRoster judges the working statuses against the dressing limits. The
 * protection functions read the players' own Protected flags, with MayProtect combining
 * CountProtected and ProtectLimits. LeadingNumber parses typed numbers, and ClearUndressed clears
 * line cells of players not dressed.
 */
#include "roster/roster_model.h"

#include <cctype>

namespace roster {

void ResetFlags(app::TeamSlot& slot, WorkCopy& work) {
  for (std::size_t i = 0; i < slot.Places.size(); ++i) {
    auto& player = slot.Places[i];
    const int injury = league::Injury(player.Status);
    // For an injured player, the working status becomes a scratch that keeps his injury level.
    if (injury > 0) {
      const auto scratched = league::MakeStatus(league::kScratches, injury);
      work.WorkStatus[i] = scratched;
      if (league::Assignment(player.Status) == league::kFarm) player.Status = scratched;
      if (player.Condition < 10) player.Condition = 100;
    } else {
      work.WorkStatus[i] = player.Status;
    }
    // OldStatus is taken after the changes above, so an injured farm player's old status is
    // already his scratch status.
    work.OldStatus[i] = player.Status;
  }
}

bool Listed(const league::PlayerRecord& player) {
  return !player.IsEmpty() && player.Released == 0;
}

RosterCounts CountRoster(const app::TeamSlot& slot, const WorkCopy& work) {
  RosterCounts counts;
  for (std::size_t i = 0; i < slot.Places.size(); ++i) {
    const auto& player = slot.Places[i];
    if (!Listed(player)) continue;
    // A player counts as pro unless he is on the farm or holding out, that is, when he is dressed
    // or a scratch.
    if (league::Assignment(work.WorkStatus[i]) != league::kFarm &&
        player.Suspension != league::kHoldout)
      ++counts.ProCount;
    if (league::Assignment(work.WorkStatus[i]) == league::kGameRoster) {
      if (player.Position < kPositions) ++counts.DressedByPos[player.Position];
      ++counts.DressedCount;
    }
  }
  const auto& byPos = counts.DressedByPos;
  // A complete roster has exactly 20 dressed and exactly 2 goalies, with at least 3 each of
  // positions 0 to 2 and 6 at position 3. For example, 12 forwards split 4, 4, 4 plus 6 defence
  // and 2 goalies is complete.
  counts.RosterComplete = counts.DressedCount == kDressedPlayers && byPos[0] >= kMinForwardsEach &&
                          byPos[1] >= kMinForwardsEach && byPos[2] >= kMinForwardsEach &&
                          byPos[3] >= kMinDefence && byPos[4] == kGoalies;
  return counts;
}

ProtectionLimits ProtectLimits(int f, int d, int g) {
  // The limits start at 10, 6 and 2, and each rule below can only lower them. With f=8, d=4, g=2
  // the rules at 632 to 634 give 7 forwards, 3 defence and 2 goalies.
  ProtectionLimits limits{10, 6, 2};
  if (d >= 6) limits.Forwards = 9, limits.Goalies = 1;
  if (f >= 10) limits.Defence = 5, limits.Goalies = 1;
  if (d > 4) limits.Goalies = 1;
  if (f > 8) limits.Goalies = 1;
  if (g == 2) limits.Forwards = 8, limits.Defence = 4;
  if (g == 2 && d >= 4) limits.Forwards = 7;
  if (g == 2 && f >= 8) limits.Defence = 3;
  return limits;
}

ProtectedCounts CountProtected(const app::TeamSlot& slot) {
  ProtectedCounts counts;
  for (const auto& player : slot.Places) {
    if (!league::IsSet(player.Protected)) continue;
    // Positions 0 to 2 count as forwards, 3 as defence and kGoalie as goalies; any other position
    // is counted nowhere.
    if (player.Position <= 2)
      ++counts.Forwards;
    else if (player.Position == 3)
      ++counts.Defence;
    else if (player.Position == league::kGoalie)
      ++counts.Goalies;
  }
  return counts;
}

bool MayProtect(const app::TeamSlot& slot, int place) {
  const auto [f, d, g] = CountProtected(slot);
  const auto limits = ProtectLimits(f, d, g);
  const int position = slot.Places[place].Position;
  // With 9 forwards protected, 631 lowers goalies to 1 but forwards stay at 10, so a tenth forward
  // is allowed and an eleventh is not.
  if (position <= 2) return f + 1 <= limits.Forwards;
  if (position == 3) return d + 1 <= limits.Defence;
  if (position == league::kGoalie) return g + 1 <= limits.Goalies;
  return false;
}

// The text may start with spaces or tabs, then an optional sign, digits and an optional fraction;
// parsing stops at the first other character. "-12.5kg" gives -12.5, ".5" gives 0.5, "1e3" gives 1
// and an empty text gives 0.
double LeadingNumber(std::string_view text) {
  // Parsed by hand: the number must not depend on the locale the toolkit sets.
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  double sign = 1;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) sign = text[i++] == '-' ? -1 : 1;
  double value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
    value = value * 10 + (text[i] - '0');
  if (i < text.size() && text[i] == '.') {
    double scale = 0.1;
    for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
      value += (text[i] - '0') * scale;
      scale /= 10;
    }
  }
  return sign * value;
}

bool ClearUndressed(league::LineGrid& grid, const app::TeamSlot& slot) {
  bool cleared = false;
  for (int row = 0; row < league::LineGrid::kRows; ++row) {
    // From row 12 on, only the first three columns are checked.
    const int columns = row < 12 ? league::LineGrid::kColumns : 3;
    for (int column = 0; column < columns; ++column) {
      auto& cell = grid.At(row, column);
      // Cells at or beyond kRosterPlaces are left alone. Dressed here means the player's own
      // Status is kFitDressed or more; the working copy is not consulted.
      if (cell >= league::kRosterPlaces || slot.Places[cell].Status >= league::kFitDressed)
        continue;
      cell = league::kNoPlayer;
      cleared = true;
    }
  }
  return cleared;
}

}  // namespace roster
