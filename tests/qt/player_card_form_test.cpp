// The player card's season on the real widgets: the chart of his overall rating
// and condition is Qt Charts' view with one line per figure, and the sim days'
// table takes its place on demand.

#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "app/session.h"
#include "info/player_info.h"
#include "info/player_info_controls.h"
#include "qt_environment.h"
#include "roster/roster_fixture.h"
#include "support/temp_dir.h"
#include "ui/qt/player_info_form.h"
#include "ui/qt/qt_table.h"

namespace {

namespace ctl = info::player_info_controls;

struct TwoDays : app::LeagueHistory {
  void Record(const std::string&, int, std::function<void(const std::string&)>) override {}
  void Kept(const std::string&, const std::string&, int, const std::string&) override {}
  std::vector<app::PlayerDay> PlayerSeason(const std::string&, const std::string&,
                                           const std::string&, int) const override {
    app::PlayerDay first, second;
    first.Taken = 1797000000, first.First = true, first.Overall = 58, first.Condition = 100;
    second.Taken = 1797086400, second.Overall = 61, second.Condition = 88;
    second.GamesPlayed = 1;
    return {first, second};
  }
};

TEST(QtPlayerCardSeason, TheChartAndTheSimDaysAreWired) {
  test::TempDir dir;
  app::Session session(dir.Path());
  TwoDays history;
  session.History = &history;
  session.TeamSlots[0].Places[0] = test::MakePlayer("Skater", 3, 200);
  session.CurrentPlayer = 0;
  test::AnsweringToolkit toolkit;
  const auto form = ui::qt::BuildPlayerInfoForm(nullptr);
  info::PlayerInfo card(session, *form, toolkit);
  card.Load();
  form->show();
  QApplication::setActiveWindow(form.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

  auto* view = form->findChild<QChartView*>(test::Named(ctl::kSeasonChart));
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  const auto series = view->chart()->series();
  ASSERT_EQ(series.size(), 2);
  const auto* overall = qobject_cast<QLineSeries*>(series[0]);
  const auto* condition = qobject_cast<QLineSeries*>(series[1]);
  ASSERT_TRUE(overall && condition);
  EXPECT_EQ(overall->name(), "Overall");
  EXPECT_EQ(condition->name(), "Condition");
  ASSERT_EQ(overall->count(), 2);
  EXPECT_EQ(overall->at(1), QPointF(1797086400000.0, 61));
  EXPECT_EQ(condition->at(1).y(), 88);
  EXPECT_EQ(view->chart()->axes().size(), 2) << "dates along the bottom, figures up the side";
  EXPECT_FALSE(view->accessibleName().isEmpty());
  EXPECT_TRUE(view->accessibleDescription().contains("Overall 58 to 61"))
      << view->accessibleDescription().toStdString();

  auto* table = form->findChild<ui::qt::TableWidget*>(test::Named(ctl::kSeasonDays));
  auto* button = form->findChild<QPushButton*>(test::Named(ctl::kDaysButton));
  ASSERT_TRUE(table && button);
  EXPECT_FALSE(table->isVisible());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);  // Sim &Days
  // A button's Alt key presses it the way Qt shows a press: a moment later.
  EXPECT_TRUE(QTest::qWaitFor([table] { return table->isVisible(); }));
  EXPECT_FALSE(view->isVisible());
  EXPECT_EQ(table->model()->rowCount(), 2);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_TRUE(view->isVisible());
  EXPECT_FALSE(table->isVisible());

  // Opened again for a player of no history, the card says so in the chart's place.
  session.History = nullptr;
  card.Load();
  EXPECT_TRUE(view->chart()->series().isEmpty());
  EXPECT_FALSE(view->isVisible());
  EXPECT_TRUE(form->findChild<QLabel*>(test::Named(ctl::kSeasonNote))->isVisible());
  form->hide();
}

}  // namespace
