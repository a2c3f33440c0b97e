// Every window of the program, built by its own builder and filled by its window
// class over the sample league, checked for what a reader, a keyboard user and a
// screen reader need: names, accessible names, mnemonics, fixed modal windows,
// and captions that are neither cut off nor covered.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

#include "app/about_box.h"
#include "app/main_window.h"
#include "app/main_window_controls.h"
#include "app/session.h"
#include "info/display_team.h"
#include "info/display_team_controls.h"
#include "info/player_info.h"
#include "info/player_info_controls.h"
#include "legibility.h"
#include "lines/lines_window.h"
#include "lines/lines_window_controls.h"
#include "qt_environment.h"
#include "roster/roster_columns.h"
#include "roster/roster_window.h"
#include "roster/roster_window_controls.h"
#include "sample_league.h"
#include "support/temp_dir.h"
#include "ui/qt/about_form.h"
#include "ui/qt/display_team_form.h"
#include "ui/qt/lines_form.h"
#include "ui/qt/main_form.h"
#include "ui/qt/player_info_form.h"
#include "ui/qt/qt_form.h"
#include "ui/qt/roster_form.h"

namespace {

namespace main_ctl = app::main_window_controls;
namespace team_ctl = info::display_team_controls;
namespace card_ctl = info::player_info_controls;
namespace roster_ctl = roster::roster_window_controls;
namespace lines_ctl = lines::lines_window_controls;

class FreeLock : public app::InstanceLock {
 public:
  bool Acquire() override { return true; }
};

class NoStarter : public app::ProgramStarter {
 public:
  bool FileExists(const std::string&) override { return false; }
  std::string FindProgram(const std::string&) override { return {}; }
  bool Start(const std::string&) override { return false; }
};

// A child window built over the main window and loaded by its window class.
// The longest texts the window classes put in the widest-reaching labels: full
// stored names in capitals.
struct LongText {
  std::string_view label;
  int index;
  const char* text;
};

void ShowLongTexts(ui::Form& form, std::initializer_list<LongText> texts) {
  for (const LongText& t : texts) form.GetLabel(t.label, t.index).SetCaption(t.text);
}

// The widest value each of a window's value labels can be given: stored names
// at their full length in capitals, the longest numbers of their fields
// (10-digit amounts, 16-bit counts with their sign), the longest fixed texts.
const std::initializer_list<LongText> kWidestTeamView = {
    {team_ctl::kTeam, -1, "WOLVERINES"},
    {team_ctl::kConf, -1, "NORTHWESTERN"},
    {team_ctl::kDiv, -1, "WOODMONTON"},
    {team_ctl::kAbbrev, -1, "WWW"},
    {team_ctl::kOwner, -1, "MAXIMILIAN WORTHINGTON-MW"},
    {team_ctl::kEmail, -1, "gm@wolverines-hockey.example"},  // a file line: no fixed width
    {team_ctl::kICQ, -1, "MWORTHINGTON"},
    {team_ctl::kArena, -1, "MAXIMILIAN WORTHINGTON MEMORIA"},
    {team_ctl::kSeats, -1, "-32768"},
    {team_ctl::kTicket, -1, "255"},
    {team_ctl::kPassword, -1, "WWWWWWWWWW"},
    {team_ctl::kCoach, -1, "Maximilian Worthington"},
    {team_ctl::kFarmTeam, -1, "WOODMONTON WOLF"},
    {team_ctl::kGP, -1, "765"},
    {team_ctl::kW, -1, "255"},
    {team_ctl::kL, -1, "255"},
    {team_ctl::kT, -1, "255"},
    {team_ctl::kGF, -1, "-32768"},
    {team_ctl::kGA, -1, "-32768"},
    {team_ctl::kPP, -1, "25500.0"},
    {team_ctl::kPK, -1, "-25400.0"},
    {team_ctl::kSF, -1, "-340282346638528859811704183484516925440.0"},
    {team_ctl::kSA, -1, "-340282346638528859811704183484516925440.0"},
    {team_ctl::kPIM, -1, "-340282346638528859811704183484516925440.0"},
    {team_ctl::kAvgAge, -1, "255.0"},
    {team_ctl::kAvgHgt, -1, "255.0"},
    {team_ctl::kAvgWgt, -1, "255.0"},
    {team_ctl::kPro, -1, "50"},
    {team_ctl::kFarm, -1, "50"},
    {team_ctl::kPros, -1, "100"},
    {team_ctl::kHoldout, -1, "50"},
    {team_ctl::kCurFin, -1, "-$2,147,483,648"},
    {team_ctl::kHome, -1, "-32767.5"},
    {team_ctl::kRev, -1, "-$2,147,483,648"},
    {team_ctl::kEst, -1, "-$2,147,483,648"},
    {team_ctl::kGR, -1, "-32768"},
    {team_ctl::kExpGame, -1, "-$2,147,483,648"},
    {team_ctl::kProjExp, -1, "-$2,147,483,648"},
    {team_ctl::kProjBal, -1, "-$2,147,483,648"},
};

const std::initializer_list<LongText> kWidestPlayerCard = {
    {card_ctl::kTitle, -1, "Maximilian Worthington (WOLVERINES)"},
    {card_ctl::kExperience, -1, "Veteran"},
    {card_ctl::kPos, -1, "LW"},
    {card_ctl::kNum, -1, "255"},
    {card_ctl::kHD, -1, "R"},
    {card_ctl::kHgt, -1, "21 ft 3"},
    {card_ctl::kWgt, -1, "255"},
    {card_ctl::kAge, -1, "255"},
    {card_ctl::kSts, -1, "Suspended 255 games"},
    {card_ctl::kCon, -1, "255"},
    {card_ctl::kContract, -1, "255"},
    {card_ctl::kSalary, -1, "-2,147,483,648"},
    {card_ctl::kBirthplace, -1, "WWW"},
    {card_ctl::kGP, -1, "255"},
    {card_ctl::kG, -1, "255"},
    {card_ctl::kA, -1, "255"},
    {card_ctl::kP, -1, "510"},
    {card_ctl::kPIM, -1, "-32768"},
    {card_ctl::kPlus, -1, "-32768"},
    {card_ctl::kPP, -1, "255"},
    {card_ctl::kSH, -1, "255"},
    {card_ctl::kGW, -1, "255"},
    {card_ctl::kGT, -1, "255"},
    {card_ctl::kShots, -1, "-32768"},
    {card_ctl::kShoot, -1, "25500.0"},
    {card_ctl::kHits, -1, "-32768"},
};

struct Opened {
  std::unique_ptr<ui::qt::QtForm> form;
  std::shared_ptr<void> window;  // the window class; goes before its form
  ~Opened() { window.reset(); }
};

class QtFormsTest : public ::testing::Test {
 protected:
  QtFormsTest() : session(dir.Path()), toolkit(&main) {}

