// What Copy Lines, Print and Export PDF hand out: the sample league's first
// team, with its injured and its suspended scratch placed in the lines, pinned;
// and the lines editor's File menu through the fake toolkit.
#include "lines/lines_sheet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/session.h"
#include "league/line_places.h"
#include "league/text.h"
#include "league/transaction.h"
#include "lines/line_grid.h"
#include "lines/lines_window.h"
#include "lines/lines_window_controls.h"
#include "lines_fixture.h"
#include "ratings/ratings.h"
#include "sample_league.h"
#include "support/failing_fs.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace {

namespace ctl = lines::lines_window_controls;

// Noon UTC: the same date in every time zone the tests may run in.
std::chrono::system_clock::time_point Noon13Dec2026() {
  using namespace std::chrono;
  // Adding twelve hours to midnight of the day keeps the calendar date on 13 December for any
  // offset within twelve hours of UTC.
  return sys_days(year{2026} / December / 13) + hours(12);
}

// Reads the whole file as raw bytes; a missing file yields an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Loads the sample league's first team with a fixed clock, then copies its lines into grid and
// places one injured and one suspended scratch in it, so each test sees both status kinds.
class SampleLinesSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sample::WriteSampleLeague(dir.Path() / "Sample").Ok());
    session = std::make_unique<app::Session>(dir.Path());
    ASSERT_TRUE(session->LoadLg((dir.Path() / "Sample").string()).Ok());
    session->Clock = Noon13Dec2026;
    session->CurrentTeam = 0;
    ASSERT_TRUE(session->LoadTeam(0, 0).Ok());
    // A copy: changes to grid leave the team's own lines untouched.
    grid = session->Teams[0].Lines;
    // The injured scratch on the fourth line, the suspended one on the second
    // power play, each in his own position's place.
    for (int p = 0; p < league::kRosterPlaces; ++p) {
      // Goalies, empty places and players not assigned to the scratches are skipped.
      const auto& player = Slot().Places[static_cast<std::size_t>(p)];
      if (player.IsEmpty() || league::Assignment(player.Status) != league::kScratches ||
          player.Position == league::kGoalie)
        continue;
      // Positions 0 to 2 keep their own column, and any other position goes to column 3; in the
      // pinned sheets column 0 is C, 1 LW, 2 RW and 3 and 4 D.
      const int column = player.Position < 3 ? player.Position : 3;
      // Only the first injured scratch is used; because of the else, a player who is both injured
      // and suspended is taken only as injured.
      if (league::Injury(player.Status) != 0 && injured < 0) {
        injured = p;
        grid.At(3, column) = static_cast<league::Byte>(p);
      } else if (player.Suspension > 0 && player.Suspension != league::kHoldout && suspended < 0) {
        suspended = p;
        grid.At(5, column) = static_cast<league::Byte>(p);
      }
    }
    // The pinned sheets depend on the sample league holding both kinds of scratch.
    ASSERT_GE(injured, 0);
    ASSERT_GE(suspended, 0);
  }

  app::TeamSlot& Slot() { return session->TeamSlots[0]; }
  // The name as the sheets show it, condensed and then converted to screen text, so the tests can
  // search the HTML for it.
  std::string Name(int p) {
    return league::ToScreen(
        league::Condense(Slot().Places[static_cast<std::size_t>(p)].PlayerName.Raw()));
  }

  test::TempDir dir;
  std::unique_ptr<app::Session> session;
  league::LineGrid grid{};
  // Roster places picked by SetUp; -1 until one is found.
  int injured = -1, suspended = -1;
};

