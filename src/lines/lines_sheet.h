#pragma once
// The team's lines handed out of the lines editor: as aligned plain text and
// an HTML table for the clipboard (Copy Lines), and as a one-page sheet to
// print or keep as PDF. Every unit with its places and players (name,
// position, overall rating and what keeps him from playing), each unit's
// OV/OF/DF, then the goalie and the extra skaters.

#include <string>
#include <vector>

#include "app/export.h"
#include "app/session.h"
#include "league/records.h"
#include "ui/sheet.h"
#include "ui/ui.h"

namespace lines {

// One unit (or the goalie and extra skaters) as the sheet shows it.
struct SheetUnit {
  std::string Title;     // "Even Strength Line 1", "Goalie and Extra Skaters"
  std::string Strength;  // "OV 72  OF 70  DF 65"; empty for the goalie and extra skaters
  // Place, player, position, OV, status: the player's cells empty but for
  // "(empty)" when the place holds nobody.
  std::vector<std::vector<std::string>> Places;
};

// Rows 0..11, then row 12.
std::vector<SheetUnit> SheetUnits(const league::LineGrid& grid, const app::TeamSlot& slot);

// What keeps a player from playing, as a sheet says it: his injury code, "S2"
// for two games of suspension left or "HO" for a holdout, and "scratch" or
// "farm" when he is not dressed.
std::string PlayStatus(const league::PlayerRecord& player);

// Copy Lines: the text and the HTML put on the clipboard together.
std::string LinesText(const app::SheetHeading& heading, const league::LineGrid& grid,
                      const app::TeamSlot& slot);
std::string LinesHtml(const app::SheetHeading& heading, const league::LineGrid& grid,
                      const app::TeamSlot& slot);

// The printed sheet: landscape, the three kinds of units side by side, the
// goalie and extra skaters under the even-strength lines.
ui::PrintDocument LinesSheet(const app::SheetHeading& heading, const league::LineGrid& grid,
                             const app::TeamSlot& slot);

}  // namespace lines
