/*
 * Drives the lines window over a one-team session of twenty players: its three views, placing
 * players by click, keyboard, drag and drop, undo and redo, the keep-changes question, and the
 * view buttons under a dark palette. Most tests open the window through the toolkit's ShowModal,
 * and the toolkit's answer callback receives each dialog as it is shown: the Lines dialog is
 * exercised inside that callback, while message boxes are answered and recorded there. Once
 * ShowModal returns, the session's own lines and LeagueChanged show what the window kept.
 */
#include "ui/qt/lines_form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/player_panel_controls.h"
#include "app/session.h"
#include "legibility.h"
#include "lines/lines_columns.h"
#include "lines/lines_window.h"
#include "lines/lines_window_controls.h"
#include "qt_environment.h"
#include "support/temp_dir.h"
#include "ui/qt/qt_controls.h"
#include "ui/qt/qt_table.h"
#include "ui/qt/windows.h"

namespace {

namespace lines_ctl = lines::lines_window_controls;
namespace panel_ctl = app::player_panel_controls;

// The real lines window over a small team: twenty dressed players, one of
// them hurt, so Auto refuses with its message.
class QtLinesFormTest : public ::testing::Test {
 protected:
  // The league is marked loaded with a single team directly, so no sample league file is written.
  QtLinesFormTest() : session(dir.Path()) {
    session.LeagueLoaded = true;
    session.League.TeamCount = 1;
    session.Teams[0].TeamName.Store("Hawks");
    // Every line cell starts empty, so the window opens with no places filled and every place can
    // be checked as empty.
    session.Teams[0].Lines.Cells.fill(league::kNoPlayer);
    // Position codes by roster place: four each of 0, 1 and 2, six of 3, two of 4; the tests treat
    // rows 18 and 19 as goalies and row 1 as a centre.
    const int positions[20] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4};
    for (int i = 0; i < 20; ++i) {
      auto& p = session.TeamSlots[0].Places[static_cast<std::size_t>(i)];
      p.PlayerName.Store("Player " + std::to_string(i));
      p.Position = static_cast<league::Byte>(positions[i]);
      p.Status = 200;
      // Player i has 40+i in every skill: Player 3 has 43, which the average skill check relies
      // on.
      p.Skills.fill(static_cast<league::Byte>(40 + i));
    }
    // With place 19 at 201 instead of 200 Auto reports only 19 players; KeyboardDropsAndUndo sets
    // it back to 200.
    session.TeamSlots[0].Places[19].Status = 201;
    ui::qt::RegisterWindows(toolkit, session);
    // Registered after RegisterWindows, so a PlayerInfo request reaches this recorder instead of a
    // real card, and cardFor holds the player current when each card was asked for.
    toolkit.Register(ui::WindowId::PlayerInfo, [this](QWidget*, ui::OpenRequest) {
      cardFor.push_back(session.CurrentPlayer);
    });
  }

  // Names of the labels and buttons whose text does not fit, and controls over one another.
  static QStringList Cut(QDialog& dialog) {
    // Empty only when no caption is cut and no control overlaps another or leaves its frame.
    return test::CutCaptions(dialog) + test::Overlaps(dialog);
  }

  template <class T>
  T* Find(QDialog& dialog, const QString& name) {
    // A missing widget fails the test with its name, and the null pointer is still returned to the
    // caller.
    T* widget = dialog.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
  }
  QLabel* Cell(QDialog& dialog, int n) {
    return Find<QLabel>(dialog, test::Named(lines_ctl::kPlaces, n));
  }
  void ClickRow(QTableWidget* list, int row, bool twice = false) {
    // Aims at the centre of the row's player cell in the viewport's coordinates, where the table
    // takes its mouse events.
    const QPoint at =
        list->visualItemRect(list->item(row, lines::ListColumnIndex(lines::kPlayerColumn)))
            .center();
    if (twice) {
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    } else {
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }
  }

  test::TempDir dir;
  app::Session session;
  test::AnsweringToolkit toolkit;
  std::vector<std::string> messages;  // text / title of each message box
  std::vector<int> cardFor;
};

