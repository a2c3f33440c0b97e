// The printed sheets made real: the lines and roster sheets of the sample
// league's first team as PDF files that poppler's pdftotext reads back, and
// the editors' File menus and Check Lines wired to the real widgets.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/session.h"
#include "league/text.h"
#include "lines/line_grid.h"
#include "lines/lines_sheet.h"
#include "lines/lines_window_controls.h"
#include "qt_environment.h"
#include "roster/roster_model.h"
#include "roster/roster_sheet.h"
#include "roster/roster_window_controls.h"
#include "sample_league.h"
#include "support/temp_dir.h"
#include "ui/qt/print_sheet.h"
#include "ui/qt/windows.h"

namespace {

namespace lines_ctl = lines::lines_window_controls;
namespace roster_ctl = roster::roster_window_controls;

// The page count and size pdfinfo reports ("Pages:  1", "Page size:  842 x 595 pts").
struct PdfPages {
  // Both fields stay at zero when pdfinfo printed nothing or lacked these lines, so the page
  // checks then fail instead of passing by accident.
  int Count = 0;
  double Width = 0, Height = 0;
};
// Each line is cut after its first colon and read only if it starts with one of the two labels;
// for "Page size:  842 x 595 pts" the stream yields 842 into Width, "x" into the throwaway word
// and 595 into Height.
PdfPages PagesOf(const std::string& info) {
  PdfPages pages;
  std::istringstream lines(info);
  std::string line;
  while (std::getline(lines, line)) {
    // With no colon, find gives npos and npos + 1 wraps to 0, so the whole line is kept; that line
    // then matches neither label and is ignored.
    std::istringstream words(line.substr(line.find(':') + 1));
    // rfind with a start of 0 only matches at position 0, making it a starts-with test.
    if (line.rfind("Pages:", 0) == 0) words >> pages.Count;
    std::string by;
    if (line.rfind("Page size:", 0) == 0) words >> pages.Width >> by >> pages.Height;
  }
  return pages;
}

// What a command prints on its standard output; empty when it could not run.
std::string Output(const std::string& command) {
  // Only standard output is read; standard error goes to the test's own, and the exit status from
  // pclose is ignored.
  std::string out;
  // When popen fails the result is empty, which the tests read as "the tool is not installed".
  if (FILE* pipe = popen(command.c_str(), "r")) {
    // The loop keeps reading until fread returns 0, so output longer than the buffer is gathered
    // in pieces.
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    // pclose also waits for the command to finish before the text is used.
    pclose(pipe);
  }
  return out;
}

// pdftotext's words run together where a table's cells are narrow; the names
// are looked for with the white space squeezed.
std::string Squeezed(const std::string& text) {
  // Every run of blanks becomes one space and leading blanks are dropped: "a \n\tb" gives "a b".
  std::string out;
  for (const char ch : text) {
    const bool blank = ch == ' ' || ch == '\n' || ch == '\t' || ch == '\f' || ch == '\r';
    // A blank is skipped when nothing has been written yet or a space was just written, which
    // collapses the run.
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : ch;
  }
  return out;
}

// Each test gets the sample league written to a fresh temporary folder, team 0 loaded, and a copy
// of its lines in grid with one injured and one suspended scratch placed in it.
class SampleSheets : public ::testing::Test {
 protected:
  // The session is built from dir's path, which works only because dir is declared before session;
  // members are constructed in declaration order.
  SampleSheets() : session(dir.Path()) {}
  void SetUp() override {
    // The league files must exist before LoadLg reads them, and the team is loaded only after the
    // league.
    ASSERT_TRUE(sample::WriteSampleLeague(dir.Path() / "Sample").Ok());
    ASSERT_TRUE(session.LoadLg((dir.Path() / "Sample").string()).Ok());
    session.CurrentTeam = 0;
    ASSERT_TRUE(session.LoadTeam(0, 0).Ok());
    // grid is a copy, so the session's own lines stay unchanged until a test assigns them.
    grid = session.Teams[0].Lines;
    // The injured scratch on the fourth line, the suspended one on the second power play.
    for (int p = 0; p < league::kRosterPlaces; ++p) {
      const auto& player = session.TeamSlots[0].Places[static_cast<std::size_t>(p)];
      // Empty places, players not among the scratches, and goalies are passed over.
      if (player.IsEmpty() || league::Assignment(player.Status) != league::kScratches ||
          player.Position == league::kGoalie)
        continue;
      // Positions below 3 keep their own column; any other skater reaching here goes to column 3.
      const int column = player.Position < 3 ? player.Position : 3;
      // injured < 0 limits this to the first injured scratch found; later ones drop to the
      // suspension check.
      if (league::Injury(player.Status) != 0 && injured < 0) {
        injured = p;
        grid.At(3, column) = static_cast<league::Byte>(p);
      } else if (player.Suspension > 0 && player.Suspension != league::kHoldout && suspended < 0) {
        suspended = p;
        grid.At(5, column) = static_cast<league::Byte>(p);
      }
    }
    // If the sample league lacks either kind of scratch, every test of the fixture stops here.
    ASSERT_GE(injured, 0);
    ASSERT_GE(suspended, 0);
  }

