/*
 * Tests the Qt main window through its real widgets. The fixture writes a sample league into a
 * temporary directory, registers the windows with an answering toolkit, and starts app::Main
 * against the form. Each test then clicks, types or triggers actions and checks both the session
 * and the widgets. Dialogs go through toolkit.answer, which each test sets to inspect or answer
 * message boxes and file dialogs. The vector opened records which stubbed windows were asked to
 * open, so a test can check navigation without building those windows.
 */
#include "ui/qt/main_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/about_box_controls.h"
#include "app/main_window.h"
#include "app/main_window_controls.h"
#include "app/session.h"
#include "qt_environment.h"
#include "sample_league.h"
#include "support/temp_dir.h"
#include "ui/qt/help_window.h"
#include "ui/qt/qt_form.h"
#include "ui/qt/windows.h"

namespace {

namespace about_ctl = app::about_box_controls;

namespace ctl = app::main_window_controls;

// Instance lock whose Acquire always succeeds, so StartUp never finds another copy of the program
// holding the league.
class FreeLock : public app::InstanceLock {
 public:
  bool Acquire() override { return true; }
};

class QtMainFormTest : public ::testing::Test {
 protected:
  // Fields are built in declaration order, so dir exists before session takes its path and form
  // exists before toolkit takes its address; reordering the fields would hand these constructors
  // unbuilt objects.
  QtMainFormTest() : session(dir.Path()), toolkit(&form) {}

