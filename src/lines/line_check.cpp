/*
 * CheckLines reports every problem of each used cell of the grid, row by row, reusing the cell
 * rules from line_grid (CellUsed, UnitSize, HoldsPlayer, OutOfPosition) and its own PlaceName for
 * the text. Whether a player on two even-strength lines is reported depends on
 * SkaterLeftOffEvenLines, worked out once per call before the walk. An empty or damaged cell
 * yields a single problem and stops that cell's checks.
 */
#include "lines/line_check.h"

#include "league/text.h"
#include "lines/line_grid.h"

namespace lines {

namespace {

using Kind = LineProblem::Kind;

// Rows 0..3 are the even-strength units (E1..E4); the power play starts at row 4.
constexpr int kFirstPowerPlayRow = 4;

std::string PlayerText(const league::PlayerRecord& player) {
  return league::ToScreen(league::Condense(player.PlayerName.Raw()));
}

// Whether a fit dressed skater holds no even-strength place: only then is a
// player on two even-strength lines a choice. Eighteen skaters cannot fill four
// lines of five without someone playing twice.
bool SkaterLeftOffEvenLines(const league::LineGrid& grid, const app::TeamSlot& slot) {
  // Only a fit, dressed, unsuspended, unreleased skater counts; the first one found in no cell of
  // rows 0..3 settles the answer as true.
  for (int p = 0; p < league::kRosterPlaces; ++p) {
    const auto& player = slot.Places[p];
    if (player.IsEmpty() || player.Status != league::kFitDressed || player.Suspension != 0 ||
        player.Position == league::kGoalie || player.Released != 0)
      continue;
    bool placed = false;
    // The outer loop stops at the row where the player is found.
    for (int row = 0; row < kFirstPowerPlayRow && !placed; ++row)
      for (int j = 0; j < UnitSize(row); ++j) placed = placed || grid.At(row, j) == p;
    if (!placed) return true;
  }
  return false;
}

}  // namespace

std::string PlaceName(int row, int column) {
  // Row 12 has no line code: column 0 is the goalie, columns 1 and 2 read "Extra skater 1" and
  // "Extra skater 2".
  if (row == kSpareRow) return column == 0 ? "Goalie" : "Extra skater " + std::to_string(column);
  static const char* const kFive[] = {"C", "LW", "RW", "D1", "D2"};
  static const char* const kFour[] = {"C", "W", "D1", "D2", ""};
  static const char* const kThree[] = {"C", "D1", "D2", "", ""};
  // Rows 0..5 have five places, 6..9 four, 10 and 11 three; row 12 is handled above.
  const char* const* names = row <= 5 ? kFive : row <= 9 ? kFour : kThree;
  return LineCodes()[static_cast<std::size_t>(row)] + " " + names[column];
}

int ShownCondition(const league::PlayerRecord& player) {
  return player.Condition == 0 ? 100 : player.Condition;
}

std::vector<LineProblem> CheckLines(const league::LineGrid& grid, const app::TeamSlot& slot,
                                    int conditionThreshold) {
  std::vector<LineProblem> problems;
  // Computed once, as it depends on the whole grid and not on the cell being checked.
  const bool repeatsAvoidable = SkaterLeftOffEvenLines(grid, slot);
  for (int row = 0; row < LineGrid::kRows; ++row) {
    for (int column = 0; column < LineGrid::kColumns; ++column) {
      if (!CellUsed(row, column)) continue;
      const std::string place = PlaceName(row, column);
      auto report = [&](Kind kind, const std::string& what) {
        problems.push_back({kind, row, column, place + ": " + what});
      };
      const league::Byte cell = grid.At(row, column);
      // An empty place gets no other check, as there is no player to look at.
      if (cell == league::kNoPlayer) {
        report(Kind::Empty, "empty");
        continue;
      }
      // HoldsPlayer is tested first so that a damaged value (50..254) never indexes Places.
      if (!HoldsPlayer(cell) || slot.Places[cell].IsEmpty()) {
        report(Kind::NoPlayer, "names no player of the team (" + std::to_string(cell) + ")");
        continue;
      }
      const auto& player = slot.Places[cell];
      const std::string name = PlayerText(player);

      // Set by an injury, a holdout or a suspension; it keeps NotDressed from being added to a
      // player already reported for one of those.
      bool unavailable = false;
      if (const int injury = league::Injury(player.Status); injury != 0) {
        const std::string code(league::InjuryCode(injury));
        report(Kind::Injured, name + " is injured" + (code.empty() ? "" : " (" + code + ")"));
        unavailable = true;
      }
      // A holdout is tested before the general nonzero suspension so it is reported as Holdout
      // only, never also as Suspended.
      if (player.Suspension == league::kHoldout) {
        report(Kind::Holdout, name + " is a holdout");
        unavailable = true;
      } else if (player.Suspension != 0) {
        const int games = player.Suspension;
        report(Kind::Suspended, name + " is suspended (" + std::to_string(games) +
                                    (games == 1 ? " game" : " games") + " left)");
        unavailable = true;
      }
      if (!unavailable && league::Assignment(player.Status) != league::kGameRoster) {
        report(Kind::NotDressed,
               name + (league::Assignment(player.Status) == league::kFarm ? " is on the farm"
                                                                          : " is not dressed"));
      }

      const bool goalie = player.Position == league::kGoalie;
      const bool goalPlace = row == kSpareRow && column == 0;
      const std::string own(league::PositionCode(player.Position));
      // The goalie cell is only row 12 column 0; these three checks exclude one another, so at
      // most one position problem per cell.
      if (goalPlace && !goalie) {
        report(Kind::SkaterInGoal, name + " is a skater in goal");
      } else if (!goalPlace && goalie) {
        report(Kind::GoalieOnLine, name + " is a goalie in a skater's place");
      } else if (!goalPlace && OutOfPosition(row, column, player.Position)) {
        // The position code may carry leading spaces, which are cut from the text.
        report(Kind::OutOfPosition, name + " plays out of position (" +
                                        std::string(own.substr(own.find_first_not_of(' '))) + ")");
      }

      // The shown condition is compared, so a stored 0 counts as 100 and is never Tired at a
      // threshold of 100 or less.
      if (const int condition = ShownCondition(player); condition < conditionThreshold) {
        report(Kind::Tired, name + " has condition " + std::to_string(condition));
      }

      // Only earlier columns are compared, so a repeat is reported once, at its later place,
      // naming the first earlier place.
      for (int before = 0; before < column; ++before) {
        if (CellUsed(row, before) && grid.At(row, before) == cell) {
          report(Kind::TwiceInUnit, name + " is also " + PlaceName(row, before));
          break;
        }
      }
      // Rows are compared only with earlier even-strength rows, so a player on E1 and E3 is
      // reported at E3 as "also plays on E1", and only when a fit skater sits out.
      if (row < kFirstPowerPlayRow && repeatsAvoidable) {
        for (int earlier = 0; earlier < row; ++earlier) {
          bool there = false;
          for (int j = 0; j < UnitSize(earlier); ++j) there = there || grid.At(earlier, j) == cell;
          if (there) {
            report(Kind::SeveralEvenLines,
                   name + " also plays on " + LineCodes()[static_cast<std::size_t>(earlier)]);
            break;
          }
        }
      }
    }
  }
  return problems;
}

}  // namespace lines
