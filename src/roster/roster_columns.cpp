/*
 * Defines the roster tables' seven columns, each as a header plus functions that read a RosterRow:
 * its cell text and, where given, a sort key, a tooltip and a warning flag. The window, the sheets
 * and tests look columns up by name through RosterColumnIndex. StatusText writes a player's codes
 * separated by spaces, and StatusMeaning turns such a text back into words for the status tooltip.
 * The two must therefore agree on every code, and StatusMeaning reads any "S" word the table lacks
 * as a suspension.
 */
#include "roster/roster_columns.h"

#include <vector>

#include "league/text.h"
#include "ratings/ratings.h"

namespace roster {

namespace {

const league::PlayerRecord& P(const RosterRow& row) { return *row.Player; }

// With the stored value 0 shown as 100, both the CON cell and its warning read 100 for that
// player.
int Condition(const league::PlayerRecord& player) {
  // The player card's reading: 0 is a full condition.
  return player.Condition == 0 ? 100 : player.Condition;
}

// Needed shows "W", On shows "ON", and None leaves the cell empty.
std::string WaiverText(const RosterRow& row) {
  switch (row.Waivers) {
    case WaiverMark::Needed:
      return "W";
    case WaiverMark::On:
      return "ON";
    case WaiverMark::None:
      break;
  }
  return "";
}

std::string WaiverTip(const RosterRow& row) {
  switch (row.Waivers) {
    case WaiverMark::Needed:
      return "Would need waivers if sent to the farm";
    case WaiverMark::On:
      return "On waivers";
    case WaiverMark::None:
      break;
  }
  return "";
}

}  // namespace

using ui::Align;

const std::array<RosterColumn, 7> kRosterColumns = {{
    {{kNumberColumn, "#", 2, Align::Right},
     [](const RosterRow& r) { return std::to_string(P(r).Number); }},
    {{kNameColumn, "Name", 17, Align::Left, true},
     [](const RosterRow& r) {
       // The star needs marking on and either flag set, so a rookie gets "*" too while marking is
       // on.
       const bool marked =
           r.Marking && (league::IsSet(P(r).Protected) || league::IsSet(P(r).Rookie));
       return (marked ? "*" : "") + league::Show(P(r).PlayerName);
     }},
    // Positions sort in the order of the game: C, LW, RW, D, G.
    {{kPositionColumn, "Pos", 2, Align::Centre},
     [](const RosterRow& r) { return std::string(league::PositionCode(P(r).Position)); },
     [](const RosterRow& r) { return std::to_string(P(r).Position); }},
    {{kOverallColumn, "OV", 2, Align::Right},
     [](const RosterRow& r) { return std::to_string(ratings::Overall(P(r))); }},
    {{kConditionColumn, "CON", 3, Align::Right},
     [](const RosterRow& r) { return std::to_string(Condition(P(r))); },
     nullptr,
     [](const RosterRow& r) {
       // With a threshold of 70, a condition of 65 gives the tip "Condition below 70" and sets the
       // warning flag. A stored 0 reads as 100 and does not warn at that threshold.
       return Condition(P(r)) < r.ConditionThreshold
                  ? "Condition below " + std::to_string(r.ConditionThreshold)
                  : std::string();
     },
     [](const RosterRow& r) { return Condition(P(r)) < r.ConditionThreshold; }},
    {{kStatusColumn, "Status", 5, Align::Left},
     [](const RosterRow& r) { return StatusText(P(r), r.Marking); },
     nullptr,
     [](const RosterRow& r) { return StatusMeaning(StatusText(P(r), r.Marking)); }},
    {{kWaiversColumn, "WV", 2, Align::Centre}, WaiverText, nullptr, WaiverTip},
}};

int RosterColumnIndex(std::string_view name) {
  return ui::ColumnIndex<RosterRow>(kRosterColumns, name);
}

std::string StatusText(const league::PlayerRecord& player, bool marking) {
  std::vector<std::string> parts;
  // An injury level that league::InjuryCode has no code for falls back to "INJ".
  if (const int injury = league::Injury(player.Status); injury > 0) {
    const std::string code(league::InjuryCode(injury));
    parts.push_back(code.empty() ? std::string("INJ") : code);
  }
  // The holdout value is tested first, so a holdout shows "HO" and never "S" with that value.
  if (player.Suspension == league::kHoldout)
    parts.emplace_back("HO");
  else if (player.Suspension > 0)
    parts.push_back("S" + std::to_string(player.Suspension));
  if (league::IsSet(player.Rookie)) parts.emplace_back("R");
  if (marking && league::IsSet(player.Protected)) parts.emplace_back("*");
  std::string text;
  // Parts are joined by single spaces: an injury coded 1W, a three-game suspension and a rookie
  // give "1W S3 R".
  for (const auto& part : parts) text += (text.empty() ? "" : " ") + part;
  return text;
}

std::string StatusMeaning(std::string_view statusText) {
  static const struct {
    std::string_view code, meaning;
  } kMeanings[] = {{"DD", "Injured, day to day"},
                   {"1W", "Injured, out one to two weeks"},
                   {"3W", "Injured, out two to four weeks"},
                   {"1M", "Injured, out four to six weeks"},
                   {"3M", "Injured, out two to four months"},
                   {"IN", "Injured indefinitely"},
                   {"INJ", "Injured"},
                   {"HO", "Holdout"},
                   {"R", "Rookie"},
                   {"*", "Protected"}};
  std::string meaning;
  while (!statusText.empty()) {
    // When no space is left, find gives npos and substr takes the rest of the text as the last
    // word.
    const std::size_t end = statusText.find(' ');
    const std::string_view word = statusText.substr(0, end);
    std::string said;
    // A word matching no code leaves the meaning empty and is dropped from the result.
    for (const auto& m : kMeanings)
      if (m.code == word) said = std::string(m.meaning);
    // A word of at least two characters starting with "S" and not in the table is read as a
    // suspension. "S3" gives "Suspended, 3 games left" and "S1" gives "Suspended, 1 game left"; a
    // lone "S" is dropped.
    if (said.empty() && word.size() > 1 && word[0] == 'S') {
      const std::string games(word.substr(1));
      said = "Suspended, " + games + (games == "1" ? " game" : " games") + " left";
    }
    // For "1W S3 R" the result is "Injured, out one to two weeks; Suspended, 3 games left;
    // Rookie".
    if (!said.empty()) meaning += (meaning.empty() ? "" : "; ") + said;
    statusText = end == std::string_view::npos ? std::string_view() : statusText.substr(end + 1);
  }
  return meaning;
}

}  // namespace roster