// The exact clipboard text, with fixed-width columns and the unit figures on each title line; any
// change to layout, rating or status wording must update it.
TEST_F(SampleLinesSheet, TextIsPinned) {
  EXPECT_EQ(lines::LinesText(app::HeadingOf(*session), grid, Slot()), R"pin(Hazewold lines
Frostfall Hockey League, 13 December 2026

Place    Player          Pos  OV  Status

Even Strength Line 1  (OV 77  OF 78  DF 70)
C        Cass Zelander   C    83
LW       Sig Drorin      LW   76
RW       Nils Eldwick    RW   80
D        Mads Branvik    D    79
D        Cass Rasvik     D    69

Even Strength Line 2  (OV 69  OF 69  DF 62)
C        Sten Lundor     C    71
LW       Knut Yarmane    LW   69
RW       Ivo Lunholt     RW   75
D        Wes Hallund     D    66
D        Tavo Zelley     D    65

Even Strength Line 3  (OV 64  OF 63  DF 57)
C        Rolf Mortal     C    68
LW       Ulf Rastal      LW   67
RW       Finn Drorin     RW   65
D        Kai Yarley      D    65
D        Yngve Quorholt  D    57

Even Strength Line 4  (OV 69  OF 68  DF 61)
C        Noel Wendor     C    66
LW       Noel Kesberg    LW   67  1M scratch
RW       Rolf Yarstrom   RW   62
D        Mads Branvik    D    79
D        Cass Rasvik     D    69

PP Line 1 (5 on 4)  (OV 77  OF 78  DF 70)
C        Cass Zelander   C    83
LW       Sig Drorin      LW   76
RW       Nils Eldwick    RW   80
D        Mads Branvik    D    79
D        Cass Rasvik     D    69

PP Line 2 (5 on 4)  (OV 68  OF 68  DF 62)
C        Sten Lundor     C    71
LW       Ingo Thalberg   LW   64  S3 scratch
RW       Ivo Lunholt     RW   75
D        Wes Hallund     D    66
D        Tavo Zelley     D    65

PP Line 1 (4 on 3)  (OV 77  OF 77  DF 70)
C        Cass Zelander   C    83
W        Sig Drorin      LW   76
D        Mads Branvik    D    79
D        Cass Rasvik     D    69

PP Line 2 (4 on 3)  (OV 69  OF 69  DF 64)
C        Sten Lundor     C    71
W        Ivo Lunholt     RW   75
D        Wes Hallund     D    66
D        Tavo Zelley     D    65

PK Line 1 (4 on 5)  (OV 64  OF 62  DF 57)
C        Rolf Mortal     C    68
W        Finn Drorin     RW   65
D        Kai Yarley      D    65
D        Yngve Quorholt  D    57

PK Line 2 (4 on 5)  (OV 65  OF 64  DF 59)
C        Noel Wendor     C    66
W        Odo Yarberg     LW   64
D        Wes Hallund     D    66
D        Tavo Zelley     D    65

PK Line 1 (3 on 5)  (OV 63  OF 60  DF 57)
C        Rolf Mortal     C    68
D        Kai Yarley      D    65
D        Yngve Quorholt  D    57

PK Line 2 (3 on 5)  (OV 71  OF 70  DF 65)
C        Noel Wendor     C    66
D        Mads Branvik    D    79
D        Cass Rasvik     D    69

Goalie and Extra Skaters
G        Tavo Kesley     G    72
Extra 1  Ulf Rastal      LW   67
Extra 2  Rolf Yarstrom   RW   62
)pin");
}

