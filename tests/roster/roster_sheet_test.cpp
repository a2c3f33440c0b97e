// What Copy Roster, Print, Export PDF and Export Roster hand out: the sample
// league's first team pinned, and the roster editor's File menu through the
// fake toolkit.
#include "roster/roster_sheet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/session.h"
#include "league/text.h"
#include "roster/roster_window.h"
#include "roster/roster_window_controls.h"
#include "sample_league.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace {

namespace ctl = roster::roster_window_controls;

// Noon UTC: the same date in every time zone the tests may run in.
std::chrono::system_clock::time_point Noon13Dec2026() {
  using namespace std::chrono;
  // sys_days yields midnight UTC on that day; adding hours(12) gives noon. Any zone within twelve
  // hours of UTC still falls on 13 December, which is the date every pinned heading below expects.
  return sys_days(year{2026} / December / 13) + hours(12);
}

// Reads in binary, so the CR LF pairs and leading bytes of an exported file reach the comparison
// unchanged. A file that was never written reads as an empty string, so the test fails on the
// equality and does not throw.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Lines ended by LF as written here, by CR LF as a CSV file ends them.
std::string WithCrLf(std::string_view text) {
  // Builds the expected CSV from a raw literal written with bare LF. For example "a\nb" becomes
  // "a\r\nb". Text that already holds CR LF would end up with a second CR, so the pinned block
  // must use plain line feeds.
  std::string out;
  for (const char ch : text) out += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  return out;
}

// Writes the sample league to disk, loads it and its first team through the session, and opens the
// roster window, so every test starts from the same working lists.
class SampleRoster : public ::testing::Test {
 protected:
  void SetUp() override {
    // The league goes into a subfolder while the session is rooted at the temporary directory
    // itself. The export test expects that root as the proposed folder.
    ASSERT_TRUE(sample::WriteSampleLeague(dir.Path() / "Sample").Ok());
    session = std::make_unique<app::Session>(dir.Path());
    ASSERT_TRUE(session->LoadLg((dir.Path() / "Sample").string()).Ok());
    // The clock is replaced before any sheet is built, so the date line of each heading is fixed.
    session->Clock = Noon13Dec2026;
    // CurrentTeam is set before LoadTeam(0, 0), so slot 0 holds the team the window edits and
    // Slot() returns.
    session->CurrentTeam = 0;
    ASSERT_TRUE(session->LoadTeam(0, 0).Ok());
    window = std::make_unique<roster::Roster>(*session, form, toolkit);
    // Load fills the farm, scratch and game lists from slot 0. Until the GM moves someone, Work()
    // matches what the pinned sheets show.
    window->Load();
  }
  // This is the stored slot, not the working copy. The copy test shows that Work() decides which
  // section a player is listed in, because an unkept move already shows there.
  const app::TeamSlot& Slot() const { return session->TeamSlots[0]; }

  test::TempDir dir;
  std::unique_ptr<app::Session> session;
  test::FakeForm form{ctl::kControls};
  test::FakeToolkit toolkit;
  // Members are destroyed in reverse order, so the window, which holds the session, form and
  // toolkit, goes first. Reordering these fields would leave it briefly pointing at destroyed
  // objects.
  std::unique_ptr<roster::Roster> window;
};

