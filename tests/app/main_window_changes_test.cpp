// The commissioner's new sim day copied over the league folder while the GM
// works: every way a save starts asks before replacing it, and No or Cancel
// leave the new files byte for byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/main_window_controls.h"
#include "app/session.h"
#include "app/session_fixture.h"
#include "league/codecs.h"
#include "league/text.h"
#include "sample_league.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace {

namespace ctl = app::main_window_controls;
namespace fs = std::filesystem;
using test::Folder;

// Only file names are listed, not their folders, and at most five of them. With seven files the
// last two are counted instead, as "and 2 more".
TEST(ChangedFilesQuestion, NamesFiveFilesThenHowManyMore) {
  const std::string head =
      "Another program wrote these league files since the league was loaded:\n\n";
  const std::string tail =
      "\nSaving replaces them with the league as you loaded it and your changes.\n\n"
      "Save over them?";
  EXPECT_EQ(app::ChangedFilesQuestion({"/l/Sim.tms"}), head + "Sim.tms\n" + tail);
  const std::vector<fs::path> five = {"/l/S.tms", "/l/S.ros", "/l/S.lge", "/l/S.pct", "/l/S.drs"};
  EXPECT_EQ(app::ChangedFilesQuestion(five), head + "S.tms\nS.ros\nS.lge\nS.pct\nS.drs\n" + tail);
  std::vector<fs::path> seven = five;
  seven.push_back("/l/S.tra");
  seven.push_back("/l/S.wvr");
  EXPECT_EQ(app::ChangedFilesQuestion(seven),
            head + "S.tms\nS.ros\nS.lge\nS.pct\nS.drs\nand 2 more\n" + tail);
}

// The four ways the tests start a save of a changed league. Load and Recent leave for another
// league; Exit and the close box close the window.
enum class Start { Load, Recent, Exit, CloseBox };

class SimDayTest : public ::testing::Test {
 protected:
  // Members are built in declaration order with dir first, so dir.Path() is ready when session and
  // main are built here. The session's app subfolder is created only later, in SetUp.
  SimDayTest() : session(dir.Path() / "app"), main(session, form, toolkit) {}
  void SetUp() override {
    fs::create_directories(dir.Path() / "app");
    fs::create_directories(dir.Path() / "league");
    fs::create_directories(dir.Path() / "other");
    // Both leagues have six teams but different seeds, so their files differ. Other is loaded
    // before Sim, which leaves it as the recent-menu entry that Start::Recent clicks.
    ASSERT_TRUE(sample::WriteSampleLeague(other, {6, 12}).Ok());
    ASSERT_TRUE(sample::WriteSampleLeague(sim, {6, 11}).Ok());
    ASSERT_TRUE(session.LoadLg(other.string()).Ok());
    Open(sim);
  }
  // Loads the league the way the window would: the session is pointed at the league, then the
  // recent menu and the lists are redrawn from it. Writes to the folder after this count as
  // changes.
  void Open(const fs::path& base) {
    session.LeagueBase = base.string();
    ASSERT_TRUE(session.LoadLg(base.string()).Ok());
    main.ShowRecent();
    main.RefreshAfterLoad();
  }
  void Rename(const std::string& name) {
    // The fake toolkit hands this text to the rename prompt as the typed answer.
    toolkit.inputs = {name};
    main.RenameLeague();
  }
  // The next sim day: a later league written over the folder by another program.
  void NewSimDay() { ASSERT_TRUE(sample::WriteSampleLeague(sim, {6, 77}).Ok()); }
  void StartSave(Start start) {
    switch (start) {
      case Start::Load:
        // The open dialog will return Other's teams file, so a load that goes on moves to Other.
        toolkit.openFiles = {other.string() + ".tms"};
        form.GetMenu(ctl::kMenuLoad).Click();
        break;
      case Start::Recent:
        form.GetMenu(ui::ControlName(ctl::kMenuRecent, 1)).Click();
        break;
      case Start::Exit:
        form.GetMenu(ctl::kMenuExit).Click();
        break;
      case Start::CloseBox:
        form.CloseBox();
        break;
    }
  }
  // The teams in memory are those of the teams file on disk now.
  bool TeamsAreOnDisk() {
    // Each team's record sits at t times kTeamRecordLength in the teams file; team 3, for example,
    // starts at 3 * kTeamRecordLength. Only the bytes Encode gives are compared, and a file too
    // short to hold a record counts as different.
    const league::Bytes teams = test::ReadFile(sim.string() + ".tms");
    for (int t = 0; t < session.League.TeamCount; ++t) {
      const league::Bytes one = league::Encode(session.Teams[static_cast<std::size_t>(t)]);
      const auto at = static_cast<std::size_t>(t) * league::kTeamRecordLength;
      if (at + one.size() > teams.size() ||
          !std::equal(one.begin(), one.end(), teams.begin() + static_cast<std::ptrdiff_t>(at)))
        return false;
    }
    return true;
  }
  std::string StoredName() {
    return league::Condense(
        league::DecodeLeague(test::ReadFile(sim.string() + ".lge"))->LeagueName.Raw());
  }

