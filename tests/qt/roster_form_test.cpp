/*
 * Runs the real roster window on the real Qt roster form, with the player card registered behind a
 * double-click and every message box answered by the test. The fixture fills team slot 0 with four
 * players of status 200, two of status 100 and one keeper of status 0 with number 31. It then
 * registers the windows, builds the form, loads the window and waits for it to be exposed. The
 * tests click table rows and buttons through QTest and check the widgets, the answers given to the
 * boxes and the session data they change.
 */
#include "ui/qt/roster_form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTest>

#include "app/player_panel_controls.h"
#include "app/session.h"
#include "info/player_info.h"
#include "info/player_info_controls.h"
#include "qt_environment.h"
#include "roster/roster_fixture.h"
#include "roster/roster_window.h"
#include "roster/roster_window_controls.h"
#include "support/temp_dir.h"
#include "ui/qt/player_info_form.h"
#include "ui/qt/qt_style.h"
#include "ui/qt/qt_table.h"
#include "ui/qt/windows.h"

namespace {

namespace roster_ctl = roster::roster_window_controls;
namespace card_ctl = info::player_info_controls;
namespace panel_ctl = app::player_panel_controls;

using test::Stored;

// The real roster window over its Qt form, with the real player card behind a
// double-click; message boxes are answered by the test.
class QtRosterTest : public ::testing::Test {
 protected:
  // The session is built from the temporary folder's path, which is why `dir` is declared before
  // `session`: members are constructed in declaration order.
  QtRosterTest() : session(dir.Path()) {
    session.LeagueLoaded = true;
    session.League.TeamCount = 4;
    session.Teams[1].TeamName.Store("Hawks");
    session.CurrentTeam = 1;
    auto& places = session.TeamSlots[0].Places;
    const char* names[] = {"zed", "Adams", "burns", "Carter"};
    int place = 0;
    for (const char* name : names)
      places[static_cast<std::size_t>(place++)] = test::MakePlayer(name, 0, 200);
    places[10] = test::MakePlayer("Young", 1, 100);
    places[11] = test::MakePlayer("Old", 2, 100);
    places[12] = test::MakePlayer("Keeper", 4, 0);
    places[12].Number = 31;
  }

  // The windows are registered first, so that a double-click can open the player card through the
  // toolkit. `window` is declared after `form`, so it is destroyed before the form it refers to.
  void SetUp() override {
    ui::qt::RegisterWindows(toolkit, session);
    form = ui::qt::BuildRosterForm(nullptr);
    window = std::make_unique<roster::Roster>(session, *form, toolkit);
    window->Load();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }

  // Finds a table by control name and index: 2 holds the status-200 players, 1 the status-100 ones
  // and 0 the keeper.
  ui::qt::TableWidget* List(int k) {
    return form->findChild<ui::qt::TableWidget*>(test::Named(roster_ctl::kLists, k));
  }
  QPushButton* Button(const QString& name) { return form->findChild<QPushButton*>(name); }
  QPoint Row(QTableWidget* list, int row) {
    return list->visualItemRect(list->item(row, roster::RosterColumnIndex(roster::kNameColumn)))
        .center();
  }
  // The names as the table shows them (without their padding).
  QStringList Texts(QTableWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->rowCount(); ++i)
      texts << list->item(i, roster::RosterColumnIndex(roster::kNameColumn))->text();
    return texts;
  }
  // The panel and message texts show a name in its stored form, which Stored produces.
  static QString Name(const char* name) { return QString::fromStdString(Stored(name)); }

  test::TempDir dir;
  app::Session session;
  test::AnsweringToolkit toolkit;
  std::unique_ptr<ui::qt::QtForm> form;
  std::unique_ptr<roster::Roster> window;
};

