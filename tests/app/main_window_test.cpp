/*
 * Drives app::Main through a fake form and toolkit, over leagues written to a temporary folder.
 * That folder is also the application folder, which holds orb.def, the pointer file naming the
 * league loaded last. Each test queues the toolkit's answers, typed inputs and chosen files, then
 * clicks a menu, list or label. It then reads back the messages, modal windows and dialogs the
 * toolkit recorded, the form's captions, the session and the files on disk. The tests cover
 * start-up, the division and team lists, renaming, load, save and exit, the remembered teams,
 * failing disks, an unfinished save and the instance lock.
 */
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/instance_lock.h"
#include "app/main_window_controls.h"
#include "app/my_team.h"
#include "app/session.h"
#include "app/working_copies.h"
#include "league/codecs.h"
#include "league/path_text.h"
#include "league/text.h"
#include "sample_league.h"
#include "support/failing_fs.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace {

namespace ctl = app::main_window_controls;

namespace fs = std::filesystem;
using ui::WindowId;

// The second half of the not-accessible message. The missing league's path, empty when there is no
// pointer file, goes between the first line and this tail.
const char* const kNotAccessibleTail =
    "\nare not accessible.\nRink Desk will search for other league files.";

// Stands in for the instance lock: Acquire returns the fixed value it was given, true for a lock
// that is free.
class FakeLock : public app::InstanceLock {
 public:
  explicit FakeLock(bool free) : free_(free) {}
  bool Acquire() override { return free_; }

 private:
  bool free_;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}

// The league name is taken as the first 25 bytes of the league file, padded with blanks, as the
// rename tests show.
std::string StoredLeagueName(const fs::path& lge) {
  const std::string bytes = ReadFile(lge);
  return bytes.substr(0, 25);
}

// Writes six teams with seed 2002 unless told otherwise, creating the base's folder first.
void WriteLeague(const fs::path& base, int teams = 6, std::uint32_t seed = 2002) {
  fs::create_directories(base.parent_path());
  // The generator will not write a league called "default": write it aside and rename it.
  // Names as UTF-8 throughout, which Windows' narrow names are not.
  const std::string asideName = "aside-" + league::PathText(base.filename());
  const fs::path aside = base.parent_path() / league::TextPath(asideName);
  ASSERT_TRUE(sample::WriteSampleLeague(aside, {teams, seed}).Ok()) << base;
  // Every file of the aside league, named aside-Name followed by a dot, is renamed to the base
  // plus the same extension; aside-default.lge, for example, becomes default.lge. The dot keeps
  // out another league whose name merely begins the same way.
  for (const auto& entry : fs::directory_iterator(base.parent_path())) {
    const std::string name = league::PathText(entry.path().filename());
    if (name.rfind(asideName + ".", 0) != 0) continue;
    fs::rename(entry.path(),
               league::TextPath(league::PathText(base) + name.substr(asideName.size())));
  }
}

class MainWindowTest : public ::testing::Test {
 protected:
  // The temporary folder serves as the application folder, where orb.def and the team memory are
  // read and written.
  MainWindowTest() : session(dir.Path()), main(session, form, toolkit) {}

  fs::path App(const std::string& name) const { return dir.Path() / name; }
  // Writes the pointer file as one CRLF-ended line naming base.
  void PointTo(const fs::path& base) { WriteFile(App("orb.def"), base.string() + "\r\n"); }
  // The lock lives only for this call. shown counts how often StartUp asks for the window to be
  // shown.
  bool StartUp(bool lockFree = true) {
    FakeLock lock(lockFree);
    return main.StartUp(lock, [this] { ++shown; });
  }
  test::FakeList& Divs(int c) { return form.GetList(ctl::kDivisions, c); }
  test::FakeList& Teams(int c) { return form.GetList(ctl::kTeams, c); }

  test::TempDir dir;
  test::FakeForm form{ctl::kControls};
  test::FakeToolkit toolkit;
  app::Session session;
  app::Main main;
  int shown = 0;
};

// ---- start-up ----------------------------------------------------------------

TEST_F(MainWindowTest, SecondCopyIsRefusedBeforeAnythingElse) {
  WriteLeague(App("Sample"));
  // With the lock held elsewhere, StartUp returns false after one critical message. The window is
  // never shown and no league is loaded.
  EXPECT_FALSE(StartUp(false));
  ASSERT_EQ(toolkit.messages.size(), 1u);
  const auto& m = toolkit.messages[0];
  EXPECT_EQ(m.text,
            "There's already a copy of Rink Desk running. To ensure no files will be corrupted, "
            "you cannot start a new instance.");
  EXPECT_EQ(m.title, "Cannot start a new copy of Rink Desk");
  EXPECT_EQ(m.icon, ui::Icon::Critical);
  EXPECT_EQ(m.buttons, ui::Buttons::Ok);
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(session.LeagueLoaded);
  EXPECT_FALSE(fs::exists(App("swp.t")));
}

// A second start knocks at the running copy first; the refusal is shown only
// when nobody answers.
TEST_F(MainWindowTest, SecondCopyWakesTheRunningOneOrIsRefused) {
  WriteLeague(App("Sample"));
  for (const bool answered : {true, false}) {
    SCOPED_TRACE(answered);
    toolkit.messages.clear();
    int knocks = 0;
    FakeLock lock(false);
    // The third argument knocks at the running copy, and its answer decides whether the refusal is
    // shown.
    EXPECT_FALSE(main.StartUp(
        lock, [this] { ++shown; },
        [&] {
          ++knocks;
          return answered;
        }));
    EXPECT_EQ(knocks, 1);
    // An answered knock ends start-up quietly; an unanswered one falls back to the refusal
    // message.
    EXPECT_EQ(toolkit.messages.size(), answered ? 0u : 1u);
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(session.LeagueLoaded);
  }
  // The copy that holds the lock knocks nowhere.
  FakeLock free(true);
  int knocks = 0;
  // This knock would return true if called. knocks staying 0 shows that a free lock never calls
  // it.
  EXPECT_TRUE(main.StartUp(free, {}, [&] { return ++knocks > 0; }));
  EXPECT_EQ(knocks, 0);
}

TEST_F(MainWindowTest, PointerFileLeagueLoadsWithoutAWord) {
  const fs::path base = dir.Path() / "leagues" / "Alpha";
  WriteLeague(base);
  // The search would find this league in the application folder, but the pointer's league exists,
  // so it is never loaded.
  WriteLeague(App("Other"));  // never looked at: the pointer's league exists
  // Blanks around the path, and everything from the comma on, are dropped.
  WriteFile(App("orb.def"), "  " + base.string() + "  ,ignored\r\n");
  EXPECT_TRUE(StartUp());
  EXPECT_TRUE(toolkit.messages.empty()) << toolkit.Texts().front();
  EXPECT_EQ(shown, 1);
  ASSERT_TRUE(session.LeagueLoaded);
  EXPECT_EQ(session.LeagueBase, base.string());
  EXPECT_EQ(session.LeagueTitle, "Alpha");
  EXPECT_EQ(form.caption, base.string());
  EXPECT_EQ(form.GetLabel(ctl::kLeagueName).caption, league::Show(session.League.LeagueName));
  EXPECT_EQ(form.GetLabel(ctl::kConferenceNames[0]).caption,
            league::Show(session.League.Conferences[0].ConfName));
  EXPECT_EQ(form.GetLabel(ctl::kConferenceNames[1]).caption,
            league::Show(session.League.Conferences[1].ConfName));
  EXPECT_GT(Teams(0).Count() + Teams(1).Count(), 0);
  // The admin menus stay hidden, while the commands a GM uses are visible.
  for (const std::string_view name : ctl::kAdminMenus)
    EXPECT_FALSE(form.GetMenu(name).visible) << name;
  for (const std::string_view name : {ctl::kMenuLoad, ctl::kMenuExit, ctl::kMenuViewTeam,
                                      ctl::kMenuSetRoster, ctl::kMenuSetLines, ctl::kMenuAbout})
    EXPECT_TRUE(form.GetMenu(name).visible) << name;
}

