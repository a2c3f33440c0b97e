#include "ui/qt/lines_form.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>

#include "lines/lines_columns.h"
#include "lines/lines_window_controls.h"
#include "ui/qt/qt_style.h"
#include "ui/qt/qt_table.h"

namespace ui::qt {

namespace {

namespace ctl = lines::lines_window_controls;
namespace panel_ctl = app::player_panel_controls;

constexpr QSize kSize(1224, 682);

// The unit blocks: two columns of cells, two bands of units. Each cell has the
// player's position code beside it when he stands out of position, and each unit
// title its strength.
constexpr int kCaptionX = 12, kCaptionWidth = 30;
constexpr int kBlockX[2] = {46, 312};
// The title has room for its bold face (the focused unit), the strength for its widest figures.
constexpr int kBlockWidth = 214, kMarkWidth = 28, kTitleWidth = 144, kHeaderWidth = 260;
constexpr int kBandY[2] = {52, 190};  // unit title; the five cells follow
constexpr int kRowStep = 22, kCellHeight = 20;

// The detail and averages rows: 17 columns (POS, AG, HD, 13 skills, OV).
constexpr int kColumnX = 114, kColumnStep = 40, kColumnWidth = 37;
constexpr int kCaptionRowY = 404, kDetailRowY = 422, kAverageRowY = 450;

// What a screen reader says for the skill columns IT .. LD.
const char* const kSkillNames[13] = {
    "Intensity", "Speed",        "Strength", "Endurance", "Durability", "Discipline", "Skating",
    "Passing",   "Puck control", "Defence",  "Scoring",   "Experience", "Leadership"};

const char* const kColumnCaptions[17] = {"POS", "AG", "HD", "IT", "SP", "ST", "EN", "DU", "DI",
                                         "SK",  "PA", "PC", "DF", "SC", "EX", "LD", "OV"};

QRect Column(int column, int y, int height = 24) {
  return QRect(kColumnX + kColumnStep * column, y, kColumnWidth, height);
}

void Caption(QLabel* label, double points = 9, bool bold = true) {
  SetFont(label, points, bold);
  PaintCaption(label);
}

// A cell: bold white name in a thin frame, the hand cursor saying it takes a click.
void Cell(QLabel* label) {
  SetFont(label, 9, true);
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setLineWidth(1);
  label->setIndent(6);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, QColor(20, 40, 72));
  label->setPalette(palette);
  label->setCursor(Qt::PointingHandCursor);
  // Reachable with Tab; Enter or Space places the selected player, as a click does.
  label->setFocusPolicy(Qt::StrongFocus);
  label->setAccessibleDescription("A place on the lines: Enter puts the selected player here");
}

class SwallowEnter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
          key->modifiers() == Qt::NoModifier)
        return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

// The position code of a player out of position, in bold beside his place.
void Mark(QLabel* label) {
  SetFont(label, 8, true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setToolTip("Out of position: his own position");
}

void Value(QLineEdit* box) {
  QFont font = box->font();
  font.setBold(true);
  box->setFont(font);
  box->setAlignment(Qt::AlignCenter);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, QColor(16, 28, 52));
  palette.setColor(QPalette::Text, Qt::white);
  box->setPalette(palette);
}

// Check Lines under the commands: its button (Ctrl+K), the list of problems
// and the condition below which a player counts as tired.
void BuildCheckArea(QtForm& f, int buttonY) {
  QPushButton* check = f.AddButton(ctl::kCheckLines, -1, QRect(652, buttonY, 130, 34),
                                   "C&heck Lines", "Check the lines");
  check->setToolTip("List every problem of these lines (Ctrl+K)");
  auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), &f);
  QObject::connect(shortcut, &QShortcut::activated, check, &QPushButton::click);

  const int y = buttonY + 46;
  Caption(f.AddLabel(ctl::kCheckCaption, -1, QRect(12, y, 600, 18)));
  QLabel* caption = f.AddLabel(ctl::kConditionCaption, -1, QRect(kSize.width() - 212, y, 140, 18),
                               "T&ired below");
  Caption(caption);
  caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QLineEdit* condition = f.AddText(ctl::kCondition, -1, QRect(kSize.width() - 66, y - 2, 54, 22),
                                   "Condition below which a player is tired");
  Value(condition);
  caption->setBuddy(condition);
  TableWidget* problems = f.AddTable(
      ctl::kCheckList, -1, QRect(12, y + 22, kSize.width() - 24, 106), "Problems of the lines");
  problems->SetColumnWidths({Scaled(120), Scaled(1050)});
  problems->setTabKeyNavigation(false);
}

}  // namespace

