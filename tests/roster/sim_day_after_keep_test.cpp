// A roster keep and a lines import change the waivers, pool, rosters and
// transaction files in the working copies. When the commissioner's next sim day
// lands in the league folder before the GM saves, the save asks first, and No or
// Cancel leave every one of the new files byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/main_window.h"
#include "app/main_window_controls.h"
#include "app/session.h"
#include "app/session_fixture.h"
#include "league/codecs.h"
#include "lines/lines_file.h"
#include "roster/roster_model.h"
#include "roster/transfer.h"
#include "sample_league.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace {

namespace ctl = app::main_window_controls;
namespace fs = std::filesystem;

enum class Change { Keep, Import };

class SimDayAfterKeepTest : public ::testing::Test {
 protected:
  SimDayAfterKeepTest() : session(dir.Path() / "app"), main(session, form, toolkit) {}

  void SetUp() override {
    fs::create_directories(dir.Path() / "app");
    fs::create_directories(dir.Path() / "league");
    ASSERT_TRUE(sample::WriteSampleLeague(sim, {6, 11}).Ok());
    session.LeagueBase = sim.string();
    ASSERT_TRUE(session.LoadLg(sim.string()).Ok());
    main.RefreshAfterLoad();
    // Every veteran needs waivers to go down.
    session.League.WaiversOn = league::kTrue;
    session.League.PlayoffsOn = league::kFalse;
    session.League.WaiverExemptAge = 24;
    session.League.WaiverMinGames = 40;
    ASSERT_TRUE(session.LoadTeam(0, 0).Ok());
    session.CurrentTeam = 0;
  }

  auto& Places() { return session.TeamSlots[0].Places; }

  // Two healthy players of team 0: the first goes down through waivers, the
  // second is released to the pool.
  std::pair<std::size_t, std::size_t> TwoHealthy() {
    std::size_t found[2] = {0, 0};
    int n = 0;
    for (std::size_t i = 0; i < Places().size() && n < 2; ++i) {
      const auto& p = Places()[i];
      if (!p.IsEmpty() && league::Injury(p.Status) == 0 && p.Status != 0) found[n++] = i;
    }
    EXPECT_EQ(n, 2);
    return {found[0], found[1]};
  }

  // Returns the name of the player who went on waivers.
  std::string KeepWithAWaiverAndARelease() {
    const auto [down, release] = TwoHealthy();
    Places()[down].Age = 30;
    Places()[down].GamesPlayed = 60;
    roster::WorkCopy work;
    for (std::size_t i = 0; i < Places().size(); ++i)
      work.WorkStatus[i] = work.OldStatus[i] = Places()[i].Status;
    work.WorkStatus[down] = 0;
    Places()[release].Released = 1;
    toolkit.answers = {ui::Answer::Yes};  // put him on waivers
    EXPECT_TRUE(roster::TransferBuffer(session, toolkit, 0, work).Ok());
    EXPECT_EQ(toolkit.Texts().size(), 1u);
    EXPECT_EQ(toolkit.Texts().front().rfind("Put ", 0), 0u) << "no waiver question";
    return league::Condense(Places()[down].PlayerName.Raw());
  }

  // A lines file that sends one healthy veteran down: the import puts him on
  // waivers.
  void ImportLines() {
    const auto [down, unused] = TwoHealthy();
    (void)unused;
    Places()[down].Age = 30;
    Places()[down].GamesPlayed = 60;
    lines::LinesFileRecord record;
    record.Password = session.Teams[0].LineupPassword;
    for (std::size_t i = 0; i < Places().size(); ++i)
      record.Status[i] = Places()[i].Status == 0 ? 100 : Places()[i].Status;
    record.Status[down] = 0;
    const fs::path file = dir.Path() / "in.lns";
    const league::Bytes bytes = lines::Encode(record);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    league::LineGrid grid;
    toolkit.openFiles = {file.string()};
    toolkit.answers = {ui::Answer::Yes, ui::Answer::Yes};
    ASSERT_EQ(lines::ImportLinesSub(session, toolkit, 0, grid), lines::ImportOutcome::Loaded)
        << toolkit.Texts().back();
  }

  test::TempDir dir;
  fs::path sim = dir.Path() / "league" / "Sim";
  test::FakeForm form{ctl::kControls};
  test::FakeToolkit toolkit;
  app::Session session;
  app::Main main;
};

TEST_F(SimDayAfterKeepTest, ExitAsksBeforeReplacingTheNewSimDayAndNoOrCancelWriteNothing) {
  const struct {
    const char* label;
    Change change;
    ui::Answer answer;
  } cases[] = {
      {"keep, no", Change::Keep, ui::Answer::No},
      {"keep, cancel", Change::Keep, ui::Answer::Cancel},
      {"keep, yes", Change::Keep, ui::Answer::Yes},
      {"import, no", Change::Import, ui::Answer::No},
      {"import, cancel", Change::Import, ui::Answer::Cancel},
      {"import, yes", Change::Import, ui::Answer::Yes},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    SetUp();
    form.closed = false;
    toolkit.messages.clear();
    const test::Folder loaded = test::ReadFolder(sim.parent_path());
    std::string waived;
    if (c.change == Change::Keep) {
      waived = KeepWithAWaiverAndARelease();
    } else {
      ImportLines();
    }
    ASSERT_TRUE(session.LeagueChanged);
    ASSERT_EQ(test::ReadFolder(sim.parent_path()), loaded) << "written before the save";

    // The commissioner's next sim day, copied over the folder.
    ASSERT_TRUE(sample::WriteSampleLeague(sim, {6, 77}).Ok());
    const test::Folder theirs = test::ReadFolder(sim.parent_path());
    toolkit.messages.clear();
    toolkit.answers = {ui::Answer::Yes, c.answer};
    form.GetMenu(ctl::kMenuExit).Click();

    ASSERT_EQ(toolkit.messages.size(), 2u) << toolkit.Texts().back();
    EXPECT_EQ(toolkit.messages[0].text, "Save Current League?");
    EXPECT_EQ(toolkit.messages[1].title, "Save League");
    EXPECT_EQ(toolkit.messages[1].defaultButton, ui::Answer::Cancel);
    const std::string& named = toolkit.messages[1].text;
    EXPECT_NE(named.find("Sim.tms\n"), std::string::npos) << named;
    EXPECT_NE(named.find("Sim.ros\n"), std::string::npos) << named;

    if (c.answer == ui::Answer::Yes) {
      // Saved over: the GM's waiver entry is in the league's waivers file.
      EXPECT_NE(test::ReadFolder(sim.parent_path()), theirs);
      const league::Bytes waivers = test::ReadFile(sim.string() + ".wvr");
      EXPECT_NE(std::string(waivers.begin(), waivers.end()).find(waived), std::string::npos);
      EXPECT_FALSE(session.LeagueChanged);
    } else {
      EXPECT_EQ(test::ReadFolder(sim.parent_path()), theirs);
      EXPECT_TRUE(session.LeagueChanged) << "the GM's changes stay in memory";
    }
    EXPECT_EQ(form.closed, c.answer != ui::Answer::Cancel);
  }
}

}  // namespace