  void SetUp() override {
    ASSERT_TRUE(sample::WriteSampleLeague(dir.Path() / "Sample", {12, 2002}).Ok());
    mainWindow = std::make_unique<app::Main>(session, main, toolkit);
    FreeLock lock;
    ASSERT_TRUE(mainWindow->StartUp(lock, [this] { main.ShowCentred(); }));
    ASSERT_TRUE(session.LeagueLoaded);
    ASSERT_TRUE(session.LoadTeam(session.CurrentTeam, 0).Ok());
    for (int place = 0; place < league::kRosterPlaces; ++place) {
      if (!session.TeamSlots[0].Places[static_cast<std::size_t>(place)].IsEmpty()) {
        session.CurrentPlayer = place;
        break;
      }
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  }

  template <class Window, class... Args>
  Opened Open(std::unique_ptr<ui::qt::QtForm> form, Args&... args) {
    auto window = std::make_shared<Window>(args..., *form, toolkit);
    window->Load();
    return Opened{std::move(form), std::move(window)};
  }

  test::TempDir dir;
  app::Session session;
  ui::qt::QtMainForm main;
  test::AnsweringToolkit toolkit;  // every message box is cancelled
  std::unique_ptr<app::Main> mainWindow;
};

// "Exit" for "E&xit"; a null character when the caption has no mnemonic.
QChar Mnemonic(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return caption[i + 1].toUpper();
    ++i;
  }
  return {};
}

bool HasLetter(const QString& text) {
  for (QChar c : text)
    if (c.isLetter()) return true;
  return false;
}

// What a screen reader, a keyboard user and the program's own names need of one window.
QStringList Faults(const QWidget& window) {
  static const QRegularExpression kName(R"(^[A-Za-z][A-Za-z0-9]*(\(\d+\))?$)");
  QStringList faults;
  std::map<QChar, QString> mnemonics;
  std::map<QString, QString> spoken;  // accessible name of a control without text: its control
  for (QWidget* widget : test::Controls(window)) {
    const QString name = widget->objectName();
    if (!kName.match(name).hasMatch()) faults << "badly named: '" + name + "'";
    const QString accessible = widget->accessibleName();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      if (!label->pixmap().isNull()) {
        if (accessible.isEmpty()) faults << name + ": picture without an accessible name";
      } else if (!accessible.contains(test::Shown(label->text()).trimmed())) {
        // It may say more than it shows (a place on the lines names its unit), never less.
        faults << name + ": accessible '" + accessible + "' for '" + label->text() + "'";
      }
      continue;
    }
    const bool shown = widget->isVisibleTo(&window);
    if (shown && !(widget->focusPolicy() & Qt::TabFocus)) faults << name + ": out of Tab's reach";
    auto* button = qobject_cast<QAbstractButton*>(widget);
    const bool noText = button == nullptr || button->isCheckable() || !HasLetter(button->text());
    if (noText) {
      // Lists, text boxes, toggles and picture buttons are named by what they are,
      // not by an abbreviation ("IT") or a sign.
      if (accessible.isEmpty() || accessible == accessible.toUpper())
        faults << name + ": accessible name '" + accessible + "' does not say what it is";
      else if (spoken.count(accessible) != 0)
        faults << name + " and " + spoken[accessible] + " both read '" + accessible + "'";
      else
        spoken[accessible] = name;
    }
    if (button == nullptr || !shown || !HasLetter(button->text())) continue;
    const QChar key = Mnemonic(button->text());
    if (key.isNull()) {
      faults << name + ": '" + button->text() + "' without a mnemonic";
    } else if (mnemonics.count(key) != 0) {
      faults << name + " and " + mnemonics[key] + " share Alt+" + key;
    } else {
      mnemonics[key] = name;
    }
  }
  faults << test::CutCaptions(window).replaceInStrings(QRegularExpression("$"), " cut");
  faults << test::Overlaps(window);
  return faults;
}