TEST_F(MainWindowTest, MissingPointerFileSearchesTheApplicationFolder) {
  WriteLeague(App("Found"));
  EXPECT_TRUE(StartUp());
  ASSERT_EQ(toolkit.messages.size(), 1u);
  // Without a pointer file the path in the message is empty. The search of the application folder
  // then finds Found.
  EXPECT_EQ(toolkit.messages[0].text,
            std::string("The last league files you loaded, \n") + kNotAccessibleTail);
  EXPECT_EQ(toolkit.messages[0].title, "Load League");
  EXPECT_EQ(toolkit.messages[0].icon, ui::Icon::Critical);
  EXPECT_TRUE(session.LeagueLoaded);
  EXPECT_EQ(session.LeagueBase, App("Found").string());
  EXPECT_EQ(session.LeagueTitle, "Found");
  // The league found is remembered for next time.
  EXPECT_EQ(app::PointerFileValue(ReadFile(App("orb.def"))), App("Found").string());
}

TEST_F(MainWindowTest, PointerToADeletedLeagueNamesItOnItsOwnLine) {
  const fs::path gone = dir.Path() / "old" / "Gone";
  WriteLeague(gone);
  // Without its league file the pointed-to league is not accessible, though its other files
  // remain.
  fs::remove(gone.string() + ".lge");
  PointTo(gone);
  WriteLeague(App("Found"));
  EXPECT_TRUE(StartUp());
  ASSERT_EQ(toolkit.messages.size(), 1u);
  EXPECT_EQ(toolkit.messages[0].text,
            "The last league files you loaded, \n" + gone.string() + kNotAccessibleTail);
  EXPECT_EQ(session.LeagueBase, App("Found").string());
}

TEST_F(MainWindowTest, SearchSkipsOnlyTheExactDefaultName) {
  // Team counts differ, so TeamCount tells which league loaded. Only the lowercase default is
  // skipped, and Default sorts before zeta.
  WriteLeague(App("default"), 4, 1);
  WriteLeague(App("Default"), 6, 2);
  WriteLeague(App("zeta"), 8, 3);
  EXPECT_TRUE(StartUp());
  EXPECT_EQ(session.LeagueBase, App("Default").string());
  EXPECT_EQ(session.League.TeamCount, 6);
}

TEST_F(MainWindowTest, NoLeagueFoundLeavesAnEmptyWindow) {
  // The only league is named default and so is skipped, and notes.lgx does not end in .lge, so the
  // search finds nothing.
  WriteLeague(App("default"));  // skipped
  WriteFile(App("notes.lgx"), "x");
  EXPECT_TRUE(StartUp());
  // The first message is the not-accessible one, since there is no pointer file; the second says
  // the search failed.
  ASSERT_EQ(toolkit.messages.size(), 2u);
  EXPECT_EQ(toolkit.messages[1].text,
            "Searching " + dir.Path().string() +
                " did not reveal any league files.\nYou must load new league files using the "
                "File|Load menu.");
  EXPECT_EQ(toolkit.messages[1].title, "Load Local League Files");
  EXPECT_EQ(toolkit.messages[1].icon, ui::Icon::Critical);
  EXPECT_EQ(toolkit.messages[1].buttons, ui::Buttons::Ok);
  EXPECT_FALSE(session.LeagueLoaded);
  EXPECT_EQ(form.caption, app::kAppTitle);
  EXPECT_EQ(Divs(0).Count() + Divs(1).Count() + Teams(0).Count() + Teams(1).Count(), 0);
  // Without a league the team commands open nothing, not even on old working copies.
  WriteLeague(App("elsewhere/Old"));
  // Each team command returns without opening a window while no league is loaded, even though a
  // league now exists in the folder.
  main.ViewTeam();
  main.SetGameRoster();
  main.SetLines();
  EXPECT_TRUE(toolkit.modals.empty());
}

TEST_F(MainWindowTest, ALeagueThatFailsToLoadGivesTheInitializationError) {
  WriteLeague(App("Broken"));
  std::string lge = ReadFile(App("Broken.lge"));
  lge[25] = 60;  // LastTeamIndex beyond 50 teams
  WriteFile(App("Broken.lge"), lge);
  PointTo(App("Broken"));
  // A damaged league still lets start-up return true, with the initialization error shown instead
  // of a league.
  EXPECT_TRUE(StartUp());
  ASSERT_EQ(toolkit.messages.size(), 1u);
  EXPECT_EQ(toolkit.messages[0].text,
            "An unexpected error occurred in the initialization of Rink Desk.");
  EXPECT_EQ(toolkit.messages[0].title, "Load League");
  EXPECT_EQ(toolkit.messages[0].icon, ui::Icon::Critical);
  EXPECT_FALSE(session.LeagueLoaded);
  EXPECT_EQ(shown, 1);  // the window stays open
}