TEST_F(QtRosterTest, TablesAreSortedByNameAndAllowExtendedSelection) {
  EXPECT_EQ(form->windowTitle(), "Set Game Roster");
  EXPECT_EQ(form->findChild<QLabel*>(test::Named(roster_ctl::kTitle))->text(),
            "Roster of the Hawks     ");
  EXPECT_FALSE(Button(test::Named(roster_ctl::kAdd))->isVisible());
  // The name sort ignores case, so burns falls between Adams and Carter.
  EXPECT_EQ(Texts(List(2)), (QStringList{"Adams", "burns", "Carter", "zed"}));
  EXPECT_EQ(List(2)->selectionMode(), QAbstractItemView::ExtendedSelection);
  EXPECT_EQ(form->findChild<QLabel*>(test::Named(roster_ctl::kStatus))->text(), "4 Total Players");

  // A click and a ctrl-click select two players; the scratch button moves both.
  QTest::mouseClick(List(2)->viewport(), Qt::LeftButton, {}, Row(List(2), 0));
  QTest::mouseClick(List(2)->viewport(), Qt::LeftButton, Qt::ControlModifier, Row(List(2), 2));
  // The name panel follows the last click, which was on Carter in row 2.
  EXPECT_EQ(form->findChild<QLineEdit*>(test::Named(panel_ctl::kName))->text(), Name("Carter"));
  QTest::mouseClick(Button(test::Named(roster_ctl::kMove, 0)), Qt::LeftButton);
  EXPECT_EQ(Texts(List(2)), (QStringList{"burns", "zed"}));
  EXPECT_EQ(Texts(List(1)), (QStringList{"Adams", "Carter", "Old", "Young"}));
  // The status label counts only the players still in the list.
  EXPECT_EQ(form->findChild<QLabel*>(test::Named(roster_ctl::kStatus))->text(), "2 Total Players");

  // The goalie filter hides the farm goalie.
  EXPECT_EQ(List(0)->rowCount(), 1);
  // Filter 4 removes the keeper from table 0.
  QTest::mouseClick(form->findChild<QAbstractButton*>(test::Named(roster_ctl::kFilters, 4)),
                    Qt::LeftButton);
  EXPECT_EQ(List(0)->rowCount(), 0);
}

TEST_F(QtRosterTest, DoubleClickOpensThePlayerCardWhichReleasesThePlayer) {
  QStringList seen;
  toolkit.answer = [&](QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      seen << box->windowTitle() + ": " + box->text();
      // The release question offers Yes and the "Roster not complete" notice offers only Ok, so
      // one answer serves both.
      box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click()
                                    : box->button(QMessageBox::Ok)->click();
      return 0;
    }
    EXPECT_EQ(dialog.objectName(), "PlayerInfo");
    EXPECT_TRUE(dialog.isModal());
    seen << dialog.windowTitle() + ": " +
                dialog.findChild<QLabel*>(test::Named(card_ctl::kTitle))->text();
    EXPECT_EQ(dialog.findChild<QLabel*>(test::Named(card_ctl::kNum))->text(), "31");
    EXPECT_FALSE(dialog.findChild<QLabel*>(test::Named(card_ctl::kHits))->isVisibleTo(&dialog));
    QTest::mouseClick(dialog.findChild<QPushButton*>(test::Named(card_ctl::kRelease)),
                      Qt::LeftButton);
    return 0;
  };
  // A double-click begins with the click that makes the entry current.
  QTest::mouseClick(List(0)->viewport(), Qt::LeftButton, {}, Row(List(0), 0));
  QTest::mouseDClick(List(0)->viewport(), Qt::LeftButton, {}, Row(List(0), 0));
  // A double-click makes place 12, the keeper, the current player before the card opens.
  EXPECT_EQ(session.CurrentPlayer, 12);
  EXPECT_EQ(seen, (QStringList{"Player Info: Keeper (Hawks)",
                               "Release Player: Release " + Name("Keeper")}));
  EXPECT_EQ(List(0)->rowCount(), 0);

  // Leaving with Yes writes the released goalie into the pool.
  seen.clear();
  QTest::mouseClick(Button(test::Named(roster_ctl::kExit)), Qt::LeftButton);
  // The question says first that the roster will be incomplete.
  ASSERT_EQ(seen.size(), 2);
  EXPECT_TRUE(seen[0].startsWith("Keep Changes: Keep Roster Changes?\n\n"))
      << seen[0].toStdString();
  EXPECT_TRUE(seen[0].contains(" of 20 dressed (roster not complete)")) << seen[0].toStdString();
  EXPECT_EQ(seen[1], "Edit Roster: Roster not complete");
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(test::FileBytes(session.SwapFile("swp.dr")).size(), 88u);
  EXPECT_TRUE(session.TeamSlots[0].Places[12].IsEmpty());
}