  // The name is condensed and converted for the screen, the form the sheets print, so it can be
  // searched for in their text.
  std::string Name(int p) const {
    return league::ToScreen(league::Condense(
        session.TeamSlots[0].Places[static_cast<std::size_t>(p)].PlayerName.Raw()));
  }

  // The PDF written to a file, and what pdftotext and pdfinfo read in it.
  struct Read {
    std::string text, info;
  };
  // The PDF bytes must start with the "%PDF-" header; they are then written to the temporary
  // folder and read back by pdftotext, writing to standard output via "-", and by pdfinfo.
  Read MakePdf(const ui::PrintDocument& sheet, const char* name) {
    const QByteArray pdf = ui::qt::SheetPdf(sheet);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    const auto path = dir.Path() / name;
    // The unnamed ofstream is destroyed at the end of this statement, which flushes and closes the
    // file before the tools open it.
    std::ofstream(path, std::ios::binary).write(pdf.constData(), pdf.size());
    // Paths are wrapped in single quotes so a temporary folder with spaces reaches the tool as one
    // argument.
    return {Squeezed(Output("pdftotext -enc UTF-8 '" + path.string() + "' -")),
            Output("pdfinfo '" + path.string() + "'")};
  }

  test::TempDir dir;
  app::Session session;
  test::AnsweringToolkit toolkit;
  league::LineGrid grid{};
  // Both stay -1 until SetUp finds its players.
  int injured = -1, suspended = -1;
};

TEST_F(SampleSheets, TheLinesPdfIsOneLandscapePageWithTheTeamAndEveryPlacedPlayer) {
  const Read read =
      MakePdf(lines::LinesSheet(app::HeadingOf(session), grid, session.TeamSlots[0]), "lines.pdf");
  // Empty pdfinfo output means the tool could not run, and the test stops instead of failing each
  // check.
  ASSERT_FALSE(read.info.empty()) << "pdfinfo (poppler-utils) is needed";
  const PdfPages pages = PagesOf(read.info);
  EXPECT_EQ(pages.Count, 1) << read.info;
  EXPECT_GT(pages.Width, pages.Height) << read.info;                            // landscape
  // The title is looked for in pdfinfo's metadata as well as in the page text.
  EXPECT_NE(read.info.find("Hazewold lines"), std::string::npos) << read.info;  // its title
  EXPECT_NE(read.text.find("Hazewold lines"), std::string::npos) << read.text;
  EXPECT_NE(read.text.find("Frostfall Hockey League"), std::string::npos) << read.text;
  int placed = 0;
  // Only the first UnitSize(row) columns of each row are used, so the loop visits exactly the
  // filled places.
  for (int row = 0; row < league::LineGrid::kRows; ++row) {
    for (int column = 0; column < lines::UnitSize(row); ++column) {
      const std::string name = Name(grid.At(row, column));
      EXPECT_NE(read.text.find(name), std::string::npos) << name << "\n" << read.text;
      ++placed;
    }
  }
  // The count checks the loop walked every used place: the row sizes add up to 55.
  EXPECT_EQ(placed, 20 + 18 + 14 + 3);
  // The injured player's scratch row, matched after blank runs were squeezed to single spaces.
  EXPECT_NE(read.text.find(Name(injured) + " LW 67 1M scratch"), std::string::npos) << read.text;
  EXPECT_NE(read.text.find("S3 scratch"), std::string::npos) << read.text;
}

// ResetFlags fills the work copy from the team's stored places, and the sheet is drawn from that
// copy.
TEST_F(SampleSheets, TheRosterPdfIsOnePortraitPageWithEveryListedPlayer) {
  roster::WorkCopy work;
  roster::ResetFlags(session.TeamSlots[0], work);
  const Read read = MakePdf(
      roster::RosterSheet(app::HeadingOf(session), session.TeamSlots[0], work), "roster.pdf");
  ASSERT_FALSE(read.info.empty()) << "pdfinfo (poppler-utils) is needed";
  const PdfPages pages = PagesOf(read.info);
  EXPECT_EQ(pages.Count, 1) << read.info;
  EXPECT_LT(pages.Width, pages.Height) << read.info;  // portrait
  EXPECT_NE(read.text.find("Hazewold roster"), std::string::npos) << read.text;
  // The counts in the headings must match the sample league's first team.
  for (const char* list : {"Game Roster (20)", "Scratches (6)", "Farm Roster (9)"})
    EXPECT_NE(read.text.find(list), std::string::npos) << list;
  for (int p = 0; p < league::kRosterPlaces; ++p) {
    // Only players that Listed accepts are expected on the sheet.
    if (!roster::Listed(session.TeamSlots[0].Places[static_cast<std::size_t>(p)])) continue;
    EXPECT_NE(read.text.find(Name(p)), std::string::npos) << Name(p) << "\n" << read.text;
  }
}

// A sheet far longer than a page still makes one page, made smaller.
TEST(SheetPdf, ALongSheetIsShrunkOntoOnePage) {
  std::string html = "<html><body>";
  // 400 paragraphs are far more than one page holds, so fitting them on one page needs shrinking.
  for (int i = 0; i < 400; ++i) html += "<p>Row " + std::to_string(i) + "</p>";
  html += "<p>The last row</p></body></html>";
  const QByteArray pdf = ui::qt::SheetPdf({"Long", html, false});
  test::TempDir dir;
  const auto path = dir.Path() / "long.pdf";
  std::ofstream(path, std::ios::binary).write(pdf.constData(), pdf.size());
  const std::string info = Output("pdfinfo '" + path.string() + "'");
  ASSERT_FALSE(info.empty());
  EXPECT_EQ(PagesOf(info).Count, 1) << info;
  // Finding the last paragraph shows the end of the sheet was shrunk onto the page rather than cut
  // off.
  EXPECT_NE(Output("pdftotext '" + path.string() + "' -").find("The last row"), std::string::npos);
}

// ---- the real editors ---------------------------------------------------------

QAction* Action(QDialog& dialog, std::string_view name) {
  // EXPECT rather than ASSERT, so a missing action is reported and nullptr returned for the caller
  // to compare.
  auto* action = dialog.findChild<QAction*>(test::Named(name));
  EXPECT_NE(action, nullptr) << name;
  return action;
}

// The File button's menu holds the commands, with their shortcuts shown.
void ExpectFileMenu(QDialog& dialog,
                    const std::vector<std::pair<std::string_view, QString>>& items) {
  auto* file = dialog.findChild<QPushButton*>("cmdFile");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->text(), "&File");
  ASSERT_NE(file->menu(), nullptr);
  const QList<QAction*> actions = file->menu()->actions();
  // The menu must hold exactly the listed actions, in the listed order.
  ASSERT_EQ(actions.size(), static_cast<qsizetype>(items.size()));
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(actions[static_cast<qsizetype>(i)], Action(dialog, items[i].first));
    // Each shortcut is compared as a QKeySequence, so "Ctrl+Shift+C" and the platform's Print key
    // string are parsed the same way.
    EXPECT_EQ(actions[static_cast<qsizetype>(i)]->shortcut(), QKeySequence(items[i].second))
        << items[i].first;
  }
}

