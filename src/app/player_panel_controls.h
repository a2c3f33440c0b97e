#pragma once
// The player panel's boxes, by the names they have on the roster and lines
// editors' forms alike.

#include <array>
#include <string_view>

#include "ui/controls.h"

namespace app::player_panel_controls {

inline constexpr std::string_view kName = "txtName";
inline constexpr std::string_view kPos = "txtPos";
inline constexpr std::string_view kAge = "txtAge";
inline constexpr std::string_view kHand = "txtHand";
// txtRating(0) to txtRating(12): the skills in the player record's order.
inline constexpr std::string_view kSkill = "txtRating";
inline constexpr int kSkillBoxes = 13;
inline constexpr std::string_view kOverall = "txtOverall";

using enum ui::ControlKind;
inline constexpr auto kControls = std::to_array<ui::ControlDecl>({
    {kName, Text},
    {kPos, Text},
    {kAge, Text},
    {kHand, Text},
    {kSkill, Text, kSkillBoxes},
    {kOverall, Text},
});

}  // namespace app::player_panel_controls
