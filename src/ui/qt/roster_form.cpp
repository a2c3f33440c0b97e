/*
 * Builds the roster editor's form: a title row with a File menu, three tables side by side with
 * move buttons between them, two sets of count labels, position filters and commands, and a panel
 * of boxes for one player. Every widget is added through the form under a control id and index
 * from roster_window_controls, which is how the window class reaches it later; the layouts only
 * place the widgets. Where the move buttons stand is decided once, while building, from the
 * screen's width against the tables' narrowest widths and the buttons' size hints. The caller owns
 * the returned form, and every layout and widget hangs from it.
 */
#include "ui/qt/roster_form.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

#include "roster/roster_columns.h"
#include "roster/roster_window_controls.h"
#include "ui/qt/qt_style.h"
#include "ui/qt/qt_table.h"

namespace ui::qt {

namespace {

namespace ctl = roster::roster_window_controls;
namespace panel_ctl = app::player_panel_controls;

// Twenty dressed players show without scrolling; a small screen (or a large
// scale) still gets five rows of each table.
constexpr int kShownRows = 20, kFewestRows = 5;
// Both values go through Scaled before use: kBoxHeight is the height of the name box and of every
// panel box, and kSmallBox caps a panel box's width.
constexpr int kBoxHeight = 24, kSmallBox = 33;
// The root layout's side margins, counted twice in the fit test below and halved when the move
// buttons go under the tables.
constexpr int kMargin = 16;
// What the window's frame takes of the screen's width.
constexpr int kFrameWidth = 16;

// Bottom alignment keeps a caption close to the table or box under it.
void Caption(QLabel* label, bool centred = false) {
  PaintCaption(label);
  SetFont(label, 0, true);
  label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignBottom);
}

void Value(QLabel* label, double points, Qt::Alignment alignment = Qt::AlignLeft) {
  SetFont(label, points, true);
  label->setAlignment(alignment | Qt::AlignVCenter);
}

// Names are stored 22 characters wide; a fixed-pitch font keeps the "*"
// markers and the padding in line.
void NameFont(QWidget* widget) {
  // A family name may be missing on a system; the TypeWriter style hint lets Qt fall back to a
  // fixed-pitch font.
  QFont font("Monospace");
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSizeF(Points(10));
  widget->setFont(font);
}

// The box height matches the name box, which gets the same kBoxHeight, so the whole panel row
// lines up.
void PanelBox(QLineEdit* box) {
  QFont font = box->font();
  font.setBold(true);
  box->setFont(font);
  box->setAlignment(Qt::AlignCenter);
  box->setMinimumWidth(Scaled(28));
  box->setFixedHeight(Scaled(kBoxHeight));
}

// The columns as the roster's column table declares them.
void ShapeTable(TableWidget* table) {
  NameFont(table);
  table->LayOutColumns(ui::Layouts<roster::RosterRow>(roster::kRosterColumns));
  table->SetPreferredRows(kShownRows, kFewestRows);
  table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

}  // namespace

std::unique_ptr<QtForm> BuildRosterForm(QWidget* parent) {
  auto form = std::make_unique<QtForm>(parent, Backdrop::Ice);
  form->setObjectName("Roster");
  auto* root = new QVBoxLayout(form.get());
  root->setContentsMargins(kMargin, 10, kMargin, 12);
  root->setSpacing(6);

  auto* top = new QHBoxLayout;
  // Single controls take -1 as their index and sets take their position k; the empty rectangle
  // leaves placement to the layouts.
  QLabel* title = form->AddLabel(ctl::kTitle, -1, {});
  Value(title, 13);
  QLabel* status = form->AddLabel(ctl::kStatus, -1, {});
  Value(status, 10, Qt::AlignRight);
  // Stretch 1 on the title pushes the status label and the File button to the right end of the
  // row.
  top->addWidget(title, 1);
  top->addWidget(status);
  // File: the roster out of the program.
  QPushButton* file = form->AddFileButton({});
  file->setMinimumSize(Scaled(QSize(100, 30)));
  // Each item joins the File button's menu under its own control id, with a shortcut and an
  // optional description.
  form->AddMenuItem(ctl::kCopyRoster, file, "&Copy Roster",
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                    "The three lists as text and as a table, to paste in a forum, a chat or a "
                    "document");
  form->AddMenuItem(ctl::kPrint, file, "&Print...", QKeySequence::Print);
  form->AddMenuItem(ctl::kExportPdf, file, "Export P&DF...",
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  form->AddMenuItem(ctl::kExportRoster, file, "&Export Roster...",
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E),
                    "Every player with all his figures, as a CSV file for a spreadsheet");
  top->addSpacing(12);
  top->addWidget(file);
  root->addLayout(top);

  // Farm, scratches and game roster from left to right; the players move
  // rightwards up to the game and leftwards down to the farm.
  const struct {
    const char* caption;
    const char* accessible;
  } lists[] = {
      {"Farm Roster", "Farm roster"}, {"Scratches", "Scratches"}, {"Game Roster", "Game roster"}};
  // The array is ordered by gap, and index is the move's control index: moves[2k] and moves[2k+1]
  // stand between table k and table k+1. For example, the gap between Farm and Scratches holds
  // control indexes 3 and 2.
  const struct {
    int index;
    const char* caption;
    const char* accessible;
  } moves[] = {{3, "&Up \u25B6", "Move up to the scratches"},
               {2, "\u25C0 Do&wn", "Send down to the farm"},
               {1, "Dre&ss \u25B6", "Dress for the game"},
               {0, "\u25C0 Scra&tch", "Scratch from the game roster"}};
  // Tables go in even grid columns (2k) and move pairs in odd ones (2k+1). Row 0 holds the
  // captions, row 1 the tables, and row 2 the button row on a narrow screen.
  auto* grid = new QGridLayout;
  const int spacing = 8;
  grid->setHorizontalSpacing(spacing);
  grid->setVerticalSpacing(2);
  int tablesWidth = 0, buttonsWidth = 0;
  // One pair per gap, so one fewer than the lists. Each pair is filled before it is placed below.
  QPushButton* buttons[ctl::kListCount - 1][2] = {};
  for (int k = 0; k < ctl::kListCount; ++k) {
    QLabel* caption = form->AddLabel(ctl::kListCaptions, k, {}, lists[k].caption);
    Caption(caption);
    grid->addWidget(caption, 0, 2 * k);
    TableWidget* table = form->AddTable(ctl::kLists, k, {}, lists[k].accessible);
    ShapeTable(table);
    caption->setBuddy(table);
    grid->addWidget(table, 1, 2 * k);
    // Only table columns stretch, so a gap stays as wide as its buttons.
    grid->setColumnStretch(2 * k, 1);
    tablesWidth += table->NarrowestWidth();
    // The last table has no gap to its right, so no buttons follow it.
    if (k == ctl::kListCount - 1) break;
    for (int b = 0; b < 2; ++b) {
      const auto& m = moves[2 * k + b];
      QPushButton* button =
          form->AddButton(ctl::kMove, m.index, {}, QString::fromUtf8(m.caption), m.accessible);
      button->setToolTip(m.accessible);
      button->setMinimumHeight(Scaled(32));
      buttons[k][b] = button;
    }
    // The two buttons of a gap stack vertically, so the gap needs the wider of the two.
    buttonsWidth += std::max(buttons[k][0]->sizeHint().width(), buttons[k][1]->sizeHint().width());
  }
  // The moves stand between the tables where the screen has room for them and
  // for every table's figures; on a narrower screen (a large scale) they stand
  // in a row below, and the tables take the whole width.
  const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  // Without a screen, room stays 0, but the test below then takes the side-by-side layout anyway.
  const int room = screen != nullptr ? screen->availableGeometry().width() - kFrameWidth : 0;
  // Two margins, four grid spacings between five grid columns, the tables and the gaps. For
  // example, tables of 300 each and gaps of 90 give 32+32+900+180 = 1144, which fits a 1280-wide
  // screen (room 1264).
  const int besideWidth = 2 * kMargin + 4 * spacing + tablesWidth + buttonsWidth;
  if (screen == nullptr || besideWidth <= room) {
    for (int k = 0; k < ctl::kListCount - 1; ++k) {
      // Stretches above and below centre the pair vertically against the tables.
      auto* column = new QVBoxLayout;
      column->addStretch();
      column->addWidget(buttons[k][0]);
      column->addWidget(buttons[k][1]);
      column->addStretch();
      grid->addLayout(column, 1, 2 * k + 1);
    }
  } else {
    // Halving the margins gives the tables a little more of a narrow screen.
    root->setContentsMargins(kMargin / 2, 10, kMargin / 2, 12);
    auto* row = new QHBoxLayout;
    // A stretch before each pair, plus one after the last, spreads the pairs evenly across the row
    // in gap order.
    for (const auto& pair : buttons) {
      row->addStretch();
      row->addWidget(pair[0]);
      row->addWidget(pair[1]);
    }
    row->addStretch();
    // Row 2 spans every grid column, tables and gaps alike.
    grid->addLayout(row, 2, 0, 1, 2 * ctl::kListCount - 1);
  }
  // Stretch 1 gives the grid all the height left over by the other rows.
  root->addLayout(grid, 1);

  // The counts against the roster rules, and the protection counts while marking.
  auto* counts = new QHBoxLayout;
  counts->setSpacing(14);
  for (int k = 0; k < ctl::kCountCount; ++k) {
    QLabel* count = form->AddLabel(ctl::kCounts, k, {});
    Value(count, 0);
    counts->addWidget(count);
  }
  counts->addStretch();
  // The stretch added before this loop pushes the protection counts to the right end of the row.
  for (int k = 0; k < ctl::kProtectedCountCount; ++k) {
    QLabel* count = form->AddLabel(ctl::kProtectedCounts, k, {});
    Value(count, 0);
    counts->addWidget(count);
  }
  root->addLayout(counts);

  auto* commands = new QHBoxLayout;
  commands->setSpacing(4);
  // Indexed by filter number k; the "&" gives each toggle its Alt mnemonic.
  const char* filters[][2] = {{"&C", "Show centres"},
                              {"&LW", "Show left wings"},
                              {"&RW", "Show right wings"},
                              {"&D", "Show defencemen"},
                              {"&G", "Show goalies"}};
  for (int k = 0; k < ctl::kFilterCount; ++k) {
    QAbstractButton* filter =
        form->AddCheck(ctl::kFilters, k, {}, filters[k][0], filters[k][1], true);
    filter->setToolTip(filters[k][1]);
    filter->setFixedSize(Scaled(QSize(44, 30)));
    StyleToggle(filter);
    commands->addWidget(filter);
  }
  commands->addSpacing(12);
  QAbstractButton* protect =
      form->AddCheck(ctl::kProtect, -1, {}, "&Protection", "Protection marking", true);
  StyleToggle(protect);
  protect->setMinimumSize(Scaled(QSize(120, 30)));
  protect->setToolTip(
      "Double-click a player (or press Enter) to protect him or lift his protection");
  commands->addWidget(protect);
  QPushButton* add = form->AddButton(ctl::kAdd, -1, {}, "Add", "Add a player");
  commands->addWidget(add);
  commands->addStretch();
  QPushButton* undo = form->AddButton(ctl::kUndo, -1, {}, "U&ndo", "Undo");
  undo->setToolTip("Undo the last move, automatic roster or protection (Ctrl+Z)");
  QPushButton* redo = form->AddButton(ctl::kRedo, -1, {}, "R&edo", "Redo");
  redo->setToolTip("Redo what was undone (Ctrl+Shift+Z)");
  QPushButton* autoRoster = form->AddButton(ctl::kAuto, -1, {}, "&Auto Roster", "Automatic roster");
  autoRoster->setToolTip("Dress twenty players by position and rating (Ctrl+Z takes it back)");
  QPushButton* exit = form->AddButton(ctl::kExit, -1, {}, "E&xit", "Leave the roster editor");
  // Add is left at its own height; only these four share the 30-pixel minimum.
  for (QPushButton* button : {undo, redo, autoRoster, exit}) {
    button->setMinimumHeight(Scaled(30));
    commands->addWidget(button);
  }
  // Ctrl+Z and Ctrl+Shift+Z press the buttons (which do nothing while disabled).
  QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), form.get()),
                   &QShortcut::activated, undo, &QPushButton::click);
  QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), form.get()),
                   &QShortcut::activated, redo, &QPushButton::click);
  root->addLayout(commands);

  // The player panel: caption above each box.
  auto* panel = new QGridLayout;
  panel->setHorizontalSpacing(2);
  panel->setVerticalSpacing(0);
  // The name box sits in grid column 0, row 1, with no caption above it.
  QLineEdit* name = form->AddText(panel_ctl::kName, -1, {}, "Player");
  NameFont(name);
  name->setFixedHeight(Scaled(kBoxHeight));
  name->setMinimumWidth(Scaled(186));
  name->setMaximumWidth(Scaled(200));
  panel->addWidget(name, 1, 0);
  // The boxes take columns 1 to 17 (b + 1 for 17 captions), so column 18 is the empty stretch at
  // the row's end.
  panel->setColumnStretch(18, 1);  // the boxes keep their width; the row ends in space
  // captions[b] heads column b + 1. Entries 3 to 15 are the skills, matched to skills[b - 3], so
  // the 13 skills take control indexes 0 to 12.
  const char* captions[] = {"POS", "AG", "HD", "IT", "SP", "ST", "EN", "DU", "DI",
                            "SK",  "PA", "PC", "DF", "SC", "EX", "LD", "OV"};
  const char* skills[] = {"Intensity",  "Speed",      "Strength",  "Endurance",    "Durability",
                          "Discipline", "Skating",    "Passing",   "Puck control", "Defence",
                          "Scoring",    "Experience", "Leadership"};
  for (int b = 0; b < ctl::kPanelCaptionCount; ++b) {
    QLabel* caption = form->AddLabel(ctl::kPanelCaptions, b, {}, captions[b]);
    Caption(caption, true);
    panel->addWidget(caption, 0, b + 1);
    QLineEdit* text = nullptr;
    if (b == 0)
      text = form->AddText(panel_ctl::kPos, -1, {}, "Position");
    else if (b == 1)
      text = form->AddText(panel_ctl::kAge, -1, {}, "Age");
    else if (b == 2)
      text = form->AddText(panel_ctl::kHand, -1, {}, "Hand");
    else if (b == 16)
      text = form->AddText(panel_ctl::kOverall, -1, {}, "Overall");
    else
      text = form->AddText(panel_ctl::kSkill, b - 3, {}, skills[b - 3]);
    // The tool tip repeats the box's accessible name, so a two-letter caption has a longer name on
    // hover.
    text->setToolTip(text->accessibleName());
    PanelBox(text);
    // Together with PanelBox's minimum, this keeps each box between 28 and 33 scaled pixels wide.
    text->setMaximumWidth(Scaled(kSmallBox));
    panel->addWidget(text, 1, b + 1);
  }
  root->addLayout(panel);
  return form;
}

}  // namespace ui::qt
