/*
 * Turns a line-grid row and column into the names shown to the user: each of rows 0 to 12 names
 * one unit, and the place names of a row come from one of four tables picked by the row's band.
 */
#include "league/line_places.h"

#include <array>

namespace league {

std::string UnitName(int row) {
  static constexpr std::array<const char*, 13> kUnits = {
      "Even Strength Line 1",    "Even Strength Line 2", "Even Strength Line 3",
      "Even Strength Line 4",    "PP Line 1 (5 on 4)",   "PP Line 2 (5 on 4)",
      "PP Line 1 (4 on 3)",      "PP Line 2 (4 on 3)",   "PK Line 1 (4 on 5)",
      "PK Line 2 (4 on 5)",      "PK Line 1 (3 on 5)",   "PK Line 2 (3 on 5)",
      "Goalie and Extra Skaters"};
  return row >= 0 && row < static_cast<int>(kUnits.size()) ? kUnits[row] : "";
}

std::string PlaceName(int row, int column) {
  using Places = std::array<const char*, 5>;
  static constexpr Places kFive = {"C", "LW", "RW", "D", "D"};
  static constexpr Places kFour = {"C", "W", "D", "D", ""};
  static constexpr Places kThree = {"C", "D", "D", "", ""};
  static constexpr Places kSpare = {"G", "Extra Skater 1", "Extra Skater 2", "", ""};
  // One bounds check serves all four tables, so a column the row does not use falls on an empty
  // entry and gives the empty text.
  if (column < 0 || column > 4 || row < 0 || row > 12) return "";
  // Rows 0-5 have five skaters, 6-9 four, 10-11 three and row 12 the goalie and extras; row 7,
  // column 1 takes kFour and gives "W".
  const Places& places = row < 6 ? kFive : row < 10 ? kFour : row < 12 ? kThree : kSpare;
  return places[column];
}

}  // namespace league