// The injured farm player opens among the scratches (with his injury), so do
// the injured and the suspended scratch.
TEST_F(SampleRoster, TextIsPinned) {
  // Sections come in the order game roster, scratches, farm, each sorted by name, with the count
  // in its heading: 20 + 6 + 9 = 35 players. Numbers are right-aligned to two places, and the last
  // column holds codes such as R, DD, S3 and 1M.
  EXPECT_EQ(roster::RosterText(app::HeadingOf(*session), Slot(), window->Work()),
            R"pin(Hazewold roster
Frostfall Hockey League, 13 December 2026

 #  Name            Pos  OV  Status

Game Roster (20)
27  Cass Rasvik      D   69
93  Cass Zelander    C   83
14  Finn Drorin     RW   65
 6  Ivo Lunholt     RW   75
 5  Kai Torander     G   60  R
97  Kai Yarley       D   65
51  Knut Yarmane    LW   69
67  Mads Branvik     D   79
46  Nils Eldwick    RW   80
40  Noel Wendor      C   66
96  Odo Yarberg     LW   64
29  Rolf Mortal      C   68
23  Rolf Yarstrom   RW   62
73  Sig Drorin      LW   76
 2  Sten Lundor      C   71
71  Tavo Kesley      G   72
82  Tavo Zelley      D   65
53  Ulf Rastal      LW   67
13  Wes Hallund      D   66
32  Yngve Quorholt   D   57

Scratches (6)
28  Finn Morsek      C   59
84  Finn Ostmark    RW   59  DD
77  Ingo Thalberg   LW   64  S3
30  Leif Tordor     RW   59
90  Mads Wenholt    LW   60
65  Noel Kesberg    LW   67  1M

Farm Roster (9)
49  Arlo Marstrom   RW   59
38  Cass Eldgard    LW   53  R
 4  Eli Quorstrom    D   61  R
17  Falk Quorholt   RW   60
10  Gray Drodor      G   50  R
42  Jory Ulmark     LW   55  R
75  Sig Kesov        D   55  R
21  Teo Ulander      C   58  R
83  Wes Fenvik       C   66  R
)pin");
}