// Escape and the close box ask the keep question while the work is still there;
// Cancel comes back to it untouched.
TEST_F(QtRosterTest, EscapeAndTheCloseBoxAskBeforeAnythingIsDiscarded) {
  QTest::mouseClick(List(2)->viewport(), Qt::LeftButton, {}, Row(List(2), 0));  // Adams
  QTest::mouseClick(Button(test::Named(roster_ctl::kMove, 0)), Qt::LeftButton);
  const QStringList scratches = Texts(List(1));
  // One reply for each keep question, in order: two cancels and then Yes.
  std::vector<QMessageBox::StandardButton> replies = {QMessageBox::Cancel, QMessageBox::Cancel,
                                                      QMessageBox::Yes};
  int asked = 0;
  toolkit.answer = [&](QDialog& dialog) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    if (box == nullptr) return 0;
    if (!box->text().startsWith("Keep Roster Changes?")) {  // "Roster not complete"
      box->button(QMessageBox::Ok)->click();
      return 0;
    }
    ++asked;
    // While the question is open, the form is still visible and the moved players are still in
    // place, so nothing has been discarded yet.
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(window->RosterChanged());
    EXPECT_EQ(Texts(List(1)), scratches);
    // Yes is the default button and Cancel is the escape button, so Enter keeps the changes and
    // Escape backs out.
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Yes));
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));
    box->button(replies[static_cast<std::size_t>(asked - 1)])->click();
    return 0;
  };
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(form->isVisible());
  form->close();  // the close box
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(Texts(List(1)), scratches);
  // Place 1's status stays 200 until the changes are kept, and only the third reply writes 100.
  EXPECT_EQ(session.TeamSlots[0].Places[1].Status, 200);

  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_EQ(asked, 3);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(session.TeamSlots[0].Places[1].Status, 100);  // kept
}

TEST_F(QtRosterTest, MoveButtonsHaveAltKeysAndCtrlZUndoes) {
  EXPECT_EQ(Button(test::Named(roster_ctl::kMove, 0))->text(),
            QString::fromUtf8("\u25C0 Scra&tch"));
  EXPECT_EQ(Button(test::Named(roster_ctl::kMove, 1))->text(), QString::fromUtf8("Dre&ss \u25B6"));
  EXPECT_EQ(Button(test::Named(roster_ctl::kMove, 2))->text(), QString::fromUtf8("\u25C0 Do&wn"));
  EXPECT_EQ(Button(test::Named(roster_ctl::kMove, 3))->text(), QString::fromUtf8("&Up \u25B6"));
  // Ctrl+Z and Ctrl+Shift+Z are the window's own shortcuts for Undo and Redo.
  QShortcut* undo = nullptr;
  QShortcut* redo = nullptr;
  for (QShortcut* shortcut : form->findChildren<QShortcut*>()) {
    if (shortcut->key() == QKeySequence(Qt::CTRL | Qt::Key_Z)) undo = shortcut;
    if (shortcut->key() == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)) redo = shortcut;
  }
  ASSERT_TRUE(undo && redo);
  auto* counts = form->findChild<QLabel*>(test::Named(roster_ctl::kCounts, 5));
  EXPECT_EQ(counts->text(), "Dressed 4/20");
  QTest::mouseClick(List(2)->viewport(), Qt::LeftButton, {}, Row(List(2), 0));  // Adams
  QTest::mouseClick(Button(test::Named(roster_ctl::kMove, 0)), Qt::LeftButton);
  EXPECT_EQ(Texts(List(2)), (QStringList{"burns", "Carter", "zed"}));
  EXPECT_EQ(counts->text(), "Dressed 3/20");
  // Emitting activated triggers the shortcut directly, without delivering a key event to the
  // window.
  emit undo->activated();
  EXPECT_EQ(Texts(List(2)), (QStringList{"Adams", "burns", "Carter", "zed"}));
  emit redo->activated();
  // Redo applies the move again, so the dressed count goes back to 3, and there is nothing left to
  // redo.
  EXPECT_EQ(counts->text(), "Dressed 3/20");
  EXPECT_TRUE(Button(test::Named(roster_ctl::kUndo))->isEnabled());
  EXPECT_FALSE(Button(test::Named(roster_ctl::kRedo))->isEnabled());
  EXPECT_EQ(List(2)->horizontalHeaderItem(roster::RosterColumnIndex(roster::kStatusColumn))->text(),
            "Status");
}

