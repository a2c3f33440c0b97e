/*
 * Drives the lines editor window through a fake form and a fake toolkit. The tests check loading,
 * placement rules, views, undo, files, the keep-or-drop question on leaving, and the Check Lines
 * problem list. Each test edits the session's team grid and roster through the `LinesFixture`
 * helpers, then calls `Open`, which builds a fresh form and window and loads them. The window
 * edits its own copy of the grid, read through `Grid()`; the team's `Lines` change only when the
 * user keeps the changes on leaving. Dialog answers, typed inputs and file paths are queued on the
 * toolkit beforehand and used in the order the window asks for them.
 */
#include "lines/lines_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <tuple>

#include "league/text.h"
#include "lines/auto_lines.h"
#include "lines/line_grid.h"
#include "lines/lines_columns.h"
#include "lines/lines_file.h"
#include "lines/lines_fixture.h"
#include "lines/lines_window_controls.h"
#include "ratings/ratings.h"
#include "support/fake_ui.h"

namespace {

namespace ctl = lines::lines_window_controls;
namespace panel_ctl = app::player_panel_controls;

using league::kNoPlayer;
using namespace linestest;

// Adds the fake UI and the window under test to the roster fixture, plus helpers that turn player
// places into list rows, captions and clicks.
class LinesWindowTest : public LinesFixture {
 protected:
  // Each call replaces both the form and the window, so a test can reopen and see what was
  // committed. The grid and roster must be set up before this call, because `Load` reads them from
  // the session.
  void Open() {
    form = std::make_unique<test::FakeForm>(ctl::kControls);
    window = std::make_unique<lines::Lines>(session, *form, toolkit);
    window->Load();
  }

  // Place labels are numbered 0-22: places 0-19 are four units of five, and 20-22 are the goalie
  // and the two extra skaters.
  test::FakeLabel& Cell(int n) { return form->GetLabel(ctl::kPlaces, n); }
  // One title label for each of the four units of the current view.
  test::FakeLabel& Title(int i) { return form->GetLabel(ctl::kUnitTitles, i); }
  test::FakeTable& List() { return form->GetTable(ctl::kList); }
  // Looks the player up by his shown name in column 0, so the result is the row wherever sorting
  // has put him, or -1 if he is not listed.
  int Row(int player) { return List().Find(Name(player), 0); }
  // The name as the list and the places show it, so comparisons match the window's own formatting.
  std::string Name(int p) { return league::Show(Place(p).PlayerName); }
  // The committed team grid in the session, as opposed to the window's working copy.
  league::LineGrid& TeamLines() { return session.Teams[0].Lines; }
  void Click(std::string_view option) { form->GetOption(option).Click(); }
  // Clicking a list row is what sets the selected player that the next place click puts down.
  void Select(int player) { List().Click(Row(player)); }
  // Returns the index of the single bold title, -1 if none is bold, and -2 if more than one is.
  // For example, titles 1 and 3 bold give 1 and then -2, so expecting 0 also proves that only one
  // unit is focused.
  int BoldTitle() {
    int bold = -1;
    for (int i = 0; i < 4; ++i)
      if (Title(i).bold) bold = bold == -1 ? i : -2;
    return bold;
  }
  // Text of the line-average box for skill k; it stays empty until a unit has been focused.
  std::string Average(int k) { return form->GetText(ctl::kAverageSkills, k).text; }
  // Every place shown names the player of its grid cell.
  void ExpectPlacesShowTheGrid() {
    // The first grid row of the current view: even-strength rows 0-3, power-play rows 4-7,
    // penalty-kill rows 8-11.
    const int base = window->CurrentView() == lines::Lines::View::Even        ? 0
                     : window->CurrentView() == lines::Lines::View::PowerPlay ? 4
                                                                              : 8;
    for (int n = 0; n < 23; ++n) {
      // Place n maps to row base + n/5 and column n%5, and places 20-22 map to row 12, columns
      // 0-2. In the power-play view, place 12 is row 6, column 2, and place 21 is row 12, column
      // 1.
      const int row = n < 20 ? base + n / 5 : 12, column = n < 20 ? n % 5 : n - 20;
      const league::Byte p = window->Grid().At(row, column);
      // A byte of 50 or more names no roster place, so the place must show blank; this covers
      // `kNoPlayer` as well as damaged values.
      EXPECT_EQ(Cell(n).caption, p < 50 ? Name(p) : "") << n;
    }
  }
  // A skater of the standard roster who holds no place in that row of the working grid.
  int NotInRow(int row) {
    // Tries the eighteen skater places in order. A row holds at most five players, so some
    // candidate is always free and the -1 below is not reached.
    for (int p = 0; p < 18; ++p) {
      bool in = false;
      for (int j = 0; j < 5; ++j) in = in || window->Grid().At(row, j) == p;
      if (!in) return p;
    }
    return -1;
  }

  // The window is given the form and the toolkit when it is built. Declared last, `window` is
  // destroyed first, before the objects it was given.
  test::FakeToolkit toolkit;
  std::unique_ptr<test::FakeForm> form;
  std::unique_ptr<lines::Lines> window;
};

TEST_F(LinesWindowTest, LoadShowsTheTeamAndSelectsTheFirstDressedPlayer) {
  StandardRoster();
  // Status 100 keeps a place off the list, as the expected list contents below show.
  Place(20) = Level("Scratched", kC, 100, 60);
  // A place with status 203 still appears on the list.
  Place(21) = Level("Hurt But Dressed", kRW, 203, 60);
  Place(0).Status = 100;  // the first list entry is then centre 1
  TeamLines().At(0, 0) = 1;
  TeamLines().At(4, 0) = 1;
  TeamLines().At(12, 0) = 18;
  // An out-of-range byte in the grid must not be shown as a name.
  TeamLines().At(0, 1) = 60;  // damaged: shown empty
  Open();

  EXPECT_EQ(form->caption, "Edit Lines");
  EXPECT_EQ(form->GetLabel(ctl::kTitle).caption, "Lines for Hawks     ");
  // The expected list is places 1-19 and 21, in place order: place 0 and place 20 both carry
  // status 100.
  std::vector<int> listed;
  for (int i = 1; i < 20; ++i) listed.push_back(i);
  listed.push_back(21);
  EXPECT_EQ(List().Datas(), listed);
  EXPECT_EQ(List().Cell(0, 0), Name(1));
  EXPECT_EQ(List().CurrentRow(), 0);
  EXPECT_EQ(session.CurrentPlayer, 1);
  // Caption 17 names the selected player's position and line number.
  EXPECT_EQ(form->GetLabel(ctl::kAssignedCaption, 17).caption, "Centre 1 is assigned to:");
  // Player 1 holds row 0, column 0 and row 4, column 0. In the notation, E/P/K is the view, the
  // digit is the line number and the letter is the position, giving "E1C P1C".
  EXPECT_EQ(form->GetLabel(ctl::kAssignments).caption, "E1C P1C");
  EXPECT_EQ(form->GetLabel(ctl::kAssignments).toolTip,
            "Line Assignments Notation: TLP - Type:Even/Powerplay/PenKill \xC2\xB7 L - Line "
            "Number\xC2\xB7 P-Position");
  EXPECT_EQ(form->GetText(panel_ctl::kPos).text, " C");
  EXPECT_EQ(form->GetText(panel_ctl::kAge).text, "27");
  EXPECT_EQ(form->GetText(panel_ctl::kHand).text, "L");
  EXPECT_EQ(form->GetText(panel_ctl::kSkill, 10).text, "70");
  EXPECT_EQ(Cell(0).caption, Name(1));
  EXPECT_EQ(Cell(1).caption, "");
  EXPECT_EQ(Cell(20).caption, Name(18));
  EXPECT_EQ(Title(0).caption, "Even Strength Line 1");
  EXPECT_EQ(form->GetLabel(ctl::kGoalieCaption).caption, "Goalie");
  EXPECT_EQ(form->GetLabel(ctl::kExtraCaption).caption, "Extra Skaters");
  EXPECT_EQ(form->GetLabel(ctl::kAverageCaption).caption, "Line Average");
  EXPECT_EQ(Average(0), "");  // until a view button or a cell click
  EXPECT_TRUE(toolkit.messages.empty());
  // Filling the controls from the session does not count as an edit.
  EXPECT_FALSE(window->LinesChanged());
}

TEST_F(LinesWindowTest, NobodyToListWarnsAndTheWindowStaysUsable) {
  // The only dressed-looking place has the scratched status, so nobody can be listed.
  Place(0) = Level("Scratch", kC, 100, 60);
  Open();
  ASSERT_EQ(toolkit.messages.size(), 1u);
  EXPECT_EQ(toolkit.messages[0].text, "There are not enough players. Set roster first");
  EXPECT_EQ(toolkit.messages[0].title, "Roster warning");
  EXPECT_EQ(toolkit.messages[0].icon, ui::Icon::Information);
  // With no list rows, the view buttons and place clicks must still work without failing.
  Click(ctl::kPowerPlay);
  EXPECT_EQ(Title(0).caption, "PP Line 1 (5 on 4)");
  // No player is selected, so the click places nobody.
  Cell(0).Click();
  EXPECT_FALSE(window->LinesChanged());
  form->GetButton(ctl::kExit).Click();
  EXPECT_TRUE(form->closed);
  // Nothing changed, so leaving asks nothing: the roster warning stays the only message.
  EXPECT_EQ(toolkit.messages.size(), 1u);
}

TEST_F(LinesWindowTest, TheThreeViews) {
  StandardRoster();
  // Row r, column 0 holds player r, so the first place of unit k in each view shows player base +
  // k, and place 20 always shows player 12.
  for (int r = 0; r < 13; ++r) TeamLines().At(r, 0) = static_cast<league::Byte>(r);
  struct Case {
    std::string_view option;
    std::set<int> hidden;
    std::vector<std::string> titles, captions;
    int base;
  };
  // The hidden places give the unit sizes. Power play hides 14 and 19, the fifth place of the two
  // 4-on-3 units. Penalty kill hides column 4 of every unit and column 3 of the 3-on-5 units.
  const Case cases[] = {
      {ctl::kPowerPlay,
       {14, 19},
       {"PP Line 1 (5 on 4)", "PP Line 2 (5 on 4)", "PP Line 1 (4 on 3)", "PP Line 2 (4 on 3)"},
       {"C", "LW", "RW", "D", "D", "C", "W", "D", "D", ""},
       4},
      {ctl::kPenaltyKill,
       {4, 9, 13, 14, 18, 19},
       {"PK Line 1 (4 on 5)", "PK Line 2 (4 on 5)", "PK Line 1 (3 on 5)", "PK Line 2 (3 on 5)"},
       {"C", "W", "D", "D", "", "C", "D", "D", "", ""},
       8},
      {ctl::kEven,
       {},
       {"Even Strength Line 1", "Even Strength Line 2", "Even Strength Line 3",
        "Even Strength Line 4"},
       {"C", "LW", "RW", "D", "D", "C", "LW", "RW", "D", "D"},
       0},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    Click(c.option);
    for (int n = 0; n < 23; ++n) EXPECT_EQ(Cell(n).visible, !c.hidden.count(n)) << n;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Title(i).caption, c.titles[static_cast<std::size_t>(i)]);
    // Ten position captions: five for the first two units' kind and five for the last two units'
    // kind.
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(form->GetLabel(ctl::kPositionCaptions, i).caption,
                c.captions[static_cast<std::size_t>(i)])
          << i;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Cell(5 * k).caption, Name(c.base + k)) << k;
    EXPECT_EQ(Cell(20).caption, Name(12));
    EXPECT_TRUE(form->GetOption(c.option).value);
  }
  // The view options are exclusive; after Even is clicked last, Penalty Kill is off again.
  EXPECT_FALSE(form->GetOption(ctl::kPenaltyKill).value);
  EXPECT_FALSE(window->LinesChanged());
}