TEST_F(QtLinesFormTest, ViewsACellClickAndModalDialogs) {
  bool opened = false;
  // Consumed in order by each box that offers Yes: the first keep question gets Yes, which is
  // refused because the lines are incomplete, and the second gets No, which closes the window.
  std::vector<QMessageBox::StandardButton> replies = {QMessageBox::Yes, QMessageBox::No};
  toolkit.answer = [&](QDialog& dialog) -> int {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      messages.push_back(box->text().toStdString() + " / " + box->windowTitle().toStdString());
      if (box->standardButtons() & QMessageBox::Yes) {
        const auto reply = replies.front();
        replies.erase(replies.begin());
        return reply;
      }
      // Boxes without Yes, such as Auto's refusal and the incomplete-lines notice, are answered
      // Ok.
      return QMessageBox::Ok;
    }
    // Only the Lines dialog is exercised; any other dialog shown through the toolkit is rejected
    // at once.
    if (dialog.objectName() != "Lines") return QDialog::Rejected;
    opened = true;
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), "Edit Lines");
    EXPECT_TRUE(Cut(dialog).isEmpty()) << Cut(dialog).join(", ").toStdString();
    EXPECT_EQ(Find<QLabel>(dialog, test::Named(lines_ctl::kTitle))->text().trimmed(),
              "Lines for Hawks");

    // The three views.
    auto* pp = Find<QAbstractButton>(dialog, test::Named(lines_ctl::kPowerPlay));
    auto* pk = Find<QAbstractButton>(dialog, test::Named(lines_ctl::kPenaltyKill));
    auto* even = Find<QAbstractButton>(dialog, test::Named(lines_ctl::kEven));
    EXPECT_TRUE(even->isChecked());
    // The view buttons are exclusive: checking power play unchecks Even.
    QTest::mouseClick(pp, Qt::LeftButton);
    EXPECT_TRUE(pp->isChecked());
    EXPECT_FALSE(even->isChecked());
    EXPECT_EQ(Find<QLabel>(dialog, test::Named(lines_ctl::kUnitTitles, 2))->text(),
              "PP Line 1 (4 on 3)");
    EXPECT_TRUE(Cut(dialog).isEmpty()) << Cut(dialog).join(", ").toStdString();
    EXPECT_EQ(Find<QLabel>(dialog, test::Named(lines_ctl::kPositionCaptions, 6))->text(), "W");
    // Places 14 and 19 are not used by the power play and hide, while 18 stays.
    EXPECT_TRUE(Cell(dialog, 14)->isHidden());
    EXPECT_TRUE(Cell(dialog, 19)->isHidden());
    EXPECT_FALSE(Cell(dialog, 18)->isHidden());
    QTest::mouseClick(pk, Qt::LeftButton);
    EXPECT_EQ(Find<QLabel>(dialog, test::Named(lines_ctl::kUnitTitles, 3))->text(),
              "PK Line 2 (3 on 5)");
    // The penalty kill hides six places: 4, 9, 13, 14, 18 and 19.
    for (int n : {4, 9, 13, 14, 18, 19}) EXPECT_TRUE(Cell(dialog, n)->isHidden()) << n;
    EXPECT_TRUE(Cut(dialog).isEmpty()) << Cut(dialog).join(", ").toStdString();
    QTest::mouseClick(even, Qt::LeftButton);
    // Back in Even all 23 places show again.
    for (int n = 0; n < 23; ++n) EXPECT_FALSE(Cell(dialog, n)->isHidden()) << n;
    EXPECT_TRUE(Find<QLabel>(dialog, test::Named(lines_ctl::kUnitTitles, 0))->font().bold());
    // Unit 0's title is bold here, so the fit is checked again with the wider bold font.
    EXPECT_TRUE(Cut(dialog).isEmpty()) << Cut(dialog).join(", ").toStdString();  // a bold title

    // Pick a player, put him on the second line's right wing.
    auto* list = Find<QTableWidget>(dialog, test::Named(lines_ctl::kList));
    EXPECT_EQ(list->rowCount(), 20);
    // Selecting row 3 names Player 3 in the assigned caption before any place is clicked.
    ClickRow(list, 3);
    EXPECT_EQ(Find<QLabel>(dialog, test::Named(lines_ctl::kAssignedCaption,
                                               lines_ctl::kAssignedCaptionIndex))
                  ->text(),
              "Player 3 is assigned to:");
    // A click on a place puts the selected player there: place 7 reads E2R and makes unit 1's
    // title the bold one.
    QTest::mouseClick(Cell(dialog, 7), Qt::LeftButton);
    EXPECT_EQ(Cell(dialog, 7)->text().trimmed(), "Player 3");
    EXPECT_EQ(Find<QLabel>(dialog, test::Named(lines_ctl::kAssignments))->text(), "E2R");
    EXPECT_TRUE(Find<QLabel>(dialog, test::Named(lines_ctl::kUnitTitles, 1))->font().bold());
    // One player with 43 on a five-place unit averages 8.6, shown as 9.
    EXPECT_EQ(Find<QLineEdit>(dialog, test::Named(lines_ctl::kAverageSkills, 0))->text(),
              "9");  // 43 / 5
    // A goalie is refused there.
    ClickRow(list, 18);
    QTest::mouseClick(Cell(dialog, 8), Qt::LeftButton);
    EXPECT_EQ(Cell(dialog, 8)->text(), "");
    EXPECT_EQ(Find<QLineEdit>(dialog, test::Named(panel_ctl::kSkill, 9))->text(), "na");
    EXPECT_TRUE(Find<QLineEdit>(dialog, test::Named(panel_ctl::kSkill, 9))->isReadOnly());
    // From the keyboard: a place takes the focus, and Enter places the selected player.
    ClickRow(list, 4);
    Cell(dialog, 6)->setFocus();
    EXPECT_TRUE(Cell(dialog, 6)->hasFocus());
    // Enter on a focused place puts the selected row's player there, as a click does.
    QTest::keyClick(Cell(dialog, 6), Qt::Key_Return);
    EXPECT_EQ(Cell(dialog, 6)->text().trimmed(), "Player 4");

    // The player card, then a message box from Auto.
    ClickRow(list, 5);
    ClickRow(list, 5, true);
    // With 19 counted players Auto answers with its message and changes nothing.
    QTest::mouseClick(Find<QAbstractButton>(dialog, test::Named(lines_ctl::kAuto)), Qt::LeftButton);

    // Keep: the lines are not complete; then leave without keeping.
    auto* exit = Find<QAbstractButton>(dialog, test::Named(lines_ctl::kExit));
    // First Exit: Yes to keep, then the incomplete notice, so the window stays open; second Exit:
    // No, and it closes.
    QTest::mouseClick(exit, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(exit, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    return QDialog::Rejected;
  };

  // Returns only after the answer callback has finished with the Lines dialog.
  toolkit.ShowModal(ui::WindowId::Lines);

  ASSERT_TRUE(opened);
  EXPECT_EQ(cardFor, std::vector<int>{5});
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "There are only 19 players on the roster.\rSet roster first / Auto Lines",
                          "Keep Line Changes? / Keep Changes",
                          "Lines are not complete / Edit Lines",
                          "Keep Line Changes? / Keep Changes",
                      }));
  EXPECT_EQ(session.Teams[0].Lines.At(1, 2), league::kNoPlayer);
  EXPECT_FALSE(session.LeagueChanged);
}

