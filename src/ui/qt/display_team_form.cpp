/*
 * Builds the team-info window as a Qt form: a 535 by 482 form on the rink backdrop with the team
 * name across the top, a caption label and a value label for each field in kFields, and four
 * buttons. Each field's rectangles, look and alignment come from kPlaces, found by the field's
 * value name; Row places the five header rows and Cell the column lines below them. Value labels
 * also receive a spoken caption from Spoken, so a screen reader says words where the form shows an
 * abbreviation.
 */
#include "ui/qt/display_team_form.h"

#include <QLabel>
#include <QPushButton>
#include <map>
#include <string_view>

#include "info/display_team_controls.h"
#include "ui/qt/qt_controls.h"
#include "ui/qt/qt_style.h"

namespace ui::qt {

namespace {

namespace ctl = info::display_team_controls;

// 8025 by 7230 twips.
constexpr QSize kSize(535, 482);
constexpr int kHeight = 20;

// Header rows and the three columns below them.
constexpr int kRowY[5] = {48, 72, 96, 120, 144};
constexpr int kColumnY = 184, kColumnStep = 22;

// Framed value boxes get a one-pixel plain border in StyleValue; Plain ones get only the dark
// fill.
enum class Look { Framed, Plain };

// Where one field is drawn: Value names its value control, matched against the declared fields.
// Caption and Box are the rectangles of its two labels, and Kind and Align set how its value is
// styled.
struct Place {
  std::string_view Value;
  QRect Caption;
  QRect Box;
  Look Kind;
  Qt::Alignment Align;
};

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// Takes a header row from 0 to 4, the size of kRowY; Row(4, 10, 56) is the rectangle at y 144.
QRect Row(int row, int x, int width) { return QRect(x, kRowY[row], width, kHeight); }
// Column line `line` at the given x and width; Finance(3, true) is Cell(3, 162, 108), a rectangle
// at y 250.
QRect Cell(int line, int x, int width) {
  return QRect(x, kColumnY + kColumnStep * line, width, kHeight);
}

// Each value box holds the widest value of its field: names in capitals at
// their full length, 10-digit amounts, 16-bit counts with their sign.
// Finances: caption 10..161, value 162..270. Roster make-up: 274..373, 374..413.
// Statistics: 416..452, 452..525. Per game: rows 8 to 10 across the window.
QRect Finance(int line, bool value) { return value ? Cell(line, 162, 108) : Cell(line, 10, 151); }
QRect Makeup(int line, bool value) { return value ? Cell(line, 374, 39) : Cell(line, 274, 99); }
// As with Finance and Makeup, false gives the caption rectangle and true the value box. The
// statistics caption, 36 wide from 416, ends where its value starts.
QRect Stat(int line, bool value) { return value ? Cell(line, 452, 73) : Cell(line, 416, 36); }
// The per-game figures come from single-precision totals that a damaged file
// can fill with up to 39 digits: they take whole rows below the three columns.
QRect PerGame(int line, bool value) { return value ? Cell(line, 162, 363) : Cell(line, 10, 151); }

// The header rows: the long names (owner, e-mail, arena) take the left of their
// rows; the coach and his button share the last row with the farm team.
const Place kPlaces[] = {
    {ctl::kConf, Row(0, 10, 56), Row(0, 68, 112), Look::Plain, kLeft},
    {ctl::kDiv, Row(0, 190, 30), Row(0, 222, 110), Look::Plain, kLeft},
    {ctl::kAbbrev, Row(0, 344, 56), Row(0, 402, 50), Look::Framed, kLeft},
    {ctl::kOwner, Row(1, 10, 56), Row(1, 68, 212), Look::Framed, kLeft},
    {ctl::kPassword, Row(1, 286, 70), Row(1, 358, 130), Look::Framed, kLeft},
    {ctl::kEmail, Row(2, 10, 56), Row(2, 68, 268), Look::Framed, kLeft},
    {ctl::kICQ, Row(2, 344, 30), Row(2, 374, 113), Look::Framed, kLeft},
    {ctl::kArena, Row(3, 10, 56), Row(3, 68, 248), Look::Framed, kLeft},
    {ctl::kSeats, Row(3, 322, 38), Row(3, 362, 50), Look::Framed, kLeft},
    {ctl::kTicket, Row(3, 418, 55), Row(3, 475, 50), Look::Framed, kLeft},
    {ctl::kCoach, Row(4, 10, 56), Row(4, 68, 164), Look::Plain, kLeft},
    {ctl::kFarmTeam, Row(4, 298, 72), Row(4, 372, 152), Look::Framed, kLeft},

    {ctl::kCurFin, Finance(0, false), Finance(0, true), Look::Framed, kRight},
    {ctl::kHome, Finance(1, false), Finance(1, true), Look::Plain, kRight},
    {ctl::kRev, Finance(2, false), Finance(2, true), Look::Plain, kRight},
    {ctl::kEst, Finance(3, false), Finance(3, true), Look::Plain, kRight},
    {ctl::kGR, Finance(4, false), Finance(4, true), Look::Plain, kRight},
    {ctl::kExpGame, Finance(5, false), Finance(5, true), Look::Plain, kRight},
    {ctl::kProjExp, Finance(6, false), Finance(6, true), Look::Plain, kRight},
    {ctl::kProjBal, Finance(7, false), Finance(7, true), Look::Plain, kRight},

    {ctl::kPro, Makeup(0, false), Makeup(0, true), Look::Plain, kRight},
    {ctl::kFarm, Makeup(1, false), Makeup(1, true), Look::Plain, kRight},
    {ctl::kPros, Makeup(2, false), Makeup(2, true), Look::Plain, kRight},
    {ctl::kHoldout, Makeup(3, false), Makeup(3, true), Look::Plain, kRight},
    {ctl::kAvgAge, Makeup(4, false), Makeup(4, true), Look::Plain, kRight},
    {ctl::kAvgHgt, Makeup(5, false), Makeup(5, true), Look::Plain, kRight},
    {ctl::kAvgWgt, Makeup(6, false), Makeup(6, true), Look::Plain, kRight},

    {ctl::kGP, Stat(0, false), Stat(0, true), Look::Plain, kRight},
    {ctl::kW, Stat(1, false), Stat(1, true), Look::Plain, kRight},
    {ctl::kL, Stat(2, false), Stat(2, true), Look::Plain, kRight},
    {ctl::kT, Stat(3, false), Stat(3, true), Look::Plain, kRight},
    {ctl::kGF, Stat(4, false), Stat(4, true), Look::Plain, kRight},
    {ctl::kGA, Stat(5, false), Stat(5, true), Look::Plain, kRight},
    {ctl::kPP, Stat(6, false), Stat(6, true), Look::Plain, kRight},
    {ctl::kPK, Stat(7, false), Stat(7, true), Look::Plain, kRight},
    {ctl::kSF, PerGame(8, false), PerGame(8, true), Look::Plain, kRight},
    {ctl::kSA, PerGame(9, false), PerGame(9, true), Look::Plain, kRight},
    {ctl::kPIM, PerGame(10, false), PerGame(10, true), Look::Plain, kRight},
};

// What a screen reader says for a caption: its words where it shows an abbreviation.
QString Spoken(std::string_view caption) {
  // Built once, on the first call. The keys are the exact caption texts, so a caption missing here
  // or written differently is spoken as it is shown.
  static const std::map<std::string_view, const char*> kWords = {
      {"CONF", "Conference"},
      {"DIV", "Division"},
      {"ABBREV", "Abbreviation"},
      {"OWNER", "Owner"},
      {"COACH", "Coach"},
      {"EMAIL", "E-mail"},
      {"IMID", "Instant messenger ID"},
      {"ARENA", "Arena"},
      {"SEATS", "Seats"},
      {"TICKET $", "Ticket price"},
      {"PASSWORD", "Password"},
      {"FARM TEAM", "Farm team"},
      {"GP", "Games Played"},
      {"W", "Wins"},
      {"L", "Losses"},
      {"T", "Ties"},
      {"GF", "Goals For"},
      {"GA", "Goals Against"},
      {"PP%", "Power Play Percentage"},
      {"PK%", "Penalty Kill Percentage"},
      {"SF/G", "Shots For per Game"},
      {"SA/G", "Shots Against per Game"},
      {"PIM/G", "Penalty Minutes per Game"},
  };
  const auto found = kWords.find(caption);
  if (found != kWords.end()) return QString::fromUtf8(found->second);
  return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

// Linear search of kPlaces: the first place with this value name wins, and nullptr means the field
// has no place.
const Place* PlaceOf(std::string_view value) {
  for (const Place& place : kPlaces) {
    if (place.Value == value) return &place;
  }
  return nullptr;
}

// Yellow straight on the dark picture.
void StyleCaption(QLabel* label) {
  // Same bold 8.25-point font as the value boxes, so captions and values match in size.
  SetFont(label, 8.25, true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  PaintCaption(label);
}

// Value labels share the team name's dark fill and white text. The fill only shows because
// autofill is on, and the 4-pixel indent keeps the text clear of a frame.
void StyleValue(QLabel* label, const Place& place) {
  SetFont(label, 8.25, true);
  label->setAlignment(place.Align);
  label->setIndent(4);
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, QColor(12, 26, 48));
  palette.setColor(QPalette::WindowText, ToColor(ui::kWhite));
  label->setPalette(palette);
  if (place.Kind == Look::Framed) {
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
  }
}

}  // namespace

std::unique_ptr<QtForm> BuildDisplayTeamForm(QWidget* parent) {
  auto form = std::make_unique<QtForm>(parent, kSize, Backdrop::Rink);
  form->setObjectName("DisplayTeam");
  form->setWindowTitle("Team Info");
  QtForm& f = *form;

  // The team name spans 515 of the 535 pixels between 10-pixel margins, in a larger 13.5-point
  // font, and is always framed.
  QLabel* team = f.AddLabel(ctl::kTeam, -1, QRect(10, 8, 515, 32));
  SetFont(team, 13.5, true);
  team->setAlignment(Qt::AlignCenter);
  team->setAutoFillBackground(true);
  QPalette palette = team->palette();
  palette.setColor(QPalette::Window, QColor(12, 26, 48));
  palette.setColor(QPalette::WindowText, ToColor(ui::kWhite));
  team->setPalette(palette);
  team->setFrameStyle(QFrame::Box | QFrame::Plain);

  // For each declared field the caption label is added before the value label; a field with no
  // Place gets neither.
  for (const ctl::TeamField& field : ctl::kFields) {
    const Place* place = PlaceOf(field.Value);
    if (place == nullptr) continue;  // every field has a place; kept safe for a new one
    StyleCaption(f.AddLabel(
        field.CaptionName, -1, place->Caption,
        QString::fromUtf8(field.Caption.data(), static_cast<int>(field.Caption.size()))));
    StyleValue(f.AddLabel(field.Value, -1, place->Box), *place);
    // Only a QtLabel can carry a spoken caption; when GetLabel returns another kind of label, the
    // field gets no spoken text.
    if (auto* value = dynamic_cast<QtLabel*>(&f.GetLabel(field.Value)))
      value->SetSpokenCaption(Spoken(field.Caption));
  }

  // Picture buttons in spirit: each caption says what it opens.
  f.AddButton(ctl::kCoachButton, -1, QRect(236, kRowY[4] - 2, 54, 24), "C&oach",
              "Coach attributes");
  // The bottom buttons sit at y 442 and end at 472, inside the 482-pixel form.
  f.AddButton(ctl::kRosterButton, -1, QRect(10, 442, 130, 30), "&Roster", "Open the roster editor");
  f.AddButton(ctl::kLinesButton, -1, QRect(202, 442, 130, 30), "&Lines", "Open the lines editor");
  QPushButton* close =
      f.AddButton(ctl::kCloseButton, -1, QRect(395, 442, 130, 30), "&Close", "Close the team view");
  close->setDefault(true);
  return form;
}

}  // namespace ui::qt
