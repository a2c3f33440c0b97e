/*
 * Gives each of the About box's nine controls its name on the form as a constant, and lists every
 * name with its kind in one table. The icon and the six texts are labels, and the
 * system-information and OK buttons are buttons, so the form can be built from the table and its
 * controls found by name.
 */
#pragma once
// The About box's controls, by the names its form gives them.

#include <array>
#include <string_view>

#include "ui/controls.h"

namespace app::about_box_controls {

inline constexpr std::string_view kIcon = "picIcon";  // a click thanks
inline constexpr std::string_view kTitle = "lblTitle";
inline constexpr std::string_view kVersion = "lblVersion";
inline constexpr std::string_view kBeta = "lblBeta";
inline constexpr std::string_view kCredit = "Label1";
inline constexpr std::string_view kCopyright = "lblDescription";
inline constexpr std::string_view kDisclaimer = "lblDisclaimer";
inline constexpr std::string_view kSysInfo = "cmdSysInfo";
inline constexpr std::string_view kOk = "cmdOK";

using enum ui::ControlKind;
inline constexpr auto kControls = std::to_array<ui::ControlDecl>({
    {kIcon, Label},
    {kTitle, Label},
    {kVersion, Label},
    {kBeta, Label},
    {kCredit, Label},
    {kCopyright, Label},
    {kDisclaimer, Label},
    {kSysInfo, Button},
    {kOk, Button},
});

}  // namespace app::about_box_controls