TEST_F(SampleRoster, HtmlIsPinned) {
  // This is the same content as the text sheet, as one five-column table. Section headings are
  // header rows spanning all five columns. An empty status still gets its own empty cell, and
  // numbers lose the text sheet's padding space.
  EXPECT_EQ(roster::RosterHtml(app::HeadingOf(*session), Slot(), window->Work()),
            R"pin(<p><b>Hazewold roster</b><br>
Frostfall Hockey League, 13 December 2026</p>
<table border="1" cellspacing="0" cellpadding="3">
<tr><th align="right">#</th><th>Name</th><th align="center">Pos</th><th align="right">OV</th><th>Status</th></tr>
<tr><th colspan="5" align="left">Game Roster (20)</th></tr>
<tr><td align="right">27</td><td>Cass Rasvik</td><td align="center">D</td><td align="right">69</td><td></td></tr>
<tr><td align="right">93</td><td>Cass Zelander</td><td align="center">C</td><td align="right">83</td><td></td></tr>
<tr><td align="right">14</td><td>Finn Drorin</td><td align="center">RW</td><td align="right">65</td><td></td></tr>
<tr><td align="right">6</td><td>Ivo Lunholt</td><td align="center">RW</td><td align="right">75</td><td></td></tr>
<tr><td align="right">5</td><td>Kai Torander</td><td align="center">G</td><td align="right">60</td><td>R</td></tr>
<tr><td align="right">97</td><td>Kai Yarley</td><td align="center">D</td><td align="right">65</td><td></td></tr>
<tr><td align="right">51</td><td>Knut Yarmane</td><td align="center">LW</td><td align="right">69</td><td></td></tr>
<tr><td align="right">67</td><td>Mads Branvik</td><td align="center">D</td><td align="right">79</td><td></td></tr>
<tr><td align="right">46</td><td>Nils Eldwick</td><td align="center">RW</td><td align="right">80</td><td></td></tr>
<tr><td align="right">40</td><td>Noel Wendor</td><td align="center">C</td><td align="right">66</td><td></td></tr>
<tr><td align="right">96</td><td>Odo Yarberg</td><td align="center">LW</td><td align="right">64</td><td></td></tr>
<tr><td align="right">29</td><td>Rolf Mortal</td><td align="center">C</td><td align="right">68</td><td></td></tr>
<tr><td align="right">23</td><td>Rolf Yarstrom</td><td align="center">RW</td><td align="right">62</td><td></td></tr>
<tr><td align="right">73</td><td>Sig Drorin</td><td align="center">LW</td><td align="right">76</td><td></td></tr>
<tr><td align="right">2</td><td>Sten Lundor</td><td align="center">C</td><td align="right">71</td><td></td></tr>
<tr><td align="right">71</td><td>Tavo Kesley</td><td align="center">G</td><td align="right">72</td><td></td></tr>
<tr><td align="right">82</td><td>Tavo Zelley</td><td align="center">D</td><td align="right">65</td><td></td></tr>
<tr><td align="right">53</td><td>Ulf Rastal</td><td align="center">LW</td><td align="right">67</td><td></td></tr>
<tr><td align="right">13</td><td>Wes Hallund</td><td align="center">D</td><td align="right">66</td><td></td></tr>
<tr><td align="right">32</td><td>Yngve Quorholt</td><td align="center">D</td><td align="right">57</td><td></td></tr>
<tr><th colspan="5" align="left">Scratches (6)</th></tr>
<tr><td align="right">28</td><td>Finn Morsek</td><td align="center">C</td><td align="right">59</td><td></td></tr>
<tr><td align="right">84</td><td>Finn Ostmark</td><td align="center">RW</td><td align="right">59</td><td>DD</td></tr>
<tr><td align="right">77</td><td>Ingo Thalberg</td><td align="center">LW</td><td align="right">64</td><td>S3</td></tr>
<tr><td align="right">30</td><td>Leif Tordor</td><td align="center">RW</td><td align="right">59</td><td></td></tr>
<tr><td align="right">90</td><td>Mads Wenholt</td><td align="center">LW</td><td align="right">60</td><td></td></tr>
<tr><td align="right">65</td><td>Noel Kesberg</td><td align="center">LW</td><td align="right">67</td><td>1M</td></tr>
<tr><th colspan="5" align="left">Farm Roster (9)</th></tr>
<tr><td align="right">49</td><td>Arlo Marstrom</td><td align="center">RW</td><td align="right">59</td><td></td></tr>
<tr><td align="right">38</td><td>Cass Eldgard</td><td align="center">LW</td><td align="right">53</td><td>R</td></tr>
<tr><td align="right">4</td><td>Eli Quorstrom</td><td align="center">D</td><td align="right">61</td><td>R</td></tr>
<tr><td align="right">17</td><td>Falk Quorholt</td><td align="center">RW</td><td align="right">60</td><td></td></tr>
<tr><td align="right">10</td><td>Gray Drodor</td><td align="center">G</td><td align="right">50</td><td>R</td></tr>
<tr><td align="right">42</td><td>Jory Ulmark</td><td align="center">LW</td><td align="right">55</td><td>R</td></tr>
<tr><td align="right">75</td><td>Sig Kesov</td><td align="center">D</td><td align="right">55</td><td>R</td></tr>
<tr><td align="right">21</td><td>Teo Ulander</td><td align="center">C</td><td align="right">58</td><td>R</td></tr>
<tr><td align="right">83</td><td>Wes Fenvik</td><td align="center">C</td><td align="right">66</td><td>R</td></tr>
</table>
)pin");
}

