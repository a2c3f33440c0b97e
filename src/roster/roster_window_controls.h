#pragma once
// The roster editor's controls, by the names its form gives them; the player
// panel's boxes are the shared panel's.

#include <array>
#include <string_view>

#include "app/player_panel_controls.h"
#include "ui/controls.h"

namespace roster::roster_window_controls {

inline constexpr std::string_view kTitle = "Label1";   // "Roster of the ..."
inline constexpr std::string_view kStatus = "Label5";  // what still breaks the rules
// The farm, scratch and game tables, list1(0) to list1(2), under their captions.
inline constexpr std::string_view kLists = "list1";
inline constexpr std::string_view kListCaptions = "lblList";
inline constexpr int kListCount = 3;
// cmdMovePlayer(0) scratches, (1) dresses, (2) sends down, (3) moves up.
inline constexpr std::string_view kMove = "cmdMovePlayer";
inline constexpr int kMoveCount = 4;
// The counts against the roster rules, and the protection counts.
inline constexpr std::string_view kCounts = "lblCount";
inline constexpr int kCountCount = 7;
inline constexpr std::string_view kProtectedCounts = "lblProtected";
inline constexpr int kProtectedCountCount = 3;
// The position filters C, LW, RW, D and G.
inline constexpr std::string_view kFilters = "Check1";
inline constexpr int kFilterCount = 5;
inline constexpr std::string_view kProtect = "chkProtect";  // protection marking
inline constexpr std::string_view kAdd = "cmdAdd";          // hidden in this edition
inline constexpr std::string_view kUndo = "cmdUndo";
inline constexpr std::string_view kRedo = "cmdRedo";
inline constexpr std::string_view kAuto = "cmdAuto";
inline constexpr std::string_view kExit = "cmdExit";
// The File menu: the roster as text and HTML on the clipboard, the printed
// sheet, the sheet as a PDF file, and every player's figures as a CSV file.
inline constexpr std::string_view kCopyRoster = "mnuCopyRoster";
inline constexpr std::string_view kPrint = "mnuPrint";
inline constexpr std::string_view kExportPdf = "mnuExportPdf";
inline constexpr std::string_view kExportRoster = "mnuExportRoster";
// The captions above the panel's boxes: POS, AG, HD, the skills and OV.
inline constexpr std::string_view kPanelCaptions = "lblPanel";
inline constexpr int kPanelCaptionCount = 17;

using enum ui::ControlKind;
inline constexpr auto kControls =
    ui::JoinControls(std::to_array<ui::ControlDecl>({
                         {kTitle, Label},
                         {kStatus, Label},
                         {kLists, Table, kListCount},
                         {kListCaptions, Label, kListCount},
                         {kMove, Button, kMoveCount},
                         {kCounts, Label, kCountCount},
                         {kProtectedCounts, Label, kProtectedCountCount},
                         {kFilters, Check, kFilterCount},
                         {kProtect, Check},
                         {kAdd, Button},
                         {kUndo, Button},
                         {kRedo, Button},
                         {kAuto, Button},
                         {kExit, Button},
                         {kPanelCaptions, Label, kPanelCaptionCount},
                         {kCopyRoster, Menu},
                         {kPrint, Menu},
                         {kExportPdf, Menu},
                         {kExportRoster, Menu},
                     }),
                     app::player_panel_controls::kControls);

}  // namespace roster::roster_window_controls