TEST_F(LinesWindowTest, ViewButtonsFocusTheirFirstUnitButPenaltyKillKeepsTheFocus) {
  StandardRoster();
  // A player in row 4 gives the first power-play unit something to average.
  TeamLines().At(4, 0) = 0;
  Open();
  // A view button bolds its first unit and fills the averages from that row.
  Click(ctl::kPowerPlay);
  EXPECT_EQ(BoldTitle(), 0);
  EXPECT_EQ(form->GetText(ctl::kAverageOverall).text,
            std::to_string(lines::LineAverages(TeamLines(), Slot(), 4).Overall));
  Select(1);
  // Place 5 is unit 1 of the power-play view, that is row 5.
  Cell(5).Click();  // row 5
  EXPECT_EQ(BoldTitle(), 1);
  // Taken from the working grid after the placement, so it includes player 1.
  const auto rowFive = lines::LineAverages(window->Grid(), Slot(), 5);
  // Penalty Kill does not move the focus: the bold title, the overall and skill 9 still describe
  // row 5, not row 9.
  Click(ctl::kPenaltyKill);
  EXPECT_EQ(BoldTitle(), 1);
  EXPECT_EQ(form->GetText(ctl::kAverageOverall).text, std::to_string(rowFive.Overall));
  EXPECT_EQ(Average(9), std::to_string(rowFive.Skills[9]));
}

