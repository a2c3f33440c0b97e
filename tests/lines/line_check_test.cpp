/*
 * Tests lines::CheckLines by building lines the check accepts, making one change, and asserting
 * which problems come back, each with its kind, row, column and text. The fixture's Sound builds
 * the roster and runs AutoLines over it, and Check runs CheckLines on a grid with a default
 * threshold of 80. Check reads whatever roster Slot() holds when it is called, so a roster change
 * made after a grid was built shows in the next check of that grid. Place names, the threshold,
 * which cells count and a wholly empty grid are covered too.
 */
#include "lines/line_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lines/auto_lines.h"
#include "lines/line_grid.h"
#include "lines/lines_fixture.h"

namespace {

using Kind = lines::LineProblem::Kind;
using league::kNoPlayer;
using namespace linestest;

class LineCheckTest : public LinesFixture {
 protected:
  // Auto lines over the standard roster and two more defencemen: every place
  // filled, nobody out of position, unavailable or on two even-strength lines,
  // everybody fit (condition 100).
  league::LineGrid Sound() {
    StandardRoster();
    // The standard roster has six defencemen for eight even-strength places (see the next test);
    // these two more let auto lines fill every D place without a repeat.
    Place(21) = Level("Back 6", kD, 200, 47);
    Place(22) = Level("Back 7", kD, 200, 46);
    // Empty places are skipped so they stay empty; condition 100 keeps every player clear of the
    // tired rule at any threshold up to 100.
    for (auto& player : Slot().Places)
      if (!player.IsEmpty()) player.Condition = 100;
    return lines::AutoLines(Slot());
  }
  std::vector<lines::LineProblem> Check(const league::LineGrid& grid, int threshold = 80) {
    return lines::CheckLines(grid, Slot(), threshold);
  }
};

TEST_F(LineCheckTest, SoundLinesHaveNoProblem) { EXPECT_TRUE(Check(Sound()).empty()); }

TEST_F(LineCheckTest, EighteenSkatersOnTwentyPlacesAreNoProblem) {
  StandardRoster();  // six defencemen for eight even-strength places
  for (auto& player : Slot().Places) player.Condition = 100;
  const league::LineGrid grid = lines::AutoLines(Slot());
  EXPECT_TRUE(Check(grid).empty());
  // With a fit dressed skater left off the even-strength lines, the repeats are a choice.
  Place(21) = Level("Back 6", kD, 200, 30);
  // Place 21 is added after the grid was built, so he is a fit dressed skater on no line, and the
  // defencemen repeated across even-strength lines now count as a problem.
  const auto problems = Check(grid);
  ASSERT_FALSE(problems.empty());
  for (const auto& problem : problems) EXPECT_EQ(problem.What, Kind::SeveralEvenLines);
}

TEST_F(LineCheckTest, PlaceNames) {
  EXPECT_EQ(lines::PlaceName(0, 0), "E1 C");
  EXPECT_EQ(lines::PlaceName(3, 4), "E4 D2");
  EXPECT_EQ(lines::PlaceName(5, 1), "P2 LW");
  EXPECT_EQ(lines::PlaceName(6, 1), "P3 W");
  EXPECT_EQ(lines::PlaceName(9, 3), "K2 D2");
  EXPECT_EQ(lines::PlaceName(11, 1), "K4 D1");
  EXPECT_EQ(lines::PlaceName(12, 0), "Goalie");
  EXPECT_EQ(lines::PlaceName(12, 2), "Extra skater 2");
}

// One change to sound lines, and the one problem it must bring (its place and text).
TEST_F(LineCheckTest, EachRuleReportsItsPlace) {
  // A case with row -1 expects no problem at all; the kind and text of such a case are not
  // checked.
  struct Case {
    const char* name;
    std::function<void(LineCheckTest&, league::LineGrid&)> change;
    Kind kind;
    int row, column;
    std::string text;
  };
  // A player from outside the lines (place 20) put in one place, so each rule
  // shows at that place alone.
  auto put = [this](LineCheckTest&, league::LineGrid& g, int row, int column, int position,
                    int status) -> league::PlayerRecord& {
    // Place 20 is on no line Sound builds, so only the cell set to him can bring a problem;
    // condition 100 keeps him from also reading as tired. The record is returned so a case can set
    // Suspension or Condition after it.
    Place(20) = Level("Spare Man", position, status, 60);
    Place(20).Condition = 100;
    g.At(row, column) = 20;
    return Place(20);
  };
  const std::vector<Case> cases = {
      {"injured", [&](LineCheckTest& t, league::LineGrid& g) { put(t, g, 0, 0, kC, 203); },
       Kind::Injured, 0, 0, "E1 C: Spare Man is injured (3W)"},
      {"injury without a code",
       [&](LineCheckTest& t, league::LineGrid& g) { put(t, g, 0, 0, kC, 207); }, Kind::Injured, 0,
       0, "E1 C: Spare Man is injured"},
      {"suspended",
       [&](LineCheckTest& t, league::LineGrid& g) { put(t, g, 1, 1, kLW, 200).Suspension = 3; },
       Kind::Suspended, 1, 1, "E2 LW: Spare Man is suspended (3 games left)"},
      {"suspended one game",
       [&](LineCheckTest& t, league::LineGrid& g) { put(t, g, 1, 1, kLW, 200).Suspension = 1; },
       Kind::Suspended, 1, 1, "E2 LW: Spare Man is suspended (1 game left)"},
      {"holdout",
       [&](LineCheckTest& t, league::LineGrid& g) { put(t, g, 12, 0, kG, 200).Suspension = 99; },
       Kind::Holdout, 12, 0, "Goalie: Spare Man is a holdout"},
      {"scratched", [&](LineCheckTest& t, league::LineGrid& g) { put(t, g, 3, 2, kRW, 100); },
       Kind::NotDressed, 3, 2, "E4 RW: Spare Man is not dressed"},
      {"on the farm", [&](LineCheckTest& t, league::LineGrid& g) { put(t, g, 3, 2, kRW, 0); },
       Kind::NotDressed, 3, 2, "E4 RW: Spare Man is on the farm"},
      {"empty place", [](LineCheckTest&, league::LineGrid& g) { g.At(7, 3) = kNoPlayer; },
       Kind::Empty, 7, 3, "P4 D2: empty"},
      {"damaged cell", [](LineCheckTest&, league::LineGrid& g) { g.At(10, 2) = 60; },
       Kind::NoPlayer, 10, 2, "K3 D2: names no player of the team (60)"},
      {"empty roster place", [](LineCheckTest&, league::LineGrid& g) { g.At(10, 2) = 40; },
       Kind::NoPlayer, 10, 2, "K3 D2: names no player of the team (40)"},
      {"skater in goal", [&](LineCheckTest& t, league::LineGrid& g) { put(t, g, 12, 0, kD, 200); },
       Kind::SkaterInGoal, 12, 0, "Goalie: Spare Man is a skater in goal"},
      {"goalie on a line",
       [&](LineCheckTest& t, league::LineGrid& g) { put(t, g, 12, 2, kG, 200); },
       Kind::GoalieOnLine, 12, 2, "Extra skater 2: Spare Man is a goalie in a skater's place"},
      {"out of position", [&](LineCheckTest& t, league::LineGrid& g) { put(t, g, 2, 0, kD, 200); },
       Kind::OutOfPosition, 2, 0, "E3 C: Spare Man plays out of position (D)"},
      {"a wing place takes either wing",
       [&](LineCheckTest& t, league::LineGrid& g) { put(t, g, 6, 1, kRW, 200); },
       Kind::OutOfPosition, -1, -1, ""},
      {"tired",
       [&](LineCheckTest& t, league::LineGrid& g) { put(t, g, 8, 2, kD, 200).Condition = 79; },
       Kind::Tired, 8, 2, "K1 D1: Spare Man has condition 79"},
      {"twice in a unit",
       [&](LineCheckTest& t, league::LineGrid& g) {
         // The same player in both D places of P1 is reported once, at the second place, naming
         // the first.
         put(t, g, 4, 3, kD, 200);
         g.At(4, 4) = 20;
       },
       Kind::TwiceInUnit, 4, 4, "P1 D2: Spare Man is also P1 D1"},
      {"both extra skaters",
       [&](LineCheckTest& t, league::LineGrid& g) {
         put(t, g, 12, 1, kC, 200);
         g.At(12, 2) = 20;
       },
       Kind::TwiceInUnit, 12, 2, "Extra skater 2: Spare Man is also Extra skater 1"},
      {"two even-strength lines",
       [&](LineCheckTest& t, league::LineGrid& g) {
         // E1 and E4 share the player, and the report falls on the later line, naming the earlier.
         put(t, g, 0, 0, kC, 200);
         g.At(3, 0) = 20;
       },
       Kind::SeveralEvenLines, 3, 0, "E4 C: Spare Man also plays on E1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The roster is cleared so each case starts from the same sound lines, whatever the last case
    // changed.
    Slot() = {};
    league::LineGrid grid = Sound();
    c.change(*this, grid);
    const auto problems = Check(grid);
    if (c.row < 0) {  // no problem expected
      EXPECT_TRUE(problems.empty()) << problems.front().Text;
      continue;
    }
    // A single change must bring a single problem, so a second one fails the case here.
    ASSERT_EQ(problems.size(), 1u) << problems[problems.size() - 1].Text;
    EXPECT_EQ(problems[0].What, c.kind);
    EXPECT_EQ(problems[0].Row, c.row);
    EXPECT_EQ(problems[0].Column, c.column);
    EXPECT_EQ(problems[0].Text, c.text);
  }
}

TEST_F(LineCheckTest, TheThresholdIsTheGmsAndConditionZeroReadsAsHundred) {
  league::LineGrid grid = Sound();
  const int p = grid.At(0, 0);
  // A condition of 85 passes a threshold of 80 and fails one of 90; condition 0 then passes even
  // 100.
  Place(p).Condition = 85;
  EXPECT_TRUE(Check(grid, 80).empty());
  const auto tired = Check(grid, 90);
  ASSERT_FALSE(tired.empty());
  EXPECT_EQ(tired.front().Text, "E1 C: Centre 0 has condition 85");
  // The loop allows for other places the same player fills, each of which may report him as tired
  // too.
  for (const auto& problem : tired) EXPECT_EQ(problem.What, Kind::Tired);
  Place(p).Condition = 0;
  EXPECT_TRUE(Check(grid, 100).empty());
}

TEST_F(LineCheckTest, AnUnavailableScratchIsNotAlsoReportedUndressedAndOnlyUsedPlacesCount) {
  league::LineGrid grid = Sound();
  // Injured among the scratches: reported as unavailable, never also as not dressed.
  Place(grid.At(0, 0)).Status = 103;  // injured, among the scratches
  // Neither this cell nor the one below is used by any unit, so what they hold is never checked.
  grid.At(6, 4) = 13;                 // a place no unit uses
  grid.At(12, 3) = kNoPlayer;
  const auto problems = Check(grid);
  ASSERT_FALSE(problems.empty());
  for (const auto& problem : problems) {
    EXPECT_NE(problem.What, Kind::NotDressed);
    EXPECT_TRUE(lines::CellUsed(problem.Row, problem.Column));
  }
}

TEST_F(LineCheckTest, AnEmptyGridNamesEveryPlaceInGridOrder) {
  StandardRoster();
  league::LineGrid grid;
  grid.Cells.fill(kNoPlayer);
  const auto problems = Check(grid);
  // 4 even-strength rows of 5, 2 power-play rows of 5, 4 rows of 4, 2 rows of 3 and the goalie and
  // two extra skaters: 20 + 10 + 16 + 6 + 3 = 55 empty places, reported row by row.
  ASSERT_EQ(problems.size(), 4u * 5 + 2 * 5 + 4 * 4 + 2 * 3 + 3);
  EXPECT_EQ(problems.front().Text, "E1 C: empty");
  EXPECT_EQ(problems.back().Text, "Extra skater 2: empty");
}

}  // namespace