  void SetUp() override {
    // The league must be on disk before StartUp runs, since StartUp loads it and the test asserts
    // LeagueLoaded afterwards.
    ASSERT_TRUE(sample::WriteSampleLeague(dir.Path() / "Sample", {12, 2002}).Ok());
    ui::qt::RegisterWindows(toolkit, session);
    // Registered after RegisterWindows, these three ids get a stub that only appends the id to
    // opened, so tests can check which window a key or click asked for.
    for (auto window : {ui::WindowId::TeamView, ui::WindowId::Roster, ui::WindowId::Lines}) {
      toolkit.Register(window,
                       [this, window](QWidget*, ui::OpenRequest) { opened.push_back(window); });
    }
    main = std::make_unique<app::Main>(session, form, toolkit);
    FreeLock lock;
    // During startup any message box is answered with Ok, and any other dialog gets 0.
    toolkit.answer = [](QDialog& dialog) {  // the "not accessible" message
      if (auto* box = qobject_cast<QMessageBox*>(&dialog)) box->button(QMessageBox::Ok)->click();
      return 0;
    };
    ASSERT_TRUE(main->StartUp(lock, [this] { form.ShowCentred(); }));
    ASSERT_TRUE(session.LeagueLoaded);
    // Clearing the answer and the dialog log gives each test a start with no answer (ExecDialog
    // then returns Rejected) and a log of only its own dialogs; the F5 test relies on that log
    // being empty.
    toolkit.answer = nullptr;
    toolkit.dialogs.clear();
    // Shortcuts sent by QTest::keyClick reach the form's actions only while it is the active
    // window.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  // EXPECT_NE names the missing control but does not stop the test, so callers assert on the
  // result before using it.
  QAction* Action(std::string_view name) {
    auto* action = form.findChild<QAction*>(test::Named(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
  }
  // The index picks one of several lists that share a control name; it is combined with the name
  // by test::Named.
  QListWidget* List(std::string_view name, int index) {
    return form.findChild<QListWidget*>(test::Named(name, index));
  }

  test::TempDir dir;
  app::Session session;
  ui::qt::QtMainForm form;
  test::AnsweringToolkit toolkit;
  std::unique_ptr<app::Main> main;
  std::vector<ui::WindowId> opened;
};

// An empty shortcut string gives an empty QKeySequence, so menus listed with "" must carry no
// shortcut at all.
TEST_F(QtMainFormTest, MenusShowTheirCaptionsAndShortcuts) {
  const struct {
    std::string_view name;
    const char* caption;
    const char* shortcut;
  } items[] = {
      {ctl::kMenuFile, "&File", ""},
      {ctl::kMenuLoad, "&Load", "Ctrl+L"},
      {ctl::kMenuSaveLeague, "&Save League", "Ctrl+S"},
      {ctl::kMenuExit, "E&xit", "Ctrl+Q"},
      {ctl::kMenuManager, "&Manager", ""},
      {ctl::kMenuViewTeam, "&View Team", "Ctrl+V"},
      {ctl::kMenuCoach, "&Coach", ""},
      {ctl::kMenuSetRoster, "Set Game &Roster", "Ctrl+R"},
      {ctl::kMenuSetLines, "Set Lin&es", "Ctrl+E"},
      {ctl::kMenuInfo, "I&nfo", ""},
      {ctl::kMenuAbout, "&About", ""},
      {ctl::kMenuHelp, "&Help", ""},
      {ctl::kMenuHelpContents, "Rink Desk &Help", "F1"},
  };
  for (const auto& item : items) {
    QAction* action = Action(item.name);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), item.caption);
    EXPECT_EQ(action->shortcut(), QKeySequence(item.shortcut)) << item.name;
    EXPECT_TRUE(action->isVisible()) << item.name;
  }
  QStringList bar;
  // Only visible top-level entries are collected, so the hidden administration menus must not
  // appear in the expected bar.
  for (QAction* action : form.menuBar()->actions())
    if (action->isVisible()) bar << action->text();
  EXPECT_EQ(bar, (QStringList{"&File", "&Manager", "&Coach", "I&nfo", "&Help"}));
}

// The hidden administration items must stay hidden, and Ctrl+S and Ctrl+N must not fire them.
TEST_F(QtMainFormTest, AdministrationItemsAreHiddenAndTheirShortcutsInert) {
  for (const std::string_view name : ctl::kAdminMenus) {
    QAction* action = Action(name);
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(action->isVisible()) << name;
  }
  QSignalSpy save(Action(ctl::kMenuSave), &QAction::triggered);
  QSignalSpy fresh(Action(ctl::kMenuNew), &QAction::triggered);
  QSignalSpy saveLeague(Action(ctl::kMenuSaveLeague), &QAction::triggered);
  // A changed league and an enabled Save League give Ctrl+S something to do; LeagueChanged turning
  // false proves the save ran.
  session.LeagueChanged = true;
  form.GetMenu(ctl::kMenuSaveLeague).SetEnabled(true);
  QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(&form, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(save.count(), 0);
  EXPECT_EQ(fresh.count(), 0);
  // Ctrl+S is File, Save League's.
  EXPECT_EQ(saveLeague.count(), 1);
  EXPECT_FALSE(session.LeagueChanged);
  // The visible shortcuts do work.
  QTest::keyClick(&form, Qt::Key_E, Qt::ControlModifier);
  QTest::keyClick(&form, Qt::Key_V, Qt::ControlModifier);
  // The order matches the key presses: Ctrl+E opens Lines, then Ctrl+V opens TeamView.
  EXPECT_EQ(opened, (std::vector<ui::WindowId>{ui::WindowId::Lines, ui::WindowId::TeamView}));
}

TEST_F(QtMainFormTest, ListsAreWiredToTheWindowClass) {
  QListWidget* divisions = List(ctl::kDivisions, 0);
  QListWidget* teams = List(ctl::kTeams, 0);
  ASSERT_NE(divisions, nullptr);
  ASSERT_NE(teams, nullptr);
  ASSERT_NE(List(ctl::kDivisions, 1), nullptr);
  ASSERT_NE(List(ctl::kTeams, 1), nullptr);
  // The first list shows the divisions of conference 0, with the first division chosen at startup.
  EXPECT_EQ(divisions->count(), session.League.Conferences[0].DivisionCount);
  EXPECT_EQ(divisions->currentRow(), 0);
  EXPECT_EQ(form.findChild<QLabel*>(test::Named(ctl::kLeagueName))->text(),
            QString::fromStdString(league::Show(session.League.LeagueName)));
  EXPECT_EQ(form.Caption(), session.LeagueBase);
  // "[*]" is Qt's placeholder for the modified marker; it is shown only while the window is marked
  // modified.
  EXPECT_EQ(form.windowTitle(), QString::fromStdString(session.LeagueBase) + "[*]");

  // Two divisions are needed so that the test can click the second one.
  ASSERT_GE(divisions->count(), 2);
  QTest::mouseClick(divisions->viewport(), Qt::LeftButton, {},
                    divisions->visualItemRect(divisions->item(1)).center());
  ASSERT_GT(teams->count(), 0);
  // ItemData holds an index into session.Teams; every team shown after choosing division 1 must
  // belong to conference 0, division 1.
  for (int row = 0; row < teams->count(); ++row) {
    const int team = form.GetList(ctl::kTeams, 0).ItemData(row);
    EXPECT_EQ(session.Teams[static_cast<std::size_t>(team)].Division, 1);
    EXPECT_EQ(session.Teams[static_cast<std::size_t>(team)].Conference, 0);
  }
  const int last = teams->count() - 1;
  QTest::mouseClick(teams->viewport(), Qt::LeftButton, {},
                    teams->visualItemRect(teams->item(last)).center());
  EXPECT_EQ(session.CurrentTeam, form.GetList(ctl::kTeams, 0).ItemData(last));
  const QPoint first = teams->visualItemRect(teams->item(0)).center();
  // A single click, then a double click, on the first row: only the double click opens TeamView,
  // so opened holds exactly one entry even though the last row was clicked before.
  QTest::mouseClick(teams->viewport(), Qt::LeftButton, {}, first);
  QTest::mouseDClick(teams->viewport(), Qt::LeftButton, {}, first);
  EXPECT_EQ(session.CurrentTeam, form.GetList(ctl::kTeams, 0).ItemData(0));
  EXPECT_EQ(opened, std::vector<ui::WindowId>{ui::WindowId::TeamView});
}

// With unsaved changes, Load first asks about saving (answered No here), then shows the file
// dialog (rejected here).
TEST_F(QtMainFormTest, LoadAsksWithARealQuestionBoxThenOffersTheLeagueFiles) {
  session.LeagueChanged = true;
  QString title;
  QMessageBox::Icon icon{};
  QMessageBox::StandardButtons buttons;
  QStringList filters;
  QString preselected;
  toolkit.answer = [&](QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      title = box->windowTitle();
      icon = box->icon();
      buttons = box->standardButtons();
      box->button(QMessageBox::No)->click();
      return box->result();
    }
    // A dynamic_cast to a reference throws if the dialog is not a file dialog, so any third kind
    // of dialog fails the test.
    auto& files = dynamic_cast<QFileDialog&>(dialog);
    filters = files.nameFilters();
    preselected = files.selectedNameFilter();
    return int(QDialog::Rejected);
  };
  Action(ctl::kMenuLoad)->trigger();
  EXPECT_EQ(title, "Save League");
  EXPECT_EQ(icon, QMessageBox::Question);
  EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(filters, (QStringList{"All Files (*)", "League Files (*.tms)"}));
  EXPECT_EQ(preselected, "League Files (*.tms)");
  // Answering No and cancelling the file dialog leaves the league marked as changed.
  EXPECT_TRUE(session.LeagueChanged);  // cancelled: nothing changed
}

TEST_F(QtMainFormTest, AboutOpensAsAModalWindowOverTheMainWindow) {
  QString caption, version, iconName;
  bool modal = false, okIsDefault = false;
  // A zero-delay timer fires only once an event loop runs, which is inside dialog.exec() at the
  // answer below, so it sees the About window while it is modal; clicking Ok ends that exec.
  QTimer::singleShot(0, [&] {
    auto* about = dynamic_cast<ui::qt::QtForm*>(QApplication::activeModalWidget());
    ASSERT_NE(about, nullptr);
    modal = about->isModal();
    caption = about->windowTitle();
    version = about->findChild<QLabel*>(test::Named(about_ctl::kVersion))->text();
    iconName = about->findChild<QLabel*>(test::Named(about_ctl::kIcon))->accessibleName();
    auto* ok = about->findChild<QPushButton*>(test::Named(about_ctl::kOk));
    okIsDefault = ok->isDefault();
    ok->click();
  });
  toolkit.answer = [](QDialog& dialog) { return dialog.exec(); };
  Action(ctl::kMenuAbout)->trigger();
  EXPECT_TRUE(modal);
  EXPECT_EQ(caption, "About Rink Desk");
  EXPECT_EQ(version, "Version 1.0.0");
  EXPECT_FALSE(iconName.isEmpty());
  EXPECT_TRUE(okIsDefault);
  // The log holds a dialog's objectName when it has one, otherwise its class name; this is the
  // About form's objectName.
  EXPECT_EQ(toolkit.dialogs, std::vector<QString>{"AboutORB"});
}

TEST_F(QtMainFormTest, ExitClosesTheWindow) {
  Action(ctl::kMenuExit)->trigger();
  EXPECT_FALSE(form.isVisible());
}

// The close box asks to save a changed league before the program ends: Escape
// on the question (or Cancel, its default) keeps it open; Yes saves and closes.
TEST_F(QtMainFormTest, TheCloseBoxAsksToSaveAChangedLeague) {
  // Renaming the league gives the Yes answer a real change to save.
  session.League.LeagueName.Store("Renamed");
  session.LeagueChanged = true;
  int asked = 0;
  bool escape = true;
  toolkit.answer = [&](QDialog& dialog) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    if (box == nullptr) return 0;
    ++asked;
    EXPECT_EQ(box->text(), "Save Current League?");
    EXPECT_EQ(box->windowTitle(), "Save League");
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()),
              box->button(QMessageBox::Cancel));
    EXPECT_TRUE(form.isVisible());
    if (escape) {
      QTest::keyClick(box, Qt::Key_Escape);
    } else {
      box->button(QMessageBox::Yes)->click();
    }
    return 0;
  };
  // First close: Escape leaves the window open and the league still unsaved.
  form.close();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(session.LeagueChanged);

  // Second close: Yes saves the league and lets the window close.
  escape = false;
  form.close();
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(session.LeagueChanged);  // saved
}