// The same units and rows as the text sheet, as a bordered HTML table with one header row per unit
// and the rating cell right-aligned.
TEST_F(SampleLinesSheet, HtmlIsPinned) {
  EXPECT_EQ(lines::LinesHtml(app::HeadingOf(*session), grid, Slot()),
            R"pin(<p><b>Hazewold lines</b><br>
Frostfall Hockey League, 13 December 2026</p>
<table border="1" cellspacing="0" cellpadding="3">
<tr><th>Place</th><th>Player</th><th>Pos</th><th align="right">OV</th><th>Status</th></tr>
<tr><th colspan="5" align="left">Even Strength Line 1  (OV 77  OF 78  DF 70)</th></tr>
<tr><td>C</td><td>Cass Zelander</td><td>C</td><td align="right">83</td><td></td></tr>
<tr><td>LW</td><td>Sig Drorin</td><td>LW</td><td align="right">76</td><td></td></tr>
<tr><td>RW</td><td>Nils Eldwick</td><td>RW</td><td align="right">80</td><td></td></tr>
<tr><td>D</td><td>Mads Branvik</td><td>D</td><td align="right">79</td><td></td></tr>
<tr><td>D</td><td>Cass Rasvik</td><td>D</td><td align="right">69</td><td></td></tr>
<tr><th colspan="5" align="left">Even Strength Line 2  (OV 69  OF 69  DF 62)</th></tr>
<tr><td>C</td><td>Sten Lundor</td><td>C</td><td align="right">71</td><td></td></tr>
<tr><td>LW</td><td>Knut Yarmane</td><td>LW</td><td align="right">69</td><td></td></tr>
<tr><td>RW</td><td>Ivo Lunholt</td><td>RW</td><td align="right">75</td><td></td></tr>
<tr><td>D</td><td>Wes Hallund</td><td>D</td><td align="right">66</td><td></td></tr>
<tr><td>D</td><td>Tavo Zelley</td><td>D</td><td align="right">65</td><td></td></tr>
<tr><th colspan="5" align="left">Even Strength Line 3  (OV 64  OF 63  DF 57)</th></tr>
<tr><td>C</td><td>Rolf Mortal</td><td>C</td><td align="right">68</td><td></td></tr>
<tr><td>LW</td><td>Ulf Rastal</td><td>LW</td><td align="right">67</td><td></td></tr>
<tr><td>RW</td><td>Finn Drorin</td><td>RW</td><td align="right">65</td><td></td></tr>
<tr><td>D</td><td>Kai Yarley</td><td>D</td><td align="right">65</td><td></td></tr>
<tr><td>D</td><td>Yngve Quorholt</td><td>D</td><td align="right">57</td><td></td></tr>
<tr><th colspan="5" align="left">Even Strength Line 4  (OV 69  OF 68  DF 61)</th></tr>
<tr><td>C</td><td>Noel Wendor</td><td>C</td><td align="right">66</td><td></td></tr>
<tr><td>LW</td><td>Noel Kesberg</td><td>LW</td><td align="right">67</td><td>1M scratch</td></tr>
<tr><td>RW</td><td>Rolf Yarstrom</td><td>RW</td><td align="right">62</td><td></td></tr>
<tr><td>D</td><td>Mads Branvik</td><td>D</td><td align="right">79</td><td></td></tr>
<tr><td>D</td><td>Cass Rasvik</td><td>D</td><td align="right">69</td><td></td></tr>
<tr><th colspan="5" align="left">PP Line 1 (5 on 4)  (OV 77  OF 78  DF 70)</th></tr>
<tr><td>C</td><td>Cass Zelander</td><td>C</td><td align="right">83</td><td></td></tr>
<tr><td>LW</td><td>Sig Drorin</td><td>LW</td><td align="right">76</td><td></td></tr>
<tr><td>RW</td><td>Nils Eldwick</td><td>RW</td><td align="right">80</td><td></td></tr>
<tr><td>D</td><td>Mads Branvik</td><td>D</td><td align="right">79</td><td></td></tr>
<tr><td>D</td><td>Cass Rasvik</td><td>D</td><td align="right">69</td><td></td></tr>
<tr><th colspan="5" align="left">PP Line 2 (5 on 4)  (OV 68  OF 68  DF 62)</th></tr>
<tr><td>C</td><td>Sten Lundor</td><td>C</td><td align="right">71</td><td></td></tr>
<tr><td>LW</td><td>Ingo Thalberg</td><td>LW</td><td align="right">64</td><td>S3 scratch</td></tr>
<tr><td>RW</td><td>Ivo Lunholt</td><td>RW</td><td align="right">75</td><td></td></tr>
<tr><td>D</td><td>Wes Hallund</td><td>D</td><td align="right">66</td><td></td></tr>
<tr><td>D</td><td>Tavo Zelley</td><td>D</td><td align="right">65</td><td></td></tr>
<tr><th colspan="5" align="left">PP Line 1 (4 on 3)  (OV 77  OF 77  DF 70)</th></tr>
<tr><td>C</td><td>Cass Zelander</td><td>C</td><td align="right">83</td><td></td></tr>
<tr><td>W</td><td>Sig Drorin</td><td>LW</td><td align="right">76</td><td></td></tr>
<tr><td>D</td><td>Mads Branvik</td><td>D</td><td align="right">79</td><td></td></tr>
<tr><td>D</td><td>Cass Rasvik</td><td>D</td><td align="right">69</td><td></td></tr>
<tr><th colspan="5" align="left">PP Line 2 (4 on 3)  (OV 69  OF 69  DF 64)</th></tr>
<tr><td>C</td><td>Sten Lundor</td><td>C</td><td align="right">71</td><td></td></tr>
<tr><td>W</td><td>Ivo Lunholt</td><td>RW</td><td align="right">75</td><td></td></tr>
<tr><td>D</td><td>Wes Hallund</td><td>D</td><td align="right">66</td><td></td></tr>
<tr><td>D</td><td>Tavo Zelley</td><td>D</td><td align="right">65</td><td></td></tr>
<tr><th colspan="5" align="left">PK Line 1 (4 on 5)  (OV 64  OF 62  DF 57)</th></tr>
<tr><td>C</td><td>Rolf Mortal</td><td>C</td><td align="right">68</td><td></td></tr>
<tr><td>W</td><td>Finn Drorin</td><td>RW</td><td align="right">65</td><td></td></tr>
<tr><td>D</td><td>Kai Yarley</td><td>D</td><td align="right">65</td><td></td></tr>
<tr><td>D</td><td>Yngve Quorholt</td><td>D</td><td align="right">57</td><td></td></tr>
<tr><th colspan="5" align="left">PK Line 2 (4 on 5)  (OV 65  OF 64  DF 59)</th></tr>
<tr><td>C</td><td>Noel Wendor</td><td>C</td><td align="right">66</td><td></td></tr>
<tr><td>W</td><td>Odo Yarberg</td><td>LW</td><td align="right">64</td><td></td></tr>
<tr><td>D</td><td>Wes Hallund</td><td>D</td><td align="right">66</td><td></td></tr>
<tr><td>D</td><td>Tavo Zelley</td><td>D</td><td align="right">65</td><td></td></tr>
<tr><th colspan="5" align="left">PK Line 1 (3 on 5)  (OV 63  OF 60  DF 57)</th></tr>
<tr><td>C</td><td>Rolf Mortal</td><td>C</td><td align="right">68</td><td></td></tr>
<tr><td>D</td><td>Kai Yarley</td><td>D</td><td align="right">65</td><td></td></tr>
<tr><td>D</td><td>Yngve Quorholt</td><td>D</td><td align="right">57</td><td></td></tr>
<tr><th colspan="5" align="left">PK Line 2 (3 on 5)  (OV 71  OF 70  DF 65)</th></tr>
<tr><td>C</td><td>Noel Wendor</td><td>C</td><td align="right">66</td><td></td></tr>
<tr><td>D</td><td>Mads Branvik</td><td>D</td><td align="right">79</td><td></td></tr>
<tr><td>D</td><td>Cass Rasvik</td><td>D</td><td align="right">69</td><td></td></tr>
<tr><th colspan="5" align="left">Goalie and Extra Skaters</th></tr>
<tr><td>G</td><td>Tavo Kesley</td><td>G</td><td align="right">72</td><td></td></tr>
<tr><td>Extra 1</td><td>Ulf Rastal</td><td>LW</td><td align="right">67</td><td></td></tr>
<tr><td>Extra 2</td><td>Rolf Yarstrom</td><td>RW</td><td align="right">62</td><td></td></tr>
</table>
)pin");
}

