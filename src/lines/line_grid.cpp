/*
 * Plain arithmetic over a line grid: row codes and sizes, which cells count, the assignment text
 * per player, rounded unit averages, position checks, and the commit into the current team. Rows
 * 0..11 are units whose used width follows UnitSize; row 12 holds the goalie and two extra
 * skaters. TransferBuffer writes the normalised grid and restores the team when saving fails.
 */
#include "lines/line_grid.h"

#include "ratings/ratings.h"

namespace lines {

std::array<std::string, LineGrid::kRows> LineCodes() {
  std::array<std::string, LineGrid::kRows> codes;
  // Row 12 keeps an empty code.
  for (int r = 0; r < 4; ++r) codes[r] = "E" + std::to_string(r + 1);
  for (int r = 4; r < 8; ++r) codes[r] = "P" + std::to_string(r - 3);
  for (int r = 8; r < 12; ++r) codes[r] = "K" + std::to_string(r - 7);
  return codes;
}

int UnitSize(int row) {
  // Rows 0..5 (all even-strength and P1, P2) use five cells, 6..9 four, and 10, 11 and row 12
  // three.
  if (row <= 5) return 5;
  if (row <= 9) return 4;
  return 3;  // rows 10, 11 and the goalie with the two extra skaters
}

bool CellUsed(int row, int column) { return column >= 0 && column < UnitSize(row); }

std::array<std::string, 5> PositionLetters(int row) {
  // Row 12 falls to the five-letter default, but ReadLineAssgts never reads it.
  if (row >= 6 && row <= 9) return {"C", "W", "D", "D", ""};
  if (row >= 10 && row <= 11) return {"C", "D", "D", "", ""};
  return {"C", "L", "R", "D", "D"};
}

std::array<std::string, kPlayersInGrid> ReadLineAssgts(const LineGrid& grid) {
  std::array<std::string, kPlayersInGrid> texts;
  // The first notation replaces the default, later ones are appended: a player in row 0 column 0
  // and row 4 column 0 reads "E1C P1C".
  texts.fill(kNoAssignments);
  const auto codes = LineCodes();
  for (int r = 0; r < kUnitRows; ++r) {
    const auto letters = PositionLetters(r);
    for (int j = 0; j < UnitSize(r); ++j) {
      const league::Byte p = grid.At(r, j);
      if (!HoldsPlayer(p)) continue;
      const std::string notation = codes[r] + letters[j];
      auto& text = texts[p];
      if (text == kNoAssignments) {
        text = notation;
      } else {
        text += " " + notation;
      }
    }
  }
  return texts;
}

UnitAverages LineAverages(const LineGrid& grid, const app::TeamSlot& slot, int row) {
  // The divisor is the unit size even when cells are empty: five cells with skill sum 13 give (26
  // + 5) / 10 = 3, and sum 12 gives 29 / 10 = 2.
  const int n = UnitSize(row);
  std::array<int, league::kSkillCount> sums{};
  int total = 0;
  for (int j = 0; j < n; ++j) {
    const league::Byte p = grid.At(row, j);
    if (!HoldsPlayer(p)) continue;
    const auto& player = slot.Places[p];
    for (std::size_t k = 0; k < sums.size(); ++k) sums[k] += player.Skills[k];
    total += ratings::Overall(player);
  }
  // Int(x / n + 0.5) on non-negative whole numbers is (2x + n) div 2n, exactly.
  auto roundHalfUp = [n](int sum) { return (2 * sum + n) / (2 * n); };
  UnitAverages averages;
  for (std::size_t k = 0; k < sums.size(); ++k) averages.Skills[k] = roundHalfUp(sums[k]);
  averages.Overall = roundHalfUp(total);
  return averages;
}

UnitStrength StrengthOf(const LineGrid& grid, const app::TeamSlot& slot, int row) {
  const int n = UnitSize(row);
  int overall = 0, offense = 0, defense = 0;
  for (int j = 0; j < n; ++j) {
    const league::Byte p = grid.At(row, j);
    if (!HoldsPlayer(p)) continue;
    const auto& player = slot.Places[p];
    overall += ratings::Overall(player);
    offense += ratings::OffenseRating(player);
    defense += ratings::DefenseRating(player);
  }
  auto roundHalfUp = [n](int sum) { return (2 * sum + n) / (2 * n); };
  return {roundHalfUp(overall), roundHalfUp(offense), roundHalfUp(defense)};
}

bool OutOfPosition(int row, int column, int position) {
  // Negative sentinels cannot collide with real positions 0..4; the tables are padded to five
  // columns with 3, so a column past the unit size reads as defence.
  constexpr int kWing = -1, kSkater = -2;
  int wanted = league::kGoalie;
  if (row == kSpareRow) {
    wanted = column == 0 ? league::kGoalie : kSkater;
  } else if (row <= 5) {
    constexpr int five[] = {0, 1, 2, 3, 3};
    wanted = five[column];
  } else if (row <= 9) {
    constexpr int four[] = {0, kWing, 3, 3, 3};
    wanted = four[column];
  } else {
    constexpr int three[] = {0, 3, 3, 3, 3};
    wanted = three[column];
  }
  if (wanted == kSkater) return position == league::kGoalie;
  if (wanted == kWing) return position != 1 && position != 2;
  return position != wanted;
}

// Counts every used cell of all thirteen rows, row 12 included.
int CellsHeld(const LineGrid& grid, int player) {
  int held = 0;
  for (int r = 0; r < LineGrid::kRows; ++r) {
    for (int j = 0; j < UnitSize(r); ++j) held += grid.At(r, j) == player ? 1 : 0;
  }
  return held;
}

bool LinesIncomplete(const LineGrid& grid) {
  for (int r = 0; r < LineGrid::kRows; ++r) {
    for (int j = 0; j < UnitSize(r); ++j) {
      // Damaged values 50..254 do not count as empty here.
      if (grid.At(r, j) == league::kNoPlayer) return true;
    }
  }
  return false;
}

LineGrid NormalisedForTeam(const LineGrid& grid) {
  LineGrid out = grid;
  for (int r = 0; r < LineGrid::kRows; ++r) {
    // Columns past the unit size are forced to 255 whatever the working grid held there.
    for (int j = UnitSize(r); j < LineGrid::kColumns; ++j) out.At(r, j) = league::kNoPlayer;
  }
  return out;
}

league::Status TransferBuffer(app::Session& session, const LineGrid& grid, int slot) {
  auto& team = session.Teams[session.CurrentTeam];
  // The team record and the changed flag are copied before any change so a failed save can put
  // both back.
  const league::TeamRecord before = team;
  const bool changedBefore = session.LeagueChanged;
  team.Lines = NormalisedForTeam(grid);
  session.LeagueChanged = true;
  team.LinesSet = league::kTrue;
  league::Status saved = session.SaveTeam(session.CurrentTeam, slot);
  if (!saved) {
    // A commit the working files did not take is no commit: the team stays as it was.
    team = before;
    session.LeagueChanged = changedBefore;
  }
  return saved;
}

}  // namespace lines