// The answer callback handles every modal dialog: the "Lines" editor itself drives the keys, while
// any dialog it opens is recorded by class name and rejected.
TEST_F(SampleSheets, TheLinesEditorsKeysCheckCopyAndPrint) {
  ui::qt::RegisterWindows(toolkit, session);
  // The session's lines must hold the injured and suspended players before the editor opens, or
  // Check Lines would find nothing to report.
  session.Teams[0].Lines = grid;  // the hurt and the suspended in the lines
  bool opened = false;
  std::vector<QString> inner;  // the dialogs the editor opened
  toolkit.answer = [&](QDialog& dialog) -> int {
    if (dialog.objectName() != "Lines") {
      inner.push_back(QString::fromLatin1(dialog.metaObject()->className()));
      if (auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog)) {
        // It shows the sheet: painting it asks for the page once.
        int painted = 0;
        // Connected before show, so the first paint of the preview is counted.
        QObject::connect(preview, &QPrintPreviewDialog::paintRequested,
                         [&painted](QPrinter*) { ++painted; });
        preview->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(preview));
        // Processing events lets the preview render its page, which emits paintRequested.
        QApplication::processEvents();
        EXPECT_GE(painted, 1);
        EXPECT_EQ(preview->windowTitle(), "Print Preview: Hazewold lines");
        preview->hide();
      }
      // Rejecting means nothing is saved or sent to a printer.
      return QDialog::Rejected;
    }
    opened = true;
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ExpectFileMenu(dialog, {{lines_ctl::kCopyLines, "Ctrl+Shift+C"},
                            {lines_ctl::kPrint, QKeySequence(QKeySequence::Print).toString()},
                            {lines_ctl::kExportPdf, "Ctrl+Shift+P"}});

    // Ctrl+K lists the problems and takes the keyboard there.
    auto* problems = dialog.findChild<QTableWidget*>(test::Named(lines_ctl::kCheckList));
    // The list starts empty; it fills only after Ctrl+K.
    EXPECT_EQ(problems->rowCount(), 0);
    QTest::keyClick(&dialog, Qt::Key_K, Qt::ControlModifier);
    // At least the injured and the suspended player are reported.
    EXPECT_GE(problems->rowCount(), 2);
    QStringList said;
    for (int r = 0; r < problems->rowCount(); ++r)
      said << problems->item(r, 0)->text() + ": " + problems->item(r, 1)->text();
    const QString all = said.join("\n");
    EXPECT_TRUE(all.contains(QString::fromStdString(Name(injured) + " is injured (1M)")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QString::fromStdString(Name(suspended)))) << all.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), problems);

    // Ctrl+Shift+C: the lines on the clipboard, as text and as HTML.
    QApplication::clipboard()->clear();
    QTest::keyClick(&dialog, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    EXPECT_TRUE(clip->text().startsWith("Hazewold lines\nFrostfall Hockey League, "))
        << clip->text().toStdString();
    EXPECT_TRUE(clip->text().contains(QString::fromStdString(Name(injured))));
    EXPECT_TRUE(clip->hasHtml());
    EXPECT_TRUE(clip->html().contains("<table")) << clip->html().toStdString();

    // Ctrl+Shift+P: the save dialog of Export PDF; Ctrl+P: the print preview.
    QTest::keyClick(&dialog, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&dialog, Qt::Key_P, Qt::ControlModifier);
    dialog.hide();
    return QDialog::Rejected;
  };
  toolkit.ShowModal(ui::WindowId::Lines);
  ASSERT_TRUE(opened);
  // The inner dialogs appear in the order their keys were pressed.
  EXPECT_EQ(inner, (std::vector<QString>{"QFileDialog", "QPrintPreviewDialog"}));
}