  test::TempDir dir;
  fs::path sim = dir.Path() / "league" / "Sim";
  fs::path other = dir.Path() / "other" / "Other";
  test::FakeForm form{ctl::kControls};
  test::FakeToolkit toolkit;
  app::Session session;
  app::Main main;
};

TEST_F(SimDayTest, EveryWayASaveStartsAsksBeforeReplacingNewFiles) {
  const struct {
    const char* label;
    Start start;
    ui::Answer answer;  // to the question about the changed files
    bool saved, goesOn;
  } cases[] = {
      {"load, no", Start::Load, ui::Answer::No, false, true},
      {"load, cancel", Start::Load, ui::Answer::Cancel, false, false},
      {"load, yes", Start::Load, ui::Answer::Yes, true, true},
      {"recent, no", Start::Recent, ui::Answer::No, false, true},
      {"recent, cancel", Start::Recent, ui::Answer::Cancel, false, false},
      {"recent, yes", Start::Recent, ui::Answer::Yes, true, true},
      {"exit, no", Start::Exit, ui::Answer::No, false, true},
      {"exit, cancel", Start::Exit, ui::Answer::Cancel, false, false},
      {"exit, yes", Start::Exit, ui::Answer::Yes, true, true},
      {"close box, no", Start::CloseBox, ui::Answer::No, false, true},
      {"close box, cancel", Start::CloseBox, ui::Answer::Cancel, false, false},
  };
  // Each case rewrites Sim with seed 11 and reopens it. The league in memory then matches the disk
  // before the rename and the new sim day, whatever an earlier case saved.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_TRUE(sample::WriteSampleLeague(sim, {6, 11}).Ok());
    Open(sim);
    // A close in an earlier case may have set the flag, so it is cleared to see this case's close
    // on its own.
    form.closed = false;
    Rename("Kept By The GM");
    NewSimDay();
    // The folder as the other program left it; a No or a Cancel must leave exactly these bytes.
    const Folder theirs = test::ReadFolder(sim.parent_path());
    toolkit.messages.clear();
    toolkit.openDialogs.clear();
    // Answers are taken in order: Yes to saving the changed league, then the case's answer to the
    // question about the changed files.
    toolkit.answers = {ui::Answer::Yes, c.answer};
    StartSave(c.start);

    // Exactly two questions are expected. On failure, the last text shown is printed to tell which
    // step asked, or failed to ask.
    ASSERT_EQ(toolkit.messages.size(), 2u) << toolkit.Texts().back();
    EXPECT_EQ(toolkit.messages[0].text, "Save Current League?");
    const auto& question = toolkit.messages[1];
    EXPECT_EQ(question.title, "Save League");
    EXPECT_EQ(question.icon, ui::Icon::Question);
    EXPECT_EQ(question.buttons, ui::Buttons::YesNoCancel);
    EXPECT_EQ(question.defaultButton, ui::Answer::Cancel);
    // rfind from position 0 tests that the text starts with the heading, with the teams file named
    // first.
    EXPECT_EQ(question.text.rfind("Another program wrote these league files since the league "
                                  "was loaded:\n\nSim.tms\n",
                                  0),
              0u)
        << question.text;
    if (c.saved) {
      EXPECT_NE(test::ReadFolder(sim.parent_path()), theirs);
      EXPECT_EQ(StoredName(), "Kept By The GM");
    } else {
      EXPECT_EQ(test::ReadFolder(sim.parent_path()), theirs);
    }
    // Load and Recent move to Other when the GM goes on and stay on Sim on Cancel. Exit and the
    // close box close the window instead.
    const bool leaves = c.start == Start::Load || c.start == Start::Recent;
    if (leaves) {
      EXPECT_EQ(session.LeagueBase, c.goesOn ? other.string() : sim.string());
      // Only a Load that goes on reaches the open dialog. Recent opens its league without one, and
      // Cancel stops before it.
      EXPECT_EQ(toolkit.openDialogs.size(), c.start == Start::Load && c.goesOn ? 1u : 0u);
    } else {
      EXPECT_EQ(form.closed, c.goesOn);
    }
    // The league in memory is kept when the GM stays.
    if (!c.goesOn) {
      // Cancel keeps the renamed league in memory together with its change mark.
      EXPECT_TRUE(session.LeagueChanged);
      EXPECT_EQ(league::Condense(session.League.LeagueName.Raw()), "Kept By The GM");
    }
  }
}