// The printed sheet: landscape, headed with team, league and date, every unit
// with its figures and every placed player, the hurt and suspended marked.
TEST_F(SampleLinesSheet, PrintedSheetHoldsEveryUnitAndPlacedPlayer) {
  // The printed sheet is built from the same heading, grid and slot as the clipboard text.
  const ui::PrintDocument sheet = lines::LinesSheet(app::HeadingOf(*session), grid, Slot());
  EXPECT_TRUE(sheet.Landscape);
  EXPECT_EQ(sheet.Title, "Hazewold lines");
  EXPECT_NE(sheet.Html.find("<h2>Hazewold lines</h2>"), std::string::npos);
  EXPECT_NE(sheet.Html.find("Frostfall Hockey League, 13 December 2026"), std::string::npos);
  // Every row of the grid has its own unit title in the sheet.
  for (int row = 0; row < league::LineGrid::kRows; ++row) {
    const std::string title = league::UnitName(row);
    EXPECT_NE(sheet.Html.find(title), std::string::npos) << title;
    // Only the first kUnitRows rows carry figures; the goalie and extras row has none.
    if (row < lines::kUnitRows) {
      const auto s = lines::StrengthOf(grid, Slot(), row);
      const std::string strength = "OV " + std::to_string(s.Overall) + "  OF " +
                                   std::to_string(s.Offense) + "  DF " + std::to_string(s.Defense);
      // In the printed sheet the title and figures are joined by " &nbsp; ", not by the two spaces
      // used in the text.
      EXPECT_NE(sheet.Html.find(title + " &nbsp; " + strength), std::string::npos) << title;
    }
    // UnitSize gives how many columns the row fills, for example 3 for a 3 on 5 unit, so unused
    // cells are not checked.
    for (int column = 0; column < lines::UnitSize(row); ++column) {
      const std::string name = Name(grid.At(row, column));
      // Player names sit in the 43% wide cell of each place row.
      EXPECT_NE(sheet.Html.find("<td width=\"43%\">" + name + "</td>"), std::string::npos) << name;
    }
  }
  // The injured scratch's whole row, from name to status, with a non-breaking space keeping the
  // status on one line.
  EXPECT_NE(sheet.Html.find(Name(injured) +
                            "</td><td width=\"9%\">LW</td><td width=\"9%\" align=\"right\">67</td>"
                            "<td width=\"24%\">1M&nbsp;scratch</td>"),
            std::string::npos);
  EXPECT_NE(sheet.Html.find("<td width=\"24%\">S3&nbsp;scratch</td>"), std::string::npos);
}

