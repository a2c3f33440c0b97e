/*
 * Turns the roster editor's working copy into aligned text, clipboard HTML, a printable HTML
 * document and CSV. Each output goes through kLists in order: game roster, scratches, farm.
 * PlacesIn picks each list's players by working status and sorts them by name. The text, HTML and
 * printed outputs reuse the roster columns' texts for five of them, so caption and cell changes
 * there appear here. The text and HTML outputs make one table with a title row per list. The
 * printed sheet gives each list its own table, with game roster and scratches on the left and the
 * farm on the right. The CSV writes every field straight from the player record instead.
 */
#include "roster/roster_sheet.h"

#include <algorithm>
#include <array>
#include <vector>

#include "league/text.h"
#include "ratings/ratings.h"
#include "roster/roster_columns.h"
#include "ui/sheet.h"
#include "ui/table.h"

namespace roster {

namespace {

// The lists in the order a sheet gives them: the players who play first.
struct ListOnSheet {
  // Compared with the assignment part of each player's working status.
  int Assignment;
  const char* Title;
};
constexpr std::array<ListOnSheet, 3> kLists = {{{league::kGameRoster, "Game Roster"},
                                                {league::kScratches, "Scratches"},
                                                {league::kFarm, "Farm Roster"}}};

// The roster table's columns a sheet shows.
constexpr std::array<std::string_view, 5> kSheetColumns = {
    kNumberColumn, kNameColumn, kPositionColumn, kOverallColumn, kStatusColumn};

// The team name followed by " roster", used as the title, the first heading line and the printed
// document's name.
std::string Heading(const app::SheetHeading& heading) { return heading.Team + " roster"; }

std::string SubHeading(const app::SheetHeading& heading) {
  return heading.League + ", " + heading.Date;
}

// The condensed screen name serves both as the sort key for the lists and as the CSV's Name field.
std::string NameOf(const league::PlayerRecord& player) {
  return league::ToScreen(league::Condense(player.PlayerName.Raw()));
}

// The places of one list, by name as the editor's tables first show them.
std::vector<int> PlacesIn(const app::TeamSlot& slot, const WorkCopy& work, int assignment) {
  std::vector<int> places;
  for (int i = 0; i < league::kRosterPlaces; ++i) {
    if (Listed(slot.Places[i]) && league::Assignment(work.WorkStatus[i]) == assignment)
      places.push_back(i);
  }
  // The stable sort keeps place order among players whose names compare equal.
  std::stable_sort(places.begin(), places.end(), [&slot](int a, int b) {
    return ui::CompareCells(NameOf(slot.Places[a]), NameOf(slot.Places[b]), true) < 0;
  });
  return places;
}

ui::SheetTable EmptyTable() {
  ui::SheetTable table;
  for (const auto name : kSheetColumns) {
    // Captions and alignments are looked up by column name, so the sheets follow any change in
    // kRosterColumns.
    const auto& column = kRosterColumns[static_cast<std::size_t>(RosterColumnIndex(name))];
    table.Captions.emplace_back(column.Caption);
    table.Aligns.push_back(column.Alignment);
  }
  return table;
}

// The cells the roster editor's table shows for him, marks of protection aside.
std::vector<std::string> Cells(const league::PlayerRecord& player) {
  // Only Player is set, so Marking stays false: no star before the name and none in the status,
  // though "R" still appears.
  const auto texts = ui::TextsOf<RosterRow>(kRosterColumns, RosterRow{&player});
  std::vector<std::string> cells;
  for (const auto name : kSheetColumns)
    cells.push_back(ui::Trim(texts.Cells[static_cast<std::size_t>(RosterColumnIndex(name))]));
  return cells;
}

std::string ListTitle(const ListOnSheet& list, std::size_t count) {
  // The list title followed by its player count, for example "Scratches (4)".
  return std::string(list.Title) + " (" + std::to_string(count) + ")";
}

// Each list adds a one-cell title row, then a row per player. With blankLines, the plain text also
// gets an empty row before each title to separate the lists.
ui::SheetTable WholeTable(const app::TeamSlot& slot, const WorkCopy& work, bool blankLines) {
  ui::SheetTable table = EmptyTable();
  for (const auto& list : kLists) {
    const auto places = PlacesIn(slot, work, list.Assignment);
    if (blankLines) table.Rows.push_back({});
    table.Rows.push_back({ListTitle(list, places.size())});
    for (const int p : places) table.Rows.push_back(Cells(slot.Places[p]));
  }
  return table;
}

std::string ListHtml(const app::TeamSlot& slot, const WorkCopy& work, const ListOnSheet& list) {
  ui::SheetTable table = EmptyTable();
  const auto places = PlacesIn(slot, work, list.Assignment);
  for (const int p : places) table.Rows.push_back(Cells(slot.Places[p]));
  // The title goes into its own escaped heading, and the players form a bordered full-width table.
  return "<h3>" + ui::HtmlEscape(ListTitle(list, places.size())) + "</h3>\n" +
         ui::HtmlTable(table, "width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\"");
}

}  // namespace

std::string RosterText(const app::SheetHeading& heading, const app::TeamSlot& slot,
                       const WorkCopy& work) {
  // The team heading, then the league and date, a blank line and the aligned table.
  return Heading(heading) + "\n" + SubHeading(heading) + "\n\n" +
         ui::AlignedText(WholeTable(slot, work, true));
}

std::string RosterHtml(const app::SheetHeading& heading, const app::TeamSlot& slot,
                       const WorkCopy& work) {
  // The HTML uses the same single table as the text but without blank separator rows.
  return "<p><b>" + ui::HtmlEscape(Heading(heading)) + "</b><br>\n" +
         ui::HtmlEscape(SubHeading(heading)) + "</p>\n" +
         ui::HtmlTable(WholeTable(slot, work, false));
}

ui::PrintDocument RosterSheet(const app::SheetHeading& heading, const app::TeamSlot& slot,
                              const WorkCopy& work) {
  std::string html =
      "<html><head><meta charset=\"utf-8\"><title>" + ui::HtmlEscape(Heading(heading)) +
      "</title></head>\n<body style=\"font-family: sans-serif; font-size: 9pt\">\n"
      "<h2>" +
      ui::HtmlEscape(Heading(heading)) + "</h2>\n<p>" + ui::HtmlEscape(SubHeading(heading)) +
      "</p>\n<table width=\"100%\" cellspacing=\"0\" cellpadding=\"6\"><tr>\n"
      "<td width=\"50%\" valign=\"top\">\n" +
      ListHtml(slot, work, kLists[0]) + ListHtml(slot, work, kLists[1]) +
      "</td>\n<td width=\"50%\" valign=\"top\">\n" + ListHtml(slot, work, kLists[2]) +
      "</td>\n</tr></table>\n</body></html>\n";
  return {Heading(heading), html, false};
}

// A field is quoted only when it holds a comma, a quote, CR or LF, and inner quotes are doubled:
// the text a "b" becomes "a ""b""".
std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char ch : text) {
    if (ch == '"') quoted += '"';
    quoted += ch;
  }
  return quoted + "\"";
}

