// The roster editor's tables, live counts, drag and drop and undo, through the
// window class and the fake toolkit.

#include <gtest/gtest.h>

#include "app/working_copies.h"
#include "league/codecs.h"
#include "ratings/ratings.h"
#include "roster/roster_columns.h"
#include "roster/roster_window.h"
#include "roster/roster_window_controls.h"
#include "roster_fixture.h"

namespace {

namespace ctl = roster::roster_window_controls;

using roster::Roster;
using test::RosterTest;
using test::Stored;

// Columns are looked up by name through RosterColumnIndex, so tests keep working if the column
// order changes.
std::string Cell(test::FakeTable& table, int row, std::string_view column) {
  return table.Cell(row, roster::RosterColumnIndex(column));
}

// ---- the columns --------------------------------------------------------------

TEST_F(RosterTest, EachRowShowsNumberNamePositionOverallAndStatus) {
  // FullTeam puts C4 at place 20 as a scratch. List 1 is the scratches, list 0 the farm and list 2
  // the game roster.
  FullTeam();
  Place(20).Number = 17;
  Open();
  const int row = List(1).Find(Stored("C4"));
  ASSERT_GE(row, 0);
  EXPECT_EQ(List(1).Columns(),
            (std::vector<std::string>{"#", "Name", "Pos", "OV", "CON", "Status", "WV"}));
  EXPECT_EQ(Cell(List(1), row, roster::kNumberColumn), "17");
  EXPECT_EQ(Cell(List(1), row, roster::kNameColumn), Stored("C4"));
  // Position codes are right-aligned to two characters, so a centre reads " C".
  EXPECT_EQ(Cell(List(1), row, roster::kPositionColumn), " C");
  EXPECT_EQ(Cell(List(1), row, roster::kOverallColumn),
            std::to_string(ratings::Overall(Place(20))));
  EXPECT_EQ(Cell(List(1), row, roster::kConditionColumn), "100");
  // A healthy, non-rookie, unprotected player with waivers off shows nothing in Status or WV.
  EXPECT_EQ(Cell(List(1), row, roster::kStatusColumn), "");
  EXPECT_EQ(Cell(List(1), row, roster::kWaiversColumn), "");
}

TEST_F(RosterTest, ConditionBelowTheThresholdShowsRedAndZeroReadsAsFull) {
  FullTeam();
  // These bracket the threshold: 79 is warned with a tooltip, 80 is not, and 0 is shown as 100.
  Place(20).Condition = 79;
  Place(21).Condition = 80;
  Place(22).Condition = 0;
  Open();
  const int con = roster::RosterColumnIndex(roster::kConditionColumn);
  const int tired = List(1).Find(Stored("C4")), fit = List(1).Find(Stored("D6"));
  ASSERT_GE(tired, 0);
  ASSERT_GE(fit, 0);
  EXPECT_EQ(List(1).Cell(tired, con), "79");
  EXPECT_TRUE(List(1).Warned(tired, con));
  EXPECT_EQ(List(1).Tip(tired, con), "Condition below 80");
  EXPECT_FALSE(List(1).Warned(fit, con));
  EXPECT_EQ(List(1).Cell(List(1).Find(Stored("G2")), con), "100");
}

TEST_F(RosterTest, EveryStatusCodeSaysWhatItMeans) {
  const struct {
    const char* text;
    const char* meaning;
  } cases[] = {{"DD", "Injured, day to day"},
               {"1W", "Injured, out one to two weeks"},
               {"3W S2", "Injured, out two to four weeks; Suspended, 2 games left"},
               {"1M", "Injured, out four to six weeks"},
               {"3M", "Injured, out two to four months"},
               {"IN HO", "Injured indefinitely; Holdout"},
               {"S1 R *", "Suspended, 1 game left; Rookie; Protected"},
               {"INJ", "Injured"},
               {"", ""}};
  // StatusMeaning splits the text on spaces, translates each code and joins the meanings with ";
  // ". "INJ" stands alone as "Injured", and empty text gives empty text.
  for (const auto& c : cases) EXPECT_EQ(roster::StatusMeaning(c.text), c.meaning) << c.text;

  FullTeam();
  // Status 103 shows as 3W, and status 203 in the parameter cases shows 3W as well. Both are
  // scratch or dressed values with an injury on top.
  Place(20).Status = 103;
  Open();
  const int row = List(1).Find(Stored("C4"));
  EXPECT_EQ(List(1).Tip(row, roster::RosterColumnIndex(roster::kStatusColumn)),
            "Injured, out two to four weeks");
}

TEST_F(RosterTest, PlayersWhoWouldNeedWaiversAndThoseOnWaiversAreMarked) {
  FullTeam();
  // With waivers on, exempt age 24 and at least 10 games: C4, aged 30 with 40 games, is caught;
  // D6, with 5 games, is exempt.
  session.League.WaiversOn = league::kTrue;
  session.League.WaiverExemptAge = 24;
  session.League.WaiverMinGames = 10;
  Place(20).Age = 30;  // a scratch the rule catches
  Place(20).GamesPlayed = 40;
  Place(21).Age = 30;  // too few games: exempt
  Place(21).GamesPlayed = 5;
  Put(40, "Farmer", 0, 0).Age = 30;  // on the farm already: nothing to send down
  Place(40).GamesPlayed = 40;
  league::WaiverEntry entry;
  entry.PlayerName = Place(22).PlayerName;
  // The waiver entry is written to the swap file before Open, so the window sees it when it loads.
  // G2 is matched by his stored name.
  test::WriteBytes(session.SwapFile(app::swap::kWaivers), league::Encode(entry));
  Open();
  const int wv = roster::RosterColumnIndex(roster::kWaiversColumn);
  // Returns both the cell and its tooltip, so one comparison checks the mark and its explanation.
  auto mark = [&](int list, const std::string& name) {
    const int row = List(list).Find(Stored(name));
    EXPECT_GE(row, 0) << name;
    return std::pair{List(list).Cell(row, wv), List(list).Tip(row, wv)};
  };
  EXPECT_EQ(mark(1, "C4"),
            (std::pair<std::string, std::string>{"W", "Would need waivers if sent to the farm"}));
  EXPECT_EQ(mark(1, "D6").first, "");
  EXPECT_EQ(mark(0, "Farmer").first, "");
  EXPECT_EQ(mark(1, "G2"), (std::pair<std::string, std::string>{"ON", "On waivers"}));
}

// One row of StatusText: the player's status byte, suspension, rookie and protected flags, whether
// protection marking is on, and the expected text.
struct StatusCase {
  const char* name;
  int status, suspension;
  bool rookie, isProtected, marking;
  const char* text;
};

class StatusColumnTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusColumnTest, ShowsInjurySuspensionHoldoutRookieAndProtection) {
  const auto& c = GetParam();
  auto player = test::MakePlayer("X", 1, c.status);
  player.Suspension = static_cast<league::Byte>(c.suspension);
  player.Rookie = c.rookie ? league::kTrue : league::kFalse;
  player.Protected = c.isProtected ? league::kTrue : league::kFalse;
  // The parts come in a fixed order: injury, suspension, R, then "*". A suspension of 99 reads HO
  // rather than S99. "*" appears only while marking.
  EXPECT_EQ(roster::StatusText(player, c.marking), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatusColumnTest,
    ::testing::Values(StatusCase{"Healthy", 100, 0, false, false, true, ""},
                      StatusCase{"DayToDay", 101, 0, false, false, false, "DD"},
                      StatusCase{"OutForTheSeason", 106, 0, false, false, false, "IN"},
                      StatusCase{"Suspended", 100, 3, false, false, false, "S3"},
                      StatusCase{"Holdout", 100, 99, false, false, false, "HO"},
                      StatusCase{"Rookie", 100, 0, true, false, false, "R"},
                      StatusCase{"ProtectedUnmarked", 100, 0, false, true, false, ""},
                      StatusCase{"ProtectedRookieMarked", 100, 0, true, true, true, "R *"},
                      StatusCase{"Everything", 203, 2, true, true, true, "3W S2 R *"}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(RosterTest, ARookieIsTellableFromAProtectedPlayer) {
  FullTeam();
  Place(0).Protected = league::kTrue;
  Place(1).Rookie = league::kTrue;
  Open();
  // Turning protection marking on changes the name cells, so the finds below need the "*" prefix.
  form.GetCheck(ctl::kProtect).Click();
  // Both names carry the rules' marker; the status column tells them apart.
  EXPECT_EQ(List(2).Cell(List(2).Find("*" + Stored("C0")),
                         roster::RosterColumnIndex(roster::kStatusColumn)),
            "*");
  EXPECT_EQ(List(2).Cell(List(2).Find("*" + Stored("C1")),
                         roster::RosterColumnIndex(roster::kStatusColumn)),
            "R");
}

// Numbers run 40 − place, so C4, D6 and G2 (places 20 to 22) get 20, 19 and 18.
TEST_F(RosterTest, HeadersSortByAnyColumnAndTheSortSurvivesMoves) {
  FullTeam();
  for (int place = 0; place < 26; ++place)
    Place(place).Number = static_cast<league::Byte>(40 - place);
  Place(22).Skills.fill(90);  // G2: the best overall among the scratches
  Open();
  auto& scratches = List(1);
  EXPECT_EQ(scratches.ColumnTexts(1),
            (std::vector<std::string>{Stored("C4"), Stored("D6"), Stored("G2")}));
  scratches.ClickHeader(roster::RosterColumnIndex(roster::kNumberColumn));  // 20, 19, 18 as numbers
  // Row data are places. Sorting by number ascending gives G2 (18), D6 (19), C4 (20), which is
  // places 22, 21, 20.
  EXPECT_EQ(scratches.Datas(), (std::vector<int>{22, 21, 20}));
  scratches.ClickHeader(roster::RosterColumnIndex(roster::kOverallColumn));
  // The first click on a new column sorts ascending and the second reverses it, so the 90-skill G2
  // rises to the top.
  scratches.ClickHeader(roster::RosterColumnIndex(roster::kOverallColumn));  // the best first
  EXPECT_EQ(scratches.RowData(0), 22);

  // Positions sort C, LW, RW, D, G and not by their codes' letters.
  List(2).ClickHeader(roster::RosterColumnIndex(roster::kPositionColumn));
  const auto positions = List(2).ColumnTexts(roster::RosterColumnIndex(roster::kPositionColumn));
  EXPECT_EQ(positions.front(), " C");
  // On the full game roster, C0–C3 fill rows 0–3, LW rows 4–7, RW rows 8–11, D rows 12–17 and G
  // rows 18–19.
  EXPECT_EQ(positions[4], "LW");
  EXPECT_EQ(positions[12], " D");
  EXPECT_EQ(positions.back(), " G");

  Select(2, {"L0"});
  // Moving L0 down rebuilds both tables. The test requires each to keep its sort column and
  // direction.
  Press(0);  // the redraw keeps each table's order
  EXPECT_EQ(scratches.SortColumn(), roster::RosterColumnIndex(roster::kOverallColumn));
  EXPECT_FALSE(scratches.SortAscending());
  EXPECT_EQ(scratches.RowData(0), 22);
  EXPECT_EQ(List(2).ColumnTexts(roster::RosterColumnIndex(roster::kPositionColumn)).front(), " C");
}

// Names made of digits sort as text, as every other name does; the number
// and rating columns still sort as numbers.
TEST_F(RosterTest, NamesSortAsTextEvenWhenTheyAreDigits) {
  Put(0, "12", 0, 0), Put(1, "9", 0, 0), Put(2, "100", 0, 0), Put(3, "Abe", 0, 0);
  Place(0).Number = 12, Place(1).Number = 9, Place(2).Number = 100, Place(3).Number = 1;
  Open();
  auto& farm = List(0);
  EXPECT_EQ(farm.ColumnTexts(roster::RosterColumnIndex(roster::kNameColumn)),
            (std::vector<std::string>{Stored("100"), Stored("12"), Stored("9"), Stored("Abe")}));
  farm.ClickHeader(roster::RosterColumnIndex(roster::kNumberColumn));
  // By number: Abe 1 (place 3), 9 (place 1), 12 (place 0), 100 (place 2).
  EXPECT_EQ(farm.Datas(), (std::vector<int>{3, 1, 0, 2}));
  farm.ClickHeader(roster::RosterColumnIndex(roster::kNameColumn));
  farm.ClickHeader(roster::RosterColumnIndex(roster::kNameColumn));  // the other way
  // Descending by text happens to give the same place order as the number sort above.
  EXPECT_EQ(farm.Datas(), (std::vector<int>{3, 1, 0, 2}));
}

// ---- live counts ----------------------------------------------------------------

std::vector<std::string> Counts(test::FakeForm& form) {
  std::vector<std::string> texts;
  // The count labels are read from 0 through kProCount inclusive, which is seven labels: C, LW,
  // RW, D, G, Dressed and Pro.
  for (int k = 0; k <= Roster::kProCount; ++k)
    texts.push_back(form.GetLabel(ctl::kCounts, k).caption);
  return texts;
}

std::vector<int> Broken(test::FakeForm& form, std::string_view name, int count) {
  std::vector<int> broken;
  for (int k = 0; k < count; ++k)
    if (form.GetLabel(name, k).color != ui::kWhite) broken.push_back(k);
  return broken;
}

TEST_F(RosterTest, CountsFollowEveryMoveAndTheBrokenRulesStandOut) {
  FullTeam();
  Open();
  EXPECT_EQ(Counts(form), (std::vector<std::string>{"C 4/3", "LW 4/3", "RW 4/3", "D 6/6", "G 2/2",
                                                    "Dressed 20/20", "Pro 23/25"}));
  EXPECT_TRUE(Broken(form, ctl::kCounts, ctl::kCountCount).empty());

  Select(2, {"D0", "G0"});
  Press(0);
  EXPECT_EQ(Counts(form)[Roster::kDefenceCount], "D 5/6");
  EXPECT_EQ(Counts(form)[Roster::kDressedCount], "Dressed 18/20");
  // After D0 and G0 go down, D 5/6, G 1/2 and Dressed 18/20 all stand out.
  EXPECT_EQ(Broken(form, ctl::kCounts, ctl::kCountCount),
            (std::vector<int>{Roster::kDefenceCount, Roster::kGoalieCount, Roster::kDressedCount}));

  Select(1, {"D0", "D6", "G0", "G2"});  // three goalies now
  Press(1);
  // Four go up, giving D 7/6 (allowed over), G 3/2 (flagged) and Dressed 22/20 (flagged).
  EXPECT_EQ(Counts(form)[Roster::kGoalieCount], "G 3/2");
  EXPECT_EQ(Broken(form, ctl::kCounts, ctl::kCountCount),
            (std::vector<int>{Roster::kGoalieCount, Roster::kDressedCount}));
  EXPECT_FALSE(form.GetLabel(ctl::kCounts, Roster::kProCount).toolTip.empty());
}

TEST_F(RosterTest, AProRosterOverTheLimitStandsOutButAFullOneDoesNot) {
  FullTeam();
  // Two extra scratches bring the pro roster to 20 + 3 + 2 = 25, which is exactly the limit and
  // not flagged.
  Put(26, "P1", 0, 100), Put(27, "P2", 0, 100);  // 25
  Open();
  EXPECT_EQ(Counts(form)[Roster::kProCount], "Pro 25/25");
  EXPECT_TRUE(Broken(form, ctl::kCounts, ctl::kCountCount).empty());
}

TEST_F(RosterTest, ProtectionCountsShowOnlyWhileMarkingAndAgainstTheCurrentLimits) {
  FullTeam();
  // Places 12 to 17 are D0 to D5, all six defencemen.
  for (const int place : {12, 13, 14, 15, 16, 17}) Place(place).Protected = league::kTrue;
  Open();
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(form.GetLabel(ctl::kProtectedCounts, k).visible);
  form.GetCheck(ctl::kProtect).Click();
  // Six defencemen protected: nine forwards and one goalie at most.
  EXPECT_EQ(form.GetLabel(ctl::kProtectedCounts, 0).caption, "Protected F 0/9");
  EXPECT_EQ(form.GetLabel(ctl::kProtectedCounts, 1).caption, "D 6/6");
  EXPECT_EQ(form.GetLabel(ctl::kProtectedCounts, 2).caption, "G 0/1");
  EXPECT_TRUE(form.GetLabel(ctl::kProtectedCounts, 2).visible);

  // Protecting two goalies drops the defence limit below the six already protected.
  Place(18).Protected = league::kTrue;
  Place(19).Protected = league::kTrue;
  // The flags were set behind the window's back. Toggling marking off and on makes it recount.
  form.GetCheck(ctl::kProtect).Click(), form.GetCheck(ctl::kProtect).Click();  // redraw
  EXPECT_EQ(form.GetLabel(ctl::kProtectedCounts, 1).caption, "D 6/4");
  // Two protected goalies cut the defence limit to 4 and exceed the goalie limit of 1, so both
  // labels are flagged while F 0/9 stays white.
  EXPECT_EQ(Broken(form, ctl::kProtectedCounts, ctl::kProtectedCountCount),
            (std::vector<int>{1, 2}));  // and G 2/1
}

TEST_F(RosterTest, AProtectionRefusedByTheLimitsLeavesTheCountsAtTheLimit) {
  FullTeam();
  Place(18).Protected = league::kTrue;
  Open();
  form.GetCheck(ctl::kProtect).Click();
  // With G0 already protected, double-clicking G1 while marking protects him too. The goalie limit
  // rises to 2 and the forward limit drops from 9 to 8.
  List(2).DblClick(List(2).Find(Stored("G1")));  // G 2/2: limits fall
  EXPECT_EQ(form.GetLabel(ctl::kProtectedCounts, 2).caption, "G 2/2");
  EXPECT_EQ(form.GetLabel(ctl::kProtectedCounts, 0).caption, "Protected F 0/8");
  EXPECT_EQ(List(2).Cell(List(2).Find("*" + Stored("G1")),
                         roster::RosterColumnIndex(roster::kStatusColumn)),
            "*");
}

// ---- drag and drop ---------------------------------------------------------------

TEST_F(RosterTest, DraggingBetweenNeighbouringTablesMovesAsTheButtonsDo) {
  FullTeam();
  Open();
  Select(1, {"C4", "D6"});
  // Dragging moves every selected row, not just the one the drag starts on, and applies the same
  // status changes as the move buttons.
  List(1).DragTo(List(2), List(1).Find(Stored("C4")));
  EXPECT_EQ(WorkStatus(20), 200);
  EXPECT_EQ(WorkStatus(21), 200);
  // The status label counts dressed players: 20 + 2 = 22.
  EXPECT_EQ(Label5(), "22 Total Players");
  // The moved players stay selected where they went.
  EXPECT_EQ(List(2).SelectedData(), (std::vector<int>{20, 21}));

  // The selection carried over, so dragging C4 back takes D6 with him.
  List(2).DragTo(List(1), List(2).Find(Stored("C4")));  // both still selected
  EXPECT_EQ(WorkStatus(20), 100);
  EXPECT_EQ(WorkStatus(21), 100);
  List(0).DragTo(List(1), List(0).Find(Stored("F1")));
  EXPECT_EQ(WorkStatus(24), 100);
  List(1).DragTo(List(0), List(1).Find(Stored("F1")));
  EXPECT_EQ(WorkStatus(24), 0);
  EXPECT_TRUE(window->RosterChanged());
  // Moves allowed by the rules produce no message boxes.
  EXPECT_TRUE(toolkit.messages.empty());
}

struct DropCase {
  const char* name;
  int from, to;
  // The player under test is always put at place 30 with these values, so workStatus is his
  // working status after the drop.
  int status, suspension;  // of "Hurt", place 30
  std::vector<std::string> messages;
  int workStatus;
};

class DropRuleTest : public RosterTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropRuleTest, RefusesWithTheButtonsMessages) {
  const auto& c = GetParam();
  FullTeam();
  Put(30, "Hurt", 0, c.status).Suspension = static_cast<league::Byte>(c.suspension);
  Open();
  // The drop target may be two tables away. The cases show that such a drop goes one table at a
  // time and stops at the first refusal.
  List(c.from).DragTo(List(c.to), List(c.from).Find(Stored("Hurt")));
  EXPECT_EQ(toolkit.Texts(), c.messages);
  EXPECT_EQ(WorkStatus(30), c.workStatus);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DropRuleTest,
    ::testing::Values(DropCase{"InjuredScratchToGame", 1, 2, 102, 0, {"Hurt is unavailable"}, 102},
                      DropCase{
                          "SuspendedScratchToGame", 1, 2, 100, 2, {"Hurt is unavailable"}, 100},
                      DropCase{"InjuredScratchToFarm",
                               1,
                               0,
                               104,
                               0,
                               {"Hurt                   cannot be sent to farm"},
                               104},
                      // Across two tables: up to the scratches, then refused the game roster.
                      DropCase{"SuspendedFarmToGame", 0, 2, 0, 1, {"Hurt is unavailable"}, 100},
                      DropCase{"HealthyFarmToGame", 0, 2, 0, 0, {}, 200},
                      // Down from the game roster: scratched, then refused the farm.
                      DropCase{"SuspendedGameToFarm",
                               2,
                               0,
                               200,
                               4,
                               {"Hurt                   cannot be sent to farm"},
                               100},
                      DropCase{"HealthyGameToFarm", 2, 0, 200, 0, {}, 0},
                      DropCase{"SameTable", 1, 1, 100, 0, {}, 100}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(RosterTest, ADropFromTheFarmStopsAtAFullProRoster) {
  FullTeam();
  // One extra scratch makes 24 on the pro roster, leaving room for a single call-up.
  Put(26, "P1", 0, 100);  // 24 on the pro roster
  Open();
  Select(0, {"F0", "F1"});
  List(0).DragTo(List(2), List(0).Find(Stored("F0")));
  // F0 takes the last pro place and F1 is refused with a single message.
  EXPECT_EQ(toolkit.Texts(), std::vector<std::string>{"Roster is full"});
  EXPECT_EQ(WorkStatus(23), 200);  // up and dressed
  EXPECT_EQ(WorkStatus(24), 0);    // still on the farm
}

TEST_F(RosterTest, RowsFromAnotherWindowsTableAreIgnored) {
  FullTeam();
  Open();
  test::FakeTable stranger;
  stranger.Configure(true, true);
  // Row data 20 would point at C4's place. The drop is ignored because the row comes from a table
  // the window does not own.
  stranger.AddRow({"1", "X", " C", "50", ""}, 20);
  stranger.DragTo(List(2), 0);
  EXPECT_EQ(WorkStatus(20), 100);
  EXPECT_FALSE(window->RosterChanged());
}

// ---- keyboard --------------------------------------------------------------------

TEST_F(RosterTest, EnterOnAnEntryActsAsADoubleClick) {
  FullTeam();
  Open();
  List(1).Click(List(1).Find(Stored("D6")));
  // Without marking, Enter opens the player card, which is recorded as a modal, and CurrentPlayer
  // becomes D6's place.
  List(1).PressEnter();
  ASSERT_EQ(toolkit.modals.size(), 1u);
  EXPECT_EQ(toolkit.modals[0].first, ui::WindowId::PlayerInfo);
  EXPECT_EQ(session.CurrentPlayer, 21);

  form.GetCheck(ctl::kProtect).Click();
  List(1).Click(List(1).Find(Stored("D6")));
  // While marking, the same key toggles protection instead of opening the card.
  List(1).PressEnter();
  EXPECT_TRUE(league::IsSet(Place(21).Protected));
}

// ---- undo and redo ---------------------------------------------------------------

TEST_F(RosterTest, UndoAndRedoWalkBackAndForthThroughMovesAndProtection) {
  FullTeam();
  Open();
  EXPECT_FALSE(form.GetButton(ctl::kUndo).enabled);
  EXPECT_FALSE(form.GetButton(ctl::kRedo).enabled);
  Select(2, {"C0"});
  Press(0);
  form.GetCheck(ctl::kProtect).Click();
  // While marking, double-clicking C4 records a protection step, separate from the move.
  List(1).DblClick(List(1).Find(Stored("C4")));
  ASSERT_TRUE(league::IsSet(Place(20).Protected));
  EXPECT_TRUE(form.GetButton(ctl::kUndo).enabled);

  // Undo reverses the steps in reverse order: the protection first, then the move.
  form.GetButton(ctl::kUndo).Click();  // the protection
  EXPECT_FALSE(league::IsSet(Place(20).Protected));
  EXPECT_GE(List(1).Find(Stored("C4")), 0);
  EXPECT_EQ(WorkStatus(0), 100);
  form.GetButton(ctl::kUndo).Click();  // the move
  EXPECT_EQ(WorkStatus(0), 200);
  EXPECT_EQ(Label5(), "Roster Complete");
  EXPECT_EQ(form.GetLabel(ctl::kCounts, Roster::kDressedCount).caption, "Dressed 20/20");
  EXPECT_FALSE(form.GetButton(ctl::kUndo).enabled);
  // Back where the window opened: nothing to keep.
  EXPECT_FALSE(window->RosterChanged());

  form.GetButton(ctl::kRedo).Click();
  form.GetButton(ctl::kRedo).Click();
  EXPECT_EQ(WorkStatus(0), 100);
  EXPECT_TRUE(league::IsSet(Place(20).Protected));
  EXPECT_TRUE(window->RosterChanged());
  EXPECT_FALSE(form.GetButton(ctl::kRedo).enabled);

  // A new change after an undo forgets what could be redone.
  form.GetButton(ctl::kUndo).Click();
  Select(2, {"C1"});
  Press(0);
  EXPECT_FALSE(form.GetButton(ctl::kRedo).enabled);
}

TEST_F(RosterTest, AutoRosterAsksNothingAndIsUndoneInOneStep) {
  FullTeam();
  for (int place = 0; place < 20; ++place) Place(place).Status = 100;  // nobody dressed
  Open();
  // A copy of the statuses taken before the automatic roster, for comparing after the undo.
  const auto before = window->Work().WorkStatus;
  form.GetButton(ctl::kAuto).Click();
  EXPECT_TRUE(toolkit.messages.empty());
  EXPECT_EQ(Label5(), "Roster Complete");
  form.GetButton(ctl::kUndo).Click();
  // The whole automatic roster is one undo step, which restores every status at once.
  EXPECT_EQ(window->Work().WorkStatus, before);
  // Nobody is dressed again, and the game list is empty.
  EXPECT_EQ(Label5(), "0 Total Players");
  EXPECT_EQ(List(2).RowCount(), 0);
  form.GetButton(ctl::kRedo).Click();
  EXPECT_EQ(Label5(), "Roster Complete");
}

TEST_F(RosterTest, NothingMovedIsNothingToUndo) {
  FullTeam();
  Open();
  // A move with nothing selected records no step.
  Press(3);  // nobody selected
  EXPECT_FALSE(form.GetButton(ctl::kUndo).enabled);
  form.GetButton(ctl::kAuto).Click();  // already the automatic roster?
  // Extra undo clicks with no step recorded leave the statuses as they are, so C0 stays dressed.
  form.GetButton(ctl::kUndo).Click();
  form.GetButton(ctl::kUndo).Click();
  EXPECT_EQ(WorkStatus(0), 200);
}

TEST_F(RosterTest, UndoNeverHidesAReleaseFromTheQuestionOnLeaving) {
  FullTeam();
  // Opening the card stands in for the GM releasing D6 there. The hook writes the flag straight
  // into the stored slot.
  toolkit.onShowModal = [&](ui::WindowId, ui::OpenRequest) { Place(21).Released = 1; };
  Open();
  Select(2, {"C0"});
  Press(0);
  List(1).DblClick(List(1).Find(Stored("D6")));  // the card releases him
  // The undo reverses the move of C0 but not the release, so D6 stays out of the scratches and the
  // window still reports a change.
  form.GetButton(ctl::kUndo).Click();
  EXPECT_EQ(WorkStatus(0), 200);
  EXPECT_EQ(List(1).Find(Stored("D6")), -1);
  EXPECT_TRUE(window->RosterChanged());
}

}  // namespace
