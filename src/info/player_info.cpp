/*
 * Builds the player card for the player of team slot 0 that the session's CurrentPlayer names,
 * along with the free formatting helpers the card uses. Load fills the personal values, the skills
 * and the statistics, choosing skater or goalie captions. ShowSeason then pulls the player's sim
 * days from the league history into a chart and a table. ShowSeasonView decides which of the
 * chart, the table and the note is visible, and the days button flips showingDays_ and calls it
 * again. Release is the one write: after a Yes it marks the player in slot 0 and closes the form.
 */
#include "info/player_info.h"

#include <array>
#include <ctime>

#include "info/player_info_controls.h"
#include "league/text.h"
#include "ratings/ratings.h"
#include "ui/chart.h"
#include "ui/table.h"

namespace info {

namespace {

namespace ctl = player_info_controls;

// A skill holding this value shows as "n/a" instead of a number.
constexpr int kNoValue = 255;
constexpr int kStatCount = ctl::kStatCount;
// These are the rows the goalie layout hides or blanks. The assert below ties the indices to the
// controls header's order, so reordering kStatValues fails to compile instead of hiding the wrong
// label.
constexpr int kHitsRow = 12;
constexpr int kGtRow = 9;
static_assert(ctl::kStatValues[kHitsRow] == ctl::kHits && ctl::kStatValues[kGtRow] == ctl::kGT);

std::string_view StatCaptionName(int row) { return ctl::kStatCaptions[row]; }

// numerator / denominator in a "0.0", "0.00" or "0.000" pattern, worked out
// from the integers so that exact halves round away from zero, as the team
// view's figures do (23 / 80 shows 28.8, where 0.2875 as a binary fraction
// would give 28.7); always with a decimal point, whatever locale the toolkit
// has set. The denominator is not 0.
std::string Ratio(long long numerator, long long denominator, int decimals) {
  // unit is ten to the power of decimals; the quotient is scaled by it so that integer division
  // yields the digits after the point.
  long long unit = 1;
  for (int d = 0; d < decimals; ++d) unit *= 10;
  // Signs are split off and the magnitudes worked in unsigned arithmetic, so the halving test
  // below only ever sees non-negative remainders.
  const bool negative = (numerator < 0) != (denominator < 0) && numerator != 0;
  const unsigned long long top = (numerator < 0 ? 0ULL - static_cast<unsigned long long>(numerator)
                                                : static_cast<unsigned long long>(numerator)) *
                                 static_cast<unsigned long long>(unit);
  const unsigned long long bottom = denominator < 0
                                        ? 0ULL - static_cast<unsigned long long>(denominator)
                                        : static_cast<unsigned long long>(denominator);
  unsigned long long scaled = top / bottom;
  // A remainder of half the divisor or more rounds up. For 2300/80 with one decimal, top is 23000,
  // scaled is 287 with remainder 40, and 2*40 >= 80 makes 288, shown as "28.8".
  if (2 * (top % bottom) >= bottom) ++scaled;
  const auto whole = static_cast<unsigned long long>(unit);
  std::string fraction = std::to_string(scaled % whole);
  // The fraction is zero-padded to the requested width: with three decimals, scaled 905 gives
  // "0.905" and scaled 5 gives "0.005".
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
  // The minus goes only on a non-zero result, so a tiny negative ratio shows "0.0" rather than
  // "-0.0".
  return (negative && scaled != 0 ? "-" : "") + std::to_string(scaled / whole) + "." + fraction;
}

}  // namespace

// Pads to four digits before grouping: 5 becomes "0,005", 1234567 becomes "1,234,567" and -1234
// becomes "-1,234".
std::string FormatThousands(long long value) {
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

std::string FormatHeight(int inches) {
  // Every height under 66 inches shows the same text as 66 inches; 74 gives "6 ft 2".
  if (inches < 66) return "5 ft 6";
  return std::to_string(inches / 12) + " ft " + std::to_string(inches % 12);
}

std::string Availability(const league::PlayerRecord& player) {
  int injury = league::Injury(player.Status);
  // Injury codes above 7 are shown with code 6's text.
  if (injury > 7) injury = 6;
  // Code 7 has no short code: InjuryCode gives the empty text, so nothing is read past the table.
  if (injury > 0) return "Injured " + std::string(league::InjuryCode(injury));
  // An injury takes precedence, so a suspension shows only for an uninjured player.
  if (player.Suspension > 0) return "Suspended " + std::to_string(player.Suspension) + " games";
  return "Healthy";
}

long long ShownSalary(const league::PlayerRecord& player, int farmSalaryGames) {
  const long long salary = player.Salary;
  // Only a farm player with fewer games than farmSalaryGames is shown at a tenth. The division
  // rounds toward minus infinity, so 15 gives 1 and -15 gives -2.
  if (league::Assignment(player.Status) == league::kFarm && player.GamesPlayed < farmSalaryGames)
    return salary >= 0 ? salary / 10 : -((-salary + 9) / 10);  // rounded down
  return salary;
}

std::string DayDate(std::int64_t seconds) {
  static constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // The seconds are read as local time, so the same stored moment can show a different date in
  // another time zone.
  const auto time = static_cast<std::time_t>(seconds);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &time);
#else
  localtime_r(&time, &local);
#endif
  // The month index is reduced modulo 12 so the name table is never indexed past its end.
  return std::string(kMonths[local.tm_mon % 12]) + " " + std::to_string(local.tm_mday);
}

// The handlers capture this, so the PlayerInfo has to stay alive as long as the buttons can be
// clicked. The days button switches between chart and table without rereading the history.
PlayerInfo::PlayerInfo(app::Session& session, ui::Form& form, ui::Toolkit& toolkit)
    : session_(session), form_(form), toolkit_(toolkit) {
  form.GetButton(ctl::kRelease).OnClick = [this] { Release(); };
  form.GetButton(ctl::kDaysButton).OnClick = [this] {
    showingDays_ = !showingDays_;
    ShowSeasonView();
  };
  form.GetButton(ctl::kClose).OnClick = [this] { form_.Close(); };
}

// Returns null for a CurrentPlayer outside 0 to kRosterPlaces-1. Otherwise it returns a pointer
// into slot 0, so Release writes straight into the session's roster.
league::PlayerRecord* PlayerInfo::Current() {
  const int place = session_.CurrentPlayer;
  if (place < 0 || place >= league::kRosterPlaces) return nullptr;
  return &session_.TeamSlots[0].Places[place];
}

void PlayerInfo::SetStat(int row, const std::string& caption, const std::string& value) {
  form_.GetLabel(StatCaptionName(row)).SetCaption(caption);
  form_.GetLabel(ctl::kStatValues[row]).SetCaption(value);
}

void PlayerInfo::Load() {
  form_.SetCaption("Player Info");
  // When there is no valid player, the card is filled from a default record so that every label
  // still gets a caption.
  static const league::PlayerRecord kNobody{};
  const league::PlayerRecord& p = Current() ? *Current() : kNobody;
  const auto& team = session_.Teams[session_.CurrentTeam];
  const auto label = [this](std::string_view name, int index = -1) -> ui::Label& {
    return form_.GetLabel(name, index);
  };
  const auto number = [](long long v) { return std::to_string(v); };

  label(ctl::kTitle)
      .SetCaption(league::ToScreen(league::Condense(p.PlayerName.Raw()) + " (" +
                                   league::Condense(team.TeamName.Raw()) + ")"));
  label(ctl::kExperience).SetCaption(league::IsSet(p.Rookie) ? "Rookie" : "Veteran");
  label(ctl::kPos).SetCaption(std::string(league::PositionCode(p.Position)));
  label(ctl::kNum).SetCaption(number(p.Number));
  // Any non-zero hand reads as right-handed.
  label(ctl::kHD).SetCaption(p.Hand != 0 ? "R" : "L");
  label(ctl::kHgt).SetCaption(FormatHeight(p.Height));
  label(ctl::kWgt).SetCaption(number(p.Weight));
  label(ctl::kAge).SetCaption(number(p.Age));
  label(ctl::kSts).SetCaption(Availability(p));
  // A stored condition of 0 is shown as 100.
  label(ctl::kCon).SetCaption(number(p.Condition == 0 ? 100 : p.Condition));
  label(ctl::kContract).SetCaption(number(p.Contract));
  label(ctl::kSalary).SetCaption(FormatThousands(ShownSalary(p, session_.League.FarmSalaryGames)));
  label(ctl::kBirthplace).SetCaption(league::Show(p.Birthplace));

  // Each skill label k takes the record's skill k. The label after the last skill takes the
  // overall rating from the ratings module.
  for (int k = 0; k < league::kSkillCount; ++k) {
    const int skill = p.Skills[k];
    label(ctl::kSkills, k).SetCaption(skill == kNoValue ? "n/a" : number(skill));
  }
  label(ctl::kSkills, league::kSkillCount).SetCaption(number(ratings::Overall(p)));
  ShowSeason(p);

  // Built afresh from the skater's captions, so a skater after a goalie looks right.
  for (int row = 0; row < kStatCount; ++row) {
    label(StatCaptionName(row)).SetVisible(true);
    label(ctl::kStatValues[row]).SetVisible(true);
  }
  // A skater's card fills all thirteen rows and returns early. The goalie layout below reuses the
  // same record fields, whose names carry both meanings.
  if (p.Position != league::kGoalie) {
    const int goals = p.GoalsOrGoaliePim, shots = p.ShotsOrShotsAgainst;
    SetStat(0, "GP", number(p.GamesPlayed));
    SetStat(1, "G", number(goals));
    SetStat(2, "A", number(p.Assists));
    SetStat(3, "P", number(goals + p.Assists));
    SetStat(4, "PIM", number(p.PimOrGoalsAgainst));
    SetStat(5, "+/-", number(p.PlusMinusOrMinutes));
    SetStat(6, "PPG", number(p.PPGoalsOrShutouts));
    SetStat(7, "SHG", number(p.SHGoalsOrWins));
    SetStat(8, "GW", number(p.GWGoalsOrLosses));
    SetStat(kGtRow, "GT", number(p.GTGoalsOrTies));
    SetStat(10, "Shots", number(shots));
    // Shooting percentage is 100*goals/shots to one decimal: 5 goals on 40 shots gives "12.5", and
    // no shots shows "0.0".
    SetStat(11, "Sh%", shots >= 1 ? Ratio(100LL * goals, shots, 1) : "0.0");
    SetStat(kHitsRow, "Hits", number(p.Hits));
    return;
  }

  const int minutes = p.PlusMinusOrMinutes, against = p.PimOrGoalsAgainst,
            shots = p.ShotsOrShotsAgainst;
  std::string average = "0", savePct = "N/A";  // the labels' initial captions
  // Both goalie ratios need shots. GAA is 60*goals against/minutes to two decimals, so 30 against
  // in 600 minutes gives "3.00". Save percentage is (shots minus against)/shots to three decimals,
  // so 30 against on 300 shots gives "0.900".
  if (shots > 0) {
    // Without minutes there is nothing to divide by.
    average = minutes != 0 ? Ratio(60LL * against, minutes, 2) : "N/A";
    savePct = Ratio(static_cast<long long>(shots) - against, shots, 3);
  }
  SetStat(0, "GP", number(p.GamesPlayed));
  SetStat(1, "W", number(p.SHGoalsOrWins));
  SetStat(2, "L", number(p.GWGoalsOrLosses));
  SetStat(3, "T", number(p.GTGoalsOrTies));
  SetStat(4, "GA", number(against));
  SetStat(5, "GAA", average);
  SetStat(6, "PIM", number(p.GoalsOrGoaliePim));
  SetStat(7, "As", number(p.Assists));
  SetStat(8, "SO", number(p.PPGoalsOrShutouts));
  // Row 9 has no goalie figure: its caption is blanked but stays visible, and its value is hidden.
  // The Hits row is hidden entirely.
  SetStat(kGtRow, "", "");
  label(ctl::kStatValues[kGtRow]).SetVisible(false);
  SetStat(10, "Shots", number(shots));
  SetStat(11, "Sv%", savePct);
  label(StatCaptionName(kHitsRow)).SetVisible(false);
  label(ctl::kStatValues[kHitsRow]).SetVisible(false);
  // These overwrite two skill labels the loop above already filled, so they must stay after it.
  label(ctl::kSkills, 9).SetCaption("N/A");
  label(ctl::kSkills, 10).SetCaption("N/A");
}

void PlayerInfo::ShowSeason(const league::PlayerRecord& p) {
  auto& chart = form_.GetChart(ctl::kSeasonChart);
  auto& table = form_.GetTable(ctl::kSeasonDays);
  // Everything from the previous player is cleared, and the view is reset to the chart, before the
  // history is read.
  chart.Clear();
  table.Clear();
  days_.clear();
  showingDays_ = false;
  // The history is optional and an empty place is never looked up; in either case days_ stays
  // empty.
  if (session_.History && !p.IsEmpty()) {
    days_ = session_.History->PlayerSeason(
        session_.LeagueBase, league::Condense(session_.League.LeagueName.Raw()),
        league::Condense(p.PlayerName.Raw()), session_.CurrentTeam);
  }
  const bool goalie = p.Position == league::kGoalie;
  if (goalie) {
    table.SetColumns({"Sim day", "GP", "W", "L", "T", "GA", "Shots", "SO", "OV", "CON"});
  } else {
    table.SetColumns({"Sim day", "GP", "G", "A", "P", "+/-", "PIM", "Shots", "Hits", "OV", "CON"});
  }
  std::vector<ui::ChartPoint> overall, condition;
  // Each day adds one point to each chart series, keyed by the time it was taken, and one table
  // row tagged with its index into days_.
  for (std::size_t i = 0; i < days_.size(); ++i) {
    const app::PlayerDay& d = days_[i];
    overall.push_back({d.Taken, static_cast<double>(d.Overall)});
    condition.push_back({d.Taken, static_cast<double>(d.Condition)});
    // The first day kept holds the season up to it.
    std::vector<std::string> cells = {(d.First ? "to " : "") + DayDate(d.Taken),
                                      std::to_string(d.GamesPlayed)};
    const auto add = [&cells](std::initializer_list<int> figures) {
      for (const int f : figures) cells.push_back(std::to_string(f));
    };
    // The goalie and skater columns match the headers set above in count and order, and both end
    // with overall and condition.
    if (goalie) {
      add({d.SHGoalsOrWins, d.GWGoalsOrLosses, d.GTGoalsOrTies, d.PimOrGoalsAgainst,
           d.ShotsOrShotsAgainst, d.PPGoalsOrShutouts});
    } else {
      add({d.GoalsOrGoaliePim, d.Assists, d.GoalsOrGoaliePim + d.Assists, d.PlusMinusOrMinutes,
           d.PimOrGoalsAgainst, d.ShotsOrShotsAgainst, d.Hits});
    }
    add({d.Overall, d.Condition});
    // The date column sorts by time, not by the month's name.
    std::vector<std::string> keys(cells.size());
    keys[0] = std::to_string(d.Taken);
    table.AddRow(cells, static_cast<int>(i), keys);
  }
  // The series and the fixed 0 to 100 range are added only when there is data.
  if (!days_.empty()) {
    chart.AddSeries("Overall", overall);
    chart.AddSeries("Condition", condition);
    chart.SetValueRange(0, 100);
  }
  // The note's text is set even when it will be hidden, so ShowSeasonView only has to toggle
  // visibility.
  form_.GetLabel(ctl::kSeasonNote)
      .SetCaption(days_.empty() ? "His season shows here once the league history has kept a sim "
                                  "day of his."
                                : "");
  ShowSeasonView();
}

// Exactly one of the chart, the table and the note is visible: the note when there are no days,
// otherwise the chart, or the table after the button. The button is disabled without days, and its
// caption names the view it would switch to.
void PlayerInfo::ShowSeasonView() {
  const bool any = !days_.empty();
  form_.GetChart(ctl::kSeasonChart).SetVisible(any && !showingDays_);
  form_.GetTable(ctl::kSeasonDays).SetVisible(any && showingDays_);
  form_.GetLabel(ctl::kSeasonNote).SetVisible(!any);
  auto& button = form_.GetButton(ctl::kDaysButton);
  button.SetEnabled(any);
  button.SetCaption(showingDays_ ? "C&hart" : "Sim &Days");
}

void PlayerInfo::Release() {
  auto* player = Current();
  // Without a valid player nothing happens.
  if (!player) return;
  // No is the default: a release cannot be taken back once the roster is kept.
  if (toolkit_.MsgBox("Release " + league::Show(player->PlayerName), "Release Player",
                      ui::Icon::None, ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes)
    return;
  // Only the flag is set before the form closes; the record itself stays in slot 0.
  player->Released = 1;
  form_.Close();
}

}  // namespace info
