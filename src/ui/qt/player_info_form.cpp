/*
 * Builds the player card window by placing labels, a chart, a table and buttons on a QtForm, each
 * under its name from info::player_info_controls. The skills use one name with an index per entry.
 * The window class later finds every control by that name and index. The card has a title line,
 * personal details with each caption beside its value, the skills in two columns, and statistics
 * with each caption above its value. A season area follows, where the chart, a table of sim days
 * and a note share one rectangle; the table starts hidden.
 */
#include "ui/qt/player_info_form.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

#include "info/player_info_controls.h"
#include "ui/qt/qt_style.h"
#include "ui/qt/qt_table.h"

namespace ui::qt {

namespace {

namespace ctl = info::player_info_controls;

// 7305 by 5070 twips at 15 twips a pixel, a little roomier, and the season's
// chart below.
constexpr QSize kSize(520, 580);

// Paints the label as a caption and keeps it vertically centred whatever horizontal alignment is
// asked. It returns the label, so one call can wrap AddLabel.
QLabel* Caption(QLabel* label, Qt::Alignment alignment = Qt::AlignLeft) {
  PaintCaption(label);
  label->setAlignment(alignment | Qt::AlignVCenter);
  return label;
}

// Sets a value label's font through SetFont at `points` (9 unless asked) and centres it
// vertically. Like Caption, it passes the label through.
QLabel* Value(QLabel* label, double points = 9, Qt::Alignment alignment = Qt::AlignLeft) {
  SetFont(label, points, true);
  label->setAlignment(alignment | Qt::AlignVCenter);
  return label;
}

}  // namespace

std::unique_ptr<QtForm> BuildPlayerInfoForm(QWidget* parent) {
  auto form = std::make_unique<QtForm>(parent, kSize, Backdrop::Night);
  form->setObjectName("PlayerInfo");

  // The title spans most of the top row. Experience sits right-aligned after it and ends at 400 +
  // 106 = 506, inside the 520-pixel width.
  Value(form->AddLabel(ctl::kTitle, -1, QRect(14, 10, 380, 24)), 9.75);
  Value(form->AddLabel(ctl::kExperience, -1, QRect(400, 10, 106, 24)), 9.75, Qt::AlignRight);

  // Left block: caption, then its value, row by row.
  const struct {
    std::string_view value, captionName;
    const char* caption;
    int left, top, captionWidth, valueWidth;
  } personal[] = {
      {ctl::kPos, ctl::kPosCaption, "POS", 14, 44, 34, 30},
      {ctl::kNum, ctl::kNumCaption, "NUM", 84, 44, 36, 30},
      {ctl::kHD, ctl::kHDCaption, "HD", 156, 44, 26, 24},
      {ctl::kHgt, ctl::kHgtCaption, "HGT", 14, 70, 34, 50},
      {ctl::kWgt, ctl::kWgtCaption, "WGT", 104, 70, 36, 34},
      {ctl::kAge, ctl::kAgeCaption, "AGE", 180, 70, 34, 30},
      {ctl::kSts, ctl::kStsCaption, "STS", 14, 96, 34, 156},  // "Suspended 255 games"
      {ctl::kCon, ctl::kConCaption, "CON", 208, 96, 32, 34},
      {ctl::kContract, ctl::kContractCaption, "Contract", 14, 122, 60, 30},
      {ctl::kSalary, ctl::kSalaryCaption, "Salary $", 110, 122, 58, 106},  // "-2,147,483,648"
      {ctl::kBirthplace, ctl::kBirthplaceCaption, "Birthplace", 14, 148, 70, 50},
  };
  for (const auto& p : personal) {
    Caption(form->AddLabel(p.captionName, -1, QRect(p.left, p.top, p.captionWidth, 22), p.caption));
    // Each value starts two pixels right of its caption: POS's value sits at 14 + 34 + 2 = 50, and
    // Salary's at 110 + 58 + 2 = 170.
    Value(form->AddLabel(p.value, -1, QRect(p.left + p.captionWidth + 2, p.top, p.valueWidth, 22)));
  }

  // Right block: the skills in two columns of seven, Overall last.
  const char* skills[] = {"Intensity",  "Speed",      "Strength",   "Endurance",    "Durability",
                          "Discipline", "Skating",    "Passing",    "Puck Control", "Defence",
                          "Scoring",    "Experience", "Leadership", "Overall"};
  for (int k = 0; k < ctl::kSkillLabels; ++k) {
    // Entries 0 to 6 fill the column at x 280 and the rest the column at 398, each 22 pixels below
    // the last. Entry 9, Puck Control, lands at 398 and 44 + 22 * 2 = 88.
    const int left = k < 7 ? 280 : 398, top = 44 + 22 * (k % 7);
    Caption(form->AddLabel(ctl::kSkillNames, k, QRect(left, top, 80, 22), skills[k]));
    // The value shares index k with its caption and sits 80 pixels to its right.
    Value(form->AddLabel(ctl::kSkills, k, QRect(left + 80, top, 30, 22)), 9, Qt::AlignRight);
  }

  // Statistics: two rows of six, then Hits; each caption above its value.
  const char* captions[ctl::kStatCount] = {"GP",  "G",  "A",  "P",     "PIM", "+/-", "PPG",
                                           "SHG", "GW", "GT", "Shots", "Sh%", "Hits"};
  for (int s = 0; s < ctl::kStatCount; ++s) {
    // Six statistics go in a row, 70 pixels apart. Each row is 46 pixels tall: a 20-pixel caption,
    // a 22-pixel value and a gap. Statistic 12, Hits, starts a third row at x 14 and y 214 + 92 =
    // 306.
    const int left = 14 + 70 * (s % 6), top = 214 + 46 * (s / 6);
    const auto at = static_cast<std::size_t>(s);
    Caption(form->AddLabel(ctl::kStatCaptions[at], -1, QRect(left, top, 64, 20), captions[s]),
            Qt::AlignHCenter);
    Value(form->AddLabel(ctl::kStatValues[at], -1, QRect(left, top + 20, 64, 22), ""), 10,
          Qt::AlignHCenter);
  }
  // These two are looked up by name, and GetLabel ends the program if no label of that name was
  // added.
  form->GetLabel(ctl::kPlus).SetCaption("0");
  form->GetLabel(ctl::kShoot).SetCaption("N/A");

  // His season: the chart, or in its place the table of sim days.
  const QRect season(10, 354, 500, 174);
  // The chart, the table and the note all take the same rectangle.
  form->AddChart(ctl::kSeasonChart, -1, season, "His overall rating and condition this season");
  TableWidget* days = form->AddTable(ctl::kSeasonDays, -1, season, "His statistics by sim day");
  days->hide();
  // The note is inset 20 pixels on each side of the season area and wraps its words.
  QLabel* note = form->AddLabel(ctl::kSeasonNote, -1, season.adjusted(20, 0, -20, 0));
  PaintCaption(note);
  note->setAlignment(Qt::AlignCenter);
  note->setWordWrap(true);
  form->AddButton(ctl::kDaysButton, -1, QRect(14, 538, 110, 32), "Sim &Days",
                  "His statistics by sim day, or his chart")
      ->setToolTip("His statistics of each sim day this season, or back to the chart");

  form->AddButton(ctl::kRelease, -1, QRect(330, 538, 84, 32), "&Release", "Release the player")
      ->setToolTip("Release the player to the league's pool");
  QPushButton* close =
      form->AddButton(ctl::kClose, -1, QRect(422, 538, 84, 32), "&Close", "Close the card");
  // Makes Enter press Close.
  close->setDefault(true);
  return form;
}

}  // namespace ui::qt
