/*
 * Tests the roster editor window through the RosterTest fixture, plus two of the roster module's
 * free functions, ResetFlags and ProtectLimits. Each fixture test builds team slot zero first,
 * with FullTeam, Put and Place edits, and only then calls Open, because opening reads the slot and
 * adjusts it. The tests then drive the window through its three lists, the move buttons, the
 * filter and protection checks and the player panel boxes. They check what the window shows, what
 * it stores into the session, and what the toolkit records: messages, modal windows and queued
 * answers. The leaving tests queue answers in toolkit.answers before Exit or CloseBox, because the
 * keep question reads them at that moment.
 */
#include "roster/roster_window.h"

#include <gtest/gtest.h>

#include "ratings/ratings.h"
#include "roster/roster_model.h"
#include "roster/roster_window_controls.h"
#include "roster_fixture.h"

namespace {

namespace ctl = roster::roster_window_controls;
namespace panel_ctl = app::player_panel_controls;

using test::RosterTest;
using test::Stored;

// ---- ResetFlags ----------------------------------------------------------

struct ResetCase {
  // Stored values of one roster place before ResetFlags runs.
  int status, condition;
  // Expected values afterwards: the working status, the status left in the slot (which OldStatus
  // must also hold), and the condition left in the slot.
  int workStatus, storedStatus, conditionAfter;
};

// Runs on a bare TeamSlot and WorkCopy, with no fixture and no window.
class ResetFlagsTest : public ::testing::TestWithParam<ResetCase> {};

TEST_P(ResetFlagsTest, PutsInjuredPlayersAmongTheScratches) {
  const auto& c = GetParam();
  app::TeamSlot slot;
  // Only place 4 is given values; each case reads back that same place.
  slot.Places[4].Status = static_cast<league::Byte>(c.status);
  slot.Places[4].Condition = static_cast<league::Byte>(c.condition);
  roster::WorkCopy work;
  roster::ResetFlags(slot, work);
  EXPECT_EQ(work.WorkStatus[4], c.workStatus);
  EXPECT_EQ(slot.Places[4].Status, c.storedStatus);
  // OldStatus must match the status stored after the reset, not the status before it.
  EXPECT_EQ(work.OldStatus[4], c.storedStatus);
  EXPECT_EQ(slot.Places[4].Condition, c.conditionAfter);
}

// Status 3 with condition 5 becomes 103 in both the slot and the work copy, and the condition
// rises to 100. Status 201 becomes 101 only in the work copy. For status 106, condition 9 is
// raised to 100 but condition 10 is kept. A healthy 0 with condition 5 keeps its condition.
INSTANTIATE_TEST_SUITE_P(Cases, ResetFlagsTest,
                         ::testing::Values(ResetCase{0, 5, 0, 0, 5},          // healthy: as stored
                                           ResetCase{200, 50, 200, 200, 50},  //
                                           ResetCase{3, 5, 103, 103, 100},    // injured farm player
                                           ResetCase{201, 50, 101, 201, 50},  // injured, dressed
                                           ResetCase{106, 9, 106, 106, 100},
                                           ResetCase{106, 10, 106, 106, 10}));

// ---- opening and the lists ------------------------------------------------

TEST_F(RosterTest, OpensWithSortedListsThatCarryTheRosterPlace) {
  // In every list, column 1 holds the name and each row's data is the player's roster place.
  FullTeam();
  // Put takes a place, a name, a position and a status, and returns the place so that more fields
  // can be set on it. Status 100 would make this player a scratch, but being released keeps him
  // out of every list.
  Put(30, "Zed Released", 0, 100).Released = 1;
  Put(31, "aaron", 0, 100);
  session.TeamSlots[0].Places[32].Status = 100;  // an empty place is never listed
  Open();

  EXPECT_EQ(form.caption, "Set Game Roster");
  // The title carries trailing spaces, so the comparison includes them.
  EXPECT_EQ(form.GetLabel(ctl::kTitle).caption, "Roster of the Hawks     ");
  EXPECT_FALSE(form.GetButton(ctl::kAdd).visible);
  // All five position filters start checked; filter 4 is the goalie filter, as the filter test
  // below uses it.
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(form.GetCheck(ctl::kFilters, k).value);
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(List(k).multiSelect && List(k).dragDrop);
    // All three lists open sorted on the name column and allow multiple selection and drag and
    // drop.
    EXPECT_EQ(List(k).SortColumn(), roster::RosterColumnIndex(roster::kNameColumn));
    EXPECT_EQ(List(k).Columns(),
              (std::vector<std::string>{"#", "Name", "Pos", "OV", "CON", "Status", "WV"}));
  }