TEST_F(SampleRoster, CsvIsPinned) {
  // The CSV has no heading lines: three fixed bytes, then the header row, one row per player and
  // CR LF endings. Status joins the injury and suspension codes while Injury holds only the
  // injury: Ingo Thalberg reads S3, an empty Injury and Suspension 3. Goalies leave Defence,
  // Scoring and the skater columns from G to Hits empty. Skaters leave W to SO empty.
  EXPECT_EQ(
      roster::RosterCsv(Slot(), window->Work()),
      "\xEF\xBB\xBF" +
          WithCrLf(
              R"pin(Place,Number,Name,Position,Status,Injury,Suspension,Condition,Intensity,Speed,Strength,Endurance,Durability,Discipline,Skating,Passing,Puck control,Defence,Scoring,Experience,Leadership,OV,OF,DF,Age,Salary,Contract,GP,A,PIM,G,P,+/-,PPG,SHG,GW,GT,Shots,Hits,W,L,T,MIN,GA,SA,SO
Game Roster,27,Cass Rasvik,D,,,0,96,59,57,68,66,57,69,59,68,61,73,56,72,74,69,66,65,32,906000,2,41,10,59,4,14,-9,1,0,0,0,73,122,,,,,,,
Game Roster,93,Cass Zelander,C,,,0,94,79,76,71,68,71,69,84,85,80,61,89,68,90,83,86,71,29,1490000,4,40,13,52,17,30,-2,3,0,1,1,250,74,,,,,,,
Game Roster,14,Finn Drorin,RW,,,0,91,63,66,50,59,53,51,70,64,60,49,64,68,82,65,68,55,31,643000,4,41,10,89,10,20,3,1,0,0,0,152,56,,,,,,,
Game Roster,6,Ivo Lunholt,RW,,,0,94,65,70,69,69,71,70,76,65,70,65,81,52,76,75,77,67,25,1739000,2,38,10,54,11,21,-1,3,0,1,0,164,73,,,,,,,
Game Roster,5,Kai Torander,G,R,,0,94,70,70,52,69,58,68,61,44,63,,,25,55,60,53,50,21,534000,5,8,0,1,,,,,,,,,,4,4,0,480,20,224,0
Game Roster,97,Kai Yarley,D,,,0,95,60,62,69,60,62,53,49,51,60,72,46,65,59,65,59,64,29,872000,4,38,10,73,1,11,-1,0,0,0,0,48,106,,,,,,,
Game Roster,51,Knut Yarmane,LW,,,0,88,68,64,53,59,54,63,62,71,69,45,73,71,77,69,72,56,32,884000,5,40,16,70,9,25,1,1,0,1,0,152,68,,,,,,,
Game Roster,67,Mads Branvik,D,,,0,97,73,75,87,78,73,68,71,75,70,78,58,63,80,79,75,76,30,1936000,3,38,12,48,1,13,1,0,0,1,0,47,138,,,,,,,
Game Roster,46,Nils Eldwick,RW,,,0,88,81,81,65,69,69,70,83,74,82,70,75,89,93,80,82,73,35,4273000,1,41,16,57,8,24,-4,3,0,1,0,89,71,,,,,,,
Game Roster,40,Noel Wendor,C,,,0,96,53,60,54,65,68,58,68,69,71,45,62,44,64,66,69,54,26,789000,2,42,13,71,9,22,-8,3,1,1,1,147,62,,,,,,,
Game Roster,96,Odo Yarberg,LW,,,0,100,63,62,50,59,64,60,58,61,58,55,63,56,77,64,65,56,29,931000,3,39,6,70,8,14,4,1,0,1,0,95,53,,,,,,,
Game Roster,29,Rolf Mortal,C,,,0,90,52,57,63,58,53,53,58,71,65,51,74,65,71,68,69,56,29,777000,4,41,12,86,5,17,5,0,1,1,0,127,72,,,,,,,
Game Roster,23,Rolf Yarstrom,RW,,,0,96,52,58,53,49,59,51,60,60,64,48,61,67,64,62,64,53,29,948000,4,41,9,89,11,20,4,4,1,1,0,140,57,,,,,,,
Game Roster,73,Sig Drorin,LW,,,0,91,69,76,66,67,77,70,82,67,67,61,83,66,80,76,79,67,28,2639000,3,38,9,50,8,17,1,3,0,3,0,102,65,,,,,,,
Game Roster,2,Sten Lundor,C,,,0,90,57,73,64,71,64,56,76,63,73,55,72,56,58,71,74,62,25,1686000,2,39,6,77,7,13,1,1,0,1,0,109,76,,,,,,,
Game Roster,71,Tavo Kesley,G,,,0,99,79,81,59,69,70,66,78,58,78,,,52,79,72,62,57,25,1098000,3,34,0,3,,,,,,,,,,12,16,6,2070,110,971,0
Game Roster,82,Tavo Zelley,D,,,0,99,55,52,61,68,65,65,69,58,51,73,47,60,75,65,60,63,28,455000,4,42,5,60,0,5,-3,0,0,0,0,84,108,,,,,,,
Game Roster,53,Ulf Rastal,LW,,,0,98,59,66,56,62,70,58,60,66,70,48,64,87,85,67,69,56,35,1507000,5,38,9,73,7,16,-8,2,0,2,0,118,56,,,,,,,
Game Roster,13,Wes Hallund,D,,,0,99,57,65,70,55,61,62,53,57,58,68,55,56,58,66,63,63,26,613000,3,38,9,57,0,9,3,0,0,0,0,38,111,,,,,,,
Game Roster,32,Yngve Quorholt,D,,,0,100,49,55,59,50,47,60,48,51,44,54,39,94,83,57,52,52,36,313000,2,38,4,71,2,6,3,0,0,1,1,58,97,,,,,,,
Scratches,28,Finn Morsek,C,,,0,92,48,59,46,59,62,54,56,57,64,42,56,44,58,59,61,49,22,317000,1,17,0,40,2,2,6,0,0,0,0,29,23,,,,,,,
Scratches,84,Finn Ostmark,RW,DD,DD,0,44,49,57,45,49,55,59,58,61,59,37,60,61,68,59,62,46,29,434000,5,9,0,23,1,1,-6,0,0,0,0,28,19,,,,,,,
Scratches,77,Ingo Thalberg,LW,S3,,3,88,60,54,58,60,56,53,66,53,66,43,70,66,73,64,66,54,30,903000,2,30,3,63,0,3,-1,0,0,0,0,60,49,,,,,,,
Scratches,30,Leif Tordor,RW,,,0,100,48,52,57,47,57,50,62,50,57,42,63,55,64,59,61,50,25,223000,3,22,0,49,2,2,-7,0,0,0,0,64,46,,,,,,,
Scratches,90,Mads Wenholt,LW,,,0,89,60,58,47,55,58,56,57,58,59,50,54,74,59,60,61,53,30,303000,4,22,2,40,3,5,2,0,0,0,0,40,39,,,,,,,
Scratches,65,Noel Kesberg,LW,1M,1M,0,62,65,60,62,67,54,62,67,60,59,53,68,55,75,67,67,59,26,675000,2,12,1,20,1,2,5,0,0,0,0,21,31,,,,,,,
Farm Roster,49,Arlo Marstrom,RW,,,0,98,57,60,54,56,45,53,51,58,59,43,54,56,51,59,60,51,25,258000,5,3,0,6,0,0,-2,0,0,0,0,6,16,,,,,,,
Farm Roster,38,Cass Eldgard,LW,R,,0,92,41,60,48,46,52,40,52,47,50,44,53,24,31,53,55,46,20,477000,1,6,1,26,1,2,1,0,0,0,0,15,15,,,,,,,
Farm Roster,4,Eli Quorstrom,D,R,,0,89,58,44,69,47,47,63,54,61,60,56,49,23,39,61,59,57,19,317000,3,10,1,22,1,2,7,0,0,0,0,28,27,,,,,,,
Farm Roster,17,Falk Quorholt,RW,,,0,98,47,64,58,60,47,56,55,55,62,39,55,72,70,60,61,49,29,409000,3,14,3,30,1,4,4,0,0,0,0,35,23,,,,,,,
Farm Roster,10,Gray Drodor,G,R,,0,93,48,59,51,46,50,60,57,40,51,,,15,38,50,46,43,18,318000,4,1,0,0,,,,,,,,,,0,1,0,60,2,26,0
Farm Roster,42,Jory Ulmark,LW,R,,0,94,53,63,40,57,43,46,57,49,50,39,57,28,39,55,58,46,21,584000,1,7,1,18,1,2,6,0,0,0,0,23,17,,,,,,,
Farm Roster,75,Sig Kesov,D,R,,0,91,50,56,50,48,54,51,43,53,56,58,40,17,38,55,54,52,19,306000,5,10,2,26,0,2,4,0,0,0,0,10,29,,,,,,,
Farm Roster,21,Teo Ulander,C,R,,0,92,47,61,48,49,47,56,63,49,57,46,63,26,51,58,61,50,20,291000,3,5,0,19,0,0,-2,0,0,0,0,5,16,,,,,,,
Farm Roster,83,Wes Fenvik,C,R,,0,95,67,66,67,58,59,58,61,63,59,48,68,32,67,66,68,58,21,847000,3,3,0,15,0,0,-7,0,0,0,0,3,17,,,,,,,
)pin"));
}

TEST_F(SampleRoster, CopyRosterPutsTheWorkingListsOnTheClipboard) {
  // A scratch dressed, not yet kept: the copy shows him where the GM put him.
  auto& scratches = form.GetTable(ctl::kLists, roster::Roster::kScratchList);
  // The name cell holds the padded stored name, so the row is matched by prefix: rfind(…, 0) == 0
  // is a starts-with test. The loop stops at the first match.
  int row = -1;
  for (int r = 0; r < scratches.RowCount() && row < 0; ++r)
    if (scratches.Cell(r, roster::RosterColumnIndex(roster::kNameColumn)).rfind("Finn Morsek", 0) ==
        0)
      row = r;
  ASSERT_GE(row, 0);
  // One click selects only him. Move button 1 sends a selected scratch up to the game roster, as
  // the table tests also show.
  scratches.Click(row);
  form.GetButton(ctl::kMove, 1).Click();
  // Copy Roster reads the working lists, so the move shows even though it has not been kept.
  form.GetMenu(ctl::kCopyRoster).Click();
  // A single clipboard entry carries both forms, text and HTML.
  ASSERT_EQ(toolkit.clipboard.size(), 1u);
  const auto heading = app::HeadingOf(*session);
  EXPECT_EQ(toolkit.clipboard[0].text, roster::RosterText(heading, Slot(), window->Work()));
  EXPECT_EQ(toolkit.clipboard[0].html, roster::RosterHtml(heading, Slot(), window->Work()));
  const std::string& text = toolkit.clipboard[0].text;
  // Dressing one scratch gives 20 + 1 = 21 on the game roster and 6 − 1 = 5 scratches. His name
  // now comes before the Scratches heading.
  EXPECT_NE(text.find("Game Roster (21)"), std::string::npos) << text;
  EXPECT_LT(text.find("Finn Morsek"), text.find("Scratches (5)")) << text;
  // Copying neither keeps nor discards the move, so the window still reports a change.
  EXPECT_TRUE(window->RosterChanged());
}

TEST_F(SampleRoster, PrintShowsThePortraitSheetOfTheThreeLists) {
  // Print goes through the toolkit's preview, which is recorded rather than shown.
  form.GetMenu(ctl::kPrint).Click();
  ASSERT_EQ(toolkit.previews.size(), 1u);
  const auto& sheet = toolkit.previews[0];
  EXPECT_FALSE(sheet.Landscape);
  EXPECT_EQ(sheet.Title, "Hazewold roster");
  // The preview holds exactly the HTML from RosterSheet, so these checks only pin its order and
  // contents.
  EXPECT_EQ(sheet.Html, roster::RosterSheet(app::HeadingOf(*session), Slot(), window->Work()).Html);
  // Each part is searched from where the previous one was found, so the parts must appear in this
  // order. On a miss, `at` stays put so the remaining parts are still checked and each missing
  // part is reported on its own.
  std::size_t at = 0;
  for (const char* part :
       {"<h2>Hazewold roster</h2>", "Frostfall Hockey League, 13 December 2026",
        "<h3>Game Roster (20)</h3>", "<h3>Scratches (6)</h3>", "<h3>Farm Roster (9)</h3>"}) {
    const std::size_t found = sheet.Html.find(part, at);
    EXPECT_NE(found, std::string::npos) << part;
    at = found == std::string::npos ? at : found;
  }
  for (const auto& player : Slot().Places) {
    // Only players that Listed accepts are expected on the sheet. The name goes through the same
    // Condense and ToScreen calls before it is looked for in a name cell.
    if (!roster::Listed(player)) continue;
    const std::string name = league::ToScreen(league::Condense(player.PlayerName.Raw()));
    EXPECT_NE(sheet.Html.find("<td>" + name + "</td>"), std::string::npos) << name;
  }
}

TEST_F(SampleRoster, ExportPdfAndExportRosterWriteWhereTheGmChose) {
  // The queued answer to the next save dialog has no extension. The check below expects the PDF at
  // sheet.pdf.
  toolkit.saveFiles.push_back((dir.Path() / "sheet").string());
  form.GetMenu(ctl::kExportPdf).Click();
  // The file must hold exactly the bytes the fake toolkit produced for the PDF.
  EXPECT_EQ(ReadFile(dir.Path() / "sheet.pdf"), toolkit.pdf);
  ASSERT_EQ(toolkit.pdfs.size(), 1u);
  EXPECT_FALSE(toolkit.pdfs[0].Landscape);
  // The proposed file name is built from the team name.
  EXPECT_EQ(toolkit.saveDialogs.back().FileName, "Hazewold roster.pdf");
  // The league's folder is proposed.
  EXPECT_EQ(toolkit.saveDialogs.back().Folder, dir.Path().string());

  // This answer already ends in .csv, and the file is expected at team.csv itself, so no second
  // extension is added.
  toolkit.saveFiles.push_back((dir.Path() / "team.csv").string());
  form.GetMenu(ctl::kExportRoster).Click();
  EXPECT_EQ(toolkit.saveDialogs.back().Title, "Export Roster");
  EXPECT_EQ(toolkit.saveDialogs.back().FileName, "Hazewold roster.csv");
  EXPECT_EQ(toolkit.saveDialogs.back().Filter, "CSV Files|*.csv|All Files|*.*");
  // The export writes exactly what RosterCsv returns, BOM-free comparison included.
  EXPECT_EQ(ReadFile(dir.Path() / "team.csv"), roster::RosterCsv(Slot(), window->Work()));
  // The second message confirms the CSV and quotes the full path chosen in the dialog.
  ASSERT_EQ(toolkit.messages.size(), 2u);
  EXPECT_EQ(toolkit.messages[1].text,
            "The roster was saved to " + (dir.Path() / "team.csv").string());
  // Exporting does not mark the roster as changed.
  EXPECT_FALSE(window->RosterChanged());
}

// A field is quoted only when it holds a comma, a double quote, CR or LF. Inner quotes are
// doubled: Dan "Ice" Roy is written as "Dan ""Ice"" Roy". Empty text, a leading minus sign and
// non-ASCII bytes pass through bare.
TEST(CsvField, QuotesOnlyWhatMustBeQuoted) {
  const struct {
    const char* field;
    const char* written;
  } cases[] = {
      {"", ""},
      {"Cass Rasvik", "Cass Rasvik"},
      {"-9", "-9"},
      {"Smith, Jr.", "\"Smith, Jr.\""},
      {"Dan \"Ice\" Roy", "\"Dan \"\"Ice\"\" Roy\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"line\nfeed", "\"line\nfeed\""},
      {"Zo\xC3\xAB", "Zo\xC3\xAB"},
  };
  // Streaming the input names the failing case in the test output.
  for (const auto& c : cases) EXPECT_EQ(roster::CsvField(c.field), c.written) << c.field;
}

}  // namespace