// Exactly one team entry looks selected, the current team, named at the foot;
// the arrow keys move it as clicks do.
TEST_F(QtMainFormTest, OneCurrentTeamFollowsClicksAndArrows) {
  QListWidget* first = List(ctl::kTeams, 0);
  QListWidget* second = List(ctl::kTeams, 1);
  auto* status = form.findChild<QLabel*>(test::Named(ctl::kCurrentTeam));
  ASSERT_NE(status, nullptr);
  ASSERT_GE(second->count(), 2);
  auto name = [&](QListWidget* list, int row) {
    return "Current team: " + list->item(row)->text().trimmed();
  };
  // At startup the current team is row 0 of the second list, and the first list has nothing
  // selected.
  EXPECT_TRUE(first->selectedItems().isEmpty());
  EXPECT_EQ(second->currentRow(), 0);
  EXPECT_EQ(status->text(), name(second, 0));
  EXPECT_TRUE(status->isVisible());

  QTest::mouseClick(first->viewport(), Qt::LeftButton, {},
                    first->visualItemRect(first->item(0)).center());
  EXPECT_EQ(session.CurrentTeam, form.GetList(ctl::kTeams, 0).ItemData(0));
  EXPECT_TRUE(second->selectedItems().isEmpty());
  EXPECT_EQ(status->text(), name(first, 0));

  // Focus must be on the second list for Key_Down to move its current row.
  second->setFocus();
  QTest::keyClick(second, Qt::Key_Down);
  const int row = second->currentRow();
  ASSERT_GE(row, 0);
  EXPECT_EQ(session.CurrentTeam, form.GetList(ctl::kTeams, 1).ItemData(row));
  EXPECT_TRUE(first->selectedItems().isEmpty());
  EXPECT_EQ(second->selectedItems().size(), 1);
  EXPECT_EQ(status->text(), name(second, row));
}