// Pins the status text for several pairs of Status and Suspension, including flags combined in one
// string.
TEST(PlayStatus, SaysWhatKeepsHimFromPlaying) {
  const struct {
    int status, suspension;
    const char* said;
  } cases[] = {
      {200, 0, ""},
      {203, 0, "3W"},
      {100, 0, "scratch"},
      {0, 0, "farm"},
      {106, 2, "IN S2 scratch"},
      {200, 99, "HO"},
      {207, 0, "INJ"},
      {1, 99, "DD HO farm"},
  };
  // Each case uses a fresh record with a stored name, so only Status and Suspension vary between
  // them.
  for (const auto& c : cases) {
    league::PlayerRecord p;
    p.PlayerName.Store("Someone");
    p.Status = static_cast<league::Byte>(c.status);
    p.Suspension = static_cast<league::Byte>(c.suspension);
    // A failure prints both inputs of the case.
    EXPECT_EQ(lines::PlayStatus(p), c.said) << c.status << " " << c.suspension;
  }
}

// Empty places, and places naming nobody (an empty roster place, damaged
// data), read "(empty)" and count as nothing in the unit's figures.
TEST(SheetUnits, EmptyPlacesAndDamagedCells) {
  // Only roster place 0 holds a player; the other places stay default.
  app::TeamSlot slot{};
  slot.Places[0] = linestest::Level("Al Centre", linestest::kC, 200, 70);
  league::LineGrid grid{};
  // Every cell starts as kNoPlayer, so only the three set below name any place.
  grid.Cells.fill(league::kNoPlayer);
  grid.At(0, 0) = 0;
  grid.At(0, 1) = 60;  // no roster place
  grid.At(0, 2) = 7;   // an empty roster place
  // One unit per grid row, each with its title, figures and rows of place strings.
  const auto units = lines::SheetUnits(grid, slot);
  ASSERT_EQ(units.size(), 13u);
  // Each place row is place name, player, position, overall rating and status, with an empty
  // status for this player.
  EXPECT_EQ(units[0].Places[0],
            (std::vector<std::string>{"C", "Al Centre", "C",
                                      std::to_string(ratings::Overall(slot.Places[0])), ""}));
  // Columns 1 to 4 cover the place with no roster place, the empty roster place and two cells left
  // as kNoPlayer.
  for (int column = 1; column < 5; ++column)
    EXPECT_EQ(units[0].Places[static_cast<std::size_t>(column)][1], "(empty)") << column;
  // The figures beside the editor's unit titles, the damaged cells counting as nobody.
  const auto strength = lines::StrengthOf(grid, slot, 0);
  EXPECT_EQ(units[0].Strength, "OV " + std::to_string(strength.Overall) + "  OF " +
                                   std::to_string(strength.Offense) + "  DF " +
                                   std::to_string(strength.Defense));
  // The unit's figures fall below its one real player's rating because the other four places add
  // nothing.
  EXPECT_LT(strength.Overall, ratings::Overall(slot.Places[0]));
  // units[10] is a three-player unit, so it lists only three places.
  EXPECT_EQ(units[10].Places.size(), 3u);
  // The last unit has no figures, and its third place is named Extra 2.
  EXPECT_EQ(units[12].Title, "Goalie and Extra Skaters");
  EXPECT_EQ(units[12].Strength, "");
  EXPECT_EQ(units[12].Places[2][0], "Extra 2");
}