std::unique_ptr<QtForm> BuildLinesForm(QWidget* parent) {
  auto form = std::make_unique<QtForm>(parent, kSize, Backdrop::Night);
  form->setObjectName("Lines");
  // Resizable at every scale: the list and the units at a glance scroll into
  // reach in a smaller window.
  form->SetShrinkable();
  QtForm& f = *form;

  QLabel* title = f.AddLabel(ctl::kTitle, -1, QRect(12, 8, 480, 34));
  Caption(title, 15);
  title->setCursor(Qt::PointingHandCursor);
  title->setToolTip("Click to refresh");

  // File, top right: the lines out of the program.
  QPushButton* file = f.AddFileButton(QRect(kSize.width() - 142, 10, 130, 30));
  f.AddMenuItem(ctl::kCopyLines, file, "&Copy Lines",
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                "The lines as text and as a table, to paste in a forum, a chat or a document");
  f.AddMenuItem(ctl::kPrint, file, "&Print...", QKeySequence::Print);
  f.AddMenuItem(ctl::kExportPdf, file, "Export P&DF...",
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));

  // Units k = 0 top left, 1 top right, 2 bottom left, 3 bottom right.
  for (int k = 0; k < ctl::kUnitCount; ++k) {
    const int x = kBlockX[k % 2];
    const int y = kBandY[k / 2];
    Caption(f.AddLabel(ctl::kUnitTitles, k, QRect(x, y, kTitleWidth, 18)), 9, false);
    QLabel* strength = f.AddLabel(
        ctl::kUnitStrengths, k, QRect(x + kTitleWidth + 2, y, kHeaderWidth - kTitleWidth - 2, 18));
    SetFont(strength, 8, false);
    strength->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    strength->setToolTip("The unit's average overall, offence and defence ratings");
    for (int j = 0; j < 5; ++j) {
      const int n = 5 * k + j;
      const QRect cell(x, y + 20 + kRowStep * j, kBlockWidth, kCellHeight);
      Cell(f.AddLabel(ctl::kPlaces, n, cell));
      Mark(f.AddLabel(ctl::kPlaceMarks, n,
                      QRect(cell.right() + 3, cell.y(), kMarkWidth, kCellHeight)));
    }
  }
  // Position captions beside the left blocks: 0..4 at the top, 5..9 at the bottom.
  for (int i = 0; i < ctl::kPositionCaptionCount; ++i) {
    const int y = kBandY[i / 5] + 20 + kRowStep * (i % 5);
    QLabel* caption =
        f.AddLabel(ctl::kPositionCaptions, i, QRect(kCaptionX, y, kCaptionWidth, kCellHeight));
    Caption(caption);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }

  const int spareY = 330;
  Caption(f.AddLabel(ctl::kGoalieCaption, -1, QRect(kBlockX[0], spareY, kBlockWidth, 18)));
  Caption(f.AddLabel(ctl::kExtraCaption, -1, QRect(kBlockX[1], spareY, kBlockWidth, 18)));
  const QRect spare[3] = {QRect(kBlockX[0], spareY + 20, kBlockWidth, kCellHeight),
                          QRect(kBlockX[1], spareY + 20, kBlockWidth, kCellHeight),
                          QRect(kBlockX[1], spareY + 42, kBlockWidth, kCellHeight)};
  for (int i = 0; i < 3; ++i) {
    Cell(f.AddLabel(ctl::kPlaces, 20 + i, spare[i]));
    Mark(f.AddLabel(ctl::kPlaceMarks, 20 + i,
                    QRect(spare[i].right() + 3, spare[i].y(), kMarkWidth, kCellHeight)));
  }

  // The player list, its filters and the view buttons on the right.
  const int listX = 584, listWidth = 380;
  // Alt+T takes the keyboard back to the list from anywhere in the window.
  QLabel* selectPlayer =
      f.AddLabel(ctl::kListCaption, -1, QRect(listX, 52, listWidth, 18), "Selec&t Player");
  Caption(selectPlayer);
  // Alt keys clear of the buttons' A, L, S and X.
  const char* const filters[5] = {"&C", "L&W", "&RW", "&D", "&G"};
  const char* const filterNames[5] = {"Show centres", "Show left wings", "Show right wings",
                                      "Show defencemen", "Show goalies"};
  for (int i = 0; i < ctl::kFilterCount; ++i) {
    StyleToggle(f.AddCheck(ctl::kFilters, i, QRect(listX + 77 * i, 72, 72, 24), filters[i],
                           filterNames[i], true));
  }
  TableWidget* list =
      f.AddTable(ctl::kList, -1, QRect(listX, 100, listWidth, 222), "Select Player");
  list->LayOutColumns(ui::Layouts<lines::ListRow>(lines::kListColumns));
  // Enter in the list opens nothing and places nobody: a player is placed from
  // a place on the lines, and his card opens with a double-click.
  list->installEventFilter(new SwallowEnter(list));
  list->setTabKeyNavigation(false);  // Tab leaves the list for the places
  selectPlayer->setBuddy(list);

  // Room for the number of empty places the window adds to a view's caption.
  QAbstractButton* views[3] = {f.AddOption(ctl::kEven, -1, QRect(listX, 330, 138, 28),
                                           "&Even Strength", "Even strength lines (Ctrl+1)", true),
                               f.AddOption(ctl::kPowerPlay, -1, QRect(listX + 140, 330, 124, 28),
                                           "&Power Play", "Power play units (Ctrl+2)", true),
                               f.AddOption(ctl::kPenaltyKill, -1, QRect(listX + 266, 330, 114, 28),
                                           "Penalty &Kill", "Penalty kill units (Ctrl+3)", true)};
  for (int v = 0; v < 3; ++v) {
    StyleToggle(views[v]);
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | (Qt::Key_1 + v)), &f);
    QObject::connect(shortcut, &QShortcut::activated, views[v], &QAbstractButton::click);
  }

  Caption(f.AddLabel(ctl::kAssignedCaption, ctl::kAssignedCaptionIndex,
                     QRect(listX, 364, listWidth, 18)),
          9, false);
  QLabel* assignments = f.AddLabel(ctl::kAssignments, -1, QRect(listX, 382, listWidth, 18));
  QFont bold = assignments->font();
  bold.setBold(true);
  assignments->setFont(bold);

  // Detail row (the selected player) and averages row (the focused unit).
  for (int c = 0; c < ctl::kColumnCount; ++c) {
    QLabel* caption =
        f.AddLabel(ctl::kColumnCaptions, c, Column(c, kCaptionRowY, 16), kColumnCaptions[c]);
    Caption(caption, 8);
    caption->setAlignment(Qt::AlignCenter);
  }
  Caption(f.AddLabel(ctl::kPlayerRowCaption, -1, QRect(12, kDetailRowY, 100, 24), "Player"));
  Value(f.AddText(panel_ctl::kPos, -1, Column(0, kDetailRowY), "Position"));
  Value(f.AddText(panel_ctl::kAge, -1, Column(1, kDetailRowY), "Age"));
  Value(f.AddText(panel_ctl::kHand, -1, Column(2, kDetailRowY), "Hand"));
  for (int k = 0; k < panel_ctl::kSkillBoxes; ++k) {
    Value(f.AddText(panel_ctl::kSkill, k, Column(3 + k, kDetailRowY), kSkillNames[k]));
    Value(f.AddText(ctl::kAverageSkills, k, Column(3 + k, kAverageRowY),
                    QString("Line average ") + QString(kSkillNames[k]).toLower()));
  }
  Value(f.AddText(panel_ctl::kOverall, -1, Column(16, kDetailRowY), "Overall"));
  Value(f.AddText(ctl::kAverageOverall, -1, Column(16, kAverageRowY), "Line average overall"));
  Caption(f.AddLabel(ctl::kAverageCaption, -1, QRect(12, kAverageRowY, 100, 24)));
  f.AddText(panel_ctl::kName, -1, QRect(12, 476, 100, 20), "Player name")->hide();

  const int buttonY = 500;
  f.AddButton(ctl::kAuto, -1, QRect(12, buttonY, 130, 34), "&Auto", "Automatic lines");
  f.AddButton(ctl::kLoadLines, -1, QRect(152, buttonY, 130, 34), "&Load Lines",
              "Load a lines file");
  f.AddButton(ctl::kSaveLines, -1, QRect(292, buttonY, 130, 34), "&Save Lines",
              "Save a lines file");
  QPushButton* undo = f.AddButton(ctl::kUndo, -1, QRect(432, buttonY, 100, 34), "&Undo", "Undo");
  QPushButton* redo = f.AddButton(ctl::kRedo, -1, QRect(542, buttonY, 100, 34), "Red&o", "Redo");
  undo->setToolTip("Undo the last change to the lines (Ctrl+Z)");
  redo->setToolTip("Redo what was undone (Ctrl+Shift+Z)");
  const std::pair<QKeySequence, QPushButton*> keys[] = {
      {QKeySequence::Undo, undo},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), redo},
      {QKeySequence(Qt::CTRL | Qt::Key_Y), redo}};
  for (const auto& [sequence, button] : keys) {
    auto* shortcut = new QShortcut(sequence, &f);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
      if (button->isEnabled()) button->click();
    });
  }
  f.AddButton(ctl::kExit, -1, QRect(kSize.width() - 142, buttonY, 130, 34), "E&xit", "Exit");
  BuildCheckArea(f, buttonY);

  // The twelve units at a glance, right of the list: code, the three figures, a bar.
  const int glanceX = 978;
  Caption(f.AddLabel(ctl::kGlanceCaption, -1, QRect(glanceX, 52, 228, 18)));
  const int glanceColumnX[5] = {0, 32, 62, 92, 124};
  const int glanceColumnWidth[5] = {30, 28, 28, 28, 104};
  for (int c = 0; c < ctl::kGlanceColumnCount; ++c) {
    QLabel* heading = f.AddLabel(ctl::kGlanceColumns, c,
                                 QRect(glanceX + glanceColumnX[c], 72, glanceColumnWidth[c], 16));
    Caption(heading, 8);
    heading->setAlignment(c == 0 || c == 4 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
  }
  for (int r = 0; r < ctl::kGlanceRowCount; ++r) {
    const int y =
        92 + 19 * r + 6 * (r / 4);  // a gap between even strength, power play, penalty kill
    const std::string_view names[5] = {ctl::kUnitCodes, ctl::kUnitOverall, ctl::kUnitOffence,
                                       ctl::kUnitDefence, ctl::kUnitBars};
    for (int c = 0; c < 5; ++c) {
      QLabel* label =
          f.AddLabel(names[c], r, QRect(glanceX + glanceColumnX[c], y, glanceColumnWidth[c], 17));
      SetFont(label, c == 4 ? 8 : 9, c < 2);
      label->setAlignment(c == 0 || c == 4 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    }
  }
  QLabel* legend = f.AddLabel(ctl::kLegend, -1, QRect(glanceX, 344, 228, 48),
                              "Red place: empty\nPosition code: out of position");
  SetFont(legend, 8, false);
  legend->setWordWrap(true);
  // In a window smaller than the editor, the list (Alt+T) brings the units at a
  // glance into view with it.
  f.RevealWith(list, QRect(listX, 52, glanceX + 228 - listX, 392 - 52));

  // The list has the focus first, so Enter on opening places nobody; Tab leads
  // from it to the places, where the arrows move on.
  QWidget* previous = list;
  for (int n = 0; n < ctl::kPlaceCount; ++n) {
    auto* cell = f.findChild<QWidget*>(QString::fromStdString(ui::ControlName(ctl::kPlaces, n)));
    QWidget::setTabOrder(previous, cell);
    previous = cell;
  }
  list->setFocus();
  return form;
}

}  // namespace ui::qt