TEST_F(QtRosterTest, ThePanelTakesASkillCorrectionOnEnter) {
  // Row 1 of the scratches table is Young, at place 10.
  QTest::mouseClick(List(1)->viewport(), Qt::LeftButton, {}, Row(List(1), 1));  // Young
  auto* df = form->findChild<QLineEdit*>(test::Named(panel_ctl::kSkill, 9));
  ASSERT_FALSE(df->isReadOnly());
  df->setFocus();
  df->selectAll();
  // selectAll makes the typed "77" replace the old value instead of being added to it.
  QTest::keyClicks(df, "77");
  QTest::keyClick(df, Qt::Key_Return);
  EXPECT_EQ(session.TeamSlots[0].Places[10].Skills[9], 77);
  // The overall box stays read-only while the skill boxes can be edited.
  EXPECT_TRUE(form->findChild<QLineEdit*>(test::Named(panel_ctl::kOverall))->isReadOnly());
}

// The text box cannot hold every byte a stored name may carry (a NUL shows as a
// blank); Enter in the read-only name box must not write what it shows back.
TEST_F(QtRosterTest, EnterInTheNameBoxKeepsTheStoredBytes) {
  auto& young = session.TeamSlots[0].Places[10];
  // The explicit length of 10 keeps the embedded NUL bytes in the string.
  const std::string odd("Ab\0cd\x81\x8D\x90 \0", 10);
  young.PlayerName.Store(odd);
  // The bytes are read back after Store, so the comparison uses exactly what the session holds.
  const std::string stored = young.PlayerName.Raw();
  window->ListPlayers();
  // The row is found by its visible start, because the table shows a changed version of the stored
  // bytes.
  const int row = static_cast<int>(Texts(List(1)).indexOf(QRegularExpression("^Ab.*")));
  ASSERT_GE(row, 0);
  QTest::mouseClick(List(1)->viewport(), Qt::LeftButton, {}, Row(List(1), row));
  ASSERT_EQ(session.CurrentPlayer, 10);
  auto* name = form->findChild<QLineEdit*>(test::Named(panel_ctl::kName));
  ASSERT_TRUE(name->isReadOnly());
  name->setFocus();
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_EQ(young.PlayerName.Raw(), stored);
}

TEST(QtPlayerInfoForm, HasEveryLabelTheCardAsksFor) {
  test::TempDir dir;
  app::Session session(dir.Path());
  session.TeamSlots[0].Places[0] = test::MakePlayer("Skater", 3, 100);
  session.CurrentPlayer = 0;
  test::AnsweringToolkit toolkit;
  // The card is loaded over the Qt player info form, the same pairing the registered window uses.
  const auto form = ui::qt::BuildPlayerInfoForm(nullptr);
  info::PlayerInfo card(session, *form, toolkit);
  card.Load();  // a missing control would stop the program here
  EXPECT_EQ(form->findChild<QLabel*>(test::Named(card_ctl::kPos))->text(), " D");
  EXPECT_EQ(form->findChild<QLabel*>(test::Named(card_ctl::kPlusCaption))->text(), "+/-");
  EXPECT_EQ(form->findChild<QLabel*>(test::Named(card_ctl::kSkills, 13))->text(), "55");
}

}  // namespace
