/*
 * Drives the real Qt main window over a freshly written sample league and checks the team view it
 * opens modally. The fixture writes the league into a temporary directory, registers the real
 * child windows with an answering toolkit and starts the main window. It then swaps the toolkit's
 * answer so that each dialog, once its exec() loop is running, is read into Seen and closed with
 * its own Close button. Each test opens the view from a menu action or a list double-click and
 * then checks Seen and the session. The last test installs its own answer, which walks a nested
 * roster editor and accepts its confirmation.
 */
#include "ui/qt/display_team_form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <map>
#include <string_view>
#include <utility>

#include "app/main_window.h"
#include "app/main_window_controls.h"
#include "app/session.h"
#include "info/display_team.h"
#include "info/display_team_controls.h"
#include "info/team_finances.h"
#include "legibility.h"
#include "qt_environment.h"
#include "roster/roster_window_controls.h"
#include "sample_league.h"
#include "support/temp_dir.h"
#include "ui/qt/main_form.h"
#include "ui/qt/qt_form.h"
#include "ui/qt/qt_style.h"
#include "ui/qt/windows.h"
#include "ui/table.h"

namespace {

namespace main_ctl = app::main_window_controls;
namespace team_ctl = info::display_team_controls;
namespace roster_ctl = roster::roster_window_controls;
using ctl_field = info::display_team_controls::TeamField;

// Always succeeds, so StartUp never finds the instance lock taken.
class FreeLock : public app::InstanceLock {
 public:
  bool Acquire() override { return true; }
};

// What the team view showed while it was open.
struct Seen {
  bool modal = false;
  QString title, team, balance, conferenceCaption;
  QSize size;
  QStringList misplaced;  // controls outside the window, over another one or too narrow
  // Each figure: what it shows, and what a screen reader says for it.
  std::map<std::string_view, std::pair<QString, QString>> figures;
};

// The main window over the sample league, with every real child window behind it.
class QtDisplayTeamTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so dir exists before session takes its path and form
  // exists before toolkit takes its address.
  QtDisplayTeamTest() : session(dir.Path()), toolkit(&form) {}

  void SetUp() override {
    ASSERT_TRUE(sample::WriteSampleLeague(dir.Path() / "Sample", {12, 2002}).Ok());
    ui::qt::RegisterWindows(toolkit, session);
    main = std::make_unique<app::Main>(session, form, toolkit);
    FreeLock lock;
    // During start-up any message box is dismissed with Ok; every dialog is answered with 0.
    toolkit.answer = [](QDialog& dialog) {  // the start-up message, if any
      if (auto* box = qobject_cast<QMessageBox*>(&dialog)) box->button(QMessageBox::Ok)->click();
      return 0;
    };
    ASSERT_TRUE(main->StartUp(lock, [this] { form.ShowCentred(); }));
    ASSERT_TRUE(session.LeagueLoaded);
    // Only the dialogs a test itself opens remain in toolkit.dialogs.
    toolkit.dialogs.clear();
    // The team view runs modally; it is read while open and closed with its own button.
    toolkit.answer = [this](QDialog& dialog) {
      // A zero-delay timer fires only after dialog.exec() has entered its event loop, so the
      // dialog is shown and modal when read; clicking Close ends exec(), whose result is returned.
      QTimer::singleShot(0, [this, &dialog] {
        Read(dialog);
        QTest::mouseClick(dialog.findChild<QPushButton*>(test::Named(team_ctl::kCloseButton)),
                          Qt::LeftButton);
      });
      return dialog.exec();
    };
    QApplication::setActiveWindow(&form);
    // Waits until the main form is the active window before a test triggers anything from it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  void Read(QDialog& dialog) {
    // Counts as modal only if the dialog is both the application's active modal widget and flagged
    // modal itself.
    seen.modal = QApplication::activeModalWidget() == &dialog && dialog.isModal();
    seen.title = dialog.windowTitle();
    seen.size = dialog.size();
    seen.team = dialog.findChild<QLabel*>(test::Named(team_ctl::kTeam))->text();
    seen.balance = dialog.findChild<QLabel*>(test::Named(team_ctl::kProjBal))->text();
    // The first field's caption is recorded as the conference caption, which the first test
    // expects to read "CONF".
    seen.conferenceCaption =
        dialog.findChild<QLabel*>(test::Named(team_ctl::kFields[0].CaptionName))->text();
    for (const ctl_field& field : team_ctl::kFields) {
      const auto* value = dialog.findChild<QLabel*>(test::Named(field.Value));
      // Keyed by the value control's name, pairing the shown text with its accessible name.
      seen.figures[field.Value] = {value->text(), value->accessibleName()};
    }
    // Every text must be readable whole, the fixed captions above all.
    seen.misplaced = test::CutCaptions(dialog) + test::Overlaps(dialog);
  }