// A league whose path holds a comma or ends in a blank is written in quotes,
// so the start-up reader gets the whole path back; any other path is written
// as it is.
TEST_F(MainWindowTest, ThePointerFileKeepsAnyLeaguePath) {
  // A path with a comma or a trailing blank is quoted. Quotes inside a path that needs no quoting
  // are written as they are.
  const struct {
    const char* name;
    bool quoted;
  } cases[] = {
      {"Plain League", false},
      {"Big, Bad League", true},
      {"Trailing ", true},
      {"Quote \"Marks\"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path base = dir.Path() / "leagues" / c.name;
    WriteLeague(base);
    {
      // A separate session loads the league and writes the pointer file as a load does; it is
      // destroyed before the check.
      app::Session loader(dir.Path());
      ASSERT_TRUE(loader.LoadLg(base.string()).Ok());
    }
    // One line, the league loaded last.
    const std::string written = ReadFile(App("orb.def"));
    EXPECT_EQ(written, c.quoted ? "\"" + base.string() + "\"\r\n" : base.string() + "\r\n");

    // A fresh form, toolkit, session and Main start up from the written pointer file alone, and
    // must reach the same base without any message.
    test::FakeForm startForm{ctl::kControls};
    test::FakeToolkit startToolkit;
    app::Session started(dir.Path());
    app::Main startMain(started, startForm, startToolkit);
    FakeLock lock(true);
    EXPECT_TRUE(startMain.StartUp(lock, {}));
    EXPECT_TRUE(startToolkit.messages.empty()) << startToolkit.Texts().front();
    EXPECT_EQ(started.LeagueBase, base.string());
  }
}

TEST(PointerFileLine, IsReadBackWhole) {
  const struct {
    const char* base;
    const char* line;
  } cases[] = {
      {"/a/League", "/a/League"},
      {"/a/Big, Bad League", "\"/a/Big, Bad League\""},
      {" leading", "\" leading\""},
      {"trailing ", "\"trailing \""},
      {"\"quoted\" start", "\"quoted\" start"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base);
    EXPECT_EQ(app::PointerFileLine(c.base), c.line);
    // A base that starts with a quote is written unchanged, so reading it back would take its
    // quotes as quoting; only the writing side is checked there.
    if (c.base[0] != '"') {  // a leading quote with quotes inside cannot be carried
      EXPECT_EQ(app::PointerFileValue(std::string(c.line) + "\r\n"), c.base);
    }
  }
}

TEST(PointerFileValue, TakesTheFirstLineTrimmedUpToAComma) {
  const struct {
    const char* contents;
    const char* value;
  } cases[] = {
      {"/a/League\r\n", "/a/League"},
      {"   /a/League   \r\nsecond line", "/a/League"},
      {"/a/League,42\r\n", "/a/League"},
      {"\"/a/Big, Bad League\"\r\n", "/a/Big, Bad League"},
      {"", ""},
      {"   \r\n/a/League", ""},
  };
  // An empty file gives an empty value. So does a first line of blanks, even when the second line
  // holds a path.
  for (const auto& c : cases) EXPECT_EQ(app::PointerFileValue(c.contents), c.value) << c.contents;
}

// Compared upper-cased, b.lge and A.LGE become B.LGE and A.LGE, so A.LGE is found. Names must end
// in .lge in any case, and only the exact name default.lge is passed over, not DEFAULT.LGE.
TEST(FindLeagueFile, FirstLeagueInNameOrderIgnoringCaseButDefault) {
  const struct {
    std::vector<std::string> names;
    const char* found;
  } cases[] = {
      {{"zeta.lge", "Beta.lge", "alpha.lge"}, "alpha.lge"},
      {{"default.lge", "Default.lge"}, "Default.lge"},
      {{"default.lge", "DEFAULT.LGE"}, "DEFAULT.LGE"},
      {{"default.lge"}, ""},
      {{"a.tms", "b.lgex", "lge", "c.lg"}, ""},
      {{"b.lge", "A.LGE"}, "A.LGE"},
      // Compared upper-cased: the characters between 'Z' and 'a' sort after every letter.
      {{"_old.lge", "new.lge"}, "new.lge"},
      {{"[2001].lge", "zulu.lge"}, "zulu.lge"},
      {{"Zed.lge", "^hat.lge", "~x.lge"}, "Zed.lge"},
  };
  for (const auto& c : cases) EXPECT_EQ(app::FindLeagueFile(c.names), c.found) << c.found;
}

// ---- lists ---------------------------------------------------------------------

class MainListsTest : public MainWindowTest {
 protected:
  // The teams whose entries are selected, over both lists.
  std::vector<int> SelectedTeams() {
    // Collects the team index stored as item data of every selected entry in both team lists,
    // conference 0 first.
    std::vector<int> selected;
    for (int c = 0; c < 2; ++c) {
      for (int e = 0; e < Teams(c).Count(); ++e)
        if (Teams(c).Selected(e)) selected.push_back(Teams(c).ItemData(e));
    }
    return selected;
  }
  std::string Status() { return form.GetLabel(ctl::kCurrentTeam).caption; }

  void SetUp() override {
    // A hand-built league with no files behind it: conference 0 has North and South, conference 1
    // only Pacific.
    session.League = app::DefaultLeague();
    session.League.Conferences[0].ConfName.Store("EASTERN");
    session.League.Conferences[0].DivisionCount = 2;
    session.League.Conferences[0].Divisions[0].DivName.Store("North");
    session.League.Conferences[0].Divisions[1].DivName.Store("South");
    session.League.Conferences[1].DivisionCount = 1;
    session.League.Conferences[1].Divisions[0].DivName.Store("Pacific");
    struct Team {
      const char* name;
      int conference, division;
    };
    // Drifters sits in division 3, which conference 0 lacks, and Hawks in conference 2, which has
    // no list. Both check that teams can be left out of every list.
    const Team teams[] = {{"Bears", 0, 1}, {"Colts", 0, 0}, {"Drifters", 0, 3}, {"Eagles", 1, 0},
                          {"Foxes", 0, 1}, {"Gulls", 1, 0}, {"Hawks", 2, 0}};
    session.League.TeamCount = 7;
    for (std::size_t i = 0; i < 7; ++i) {
      session.Teams[i].TeamName.Store(teams[i].name);
      session.Teams[i].Conference = static_cast<league::Byte>(teams[i].conference);
      session.Teams[i].Division = static_cast<league::Byte>(teams[i].division);
    }
    // The base has no files behind it; the session is marked loaded so the lists fill.
    session.LeagueBase = (dir.Path() / "Mini").string();
    session.LeagueLoaded = true;
  }
};

TEST_F(MainListsTest, LoadSelectsTheFirstDivisionsAndOnlyTheCurrentTeam) {
  main.RefreshAfterLoad();
  // Division names are padded to ten characters.
  EXPECT_EQ(Divs(0).Texts(), (std::vector<std::string>{"North     ", "South     "}));
  EXPECT_EQ(Divs(1).Texts(), (std::vector<std::string>{"Pacific   "}));
  EXPECT_EQ(Divs(0).ListIndex(), 0);
  EXPECT_EQ(Divs(1).ListIndex(), 0);
  EXPECT_EQ(Teams(0).Texts(), (std::vector<std::string>{"Colts     "}));
  // Pacific holds Eagles and Gulls, teams 3 and 5, in index order.
  EXPECT_EQ(Teams(1).Datas(), (std::vector<int>{3, 5}));
  EXPECT_EQ(session.CurrentTeam, 3);  // the first team of conference 1
  EXPECT_EQ(SelectedTeams(), (std::vector<int>{3}));
  EXPECT_EQ(Status(), "Current team: Eagles");
  EXPECT_EQ(form.caption, session.LeagueBase);
  EXPECT_EQ(form.GetLabel(ctl::kConferenceNames[0]).caption, "EASTERN     ");
}

TEST_F(MainListsTest, EmptySecondConferenceLeavesTheFirstConferencesTeamCurrent) {
  // Eagles moves to a division conference 1 lacks, and Gulls to South, so conference 1's list is
  // empty. The current team then comes from conference 0's first division: Colts, team 1.
  session.Teams[3].Division = 1;
  session.Teams[5].Conference = 0;
  session.Teams[5].Division = 1;
  main.RefreshAfterLoad();
  EXPECT_EQ(Teams(1).Count(), 0);
  EXPECT_EQ(session.CurrentTeam, 1);
  EXPECT_EQ(SelectedTeams(), (std::vector<int>{1}));
  EXPECT_EQ(Status(), "Current team: Colts");
}

// Whatever the GM clicks, one team entry at most looks selected, it is the
// current team, and the status line names the current team.
TEST_F(MainListsTest, OneCurrentTeamThroughTeamAndDivisionClicks) {
  main.RefreshAfterLoad();
  struct Step {
    const char* what;
    bool division;  // a division click, else a team click
    int conference, index;
    int current;
    std::vector<int> selected;
    const char* status;
  };
  // Each step clicks, then checks the current team, the selected entries and the status. Clicking
  // North shows only Colts, so nothing is selected while Foxes stays current. Clicking Pacific
  // leaves South showing with Foxes selected.
  const Step steps[] = {
      {"a team of conference 0", false, 0, 0, 1, {1}, "Current team: Colts"},
      {"back to conference 1", false, 1, 1, 5, {5}, "Current team: Gulls"},
      {"a division without it", true, 0, 1, 5, {5}, "Current team: Gulls"},
      {"a team there", false, 0, 1, 4, {4}, "Current team: Foxes"},
      {"its division again", true, 0, 1, 4, {4}, "Current team: Foxes"},
      {"the other division", true, 0, 0, 4, {}, "Current team: Foxes"},
      {"back to it", true, 0, 1, 4, {4}, "Current team: Foxes"},
      {"conference 1's only division", true, 1, 0, 4, {4}, "Current team: Foxes"},
      // A click on the empty part of a list, or a Ctrl+click on the selected
      // entry, clears a list's selection: the current team's entry comes back.
      {"the empty part of its list", false, 0, -1, 4, {4}, "Current team: Foxes"},
      {"the empty part of the other list", false, 1, -1, 4, {4}, "Current team: Foxes"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    auto& list = step.division ? Divs(step.conference) : Teams(step.conference);
    // A team click at index -1 stands for a click on the empty part of a list.
    list.Click(step.index);
    EXPECT_EQ(session.CurrentTeam, step.current);
    EXPECT_EQ(SelectedTeams(), step.selected);
    EXPECT_EQ(Status(), step.status);
  }
}

TEST_F(MainListsTest, NoLeagueNoStatus) {
  session.LeagueLoaded = false;
  session.League.TeamCount = 0;
  main.RefreshAfterLoad();
  EXPECT_EQ(Status(), "");
}

TEST_F(MainListsTest, TeamsOfADivisionComeInIndexOrder) {
  main.RefreshAfterLoad();
  // South, conference 0's second division, lists Bears and Foxes in index order, 0 then 4, so its
  // entry 1 is Foxes.
  Divs(0).Click(1);
  EXPECT_EQ(Teams(0).Texts(), (std::vector<std::string>{"Bears     ", "Foxes     "}));
  EXPECT_EQ(Teams(0).Datas(), (std::vector<int>{0, 4}));
  Teams(0).Click(1);
  EXPECT_EQ(session.CurrentTeam, 4);
}

TEST_F(MainListsTest, TeamsOutsideTheConferencesDivisionsAreInNoList) {
  main.RefreshAfterLoad();
  // Clicking every division of both conferences in turn collects each team any list can show.
  std::vector<int> listed;
  for (int c = 0; c < 2; ++c) {
    for (int d = 0; d < Divs(c).Count(); ++d) {
      Divs(c).Click(d);
      for (int data : Teams(c).Datas()) listed.push_back(data);
    }
  }
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<int>{0, 1, 3, 4, 5}));  // not 2 (division 3), not 6 (conference 2)
}

