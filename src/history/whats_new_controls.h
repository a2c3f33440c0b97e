#pragma once
// What's New's controls, by the names its form gives them.

#include <array>
#include <string_view>

#include "ui/controls.h"

namespace history::whats_new_controls {

inline constexpr std::string_view kTitle = "lblTitle";  // "TEAM since Dec 11"
inline constexpr std::string_view kGames = "lblGames";  // the games and the division place
inline constexpr std::string_view kChanges =
    "lstChanges";  // the players' changes; item data: roster place, or -1
inline constexpr std::string_view kNews = "lstNews";  // transaction lines and the GM's keeps
inline constexpr std::string_view kClose = "cmdClose";

using enum ui::ControlKind;
inline constexpr auto kControls = std::to_array<ui::ControlDecl>({
    {kTitle, Label},
    {kGames, Label},
    {kChanges, List},
    {kNews, List},
    {kClose, Button},
});

}  // namespace history::whats_new_controls