// F1 opens one help window beside the main window (the user may go on working),
// made from the README's "Using Rink Desk".
TEST_F(QtMainFormTest, F1OpensTheManualInOneWindowBesideTheMainWindow) {
  QTest::keyClick(&form, Qt::Key_F1);
  QWidget* help = toolkit.HelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_FALSE(help->isModal());
  EXPECT_EQ(help->windowTitle(), "Rink Desk Help");
  auto* text = help->findChild<QTextBrowser*>("txtManual");
  ASSERT_NE(text, nullptr);
  const QString manual = text->toPlainText();
  EXPECT_TRUE(manual.startsWith("Using Rink Desk")) << manual.left(80).toStdString();
  EXPECT_TRUE(manual.contains("Set Game Roster"));
  EXPECT_FALSE(manual.contains("make test"));  // the README's other sections stay out
  // With the main window active again, a second request must return the same help window, not open
  // another.
  QApplication::setActiveWindow(&form);
  Action(ctl::kMenuHelpContents)->trigger();
  EXPECT_EQ(toolkit.HelpWindow(), help);
  // Closing the window keeps it from lingering into later tests.
  help->close();
}

// The installed manual is read when it is there; a picture it names shows only
// when its file is beside it.
TEST(ManualText, InstalledFileWithThePicturesFound) {
  test::TempDir dir;
  std::filesystem::create_directories(dir.Path() / "docs");
  // Only here.png exists, so gone.png's picture must be dropped and here.png's kept.
  std::ofstream(dir.Path() / "docs" / "here.png") << "png";
  std::ofstream(dir.Path() / "manual.md")
      << "# Using\n\n![Here](docs/here.png)\n\ntext ![Gone](docs/gone.png) more\n";
  const QString text =
      ui::qt::ManualText(QString::fromStdString((dir.Path() / "manual.md").string()));
  EXPECT_TRUE(text.contains("![Here](docs/here.png)"));
  EXPECT_FALSE(text.contains("gone.png"));
  // Removing "![Gone](docs/gone.png)" from "text ![Gone](docs/gone.png) more" leaves the spaces on
  // either side, giving "text  more".
  EXPECT_TRUE(text.contains("text  more"));
  // No file: the copy built in.
  EXPECT_TRUE(ui::qt::ManualText(QString()).startsWith("# Using Rink Desk"));
  // The adjacent literals join into "](docs/", so the built-in copy must hold no links to picture
  // files.
  EXPECT_FALSE(
      ui::qt::ManualText(QString()).contains("]("
                                             "docs/"));
}

