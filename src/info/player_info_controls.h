/*
 * Declares the player card's control names as constants and, in kControls, the list of every
 * control and its kind from which the form is built. Value and caption names live in index-paired
 * arrays: kPersonal with kPersonalCaptions, and kStatValues with kStatCaptions. player_info.cpp
 * relies on the statistics' row order, with row 9 as GT and row 12 as Hits. kControls is built
 * once at compile time from a fixed block plus one value-and-caption pair per entry of those
 * arrays.
 */
#pragma once
// The player card's controls, by the names its form gives them.

#include <array>
#include <string_view>

#include "ui/controls.h"

namespace info::player_info_controls {

inline constexpr std::string_view kTitle = "Label1";  // "NAME (TEAM)"
// Shows "Rookie" or "Veteran".
inline constexpr std::string_view kExperience = "lblExp";

// The personal values, each beside a caption label named after it.
inline constexpr std::string_view kPos = "lblPos";
inline constexpr std::string_view kNum = "lblNum";
inline constexpr std::string_view kHD = "lblHD";
inline constexpr std::string_view kHgt = "lblHgt";
inline constexpr std::string_view kWgt = "lblWgt";
inline constexpr std::string_view kAge = "lblAge";
inline constexpr std::string_view kSts = "lblSts";
inline constexpr std::string_view kCon = "lblCon";
inline constexpr std::string_view kContract = "lblContract";
inline constexpr std::string_view kSalary = "lblSalary";
inline constexpr std::string_view kBirthplace = "lblBirthplace";
// Entry k of kPersonal and entry k of kPersonalCaptions name a value and its caption. Both arrays
// must keep the same order and length, because kControls walks them together.
inline constexpr std::array<std::string_view, 11> kPersonal = {
    kPos, kNum, kHD, kHgt, kWgt, kAge, kSts, kCon, kContract, kSalary, kBirthplace};
inline constexpr std::string_view kPosCaption = "lblPosCaption";
inline constexpr std::string_view kNumCaption = "lblNumCaption";
inline constexpr std::string_view kHDCaption = "lblHDCaption";
inline constexpr std::string_view kHgtCaption = "lblHgtCaption";
inline constexpr std::string_view kWgtCaption = "lblWgtCaption";
inline constexpr std::string_view kAgeCaption = "lblAgeCaption";
inline constexpr std::string_view kStsCaption = "lblStsCaption";
inline constexpr std::string_view kConCaption = "lblConCaption";
inline constexpr std::string_view kContractCaption = "lblContractCaption";
inline constexpr std::string_view kSalaryCaption = "lblSalaryCaption";
inline constexpr std::string_view kBirthplaceCaption = "lblBirthplaceCaption";
inline constexpr std::array<std::string_view, 11> kPersonalCaptions = {
    kPosCaption, kNumCaption, kHDCaption,       kHgtCaption,    kWgtCaption,       kAgeCaption,
    kStsCaption, kConCaption, kContractCaption, kSalaryCaption, kBirthplaceCaption};

// lblSkill(0..12) the skills in the player record's order, (13) the overall
// rating; lblSkillName(k) the caption beside each.
inline constexpr std::string_view kSkills = "lblSkill";
inline constexpr std::string_view kSkillNames = "lblSkillName";
// Both indexed skill arrays in kControls are declared with this count, so lblSkill and
// lblSkillName each hold indices 0 to 13.
inline constexpr int kSkillLabels = 14;

// The statistics, a skater's or a goalie's: each value under its caption label,
// whose text changes with the position.
inline constexpr std::string_view kGP = "lblGP";
inline constexpr std::string_view kG = "lblG";
inline constexpr std::string_view kA = "lblA";
inline constexpr std::string_view kP = "lblP";
inline constexpr std::string_view kPIM = "lblPIM";
inline constexpr std::string_view kPlus = "lblPlus";
inline constexpr std::string_view kPP = "lblPP";
inline constexpr std::string_view kSH = "lblSH";
inline constexpr std::string_view kGW = "lblGW";
inline constexpr std::string_view kGT = "lblGT";
inline constexpr std::string_view kShots = "lblShots";
inline constexpr std::string_view kShoot = "lblShoot";
inline constexpr std::string_view kHits = "lblHits";
// The captions run from Label26 to Label37 in row order, except the Hits caption, which is
// Label23.
inline constexpr std::string_view kGPCaption = "Label26";
inline constexpr std::string_view kGCaption = "Label27";
inline constexpr std::string_view kACaption = "Label28";
inline constexpr std::string_view kPCaption = "Label29";
inline constexpr std::string_view kPIMCaption = "Label30";
inline constexpr std::string_view kPlusCaption = "Label31";
inline constexpr std::string_view kPPCaption = "Label32";
inline constexpr std::string_view kSHCaption = "Label33";
inline constexpr std::string_view kGWCaption = "Label34";
inline constexpr std::string_view kGTCaption = "Label35";
inline constexpr std::string_view kShotsCaption = "Label36";
inline constexpr std::string_view kShootCaption = "Label37";
inline constexpr std::string_view kHitsCaption = "Label23";
// Thirteen rows; player_info.cpp loops over this count and indexes both arrays below by row.
inline constexpr int kStatCount = 13;
// The row order is fixed because the card sets rows by number, 0 for GP through 12 for Hits. A
// static_assert in player_info.cpp checks that rows 9 and 12 are lblGT and lblHits.
inline constexpr std::array<std::string_view, kStatCount> kStatValues = {
    kGP, kG, kA, kP, kPIM, kPlus, kPP, kSH, kGW, kGT, kShots, kShoot, kHits};
inline constexpr std::array<std::string_view, kStatCount> kStatCaptions = {
    kGPCaption, kGCaption,  kACaption,  kPCaption,     kPIMCaption,   kPlusCaption, kPPCaption,
    kSHCaption, kGWCaption, kGTCaption, kShotsCaption, kShootCaption, kHitsCaption};

// The player's season from the league's history: his overall rating and
// condition over its sim days (the chart), or his statistics of each sim day
// (the table, shown in the chart's place by cmdDays); lblSeason says when
// there is nothing to show.
inline constexpr std::string_view kSeasonChart = "chtSeason";
// The table of sim days, which cmdDays swaps with the chart; the card clears and refills it on
// every load.
inline constexpr std::string_view kSeasonDays = "tblDays";
inline constexpr std::string_view kDaysButton = "cmdDays";
// Shown only when there are no sim days.
inline constexpr std::string_view kSeasonNote = "lblSeason";

// Asks for confirmation before marking the player released and closing the card.
inline constexpr std::string_view kRelease = "cmdRelease";
inline constexpr std::string_view kClose = "Command1";

using enum ui::ControlKind;
inline constexpr auto kControls = [] {
  // kFixed must equal the number of entries in the brace list below, because the loops start
  // writing at that index. A wrong count would overwrite entries or leave default ones.
  constexpr std::size_t kFixed = 10;
  // Sized for the fixed block plus a value and a caption for each of the 11 personal and 13
  // statistic rows: 10 + 22 + 26 = 58 declarations.
  std::array<ui::ControlDecl, kFixed + 2 * kPersonal.size() + 2 * kStatValues.size()> all{{
      {kTitle, Label},
      {kExperience, Label},
      {kSkills, Label, kSkillLabels},
      {kSkillNames, Label, kSkillLabels},
      {kRelease, Button},
      {kClose, Button},
      {kSeasonChart, Chart},
      {kSeasonDays, Table},
      {kDaysButton, Button},
      {kSeasonNote, Label},
  }};
  // next advances through the array, and after both loops it equals the array's size.
  std::size_t next = kFixed;
  for (std::size_t i = 0; i < kPersonal.size(); ++i) {
    all[next++] = {kPersonal[i], Label};
    all[next++] = {kPersonalCaptions[i], Label};
  }
  for (std::size_t i = 0; i < kStatValues.size(); ++i) {
    all[next++] = {kStatValues[i], Label};
    all[next++] = {kStatCaptions[i], Label};
  }
  return all;
}();

}  // namespace info::player_info_controls