TEST_F(SampleSheets, TheRosterEditorsFileMenu) {
  ui::qt::RegisterWindows(toolkit, session);
  bool opened = false;
  std::vector<QString> inner;
  std::vector<QString> saveTitles;
  // Same pattern as the lines test; file dialog titles are also kept to tell Export Roster apart
  // from Export PDF.
  toolkit.answer = [&](QDialog& dialog) -> int {
    if (dialog.objectName() != "Roster") {
      inner.push_back(QString::fromLatin1(dialog.metaObject()->className()));
      if (auto* files = qobject_cast<QFileDialog*>(&dialog))
        saveTitles.push_back(files->windowTitle());
      return QDialog::Rejected;
    }
    opened = true;
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ExpectFileMenu(dialog, {{roster_ctl::kCopyRoster, "Ctrl+Shift+C"},
                            {roster_ctl::kPrint, QKeySequence(QKeySequence::Print).toString()},
                            {roster_ctl::kExportPdf, "Ctrl+Shift+P"},
                            {roster_ctl::kExportRoster, "Ctrl+Shift+E"}});
    QApplication::clipboard()->clear();
    QTest::keyClick(&dialog, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Hazewold roster\n"));
    // Only Print and Export Roster are pressed here, so one preview and then one file dialog are
    // expected, with no Export PDF dialog.
    QTest::keyClick(&dialog, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(&dialog, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    dialog.hide();
    return QDialog::Rejected;
  };
  toolkit.ShowModal(ui::WindowId::Roster);
  ASSERT_TRUE(opened);
  EXPECT_EQ(inner, (std::vector<QString>{"QPrintPreviewDialog", "QFileDialog"}));
  EXPECT_EQ(saveTitles, std::vector<QString>{"Export Roster"});
}

}  // namespace