namespace {

// The skills by their full names: as codes, the defence skill "DF" would read
// like the defence rating beside it.
constexpr std::array<const char*, league::kSkillCount> kSkillNames = {
    "Intensity", "Speed",        "Strength", "Endurance", "Durability", "Discipline", "Skating",
    "Passing",   "Puck control", "Defence",  "Scoring",   "Experience", "Leadership"};

// Positions of Defence and Scoring in kSkillNames, whose values are left blank for a goalie.
constexpr std::size_t kDefenceSkill = 9, kScoringSkill = 10;

// Statistics: those of both kinds, those of a skater, those of a goalie.
constexpr std::array<const char*, 3> kSharedStats = {"GP", "A", "PIM"};
constexpr std::array<const char*, 9> kSkaterStats = {"G",  "P",  "+/-",   "PPG", "SHG",
                                                     "GW", "GT", "Shots", "Hits"};
constexpr std::array<const char*, 7> kGoalieStats = {"W", "L", "T", "MIN", "GA", "SA", "SO"};

// Fields are joined by commas, and each record ends with CR LF.
std::string CsvRecord(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i > 0 ? "," : "") + CsvField(fields[i]);
  return line + "\r\n";
}

// The header order must match CsvPlayer field for field: 8 fixed columns, the skills, six rating
// and contract columns, 3 shared, 9 skater and 7 goalie statistics.
std::vector<std::string> CsvHeader() {
  std::vector<std::string> header = {"Place",  "Number", "Name",       "Position",
                                     "Status", "Injury", "Suspension", "Condition"};
  header.insert(header.end(), kSkillNames.begin(), kSkillNames.end());
  for (const char* name : {"OV", "OF", "DF", "Age", "Salary", "Contract"})
    header.emplace_back(name);
  header.insert(header.end(), kSharedStats.begin(), kSharedStats.end());
  header.insert(header.end(), kSkaterStats.begin(), kSkaterStats.end());
  header.insert(header.end(), kGoalieStats.begin(), kGoalieStats.end());
  return header;
}