// No new files, no second question; a file only touched is no new file.
TEST_F(SimDayTest, AnUntouchedOrTouchedFolderIsSavedAtOnce) {
  Rename("Kept By The GM");
  // Only the time of the roster file moves. Its bytes are still those loaded, so no changed-files
  // question follows.
  fs::last_write_time(sim.string() + ".ros", fs::file_time_type::clock::now());
  // One answer is queued, for the one question expected.
  toolkit.answers = {ui::Answer::Yes};
  form.GetMenu(ctl::kMenuExit).Click();
  EXPECT_EQ(toolkit.Texts(), std::vector<std::string>{"Save Current League?"});
  EXPECT_TRUE(form.closed);
  EXPECT_EQ(StoredName(), "Kept By The GM");
}

// Save League on its own: the same question; No keeps the league in memory
// and writes nothing.
TEST_F(SimDayTest, SaveLeagueAsksAndNoKeepsTheLeagueInMemory) {
  Rename("Kept By The GM");
  NewSimDay();
  const Folder theirs = test::ReadFolder(sim.parent_path());
  // SaveLeague asks only about the changed files, not whether to save. No writes nothing and
  // leaves the league marked changed.
  toolkit.answers = {ui::Answer::No};
  EXPECT_EQ(main.SaveLeague(), app::Main::SaveOutcome::NotSaved);
  EXPECT_EQ(test::ReadFolder(sim.parent_path()), theirs);
  EXPECT_TRUE(session.LeagueChanged);
  // Cancel gives its own outcome, apart from No, and writes nothing either.
  toolkit.answers = {ui::Answer::Cancel};
  EXPECT_EQ(main.SaveLeague(), app::Main::SaveOutcome::Cancelled);
  EXPECT_EQ(test::ReadFolder(sim.parent_path()), theirs);
  toolkit.answers = {ui::Answer::Yes};
  EXPECT_EQ(main.SaveLeague(), app::Main::SaveOutcome::Saved);
  EXPECT_FALSE(session.LeagueChanged);
  EXPECT_EQ(StoredName(), "Kept By The GM");
  // Three calls asked three times, the changed-files question each time.
  ASSERT_EQ(toolkit.messages.size(), 3u);
  // Saved over, they are the league's files now: no question the next time.
  toolkit.messages.clear();
  EXPECT_EQ(main.SaveLeague(), app::Main::SaveOutcome::Saved);
  EXPECT_TRUE(toolkit.messages.empty());
}

// ---- noticing new files while the league is open ------------------------------

const char* const kChangedNotice = "The league files changed on disk.";
const char* const kDropWarning =
    "The league in memory has changes that are not saved: the rosters and lines kept, players "
    "released, waivers and a new league name since the league was loaded. Reloading drops "
    "them.\n\nSave Lines in the lines editor keeps a team's lines in its lines file; Load Lines "
    "brings them back after the reload.\n\nReload the league?";

TEST_F(SimDayTest, ComingBackToTheWindowTellsOfNewFilesAndReloadLoadsThem) {
  auto& notice = form.GetLabel(ctl::kFilesChanged);
  // Set here so the reload below can be seen to keep the current team.
  session.CurrentTeam = 4;
  // Activating the window checks the files. Nothing has changed yet, so the notice stays empty.
  form.OnActivate();
  EXPECT_EQ(notice.caption, "");
  fs::last_write_time(sim.string() + ".tms", fs::file_time_type::clock::now());
  form.OnActivate();
  EXPECT_EQ(notice.caption, "") << "a touch is no change";

  NewSimDay();
  form.OnActivate();
  EXPECT_EQ(notice.caption, kChangedNotice);
  // The notice only tells the GM; the league in memory keeps the old teams until a reload.
  EXPECT_FALSE(TeamsAreOnDisk());

  // Nothing unsaved: no question.
  form.GetMenu(ctl::kMenuReload).Click();
  // With no unsaved changes the reload asks nothing. If something was asked, its first text is
  // printed.
  EXPECT_TRUE(toolkit.messages.empty()) << toolkit.Texts().front();
  EXPECT_EQ(notice.caption, "");
  EXPECT_TRUE(TeamsAreOnDisk());
  EXPECT_EQ(session.CurrentTeam, 4);
  EXPECT_EQ(session.LeagueBase, sim.string());
}