  EXPECT_EQ(List(0).ColumnTexts(1),
            (std::vector<std::string>{Stored("F0"), Stored("F1"), Stored("F2")}));
  // List 0 is the farm, with status 0; its data are places 23 to 25.
  EXPECT_EQ(List(0).Datas(), (std::vector<int>{23, 24, 25}));
  // Sorted without regard to case; the released player is gone.
  EXPECT_EQ(List(1).ColumnTexts(1),
            (std::vector<std::string>{Stored("aaron"), Stored("C4"), Stored("D6"), Stored("G2")}));
  // List 1 holds the scratches, status 100. Lower-case "aaron" at place 31 sorts ahead of "C4".
  EXPECT_EQ(List(1).Datas(), (std::vector<int>{31, 20, 21, 22}));
  // List 2 is the game roster: the 20 players FullTeam dresses with status 200.
  EXPECT_EQ(List(2).RowCount(), 20);
  EXPECT_EQ(Label5(), "Roster Complete");
  // Opening alone, with its resets and sorting, does not count as a change.
  EXPECT_FALSE(window->RosterChanged());
}

// Set Game Roster from the main window opens the editor asking for unique
// sweater numbers; the team view's Roster button opens it on the numbers as
// they are. The lists show the numbers the slot holds after the request.
TEST_F(RosterTest, RenumberFirstMakesSlotZerosNumbersUniqueBeforeTheListsShow) {
  // Plain leaves the duplicate in place, so D0 keeps 4. RenumberFirst moves D0 to 13, because
  // numbers 5 to 12 are still held by places 4 to 11.
  const struct {
    ui::OpenRequest request;
    int number;  // D0's number afterwards
  } cases[] = {{ui::OpenRequest::Plain, 4}, {ui::OpenRequest::RenumberFirst, 13}};
  for (const auto& c : cases) {
    FullTeam();
    // Places 0 to 49 hold 1 to 50, but D0 (place 12) shares C3's 4; 13 is the
    // first number above 4 nobody holds.
    for (int p = 0; p < league::kRosterPlaces; ++p)
      Place(p).Number = static_cast<league::Byte>(p + 1);
    Place(12).Number = 4;
    Open(c.request);

    // C3, the earlier holder of 4, keeps his number in both modes.
    EXPECT_EQ(Place(3).Number, 4);
    EXPECT_EQ(Place(12).Number, c.number);
    // The number column of D0's row must show the renumbered value, so the lists are filled after
    // renumbering.
    const int row = List(2).Find(Stored("D0"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(List(2).Cell(row, roster::RosterColumnIndex(roster::kNumberColumn)),
              std::to_string(c.number));
  }
}

TEST_F(RosterTest, NamesAreShownInScreenCharacters) {
  FullTeam();
  Put(26, "J\xE9r\xF4me", 0, 0);  // Windows-1252 bytes
  Open();
  // The list shows the name converted to UTF-8 and padded with spaces, in the same way Stored pads
  // the other names.
  EXPECT_GE(List(0).Find("J\xC3\xA9r\xC3\xB4me                "), 0);
}

struct CountCase {
  const char* name;
  // Each pair gives a place and the status written to it after FullTeam.
  std::vector<std::pair<int, int>> changes;  // place -> status
  // Places marked released before opening.
  std::vector<int> released;
  // Expected text of label 5.
  const char* label5;
};

class RosterCountTest : public RosterTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(RosterCountTest, Label5ShowsCompletenessOrTheDressedCount) {
  FullTeam();
  for (const auto& [place, status] : GetParam().changes)
    Place(place).Status = static_cast<league::Byte>(status);
  for (const int place : GetParam().released) Place(place).Released = 1;
  Open();
  // Label 5 says "Roster Complete" only for the FullTeam mix. A roster of 20 with the wrong
  // positions, such as five defencemen, three goalies or two left wings, shows "20 Total Players".
  // Released players are left out of the count.
  EXPECT_EQ(Label5(), GetParam().label5);
}

// FullTeam dresses C0-C3 (places 0-3), L0-L3 (4-7), R0-R3 (8-11), D0-D5 (12-17)
// and G0-G1 (18-19); C4, D6 and G2 (20-22) are scratches.
INSTANTIATE_TEST_SUITE_P(
    Cases, RosterCountTest,
    ::testing::Values(CountCase{"Complete", {}, {}, "Roster Complete"},
                      CountCase{"EighteenDressed", {{0, 100}, {1, 100}}, {}, "18 Total Players"},
                      CountCase{"FiveDefencemen", {{12, 100}, {20, 200}}, {}, "20 Total Players"},
                      CountCase{"ThreeGoalies", {{0, 100}, {22, 200}}, {}, "20 Total Players"},
                      CountCase{"TwoLeftWings",
                                {{4, 100}, {5, 100}, {20, 200}, {21, 200}},
                                {},
                                "20 Total Players"},
                      CountCase{"ReleasedNotCounted", {}, {0}, "19 Total Players"}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(RosterTest, FiltersHideEntriesButNotFromTheCounts) {
  FullTeam();
  Open();
  // Turning the goalie filter off removes G0 and G1 from the game roster list, leaving 18 rows.
  form.GetCheck(ctl::kFilters, 4).Click();  // goalies off
  EXPECT_EQ(List(2).RowCount(), 18);
  EXPECT_EQ(List(2).Find(Stored("G0")), -1);
  EXPECT_EQ(Label5(), "Roster Complete");
  // The counts still include both dressed goalies, so label 5 keeps saying the roster is complete.
  EXPECT_EQ(window->Counts().DressedByPos[4], 2);
  form.GetCheck(ctl::kFilters, 4).Click();
  EXPECT_EQ(List(2).RowCount(), 20);
}

TEST_F(RosterTest, ProtectionModeMarksProtectedPlayersAndRookies) {
  FullTeam();
  Place(0).Protected = league::kTrue;
  Place(1).Rookie = league::kTrue;
  Open();
  EXPECT_GE(List(2).Find(Stored("C0")), 0);
  form.GetCheck(ctl::kProtect).Click();
  // In protection mode both protected players and rookies get a leading "*" on their names; C2 is
  // neither and stays unmarked.
  EXPECT_GE(List(2).Find("*" + Stored("C0")), 0);
  EXPECT_GE(List(2).Find("*" + Stored("C1")), 0);
  EXPECT_GE(List(2).Find(Stored("C2")), 0);
}

// ---- moves ------------------------------------------------------------------

struct RefusalCase {
  const char* name;
  // Button 1 dresses the selected scratches and button 2 sends them to the farm.
  int button;
  // Status and suspension given to the scratch "Hurt" at place 30.
  int status, suspension;  // of the scratch "Hurt"
  const char* message;     // empty: he moves
  // Expected working status of Hurt after the press.
  int workStatus;
};

class MoveRefusalTest : public RosterTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(MoveRefusalTest, RefusesUnavailableScratches) {
  const auto& c = GetParam();
  FullTeam();
  // Put returns the place, so the suspension is set on Hurt directly.
  Put(30, "Hurt", 0, c.status).Suspension = static_cast<league::Byte>(c.suspension);
  Open();
  // Hurt is selected before C4, so any refusal of Hurt comes first and C4 is still handled after
  // it.
  Select(1, {"Hurt", "C4"});
  Press(c.button);

  // Messages come in selection order, and the next selected entry is still handled.
  EXPECT_EQ(WorkStatus(30), c.workStatus);
  // C4 ends up dressed (200) after button 1, or on the farm (0) after button 2.
  EXPECT_EQ(WorkStatus(20), c.button == 1 ? 200 : 0);
  if (std::string(c.message).empty()) {
    EXPECT_TRUE(toolkit.messages.empty());
  } else {
    ASSERT_EQ(toolkit.messages.size(), 1u);
    EXPECT_EQ(toolkit.messages[0].text, c.message);
    EXPECT_EQ(toolkit.messages[0].title, "Rink Desk");
    EXPECT_EQ(toolkit.messages[0].icon, ui::Icon::None);
    EXPECT_EQ(toolkit.messages[0].buttons, ui::Buttons::Ok);
  }
  // The press counts as a change even when Hurt is refused.
  EXPECT_TRUE(window->RosterChanged());
}

// Status 201 is reset to 101 on opening, which is why that case expects 101. A refused player
// keeps his working status. The send-down message pads the name to a fixed width.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoveRefusalTest,
    ::testing::Values(RefusalCase{"DressHealthy", 1, 100, 0, "", 200},
                      RefusalCase{"DressInjured", 1, 103, 0, "Hurt is unavailable", 103},
                      RefusalCase{"DressInjuredWhileDressed", 1, 201, 0, "Hurt is unavailable",
                                  101},
                      RefusalCase{"DressSuspended", 1, 100, 3, "Hurt is unavailable", 100},
                      RefusalCase{"DressHoldout", 1, 100, 99, "Hurt is unavailable", 100},
                      RefusalCase{"SendDownHealthy", 2, 100, 0, "", 0},
                      RefusalCase{"SendDownInjured", 2, 102, 0,
                                  "Hurt                   cannot be sent to farm", 102},
                      RefusalCase{"SendDownSuspended", 2, 100, 1,
                                  "Hurt                   cannot be sent to farm", 100}),
    [](const auto& tc) { return std::string(tc.param.name); });

// A suspended player dressed on the game roster can still be scratched, with no message.
TEST_F(RosterTest, ScratchingFromTheGameRosterIsNeverRefused) {
  FullTeam();
  Place(0).Suspension = 5;
  Open();
  Select(2, {"C0", "C1"});
  Press(0);
  // Both selected players become scratches, status 100.
  EXPECT_EQ(WorkStatus(0), 100);
  EXPECT_EQ(WorkStatus(1), 100);
  EXPECT_TRUE(toolkit.messages.empty());
  EXPECT_EQ(Label5(), "18 Total Players");
  // The scratch list grows from 3 to 5 rows.
  EXPECT_EQ(List(1).RowCount(), 5);
}

TEST_F(RosterTest, TheProRosterHoldsTwentyFivePlayersWithoutHoldouts) {
  // 20 dressed plus 3 scratches; the "Extra" scratch raises the count to 24.
  FullTeam();  // 23 on the pro roster
  Put(26, "Extra", 0, 100);
  Put(27, "Holdout", 0, 100).Suspension = league::kHoldout;  // not counted
  Put(28, "F3", 0, 0);
  Put(29, "AHoldout", 0, 0).Suspension = league::kHoldout;
  Open();
  // Neither holdout, the scratch or the farm player, is counted in ProCount.
  ASSERT_EQ(window->Counts().ProCount, 24);

  // The holdout comes first in the list and moves up without counting.
  Select(0, {"AHoldout", "F0", "F1", "F2"});
  // Button 3 moves farm players up to the scratches. AHoldout moves without counting, and F0 fills
  // the 25th spot. F1 is refused with a single "Roster is full" message, and F2 also stays on the
  // farm with no second message.
  Press(3);
  EXPECT_EQ(WorkStatus(29), 100);
  EXPECT_EQ(WorkStatus(23), 100);
  EXPECT_EQ(WorkStatus(24), 0);
  EXPECT_EQ(WorkStatus(25), 0);
  ASSERT_EQ(toolkit.messages.size(), 1u);
  EXPECT_EQ(toolkit.messages[0].text, "Roster is full");
  EXPECT_EQ(toolkit.messages[0].title, "Set Roster");
  EXPECT_EQ(toolkit.messages[0].icon, ui::Icon::Critical);
  EXPECT_EQ(window->Counts().ProCount, 25);
}

TEST_F(RosterTest, AButtonThatMovesNobodyStillCountsAsAChange) {
  FullTeam();
  Open();
  // Nothing is selected, yet the press still marks the roster as changed.
  Press(3);
  EXPECT_TRUE(window->RosterChanged());
}

// ---- leaving ----------------------------------------------------------------

struct LeaveCase {
  const char* name;
  // Scratch C0 and dress C4, leaving 20 dressed.
  bool change;      // scratch C0 first
  // Scratch both C0 and C1 and leave C4 undressed, giving 18 dressed.
  bool scratchTwo;  // and C1 too (roster incomplete)
  // Answers queued for the keep question.
  std::vector<ui::Answer> answers;
  bool closeBox;                      // leave by the close box instead of cmdExit
  std::vector<std::string> messages;  // texts shown, in order
  // Whether the work is stored into the slot.
  bool kept;
  // Whether the form ends up closed; only Cancel keeps it open.
  bool closed = true;
};

class LeaveTest : public RosterTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, AsksToKeepAndWarnsAsTheCaseNeeds) {
  const auto& c = GetParam();
  FullTeam();
  // Status 3 with condition 2 is reset on opening to 103 with condition 100, as in the ResetFlags
  // cases.
  Put(26, "Injured farm", 0, 3).Condition = 2;
  // With every line cell empty, the keep question lists no places in the lines.
  session.Teams[session.CurrentTeam].Lines.Cells.fill(league::kNoPlayer);  // nobody in the lines
  Open();
  if (c.change) {
    Select(2, c.scratchTwo ? std::vector<std::string>{"C0", "C1"} : std::vector<std::string>{"C0"});
    Press(0);
    Select(1, {"C4"});
    if (!c.scratchTwo) Press(1);
  }
  // The queue is filled only now, so that the moves above do not use up any answers.
  toolkit.answers.assign(c.answers.begin(), c.answers.end());
  c.closeBox ? form.CloseBox() : Exit();

  EXPECT_EQ(form.closed, c.closed);
  // Leaving clears RosterChanged; Cancel leaves the form open with the change still pending.
  EXPECT_EQ(window->RosterChanged(), c.change && !c.closed);  // Cancel keeps the work
  EXPECT_EQ(toolkit.Texts(), c.messages);
  // Keeping writes the work statuses back into the slot; discarding leaves C0 dressed and C4 a
  // scratch.
  EXPECT_EQ(Place(0).Status, c.kept ? 100 : 200);
  EXPECT_EQ(Place(20).Status, c.kept && !c.scratchTwo ? 200 : 100);
  EXPECT_EQ(session.LeagueChanged, c.kept);
  // The swap file exists only when the changes were kept.
  EXPECT_EQ(std::filesystem::exists(session.SwapFile("swp.r")), c.kept);
  // The adjustment made on opening stays whatever the answer.
  EXPECT_EQ(Place(26).Status, 103);
  EXPECT_EQ(Place(26).Condition, 100);
}

// With no change, leaving asks nothing. Keeping an incomplete roster adds the dressed count to the
// question and then shows a separate "Roster not complete" message.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeaveTest,
    ::testing::Values(
        LeaveCase{"NothingChanged", false, false, {}, false, {}, false},
        LeaveCase{"Keep", true, false, {ui::Answer::Yes}, false, {"Keep Roster Changes?"}, true},
        LeaveCase{"KeepIncomplete",
                  true,
                  true,
                  {ui::Answer::Yes},
                  false,
                  {"Keep Roster Changes?\n\n18 of 20 dressed (roster not complete)",
                   "Roster not complete"},
                  true},
        LeaveCase{"Discard", true, false, {ui::Answer::No}, false, {"Keep Roster Changes?"}, false},
        LeaveCase{"Cancel",
                  true,
                  false,
                  {ui::Answer::Cancel},
                  false,
                  {"Keep Roster Changes?"},
                  false,
                  false},
        LeaveCase{
            "CloseBoxKeep", true, false, {ui::Answer::Yes}, true, {"Keep Roster Changes?"}, true},
        LeaveCase{"CloseBoxDiscard",
                  true,
                  false,
                  {ui::Answer::No},
                  true,
                  {"Keep Roster Changes?"},
                  false},
        LeaveCase{"CloseBoxCancel",
                  true,
                  false,
                  {ui::Answer::Cancel},
                  true,
                  {"Keep Roster Changes?"},
                  false,
                  false},
        LeaveCase{"CloseBoxUnchanged", false, false, {}, true, {}, false}),
    [](const auto& tc) { return std::string(tc.param.name); });

// The keep question says what keeping will do before it happens: an incomplete
// roster, and the places in the lines of players who will not be dressed.
TEST_F(RosterTest, TheKeepQuestionSaysWhatKeepingWillDo) {
  FullTeam();
  // Lines.At takes a line and a position within that line.
  auto& lines = session.Teams[session.CurrentTeam].Lines;
  lines.Cells.fill(league::kNoPlayer);
  lines.At(0, 0) = 0;   // C0 centres the first line
  lines.At(4, 0) = 0;   // and the first power play
  lines.At(0, 1) = 4;   // L0 stays dressed
  lines.At(12, 1) = 1;  // C1, an extra skater, goes to the farm
  // The steps scratch C0, scratch C1, send C1 to the farm and dress C4, leaving 19 of 20 dressed.
  Open();
  Select(2, {"C0"});
  Press(0);
  Select(2, {"C1"});
  Press(0);
  Select(1, {"C1"});
  Press(2);
  Select(1, {"C4"});
  Press(1);
  // Cancel first, so the question can be read with nothing stored and the form still open.
  toolkit.answers = {ui::Answer::Cancel};
  Exit();
  ASSERT_EQ(toolkit.messages.size(), 1u);
  EXPECT_EQ(toolkit.messages[0].text,
            "Keep Roster Changes?\n\n19 of 20 dressed (roster not complete)\n\n"
            "These places in the lines will be emptied:\n"
            "Even Strength Line 1, C: C0\nPP Line 1 (5 on 4), C: C0\n"
            "Goalie and Extra Skaters, Extra Skater 1: C1");
  // Yes does what it said.
  toolkit.messages.clear();
  toolkit.answers = {ui::Answer::Yes};
  // This time Yes is answered, and the lines are emptied as the question said.
  Exit();
  ASSERT_GE(toolkit.messages.size(), 2u);
  EXPECT_EQ(toolkit.messages[1].text, "Roster not complete");
  EXPECT_EQ(lines.At(0, 0), league::kNoPlayer);
  EXPECT_EQ(lines.At(4, 0), league::kNoPlayer);
  EXPECT_EQ(lines.At(12, 1), league::kNoPlayer);
  // L0 is still dressed, so his place in the lines stays.
  EXPECT_EQ(lines.At(0, 1), 4);
}

TEST_F(RosterTest, LeavingMessagesCarryTheirTitlesAndIcons) {
  FullTeam();
  Open();
  Select(2, {"C0"});
  Press(0);
  toolkit.answers = {ui::Answer::Yes};
  Exit();
  ASSERT_EQ(toolkit.messages.size(), 2u);
  EXPECT_EQ(toolkit.messages[0].title, "Keep Changes");
  // The keep question offers Yes, No and Cancel, with Yes as the default.
  EXPECT_EQ(toolkit.messages[0].buttons, ui::Buttons::YesNoCancel);
  EXPECT_EQ(toolkit.messages[0].defaultButton, ui::Answer::Yes);
  EXPECT_EQ(toolkit.messages[1].text, "Roster not complete");
  EXPECT_EQ(toolkit.messages[1].title, "Edit Roster");
  EXPECT_EQ(toolkit.messages[1].icon, ui::Icon::Critical);
}

TEST_F(RosterTest, KeepingEmptiesTheGridCellsOfPlayersNoLongerDressed) {
  FullTeam();
  auto& lines = session.Teams[0].Lines;
  lines.Cells.fill(league::kNoPlayer);
  lines.At(0, 0) = 0;  // C0, who is scratched
  lines.At(11, 4) = 0;
  lines.At(12, 2) = 0;  // line 12 is cleaned in positions 0 to 2 only
  lines.At(12, 3) = 0;
  lines.At(0, 1) = 4;   // L0 stays dressed
  // A farm player is not dressed either, so his cell is emptied too.
  lines.At(1, 0) = 23;  // a farm player
  session.Teams[0].LinesSet = league::kTrue;
  Open();
  Select(2, {"C0"});
  Press(0);
  toolkit.answers = {ui::Answer::Yes};
  Exit();

  EXPECT_EQ(lines.At(0, 0), league::kNoPlayer);
  EXPECT_EQ(lines.At(11, 4), league::kNoPlayer);
  EXPECT_EQ(lines.At(12, 2), league::kNoPlayer);
  EXPECT_EQ(lines.At(12, 3), 0);
  EXPECT_EQ(lines.At(0, 1), 4);
  EXPECT_EQ(lines.At(1, 0), league::kNoPlayer);
  // Keeping clears the team's LinesSet flag.
  EXPECT_EQ(session.Teams[0].LinesSet, 0);
}

// ---- the player panel -------------------------------------------------------

TEST_F(RosterTest, ClickingAnEntryShowsThePlayer) {
  FullTeam();
  auto& wing = Put(26, "Wing", 1, 0);
  // The comma operator sets both fields in one statement.
  wing.Age = 31, wing.Hand = 1;
  for (int k = 0; k < 13; ++k)
    wing.Skills[static_cast<std::size_t>(k)] = static_cast<league::Byte>(40 + k);
  Open();
  List(0).Click(List(0).Find(Stored("Wing")));

  // Clicking an entry makes that player the session's current player.
  EXPECT_EQ(session.CurrentPlayer, 26);
  EXPECT_EQ(form.GetText(panel_ctl::kName).text, Stored("Wing"));
  EXPECT_EQ(form.GetText(panel_ctl::kPos).text, "LW");
  EXPECT_EQ(form.GetText(panel_ctl::kAge).text, "31");
  // Hand value 1 is shown as "R".
  EXPECT_EQ(form.GetText(panel_ctl::kHand).text, "R");
  EXPECT_EQ(form.GetText(panel_ctl::kSkill, 0).text, "40");
  EXPECT_EQ(form.GetText(panel_ctl::kSkill, 12).text, "52");
  EXPECT_EQ(form.GetText(panel_ctl::kOverall).text, std::to_string(ratings::Overall(wing)));
  // Only skill boxes 9 and 10 (DF and SC) are open for editing; the other skill boxes and the name
  // box are locked.
  EXPECT_FALSE(form.GetText(panel_ctl::kSkill, 9).locked);
  EXPECT_FALSE(form.GetText(panel_ctl::kSkill, 10).locked);
  EXPECT_TRUE(form.GetText(panel_ctl::kSkill, 8).locked);
  EXPECT_TRUE(form.GetText(panel_ctl::kName).locked);

  // A goalie locks DF and SC with "na"; a skater after him unlocks them again.
  List(2).Click(List(2).Find(Stored("G0")));
  EXPECT_EQ(form.GetText(panel_ctl::kSkill, 9).text, "na");
  EXPECT_TRUE(form.GetText(panel_ctl::kSkill, 9).locked);
  EXPECT_TRUE(form.GetText(panel_ctl::kSkill, 10).locked);
  EXPECT_EQ(form.GetText(panel_ctl::kHand).text, "L");
  List(0).Click(List(0).Find(Stored("Wing")));
  EXPECT_EQ(form.GetText(panel_ctl::kSkill, 9).text, "49");
  EXPECT_FALSE(form.GetText(panel_ctl::kSkill, 9).locked);
}

struct SkillCase {
  const char* typed;
  int stored;
};

class SkillEditTest : public RosterTest, public ::testing::WithParamInterface<SkillCase> {};

// C0's DF is 50 before the edit. A typed value whose leading number falls from 15 to 99 is stored
// with its fraction cut off; anything else leaves 50. Enter redraws OV but does not set
// RosterChanged. After the box loses focus it shows the stored value.
TEST_P(SkillEditTest, EnterStoresALeadingNumberFrom15To99) {
  FullTeam();
  Open();
  List(2).Click(List(2).Find(Stored("C0")));
  auto& df = form.GetText(panel_ctl::kSkill, 9);
  df.TypeAndEnter(GetParam().typed);
  EXPECT_EQ(Place(0).Skills[9], GetParam().stored);
  EXPECT_EQ(form.GetText(panel_ctl::kOverall).text, std::to_string(ratings::Overall(Place(0))));
  EXPECT_FALSE(window->RosterChanged());
  df.LoseFocus();
  EXPECT_EQ(df.text, std::to_string(GetParam().stored));
}

// "65.9" stores 65, and " 70 points" stores 70 because its leading number is read. "14", "100" and
// "120" are out of range, and "abc" has no number.
INSTANTIATE_TEST_SUITE_P(Cases, SkillEditTest,
                         ::testing::Values(SkillCase{"120", 50}, SkillCase{"14", 50},
                                           SkillCase{"abc", 50}, SkillCase{"100", 50},
                                           SkillCase{"65.9", 65}, SkillCase{"15", 15},
                                           SkillCase{"99.99", 99}, SkillCase{" 70 points", 70}));

TEST_F(RosterTest, TypingWithoutEnterIsUndoneWhenTheBoxLosesFocus) {
  FullTeam();
  Open();
  List(2).Click(List(2).Find(Stored("R0")));
  auto& sc = form.GetText(panel_ctl::kSkill, 10);
  sc.text = "90";
  // Without Enter, losing focus restores the stored 50 and nothing is written.
  sc.LoseFocus();
  EXPECT_EQ(sc.text, "50");
  EXPECT_EQ(Place(8).Skills[10], 50);
}

TEST_F(RosterTest, EnterInTheNameBoxBeforeAnyPlayerWasShownDoesNothing) {
  FullTeam();
  // CurrentPlayer is set, but the panel has shown nobody yet.
  session.CurrentPlayer = 3;  // set by another window
  Open();
  auto& name = form.GetText(panel_ctl::kName);
  name.text = "Whatever";
  name.OnKeyPress(ui::kKeyEnter);
  // C3's name stays as it was.
  EXPECT_EQ(Place(3).PlayerName.Raw(), Stored("C3"));

  // Once a player was shown, Enter stores the box's text as his name.
  List(2).Click(List(2).Find(Stored("C3")));
  name.text = "Renamed";
  name.OnKeyPress(ui::kKeyEnter);
  EXPECT_EQ(Place(3).PlayerName.Raw(), Stored("Renamed"));
  // The new name also shows up in the game roster list.
  EXPECT_GE(List(2).Find(Stored("Renamed")), 0);
}

// ---- protection -------------------------------------------------------------

struct LimitsCase {
  // Numbers of forwards, defencemen and goalies already protected.
  int f, d, g;
  // Expected forward, defence and goalie limits for those numbers.
  roster::ProtectionLimits limits;
};

class ProtectLimitsTest : public ::testing::TestWithParam<LimitsCase> {};

TEST_P(ProtectLimitsTest, FollowTheStepsInOrder) {
  const auto& c = GetParam();
  EXPECT_EQ(roster::ProtectLimits(c.f, c.d, c.g), c.limits) << c.f << " " << c.d << " " << c.g;
}

// With nobody protected the limits are 10, 6 and 2. Three defencemen and two goalies lower them to
// 8, 4 and 2. Ten forwards give 10, 5 and 1. Seven forwards, four defencemen and two goalies are
// exactly at their limits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProtectLimitsTest,
    ::testing::Values(LimitsCase{0, 0, 0, {10, 6, 2}}, LimitsCase{9, 5, 1, {10, 6, 1}},
                      LimitsCase{0, 3, 2, {8, 4, 2}}, LimitsCase{8, 3, 2, {8, 3, 2}},
                      LimitsCase{4, 6, 1, {9, 6, 1}}, LimitsCase{4, 6, 0, {9, 6, 1}},
                      LimitsCase{10, 0, 0, {10, 5, 1}}, LimitsCase{7, 4, 2, {7, 4, 2}},
                      LimitsCase{8, 5, 0, {10, 6, 1}}));

