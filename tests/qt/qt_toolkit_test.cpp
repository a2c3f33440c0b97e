/*
 * Checks the Qt toolkit's dialogs and window openers. Most tests use test::AnsweringToolkit, whose
 * `answer` callback inspects each dialog, records what it shows and closes it, so each call
 * returns as soon as that answer returns. One message box test uses the real modal loop and
 * answers from a zero-delay timer. The file tests check the translation of filter strings and what
 * a real QFileDialog lists. The modal tests register openers and check that each request reaches
 * the right one, including the roster editor's renumbering.
 */
#include "ui/qt/qt_toolkit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "app/session.h"
#include "qt_environment.h"
#include "roster/roster_columns.h"
#include "roster/roster_window.h"
#include "roster/roster_window_controls.h"
#include "support/temp_dir.h"
#include "ui/qt/windows.h"

namespace {

TEST(ConvertFilter, PairsBecomeQtNameFilters) {
  // "*.*" means every file, as it does on the original platform; Qt reads it
  // as names with a dot.
  EXPECT_EQ(ui::qt::ConvertFilter("All Files|*.*|League Files|*.tms"),
            (QStringList{"All Files (*)", "League Files (*.tms)"}));
  // "*.*" becomes "*" even inside a list of patterns, and the ";" separators become spaces.
  EXPECT_EQ(ui::qt::ConvertFilter("Some|*.*;*.lns"), QStringList{"Some (* *.lns)"});
  EXPECT_EQ(ui::qt::ConvertFilter("Lines|*.lns;*.txt"), QStringList{"Lines (*.lns *.txt)"});
  // An empty filter string gives no name filters at all.
  EXPECT_TRUE(ui::qt::ConvertFilter("").isEmpty());
}

// Holds what the box showed, so that the checks can run after MsgBox has returned.
struct SeenBox {
  QString title, text;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
};

TEST(QtToolkitMsgBox, ShowsTitleIconButtonsAndGivesTheAnswer) {
  const struct {
    ui::Icon icon;
    ui::Buttons buttons;
    QMessageBox::StandardButton press;
    QMessageBox::Icon qtIcon;
    QMessageBox::StandardButtons qtButtons;
    ui::Answer answer;
  } cases[] = {
      {ui::Icon::Question, ui::Buttons::YesNo, QMessageBox::Yes, QMessageBox::Question,
       QMessageBox::Yes | QMessageBox::No, ui::Answer::Yes},
      {ui::Icon::Question, ui::Buttons::YesNo, QMessageBox::No, QMessageBox::Question,
       QMessageBox::Yes | QMessageBox::No, ui::Answer::No},
      {ui::Icon::Critical, ui::Buttons::Ok, QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok,
       ui::Answer::Ok},
      {ui::Icon::Information, ui::Buttons::Ok, QMessageBox::Ok, QMessageBox::Information,
       QMessageBox::Ok, ui::Answer::Ok},
      {ui::Icon::None, ui::Buttons::Ok, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok,
       ui::Answer::Ok},
  };
  for (const auto& c : cases) {
    test::AnsweringToolkit toolkit;
    SeenBox seen{};
    toolkit.answer = [&](QDialog& dialog) {
      auto* box = qobject_cast<QMessageBox*>(&dialog);
      // A dialog that is not a message box returns 0, which is what exec() returns for a rejected
      // dialog.
      if (box == nullptr) return 0;
      seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
      // Clicking the standard button sets the box's result, which is returned in place of what
      // exec() would have returned.
      box->button(c.press)->click();
      return box->result();
    };
    EXPECT_EQ(toolkit.MsgBox("Save Current League?", "Save League", c.icon, c.buttons), c.answer);
    EXPECT_EQ(seen.title, "Save League");
    EXPECT_EQ(seen.text, "Save Current League?");
    EXPECT_EQ(seen.icon, c.qtIcon);
    EXPECT_EQ(seen.buttons, c.qtButtons);
  }
}

TEST(QtToolkitMsgBox, TheRealBoxIsModalAndAnswered) {
  ui::qt::QtToolkit toolkit;
  QString title;
  // MsgBox blocks inside the box's own event loop, so the zero-delay timer fires only once that
  // loop runs, and the box can then be found as the active modal widget.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    box->button(QMessageBox::No)->click();
  });
  EXPECT_EQ(
      toolkit.MsgBox("Keep Roster Changes?", "Roster", ui::Icon::Question, ui::Buttons::YesNo),
      ui::Answer::No);
  EXPECT_EQ(title, "Roster");
}