  QString TeamName(int team) {
    // The team index is cast for vector indexing; the stored name goes through league::Show and
    // then ui::qt::ToQt.
    return ui::qt::ToQt(league::Show(session.Teams[static_cast<std::size_t>(team)].TeamName));
  }

  test::TempDir dir;
  app::Session session;
  ui::qt::QtMainForm form;
  test::AnsweringToolkit toolkit;
  std::unique_ptr<app::Main> main;
  Seen seen;
};

TEST_F(QtDisplayTeamTest, ViewTeamOpensTheRealTeamViewModally) {
  auto* view = form.findChild<QAction*>(test::Named(main_ctl::kMenuViewTeam));
  ASSERT_NE(view, nullptr);
  view->trigger();

  EXPECT_EQ(toolkit.dialogs, std::vector<QString>{"DisplayTeam"});
  EXPECT_TRUE(seen.modal);
  EXPECT_EQ(seen.title, "Team Info");
  EXPECT_EQ(seen.size, QSize(535, 482));
  EXPECT_EQ(seen.team, TeamName(session.CurrentTeam));
  // The projected balance is shown as currency, with a leading minus for a deficit.
  EXPECT_TRUE(seen.balance.startsWith("$") || seen.balance.startsWith("-$"))
      << seen.balance.toStdString();
  EXPECT_EQ(seen.conferenceCaption, "CONF");
  EXPECT_TRUE(seen.misplaced.isEmpty()) << seen.misplaced.join(", ").toStdString();
  // Only viewing the team must leave the league unmarked as changed.
  EXPECT_FALSE(session.LeagueChanged);

  // A screen reader reads each figure under its caption, in words where the
  // caption is an abbreviation.
  const struct {
    std::string_view value;
    const char* spoken;
  } figures[] = {
      {team_ctl::kGF, "Goals For"},
      {team_ctl::kGP, "Games Played"},
      {team_ctl::kPP, "Power Play Percentage"},
      {team_ctl::kConf, "Conference"},
      {team_ctl::kTicket, "Ticket price"},
      {team_ctl::kCurFin, "Current Finances"},
      {team_ctl::kAvgAge, "Average Age"},
  };
  for (const auto& f : figures) {
    // The map's operator[] inserts an empty pair for a figure never read, so a missing figure
    // fails the emptiness check instead of throwing.
    const auto& [shown, spoken] = seen.figures[f.value];
    EXPECT_FALSE(shown.trimmed().isEmpty()) << f.spoken;
    // For example, a shown text of " 27 " for kGF must be spoken as "Goals For: 27".
    EXPECT_EQ(spoken, QString(f.spoken) + ": " + shown.trimmed());
  }
  // Every figure says what it is beyond what it shows.
  for (const auto& [value, figure] : seen.figures)
    EXPECT_TRUE(figure.second.contains(": ") || figure.first.trimmed().isEmpty())
        << value << ": " << figure.second.toStdString();
}

TEST_F(QtDisplayTeamTest, DoubleClickingATeamShowsThatTeam) {
  auto* teams = form.findChild<QListWidget*>(test::Named(main_ctl::kTeams, 1));
  ASSERT_NE(teams, nullptr);
  ASSERT_GE(teams->count(), 2);
  // The item data of the second row is the team index that the double-click is expected to make
  // current.
  const int team = form.GetList(main_ctl::kTeams, 1).ItemData(1);
  QTest::mouseDClick(teams->viewport(), Qt::LeftButton, {},
                     teams->visualItemRect(teams->item(1)).center());

  EXPECT_EQ(session.CurrentTeam, team);
  EXPECT_EQ(toolkit.dialogs, std::vector<QString>{"DisplayTeam"});
  EXPECT_TRUE(seen.modal);
  EXPECT_EQ(seen.team, TeamName(team));
}

