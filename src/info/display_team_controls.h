#pragma once
// The team view's controls, by the names its form gives them: the team's name,
// each value with the fixed caption beside it, and the buttons.

#include <array>
#include <string_view>

#include "ui/controls.h"

namespace info::display_team_controls {

inline constexpr std::string_view kTeam = "lblTeam";
// The values, each named after its label less "lbl"; their captions are in kFields.
inline constexpr std::string_view kConf = "lblConf";
inline constexpr std::string_view kDiv = "lblDiv";
inline constexpr std::string_view kAbbrev = "lblAbbrev";
inline constexpr std::string_view kOwner = "lblOwner";
inline constexpr std::string_view kCoach = "lblCoach";
inline constexpr std::string_view kEmail = "lblEmail";
inline constexpr std::string_view kICQ = "lblICQ";
inline constexpr std::string_view kArena = "lblArena";
inline constexpr std::string_view kSeats = "lblSeats";
inline constexpr std::string_view kTicket = "lblTicket";
inline constexpr std::string_view kPassword = "lblPassword";
inline constexpr std::string_view kFarmTeam = "lblFarmTeam";
inline constexpr std::string_view kCurFin = "lblCurFin";
inline constexpr std::string_view kHome = "lblHome";
inline constexpr std::string_view kRev = "lblRev";
inline constexpr std::string_view kEst = "lblEst";
inline constexpr std::string_view kGR = "lblGR";
inline constexpr std::string_view kExpGame = "lblExpGame";
inline constexpr std::string_view kProjExp = "lblProjExp";
inline constexpr std::string_view kProjBal = "lblProjBal";
inline constexpr std::string_view kPro = "lblPro";
inline constexpr std::string_view kFarm = "lblFarm";
inline constexpr std::string_view kPros = "lblPros";
inline constexpr std::string_view kHoldout = "lblHoldout";
inline constexpr std::string_view kAvgAge = "lblAvgAge";
inline constexpr std::string_view kAvgHgt = "lblAvgHgt";
inline constexpr std::string_view kAvgWgt = "lblAvgWgt";
inline constexpr std::string_view kGP = "lblGP";
inline constexpr std::string_view kW = "lblW";
inline constexpr std::string_view kL = "lblL";
inline constexpr std::string_view kT = "lblT";
inline constexpr std::string_view kGF = "lblGF";
inline constexpr std::string_view kGA = "lblGA";
inline constexpr std::string_view kPP = "lblPP";
inline constexpr std::string_view kPK = "lblPK";
inline constexpr std::string_view kSF = "lblSF";
inline constexpr std::string_view kSA = "lblSA";
inline constexpr std::string_view kPIM = "lblPIM";
// The caption beside lblICQ, which carries the same tip.
inline constexpr std::string_view kICQCaption = "Label7";
inline constexpr std::string_view kCoachButton = "Command4";  // coach attributes: does nothing
inline constexpr std::string_view kRosterButton = "Command3";
inline constexpr std::string_view kLinesButton = "Command2";
inline constexpr std::string_view kCloseButton = "Command1";

// A value label, the fixed caption label beside it and that caption's text.
struct TeamField {
  std::string_view Value;
  std::string_view CaptionName;
  std::string_view Caption;
};

// Every value of the window but the team name, in the order the window shows
// them: header rows, finances, roster make-up, statistics.
inline constexpr std::array<TeamField, 38> kFields{{
    // header rows
    {kConf, "Label1", "CONF"},
    {kDiv, "Label2", "DIV"},
    {kAbbrev, "Label3", "ABBREV"},
    {kOwner, "Label4", "OWNER"},
    {kCoach, "Label5", "COACH"},
    {kEmail, "Label6", "EMAIL"},
    {kICQ, kICQCaption, "IMID"},
    {kArena, "Label8", "ARENA"},
    {kSeats, "Label9", "SEATS"},
    {kTicket, "Label10", "TICKET $"},
    {kPassword, "Label11", "PASSWORD"},
    {kFarmTeam, "Label12", "FARM TEAM"},
    // finances
    {kCurFin, "Label13", "Current Finances"},
    {kHome, "Label14", "Home Games Remaining"},
    {kRev, "Label15", "Revenue/Game"},
    {kEst, "Label16", "Estimated Revenue"},
    {kGR, "Label17", "Games Remaining"},
    {kExpGame, "Label18", "Expenses/Game"},
    {kProjExp, "Label19", "Projected Expenses"},
    {kProjBal, "Label20", "Projected Balance"},
    // roster make-up
    {kPro, "Label21", "Pro Players"},
    {kFarm, "Label22", "Farm Players"},
    {kPros, "Label23", "Prospects"},
    {kHoldout, "Label24", "Holdouts"},
    {kAvgAge, "Label25", "Average Age"},
    {kAvgHgt, "Label26", "Average Height"},
    {kAvgWgt, "Label27", "Average Weight"},
    // statistics
    {kGP, "Label28", "GP"},
    {kW, "Label29", "W"},
    {kL, "Label30", "L"},
    {kT, "Label31", "T"},
    {kGF, "Label32", "GF"},
    {kGA, "Label33", "GA"},
    {kPP, "Label34", "PP%"},
    {kPK, "Label35", "PK%"},
    {kSF, "Label36", "SF/G"},
    {kSA, "Label37", "SA/G"},
    {kPIM, "Label38", "PIM/G"},
}};

using enum ui::ControlKind;
inline constexpr auto kControls = [] {
  std::array<ui::ControlDecl, 5 + 2 * kFields.size()> all{{
      {kTeam, Label},
      {kCoachButton, Button},
      {kRosterButton, Button},
      {kLinesButton, Button},
      {kCloseButton, Button},
  }};
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    all[5 + 2 * i] = {kFields[i].Value, Label};
    all[6 + 2 * i] = {kFields[i].CaptionName, Label};
  }
  return all;
}();

}  // namespace info::display_team_controls