// The window is told of writes to the league's files (the toolkit watches
// them); the core decides whether they are a change.
TEST_F(SimDayTest, TheLeagueFilesAreWatchedAndAWriteToThemIsChecked) {
  // The form's watched list holds every path the toolkit was asked to watch, and Sim's teams file
  // must be among them.
  EXPECT_NE(std::find(form.watched.begin(), form.watched.end(), sim.string() + ".tms"),
            form.watched.end());
  // Paths are matched by their prefix, so any file of Other counts, whatever its extension.
  EXPECT_EQ(std::count_if(form.watched.begin(), form.watched.end(),
                          [&](const std::string& p) { return p.rfind(other.string(), 0) == 0; }),
            0)
      << "the league loaded before is no longer watched";
  auto& notice = form.GetLabel(ctl::kFilesChanged);
  fs::last_write_time(sim.string() + ".tms", fs::file_time_type::clock::now());
  // A write notice alone is no change, since the touch above left the bytes as loaded.
  form.OnFilesChanged();
  EXPECT_EQ(notice.caption, "");
  NewSimDay();
  form.OnFilesChanged();
  EXPECT_EQ(notice.caption, kChangedNotice);
}

TEST_F(SimDayTest, ReloadSaysWhatItDropsAndDropsItOnlyOnYes) {
  Rename("Kept By The GM");
  NewSimDay();
  const Folder theirs = test::ReadFolder(sim.parent_path());
  // No comes first: the warning lists what a reload drops, and its default button is No.
  toolkit.answers = {ui::Answer::No};
  form.GetMenu(ctl::kMenuReload).Click();
  ASSERT_EQ(toolkit.messages.size(), 1u);
  const auto& m = toolkit.messages[0];
  EXPECT_EQ(m.text, kDropWarning);
  EXPECT_EQ(m.title, "Reload League");
  EXPECT_EQ(m.icon, ui::Icon::Question);
  EXPECT_EQ(m.buttons, ui::Buttons::YesNo);
  EXPECT_EQ(m.defaultButton, ui::Answer::No);
  EXPECT_TRUE(session.LeagueChanged);
  EXPECT_EQ(league::Condense(session.League.LeagueName.Raw()), "Kept By The GM");

  toolkit.answers = {ui::Answer::Yes};
  // The second try goes through the notice label, answered Yes. The same warning is asked again,
  // which makes two messages.
  form.GetLabel(ctl::kFilesChanged).Click();  // the notice itself reloads
  EXPECT_EQ(toolkit.messages.size(), 2u);
  EXPECT_FALSE(session.LeagueChanged);
  EXPECT_NE(league::Condense(session.League.LeagueName.Raw()), "Kept By The GM");
  EXPECT_TRUE(TeamsAreOnDisk());
  // The files stay as the other program wrote them, and memory now matches them.
  EXPECT_EQ(test::ReadFolder(sim.parent_path()), theirs);  // a reload writes no league file
}

TEST_F(SimDayTest, AnEditorOffersToReloadTheNewFilesFirst) {
  const struct {
    const char* label;
    bool lines;
    ui::Answer answer;
  } cases[] = {
      {"roster, yes", false, ui::Answer::Yes},
      {"roster, no", false, ui::Answer::No},
      {"lines, yes", true, ui::Answer::Yes},
  };
  // Every case starts from a freshly loaded seed-11 league followed by the new sim day, so the
  // editor always finds changed files.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_TRUE(sample::WriteSampleLeague(sim, {6, 11}).Ok());
    Open(sim);
    NewSimDay();
    toolkit.messages.clear();
    toolkit.modals.clear();
    toolkit.answers = {c.answer};
    // The editor asks before it opens. Whatever the answer, it opens once, as the modal count
    // below checks.
    c.lines ? main.SetLines() : main.SetGameRoster();
    ASSERT_EQ(toolkit.messages.size(), 1u);
    EXPECT_EQ(toolkit.messages[0].text,
              "The league files changed on disk.\n\nReload the new league files first?");
    EXPECT_EQ(toolkit.messages[0].title, c.lines ? "Set Lines" : "Set Game Roster");
    EXPECT_EQ(toolkit.messages[0].buttons, ui::Buttons::YesNo);
    ASSERT_EQ(toolkit.modals.size(), 1u);
    EXPECT_EQ(toolkit.modals[0].first, c.lines ? ui::WindowId::Lines : ui::WindowId::Roster);
    // Yes reloads before the editor opens, so memory matches the disk. No keeps the old teams and
    // leaves the notice showing.
    EXPECT_EQ(TeamsAreOnDisk(), c.answer == ui::Answer::Yes);
    EXPECT_EQ(form.GetLabel(ctl::kFilesChanged).caption,
              c.answer == ui::Answer::No ? kChangedNotice : "");
  }
}

}  // namespace
