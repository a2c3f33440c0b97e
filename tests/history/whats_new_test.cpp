// What's New over the fake toolkit: the sample league loaded, then loaded again
// three sim days later; and the line under the status line.

#include "history/whats_new.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "app/main_window.h"
#include "app/main_window_controls.h"
#include "app/session.h"
#include "history/keeper.h"
#include "history/whats_new_controls.h"
#include "league/text.h"
#include "roster/roster_model.h"
#include "roster/transfer.h"
#include "sample_league.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace history {
namespace {

namespace fs = std::filesystem;
namespace ctl = whats_new_controls;

// The window's queue, run by the test when it chooses.
struct Queue {
  std::deque<std::function<void()>> work;
  Post poster() {
    return [this](std::function<void()> w) { work.push_back(std::move(w)); };
  }
  // Runs everything, waiting for the keeper's thread between steps.
  void Drain(Keeper& keeper) {
    while (!work.empty()) {
      auto next = std::move(work.front());
      work.pop_front();
      next();
      keeper.Wait();
    }
  }
};

struct Fixture {
  Fixture() : session(dir.Path() / "app") {
    fs::create_directory(dir.Path() / "app");
    base = (dir.Path() / "frost").string();
  }
  void Write(int days) {
    ASSERT_TRUE(sample::WriteSampleLeague(base, {8, 2002, days}, &record).Ok());
  }
  // Loads the league as the main window does, and lets the history do its part.
  std::string Load(Keeper& keeper, int team) {
    EXPECT_TRUE(session.LoadLg(base).Ok());
    session.CurrentTeam = team;
    std::string line = "(none)";
    keeper.Record(base, team, [&line](const std::string& text) { line = text; });
    queue.Drain(keeper);
    return line;
  }
  test::TempDir dir;
  app::Session session;
  std::string base;
  sample::AdvanceRecord record;
  Queue queue;
  std::int64_t now = 1797000000;
};

// The team the generator's trade touched, so the window has a little of everything.
int TradedTeam(const sample::AdvanceRecord& record) {
  for (const auto& c : record.Players) {
    if (c.What == sample::PlayerChange::Kind::Joined) return c.Team;
  }
  return 0;
}

TEST(WhatsNewTest, ShowsTheTeamsChangesSinceTheSimDayBefore) {
  Fixture f;
  Keeper keeper(f.dir.Path() / "app" / kHistoryFile, league::RealFileSystem(), f.queue.poster(),
                [&f] { return f.now; });
  f.Write(0);
  EXPECT_EQ(f.Load(keeper, 0), "") << "a first sim day has nothing to compare with";
  f.Write(3);
  f.now += 3 * 86400;
  const int team = TradedTeam(f.record);
  const std::string line = f.Load(keeper, team);
  EXPECT_EQ(line.rfind("Since ", 0), 0u) << line;

  test::FakeForm form(ctl::kControls);
  test::FakeToolkit toolkit;
  WhatsNew window(f.session, form, toolkit, keeper);
  window.Load();
  const std::string teamName = league::Condense(f.session.Teams[team].TeamName.Raw());
  EXPECT_EQ(form.GetLabel(ctl::kTitle).caption, teamName + " since " + ShortDate(1797000000));
  const auto& games = f.record.Teams[static_cast<std::size_t>(team)];
  EXPECT_EQ(form.GetLabel(ctl::kGames).caption.rfind(std::to_string(games.Games) + " game", 0), 0u)
      << form.GetLabel(ctl::kGames).caption;

  const auto texts = form.GetList(ctl::kChanges).Texts();
  for (const auto& c : f.record.Players) {
    if (c.Team != team || c.What == sample::PlayerChange::Kind::Condition) continue;
    const bool listed = std::any_of(texts.begin(), texts.end(), [&c](const std::string& t) {
      return t.rfind(c.Player + ":", 0) == 0;
    });
    EXPECT_TRUE(listed) << c.Player;
  }
  const auto news = form.GetList(ctl::kNews).Texts();
  ASSERT_FALSE(news.empty());
  EXPECT_EQ(news[0].find("<BR>"), std::string::npos);

  // A player who joined opens his card, at his roster place now.
  const auto data = form.GetList(ctl::kChanges).Datas();
  const auto joined = std::find_if(texts.begin(), texts.end(), [](const std::string& t) {
    return t.find(": joined") != std::string::npos;
  });
  ASSERT_NE(joined, texts.end());
  const auto index = static_cast<int>(joined - texts.begin());
  form.GetList(ctl::kChanges).DblClick(index);
  ASSERT_EQ(toolkit.modals.size(), 1u);
  EXPECT_EQ(toolkit.modals[0].first, ui::WindowId::PlayerInfo);
  EXPECT_EQ(f.session.CurrentPlayer, data[static_cast<std::size_t>(index)]);
  EXPECT_EQ(
      league::Condense(
          f.session.TeamSlots[0].Places[data[static_cast<std::size_t>(index)]].PlayerName.Raw()),
      joined->substr(0, joined->find(':')));
}

// The GM's roster keep between two sim days: its summary is stored off the
// window's thread, with its date, and What's New shows it after the next sim day.
TEST(WhatsNewTest, TheGMsOwnKeepsSinceTheSimDayBefore) {
  Fixture f;
  Keeper keeper(f.dir.Path() / "app" / kHistoryFile, league::RealFileSystem(), f.queue.poster(),
                [&f] { return f.now; });
  f.session.History = &keeper;
  f.Write(0);
  const int team = 2;
  f.Load(keeper, team);

  // A release and a promotion, kept an hour after that load.
  f.now += 3600;
  ASSERT_TRUE(f.session.LoadTeam(team, 0));
  auto& places = f.session.TeamSlots[0].Places;
  roster::WorkCopy work;
  roster::ResetFlags(f.session.TeamSlots[0], work);
  int released = -1, promoted = -1;
  for (int p = 0; p < league::kRosterPlaces; ++p) {
    const auto& player = places[static_cast<std::size_t>(p)];
    if (player.IsEmpty()) continue;
    if (released < 0 && league::Assignment(player.Status) == league::kGameRoster) released = p;
    if (promoted < 0 && league::Assignment(player.Status) == league::kFarm) promoted = p;
  }
  ASSERT_GE(released, 0);
  ASSERT_GE(promoted, 0);
  const auto nameAt = [&places](int p) {
    return league::ToScreen(league::Condense(places[static_cast<std::size_t>(p)].PlayerName.Raw()));
  };
  const std::string releasedName = nameAt(released), promotedName = nameAt(promoted);
  places[static_cast<std::size_t>(released)].Released = 1;
  work.WorkStatus[static_cast<std::size_t>(promoted)] = 100;
  test::FakeToolkit keepToolkit;
  ASSERT_TRUE(roster::TransferBuffer(f.session, keepToolkit, 0, work).Ok());
  keeper.Wait();
  // Another team's keep is not this team's news.
  keeper.Kept(f.base, league::Condense(f.session.League.LeagueName.Raw()), team + 1, "elsewhere");
  keeper.Wait();

  f.Write(3);
  f.now += 3 * 86400;
  f.session.LeagueChanged = false;
  f.Load(keeper, team);
  test::FakeForm form(ctl::kControls);
  test::FakeToolkit toolkit;
  WhatsNew window(f.session, form, toolkit, keeper);
  window.Load();
  const std::string teamName =
      league::ToScreen(league::Condense(f.session.Teams[team].TeamName.Raw()));
  const std::string keep = ShortDate(1797000000 + 3600) + ", your keep: " + teamName + " release " +
                           releasedName + "; " + teamName + " promote " + promotedName;
  const auto news = form.GetList(ctl::kNews).Texts();
  EXPECT_EQ(std::count(news.begin(), news.end(), keep), 1) << ::testing::PrintToString(news);
  EXPECT_EQ(std::count(news.begin(), news.end(), ShortDate(f.now) + ", your keep: elsewhere"), 0);
  f.session.History = nullptr;
}

TEST(WhatsNewTest, AHistoryThatCannotBeKeptIsToldOnceAndLoadsGoOn) {
  Fixture f;
  // The history's "file" is a folder: it can be neither opened nor set aside.
  const fs::path history = f.dir.Path() / "app" / kHistoryFile;
  fs::create_directories(history / "x");
  Keeper keeper(history, league::RealFileSystem(), f.queue.poster(), [&f] { return f.now; });
  f.Write(0);
  const std::string first = f.Load(keeper, 0);
  EXPECT_EQ(first.rfind("The league history is not kept: ", 0), 0u) << first;
  EXPECT_TRUE(f.session.LeagueLoaded);
  EXPECT_EQ(f.Load(keeper, 0), "") << "told once";
  test::FakeForm form(ctl::kControls);
  test::FakeToolkit toolkit;
  WhatsNew window(f.session, form, toolkit, keeper);
  window.Load();
  EXPECT_NE(form.GetLabel(ctl::kGames).caption.find("No earlier sim day"), std::string::npos);
}

// The league's names are in its code page; the window's lines are UTF-8, the
// arrows included.
TEST(WhatsNewTest, NamesShowAsTheScreenShowsThem) {
  PlayerChange joined{ChangeKind::Joined,
                      "Ren\xE9 L\xF6"
                      "f",
                      3,
                      0,
                      0,
                      -1,
                      "Malm\xF6"};
  EXPECT_EQ(Describe(joined), "Ren\u00E9 L\u00F6f: joined from Malm\u00F6");
  PlayerChange skill{ChangeKind::Condition, "\xC5ke", 3, 90, 80, -1, ""};
  EXPECT_EQ(Describe(skill), "\u00C5ke: condition \u25BC 90 \u2192 80");
}

TEST(WhatsNewTest, OrdinalsAndDates) {
  const std::pair<int, const char*> cases[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},
                                               {4, "4th"},   {11, "11th"}, {12, "12th"},
                                               {13, "13th"}, {21, "21st"}, {22, "22nd"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(Ordinal(n), text);
}

}  // namespace
}  // namespace history