// The keyboard from the moment the window opens, drops on the places, and undo.
TEST_F(QtLinesFormTest, KeyboardDropsAndUndo) {
  // All twenty players count here, and every box is answered No.
  session.TeamSlots[0].Places[19].Status = 200;
  bool opened = false;
  toolkit.answer = [&](QDialog& dialog) -> int {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      messages.push_back(box->text().toStdString());
      return QMessageBox::No;
    }
    if (dialog.objectName() != "Lines") return QDialog::Rejected;
    opened = true;
    dialog.show();
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* list = Find<QTableWidget>(dialog, test::Named(lines_ctl::kList));
    auto* pp = Find<QAbstractButton>(dialog, test::Named(lines_ctl::kPowerPlay));
    auto text = [&](int n) { return Cell(dialog, n)->text().trimmed().toStdString(); };

    // The list has the focus; Enter opens no card and places nobody.
    EXPECT_EQ(QApplication::focusWidget(), list);
    // The list has the focus with row 0 current from the start; Enter there neither asks for a
    // card nor fills a place.
    EXPECT_EQ(list->currentRow(), 0);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(cardFor.empty());
    for (int n = 0; n < 23; ++n) EXPECT_EQ(text(n), "") << n;

    // Down to the second player, Ctrl+2 for the power play, Tab to the places,
    // Down to the left wing, Enter.
    QTest::keyClick(list, Qt::Key_Down);
    // Ctrl+2 switches to the power play while the list keeps the focus.
    QTest::keyClick(list, Qt::Key_2, Qt::ControlModifier);
    EXPECT_TRUE(pp->isChecked());
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Cell(dialog, 0));
    // Arrow keys move the focus between places; Down from place 0 reaches place 1.
    QTest::keyClick(Cell(dialog, 0), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), Cell(dialog, 1));
    QTest::keyClick(Cell(dialog, 1), Qt::Key_Return);
    EXPECT_EQ(text(1), "Player 1");
    // Player 1's position code 0 differs from the wing he was put on, so his mark reads "C".
    EXPECT_EQ(Find<QLabel>(dialog, test::Named(lines_ctl::kPlaceMarks, 1))->text(),
              "C");  // a centre on a wing
    EXPECT_EQ(Find<QLabel>(dialog, test::Named(lines_ctl::kUnitCodes, 4))->text(), "P1");
    // The list's places column counts how many places the current row's player now holds.
    EXPECT_EQ(list->item(list->currentRow(), lines::ListColumnIndex(lines::kPlacesColumn))->text(),
              "1");
    // Alt+T ("Select Player") brings the keyboard back to the list.
    QTest::keyClick(Cell(dialog, 1), Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(Find<QLabel>(dialog, test::Named(lines_ctl::kListCaption))->accessibleName(),
              "Select Player");

    // A row of the list dropped on a place, then one place dragged onto another.
    auto drop = [&](QMimeData* mime, int n) {
      std::unique_ptr<QMimeData> owned(mime);
      QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, owned.get(), Qt::LeftButton, {});
      QApplication::sendEvent(Cell(dialog, n), &enter);
      EXPECT_TRUE(enter.isAccepted());
      QDropEvent event(QPointF(5, 5), Qt::MoveAction, owned.get(), Qt::LeftButton, {});
      QApplication::sendEvent(Cell(dialog, n), &event);
    };
    {
      // Another program given the row gets the player's name.
      std::unique_ptr<QMimeData> outside(
          ui::qt::RowsMimeData(static_cast<ui::qt::TableWidget*>(list), {12}));
      EXPECT_EQ(outside->text(), "Player 12");
    }
    drop(ui::qt::RowsMimeData(static_cast<ui::qt::TableWidget*>(list), {12}), 3);
    EXPECT_EQ(text(3), "Player 12");
    // Dragging place 3 onto place 1 swaps them: Player 12 goes to 1 and Player 1, who was there,
    // goes to 3.
    drop(ui::qt::LabelMimeData(static_cast<ui::qt::ClickLabel*>(Cell(dialog, 3))), 1);
    EXPECT_EQ(text(1), "Player 12");
    EXPECT_EQ(text(3), "Player 1");

    // Delete empties a place; Ctrl+Z, Ctrl+Z and Ctrl+Shift+Z walk the changes back and forth.
    Cell(dialog, 1)->setFocus();
    QTest::keyClick(Cell(dialog, 1), Qt::Key_Delete);
    EXPECT_EQ(text(1), "");
    // The first undo reverses the Delete, the second the swap; Ctrl+Shift+Z then redoes the swap.
    QTest::keyClick(&dialog, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(1), "Player 12");
    QTest::keyClick(&dialog, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(1), "Player 1");
    EXPECT_EQ(text(3), "Player 12");
    QTest::keyClick(&dialog, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(text(1), "Player 12");

    QTest::mouseClick(Find<QAbstractButton>(dialog, test::Named(lines_ctl::kExit)), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    return QDialog::Rejected;
  };

  toolkit.ShowModal(ui::WindowId::Lines);

  ASSERT_TRUE(opened);
  EXPECT_EQ(messages, std::vector<std::string>{"Keep Line Changes?"});
  // Power play unit 4, place 1 was filled on screen but stays empty, since No discarded every
  // change.
  EXPECT_EQ(session.Teams[0].Lines.At(4, 1), league::kNoPlayer);
}