TEST_F(MainListsTest, DoubleClickOnATeamOpensTheTeamViewForIt) {
  main.RefreshAfterLoad();
  // Entry 1 of conference 1's list is Gulls, team 5. The double-click makes it current before
  // opening its view.
  Teams(1).DblClick(1);
  EXPECT_EQ(session.CurrentTeam, 5);
  ASSERT_EQ(toolkit.modals.size(), 1u);
  EXPECT_EQ(toolkit.modals[0].first, WindowId::TeamView);
}

TEST_F(MainListsTest, TeamCommandsIgnoreACurrentTeamTheLeagueDoesNotHave) {
  // Team 9 is past the league's seven teams, so no view opens.
  session.CurrentTeam = 9;
  main.ViewTeam();
  EXPECT_TRUE(toolkit.modals.empty());
}

// ---- rename -----------------------------------------------------------------------

TEST_F(MainListsTest, RenameStoresTwentyFiveCharacters) {
  // A forty-character answer is cut to 25. A single blank is padded to 25 blanks and still counts
  // as a change. An empty answer is taken as a cancel and changes nothing.
  const struct {
    const char* answer;
    const char* stored;
    bool changed;
  } cases[] = {
      {"The Very Long League Name Of Forty Chars", "The Very Long League Name", true},
      {" ", "                         ", true},
      {"", "Mini League              ", false},  // cancelled
  };
  for (const auto& c : cases) {
    session.League.LeagueName.Store("Mini League");
    session.LeagueChanged = false;
    // The label is reset too, since each case checks the caption the rename leaves.
    form.GetLabel(ctl::kLeagueName).caption = "Mini League              ";
    toolkit.inputs = {c.answer};
    // Double-clicking the league name label starts the rename; the toolkit records the prompt and
    // title it asked with.
    form.GetLabel(ctl::kLeagueName).DblClick();
    EXPECT_EQ(toolkit.inputPrompts.back(),
              std::make_pair(std::string("New League Name"), std::string("Change League Name")));
    EXPECT_EQ(session.League.LeagueName.Raw(), c.stored) << c.answer;
    EXPECT_EQ(form.GetLabel(ctl::kLeagueName).caption, c.stored) << c.answer;
    EXPECT_EQ(session.LeagueChanged, c.changed) << c.answer;
  }
}

// ---- commands on a loaded league ----------------------------------------------------

class MainLoadedTest : public MainWindowTest {
 protected:
  void SetUp() override {
    // First has six teams, seed 11, sits in the application folder and is named by the pointer
    // file. Second has eight teams, seed 12, in another folder, to load over it.
    WriteLeague(App("First"), 6, 11);
    PointTo(App("First"));
    ASSERT_TRUE(StartUp());
    ASSERT_TRUE(session.LeagueLoaded);
    WriteLeague(dir.Path() / "other" / "Second", 8, 12);
    // The name as stored before any rename, to check that unsaved cases leave the file alone.
    originalName = StoredLeagueName(App("First.lge"));
  }

  void Rename(const std::string& name) {
    toolkit.inputs = {name};
    main.RenameLeague();
  }

  std::string originalName;
};

TEST_F(MainLoadedTest, TeamCommandsLoadSlotZeroAndOpenTheirWindows) {
  main.SetGameRoster();
  main.SetLines();
  main.ViewTeam();
  form.GetMenu(ctl::kMenuAbout).Click();
  using ui::OpenRequest;
  // Set Game Roster opens its window asking to renumber first; the others open plainly, in the
  // order called.
  const std::vector<std::pair<WindowId, OpenRequest>> expected = {
      {WindowId::Roster, OpenRequest::RenumberFirst},
      {WindowId::Lines, OpenRequest::Plain},
      {WindowId::TeamView, OpenRequest::Plain},
      {WindowId::About, OpenRequest::Plain}};
  EXPECT_EQ(toolkit.modals, expected);
  // After the team commands, slot 0 holds at least one player of the current team.
  EXPECT_TRUE(std::any_of(session.TeamSlots[0].Places.begin(), session.TeamSlots[0].Places.end(),
                          [](const league::PlayerRecord& p) { return !p.IsEmpty(); }));
}

TEST_F(MainLoadedTest, ExitWithoutChangesClosesAtOnce) {
  form.GetMenu(ctl::kMenuExit).Click();
  EXPECT_TRUE(form.closed);
  EXPECT_TRUE(toolkit.messages.empty());
}

