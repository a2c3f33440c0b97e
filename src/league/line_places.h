#pragma once
// The names of the line grid's units and places, as the lines editor titles
// them: "Even Strength Line 1", "LW"; used wherever a place is named to the
// user (the keep question of the roster editor, the places' spoken names).

#include <string>

namespace league {

// Row 0..12 of the line grid; the empty text for any other.
std::string UnitName(int row);
// The position a place of the row stands for ("C", "LW", "W", "D", "G",
// "Extra Skater 1"); the empty text for a place the row does not use.
std::string PlaceName(int row, int column);

}  // namespace league