std::vector<std::string> CsvPlayer(const league::PlayerRecord& p, const char* list) {
  const auto n = [](long long value) { return std::to_string(value); };
  // A holdout's suspension is written as "HO" instead of its stored value.
  std::string suspension = n(p.Suspension);
  if (p.Suspension == league::kHoldout) suspension = "HO";
  std::vector<std::string> fields = {list,
                                     n(p.Number),
                                     NameOf(p),
                                     ui::Trim(league::PositionCode(p.Position)),
                                     StatusText(p, false),
                                     std::string(league::InjuryCode(league::Injury(p.Status))),
                                     suspension,
                                     n(p.Condition == 0 ? 100 : p.Condition)};
  const bool goalie = p.Position == league::kGoalie;
  // A goalie has no defence or scoring skill to speak of: his card says "N/A".
  for (std::size_t k = 0; k < p.Skills.size(); ++k)
    fields.push_back(goalie && (k == kDefenceSkill || k == kScoringSkill) ? std::string()
                                                                          : n(p.Skills[k]));
  for (const long long value :
       {static_cast<long long>(ratings::Overall(p)),
        static_cast<long long>(ratings::OffenseRating(p)),
        static_cast<long long>(ratings::DefenseRating(p)), static_cast<long long>(p.Age),
        static_cast<long long>(p.Salary), static_cast<long long>(p.Contract)})
    fields.push_back(n(value));
  // Shared: games, assists and penalty minutes (a goalie's own field).
  fields.push_back(n(p.GamesPlayed));
  fields.push_back(n(p.Assists));
  // The record's dual-purpose fields swap meaning by position, so a skater's penalty minutes come
  // from PimOrGoalsAgainst.
  fields.push_back(n(goalie ? p.GoalsOrGoaliePim : p.PimOrGoalsAgainst));
  // Points are computed as goals plus assists.
  const std::array<long long, kSkaterStats.size()> skater = {p.GoalsOrGoaliePim,
                                                             p.GoalsOrGoaliePim + p.Assists,
                                                             p.PlusMinusOrMinutes,
                                                             p.PPGoalsOrShutouts,
                                                             p.SHGoalsOrWins,
                                                             p.GWGoalsOrLosses,
                                                             p.GTGoalsOrTies,
                                                             p.ShotsOrShotsAgainst,
                                                             p.Hits};
  // A goalie's seven figures come from the same dual-purpose fields in their goalie meanings: wins
  // from SHGoalsOrWins and shutouts from PPGoalsOrShutouts, for example.
  const std::array<long long, kGoalieStats.size()> keeper = {
      p.SHGoalsOrWins,     p.GWGoalsOrLosses,     p.GTGoalsOrTies,    p.PlusMinusOrMinutes,
      p.PimOrGoalsAgainst, p.ShotsOrShotsAgainst, p.PPGoalsOrShutouts};
  // A skater leaves the goalie columns empty and a goalie the skater columns, so every row has as
  // many fields as the header.
  for (const long long value : skater) fields.push_back(goalie ? std::string() : n(value));
  for (const long long value : keeper) fields.push_back(goalie ? n(value) : std::string());
  return fields;
}

}  // namespace

std::string RosterCsv(const app::TeamSlot& slot, const WorkCopy& work) {
  // The CSV starts with the UTF-8 byte-order mark, then the header record.
  std::string csv = "\xEF\xBB\xBF" + CsvRecord(CsvHeader());
  for (const auto& list : kLists) {
    // The list's title fills the Place column, for example "Farm Roster".
    for (const int p : PlacesIn(slot, work, list.Assignment))
      csv += CsvRecord(CsvPlayer(slot.Places[p], list.Title));
  }
  return csv;
}

}  // namespace roster