TEST_F(QtDisplayTeamTest, TheRosterEditorsCommitShowsOnReturn) {
  struct Counts {
    QString pro, farm, balance, team;
  };
  // Reads the pro count, farm count, projected balance and team name straight from the view's
  // labels.
  auto read = [](QDialog& view) {
    auto text = [&](const QString& name) { return view.findChild<QLabel*>(name)->text(); };
    return Counts{text(test::Named(team_ctl::kPro)), text(test::Named(team_ctl::kFarm)),
                  text(test::Named(team_ctl::kProjBal)), text(test::Named(team_ctl::kTeam))};
  };
  Counts before, after;
  QStringList messages;
  // Confirmations are answered Yes where a Yes button exists, and Ok otherwise, so "Keep Roster
  // Changes?" is accepted and its text recorded.
  toolkit.answer = [&](QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      messages << box->text();
      QAbstractButton* yes = box->button(QMessageBox::Yes);
      (yes != nullptr ? yes : box->button(QMessageBox::Ok))->click();
      return 0;
    }
    // Captures by reference are sound because exec() blocks inside this answer until the timer's
    // work has closed the dialog.
    QTimer::singleShot(0, [&] {
      if (dialog.objectName() == "DisplayTeam") {
        // The Roster click opens the editor through this same answer and returns only after the
        // nested exec() ends, so after is read once the change has been committed.
        before = read(dialog);
        QTest::mouseClick(dialog.findChild<QPushButton*>(test::Named(team_ctl::kRosterButton)),
                          Qt::LeftButton);
        after = read(dialog);
        QTest::mouseClick(dialog.findChild<QPushButton*>(test::Named(team_ctl::kCloseButton)),
                          Qt::LeftButton);
      } else if (dialog.objectName() == "Roster") {
        // Send a healthy scratch down to the farm and keep the change.
        auto* scratches = dialog.findChild<QTableWidget*>(test::Named(roster_ctl::kLists, 1));
        ui::Table& entries = dynamic_cast<ui::qt::QtForm&>(dialog).GetTable(roster_ctl::kLists, 1);
        // Each row's data indexes the team's places; a scratch is healthy only with status 100 and
        // no suspension.
        auto healthy = [&](int row) {
          const auto& player =
              session.TeamSlots[0].Places[static_cast<std::size_t>(entries.RowData(row))];
          return player.Status == 100 && player.Suspension == 0;
        };
        int row = 0;
        while (row < entries.RowCount() && !healthy(row)) ++row;
        if (row < entries.RowCount()) {
          QTest::mouseClick(scratches->viewport(), Qt::LeftButton, {},
                            scratches->visualItemRect(scratches->item(row, 1)).center());
          QTest::mouseClick(dialog.findChild<QPushButton*>(test::Named(roster_ctl::kMove, 2)),
                            Qt::LeftButton);
        } else {
          ADD_FAILURE() << "no healthy scratch to send down";
        }
        QTest::mouseClick(dialog.findChild<QPushButton*>(test::Named(roster_ctl::kExit)),
                          Qt::LeftButton);
      } else {
        // Any other dialog is closed unanswered.
        dialog.reject();
      }
    });
    return dialog.exec();
  };
  session.League.WaiversOn = league::kFalse;  // the move goes straight to the farm
  form.findChild<QAction*>(test::Named(main_ctl::kMenuViewTeam))->trigger();

  // The team view must come first and the roster editor second, opened from it.
  ASSERT_GE(toolkit.dialogs.size(), 2u);
  EXPECT_EQ(toolkit.dialogs[0], "DisplayTeam");
  EXPECT_EQ(toolkit.dialogs[1], "Roster");
  EXPECT_FALSE(messages.filter(QRegularExpression("^Keep Roster Changes\\?")).isEmpty())
      << messages.join("; ").toStdString();
  // Opening the editor also moves injured farm players up (kept with the roster),
  // so the pro count is checked against the committed roster itself.
  EXPECT_EQ(after.farm.toInt(), before.farm.toInt() + 1);
  // Injured farm players moved up alongside, so the pro count is compared with a fresh scan of the
  // committed roster.
  EXPECT_EQ(after.pro.toInt(), info::ScanRoster(session.TeamSlots[0].Places).ProPlayers);
  EXPECT_NE(after.balance, before.balance);
  EXPECT_EQ(after.team, before.team);
  EXPECT_TRUE(session.LeagueChanged);
}

}  // namespace