// Every visible menu and menu item has a mnemonic of its own within its menu, and a name.
QStringList MenuFaults(const QList<QAction*>& actions) {
  QStringList faults;
  std::map<QChar, QString> keys;
  for (QAction* action : actions) {
    if (action->isSeparator() || !action->isVisible()) continue;
    if (!action->objectName().startsWith("mnu")) faults << action->text() + ": badly named";
    const QChar key = Mnemonic(action->text());
    if (key.isNull())
      faults << action->objectName() + " without a mnemonic";
    else if (keys.count(key) != 0)
      faults << action->objectName() + " and " + keys[key] + " share " + key;
    else
      keys[key] = action->objectName();
    if (QMenu* menu = action->menu()) faults << MenuFaults(menu->actions());
  }
  return faults;
}

TEST_F(QtFormsTest, TheMainWindowIsNamedReadableAndFixedOnTheScreensCentre) {
  EXPECT_EQ(main.objectName(), "Main");
  ShowLongTexts(main, {{main_ctl::kLeagueName, -1, "NORTHERN SHORE ICE LEAGUE"}});
  const QStringList faults = Faults(main) + MenuFaults(main.menuBar()->actions());
  EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
  EXPECT_EQ(main.minimumSize(), main.maximumSize());
  // It can be minimised like any main window; not maximised: its size is fixed.
  EXPECT_TRUE(main.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(main.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(main.screen()->availableGeometry().contains(main.frameGeometry()));
  const QPoint screen = main.screen()->availableGeometry().center();
  // Centred to within the rounding of odd sizes and the frame Qt settles after showing.
  const QPoint offset = main.frameGeometry().center() - screen;
  EXPECT_LE(offset.manhattanLength(), 6) << offset.x() << "," << offset.y();
}

TEST_F(QtFormsTest, EveryChildWindowIsNamedReadableModalAndFixedOverItsParent) {
  const auto registry = app::NoRegistry();
  NoStarter starter;
  const struct {
    const char* name;
    std::function<Opened()> open;
    std::initializer_list<LongText> longest;
  } windows[] = {
      {"AboutORB",
       [&] {
         auto form = ui::qt::BuildAboutForm(&main);
         auto about = std::make_shared<app::AboutORB>(*form, toolkit, *registry, starter);
         about->Load();
         return Opened{std::move(form), std::move(about)};
       },
       {}},
      {"DisplayTeam",
       [&] { return Open<info::DisplayTeam>(ui::qt::BuildDisplayTeamForm(&main), session); },
       kWidestTeamView},
      {"Roster",
       [&] { return Open<roster::Roster>(ui::qt::BuildRosterForm(&main), session); },
       {{roster_ctl::kTitle, -1, "Roster of the WOLVERINES"}}},
      {"Lines",
       [&] { return Open<lines::Lines>(ui::qt::BuildLinesForm(&main), session); },
       {{lines_ctl::kTitle, -1, "Lines for WOLVERINES"},
        {lines_ctl::kPlaces, 0, "MAXIMILIAN WORTHINGTON"}}},
      {"PlayerInfo",
       [&] { return Open<info::PlayerInfo>(ui::qt::BuildPlayerInfoForm(&main), session); },
       kWidestPlayerCard},
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(w.name);
    const Opened opened = w.open();
    ui::qt::QtForm& form = *opened.form;
    ShowLongTexts(form, w.longest);
    EXPECT_EQ(form.objectName(), w.name);
    EXPECT_FALSE(form.windowTitle().isEmpty());
    EXPECT_TRUE(form.isModal());
    EXPECT_FALSE(form.windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const QSize natural = form.size();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The roster editor lays its tables out and may be resized. The others keep
    // their size, unless the screen is too small for it: then their content
    // scrolls, and the window may grow back to that size and no further.
    auto* scroller = form.findChild<QScrollArea*>("qt_scroller");
    const QSize room = form.screen()->availableGeometry().size() - QSize(16, 48);
    const bool fits = natural.width() <= room.width() && natural.height() <= room.height();
    if (std::string(w.name) == "Roster") {
      EXPECT_NE(form.minimumSize(), form.maximumSize());
    } else if (std::string(w.name) == "Lines" && fits) {
      // Resizable at every scale: it opens whole, and scrolls once made smaller.
      ASSERT_NE(scroller, nullptr);
      EXPECT_EQ(form.size(), natural);
      EXPECT_EQ(form.maximumSize(), natural);
      EXPECT_LT(form.minimumWidth(), natural.width());
      EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
      EXPECT_FALSE(scroller->verticalScrollBar()->isVisible());
      form.resize(natural - QSize(200, 100));
      QApplication::processEvents();
      EXPECT_TRUE(scroller->horizontalScrollBar()->isVisible());
      EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());
      form.resize(natural);
    } else if (scroller != nullptr) {
      EXPECT_EQ(scroller->widget()->size(), natural);
      // Its own size, and the room of a bar beside it while the other way scrolls.
      const int bar = form.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
      const QSize most = form.maximumSize();
      EXPECT_TRUE(most.width() - natural.width() == 0 || most.width() - natural.width() == bar);
      EXPECT_TRUE(most.height() - natural.height() == 0 || most.height() - natural.height() == bar);
      EXPECT_TRUE(natural.width() > form.width() || natural.height() > form.height());
      // Cut to the screen's width alone: the whole height shows under the bar
      // across, with no bar down.
      if (natural.width() > room.width() && natural.height() + bar <= room.height()) {
        EXPECT_EQ(form.height(), natural.height() + bar);
        EXPECT_FALSE(scroller->verticalScrollBar()->isVisible());
      }
    } else {
      EXPECT_EQ(form.minimumSize(), form.maximumSize());
    }
    const QStringList faults = Faults(form);
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
    if (std::string(w.name) == "Roster") {
      // Each table shows its figures whole without scrolling across; the names
      // shorten first.
      for (int k = 0; k < roster_ctl::kListCount; ++k) {
        auto* table = form.findChild<QTableWidget*>(test::Named(roster_ctl::kLists, k));
        ASSERT_NE(table, nullptr);
        const int viewport = table->viewport()->width();
        for (std::string_view column : {roster::kOverallColumn, roster::kStatusColumn}) {
          const int c = roster::RosterColumnIndex(column);
          EXPECT_LE(table->columnViewportPosition(c) + table->columnWidth(c), viewport)
              << "list " << k << ", " << column << ": ends at "
              << table->columnViewportPosition(c) + table->columnWidth(c) << " of " << viewport;
        }
      }
    }

    // Whole on the screen, and within 1600x1200 device pixels at the scale the tests run with.
    const QRect screen = form.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(form.frameGeometry()))
        << form.frameGeometry().width() << "x" << form.frameGeometry().height() << " on "
        << screen.width() << "x" << screen.height();
    const QSize pixels = form.frameGeometry().size() * form.devicePixelRatio();
    EXPECT_TRUE(pixels.width() <= 1600 && pixels.height() <= 1200)
        << pixels.width() << "x" << pixels.height() << " device pixels";
    // Centred over the main window, unless the screen's edge holds it back.
    const QRect centred = QRect(QPoint(), form.frameGeometry().size())
                              .translated(main.frameGeometry().center() -
                                          QRect(QPoint(), form.frameGeometry().size()).center());
    if (screen.contains(centred)) {
      const QPoint offset = form.frameGeometry().center() - main.frameGeometry().center();
      EXPECT_LE(offset.manhattanLength(), 6) << offset.x() << "," << offset.y();
    }
    form.hide();
  }
}

// The lines editor is larger than the test screen: it opens at its top left
// with its focus and Tab order as built, and a control reached with the keyboard
// comes into view whole.
TEST_F(QtFormsTest, AWindowLargerThanTheScreenScrollsToTheControlWithTheFocus) {
  const Opened opened = Open<lines::Lines>(ui::qt::BuildLinesForm(&main), session);
  ui::qt::QtForm& form = *opened.form;
  form.show();
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QApplication::processEvents();  // the layout settles the scrolling area's size
  auto* scroller = form.findChild<QScrollArea*>("qt_scroller");
  ASSERT_NE(scroller, nullptr);
  if (!scroller->horizontalScrollBar()->isVisible()) GTEST_SKIP() << "the screen holds it whole";
  EXPECT_EQ(scroller->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(scroller->verticalScrollBar()->value(), 0);
  EXPECT_EQ(QApplication::focusWidget(), form.findChild<QWidget*>(test::Named(lines_ctl::kList)));

  const auto shownWhole = [&](const QString& name) {
    auto* widget = form.findChild<QWidget*>(name);
    const QRect inView(widget->mapTo(scroller->viewport(), QPoint(0, 0)), widget->size());
    return scroller->viewport()->rect().contains(inView);
  };
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the first place, at the left
  EXPECT_EQ(QApplication::focusWidget(),
            form.findChild<QWidget*>(test::Named(lines_ctl::kPlaces, 0)));
  EXPECT_EQ(scroller->horizontalScrollBar()->value(), 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);  // back to the list
  EXPECT_TRUE(shownWhole(test::Named(lines_ctl::kList)));
  // and the units at a glance beside it, without hunting for them.
  EXPECT_TRUE(shownWhole(test::Named(lines_ctl::kGlanceCaption)));
  EXPECT_TRUE(shownWhole(test::Named(lines_ctl::kUnitBars, lines_ctl::kGlanceRowCount - 1)));
  EXPECT_TRUE(shownWhole(test::Named(lines_ctl::kLegend)));
  EXPECT_GT(scroller->horizontalScrollBar()->value(), 0);
  form.findChild<QWidget*>(test::Named(lines_ctl::kAuto))->setFocus(Qt::BacktabFocusReason);
  EXPECT_TRUE(shownWhole(test::Named(lines_ctl::kAuto)));
  EXPECT_EQ(scroller->horizontalScrollBar()->value(), 0);
  form.hide();
}

}  // namespace
