#pragma once
// The columns of the roster editor's three tables, declared once: the window
// fills its rows from them, its form lays them out, the copied and printed
// roster reuses their texts, and tests read cells by these names.

#include <array>
#include <string>
#include <string_view>

#include "league/records.h"
#include "ui/columns.h"

namespace roster {

// A player's standing with the waiver rule, shown so the GM knows it before Keep.
enum class WaiverMark {
  None,
  Needed,  // a pro player the rule would put through waivers if sent to the farm
  On,      // already on the league's waivers
};

// What one row of a roster table shows.
struct RosterRow {
  const league::PlayerRecord* Player = nullptr;
  bool Marking = false;        // protection marking is on: "*" before the name and in the status
  int ConditionThreshold = 0;  // CON below it shows in the warning colour
  WaiverMark Waivers = WaiverMark::None;
};

inline constexpr std::string_view kNumberColumn = "#";
inline constexpr std::string_view kNameColumn = "Name";
inline constexpr std::string_view kPositionColumn = "Pos";
inline constexpr std::string_view kOverallColumn = "OV";
inline constexpr std::string_view kConditionColumn = "CON";
inline constexpr std::string_view kStatusColumn = "Status";
inline constexpr std::string_view kWaiversColumn = "WV";

using RosterColumn = ui::Column<RosterRow>;
extern const std::array<RosterColumn, 7> kRosterColumns;

// The index of a roster column by its name.
int RosterColumnIndex(std::string_view name);

// What the status column shows: the injury code, "S3" for a three-game
// suspension or "HO" for a holdout, "R" for a rookie and, while protection
// marking is on, "*" when he is protected.
std::string StatusText(const league::PlayerRecord& player, bool marking);
// What each word of a status text means, "; " between them.
std::string StatusMeaning(std::string_view statusText);

}  // namespace roster
