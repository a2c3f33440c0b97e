// The lines editor as a new GM uses it, on the sample league.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/session.h"
#include "league/text.h"
#include "lines/line_check.h"
#include "lines/line_grid.h"
#include "lines/lines_window.h"
#include "lines/lines_window_controls.h"
#include "sample_league.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace {

namespace ctl = lines::lines_window_controls;

int FitDressed(const app::TeamSlot& slot) {
  int count = 0;
  for (const auto& p : slot.Places) count += p.Status == 200 ? 1 : 0;
  return count;
}

// Finds a team whose first slot has exactly 20 places with Status 200, then reloads it as the
// current team so the editor opens on that roster.
TEST(LinesOnTheSampleLeague, AutoMoveSaveLoadKeepAndReopen) {
  test::TempDir dir;
  ASSERT_TRUE(sample::WriteSampleLeague(dir.Path() / "Sample", {8, 2002}).Ok());
  app::Session session(dir.Path());
  ASSERT_TRUE(session.LoadLg((dir.Path() / "Sample").string()).Ok());

  int team = -1;
  // The loop stops at the first match because team is no longer negative; each candidate is loaded
  // into TeamSlots[0] before it is counted.
  for (int t = 0; t < session.League.TeamCount && team < 0; ++t) {
    ASSERT_TRUE(session.LoadTeam(t, 0).Ok());
    if (FitDressed(session.TeamSlots[0]) == 20) team = t;
  }
  ASSERT_GE(team, 0) << "no sample team dresses exactly 20 fit players";
  session.CurrentTeam = team;
  ASSERT_TRUE(session.LoadTeam(team, 0).Ok());

  test::FakeToolkit toolkit;
  auto form = std::make_unique<test::FakeForm>(ctl::kControls);
  // The window holds references to the session, the form and the toolkit, so all three must
  // outlive it.
  auto window = std::make_unique<lines::Lines>(session, *form, toolkit);
  window->Load();
  form->GetButton(ctl::kAuto).Click();
  // Auto must raise no message box; when one appears, its text is printed as the failure reason.
  ASSERT_TRUE(toolkit.messages.empty()) << toolkit.messages[0].text;
  ASSERT_FALSE(lines::LinesIncomplete(window->Grid()));

  // By hand: the fourth line's centre becomes the last listed skater not in that row.
  auto& list = form->GetTable(ctl::kList);
  int pick = -1;
  // Walks the skater list from its last row upward, so the pick is the lowest listed player who is
  // not in row 3 and whose Position is not 4.
  for (int i = list.RowCount() - 1; i >= 0 && pick < 0; --i) {
    const int p = list.RowData(i);
    bool inRow = false;
    for (int j = 0; j < 5; ++j) inRow = inRow || window->Grid().At(3, j) == p;
    if (!inRow && session.TeamSlots[0].Places[static_cast<std::size_t>(p)].Position != 4) pick = i;
  }
  ASSERT_GE(pick, 0);
  list.Click(pick);
  // Clicking a list row and then a place label moves that player into the place; label 15 is the
  // place read back as At(3, 0).
  form->GetLabel(ctl::kPlaces, 15).Click();
  const league::LineGrid edited = window->Grid();
  ASSERT_EQ(edited.At(3, 0), list.RowData(pick));

  const std::string password = sample::SamplePassword(team);
  // The fake toolkit answers prompts from these queues in order, so the password, file name and
  // any Yes must be queued before the click that asks for them.
  toolkit.inputs.push_back(password);
  toolkit.saveFiles.push_back((dir.Path() / "mine.lns").string());
  // A line made by hand may have problems: the GM saves them knowingly.
  const bool problems = !lines::CheckLines(edited, session.TeamSlots[0], 80).empty();
  if (problems) toolkit.answers.push_back(ui::Answer::Yes);
  form->GetButton(ctl::kSaveLines).Click();
  if (problems) {
    ASSERT_FALSE(toolkit.messages.empty());
    EXPECT_EQ(toolkit.messages[0].text, "Save these lines anyway?");
    toolkit.messages.erase(toolkit.messages.begin());
  }
  ASSERT_EQ(toolkit.messages.size(), 1u);
  // rfind with position 0 only matches at the start, so this checks that the text begins with the
  // prefix.
  EXPECT_EQ(toolkit.messages[0].text.rfind("Lines saved to ", 0), 0u) << toolkit.messages[0].text;
  // The save dialog must have offered a file name inside the league folder.
  EXPECT_EQ(std::filesystem::path(toolkit.saveDialogs[0].FileName).parent_path(), dir.Path());

  toolkit.messages.clear();
  toolkit.openFiles.push_back((dir.Path() / "mine.lns").string());
  form->GetButton(ctl::kLoadLines).Click();
  ASSERT_EQ(toolkit.Texts(),
            std::vector<std::string>{"Lines loaded from " + (dir.Path() / "mine.lns").string()});
  toolkit.messages.clear();
  EXPECT_EQ(window->Grid(), edited);

  toolkit.answers.push_back(ui::Answer::Yes);
  // The queued Yes answers the keep prompt, so the changes are kept and the form closes.
  form->GetButton(ctl::kExit).Click();
  ASSERT_TRUE(form->closed);
  EXPECT_EQ(toolkit.Texts(), std::vector<std::string>{"Keep Line Changes?"});

  // The teams working copy holds the kept lines, and the reopened editor shows them.
  const league::LineGrid kept = lines::NormalisedForTeam(edited);
  EXPECT_EQ(session.Teams[static_cast<std::size_t>(team)].Lines, kept);
  const auto teams = session.Files.ReadAll(session.SwapFile("swp.t"));
  ASSERT_TRUE(teams.Ok());
  // The teams swap file holds one record per team; for team 2 the lines start at 2 * 254 + 174 =
  // 682, and at least 65 bytes must follow.
  const std::size_t at = static_cast<std::size_t>(team) * 254 + 174;
  ASSERT_GE(teams->size(), at + 65);
  EXPECT_TRUE(std::equal(kept.Cells.begin(), kept.Cells.end(),
                         teams->begin() + static_cast<std::ptrdiff_t>(at)));
  // Reloading the team and building a fresh form and window shows that the kept lines reach a new
  // editor, not just the old one.
  ASSERT_TRUE(session.LoadTeam(team, 0).Ok());
  form = std::make_unique<test::FakeForm>(ctl::kControls);
  window = std::make_unique<lines::Lines>(session, *form, toolkit);
  window->Load();
  EXPECT_EQ(window->Grid(), kept);
  // The label that was edited now names the player placed there by hand.
  EXPECT_EQ(form->GetLabel(ctl::kPlaces, 15).caption,
            league::Show(session.TeamSlots[0].Places[edited.At(3, 0)].PlayerName));
}

}  // namespace
