/*
 * Builds the team's lines as a sheet. SheetUnits turns grid rows 0..12 into SheetUnit titles,
 * strength texts and five-cell place rows. It reuses the editor's list columns for name, position
 * and overall, and PlayStatus for what keeps a player out. LinesText and LinesHtml flatten the
 * units into one ui::SheetTable; LinesSheet lays them out in three HTML columns for printing.
 * Every entry point rebuilds the units from the grid and the slot it is given, and nothing is kept
 * between calls.
 */
#include "lines/lines_sheet.h"

#include "league/line_places.h"
#include "league/text.h"
#include "lines/line_grid.h"
#include "lines/lines_columns.h"
#include "ui/columns.h"

namespace lines {

namespace {

constexpr const char* kEmpty = "(empty)";

const std::vector<std::string> kCaptions = {"Place", "Player", "Pos", "OV", "Status"};
const std::vector<ui::Align> kAligns = {ui::Align::Left, ui::Align::Left, ui::Align::Left,
                                        ui::Align::Right, ui::Align::Left};

// The place as a sheet names it: the unit's position letters, the goalie and
// the two extra skaters.
std::string SheetPlace(int row, int column) {
  // In the spare row, column 0 is the goalie and columns 1 and 2 read "Extra 1" and "Extra 2";
  // every other place is named by league::PlaceName.
  if (row == kSpareRow) return column == 0 ? "G" : "Extra " + std::to_string(column);
  return league::PlaceName(row, column);
}

std::string StrengthText(const UnitStrength& s) {
  return "OV " + std::to_string(s.Overall) + "  OF " + std::to_string(s.Offense) + "  DF " +
         std::to_string(s.Defense);
}

std::string Heading(const app::SheetHeading& heading) { return heading.Team + " lines"; }

std::string SubHeading(const app::SheetHeading& heading) {
  return heading.League + ", " + heading.Date;
}

std::string NoBreaks(std::string_view text) {
  std::string out;
  // Runs after HtmlEscape, so the "&nbsp;" it inserts is not escaped again; each space becomes a
  // non-breaking space and the browser cannot wrap the cell.
  for (const char ch : text) out += ch == ' ' ? std::string("&nbsp;") : std::string(1, ch);
  return out;
}

// One unit as a table of its own, its title and strength across the top.
std::string UnitHtml(const SheetUnit& unit) {
  std::string html =
      "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n"
      "<tr><th colspan=\"5\" align=\"left\" bgcolor=\"#dde4ee\">" +
      ui::HtmlEscape(unit.Title) +
      (unit.Strength.empty() ? std::string() : " &nbsp; " + ui::HtmlEscape(unit.Strength)) +
      "</th></tr>\n";
  for (const auto& place : unit.Places) {
    html += "<tr>";
    // Five widths, matching the five captions and kAligns; each place row carries five cells, and
    // c indexes all three arrays.
    static const char* const kWidths[] = {"15%", "43%", "9%", "9%", "24%"};
    for (std::size_t c = 0; c < place.size(); ++c) {
      const char* align = kAligns[c] == ui::Align::Right ? " align=\"right\"" : "";
      std::string cell = ui::HtmlEscape(place[c]);
      // The place and the status keep to one line: "1M scratch" or "Extra 1"
      // broken in two reads badly.
      if (c == 0 || c + 1 == place.size()) cell = NoBreaks(cell);
      html += std::string("<td width=\"") + kWidths[c] + "\"" + align + ">" + cell + "</td>";
    }
    html += "</tr>\n";
  }
  return html + "</table>\n";
}

ui::SheetTable TableOf(const std::vector<SheetUnit>& units, bool blankLines) {
  ui::SheetTable table{kCaptions, kAligns, {}};
  for (const auto& unit : units) {
    // Only the plain-text copy asks for an empty row ahead of each unit, to separate the units in
    // the aligned text.
    if (blankLines) table.Rows.push_back({});
    table.Rows.push_back(
        {unit.Strength.empty() ? unit.Title : unit.Title + "  (" + unit.Strength + ")"});
    for (const auto& place : unit.Places) table.Rows.push_back(place);
  }
  return table;
}

}  // namespace

std::string PlayStatus(const league::PlayerRecord& player) {
  std::string status;
  auto add = [&status](const std::string& part) { status += (status.empty() ? "" : " ") + part; };
  // Only a positive injury adds a part; when InjuryCode has no text for it, "INJ" stands in its
  // place.
  if (const int injury = league::Injury(player.Status); injury > 0) {
    const std::string code(league::InjuryCode(injury));
    add(code.empty() ? std::string("INJ") : code);
  }
  // The else-if means a holdout shows "HO" and never a count as well; any other positive value
  // shows as "S" followed by the games left.
  if (player.Suspension == league::kHoldout)
    add("HO");
  else if (player.Suspension > 0)
    add("S" + std::to_string(player.Suspension));
  // A game-roster player adds nothing here. A player who is injured, suspended for two games and
  // scratched reads "INJ S2 scratch" when his injury has no code.
  switch (league::Assignment(player.Status)) {
    case league::kGameRoster:
      break;
    case league::kScratches:
      add("scratch");
      break;
    default:
      add("farm");
  }
  return status;
}

std::vector<SheetUnit> SheetUnits(const league::LineGrid& grid, const app::TeamSlot& slot) {
  std::vector<SheetUnit> units;
  // Cell positions are found by column name, so reordering kListColumns does not change which
  // texts the sheet takes.
  const int player = ListColumnIndex(kPlayerColumn), position = ListColumnIndex(kPositionColumn),
            overall = ListColumnIndex(kOverallColumn);
  for (int row = 0; row < LineGrid::kRows; ++row) {
    SheetUnit unit;
    unit.Title = league::UnitName(row);
    // Only the unit rows get a strength; the spare row leaves it empty, which UnitHtml and TableOf
    // both check.
    if (row < kUnitRows) unit.Strength = StrengthText(StrengthOf(grid, slot, row));
    for (int column = 0; column < UnitSize(row); ++column) {
      const league::Byte cell = grid.At(row, column);
      const league::PlayerRecord* p =
          HoldsPlayer(cell) && !slot.Places[cell].IsEmpty() ? &slot.Places[cell] : nullptr;
      if (p == nullptr) {
        unit.Places.push_back({SheetPlace(row, column), kEmpty, "", "", ""});
        continue;
      }
      // The texts the editor's player list shows.
      const auto texts = ui::TextsOf<ListRow>(kListColumns, ListRow{p, 0, 0});
      // The name cell is trimmed at its end, so padding from the list column does not reach the
      // sheet.
      unit.Places.push_back({SheetPlace(row, column), ui::TrimEnd(texts.Cells[player]),
                             texts.Cells[position], texts.Cells[overall], PlayStatus(*p)});
    }
    units.push_back(std::move(unit));
  }
  return units;
}

std::string LinesText(const app::SheetHeading& heading, const league::LineGrid& grid,
                      const app::TeamSlot& slot) {
  return Heading(heading) + "\n" + SubHeading(heading) + "\n\n" +
         ui::AlignedText(TableOf(SheetUnits(grid, slot), true));
}

std::string LinesHtml(const app::SheetHeading& heading, const league::LineGrid& grid,
                      const app::TeamSlot& slot) {
  return "<p><b>" + ui::HtmlEscape(Heading(heading)) + "</b><br>\n" +
         ui::HtmlEscape(SubHeading(heading)) + "</p>\n" +
         ui::HtmlTable(TableOf(SheetUnits(grid, slot), false));
}

ui::PrintDocument LinesSheet(const app::SheetHeading& heading, const league::LineGrid& grid,
                             const app::TeamSlot& slot) {
  const auto units = SheetUnits(grid, slot);
  std::string html =
      "<html><head><meta charset=\"utf-8\"><title>" + ui::HtmlEscape(Heading(heading)) +
      "</title></head>\n<body style=\"font-family: sans-serif; font-size: 9pt\">\n<h2>" +
      ui::HtmlEscape(Heading(heading)) + "</h2>\n<p>" + ui::HtmlEscape(SubHeading(heading)) +
      "</p>\n<table width=\"100%\" cellspacing=\"0\" cellpadding=\"5\"><tr>\n";
  // Even strength and then the goalie and extra skaters, power play, penalty kill.
  const int firstRows[] = {0, 4, 8};
  for (const int first : firstRows) {
    html += "<td width=\"33%\" valign=\"top\">\n";
    for (int row = first; row < first + 4; ++row)
      html += UnitHtml(units[static_cast<std::size_t>(row)]) + "<br>\n";
    // The spare unit is placed under the first column only, below the four even-strength lines.
    if (first == 0) html += UnitHtml(units[kSpareRow]);
    html += "</td>\n";
  }
  html += "</tr></table>\n</body></html>\n";
  return {Heading(heading), html, true};
}

}  // namespace lines