// The lists take the desktop's colours: on a dark palette they are dark with
// light text, as the tables and dialogs are.
TEST(QtMainFormPalette, ListsFollowADarkPalette) {
  const QPalette before = QApplication::palette();
  QPalette dark = before;
  dark.setColor(QPalette::Base, QColor(30, 30, 34));
  dark.setColor(QPalette::Text, QColor(235, 235, 235));
  QApplication::setPalette(dark);
  {
    ui::qt::QtMainForm form;
    form.GetList(ctl::kTeams, 0).AddItem("Hawks", 0);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* list = form.findChild<QListWidget*>(test::Named(ctl::kTeams, 0));
    ASSERT_NE(list, nullptr);
    const QImage image = list->viewport()->grab().toImage();
    // A pixel 4 from the bottom-right corner lies away from the single "Hawks" item and samples
    // the empty background; a lightness below 80 shows the dark Base colour is in use.
    const QColor empty = image.pixelColor(image.width() - 4, image.height() - 4);
    EXPECT_LT(empty.lightness(), 80) << empty.name().toStdString();
  }
  // Restoring the palette keeps the dark colours out of later tests.
  QApplication::setPalette(before);
}

}  // namespace

namespace {

// The GM is in another window while new league files arrive: coming back to
// the main window shows the notice, and File, Reload League (F5) loads them.
TEST_F(QtMainFormTest, ComingBackAfterNewFilesShowsTheNoticeAndReloadLoadsThem) {
  auto* notice = form.findChild<QLabel*>(test::Named(ctl::kFilesChanged));
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->text(), "");
  // While another window is active, writing new files must not change the notice; it appears only
  // on coming back.
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  // Arguments that differ from SetUp's make the files on disk differ from the loaded league.
  ASSERT_TRUE(sample::WriteSampleLeague(dir.Path() / "Sample", {12, 77}).Ok());
  EXPECT_EQ(notice->text(), "");

  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_EQ(notice->text(), "The league files changed on disk.");
  EXPECT_TRUE(notice->isVisible());

  QAction* reload = Action(ctl::kMenuReload);
  ASSERT_NE(reload, nullptr);
  EXPECT_EQ(reload->text(), "R&eload League");
  EXPECT_EQ(reload->shortcut(), QKeySequence("F5"));
  QTest::keyClick(&form, Qt::Key_F5);
  // Nothing is unsaved, so reloading asks no question and logs no dialog.
  EXPECT_TRUE(toolkit.dialogs.empty());  // nothing unsaved: no question
  EXPECT_EQ(notice->text(), "");
  // After the reload, the session sees no difference between the disk and the loaded league.
  auto changed = session.ChangedOnDisk();
  ASSERT_TRUE(changed.Ok());
  EXPECT_TRUE(changed->empty());
}

// The GM stays in the window while another program copies the new files in:
// the notice comes by itself, once the copy has settled; the program's own
// save raises none.
TEST_F(QtMainFormTest, NewFilesWrittenWhileTheWindowStaysActiveShowTheNotice) {
  auto* notice = form.findChild<QLabel*>(test::Named(ctl::kFilesChanged));
  ASSERT_NE(notice, nullptr);
  ASSERT_TRUE(sample::WriteSampleLeague(dir.Path() / "Sample", {12, 77}).Ok());
  // The notice comes only after the copy has settled, so it is polled for up to 5000 ms rather
  // than checked at once.
  QTRY_COMPARE_WITH_TIMEOUT(notice->text(), QString("The league files changed on disk."), 5000);

  QTest::keyClick(&form, Qt::Key_F5);
  EXPECT_EQ(notice->text(), "");
  // Renamed into place by the save: the files are watched again afterwards.
  session.LeagueChanged = true;
  ASSERT_EQ(main->SaveLeague(), app::Main::SaveOutcome::Saved);
  QTest::qWait(800);
  EXPECT_EQ(notice->text(), "");
  // A later outside write is still noticed, showing that watching resumed after the save.
  ASSERT_TRUE(sample::WriteSampleLeague(dir.Path() / "Sample", {12, 78}).Ok());
  QTRY_COMPARE_WITH_TIMEOUT(notice->text(), QString("The league files changed on disk."), 5000);
}

}  // namespace
