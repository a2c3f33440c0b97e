// What's New on the real widgets: the sample league loaded, then loaded again
// three sim days later (the generator's --advance), Ctrl+N opens the window on
// the team's changes, and a double-click opens the player's card with his chart.

#ifdef RINKDESK_HAVE_HISTORY

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <algorithm>

#include "app/main_window.h"
#include "app/main_window_controls.h"
#include "app/session.h"
#include "history/keeper.h"
#include "history/whats_new_controls.h"
#include "info/player_info_controls.h"
#include "qt_environment.h"
#include "sample_league.h"
#include "support/temp_dir.h"
#include "ui/qt/main_form.h"
#include "ui/qt/windows.h"

namespace {

namespace main_ctl = app::main_window_controls;
namespace ctl = history::whats_new_controls;
namespace card_ctl = info::player_info_controls;

// Acquire returns true, so StartUp behaves as if no other running copy held the lock.
class FreeLock : public app::InstanceLock {
 public:
  bool Acquire() override { return true; }
};

// Loads the sample league, rewrites it three sim days on, reloads through the menu, then opens
// What's New with Ctrl+N and double-clicks a joined player to open his card.
TEST(QtWhatsNew, CtrlNShowsTheChangesAndADoubleClickOpensTheCard) {
  test::TempDir dir;
  ASSERT_TRUE(sample::WriteSampleLeague(dir.Path() / "Sample", {12, 2002}).Ok());
  app::Session session(dir.Path());
  // The keeper's work is posted to the Qt event loop with a queued call, so it runs only while
  // events are processed; settle depends on this.
  history::Keeper keeper(dir.Path() / history::kHistoryFile, league::RealFileSystem(),
                         [](std::function<void()> work) {
                           QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
                         });
  session.History = &keeper;
  ui::qt::QtMainForm form;
  test::AnsweringToolkit toolkit(&form);
  ui::qt::RegisterWindows(toolkit, session);
  app::Main main(session, form, toolkit);
  FreeLock lock;
  // Any dialog shown during start-up is rejected so it does not block the test.
  toolkit.answer = [](QDialog& dialog) {
    dialog.reject();
    return 0;
  };
  ASSERT_TRUE(main.StartUp(lock, [&form] { form.ShowCentred(); }));
  ASSERT_TRUE(session.LeagueLoaded);
  // The form must be the active window for the Ctrl+N key click to reach its shortcut.
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // The history's part of a load: queued after the paint, done on its thread, told back.
  const auto settle = [&keeper] {
    QApplication::processEvents();
    keeper.Wait();
    QApplication::processEvents();
  };
  settle();

  // The commissioner's next files: three sim days on, with a trade.
  sample::AdvanceRecord record;
  // The new files go to the league's own base path so the reload reads them; record lists each
  // player change made.
  ASSERT_TRUE(sample::WriteSampleLeague(session.LeagueBase, {12, 2002, 3}, &record).Ok());
  int team = -1;
  // The team of the last Joined change is the one whose changes are checked.
  for (const auto& c : record.Players)
    if (c.What == sample::PlayerChange::Kind::Joined) team = c.Team;
  ASSERT_GE(team, 0);
  // Set before the reload so What's New shows that team's changes.
  session.CurrentTeam = team;
  form.findChild<QAction*>(test::Named(main_ctl::kMenuReload))->trigger();
  settle();
  auto* since = form.findChild<QLabel*>(test::Named(main_ctl::kSince));
  ASSERT_NE(since, nullptr);
  EXPECT_TRUE(since->text().startsWith("Since ")) << since->text().toStdString();
  // The reload must keep the chosen team current.
  ASSERT_EQ(session.CurrentTeam, team);

  QStringList changes, news, cards;
  int chartLines = -1;
  // The card dialog is opened from inside What's New by the double-click, so the same callback
  // serves both and tells them apart by name.
  toolkit.answer = [&](QDialog& dialog) {
    if (dialog.objectName() == "PlayerInfo") {
      cards << dialog.findChild<QLabel*>(test::Named(card_ctl::kTitle))->text();
      chartLines =
          static_cast<int>(dialog.findChild<QChartView*>(test::Named(card_ctl::kSeasonChart))
                               ->chart()
                               ->series()
                               .size());
      dialog.reject();
      return 0;
    }
    EXPECT_EQ(dialog.objectName(), "WhatsNew");
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* list = dialog.findChild<QListWidget*>(test::Named(ctl::kChanges));
    for (int i = 0; i < list->count(); ++i) changes << list->item(i)->text();
    auto* other = dialog.findChild<QListWidget*>(test::Named(ctl::kNews));
    for (int i = 0; i < other->count(); ++i) news << other->item(i)->text();
    const auto joined = list->findItems(": joined", Qt::MatchContains);
    if (!joined.isEmpty()) {
      // The item is made current before the double-click, aimed at the centre of its rectangle.
      list->setCurrentItem(joined.front());
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                         list->visualItemRect(joined.front()).center());
    }
    dialog.reject();
    return 0;
  };
  QTest::keyClick(&form, Qt::Key_N, Qt::ControlModifier);
  ASSERT_NE(std::find(toolkit.dialogs.begin(), toolkit.dialogs.end(), "WhatsNew"),
            toolkit.dialogs.end())
      << "Ctrl+N opens What's New";
  EXPECT_FALSE(changes.isEmpty());
  for (const auto& c : record.Players) {
    // Condition changes are not expected in the list; every other change of the team must appear
    // as an entry starting with "Name:".
    if (c.Team != team || c.What == sample::PlayerChange::Kind::Condition) continue;
    const bool shown = std::any_of(changes.begin(), changes.end(), [&c](const QString& t) {
      return t.startsWith(QString::fromStdString(c.Player) + ":");
    });
    EXPECT_TRUE(shown) << c.Player;
  }
  EXPECT_FALSE(news.isEmpty());
  ASSERT_EQ(cards.size(), 1) << "a double-click on a player opens his card";
  // section(':', 0, 0) keeps the text before the first colon: "Name: joined" gives "Name".
  const QString joinedName = changes.filter(": joined").front().section(':', 0, 0);
  EXPECT_TRUE(cards.front().startsWith(joinedName)) << cards.front().toStdString();
  EXPECT_EQ(chartLines, 2) << "his overall rating and condition";
}

}  // namespace

#endif
