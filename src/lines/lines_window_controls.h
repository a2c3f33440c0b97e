#pragma once
// The lines editor's controls, by the names its form gives them; the player
// panel's boxes are the shared panel's.

#include <array>
#include <string_view>

#include "app/player_panel_controls.h"
#include "ui/controls.h"

namespace lines::lines_window_controls {

inline constexpr std::string_view kTitle = "Label6";  // a click refreshes
// The places: lblPlayer(0..19) the four units of the view shown, five each,
// lblPlayer(20) the goalie and (21), (22) the extra skaters; beside each, its
// out-of-position mark lblPlayerPos(n).
inline constexpr std::string_view kPlaces = "lblPlayer";
inline constexpr std::string_view kPlaceMarks = "lblPlayerPos";
inline constexpr int kPlaceCount = 23;
// Each unit's title and its strength figures.
inline constexpr std::string_view kUnitTitles = "Label1";
inline constexpr std::string_view kUnitStrengths = "lblUnitStrength";
inline constexpr int kUnitCount = 4;
// The position captions beside the places of the left units: 0..4 top, 5..9 bottom.
inline constexpr std::string_view kPositionCaptions = "Label2";
inline constexpr int kPositionCaptionCount = 10;
inline constexpr std::string_view kGoalieCaption = "Label3";
inline constexpr std::string_view kExtraCaption = "Label4";
// The player list, under its caption and the position filters C, LW, RW, D, G.
inline constexpr std::string_view kListCaption = "Label8";
inline constexpr std::string_view kList = "List2";
inline constexpr std::string_view kFilters = "Check1";
inline constexpr int kFilterCount = 5;
// The views.
inline constexpr std::string_view kEven = "optEven";
inline constexpr std::string_view kPowerPlay = "optPP";
inline constexpr std::string_view kPenaltyKill = "optPK";
// "Assigned to" above the places the selected player holds; the only element
// of its array.
inline constexpr std::string_view kAssignedCaption = "lblPlyrStat";
inline constexpr int kAssignedCaptionIndex = 17;
inline constexpr std::string_view kAssignments = "lblLineString";
// The captions above the panel's columns, the detail row's caption, and the
// averages row of the focused unit under its caption.
inline constexpr std::string_view kColumnCaptions = "lblColumn";
inline constexpr int kColumnCount = 17;
inline constexpr std::string_view kPlayerRowCaption = "lblPlayerRow";
inline constexpr std::string_view kAverageSkills = "txtLnAvgRating";  // (0..12)
inline constexpr std::string_view kAverageOverall = "txtLnOverall";
inline constexpr std::string_view kAverageCaption = "lblLineFocus";
// The commands.
inline constexpr std::string_view kAuto = "cmdAuto";
inline constexpr std::string_view kLoadLines = "cmdLoadLines";
inline constexpr std::string_view kSaveLines = "cmdSaveLines";
inline constexpr std::string_view kUndo = "cmdUndo";
inline constexpr std::string_view kRedo = "cmdRedo";
inline constexpr std::string_view kExit = "cmdExit";
// Check Lines: the command, the list of problems under its caption (a click or
// Enter on a line takes the GM to its place), and the condition below which a
// player counts as tired.
inline constexpr std::string_view kCheckLines = "cmdCheckLines";
inline constexpr std::string_view kCheckCaption = "lblCheck";
inline constexpr std::string_view kCheckList = "lstCheck";
inline constexpr std::string_view kConditionCaption = "lblCondition";
inline constexpr std::string_view kCondition = "txtCondition";
// The File menu: the lines as text and HTML on the clipboard, the printed
// sheet, and the sheet as a PDF file.
inline constexpr std::string_view kCopyLines = "mnuCopyLines";
inline constexpr std::string_view kPrint = "mnuPrint";
inline constexpr std::string_view kExportPdf = "mnuExportPdf";
// The twelve units at a glance: headings, then per unit its code, the three
// figures and a bar; and the legend below.
inline constexpr std::string_view kGlanceCaption = "lblGlance";
inline constexpr std::string_view kGlanceColumns = "lblGlanceColumn";
inline constexpr int kGlanceColumnCount = 5;
inline constexpr std::string_view kUnitCodes = "lblUnitCode";
inline constexpr std::string_view kUnitOverall = "lblUnitOV";
inline constexpr std::string_view kUnitOffence = "lblUnitOF";
inline constexpr std::string_view kUnitDefence = "lblUnitDF";
inline constexpr std::string_view kUnitBars = "lblUnitBar";
inline constexpr int kGlanceRowCount = 12;
inline constexpr std::string_view kLegend = "lblLegend";

using enum ui::ControlKind;
inline constexpr auto kControls =
    ui::JoinControls(std::to_array<ui::ControlDecl>({
                         {kTitle, Label},
                         {kPlaces, Label, kPlaceCount},
                         {kPlaceMarks, Label, kPlaceCount},
                         {kUnitTitles, Label, kUnitCount},
                         {kUnitStrengths, Label, kUnitCount},
                         {kPositionCaptions, Label, kPositionCaptionCount},
                         {kGoalieCaption, Label},
                         {kExtraCaption, Label},
                         {kListCaption, Label},
                         {kList, Table},
                         {kFilters, Check, kFilterCount},
                         {kEven, Option},
                         {kPowerPlay, Option},
                         {kPenaltyKill, Option},
                         {kAssignedCaption, Label, 1, kAssignedCaptionIndex},
                         {kAssignments, Label},
                         {kColumnCaptions, Label, kColumnCount},
                         {kPlayerRowCaption, Label},
                         {kAverageSkills, Text, app::player_panel_controls::kSkillBoxes},
                         {kAverageOverall, Text},
                         {kAverageCaption, Label},
                         {kAuto, Button},
                         {kLoadLines, Button},
                         {kSaveLines, Button},
                         {kUndo, Button},
                         {kRedo, Button},
                         {kExit, Button},
                         {kCheckLines, Button},
                         {kCheckCaption, Label},
                         {kCheckList, Table},
                         {kConditionCaption, Label},
                         {kCondition, Text},
                         {kGlanceCaption, Label},
                         {kGlanceColumns, Label, kGlanceColumnCount},
                         {kUnitCodes, Label, kGlanceRowCount},
                         {kUnitOverall, Label, kGlanceRowCount},
                         {kUnitOffence, Label, kGlanceRowCount},
                         {kUnitDefence, Label, kGlanceRowCount},
                         {kUnitBars, Label, kGlanceRowCount},
                         {kLegend, Label},
                         {kCopyLines, Menu},
                         {kPrint, Menu},
                         {kExportPdf, Menu},
                     }),
                     app::player_panel_controls::kControls);

}  // namespace lines::lines_window_controls
