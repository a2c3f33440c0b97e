#pragma once
// The main window's controls, by the names its form gives them: the league's
// name, the two conferences with their division and team lists, the status
// line and the menus.

#include <array>
#include <cstddef>
#include <string_view>

#include "app/recent_leagues.h"
#include "ui/controls.h"

namespace app::main_window_controls {

inline constexpr std::string_view kLeagueName = "Label3";  // a double-click renames the league
// Conference c's name, division list (lstDivs(c)) and team list (lstTeams(c)).
inline constexpr int kConferences = 2;
inline constexpr std::array<std::string_view, kConferences> kConferenceNames = {"Label1", "Label2"};
inline constexpr std::string_view kDivisions = "lstDivs";
inline constexpr std::string_view kTeams = "lstTeams";
// The status line at the foot of the window: "Current team: NAME".
inline constexpr std::string_view kCurrentTeam = "lblCurrentTeam";
// Beside it, "The league files changed on disk." while they have; a click
// reloads the league.
inline constexpr std::string_view kFilesChanged = "lblFilesChanged";

// The menus themselves.
inline constexpr std::string_view kMenuFile = "mnuFile";
inline constexpr std::string_view kMenuManager = "mnuManager";
inline constexpr std::string_view kMenuCoach = "mnuCoach";
inline constexpr std::string_view kMenuInfo = "mnuInfo";
// Their items.
inline constexpr std::string_view kMenuLoad = "mnuLoad";
inline constexpr std::string_view kMenuReload = "mnuReload";  // File, Reload League
inline constexpr std::string_view kMenuExit = "mnuExit";
inline constexpr std::string_view kMenuViewTeam = "mnuViewTeam";
inline constexpr std::string_view kMenuSetRoster = "mnuSetRoster";
inline constexpr std::string_view kMenuSetLines = "mnuSetLines";
inline constexpr std::string_view kMenuAbout = "mnuAbout";
// File, Rename League: the same as a double-click on the league's name.
inline constexpr std::string_view kMenuRename = "mnuRename";
// File's list of the leagues loaded last: mnuRecent(0) to mnuRecent(4).
inline constexpr std::string_view kMenuRecent = "mnuRecent";

// The league administration's items (and whole menus), hidden in this edition.
inline constexpr std::string_view kMenuSave = "mnuSave";
inline constexpr std::string_view kMenuSaveAs = "mnuSaveAs";
inline constexpr std::string_view kMenuNew = "mnuNew";
inline constexpr std::string_view kMenuPlayerDatabase = "mnuPlayerDatabase";
inline constexpr std::string_view kMenuImportTeams = "mnuImportTeams";
inline constexpr std::string_view kMenuUpdateStats = "mnuUpdateStats";
inline constexpr std::string_view kMenuViewProspects = "mnuViewProspects";
inline constexpr std::string_view kMenuTrade = "mnuTrade";
inline constexpr std::string_view kMenuFreeAgents = "mnuFreeAgents";
inline constexpr std::string_view kMenuCheckWaivers = "mnuCheckWaivers";
inline constexpr std::string_view kMenuRandomContracts = "mnuRandomContracts";
inline constexpr std::string_view kMenuAutoAll = "mnuAutoAll";
inline constexpr std::string_view kMenuAutoLoadLines = "mnuAutoLoadLines";
inline constexpr std::string_view kMenuLeague = "mnuLeague";
inline constexpr std::string_view kMenuInternet = "mnuInternet";
inline constexpr std::string_view kMenuDraft = "mnuDraft";
inline constexpr std::array<std::string_view, 16> kAdminMenus = {
    kMenuSave,           kMenuSaveAs,          kMenuNew,
    kMenuPlayerDatabase, kMenuImportTeams,     kMenuUpdateStats,
    kMenuViewProspects,  kMenuTrade,           kMenuFreeAgents,
    kMenuCheckWaivers,   kMenuRandomContracts, kMenuAutoAll,
    kMenuAutoLoadLines,  kMenuLeague,          kMenuInternet,
    kMenuDraft};

using enum ui::ControlKind;
inline constexpr auto kControls =
    ui::JoinControls(std::to_array<ui::ControlDecl>({
                         {kLeagueName, Label},
                         {kConferenceNames[0], Label},
                         {kConferenceNames[1], Label},
                         {kDivisions, List, kConferences},
                         {kTeams, List, kConferences},
                         {kCurrentTeam, Label},
                         {kFilesChanged, Label},
                         {kMenuFile, Menu},
                         {kMenuManager, Menu},
                         {kMenuCoach, Menu},
                         {kMenuInfo, Menu},
                         {kMenuLoad, Menu},
                         {kMenuReload, Menu},
                         {kMenuExit, Menu},
                         {kMenuViewTeam, Menu},
                         {kMenuSetRoster, Menu},
                         {kMenuSetLines, Menu},
                         {kMenuAbout, Menu},
                         {kMenuRename, Menu},
                         {kMenuRecent, Menu, kRecentLeagues},
                     }),
                     [] {
                       std::array<ui::ControlDecl, kAdminMenus.size()> admin{};
                       for (std::size_t i = 0; i < admin.size(); ++i)
                         admin[i] = {kAdminMenus[i], Menu};
                       return admin;
                     }());

}  // namespace app::main_window_controls