// ---- the lines editor's File menu --------------------------------------------

class LinesFileMenu : public linestest::LinesFixture {
 protected:
  // Places roster place 0 at row 0, column 0 before the window loads, so the sheets start with one
  // known player.
  LinesFileMenu() {
    StandardRoster();
    session.Clock = Noon13Dec2026;
    session.League.LeagueName.Store("Test League");
    session.Teams[0].Lines.At(0, 0) = 0;
  }
  // The window is made only here, after the constructor has set the session, so Load reads the
  // finished team.
  void Open() {
    window = std::make_unique<lines::Lines>(session, form, toolkit);
    window->Load();
  }
  test::FakeForm form{ctl::kControls};
  test::FakeToolkit toolkit;
  // Declared after form and toolkit, so it is destroyed before the objects it refers to.
  std::unique_ptr<lines::Lines> window;
};

TEST_F(LinesFileMenu, CopyLinesPutsTheWorkingLinesOnTheClipboardAsTextAndHtml) {
  // List row 1 dropped on label 1 puts that player in row 0, column 1, which the text then shows
  // as LW.
  Open();
  // A change not yet kept is what the GM sees, and what he copies.
  form.GetTable(ctl::kList).Click(1);
  form.GetLabel(ctl::kPlaces, 1).Click();
  form.GetMenu(ctl::kCopyLines).Click();
  ASSERT_EQ(toolkit.clipboard.size(), 1u);
  const auto heading = app::HeadingOf(session);
  EXPECT_EQ(heading.Team, "Hawks");
  EXPECT_EQ(heading.League, "Test League");
  // Both clipboard formats come from the window's working grid, not from the team's kept lines.
  EXPECT_EQ(toolkit.clipboard[0].text, lines::LinesText(heading, window->Grid(), Slot()));
  EXPECT_EQ(toolkit.clipboard[0].html, lines::LinesHtml(heading, window->Grid(), Slot()));
  EXPECT_NE(toolkit.clipboard[0].text.find("C        Centre 0  C    80"), std::string::npos)
      << toolkit.clipboard[0].text;
  EXPECT_NE(toolkit.clipboard[0].text.find("LW       Centre 1  C    " +
                                           std::to_string(ratings::Overall(Place(1)))),
            std::string::npos)
      << toolkit.clipboard[0].text;
  EXPECT_TRUE(toolkit.messages.empty());
  // The edit remains unkept after copying, so the window still reports changed lines.
  EXPECT_TRUE(window->LinesChanged());  // copying changes nothing
}

TEST_F(LinesFileMenu, PrintShowsThePreviewOfTheSheet) {
  Open();
  // Print shows a preview only and opens no save dialog.
  form.GetMenu(ctl::kPrint).Click();
  ASSERT_EQ(toolkit.previews.size(), 1u);
  const auto expected = lines::LinesSheet(app::HeadingOf(session), window->Grid(), Slot());
  EXPECT_EQ(toolkit.previews[0].Html, expected.Html);
  EXPECT_EQ(toolkit.previews[0].Title, "Hawks lines");
  EXPECT_TRUE(toolkit.previews[0].Landscape);
  EXPECT_TRUE(toolkit.saveDialogs.empty());
}

TEST_F(LinesFileMenu, ExportPdfWritesTheSheetWhereTheGmChose) {
  Open();
  const auto chosen = dir.Path() / "out" / "my lines";
  std::filesystem::create_directories(chosen.parent_path());
  // The queued name has no extension, and its folder must exist before the export writes there.
  toolkit.saveFiles.push_back(chosen.string());
  form.GetMenu(ctl::kExportPdf).Click();
  ASSERT_EQ(toolkit.saveDialogs.size(), 1u);
  EXPECT_EQ(toolkit.saveDialogs[0].Title, "Export PDF");
  // The dialog offers the team name plus " lines.pdf" as the default.
  EXPECT_EQ(toolkit.saveDialogs[0].FileName, "Hawks lines.pdf");
  EXPECT_EQ(toolkit.saveDialogs[0].Filter, "PDF Files|*.pdf|All Files|*.*");
  ASSERT_EQ(toolkit.pdfs.size(), 1u);
  EXPECT_EQ(toolkit.pdfs[0].Html,
            lines::LinesSheet(app::HeadingOf(session), window->Grid(), Slot()).Html);
  // A name typed without an extension gets ".pdf".
  const auto written = dir.Path() / "out" / "my lines.pdf";
  // The file on disk holds exactly the bytes the toolkit returned for the sheet.
  EXPECT_EQ(ReadFile(written), toolkit.pdf);
  ASSERT_EQ(toolkit.messages.size(), 1u);
  EXPECT_EQ(toolkit.messages[0].text, "The lines sheet was saved to " + written.string());
  EXPECT_EQ(toolkit.messages[0].icon, ui::Icon::Information);
}