TEST(QtToolkitInputBox, GivesTheTextOrEmptyWhenCancelled) {
  test::AnsweringToolkit toolkit;
  QString prompt, title;
  toolkit.answer = [&](QDialog& dialog) {
    auto& input = dynamic_cast<QInputDialog&>(dialog);
    prompt = input.labelText();
    title = input.windowTitle();
    input.setTextValue("Northern League");
    return int(QDialog::Accepted);
  };
  EXPECT_EQ(toolkit.InputBox("New League Name", "Change League Name"), "Northern League");
  EXPECT_EQ(prompt, "New League Name");
  EXPECT_EQ(title, "Change League Name");
  // Text typed before a cancel must not come back: a rejected dialog gives an empty string.
  toolkit.answer = [](QDialog& dialog) {
    dynamic_cast<QInputDialog&>(dialog).setTextValue("typed, then cancelled");
    return int(QDialog::Rejected);
  };
  EXPECT_EQ(toolkit.InputBox("New League Name", "Change League Name"), "");
}

TEST(QtToolkitFiles, OpenDialogHasTitleFiltersAndPreselection) {
  test::AnsweringToolkit toolkit;
  QStringList filters;
  QString selected, title;
  QFileDialog::AcceptMode mode{};
  toolkit.answer = [&](QDialog& dialog) {
    auto& files = dynamic_cast<QFileDialog&>(dialog);
    filters = files.nameFilters();
    selected = files.selectedNameFilter();
    title = files.windowTitle();
    mode = files.acceptMode();
    return int(QDialog::Rejected);
  };
  // The filter index is counted from one: 2 preselects "League Files", the second of the two
  // filters.
  ui::FileDialogOptions options{"Load League", "All Files|*.*|League Files|*.tms", 2, "", ""};
  EXPECT_EQ(toolkit.ShowOpen(options), "");  // cancelled
  EXPECT_EQ(title, "Load League");
  EXPECT_EQ(filters, (QStringList{"All Files (*)", "League Files (*.tms)"}));
  EXPECT_EQ(selected, "League Files (*.tms)");
  EXPECT_EQ(mode, QFileDialog::AcceptOpen);

  toolkit.answer = [&](QDialog& dialog) {
    auto& files = dynamic_cast<QFileDialog&>(dialog);
    mode = files.acceptMode();
    // The path the user chose comes back unchanged as ShowSave's result.
    files.selectFile("/tmp/Chosen.lns");
    return int(QDialog::Accepted);
  };
  EXPECT_EQ(toolkit.ShowSave({"Save Lines", "Lines|*.lns", 1, "Chosen.lns", ""}),
            "/tmp/Chosen.lns");
  EXPECT_EQ(mode, QFileDialog::AcceptSave);
}

// The names the real dialog lists, once its folder has been read.
QStringList Listed(QFileDialog& files, const QString& awaited) {
  auto* view = files.findChild<QListView*>("listView");
  QStringList names;
  if (view == nullptr) return names;
  for (int wait = 0; wait < 100 && !names.contains(awaited); ++wait) {
    QTest::qWait(20);
    names.clear();
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row) {
      const QModelIndex index = view->model()->index(row, 0, root);
      if (index.flags() & Qt::ItemIsEnabled) names << index.data().toString();
    }
  }
  names.sort();
  return names;
}