TEST_F(RosterTest, DoubleClickInProtectionModeTogglesTheMarkInPlace) {
  FullTeam();
  Open();
  form.GetCheck(ctl::kProtect).Click();
  const int index = List(2).Find(Stored("D0"));
  // In protection mode a double-click toggles the mark. It opens no modal, and the row keeps its
  // place data and selection.
  List(2).DblClick(index);

  EXPECT_TRUE(league::IsSet(Place(12).Protected));
  EXPECT_EQ(List(2).Cell(index, 1), "*" + Stored("D0"));
  EXPECT_EQ(List(2).RowData(index), 12);
  EXPECT_TRUE(List(2).Selected(index));
  EXPECT_TRUE(window->RosterChanged());
  EXPECT_TRUE(toolkit.modals.empty());

  // A second double-click removes the mark again.
  List(2).DblClick(index);
  EXPECT_FALSE(league::IsSet(Place(12).Protected));
  EXPECT_EQ(List(2).Cell(index, 1), Stored("D0"));
}

TEST_F(RosterTest, ProtectionBeyondTheLimitsIsRefusedSilently) {
  FullTeam();
  // Two goalies and three defencemen protected, then an eighth forward: the
  // defence limit falls to 3, so a fourth defenceman is refused.
  for (int p : {18, 19, 12, 13, 14, 0, 1, 2, 3, 4, 5, 6, 7}) Place(p).Protected = league::kTrue;
  Open();
  form.GetCheck(ctl::kProtect).Click();
  const int index = List(2).Find(Stored("D3"));
  List(2).DblClick(index);
  EXPECT_FALSE(league::IsSet(Place(15).Protected));
  EXPECT_EQ(List(2).Cell(index, 1), Stored("D3"));
  EXPECT_TRUE(toolkit.messages.empty());
  // A refusal shows no message and is not counted as a change.
  EXPECT_FALSE(window->RosterChanged());
  // A ninth forward is refused too (the forward limit is 8), a goalie as well.
  List(2).DblClick(List(2).Find(Stored("R0")));
  // G2 is a scratch, so he is double-clicked in list 1.
  List(1).DblClick(List(1).Find(Stored("G2")));
  EXPECT_FALSE(league::IsSet(Place(8).Protected));
  EXPECT_FALSE(league::IsSet(Place(22).Protected));
}