// Escape and the close box ask the keep question while the work is still there;
// Cancel comes back to it untouched, No then drops it.
TEST_F(QtLinesFormTest, EscapeAndTheCloseBoxAskBeforeAnythingIsDiscarded) {
  // Built without a parent and driven by the window class directly, so the form stays open after
  // each reply and can be checked.
  const auto form = ui::qt::BuildLinesForm(nullptr);
  lines::Lines window(session, *form, toolkit);
  window.Load();
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  ClickRow(Find<QTableWidget>(*form, test::Named(lines_ctl::kList)), 3);
  QTest::mouseClick(Cell(*form, 7), Qt::LeftButton);
  ASSERT_TRUE(window.LinesChanged());
  // Taken before any question, so each answer can prove the work is still there while it is asked
  // about.
  const league::LineGrid grid = window.Grid();

  // Indexed by the count of questions: Cancel for Escape, Cancel for the close box, No for the
  // second Escape.
  std::vector<QMessageBox::StandardButton> replies = {QMessageBox::Cancel, QMessageBox::Cancel,
                                                      QMessageBox::No};
  int asked = 0;
  toolkit.answer = [&](QDialog& dialog) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    // Any dialog other than a message box returns 0 at once.
    if (box == nullptr) return 0;
    ++asked;
    EXPECT_EQ(box->text(), "Keep Line Changes?");
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(window.LinesChanged());
    EXPECT_EQ(window.Grid(), grid);
    // Enter keeps the changes and Escape cancels, so a keyboard user cannot lose the work by
    // reflex.
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Yes));
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));
    // The reply is given by pressing the box's own button, and 0 is returned.
    box->button(replies[static_cast<std::size_t>(asked - 1)])->click();
    return 0;
  };
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(form->isVisible());
  form->close();  // the close box
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(Cell(*form, 7)->text().trimmed(), "Player 3");

  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_EQ(asked, 3);  // and no "Changes were not saved" after No
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(session.Teams[0].Lines.At(1, 2), league::kNoPlayer);
  EXPECT_FALSE(session.LeagueChanged);
}