TEST_F(LinesWindowTest, CellPlacementRulesPerView) {
  StandardRoster();
  struct Case {
    const char* what;
    std::string_view option;
    int player;
    int cell;
    // A row of -1 means the placement must be refused and leave the grid untouched.
    int row, column;  // -1: refused
  };
  // The rows show that a skater may take any skater place whatever his own position, that goalies
  // 18 and 19 fit only place 20, and that place 20 takes nothing else.
  const Case cases[] = {
      {"skater in an even-strength cell", ctl::kEven, 0, 7, 1, 2},
      {"left wing in a power-play D cell", ctl::kPowerPlay, 4, 12, 6, 2},
      {"right wing in a penalty-kill D cell", ctl::kPenaltyKill, 8, 16, 11, 1},
      {"goalie in a skater cell", ctl::kEven, 18, 3, -1, -1},
      {"goalie in a power-play cell", ctl::kPowerPlay, 19, 0, -1, -1},
      {"skater in the goalie cell", ctl::kEven, 12, 20, -1, -1},
      {"goalie in the goalie cell", ctl::kPowerPlay, 18, 20, 12, 0},
      {"goalie as an extra skater", ctl::kEven, 18, 21, -1, -1},
      {"skater as extra skater 1", ctl::kPenaltyKill, 12, 21, 12, 1},
      {"skater as extra skater 2", ctl::kEven, 3, 22, 12, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from an empty committed grid, so the expected grid is the empty grid plus
    // at most one byte.
    TeamLines().Cells.fill(kNoPlayer);
    // A fresh toolkit drops the messages recorded by the previous case.
    toolkit = test::FakeToolkit{};
    Open();
    Click(c.option);
    Select(c.player);
    Cell(c.cell).Click();
    league::LineGrid expected = TeamLines();
    if (c.row >= 0) expected.At(c.row, c.column) = static_cast<league::Byte>(c.player);
    EXPECT_EQ(window->Grid(), expected);
    // Only an accepted placement marks the lines as changed.
    EXPECT_EQ(window->LinesChanged(), c.row >= 0);
    EXPECT_EQ(Cell(c.cell).caption, c.row >= 0 ? Name(c.player) : "");
    // Refusals are silent: no message box is shown for any case.
    EXPECT_TRUE(toolkit.messages.empty());
  }
}

TEST_F(LinesWindowTest, APlacementInRowTwelveFocusesTheFirstUnit) {
  StandardRoster();
  // Row 0 is filled so that the average for the first unit is not an empty one.
  TeamLines().At(0, 0) = 0;
  Open();
  Click(ctl::kPowerPlay);
  Select(6);
  // Place 7 in the power-play view is row 5, column 2, which makes unit 1 the focused unit.
  Cell(7).Click();  // row 5
  ASSERT_EQ(BoldTitle(), 1);
  Select(18);
  Cell(20).Click();
  // Goalie 18 reaches the goalie place while the power-play view is shown.
  EXPECT_EQ(window->Grid().At(12, 0), 18);
  EXPECT_EQ(BoldTitle(), 0);
  // After a row-12 placement the averages come from grid row 0, even though the power-play view is
  // still shown.
  EXPECT_EQ(form->GetText(ctl::kAverageOverall).text,
            std::to_string(lines::LineAverages(window->Grid(), Slot(), 0).Overall));
}

TEST_F(LinesWindowTest, APlayerTakesOneCellPerRow) {
  StandardRoster();
  Open();
  Select(0);
  // This is row 0, column 0.
  Cell(0).Click();  // E1 centre
  Cell(1).Click();  // E1 left wing: he is already in the row
  EXPECT_EQ(window->Grid().At(0, 1), kNoPlayer);
  // The same player may appear in other rows: row 1, column 1 accepts him.
  Cell(6).Click();  // E2 left wing
  EXPECT_EQ(window->Grid().At(1, 1), 0);
  EXPECT_EQ(form->GetLabel(ctl::kAssignments).caption, "E1C E2L");
  // Every column of the row counts, the last one too.
  Select(12);
  // Puts player 12 in column 4 of row 0, so the next click tests that the duplicate check reaches
  // the last column.
  Cell(4).Click();
  Cell(2).Click();
  EXPECT_EQ(window->Grid().At(0, 2), kNoPlayer);
  // The one he replaces is simply out.
  Select(5);
  // Player 5 overwrites player 0 at row 1, column 1. Player 0 keeps only his E1 centre place, as
  // the assignment text shows.
  Cell(6).Click();
  EXPECT_EQ(window->Grid().At(1, 1), 5);
  Select(0);
  EXPECT_EQ(form->GetLabel(ctl::kAssignments).caption, "E1C");
}

TEST_F(LinesWindowTest, FiltersRebuildTheListWithoutASelection) {
  StandardRoster();
  Open();
  // Check 4 hides goalies: 20 rows become 18, and the list loses its selection.
  form->GetCheck(ctl::kFilters, 4).Click();  // goalies off
  EXPECT_EQ(List().RowCount(), 18);
  EXPECT_EQ(Row(18), -1);
  // With no selected row, the place click below has nothing to place.
  EXPECT_EQ(List().CurrentRow(), -1);
  Cell(0).Click();
  EXPECT_FALSE(window->LinesChanged());
  // Check 0 also hides centres, places 0-3, which leaves 14 rows.
  form->GetCheck(ctl::kFilters, 0).Click();  // centres off too
  EXPECT_EQ(List().RowCount(), 14);
  // A left wing placed at a centre place after the list is rebuilt shows that selection still
  // works.
  Select(4);
  Cell(0).Click();
  EXPECT_EQ(window->Grid().At(0, 0), 4);
}

TEST_F(LinesWindowTest, TheDetailPanelLocksAGoaliesDefenceAndScoring) {
  StandardRoster();
  Open();
  // A goalie's defence and scoring fields (skills 9 and 10) read "na" and cannot be edited.
  Select(18);
  EXPECT_EQ(form->GetText(panel_ctl::kPos).text, " G");
  for (int k : {9, 10}) {
    EXPECT_EQ(form->GetText(panel_ctl::kSkill, k).text, "na");
    EXPECT_TRUE(form->GetText(panel_ctl::kSkill, k).locked);
  }
  EXPECT_EQ(form->GetText(panel_ctl::kSkill, 1).text, "75");
  // The same fields become editable again for a skater.
  Select(12);
  EXPECT_EQ(form->GetText(panel_ctl::kSkill, 9).text, "77");
  EXPECT_FALSE(form->GetText(panel_ctl::kSkill, 9).locked);
  EXPECT_EQ(form->GetText(panel_ctl::kName).text, Name(12));
  // The name box is filled but hidden.
  EXPECT_FALSE(form->GetText(panel_ctl::kName).visible);
}

TEST_F(LinesWindowTest, DoubleClickOpensThePlayerCard) {
  StandardRoster();
  Open();
  int shownFor = -1;
  // Records `CurrentPlayer` at the moment the card opens, proving that the double-click selects
  // the player before showing the card.
  toolkit.onShowModal = [&](ui::WindowId, ui::OpenRequest) { shownFor = session.CurrentPlayer; };
  List().DblClick(Row(7));
  ASSERT_EQ(toolkit.modals.size(), 1u);
  EXPECT_EQ(toolkit.modals[0].first, ui::WindowId::PlayerInfo);
  EXPECT_EQ(shownFor, 7);
}

// Auto checks the count of players at both edges: one fewer and one more than twenty.
TEST_F(LinesWindowTest, AutoWantsExactlyTwentyFitDressedPlayers) {
  for (int extra : {-1, 1}) {
    SCOPED_TRACE(extra);
    // Resets the team's roster so that each pass starts from the standard roster alone.
    session.TeamSlots[0] = {};
    StandardRoster();
    // Status 201 on place 19 leaves nineteen players counted.
    if (extra < 0) Place(19).Status = 201;
    // A twenty-first counted player at status 200.
    if (extra > 0) Place(20) = Level("Twenty-first", kC, 200, 40);
    toolkit = test::FakeToolkit{};
    Open();
    form->GetButton(ctl::kAuto).Click();
    ASSERT_EQ(toolkit.messages.size(), 1u);
    // The same wording reports the count whether there are too few or too many.
    EXPECT_EQ(toolkit.messages[0].text, "There are only " + std::to_string(20 + extra) +
                                            " players on the roster.\rSet roster first");
    EXPECT_EQ(toolkit.messages[0].title, "Auto Lines");
    EXPECT_EQ(toolkit.messages[0].icon, ui::Icon::Information);
    EXPECT_EQ(window->Grid(), TeamLines());
    EXPECT_FALSE(window->LinesChanged());
  }
}

TEST_F(LinesWindowTest, AutoFillsTheGridAndRefreshes) {
  StandardRoster();
  Open();
  form->GetButton(ctl::kAuto).Click();
  EXPECT_TRUE(toolkit.messages.empty());
  // On a full roster the grid becomes exactly what `AutoLines` builds from the slot, and it is not
  // yet committed.
  EXPECT_EQ(window->Grid(), lines::AutoLines(Slot()));
  EXPECT_TRUE(window->LinesChanged());
  EXPECT_EQ(Cell(0).caption, Name(0));
  // Extra skater 2 (row 12, column 2) holds player 1 in these automatic lines.
  EXPECT_EQ(Cell(22).caption, Name(1));
  EXPECT_EQ(form->GetLabel(ctl::kAssignments).caption, "E1C P1C P3C K1C K3C");
}

TEST_F(LinesWindowTest, ExitWithoutChangesJustCloses) {
  StandardRoster();
  Open();
  form->GetButton(ctl::kExit).Click();
  EXPECT_TRUE(form->closed);
  EXPECT_TRUE(toolkit.messages.empty());
  // Leaving unchanged lines never marks the league as changed.
  EXPECT_FALSE(session.LeagueChanged);
}

TEST_F(LinesWindowTest, KeepingCompleteLinesCommitsThem) {
  StandardRoster();
  Open();
  form->GetButton(ctl::kAuto).Click();
  // The Yes answer is queued before Exit, because the question is asked during the click.
  toolkit.answers.push_back(ui::Answer::Yes);
  form->GetButton(ctl::kExit).Click();
  ASSERT_EQ(toolkit.messages.size(), 1u);
  EXPECT_EQ(toolkit.messages[0].text, "Keep Line Changes?");
  EXPECT_EQ(toolkit.messages[0].title, "Keep Changes");
  EXPECT_EQ(toolkit.messages[0].buttons, ui::Buttons::YesNoCancel);
  EXPECT_EQ(toolkit.messages[0].defaultButton, ui::Answer::Yes);
  EXPECT_TRUE(form->closed);
  // Kept lines are written in normalised form, not as the raw working grid.
  EXPECT_EQ(TeamLines(), lines::NormalisedForTeam(lines::AutoLines(Slot())));
  // Keeping also resets `LinesSet` to -1.
  EXPECT_EQ(session.Teams[0].LinesSet, -1);
  EXPECT_TRUE(session.LeagueChanged);

  // Reopened, the editor shows the committed lines.
  Open();
  // A new window loads the committed lines from the session.
  EXPECT_EQ(window->Grid(), TeamLines());
  EXPECT_EQ(Cell(0).caption, Name(0));
}

TEST_F(LinesWindowTest, IncompleteLinesAreNotKept) {
  StandardRoster();
  // Committed lines that are complete except for one extra skater.
  TeamLines() = lines::NormalisedForTeam(lines::AutoLines(Slot()));
  TeamLines().At(12, 2) = kNoPlayer;  // extra skater 2 missing
  // Snapshot used to prove that nothing reaches the team while the lines are refused.
  const auto committed = TeamLines();
  Open();
  // Player 5 at row 0, column 1 makes a change, so leaving asks the question.
  Select(5);
  Cell(1).Click();
  ASSERT_TRUE(window->LinesChanged());
  toolkit.answers.push_back(ui::Answer::Yes);
  form->GetButton(ctl::kExit).Click();
  // Message 0 is the keep question; message 1 is the refusal.
  ASSERT_EQ(toolkit.messages.size(), 2u);
  EXPECT_EQ(toolkit.messages[1].text, "Lines are not complete");
  EXPECT_EQ(toolkit.messages[1].title, "Edit Lines");
  EXPECT_EQ(toolkit.messages[1].icon, ui::Icon::Critical);
  // The refusal keeps the window open with the change still pending.
  EXPECT_FALSE(form->closed);
  EXPECT_EQ(TeamLines(), committed);
  EXPECT_TRUE(window->LinesChanged());

  // The close box asks the same; Yes refuses the same way and keeps the window.
  toolkit.answers.push_back(ui::Answer::Yes);
  // The close box goes through the same keep question and the same completeness check as Exit.
  form->CloseBox();
  EXPECT_EQ(toolkit.Texts(),
            (std::vector<std::string>{"Keep Line Changes?", "Lines are not complete",
                                      "Keep Line Changes?", "Lines are not complete"}));
  EXPECT_FALSE(form->closed);
  EXPECT_TRUE(window->LinesChanged());

  // No drops them without a further message.
  toolkit.answers.push_back(ui::Answer::No);
  // No closes without checking completeness, which makes five messages in all: two rounds of
  // question and refusal, then the final question.
  form->CloseBox();
  EXPECT_TRUE(form->closed);
  EXPECT_EQ(toolkit.messages.size(), 5u);
  EXPECT_EQ(TeamLines(), committed);
  EXPECT_FALSE(session.LeagueChanged);
}

// Escape and the close box ask before anything is lost; Cancel comes back untouched.
TEST_F(LinesWindowTest, CancelReturnsToTheEditorUntouched) {
  StandardRoster();
  Open();
  form->GetButton(ctl::kAuto).Click();
  // The auto grid that Cancel must leave in place.
  const auto grid = window->Grid();
  for (const bool closeBox : {true, false}) {
    toolkit.messages.clear();
    toolkit.answers.push_back(ui::Answer::Cancel);
    // Both ways out are tried, first the close box and then Exit.
    closeBox ? form->CloseBox() : form->GetButton(ctl::kExit).Click();
    EXPECT_EQ(toolkit.Texts(), std::vector<std::string>{"Keep Line Changes?"});
    EXPECT_FALSE(form->closed);
    EXPECT_TRUE(window->LinesChanged());
    EXPECT_EQ(window->Grid(), grid);
    // Cancel writes nothing: the committed grid is still empty at row 0, column 0.
    EXPECT_EQ(TeamLines().At(0, 0), kNoPlayer);
  }
  // Then the close box with Yes keeps them.
  toolkit.answers.push_back(ui::Answer::Yes);
  form->CloseBox();
  EXPECT_TRUE(form->closed);
  // Yes through the close box commits the normalised working grid, as Exit does.
  EXPECT_EQ(TeamLines(), lines::NormalisedForTeam(grid));
  EXPECT_TRUE(session.LeagueChanged);
}

// A release confirmed on the card counts as a change here: the GM is told where
// the player goes, leaving asks, and keeping writes the mark to the team.
TEST_F(LinesWindowTest, AReleaseOnTheCardIsAChangeThatKeepingWrites) {
  // One pass keeps the release and one drops it.
  for (const ui::Answer answer : {ui::Answer::Yes, ui::Answer::No}) {
    SCOPED_TRACE(answer == ui::Answer::Yes ? "keep" : "drop");
    StandardRoster();
    // Writes the team to the working files so that `LoadTeam` below can read back what was stored.
    ASSERT_TRUE(session.SaveTeam(0, 0).Ok());
    session.LeagueChanged = false;
    toolkit = test::FakeToolkit{};
    // Stands in for the card: whoever is current when it opens gets marked as released.
    toolkit.onShowModal = [&](ui::WindowId, ui::OpenRequest) {
      Place(session.CurrentPlayer).Released = 1;
    };
    Open();
    // Player 3 is the one the card releases.
    List().DblClick(Row(3));
    ASSERT_EQ(toolkit.messages.size(), 1u);
    // The notice begins with the first four characters of the released player's shown name.
    EXPECT_EQ(toolkit.messages[0].text.rfind(league::Show(Place(3).PlayerName).substr(0, 4), 0),
              0u);
    EXPECT_NE(toolkit.messages[0].text.find("goes to the player pool when the game roster is "
                                            "next kept"),
              std::string::npos);
    EXPECT_EQ(toolkit.messages[0].icon, ui::Icon::Information);
    // The release alone makes the window count as changed.
    EXPECT_TRUE(window->LinesChanged());

    toolkit.answers.push_back(answer);
    form->GetButton(ctl::kExit).Click();  // the team's lines are empty: a release alone is kept
    EXPECT_TRUE(form->closed);
    EXPECT_EQ(toolkit.Texts().back(), "Keep Line Changes?");
    const bool kept = answer == ui::Answer::Yes;
    EXPECT_EQ(session.LeagueChanged, kept);
    // No puts the release mark back to 0 in the session.
    EXPECT_EQ(Place(3).Released, kept ? 1 : 0);
    // Rereads the working files, so the release is checked where it was stored, not only in
    // memory.
    ASSERT_TRUE(session.LoadTeam(0, 0).Ok());
    EXPECT_EQ(Place(3).Released, kept ? 1 : 0);  // in the working copy
  }
}

TEST_F(LinesWindowTest, AnsweringNoDropsTheChanges) {
  StandardRoster();
  Open();
  form->GetButton(ctl::kAuto).Click();
  toolkit.answers.push_back(ui::Answer::No);
  form->GetButton(ctl::kExit).Click();
  EXPECT_TRUE(form->closed);
  EXPECT_EQ(toolkit.Texts(), std::vector<std::string>{"Keep Line Changes?"});
  // No leaves the committed grid as it was.
  EXPECT_EQ(TeamLines().At(0, 0), kNoPlayer);
  EXPECT_FALSE(session.LeagueChanged);
  Open();
  // A reopened window shows the dropped lines gone.
  EXPECT_EQ(Cell(0).caption, "");
}

TEST_F(LinesWindowTest, LoadingALinesFileReplacesTheGridButNotTheTexts) {
  StandardRoster();
  TeamLines().At(0, 0) = 0;
  // A lines file built directly with the team's own lineup password.
  lines::LinesFileRecord record;
  record.Password = session.Teams[0].LineupPassword;
  record.Lines.Cells.fill(kNoPlayer);
  record.Lines.At(0, 0) = 1;
  record.Lines.At(1, 0) = 0;
  // Copies the current statuses so that loading the file changes no roster choice.
  for (int i = 0; i < 50; ++i) record.Status[static_cast<std::size_t>(i)] = Place(i).Status;
  const auto path = dir.Path() / "Hawks.lns";
  // Writes the encoded record to disk, where the window's Load Lines will read it.
  ASSERT_TRUE(league::RealFileSystem().WritePlain(path, lines::Encode(record)).Ok());
  Open();
  ASSERT_EQ(form->GetLabel(ctl::kAssignments).caption, "E1C");

  // Queues the path that the next open-file dialog returns.
  toolkit.openFiles.push_back(path.string());
  form->GetButton(ctl::kLoadLines).Click();
  EXPECT_EQ(toolkit.Texts(), std::vector<std::string>{"Lines loaded from " + path.string()});
  // The loaded grid replaces the working grid, places 0 and 5 show the file's players, and the
  // load counts as a change.
  EXPECT_EQ(window->Grid(), record.Lines);
  EXPECT_TRUE(window->LinesChanged());
  EXPECT_EQ(Cell(0).caption, Name(1));
  EXPECT_EQ(Cell(5).caption, Name(0));
  // The texts still describe the old grid until the next refresh.
  Select(0);
  // Selecting player 0 still shows his assignments from before the load.
  EXPECT_EQ(form->GetLabel(ctl::kAssignments).caption, "E1C");
  // A click on the title label refreshes the texts from the loaded grid, so player 0 now shows
  // E2C.
  form->GetLabel(ctl::kTitle).Click();
  EXPECT_EQ(form->GetLabel(ctl::kAssignments).caption, "E2C");
}

TEST_F(LinesWindowTest, SaveLinesWritesTheWorkingGridAndChangesNothingElse) {
  StandardRoster();
  Open();
  Select(3);
  Cell(0).Click();
  // Answers are queued in the order they are asked: the problems question, then the password
  // input, then the save path.
  toolkit.answers.push_back(
      ui::Answer::Yes);  // to "Save these lines anyway?": most places are empty
  toolkit.inputs.push_back("abc");
  toolkit.saveFiles.push_back((dir.Path() / "Hawks.lns").string());
  form->GetButton(ctl::kSaveLines).Click();
  auto bytes = league::RealFileSystem().ReadAll(dir.Path() / "Hawks.lns");
  ASSERT_TRUE(bytes.Ok());
  // The saved file has a fixed length, and one byte of it is expected to hold 3, the player just
  // placed.
  ASSERT_EQ(bytes->size(), 226u);
  EXPECT_EQ((*bytes)[11], 3);
  EXPECT_TRUE(window->LinesChanged());
  // Saving to a file neither commits the lines nor clears the changed flag.
  EXPECT_EQ(TeamLines().At(0, 0), kNoPlayer);
}

// ---- the whole team in sight ----

TEST_F(LinesWindowTest, UnitStrengthBesideTheTitlesAndAllTwelveUnitsStayCurrent) {
  StandardRoster();
  Open();
  // Builds the text that a unit strength label beside a title must show for grid row `row`.
  auto strengthText = [&](int row) {
    const auto s = lines::StrengthOf(window->Grid(), Slot(), row);
    return "OV " + std::to_string(s.Overall) + "  OF " + std::to_string(s.Offense) + "  DF " +
           std::to_string(s.Defense);
  };
  // Checks the four labels of the current view and the overall, offence and defence labels of all
  // twelve unit rows against `StrengthOf` on the working grid.
  auto expectAll = [&](const char* when) {
    SCOPED_TRACE(when);
    const int base = window->CurrentView() == lines::Lines::View::Even        ? 0
                     : window->CurrentView() == lines::Lines::View::PowerPlay ? 4
                                                                              : 8;
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(form->GetLabel(ctl::kUnitStrengths, k).caption, strengthText(base + k)) << k;
    for (int r = 0; r < 12; ++r) {
      const auto s = lines::StrengthOf(window->Grid(), Slot(), r);
      EXPECT_EQ(form->GetLabel(ctl::kUnitOverall, r).caption, std::to_string(s.Overall)) << r;
      EXPECT_EQ(form->GetLabel(ctl::kUnitOffence, r).caption, std::to_string(s.Offense)) << r;
      EXPECT_EQ(form->GetLabel(ctl::kUnitDefence, r).caption, std::to_string(s.Defense)) << r;
    }
  };
  // Unit code labels are indexed by grid row: row 9 is K2.
  EXPECT_EQ(form->GetLabel(ctl::kUnitCodes, 9).caption, "K2");
  EXPECT_EQ(form->GetLabel(ctl::kUnitStrengths, 0).caption, "OV 0  OF 0  DF 0");
  // All units are empty and equal at first, so none is marked as the weakest.
  for (int r = 0; r < 12; ++r)  // nothing to tell apart yet
    EXPECT_EQ(form->GetLabel(ctl::kUnitCodes, r).color, ui::kWhite) << r;
  expectAll("on opening");
  form->GetButton(ctl::kAuto).Click();
  EXPECT_NE(form->GetLabel(ctl::kUnitOverall, 0).caption, "0");
  expectAll("after Auto");
  Click(ctl::kPenaltyKill);
  expectAll("in the penalty-kill view");
  // Picks a player absent from row 10 so that the placement is not refused as a duplicate.
  Select(NotInRow(10));
  Cell(10).Click();  // K3 centre
  expectAll("after a placement");
  // Places 10-12 are row 10, columns 0-2, the whole K3 unit.
  for (int n : {10, 11, 12}) Cell(n).KeyDown(ui::kKeyDelete);
  expectAll("after emptying K3");
  // K3, now empty, is the weakest of the killers; each kind has its own weakest.
  const ui::Rgb weakest = form->GetLabel(ctl::kUnitCodes, 10).color;
  EXPECT_NE(weakest, ui::kWhite);
  int marked = 0;
  // One mark for each unit kind gives three marked codes: even strength, power play and penalty
  // kill.
  for (int r = 0; r < 12; ++r) marked += form->GetLabel(ctl::kUnitCodes, r).color == weakest;
  EXPECT_EQ(marked, 3);
  // Switching view refreshes the four strength labels beside the titles.
  Click(ctl::kPowerPlay);
  expectAll("in the power-play view");
}

TEST_F(LinesWindowTest, PlayersOutOfPositionShowTheirPositionCode) {
  StandardRoster();
  TeamLines().At(0, 3) = 4;    // a left wing on a D place
  TeamLines().At(0, 1) = 4;    // and on his own
  TeamLines().At(6, 1) = 8;    // a right wing on a W place
  TeamLines().At(6, 2) = 0;    // a centre on a D place
  TeamLines().At(12, 1) = 12;  // a defenceman as extra skater
  Open();
  // Place 3 (row 0, column 3, a D place) holds a left wing: the mark shows "LW" and the name keeps
  // its place.
  EXPECT_EQ(form->GetLabel(ctl::kPlaceMarks, 3).caption, "LW");
  EXPECT_NE(Cell(3).color, ui::kWhite);
  EXPECT_EQ(Cell(3).caption, Name(4));
  // Player 4 at his own position on place 1 gets no mark and the white colour.
  EXPECT_EQ(form->GetLabel(ctl::kPlaceMarks, 1).caption, "");
  EXPECT_EQ(Cell(1).color, ui::kWhite);
  // A defenceman as extra skater (place 21) gets no mark.
  EXPECT_EQ(form->GetLabel(ctl::kPlaceMarks, 21).caption, "");
  Click(ctl::kPowerPlay);
  // Place 11 in the power-play view is row 6, column 1, a W place; a right wing counts as in
  // position there.
  EXPECT_EQ(form->GetLabel(ctl::kPlaceMarks, 11).caption, "");
  // Place 12 is row 6, column 2, a D place holding a centre.
  EXPECT_EQ(form->GetLabel(ctl::kPlaceMarks, 12).caption, "C");
  // Place 3 here is row 4, column 3, which is empty, so it has no mark.
  EXPECT_EQ(form->GetLabel(ctl::kPlaceMarks, 3).caption, "");  // P1 is empty
  // Placing a player puts the mark on at once.
  Select(13);
  // A defenceman put on the centre place of P1.
  Cell(0).Click();
  EXPECT_EQ(form->GetLabel(ctl::kPlaceMarks, 0).caption, "D");
}

TEST_F(LinesWindowTest, EmptyPlacesAreMarkedInTheViewAndOnTheViewButtons) {
  StandardRoster();
  // Complete automatic lines with three places then emptied.
  TeamLines() = lines::NormalisedForTeam(lines::AutoLines(Slot()));
  TeamLines().At(5, 2) = kNoPlayer;  // P2 right wing
  TeamLines().At(9, 3) = kNoPlayer;  // K2 second D
  TeamLines().At(8, 0) = kNoPlayer;  // K1 centre
  Open();
  // No place is empty in the even-strength view, so every place shares one background.
  for (int n = 0; n < 23; ++n) EXPECT_EQ(Cell(n).backColor, Cell(0).backColor) << n;
  EXPECT_EQ(form->GetOption(ctl::kEven).caption, "Even Strength");
  // Each view button counts the empty places of its own view: one in power play, two in penalty
  // kill.
  EXPECT_EQ(form->GetOption(ctl::kPowerPlay).caption, "Power Play (1)");
  EXPECT_EQ(form->GetOption(ctl::kPenaltyKill).caption, "Penalty Kill (2)");
  Click(ctl::kPenaltyKill);
  // Place 0 is row 8, column 0, and place 8 is row 9, column 3. Place 1 serves as the unmarked
  // background because place 0 is marked.
  for (int n = 0; n < 23; ++n)
    EXPECT_EQ(Cell(n).backColor != Cell(1).backColor, n == 0 || n == 8) << n;
  // Emptying the goalie place marks it in every view.
  Cell(20).KeyDown(ui::kKeyDelete);
  // Delete on place 20 empties the goalie byte of row 12.
  EXPECT_EQ(window->Grid().At(12, 0), kNoPlayer);
  EXPECT_EQ(Cell(20).caption, "");
  EXPECT_TRUE(window->LinesChanged());
  Click(ctl::kEven);
  // Row 12 is shown in every view, so the empty goalie place is marked in even strength too.
  EXPECT_NE(Cell(20).backColor, Cell(0).backColor);
}

TEST_F(LinesWindowTest, AfterLinesAreNotCompleteTheFirstEmptyPlaceHasTheFocus) {
  StandardRoster();
  TeamLines() = lines::NormalisedForTeam(lines::AutoLines(Slot()));
  // Row 9, column 3 is place 5 + 3 = 8 of the penalty-kill view.
  TeamLines().At(9, 3) = kNoPlayer;  // K2 second D: place 8 of the penalty-kill view
  // Row 11, column 2 is place 15 + 2 = 17 of the same view.
  TeamLines().At(11, 2) = kNoPlayer;
  Open();
  Select(NotInRow(0));
  // Makes a change so that Exit asks the keep question.
  Cell(1).Click();
  toolkit.answers.push_back(ui::Answer::Yes);
  form->GetButton(ctl::kExit).Click();
  ASSERT_EQ(toolkit.Texts().back(), "Lines are not complete");
  // The refusal switches to the first view with an empty place and focuses its first empty place.
  EXPECT_EQ(window->CurrentView(), lines::Lines::View::PenaltyKill);
  EXPECT_TRUE(form->GetOption(ctl::kPenaltyKill).value);
  EXPECT_EQ(form->focused, &Cell(8));

  // One left in the view shown: the view stays.
  Select(NotInRow(9));
  // Fills place 8, leaving place 17 as the only empty place.
  Cell(8).Click();
  ASSERT_NE(window->Grid().At(9, 3), kNoPlayer);
  toolkit.answers.push_back(ui::Answer::Yes);
  form->GetButton(ctl::kExit).Click();
  EXPECT_EQ(window->CurrentView(), lines::Lines::View::PenaltyKill);
  // The view stays and the focus goes to the remaining empty place, 17.
  EXPECT_EQ(form->focused, &Cell(17));
}

TEST_F(LinesWindowTest, ArrowsMoveBetweenThePlacesShownAndDeleteEmptiesOne) {
  StandardRoster();
  TeamLines().At(0, 0) = 0;
  Open();
  // A target of -1 means the key leaves the focus unset.
  struct Step {
    int from, key, to;  // -1: the focus stays where it was
  };
  // Up and Down step through place numbers, running on from unit to unit (4 to 5), into the goalie
  // place (19 to 20), and stopping at the ends. Left and Right jump between units that are drawn
  // side by side (0 to 5, 12 to 17) and move within row 12.
  const Step even[] = {
      {0, ui::kKeyDown, 1},   {4, ui::kKeyDown, 5},    {5, ui::kKeyUp, 4},
      {0, ui::kKeyUp, -1},    {0, ui::kKeyRight, 5},   {7, ui::kKeyLeft, 2},
      {5, ui::kKeyRight, -1}, {0, ui::kKeyLeft, -1},   {12, ui::kKeyRight, 17},
      {19, ui::kKeyDown, 20}, {20, ui::kKeyRight, 21}, {22, ui::kKeyLeft, 20},
      {22, ui::kKeyDown, -1},
  };
  // In the penalty-kill view the hidden places are skipped: 3 goes down to 5, 12 goes down to 15,
  // and 3 goes right to place 8, column 3 of unit 1.
  const Step penaltyKill[] = {
      {3, ui::kKeyDown, 5},
      {12, ui::kKeyDown, 15},
      {15, ui::kKeyUp, 12},
      {3, ui::kKeyRight, 8},
  };
  auto run = [&](const auto& steps) {
    for (const auto& step : steps) {
      // Clears the focus first so that a key that moves nothing is told apart from one that lands
      // on a place.
      form->focused = nullptr;
      Cell(step.from).KeyDown(step.key);
      EXPECT_EQ(form->focused, step.to < 0 ? nullptr : &Cell(step.to))
          << step.from << " key " << step.key;
    }
  };
  run(even);
  Click(ctl::kPenaltyKill);
  run(penaltyKill);
  // Moving the focus is not an edit.
  EXPECT_FALSE(window->LinesChanged());

  // Delete on an empty place changes nothing; on a filled one it empties it.
  Click(ctl::kEven);
  // Place 1 is empty, so Delete has nothing to remove.
  Cell(1).KeyDown(ui::kKeyDelete);
  EXPECT_FALSE(window->LinesChanged());
  // Player 0 sits at row 0, column 0 from the setup.
  Cell(0).KeyDown(ui::kKeyDelete);
  EXPECT_EQ(window->Grid().At(0, 0), kNoPlayer);
  EXPECT_EQ(Cell(0).caption, "");
  EXPECT_TRUE(window->LinesChanged());
  Select(0);
  // With his only place emptied, player 0 has no assignments left.
  EXPECT_EQ(form->GetLabel(ctl::kAssignments).caption, "No Assignments");
}

TEST_F(LinesWindowTest, TheListShowsPositionOverallAndPlacesHeldAndMaySort) {
  StandardRoster();
  TeamLines().At(0, 0) = 0;
  TeamLines().At(4, 0) = 0;
  TeamLines().At(12, 0) = 18;
  Open();
  // The five list columns in order, looked up by name below through `ListColumnIndex`.
  EXPECT_EQ(List().columns, (std::vector<std::string>{"Player", "POS", "OV", "CON", "Places"}));
  auto cell = [&](int p, std::string_view column) {
    return List().Cell(Row(p), lines::ListColumnIndex(column));
  };
  EXPECT_EQ(cell(0, lines::kPlayerColumn), Name(0));
  EXPECT_EQ(cell(0, lines::kPositionColumn), "C");
  EXPECT_EQ(cell(0, lines::kOverallColumn), std::to_string(ratings::Overall(Place(0))));
  // Each standard roster player has condition 50.
  EXPECT_EQ(cell(0, lines::kConditionColumn), "50");
  // "Places" counts the grid cells a player holds: player 0 is at row 0 and row 4.
  EXPECT_EQ(cell(0, lines::kPlacesColumn), "2");
  EXPECT_EQ(cell(18, lines::kPositionColumn), "G");
  EXPECT_EQ(cell(18, lines::kPlacesColumn), "1");
  EXPECT_EQ(cell(13, lines::kPlacesColumn), "0");
  // Placing player 13 raises his count at once from 0 to 1.
  Select(13);
  Cell(3).Click();
  EXPECT_EQ(cell(13, lines::kPlacesColumn), "1");
  // Condition 50 is below the threshold of 80: the cell says so in red.
  EXPECT_TRUE(List().Warned(Row(13), lines::ListColumnIndex(lines::kConditionColumn)));
  // The tip states the threshold, which defaults to 80.
  EXPECT_EQ(List().Tip(Row(13), lines::ListColumnIndex(lines::kConditionColumn)),
            "Condition below 80");

  // Sorted by overall, the rows change order; a click still places the player of the row.
  List().ClickHeader(lines::ListColumnIndex(lines::kOverallColumn));
  // After sorting on overall, the first row no longer holds place 0.
  ASSERT_NE(List().Datas().front(), 0);
  List().Click(0);
  // The row's data is the player's place, not his row position.
  const int weakest = List().RowData(0);
  Cell(6).Click();
  // The click places the player stored in the sorted row.
  EXPECT_EQ(window->Grid().At(1, 1), weakest);
  EXPECT_EQ(Cell(6).caption, Name(weakest));
  EXPECT_EQ(session.CurrentPlayer, weakest);
}

TEST_F(LinesWindowTest, DragAndDropKeepsTheClickRules) {
  StandardRoster();
  struct Case {
    const char* what;
    std::string_view option;
    // A value of -1 means a place is dragged, not a list row.
    int player;  // dragged from the list; -1: place `from` is dragged
    int from, to;
    // `kNoPlayer` appears as 255 in these triples; an empty list means the drop must change
    // nothing.
    std::vector<std::tuple<int, int, int>> expected;  // row, column, player; empty: refused
  };
  // The starting lines: E1 Centre 0, Left 0, Right 0, Back 0, Back 1; goalie Keeper 0,
  // extra skaters Left 1 and Right 1; P1 centre Centre 0.
  const Case cases[] = {
      {"list to an empty place", ctl::kEven, 2, -1, 7, {{1, 2, 2}}},
      {"list to a filled place replaces", ctl::kEven, 3, -1, 0, {{0, 0, 3}}},
      {"list: a second appearance in the row", ctl::kEven, 4, -1, 2, {}},
      {"list: a goalie on a skater place", ctl::kEven, 19, -1, 2, {}},
      {"list: a skater in the goalie place", ctl::kEven, 3, -1, 20, {}},
      {"list: a goalie in the goalie place", ctl::kPenaltyKill, 19, -1, 20, {{12, 0, 19}}},
      {"list: a goalie as extra skater", ctl::kEven, 19, -1, 21, {}},
      {"within a unit the two swap", ctl::kEven, -1, 0, 3, {{0, 0, 12}, {0, 3, 0}}},
      {"within a unit onto an empty place moves",
       ctl::kPowerPlay,
       -1,
       0,
       4,
       {{4, 0, 255}, {4, 4, 0}}},
      {"the extra skaters swap", ctl::kEven, -1, 21, 22, {{12, 1, 8}, {12, 2, 4}}},
      {"the goalie and an extra skater do not", ctl::kEven, -1, 20, 21, {}},
      {"to another unit: placed there as a click would", ctl::kEven, -1, 1, 5, {{1, 0, 4}}},
      {"to another unit where he already plays", ctl::kEven, -1, 0, 10, {}},
      {"to the goalie place from a line", ctl::kEven, -1, 0, 20, {}},
      // A press that wandered inside its place before the release: a click,
      // which places the selected player (Centre 0, the list's first).
      {"onto its own place: a click", ctl::kEven, -1, 7, 7, {{1, 2, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case rebuilds the same starting grid described above and reopens the window.
    TeamLines().Cells.fill(kNoPlayer);
    // Players 0, 4, 8, 12 and 13 fill row 0 in column order.
    const int e1[] = {0, 4, 8, 12, 13};
    for (int j = 0; j < 5; ++j) TeamLines().At(0, j) = static_cast<league::Byte>(e1[j]);
    TeamLines().At(2, 0) = 0;  // E3 centre too
    TeamLines().At(4, 0) = 0;
    TeamLines().At(12, 0) = 18;
    TeamLines().At(12, 1) = 4;
    TeamLines().At(12, 2) = 8;
    toolkit = test::FakeToolkit{};
    Open();
    Click(c.option);
    // A list drop goes through `DropRowFrom`, and a place drop goes through `DragTo` between two
    // place labels.
    if (c.player >= 0) {
      Cell(c.to).DropRowFrom(List(), Row(c.player));
    } else {
      Cell(c.from).DragTo(Cell(c.to));
    }
    league::LineGrid expected = TeamLines();
    for (auto [r, j, p] : c.expected) expected.At(r, j) = static_cast<league::Byte>(p);
    EXPECT_EQ(window->Grid(), expected);
    // Only an accepted drop marks the lines as changed.
    EXPECT_EQ(window->LinesChanged(), !c.expected.empty());
    // After each drop every caption must still match its grid byte.
    ExpectPlacesShowTheGrid();
    EXPECT_TRUE(toolkit.messages.empty());
  }
}

// A place dragged to another unit puts the dragged player there, and the
// panel, the assignment text, the caption, the list's selection and
// CurrentPlayer all go on naming the selected player, who the next click places.
TEST_F(LinesWindowTest, ADropOnAnotherUnitLeavesTheSelectedPlayerShownEverywhere) {
  StandardRoster();
  TeamLines().Cells.fill(kNoPlayer);
  // Player 4 is at row 0, column 1 (place 1), and player 9 at row 3, column 2.
  TeamLines().At(0, 1) = 4;  // Left 0 in E1
  TeamLines().At(3, 2) = 9;  // Right 1 in E4
  Open();
  // Player 9 is selected before the drag and must stay selected.
  Select(9);
  // Taken before the drop so that it can be compared afterwards.
  const std::string caption = form->GetLabel(ctl::kAssignedCaption, 17).caption;
  // The drop from place 1 to place 5 puts player 4 at row 1, column 0.
  Cell(1).DragTo(Cell(5));
  EXPECT_EQ(window->Grid().At(1, 0), 4);
  EXPECT_EQ(session.CurrentPlayer, 9);
  EXPECT_EQ(List().RowData(List().CurrentRow()), 9);
  EXPECT_EQ(form->GetLabel(ctl::kAssignedCaption, 17).caption, caption);
  EXPECT_EQ(form->GetText(panel_ctl::kName).text, Name(9));
  // The assignment text still describes player 9, not the dragged player 4.
  EXPECT_EQ(form->GetLabel(ctl::kAssignments).caption, "E4R");
  // The next click places player 9, the selected player, not the dragged one.
  Cell(7).Click();
  EXPECT_EQ(window->Grid().At(1, 2), 9);
}

// Load Lines is one unit: the file's roster choices are saved with its waiver
// entry and log lines, Undo goes back no further than the load, and No at the
// keep question drops only the grid's changes.
TEST_F(LinesWindowTest, LoadLinesIsOneUnitThatUndoAndNoLeaveWhole) {
  StandardRoster();
  // A place with status 0, which the file will change to 200.
  Place(20) = Level("Farm Hand", kC, 0, 60);
  TeamLines().At(0, 3) = 17;  // Back 5, whom the file scratches
  lines::LinesFileRecord record;
  record.Password = session.Teams[0].LineupPassword;
  record.Lines.Cells.fill(kNoPlayer);
  record.Lines.At(3, 3) = 16;
  for (int i = 0; i < 50; ++i) record.Status[static_cast<std::size_t>(i)] = Place(i).Status;
  // The file gives player 17 status 100, which scratches him.
  record.Status[17] = 100;
  // It also gives the farm hand status 200; the log below records that change as a promotion.
  record.Status[20] = 200;
  const auto path = dir.Path() / "Hawks.lns";
  ASSERT_TRUE(league::RealFileSystem().WritePlain(path, lines::Encode(record)).Ok());
  Open();
  // Kept by reference, so each `enabled` check sees the button's current state.
  auto& undo = form->GetButton(ctl::kUndo);
  // An edit before the load, which Undo can reach until the load clears it.
  Select(5);
  Cell(1).Click();
  EXPECT_TRUE(undo.enabled);

  toolkit.openFiles.push_back(path.string());
  form->GetButton(ctl::kLoadLines).Click();
  ASSERT_EQ(window->Grid(), record.Lines);
  // After the load there is nothing to undo, and the tooltip names the load.
  EXPECT_FALSE(undo.enabled);
  EXPECT_NE(undo.toolTip.find("Load Lines"), std::string::npos);
  // Undo at that point leaves the loaded grid in place.
  undo.Click();
  EXPECT_EQ(window->Grid(), record.Lines);
  // A change after the load undoes back to the loaded lines.
  Select(6);
  Cell(6).Click();
  // One step back from an edit made after the load returns to the loaded lines and no further.
  undo.Click();
  EXPECT_EQ(window->Grid(), record.Lines);
  EXPECT_FALSE(undo.enabled);

  // No drops the grid changes only; the roster changes from the file stay written.
  toolkit.answers.push_back(ui::Answer::No);
  form->GetButton(ctl::kExit).Click();
  // What the working files hold: the file's roster choices, with the promote
  // line already in the log, and kept lines that no longer name Back 5.
  app::Session reread(dir.Path());
  // A fresh session over the same directory reads what reached the working files, not the
  // in-memory session.
  reread.LeagueLoaded = true;
  reread.League.TeamCount = 2;
  ASSERT_TRUE(reread.LoadTeam(0, 0).Ok());
  // The file's statuses for places 17 and 20 were stored.
  EXPECT_EQ(reread.TeamSlots[0].Places[17].Status, 100);
  EXPECT_EQ(reread.TeamSlots[0].Places[20].Status, 200);
  // The committed lines no longer name player 17 at row 0, column 3, because the file scratched
  // him.
  EXPECT_EQ(session.Teams[0].Lines.At(0, 3), kNoPlayer);
  // The promotion line was written to the working log file.
  const auto log = league::RealFileSystem().ReadAll(session.SwapFile("swp.tr"));
  ASSERT_TRUE(log.Ok());
  EXPECT_NE(std::string(log->begin(), log->end()).find("Hawks promote Farm Hand"),
            std::string::npos);
}

TEST_F(LinesWindowTest, UndoAndRedoPlacementsEmptiesAndAuto) {
  StandardRoster();
  TeamLines().At(0, 0) = 0;
  Open();
  auto& undo = form->GetButton(ctl::kUndo);
  auto& redo = form->GetButton(ctl::kRedo);
  // Both buttons start disabled, before any edit.
  EXPECT_FALSE(undo.enabled);
  EXPECT_FALSE(redo.enabled);

  const league::LineGrid opened = window->Grid();
  Select(5);
  Cell(1).Click();
  const league::LineGrid placed = window->Grid();
  // Each edit kind is one undo step: a placement, an empty, then Auto.
  Cell(0).KeyDown(ui::kKeyDelete);
  const league::LineGrid emptied = window->Grid();
  form->GetButton(ctl::kAuto).Click();
  const league::LineGrid automatic = window->Grid();
  // Refused changes are no steps.
  Select(18);
  // A goalie on a skater place is refused, so it is not a step.
  Cell(0).Click();
  // Loading a missing file fails, so it is not a step either.
  toolkit.openFiles.push_back((dir.Path() / "missing.lns").string());
  form->GetButton(ctl::kLoadLines).Click();
  EXPECT_TRUE(undo.enabled);

  EXPECT_EQ(window->Grid(), automatic);
  // Three undos walk back in reverse order to the grid the window opened with.
  const league::LineGrid back[] = {emptied, placed, opened};
  for (const auto& grid : back) {
    undo.Click();
    EXPECT_EQ(window->Grid(), grid);
  }
  EXPECT_FALSE(undo.enabled);
  // An extra undo with nothing left is a no-op.
  undo.Click();
  EXPECT_EQ(window->Grid(), opened);
  EXPECT_EQ(Cell(0).caption, Name(0));
  EXPECT_EQ(Cell(1).caption, "");
  // Back where the window opened (the refused load changed nothing): no keep question.
  EXPECT_FALSE(window->LinesChanged());

  // Two redos replay the placement and the empty, stopping short of Auto.
  redo.Click();
  redo.Click();
  EXPECT_EQ(window->Grid(), emptied);
  EXPECT_EQ(Cell(0).caption, "");
  // Redo refreshes the strength labels as well as the grid.
  EXPECT_EQ(form->GetLabel(ctl::kUnitOverall, 0).caption,
            std::to_string(lines::StrengthOf(emptied, Slot(), 0).Overall));
  Select(5);
  // Player 5 is at row 0, column 1, which the assignment text shows as E1L.
  EXPECT_EQ(form->GetLabel(ctl::kAssignments).caption, "E1L");
  // A new change forgets what could be redone.
  Select(6);
  Cell(6).Click();
  // A new edit empties the redo history, so the next redo does nothing.
  EXPECT_FALSE(redo.enabled);
  redo.Click();
  EXPECT_EQ(window->Grid().At(1, 1), 6);
  // Undo removes only the latest placement.
  undo.Click();
  EXPECT_EQ(window->Grid(), emptied);

  // Undone lines are kept as any other change.
  toolkit.answers.push_back(ui::Answer::No);
  // The grid differs from the opening grid, so leaving still asks the keep question.
  form->GetButton(ctl::kExit).Click();
  EXPECT_EQ(toolkit.Texts().back(), "Keep Line Changes?");
}

// Undo back to the lines the window opened with leaves nothing to keep: Exit
// asks nothing, and the close box says nothing either.
TEST_F(LinesWindowTest, UndoBackToTheOpeningLinesAsksNothing) {
  StandardRoster();
  TeamLines().At(0, 0) = 0;
  Open();
  Select(5);
  Cell(1).Click();
  Cell(0).KeyDown(ui::kKeyDelete);
  // Two edits: a placement at row 0, column 1, then emptying row 0, column 0.
  EXPECT_TRUE(window->LinesChanged());
  form->GetButton(ctl::kUndo).Click();
  // One undo restores player 0 at row 0, column 0 but leaves player 5 placed.
  EXPECT_TRUE(window->LinesChanged());  // the placement is still there
  form->GetButton(ctl::kUndo).Click();
  // `LinesChanged` compares the working grid with the opening grid instead of counting steps, so
  // it is false once they match again.
  EXPECT_FALSE(window->LinesChanged());
  form->GetButton(ctl::kRedo).Click();
  EXPECT_TRUE(window->LinesChanged());
  form->GetButton(ctl::kUndo).Click();
  // Message count before Exit, to prove that Exit adds none.
  const auto before = toolkit.messages.size();
  form->GetButton(ctl::kExit).Click();
  EXPECT_EQ(toolkit.messages.size(), before);
  EXPECT_TRUE(form->closed);
}

// A screen reader names each place by its unit, its position and its player.
TEST_F(LinesWindowTest, PlacesAreNamedByUnitPlaceAndPlayer) {
  StandardRoster();
  TeamLines().At(0, 1) = 4;
  Open();
  // The name joins the unit title, the position caption and the condensed player name.
  EXPECT_EQ(Cell(1).accessibleName,
            "Even Strength Line 1, LW, " + league::Condense(Place(4).PlayerName.Raw()));
  // An empty place is spoken as "empty".
  EXPECT_EQ(Cell(2).accessibleName, "Even Strength Line 1, RW, empty");
  // Row 12 uses its own unit title and place names.
  EXPECT_EQ(Cell(21).accessibleName, "Goalie and Extra Skaters, Extra Skater 1, empty");
  form->GetOption(ctl::kPowerPlay).Click();
  // Place 11 in the power-play view is row 6, column 1, the W place of the first 4-on-3 unit.
  EXPECT_EQ(Cell(11).accessibleName, "PP Line 1 (4 on 3), W, empty");
  // A hidden place has no accessible name.
  EXPECT_EQ(Cell(14).accessibleName, "");  // a place the unit does not use
}

}  // namespace

// ---- Check Lines ----

class CheckLinesTest : public LinesWindowTest {
 protected:
  // The standard roster fit and on sound automatic lines.
  void OpenOnSoundLines() {
    // Sets up the standard roster for the Check Lines tests.
    StandardRoster();
    // Full condition for places 0-19, so tiredness gives no problem at the default threshold.
    for (int i = 0; i < 20; ++i) Place(i).Condition = 100;
    // Commits normalised automatic lines before opening, so the check starts on complete lines.
    TeamLines() = lines::NormalisedForTeam(lines::AutoLines(Slot()));
    Open();
  }
  test::FakeTable& Problems() { return form->GetTable(ctl::kCheckList); }
  std::string CheckCaption() { return form->GetLabel(ctl::kCheckCaption).caption; }
  // True once a save has written the file to the test directory.
  bool SavedFile() { return std::filesystem::exists(dir.Path() / "Hawks.lns"); }
  // Queues the password input and the save path, then clicks Save Lines; any answer to a question
  // must be queued before this call.
  void Save(const std::string& password) {
    toolkit.inputs.push_back(password);
    toolkit.saveFiles.push_back((dir.Path() / "Hawks.lns").string());
    form->GetButton(ctl::kSaveLines).Click();
  }
};

TEST_F(CheckLinesTest, TheListNamesEachProblemAndTakesTheGmToItsPlace) {
  OpenOnSoundLines();
  // With nothing wrong, the caption reports no problems and the list stays empty.
  form->GetButton(ctl::kCheckLines).Click();
  EXPECT_EQ(CheckCaption(), "Check Lines: no problems found");
  EXPECT_EQ(Problems().RowCount(), 0);

  // Row 10 is K3 and column 1 its first D place, which the penalty-kill view shows as place 11.
  const int killer = TeamLines().At(10, 1);  // a defenceman of the first three-on-five unit
  // Changed after `Open`; the check reads the roster at the time of the click.
  Place(killer).Status = 203;
  form->GetButton(ctl::kCheckLines).Click();
  // A run with problems focuses the list and selects its first row.
  ASSERT_GT(Problems().RowCount(), 0);
  EXPECT_TRUE(Problems().focused);
  EXPECT_EQ(Problems().CurrentRow(), 0);
  // The problem text uses the condensed, screen-converted player name.
  const std::string name = league::ToScreen(league::Condense(Place(killer).PlayerName.Raw()));
  // Problems are found by their place code in column 0.
  const int row = Problems().Find("K3 D1", 0);
  ASSERT_GE(row, 0);
  EXPECT_EQ(Problems().Cell(row, 1), name + " is injured (3W)");
  // The caption counts the problems and uses "problem" for one and "problems" for more.
  EXPECT_EQ(CheckCaption(), "Check Lines: " + std::to_string(Problems().RowCount()) +
                                (Problems().RowCount() == 1 ? " problem" : " problems"));

  // A click shows the place's view and unit; Enter gives the place the focus.
  Problems().Click(row);
  // A click switches to the problem's view and bolds its unit, here unit 2, but does not move the
  // focus.
  EXPECT_EQ(window->CurrentView(), lines::Lines::View::PenaltyKill);
  EXPECT_EQ(BoldTitle(), 2);
  EXPECT_NE(form->focused, &Cell(11));
  Problems().PressEnter();
  // Enter moves the focus to the problem's place.
  EXPECT_EQ(form->focused, &Cell(11));

  // The list follows the grid once shown: emptying the place replaces the injury by an empty place.
  Cell(11).KeyDown(ui::kKeyDelete);
  // Emptying the place reruns the check, and the same row now reports "empty".
  EXPECT_EQ(Problems().Find("K3 D1", 0), row);
  EXPECT_EQ(Problems().Cell(row, 1), "empty");
  // The grid's bytes are the check's to read only.
  EXPECT_EQ(window->Grid().At(10, 1), kNoPlayer);
}

TEST_F(CheckLinesTest, TheTiredThresholdIsTheGms) {
  OpenOnSoundLines();
  // The centre of E1 in the automatic lines.
  const int centre = TeamLines().At(0, 0);
  Place(centre).Condition = 85;
  form->GetButton(ctl::kCheckLines).Click();
  // Condition 85 is above the default threshold of 80, so it is not a problem.
  EXPECT_EQ(Problems().RowCount(), 0);
  auto& threshold = form->GetText(ctl::kCondition);
  EXPECT_EQ(threshold.text, "80");
  // Entering a new threshold stores it in the session and reruns the check.
  threshold.TypeAndEnter("90");
  EXPECT_EQ(session.ConditionThreshold, 90);
  ASSERT_GT(Problems().RowCount(), 0);
  EXPECT_EQ(Problems().Cell(0, 0), "E1 C");
  // The tiredness text uses only the first eight characters of the name.
  EXPECT_EQ(Problems().Cell(0, 1), Name(centre).substr(0, 8) + " has condition 85");
  // Empty, non-numeric, above 100 and negative entries are all rejected: the stored threshold
  // stays 90 and the box shows 90 again.
  for (const char* wrong : {"", "abc", "101", "-5"}) {
    threshold.TypeAndEnter(wrong);
    EXPECT_EQ(session.ConditionThreshold, 90) << wrong;
    EXPECT_EQ(threshold.text, "90") << wrong;
  }
}

TEST_F(CheckLinesTest, SaveLinesAsksOnlyWhenTheLinesHaveProblems) {
  OpenOnSoundLines();
  // Sound lines and the right password save with only the confirmation message.
  Save("abc");
  EXPECT_EQ(toolkit.Texts().size(), 1u);
  EXPECT_EQ(toolkit.Texts()[0].rfind("Lines saved to ", 0), 0u);
  EXPECT_TRUE(SavedFile());
  // Removes the file so the next attempts can show whether they wrote it.
  std::filesystem::remove(dir.Path() / "Hawks.lns");

  toolkit = test::FakeToolkit{};
  // A suspension on the goalie of row 12 creates a problem.
  Place(TeamLines().At(12, 0)).Suspension = 2;
  // No answer is queued, so the question gets its default, No.
  Save("abc");  // No, the default, to the question
  ASSERT_EQ(toolkit.messages.size(), 1u);
  const auto& question = toolkit.messages[0];
  EXPECT_EQ(question.text, "Save these lines anyway?");
  EXPECT_EQ(question.title, "Save Lines");
  EXPECT_EQ(question.buttons, ui::Buttons::YesNo);
  // The question defaults to No, so an unconsidered Enter does not save.
  EXPECT_EQ(question.defaultButton, ui::Answer::No);
  // The question comes before the password prompt, and No stops the save before any input is
  // asked.
  EXPECT_TRUE(toolkit.inputPrompts.empty());
  EXPECT_FALSE(SavedFile());
  // The problem list is filled with the question, with the goalie problem first.
  EXPECT_EQ(Problems().Cell(0, 0), "Goalie");  // the list is shown with the question

  toolkit = test::FakeToolkit{};
  toolkit.answers.push_back(ui::Answer::Yes);
  // Yes lets the same save go on and write the file.
  Save("abc");
  EXPECT_TRUE(SavedFile());
}

TEST_F(CheckLinesTest, APasswordThatIsNotTheTeamsIsAProblemToo) {
  OpenOnSoundLines();
  // Sound lines, but a password that differs from the team's lineup password.
  Save("puck1");
  ASSERT_EQ(toolkit.messages.size(), 1u);
  // The password mismatch is asked about after the input, in the same Yes/No form, with the save
  // question appended.
  EXPECT_EQ(toolkit.messages[0].text,
            "This is not the team's lineup password: the commissioner will refuse these "
            "lines.\rSave these lines anyway?");
  EXPECT_EQ(toolkit.messages[0].defaultButton, ui::Answer::No);
  // No stops the save before any file dialog opens.
  EXPECT_TRUE(toolkit.saveDialogs.empty());
  EXPECT_FALSE(SavedFile());

  toolkit = test::FakeToolkit{};
  toolkit.answers.push_back(ui::Answer::Yes);
  // Yes goes on to the file dialog and writes the file.
  Save("puck1");
  EXPECT_TRUE(SavedFile());
}