TEST_F(RosterTest, DoubleClickOpensThePlayerCardAndDropsAReleasedPlayer) {
  FullTeam();
  Open();
  // The modal does nothing, so the player stays on the roster.
  toolkit.onShowModal = [&](ui::WindowId, ui::OpenRequest) {};
  List(1).DblClick(List(1).Find(Stored("D6")));
  ASSERT_EQ(toolkit.modals.size(), 1u);
  EXPECT_EQ(toolkit.modals[0].first, ui::WindowId::PlayerInfo);
  // The double-clicked player becomes current before the card opens.
  EXPECT_EQ(session.CurrentPlayer, 21);
  EXPECT_FALSE(window->RosterChanged());

  // This time the card releases the current player, so the list drops him and the roster counts as
  // changed.
  toolkit.onShowModal = [&](ui::WindowId, ui::OpenRequest) {
    Place(session.CurrentPlayer).Released = 1;
  };
  List(1).DblClick(List(1).Find(Stored("D6")));
  EXPECT_EQ(List(1).Find(Stored("D6")), -1);
  EXPECT_TRUE(window->RosterChanged());
}

// Enter on a table's current row acts on that row's player, not on the player
// clicked last in another table (Tab brings the focus back without a click).
TEST_F(RosterTest, EnterActsOnTheHighlightedRowsPlayer) {
  // The same clicks are run once with protection mode on and once with it off.
  for (const bool marking : {true, false}) {
    SCOPED_TRACE(marking ? "protection on" : "protection off");
    FullTeam();
    Open();
    if (marking) form.GetCheck(ctl::kProtect).Click();
    const int farmRow = List(0).Find(Stored("F1"));
    // List 0's current row is F1; the click on D6 in list 1 comes after it.
    List(0).Click(farmRow);                     // X: place 24
    List(1).Click(List(1).Find(Stored("D6")));  // Y: place 21
    int shownAtCard = -1;
    toolkit.onShowModal = [&](ui::WindowId, ui::OpenRequest) {
      shownAtCard = session.CurrentPlayer;
    };
    // Enter acts on list 0's current row, place 24, even though D6 was clicked last. With marking
    // it toggles his protection; without marking it opens his card.
    List(0).PressEnter();
    EXPECT_EQ(session.CurrentPlayer, 24);
    EXPECT_EQ(form.GetText(panel_ctl::kName).text, Stored("F1"));
    if (marking) {
      EXPECT_TRUE(league::IsSet(Place(24).Protected));
      EXPECT_FALSE(league::IsSet(Place(21).Protected));
      EXPECT_EQ(List(0).Cell(farmRow, roster::RosterColumnIndex(roster::kNameColumn)),
                "*" + Stored("F1"));
      EXPECT_EQ(List(0).RowData(farmRow), 24);
    } else {
      EXPECT_EQ(shownAtCard, 24);
    }
    toolkit.onShowModal = nullptr;
    // Both iterations use the same fixture, so the window, the protect check and F1's mark are
    // reset before the next one.
    window.reset();
    form.GetCheck(ctl::kProtect).value = false;
    Place(24).Protected = league::kFalse;
  }
}

// A DF or SC correction redraws the player's OV cell with the panel's OV.
TEST_F(RosterTest, ASkillCorrectionRedrawsTheRowsOverall) {
  FullTeam();
  Open();
  const int row = List(2).Find(Stored("C0"));
  List(2).Click(row);
  // Skill 10 is SC; typing 95 and Enter changes the overall.
  form.GetText(panel_ctl::kSkill, 10).TypeAndEnter("95");
  const std::string overall = std::to_string(ratings::Overall(Place(0)));
  // Makes sure the expected OV is not 55, so that the cell check below depends on the edit.
  ASSERT_NE(overall, "55");
  EXPECT_EQ(form.GetText(panel_ctl::kOverall).text, overall);
  EXPECT_EQ(
      List(2).Cell(List(2).Find(Stored("C0")), roster::RosterColumnIndex(roster::kOverallColumn)),
      overall);
}

}  // namespace