// Ctrl+click on the selected player clears the list's selection while Qt keeps
// his row current: a place clicked then takes nobody.
TEST_F(QtLinesFormTest, ACellClickWithNoPlayerSelectedPlacesNobody) {
  bool opened = false;
  toolkit.answer = [&](QDialog& dialog) -> int {
    if (dialog.objectName() != "Lines") return QDialog::Rejected;
    opened = true;
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* list = Find<QTableWidget>(dialog, test::Named(lines_ctl::kList));
    ClickRow(list, 3);
    // Ctrl+click on the selected row clears the selection while the row stays current.
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, Qt::ControlModifier,
        list->visualItemRect(list->item(3, lines::ListColumnIndex(lines::kPlayerColumn))).center());
    EXPECT_TRUE(list->selectedItems().isEmpty());
    QTest::mouseClick(Cell(dialog, 7), Qt::LeftButton);
    EXPECT_EQ(Cell(dialog, 7)->text(), "");

    // Selected again, he goes there.
    ClickRow(list, 3);
    QTest::mouseClick(Cell(dialog, 7), Qt::LeftButton);
    EXPECT_EQ(Cell(dialog, 7)->text().trimmed(), "Player 3");
    dialog.hide();
    return QDialog::Rejected;
  };
  toolkit.ShowModal(ui::WindowId::Lines);
  ASSERT_TRUE(opened);
}

}  // namespace

namespace {

// Whether the picture has a pixel within a few steps of `colour`.
bool Shows(const QImage& picture, const QColor& colour) {
  // Every pixel is tried, so a single matching pixel anywhere in the picture is enough.
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QColor pixel = picture.pixelColor(x, y);
      // The sum of the three channel differences must be at most 12, alpha ignored: (235, 236,
      // 237) is within reach of (239, 240, 241).
      if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
              std::abs(pixel.blue() - colour.blue()) <=
          12)
        return true;
    }
  return false;
}

// The view buttons take the desktop's colours, dark ones too; the one that is
// on stays gold with dark text.
TEST(QtLinesFormPalette, TheViewButtonsFollowADarkPalette) {
  // Saved to be put back after the test, so later tests run with the desktop's palette again.
  const QPalette before = QApplication::palette();
  QPalette dark = before;
  dark.setColor(QPalette::Button, QColor(49, 54, 59));
  dark.setColor(QPalette::ButtonText, QColor(239, 240, 241));
  dark.setColor(QPalette::Mid, QColor(90, 96, 104));
  QApplication::setPalette(dark);
  {
    // Held in a block, so the form and its buttons are destroyed before the palette is restored.
    std::unique_ptr<ui::qt::QtForm> form = ui::qt::BuildLinesForm(nullptr);
    auto* even = form->findChild<QAbstractButton*>(test::Named(lines_ctl::kEven));
    auto* pp = form->findChild<QAbstractButton*>(test::Named(lines_ctl::kPowerPlay));
    ASSERT_TRUE(even != nullptr && pp != nullptr);
    even->setChecked(true);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const QImage off = pp->grab().toImage();
    // Beside the caption, inside the border.
    EXPECT_EQ(off.pixelColor(off.width() - 6, off.height() / 2), QColor(49, 54, 59));
    EXPECT_TRUE(Shows(off, QColor(239, 240, 241))) << "no light caption on the dark button";
    const QImage on = even->grab().toImage();
    // The checked button keeps its gold whatever the palette, with a near-black caption on it.
    EXPECT_EQ(on.pixelColor(on.width() - 6, on.height() / 2), QColor(0xff, 0xd2, 0x3f));
    EXPECT_TRUE(Shows(on, QColor(0x1a, 0x1a, 0x1a))) << "no dark caption on the gold button";
  }
  QApplication::setPalette(before);
}

}  // namespace
