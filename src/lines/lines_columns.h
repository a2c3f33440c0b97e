#pragma once
// The columns of the lines editor's player list, declared once: the window
// fills its rows from them, its form lays them out, and tests read cells by
// these names.

#include <array>
#include <string_view>

#include "league/records.h"
#include "ui/columns.h"

namespace lines {

struct ListRow {
  const league::PlayerRecord* Player = nullptr;
  int PlacesHeld = 0;
  int ConditionThreshold = 0;  // CON below it shows in the warning colour
};

inline constexpr std::string_view kPlayerColumn = "Player";
inline constexpr std::string_view kPositionColumn = "POS";
inline constexpr std::string_view kOverallColumn = "OV";
inline constexpr std::string_view kConditionColumn = "CON";
inline constexpr std::string_view kPlacesColumn = "Places";

using ListColumn = ui::Column<ListRow>;
extern const std::array<ListColumn, 5> kListColumns;

int ListColumnIndex(std::string_view name);

}  // namespace lines