TEST_F(LinesFileMenu, ExportPdfCancelledOrNotMadeWritesNothing) {
  Open();
  // With no save file queued, the fake dialog returns as cancelled, and nothing is made or
  // reported.
  form.GetMenu(ctl::kExportPdf).Click();  // the dialog cancelled
  EXPECT_TRUE(toolkit.pdfs.empty());
  EXPECT_TRUE(toolkit.messages.empty());

  // An empty result from the toolkit counts as a failure to make the sheet.
  toolkit.pdf.clear();  // the toolkit could not make it
  toolkit.saveFiles.push_back((dir.Path() / "x.pdf").string());
  form.GetMenu(ctl::kExportPdf).Click();
  // No file is created when the sheet could not be made, and the GM gets a critical message.
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "x.pdf"));
  ASSERT_EQ(toolkit.messages.size(), 1u);
  EXPECT_EQ(toolkit.messages[0].text, "The lines sheet could not be made.");
  EXPECT_EQ(toolkit.messages[0].icon, ui::Icon::Critical);
}

// Every file operation of the export failing in turn: the file is the old one
// or the new one whole, and the GM is told which; a save stopped past its
// commit point is completed by the next recovery of the folder.
TEST(ExportFile, AFailingFileSystemLeavesTheOldFileOrTheNewOneWhole) {
  test::TempDir dir;
  test::FailingFileSystem files;
  app::Session session(dir.Path(), files);
  session.LeagueLoaded = true;
  const auto target = dir.Path() / "sheet.pdf";
  // The new content is much longer than the old, so a partial write would match neither.
  const std::string before = "old sheet", after(5000, 'n');
  // Each run rewrites the old content, makes the failAt-th file operation fail, and returns
  // whether the export reported success together with its messages.
  auto run = [&](int failAt) {
    { std::ofstream(target, std::ios::binary) << before; }
    files.Reset(failAt);
    test::FakeToolkit toolkit;
    toolkit.saveFiles.push_back(target.string());
    const bool saved =
        app::ExportFile(session, toolkit, {"Export PDF", "PDF Files|*.pdf", ".pdf", "sheet", "It"},
                        [&] { return after; });
    return std::make_pair(saved, toolkit.messages);
  };
  // Run 0 fails nothing, and its count of file operations sets how many failing runs follow.
  ASSERT_TRUE(run(0).first);
  EXPECT_EQ(ReadFile(target), after);
  const int calls = files.Calls();
  ASSERT_GT(calls, 2);
  int refused = 0;
  for (int n = 1; n <= calls; ++n) {
    SCOPED_TRACE(n);
    const auto [saved, messages] = run(n);
    const std::string now = ReadFile(target);
    // Whichever call fails, the target holds one whole version and never a mix.
    ASSERT_TRUE(now == before || now == after) << now.size();
    ASSERT_EQ(messages.size(), 1u);
    if (saved) {
      EXPECT_EQ(messages[0].icon, ui::Icon::Information);
      EXPECT_EQ(messages[0].text.rfind("It was saved to " + target.string(), 0), 0u)
          << messages[0].text;
      // After a reported success, recovery with no failures must leave the new content in place.
      files.Reset(0);
      ASSERT_TRUE(league::Recover(files, dir.Path()).Ok());
      EXPECT_EQ(ReadFile(target), after);
    } else {
      ++refused;
      EXPECT_EQ(now, before);
      EXPECT_EQ(messages[0].icon, ui::Icon::Critical);
      // A refused export leaves the old file and reports a critical message starting with this
      // text and a carriage return.
      EXPECT_EQ(messages[0].text.rfind("It could not be written.\r", 0), 0u) << messages[0].text;
    }
  }
  // At least one failure point must come before the export counts as done, or the refusal path
  // would go untested.
  EXPECT_GT(refused, 0);
}

}  // namespace
