// The leagues loaded last: the recent list beside the one-line pointer file,
// File's list, and the start-up reader, which takes the pointer's first line.

#include "app/recent_leagues.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/instance_lock.h"
#include "app/main_window.h"
#include "app/main_window_controls.h"
#include "app/session.h"
#include "sample_league.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace {

namespace ctl = app::main_window_controls;

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The cases cover the following. Empty contents give no leagues, and a missing final line end
// still counts. Spaces are trimmed and text after a comma is dropped. Blank lines are skipped, a
// quoted path keeps its comma, and a repeated path appears once. Six lines give only the first
// five.
TEST(RecentLeagues, ReadsEveryLineAsTheFirstIsRead) {
  const struct {
    const char* contents;
    Lines leagues;
  } cases[] = {
      {"", {}},
      {"/a/One\r\n", {"/a/One"}},
      {"/a/One", {"/a/One"}},  // no line end
      {"  /a/One  ,x\r\n\r\n\"/b/T, wo\"\r\n/a/One\r\n/c/Three\n",
       {"/a/One", "/b/T, wo", "/c/Three"}},
      {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n", {"1", "2", "3", "4", "5"}},
  };
  for (const auto& c : cases) EXPECT_EQ(app::RecentLeagues(c.contents), c.leagues) << c.contents;
}

// RecentLeaguesFile(loaded, previous) puts the loaded league first. The previous list follows
// without it, cut to five lines, each ending in CRLF. For example, "/c" with {/a, /b, /c, /d}
// gives /c, /a, /b, /d.
TEST(RecentLeagues, TheLoadedLeagueGoesFirstAndTheListKeepsFive) {
  EXPECT_EQ(app::RecentLeaguesFile("/x", {}), "/x\r\n");
  EXPECT_EQ(app::RecentLeaguesFile("/c", {"/a", "/b", "/c", "/d"}), "/c\r\n/a\r\n/b\r\n/d\r\n");
  EXPECT_EQ(app::RecentLeaguesFile("/new", {"/1", "/2", "/3", "/4", "/5"}),
            "/new\r\n/1\r\n/2\r\n/3\r\n/4\r\n");
  // A path a reader would cut at its comma is quoted on every line, and read back whole.
  const std::string quoted = app::RecentLeaguesFile("/x, y", {"/a, b", " /c"});
  EXPECT_EQ(quoted, "\"/x, y\"\r\n\"/a, b\"\r\n\" /c\"\r\n");
  EXPECT_EQ(app::RecentLeagues(quoted), (std::vector<std::string>{"/x, y", "/a, b", " /c"}));
}

// Acquire always succeeds, so StartUp never sees another running instance.
class FreeLock : public app::InstanceLock {
 public:
  bool Acquire() override { return true; }
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Members are built in declaration order: dir, form and toolkit exist before session and main.
// That order lets the constructor pass dir.Path() and main's three references.
class RecentMenuTest : public ::testing::Test {
 protected:
  RecentMenuTest() : session(dir.Path()), main(session, form, toolkit) {}

  // The base is the league path without an extension, under leagues/ in the temporary folder.
  fs::path Base(const std::string& name) const { return dir.Path() / "leagues" / name; }
  void Write(const std::string& name) {
    fs::create_directories(Base(name).parent_path());
    ASSERT_TRUE(sample::WriteSampleLeague(Base(name), {4, 7}).Ok());
  }
  void StartUp() {
    FreeLock lock;
    ASSERT_TRUE(main.StartUp(lock));
  }
  // Recent entry k is the menu control named from kMenuRecent with index k.
  test::FakeMenu& Recent(int k) { return form.GetMenu(ui::ControlName(ctl::kMenuRecent, k)); }
  // Only visible entries count, so the result lists exactly the leagues the menu shows.
  Lines Captions() {
    Lines captions;
    for (int k = 0; k < app::kRecentLeagues; ++k)
      if (Recent(k).visible) captions.push_back(Recent(k).caption);
    return captions;
  }
  // The fake open dialog returns the league's .tms file. The loaded base must be that path without
  // its extension.
  void Load(const std::string& name) {
    toolkit.openFiles = {Base(name).string() + ".tms"};
    main.LoadCommand();
    ASSERT_EQ(session.LeagueBase, Base(name).string());
  }

  test::TempDir dir;
  test::FakeForm form{ctl::kControls};
  test::FakeToolkit toolkit;
  app::Session session;
  app::Main main;
};

TEST_F(RecentMenuTest, StartUpTakesTheFirstLineWhateverFollowsIt) {
  Write("Alpha");
  Write("Beta");
  // This path is never created, so the third line points to a league that does not exist.
  const std::string gone = (dir.Path() / "gone" / "Gamma").string();
  std::ofstream(dir.Path() / "orb.def", std::ios::binary) << Base("Alpha").string() << "\r\n"
                                                          << Base("Beta").string() << "\r\n"
                                                          << gone << "\r\n";
  StartUp();
  EXPECT_TRUE(toolkit.messages.empty());
  EXPECT_EQ(session.LeagueBase, Base("Alpha").string());
  // Rewritten as the one line other programs read; the other lines went to the list.
  EXPECT_EQ(ReadFile(dir.Path() / "orb.def"), Base("Alpha").string() + "\r\n");
  // Each caption is an ampersand with the 1-based position, followed by the league's file name. A
  // league that is gone is still listed.
  EXPECT_EQ(Captions(), (Lines{"&1 Alpha", "&2 Beta", "&3 Gamma"}));
  // A league that is gone is greyed and its path is in the tooltip.
  EXPECT_TRUE(Recent(0).enabled);
  EXPECT_FALSE(Recent(2).enabled);
  EXPECT_NE(Recent(2).toolTip.find(gone), std::string::npos);
  EXPECT_EQ(Recent(1).toolTip, Base("Beta").string());
}

TEST_F(RecentMenuTest, EachLoadPutsItsLeagueFirstAndTheFileKeepsFive) {
  for (const char* name : {"A", "B", "C", "D", "E", "F"}) Write(name);
  std::ofstream(dir.Path() / "orb.def", std::ios::binary) << Base("A").string() << "\r\n";
  StartUp();
  // Tracing the list: A alone at start-up, then F E D C B after loading F, with A pushed past
  // five. Loading C again moves it to the front: C F E D B.
  for (const char* name : {"B", "C", "D", "E", "F", "C"}) Load(name);
  EXPECT_EQ(Captions(), (Lines{"&1 C", "&2 F", "&3 E", "&4 D", "&5 B"}));
  EXPECT_EQ(ReadFile(dir.Path() / "orb.def"), Base("C").string() + "\r\n");
  // recent.lst keeps the whole list, while orb.def keeps only the first line.
  const std::string file = ReadFile(dir.Path() / "recent.lst");
  EXPECT_EQ(file, Base("C").string() + "\r\n" + Base("F").string() + "\r\n" + Base("E").string() +
                      "\r\n" + Base("D").string() + "\r\n" + Base("B").string() + "\r\n");
}

// After loading B the list is B, A, so entry 1 is A. The unsaved change brings the question;
// answering No opens A without saving.
TEST_F(RecentMenuTest, ARecentLeagueOpensAfterTheSaveQuestion) {
  Write("A");
  Write("B");
  std::ofstream(dir.Path() / "orb.def", std::ios::binary) << Base("A").string() << "\r\n";
  StartUp();
  Load("B");
  session.LeagueChanged = true;
  toolkit.answers = {ui::Answer::No};
  Recent(1).Click();
  ASSERT_EQ(toolkit.messages.size(), 1u);
  EXPECT_EQ(toolkit.messages[0].text, "Save Current League?");
  EXPECT_EQ(session.LeagueBase, Base("A").string());
  EXPECT_EQ(session.LeagueTitle, "A");
  EXPECT_EQ(form.caption, Base("A").string());
  EXPECT_EQ(Captions(), (Lines{"&1 A", "&2 B"}));
}

TEST_F(RecentMenuTest, AGreyedLeagueOpensNothing) {
  Write("A");
  Write("B");
  std::ofstream(dir.Path() / "orb.def", std::ios::binary) << Base("A").string() << "\r\n"
                                                          << Base("B").string() << "\r\n";
  StartUp();
  fs::remove(Base("B").string() + ".lge");
  // OpenRecent is called directly, as a shortcut to the stale entry would call it. It must check
  // the league again, load nothing, show no message and grey the entry.
  main.OpenRecent(1);  // drawn before B went: its shortcut still reaches here
  EXPECT_EQ(session.LeagueBase, Base("A").string());
  EXPECT_TRUE(toolkit.messages.empty());
  EXPECT_FALSE(Recent(1).enabled);
}

TEST_F(RecentMenuTest, FileRenameLeagueAsksAsTheDoubleClickDoes) {
  Write("A");
  std::ofstream(dir.Path() / "orb.def", std::ios::binary) << Base("A").string() << "\r\n";
  StartUp();
  toolkit.inputs = {"Renamed"};
  form.GetMenu(ctl::kMenuRename).Click();
  ASSERT_EQ(toolkit.inputPrompts.size(), 1u);
  EXPECT_EQ(toolkit.inputPrompts[0],
            std::make_pair(std::string("New League Name"), std::string("Change League Name")));
  // The new name is shown padded with trailing spaces.
  EXPECT_EQ(form.GetLabel(ctl::kLeagueName).caption, "Renamed                  ");
  EXPECT_TRUE(session.LeagueChanged);
}

}  // namespace