TEST(QtToolkitFiles, AllFilesListsNamesWithoutADotToo) {
  test::TempDir dir;
  // README has no dot, so "*.*" read literally would hide it; League.tms matches both filters.
  for (const char* name : {"README", "League.tms"}) std::ofstream(dir.Path() / name) << "x";
  test::AnsweringToolkit toolkit;
  QStringList all, orb;
  toolkit.answer = [&](QDialog& dialog) {
    auto& files = dynamic_cast<QFileDialog&>(dialog);
    all = Listed(files, "README");
    files.selectNameFilter(files.nameFilters().at(1));
    orb = Listed(files, "League.tms");
    return int(QDialog::Rejected);
  };
  ui::FileDialogOptions options{"Load League", "All Files|*.*|League Files|*.tms", 1,
                                (dir.Path() / "League.tms").string(), ""};
  EXPECT_EQ(toolkit.ShowOpen(options), "");
  EXPECT_EQ(all, (QStringList{"League.tms", "README"}));
  EXPECT_EQ(orb, QStringList{"League.tms"});
}

TEST(QtToolkitModal, OpensTheRegisteredWindowWithItsRequest) {
  ui::qt::QtToolkit toolkit;
  std::vector<ui::OpenRequest> opened;
  toolkit.Register(ui::WindowId::Roster,
                   [&](QWidget*, ui::OpenRequest request) { opened.push_back(request); });
  // The opener receives the request; ShowModal without one passes OpenRequest::Plain.
  toolkit.ShowModal(ui::WindowId::Roster, ui::OpenRequest::RenumberFirst);
  toolkit.ShowModal(ui::WindowId::Lines);  // none registered: nothing happens
  toolkit.ShowModal(ui::WindowId::Roster);
  EXPECT_EQ(opened,
            (std::vector<ui::OpenRequest>{ui::OpenRequest::RenumberFirst, ui::OpenRequest::Plain}));
  EXPECT_TRUE(toolkit.HasOpener(ui::WindowId::Roster));
  EXPECT_FALSE(toolkit.HasOpener(ui::WindowId::Lines));
}

// The registered roster editor carries the request out: slot 0's numbers are
// unique in the real window's game roster table, and only when asked.
TEST(QtToolkitModal, TheRosterEditorRenumbersWhenAskedTo) {
  for (const auto request : {ui::OpenRequest::Plain, ui::OpenRequest::RenumberFirst}) {
    test::TempDir dir;
    app::Session session(dir.Path());
    session.LeagueLoaded = true;
    session.League.TeamCount = 1;
    session.Teams[0].TeamName.Store("Hawks");
    // Two dressed players in slot 0 share the number 7, so renumbering has something to change.
    for (int i = 0; i < 2; ++i) {
      auto& p = session.TeamSlots[0].Places[static_cast<std::size_t>(i)];
      p.PlayerName.Store("Player " + std::to_string(i));
      p.Status = 200;  // dressed
      p.Number = 7;
    }
    test::AnsweringToolkit toolkit;
    ui::qt::RegisterWindows(toolkit, session);
    QStringList shown;
    toolkit.answer = [&](QDialog& dialog) {
      // The answer reads the number column of the real window's game list and then rejects, so the
      // test sees the table as it was first shown.
      const auto* table = dialog.findChild<QTableWidget*>(
          test::Named(roster::roster_window_controls::kLists, roster::Roster::kGameList));
      if (table == nullptr) return int(QDialog::Rejected);
      for (int row = 0; row < table->rowCount(); ++row)
        shown << table->item(row, roster::RosterColumnIndex(roster::kNumberColumn))->text();
      return int(QDialog::Rejected);
    };
    toolkit.ShowModal(ui::WindowId::Roster, request);
    shown.sort();
    const bool renumbered = request == ui::OpenRequest::RenumberFirst;
    // Renumbering gives the second player 8 and changes the session itself, not only the table.
    EXPECT_EQ(session.TeamSlots[0].Places[1].Number, renumbered ? 8 : 7);
    EXPECT_EQ(shown, renumbered ? (QStringList{"7", "8"}) : (QStringList{"7", "7"}));
  }
}

}  // namespace