// Exit and the close box ask to save a changed league, Cancel by default.
TEST_F(MainLoadedTest, ExitAndTheCloseBoxAskToSaveAChangedLeague) {
  const struct {
    const char* label;
    bool closeBox;
    ui::Answer answer;
    bool closed, saved;
  } cases[] = {
      {"exit yes", false, ui::Answer::Yes, true, true},
      {"exit no", false, ui::Answer::No, true, false},
      {"exit cancel", false, ui::Answer::Cancel, false, false},
      {"close box yes", true, ui::Answer::Yes, true, true},
      {"close box cancel", true, ui::Answer::Cancel, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    form.closed = false;
    toolkit.messages.clear();
    Rename("Renamed League");
    toolkit.answers = {c.answer};
    c.closeBox ? form.CloseBox() : form.GetMenu(ctl::kMenuExit).Click();

    ASSERT_EQ(toolkit.messages.size(), 1u);
    const auto& m = toolkit.messages[0];
    EXPECT_EQ(m.text, "Save Current League?");
    EXPECT_EQ(m.title, "Save League");
    EXPECT_EQ(m.icon, ui::Icon::Question);
    EXPECT_EQ(m.buttons, ui::Buttons::YesNoCancel);
    EXPECT_EQ(m.defaultButton, ui::Answer::Cancel);
    EXPECT_EQ(form.closed, c.closed);
    EXPECT_EQ(StoredLeagueName(App("First.lge")),
              c.saved ? "Renamed League           " : originalName);
    // A save clears the change mark, while No and Cancel leave it set.
    EXPECT_EQ(session.LeagueChanged, !c.saved);
    // Start from the original league file again for the next case.
    fs::remove(App("First.lge"));
    WriteLeague(App("First"), 6, 11);
    // Reloading gives the next case an unchanged league that matches the rewritten file.
    ASSERT_TRUE(session.LoadLg(App("First").string()).Ok());
  }
}

TEST_F(MainLoadedTest, LoadAsksToSaveAChangedLeague) {
  const fs::path second = dir.Path() / "other" / "Second";
  const struct {
    const char* label;
    ui::Answer answer;
    const char* chosen;  // any file of the league
    bool saved;
  } cases[] = {{"yes", ui::Answer::Yes, ".tms", true}, {"no", ui::Answer::No, ".ros", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_TRUE(session.LoadLg(App("First").string()).Ok());
    main.RefreshAfterLoad();
    Rename("Renamed League");
    toolkit.messages.clear();
    toolkit.answers = {c.answer};
    toolkit.openFiles = {second.string() + c.chosen};
    form.GetMenu(ctl::kMenuLoad).Click();

    ASSERT_EQ(toolkit.messages.size(), 1u);
    EXPECT_EQ(toolkit.messages[0].text, "Save Current League?");
    EXPECT_EQ(toolkit.messages[0].title, "Save League");
    EXPECT_EQ(toolkit.messages[0].icon, ui::Icon::Question);
    // Load asks Yes or No only, without the Cancel that Exit offers.
    EXPECT_EQ(toolkit.messages[0].buttons, ui::Buttons::YesNo);
    const auto& dialog = toolkit.openDialogs.back();
    EXPECT_EQ(dialog.Title, "Load League");
    EXPECT_EQ(dialog.Filter, "All Files|*.*|League Files|*.tms");
    EXPECT_EQ(dialog.FilterIndex, 2);

    EXPECT_EQ(StoredLeagueName(App("First.lge")),
              c.saved ? "Renamed League           " : originalName);
    EXPECT_EQ(session.LeagueBase, second.string());
    EXPECT_EQ(session.LeagueTitle, "Second");
    EXPECT_EQ(session.League.TeamCount, 8);
    // Whether or not First was saved, the newly loaded Second starts unchanged.
    EXPECT_FALSE(session.LeagueChanged);
    EXPECT_EQ(form.caption, second.string());
    // Start from the original league file again for the next case.
    fs::remove(App("First.lge"));
    WriteLeague(App("First"), 6, 11);
  }
}

// Four characters are cut from the chosen name, not four bytes: a name whose
// last characters are not ASCII still gives the league's base.
TEST_F(MainLoadedTest, LoadCutsFourCharactersOfTheChosenName) {
  const struct {
    const char* base;
    const char* chosen;
  } cases[] = {
      {"K\xC3\xA4rp\xC3\xA4t", "K\xC3\xA4rp\xC3\xA4t.b\xC3\xA4k"},
      {"Liga", "Liga~\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"},
      {"Wolves", "Wolves\xF0\x9F\x8F\x92.tm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base);
    const fs::path base = dir.Path() / "odd" / league::TextPath(c.base);
    WriteLeague(base, 4, 7);
    toolkit.messages.clear();
    toolkit.openFiles = {league::PathText(dir.Path() / "odd") + "/" + c.chosen};
    form.GetMenu(ctl::kMenuLoad).Click();
    EXPECT_TRUE(toolkit.messages.empty()) << toolkit.Texts().front();
    // LeagueBase is text; turned back into a path, it must equal the base the league was written
    // under.
    EXPECT_EQ(league::TextPath(session.LeagueBase), base);
    EXPECT_EQ(session.LeagueTitle, c.base);
    EXPECT_EQ(session.League.TeamCount, 4);
  }
}

TEST_F(MainLoadedTest, UnchangedLeagueIsNotAskedAboutAndCancelChangesNothing) {
  // With no file queued the dialog is cancelled. Nothing is asked because nothing changed, and the
  // old league stays.
  form.GetMenu(ctl::kMenuLoad).Click();  // no file chosen
  EXPECT_TRUE(toolkit.messages.empty());
  EXPECT_EQ(toolkit.openDialogs.size(), 1u);
  EXPECT_EQ(session.LeagueBase, App("First").string());

  Rename("Kept In Memory");
  toolkit.answers = {ui::Answer::No};
  // No to saving, then a cancelled dialog: the renamed league stays in memory, still marked
  // changed.
  form.GetMenu(ctl::kMenuLoad).Click();
  EXPECT_TRUE(session.LeagueChanged);
  EXPECT_EQ(session.League.LeagueName.Raw(), "Kept In Memory           ");
  EXPECT_EQ(form.caption, App("First").string());
}

TEST_F(MainLoadedTest, LeagueThatCannotBeLoadedIsReportedAndThePreviousOneStays) {
  Rename("Still Here");
  toolkit.answers = {ui::Answer::No};
  // A teams file in a folder that does not exist.
  toolkit.openFiles = {(dir.Path() / "nowhere" / "Missing.tms").string()};
  form.GetMenu(ctl::kMenuLoad).Click();
  // The save question, answered No, comes first, then the load error naming Missing.lge.
  ASSERT_EQ(toolkit.messages.size(), 2u);
  EXPECT_EQ(toolkit.messages[1].title, "Load League");
  EXPECT_EQ(toolkit.messages[1].icon, ui::Icon::Critical);
  EXPECT_EQ(toolkit.messages[1].text.rfind("The league could not be loaded.\n\n", 0), 0u);
  EXPECT_NE(toolkit.messages[1].text.find("Missing.lge"), std::string::npos)
      << toolkit.messages[1].text;
  EXPECT_TRUE(session.LeagueLoaded);
  EXPECT_EQ(session.LeagueBase, App("First").string());
  EXPECT_EQ(session.LeagueTitle, "First");
  EXPECT_EQ(session.League.LeagueName.Raw(), "Still Here               ");
  EXPECT_EQ(form.caption, App("First").string());
}

// File, Save League writes the league back without a question, and the title's
// mark of unsaved changes and the item itself follow the league's changes,
// whoever makes them: the rename, an editor kept, a save, a load.
TEST_F(MainLoadedTest, SaveLeagueWritesTheChangesAndTheTitleMarkFollows) {
  auto& save = form.GetMenu(ctl::kMenuSaveLeague);
  EXPECT_FALSE(form.modified);
  EXPECT_FALSE(save.enabled);

  Rename("Saved By Ctrl S");
  EXPECT_TRUE(form.modified);
  EXPECT_TRUE(save.enabled);
  toolkit.messages.clear();
  save.Click();
  EXPECT_TRUE(toolkit.messages.empty());
  EXPECT_EQ(StoredLeagueName(App("First.lge")), "Saved By Ctrl S          ");
  EXPECT_FALSE(session.LeagueChanged);
  EXPECT_FALSE(form.modified);
  EXPECT_FALSE(save.enabled);
  EXPECT_EQ(form.caption, App("First").string());  // the mark is the desktop's, not the caption's

  // An editor that keeps its changes marks the league changed behind the window's back.
  toolkit.onShowModal = [this](WindowId, ui::OpenRequest) { session.LeagueChanged = true; };
  // Each command runs through a member pointer after the mark is cleared and the window redrawn.
  // It must leave the title mark set and Save League enabled.
  for (const auto command :
       {&app::Main::SetLines, &app::Main::SetGameRoster, &app::Main::ViewTeam}) {
    session.LeagueChanged = false;
    main.RefreshAfterLoad();
    ASSERT_FALSE(form.modified);
    (main.*command)();
    EXPECT_TRUE(form.modified);
    EXPECT_TRUE(save.enabled);
  }
  // Loading another league (No: without saving this one) starts unmarked.
  toolkit.answers = {ui::Answer::No};
  toolkit.openFiles = {(dir.Path() / "other" / "Second.tms").string()};
  main.LoadCommand();
  ASSERT_EQ(session.LeagueBase, (dir.Path() / "other" / "Second").string());
  // The new league starts without the mark and with Save League disabled.
  EXPECT_FALSE(form.modified);
  EXPECT_FALSE(save.enabled);
}

// The open dialog starts in the loaded league's folder, where the next league
// most likely is, not in the program's own (hidden) folder.
TEST_F(MainLoadedTest, LoadStartsInTheLeaguesFolder) {
  toolkit.openFiles = {(dir.Path() / "other" / "Second.tms").string()};
  main.LoadCommand();
  main.LoadCommand();  // cancelled
  ASSERT_EQ(toolkit.openDialogs.size(), 2u);
  // First lives in the application folder, so the first dialog opens there. After Second is
  // loaded, the next dialog opens in other.
  EXPECT_EQ(toolkit.openDialogs[0].Folder, dir.Path().string());
  EXPECT_EQ(toolkit.openDialogs[1].Folder, (dir.Path() / "other").string());
}

TEST_F(MainLoadedTest, HelpOpensTheManual) {
  form.GetMenu(ctl::kMenuHelpContents).Click();
  EXPECT_EQ(toolkit.helpShown, 1);
  EXPECT_TRUE(toolkit.modals.empty());
}

// ---- the GM's own team ------------------------------------------------------------

// Another team than CurrentTeam, by clicking its entry; its index.
int ClickAnotherTeam(test::FakeForm& form, const app::Session& session) {
  // Scans conference 0's list, then conference 1's, for the first entry that is not the current
  // team; selecting it makes it current.
  for (int c = 0; c < 2; ++c) {
    auto& list = form.GetList(ctl::kTeams, c);
    for (int e = 0; e < list.Count(); ++e) {
      if (list.ItemData(e) == session.CurrentTeam) continue;
      list.SetListIndex(e);
      return list.ItemData(e);
    }
  }
  // Reported as a test failure; -1 is returned so the caller can go on.
  ADD_FAILURE() << "no other team listed";
  return -1;
}

// The program started again on the same application directory.
struct Restarted {
  // A second session and Main on the same application folder, started with a free lock, so
  // start-up reads back what the first one left there.
  explicit Restarted(const fs::path& appDir) : session(appDir), main(session, form, toolkit) {
    FakeLock lock(true);
    EXPECT_TRUE(main.StartUp(lock));
  }
  test::FakeForm form{ctl::kControls};
  test::FakeToolkit toolkit;
  app::Session session;
  app::Main main;
};

TEST_F(MainLoadedTest, EachLeagueReopensWithTheTeamMadeCurrentLast) {
  const int firstDefault = session.CurrentTeam;
  const int firstChosen = ClickAnotherTeam(form, session);
  ASSERT_NE(firstChosen, firstDefault);

  toolkit.openFiles = {(dir.Path() / "other" / "Second.tms").string()};
  main.LoadCommand();
  ASSERT_EQ(session.LeagueBase, (dir.Path() / "other" / "Second").string());
  const int secondChosen = ClickAnotherTeam(form, session);

  {
    // Second was loaded last, so the pointer file names it. Its chosen team comes back as current,
    // with its name in the status line.
    Restarted again(dir.Path());  // opens Second, loaded last
    EXPECT_EQ(again.session.CurrentTeam, secondChosen);
    EXPECT_EQ(
        again.form.GetLabel(ctl::kCurrentTeam).caption,
        "Current team: " + league::Condense(again.session.Teams[secondChosen].TeamName.Raw()));
    // Loading First, here through its league file, restores the team chosen in First before the
    // restart: the choice is kept per league.
    again.toolkit.openFiles = {App("First.lge").string()};
    again.main.LoadCommand();
    EXPECT_EQ(again.session.CurrentTeam, firstChosen);
    // Its entry is the one selected.
    int selected = -1;
    // Whichever team list has a selected entry gives the selected team.
    for (int c = 0; c < 2; ++c) {
      auto& list = again.form.GetList(ctl::kTeams, c);
      if (list.ListIndex() >= 0) selected = list.ItemData(list.ListIndex());
    }
    EXPECT_EQ(selected, firstChosen);
  }
  // Kept beside the pointer file, not in it.
  EXPECT_TRUE(fs::exists(App(app::kTeamsFile)));
  // The pointer file holds no tab, while the team memory's lines are tab-separated, as the
  // TeamMemory tests show.
  EXPECT_EQ(ReadFile(App("orb.def")).find('\t'), std::string::npos);
}

TEST_F(MainLoadedTest, MyTeamIsMarkedAndEditingAnotherTeamAsksFirst) {
  auto& myTeam = form.GetMenu(ctl::kMenuMyTeam);
  const int mine = session.CurrentTeam;
  const std::string mineName = league::Condense(session.Teams[mine].TeamName.Raw());
  // Without a mark nothing is asked.
  const int other = ClickAnotherTeam(form, session);
  const std::string otherName = league::Condense(session.Teams[other].TeamName.Raw());
  main.SetGameRoster();
  EXPECT_TRUE(toolkit.messages.empty());

  // Selecting the entry of the GM's first team makes it current again before the mark is set.
  for (int c = 0; c < 2; ++c) {
    auto& list = Teams(c);
    for (int e = 0; e < list.Count(); ++e)
      if (list.ItemData(e) == mine) list.SetListIndex(e);
  }
  myTeam.Click();
  EXPECT_EQ(session.MyTeam, mine);
  EXPECT_TRUE(myTeam.checked);
  // The status line adds "(your team)" while the current team is the marked one.
  EXPECT_EQ(form.GetLabel(ctl::kCurrentTeam).caption, "Current team: " + mineName + " (your team)");
  toolkit.modals.clear();
  main.SetLines();  // his own team: no question
  EXPECT_TRUE(toolkit.messages.empty());
  EXPECT_EQ(toolkit.modals.size(), 1u);

  for (int c = 0; c < 2; ++c) {
    auto& list = Teams(c);
    for (int e = 0; e < list.Count(); ++e)
      if (list.ItemData(e) == other) list.SetListIndex(e);
  }
  // The menu's check follows the current team, so it clears once another team is current.
  EXPECT_FALSE(myTeam.checked);
  EXPECT_EQ(form.GetLabel(ctl::kCurrentTeam).caption, "Current team: " + otherName);
  const struct {
    void (app::Main::*command)();
    const char* title;
    ui::Answer answer;
    bool opened;
  } cases[] = {{&app::Main::SetGameRoster, "Set Game Roster", ui::Answer::No, false},
               {&app::Main::SetLines, "Set Lines", ui::Answer::No, false},
               {&app::Main::SetLines, "Set Lines", ui::Answer::Yes, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    toolkit.messages.clear();
    toolkit.modals.clear();
    toolkit.answers = {c.answer};
    (main.*c.command)();
    ASSERT_EQ(toolkit.messages.size(), 1u);
    const auto& m = toolkit.messages[0];
    EXPECT_EQ(m.text, otherName + " is not your team (" + mineName + " is). Edit it all the same?");
    EXPECT_EQ(m.title, c.title);
    EXPECT_EQ(m.icon, ui::Icon::Question);
    EXPECT_EQ(m.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(m.defaultButton, ui::Answer::No);
    EXPECT_EQ(toolkit.modals.size(), c.opened ? 1u : 0u);
  }

  // The mark is remembered with the league; My Team on another team moves it.
  {
    // A restart brings back both the mark and the current team, kept with the league.
    Restarted again(dir.Path());
    EXPECT_EQ(again.session.MyTeam, mine);
    EXPECT_EQ(again.session.CurrentTeam, other);
  }
  myTeam.Click();
  EXPECT_EQ(session.MyTeam, other);
  // The current team is still other, now the marked one, so this second click removes the mark and
  // gives -1.
  myTeam.Click();  // on his own team: the mark is lifted
  EXPECT_EQ(session.MyTeam, -1);
  EXPECT_FALSE(myTeam.checked);
  Restarted again(dir.Path());
  EXPECT_EQ(again.session.MyTeam, -1);
}

TEST(TeamMemory, ReadsWhatItWritesAndSkipsDamagedLines) {
  // A path holding a comma and a tab survives formatting and parsing.
  const app::TeamMemory memory = {{"/leagues/A", {3, -1}},
                                  {"C:\\GM\\B, with comma\tand tab", {0, 7}}};
  EXPECT_EQ(app::ParseTeamMemory(app::FormatTeamMemory(memory)), memory);
  const struct {
    const char* contents;
    app::TeamMemory expected;
  } cases[] = {
      {"3\t-1\t/a\n", {{"/a", {3, -1}}}},
      {"3\t-1\t/a", {{"/a", {3, -1}}}},
      {"x\t1\t/a\r\n2\t1\t/b\r\n", {{"/b", {2, 1}}}},
      {"2\t1\t\r\n2\t/c\r\n\r\n4\t4\t/d\r\n", {{"/d", {4, 4}}}},
      {"1\t1\t/e\r\n5\t-1\t/e\r\n", {{"/e", {5, -1}}}},  // the later line wins
  };
  // Lines hold the current team, the marked team and the path, tab-separated, and the last line
  // may lack its end. A line whose first field is no number, one with an empty path or only two
  // fields, and a blank line are all skipped. A path seen twice keeps its later line.
  for (const auto& c : cases) EXPECT_EQ(app::ParseTeamMemory(c.contents), c.expected) << c.contents;
}

TEST(TeamMemory, ATeamTheLeagueNoLongerHasIsNotRestored) {
  test::TempDir dir;
  app::Session session(dir.Path());
  session.LeagueLoaded = true;
  session.LeagueBase = "/x/League";
  session.League.TeamCount = 4;
  session.CurrentTeam = 2;
  // Teams 9 and 7 are out of range for four teams, so neither is restored: the current team stays
  // 2 and no team is marked.
  WriteFile(dir.Path() / app::kTeamsFile, "9\t7\t/x/League\r\n");
  EXPECT_TRUE(app::RestoreTeams(session));
  EXPECT_EQ(session.CurrentTeam, 2);
  EXPECT_EQ(session.MyTeam, -1);
  // Both indexes are in range here, so both come back.
  WriteFile(dir.Path() / app::kTeamsFile, "3\t1\t/x/League\r\n");
  EXPECT_TRUE(app::RestoreTeams(session));
  EXPECT_EQ(session.CurrentTeam, 3);
  EXPECT_EQ(session.MyTeam, 1);
}

// A save or load that fails on the disk, through a file system that breaks on demand.
class MainFailingDiskTest : public ::testing::Test {
 protected:
  // The session reads and writes through the failing file system; the form and toolkit are fakes.
  MainFailingDiskTest() : session(dir.Path(), files), main(session, form, toolkit) {}
  void SetUp() override {
    ASSERT_TRUE(sample::WriteSampleLeague(dir.Path() / "First", {6, 11}).Ok());
    ASSERT_TRUE(sample::WriteSampleLeague(dir.Path() / "Second", {8, 12}).Ok());
    ASSERT_TRUE(session.LoadLg((dir.Path() / "First").string()).Ok());
    main.RefreshAfterLoad();
  }
  test::TempDir dir;
  test::FailingFileSystem files;
  test::FakeForm form{ctl::kControls};
  test::FakeToolkit toolkit;
  app::Session session;
  app::Main main;
};

TEST_F(MainFailingDiskTest, FailedSaveIsReportedAndStopsTheCommand) {
  toolkit.inputs = {"Precious Changes"};
  main.RenameLeague();
  toolkit.answers = {ui::Answer::Yes};
  toolkit.openFiles = {(dir.Path() / "Second.tms").string()};
  // From here on the file system fails, so the save that Yes asks for fails. The Reset(0) after
  // the command lets later calls through.
  files.FailFrom(1);
  main.LoadCommand();
  files.Reset(0);
  ASSERT_EQ(toolkit.messages.size(), 2u);
  EXPECT_EQ(toolkit.messages[1].title, "Save League");
  EXPECT_EQ(toolkit.messages[1].icon, ui::Icon::Critical);
  EXPECT_EQ(toolkit.messages[1].text.rfind("The league could not be saved.\n\n", 0), 0u);
  EXPECT_GT(toolkit.messages[1].text.size(),
            std::string("The league could not be saved.\n\n").size());
  // Because the save failed, the load never reaches the open dialog, and the rename is still in
  // memory.
  EXPECT_TRUE(toolkit.openDialogs.empty());  // the command stopped
  EXPECT_TRUE(session.LeagueChanged);
  EXPECT_EQ(session.League.LeagueName.Raw(), "Precious Changes         ");
  EXPECT_EQ(session.LeagueBase, (dir.Path() / "First").string());
}

TEST_F(MainFailingDiskTest, AFailedSaveOnExitNamesTheFileAndStaysOpen) {
  toolkit.inputs = {"Precious Changes"};
  main.RenameLeague();
  toolkit.answers = {ui::Answer::Yes};
  files.FailFrom(1);
  main.Exit();
  files.Reset(0);
  ASSERT_EQ(toolkit.messages.size(), 2u);
  EXPECT_EQ(toolkit.messages[1].title, "Save League");
  EXPECT_EQ(toolkit.messages[1].icon, ui::Icon::Critical);
  EXPECT_EQ(toolkit.messages[1].text.rfind("The league could not be saved.\n\n", 0), 0u);
  // The first file a save touches: the look at the league's files before it writes.
  EXPECT_NE(toolkit.messages[1].text.find((dir.Path() / "First.tms").string()), std::string::npos)
      << toolkit.messages[1].text;
  // The window stays open because the save failed.
  EXPECT_FALSE(form.closed);
  EXPECT_TRUE(session.LeagueChanged);
  EXPECT_EQ(session.League.LeagueName.Raw(), "Precious Changes         ");
}

TEST_F(MainFailingDiskTest, AFailedSaveLeagueKeepsTheChangesMarked) {
  toolkit.inputs = {"Precious Changes"};
  main.RenameLeague();
  files.FailFrom(1);
  // Save League asks nothing, fails, and leaves the change mark, the title mark and the menu item
  // as they were.
  form.GetMenu(ctl::kMenuSaveLeague).Click();
  files.Reset(0);
  ASSERT_EQ(toolkit.messages.size(), 1u);
  EXPECT_EQ(toolkit.messages[0].title, "Save League");
  EXPECT_EQ(toolkit.messages[0].text.rfind("The league could not be saved.\n\n", 0), 0u);
  EXPECT_TRUE(session.LeagueChanged);
  EXPECT_TRUE(form.modified);
  EXPECT_TRUE(form.GetMenu(ctl::kMenuSaveLeague).enabled);
}

TEST_F(MainFailingDiskTest, LoadFailingPartWayShowsNoLeague) {
  // Count the calls of loading the second league over the first, then fail the
  // last of them (by then the working copies have changed).
  files.Reset(0);
  // Loading Second over First, with nothing failing, gives the number of calls such a load makes.
  ASSERT_TRUE(session.LoadLg((dir.Path() / "Second").string()).Ok());
  const int calls = files.Calls();
  // First is loaded back, so the command below starts from the same state that was counted.
  ASSERT_TRUE(session.LoadLg((dir.Path() / "First").string()).Ok());
  main.RefreshAfterLoad();
  files.Reset(calls);
  toolkit.openFiles = {(dir.Path() / "Second.tms").string()};
  main.LoadCommand();
  files.Reset(0);
  ASSERT_EQ(toolkit.messages.size(), 1u);
  EXPECT_EQ(toolkit.messages[0].title, "Load League");
  // A load that fails part way leaves no league: the caption, name and lists are empty, and no
  // editor opens.
  EXPECT_FALSE(session.LeagueLoaded);
  EXPECT_EQ(form.caption, app::kAppTitle);
  EXPECT_EQ(form.GetLabel(ctl::kLeagueName).caption, "");
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(form.GetList(ctl::kDivisions, c).Count(), 0);
    EXPECT_EQ(form.GetList(ctl::kTeams, c).Count(), 0);
  }
  main.SetLines();
  EXPECT_TRUE(toolkit.modals.empty());
}

// ---- the single-instance lock -------------------------------------------------------------

// A save whose last renames the system refuses (an immutable file) leaves a
// change in the league's folder that cannot be completed while that lasts.
// The program still starts and loads other leagues; opening that league says
// why and loads it read-only or not at all, as the GM answers; once the files
// can be renamed again the save is completed.
class MainUnfinishedSaveTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so app, stuck, other and files exist before session is
  // built from app and files.
  MainUnfinishedSaveTest() : session(app, files), main(session, form, toolkit) {
    fs::create_directories(app);
    WriteLeague(stuck);
    WriteLeague(other, 4, 77);
    // A separate session makes the save that cannot finish, sharing the same file system.
    app::Session saver(app, files);
    EXPECT_TRUE(saver.LoadLg(stuck.string()).Ok());
    league::SetLeagueName(saver.League, "Saved At Last");
    saver.Teams[0].TeamName.Store("Renamed");
    // The refused rename stays in force in files, which the fixture's session shares, until
    // RefuseRenames(0).
    files.RefuseRenames(1, stuck.string() + ".tms");
    const league::Status saved = saver.SaveLg();
    EXPECT_FALSE(saved.Ok());
    EXPECT_NE(saved.Message().find("is completed when these files are next opened"),
              std::string::npos)
        << saved.Message();
  }
  bool StartUp() {
    FakeLock lock(true);
    return main.StartUp(lock, {});
  }

  test::TempDir dir;
  fs::path app = dir.Path() / "app";
  fs::path stuck = dir.Path() / "stuck" / "League";
  fs::path other = dir.Path() / "other" / "League";
  test::FailingFileSystem files;
  test::FakeForm form{ctl::kControls};
  test::FakeToolkit toolkit;
  app::Session session;
  app::Main main;
};

TEST_F(MainUnfinishedSaveTest, StartUpAsksAndNoLeavesTheLeagueClosed) {
  WriteFile(app / "orb.def", stuck.string() + "\r\n");
  // No to loading the league with the unfinished save.
  toolkit.answers = {ui::Answer::No};
  EXPECT_TRUE(StartUp());
  ASSERT_EQ(toolkit.messages.size(), 1u) << toolkit.Texts().back();
  const auto& asked = toolkit.messages[0];
  // The question starts by saying why the save cannot be completed, naming the teams file whose
  // rename was refused.
  EXPECT_EQ(asked.text.rfind(
                "This league has an unfinished save that cannot be completed: cannot replace " +
                    stuck.string() + ".tms: permission denied",
                0),
            0u)
      << asked.text;
  EXPECT_EQ(asked.icon, ui::Icon::Question);
  EXPECT_EQ(asked.buttons, ui::Buttons::YesNo);
  EXPECT_FALSE(session.LeagueLoaded);

  // Another league loads as usual.
  toolkit.openFiles = {other.string() + ".tms"};
  form.GetMenu(ctl::kMenuLoad).Click();
  // Loading another league adds no further message.
  EXPECT_EQ(toolkit.messages.size(), 1u) << toolkit.Texts().back();
  EXPECT_TRUE(session.LeagueLoaded);
  EXPECT_EQ(session.LeagueBase, other.string());
}

TEST_F(MainUnfinishedSaveTest, YesLoadsItReadOnlyAndTheSaveIsCompletedLater) {
  toolkit.answers = {ui::Answer::Yes};
  toolkit.openFiles = {stuck.string() + ".tms"};
  form.GetMenu(ctl::kMenuLoad).Click();
  ASSERT_TRUE(session.LeagueLoaded);
  EXPECT_TRUE(session.ReadOnly);
  // A read-only league refuses to save even when it is marked changed, and says so in its message.
  session.LeagueChanged = true;
  const league::Status saved = session.SaveLg();
  EXPECT_FALSE(saved.Ok());
  EXPECT_NE(saved.Message().find("read-only"), std::string::npos) << saved.Message();

  // The files can be renamed again: the next load completes the save.
  files.RefuseRenames(0);
  // With renames allowed again, loading completes the earlier save: the league and team names are
  // those the saver stored.
  ASSERT_TRUE(session.LoadLg(stuck.string()).Ok());
  EXPECT_FALSE(session.ReadOnly);
  EXPECT_EQ(league::Condense(session.League.LeagueName.Raw()), "Saved At Last");
  EXPECT_EQ(league::Condense(session.Teams[0].TeamName.Raw()), "Renamed");
}

TEST(FileInstanceLock, SecondHolderIsRefusedUntilTheFirstIsGone) {
  test::TempDir dir;
  const fs::path file = dir.Path() / app::kLockFileName;
  auto first = app::FileInstanceLock(file);
  auto second = app::FileInstanceLock(file);
  // The holder may acquire again. Another handle on the same file is refused until the first
  // handle is destroyed.
  EXPECT_TRUE(first->Acquire());
  EXPECT_TRUE(first->Acquire());
  EXPECT_FALSE(second->Acquire());
  first.reset();
  EXPECT_TRUE(second->Acquire());
}

TEST(FileInstanceLock, UnwritableFolderDoesNotStopTheProgram) {
  // A lock file that cannot be created does not count as another copy running: Acquire still
  // returns true.
  EXPECT_TRUE(app::FileInstanceLock("/nonexistent-folder/rinkdesk.lock")->Acquire());
}

}  // namespace
