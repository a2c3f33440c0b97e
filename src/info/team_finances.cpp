/*
 * Implements the team view's arithmetic as free functions: number formatting, the roster scan, the
 * special-teams percentages and the season projection. Formatting goes through GroupedDigits and
 * Magnitude, so negative values, the most negative included, print with a leading sign. FloorDiv
 * and Floor round toward minus infinity, so the shown figures agree with the integer sums built
 * from them. ProjectSeason takes payroll totals of the kind ScanRoster returns and gives back both
 * the exact and the floored figures.
 */
#include "info/team_finances.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace info {

namespace {

// Used for every money figure cut to whole dollars; -1.5 gives -2.
std::int64_t Floor(double value) { return static_cast<std::int64_t>(std::floor(value)); }

// The digits of `magnitude` with commas between groups of three, padded with
// zeros to at least `minDigits` digits.
std::string GroupedDigits(std::uint64_t magnitude, std::size_t minDigits) {
  std::string digits = std::to_string(magnitude);
  if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit whose count of remaining digits is a multiple of three, so
    // 1234567 gives "1,234,567". With minDigits 4, 5 gives "0,005".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// numerator / denominator rounded toward minus infinity; denominator above 0.
std::int64_t FloorDiv(std::int64_t numerator, std::int64_t denominator) {
  const std::int64_t quotient = numerator / denominator;
  // C++ division truncates toward zero, so a negative remainder means the quotient was rounded up
  // and one is taken off. For -7/2, the quotient is -3 with remainder -1, so the result is -4.
  return numerator % denominator < 0 ? quotient - 1 : quotient;
}

std::uint64_t Magnitude(std::int64_t value) {
  // Through unsigned arithmetic so the most negative value has a magnitude too.
  return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

}  // namespace

std::string FormatAmount(std::int64_t dollars) {
  std::string out = dollars < 0 ? "-$" : "$";
  // -5 gives "-$0,005".
  return out + GroupedDigits(Magnitude(dollars), 4);
}

std::string FormatTenths(std::int64_t tenths) {
  const std::uint64_t magnitude = Magnitude(tenths);
  std::string out = tenths < 0 ? "-" : "";
  // Works from the magnitude, so 1005 gives "100.5" and -5 gives "-0.5" rather than "0.-5".
  return out + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
}

std::string FormatOneDecimal(double value) {
  // Checked before any conversion to an integer, which would be undefined for them.
  if (!std::isfinite(value)) return kNoFigure;
  // Up to here the tenths fit a 64-bit integer; beyond it a double holds
  // whole numbers only, each shown in full with its ".0".
  if (std::fabs(value) < 9e17)
    return FormatTenths(static_cast<std::int64_t>(std::round(value * 10.0)));
  // The buffer holds the widest %.0f of a finite double, about 309 digits plus a sign.
  char digits[400];
  std::snprintf(digits, sizeof digits, "%.0f", value);
  return std::string(digits) + ".0";
}

std::string FormatPlain(double value) {
  // Rounds to the nearest half first. 40.5 gives 81 halves, which is odd, so "40.5"; 20 gives 40,
  // which is even, so "20"; 3.3 gives 7 halves and shows "3.5".
  const auto halves = static_cast<std::int64_t>(std::round(value * 2.0));
  if (halves % 2 == 0) return std::to_string(halves / 2);
  return FormatOneDecimal(static_cast<double>(halves) / 2.0);
}

std::int64_t RoundHalfEven(double value) {
  const double down = std::floor(value);
  const double rest = value - down;
  auto result = static_cast<std::int64_t>(down);
  // 2.5 stays 2 and 3.5 becomes 4. For -2.5, down is -3 and rest is 0.5, and -3 is odd, so the
  // result is -2.
  if (rest > 0.5 || (rest == 0.5 && result % 2 != 0)) ++result;
  return result;
}

RosterMakeup ScanRoster(const std::array<league::PlayerRecord, league::kRosterPlaces>& places) {
  RosterMakeup makeup;
  for (const auto& player : places) {
    if (player.IsEmpty()) continue;
    // Status 0 is a farm player; statuses 1 to 99 match neither branch.
    if (player.Status == 0) {
      ++makeup.FarmPlayers;
      // Each farm salary is cut to a tenth separately before summing, so two salaries of 15 add 2,
      // not 3.
      makeup.FarmPayroll += Floor(player.Salary / 10.0);
    } else if (player.Status >= 100) {
      // A holdout is counted but left out of the payroll and of the age, height and weight sums.
      if (player.Suspension == league::kHoldout) {
        ++makeup.Holdouts;
        continue;
      }
      ++makeup.ProPlayers;
      makeup.ProPayroll += player.Salary;
      makeup.AgeSum += player.Age;
      makeup.HeightSum += player.Height;
      makeup.WeightSum += player.Weight;
    }
  }
  return makeup;
}

std::int64_t PowerPlayTenths(const league::TeamRecord& team) {
  if (team.PowerPlays <= 0) return 0;
  // 201 goals in 200 chances gives 201000/200 = 1005.
  return FloorDiv(std::int64_t{team.PowerPlayGoals} * 1000, team.PowerPlays);
}

std::int64_t PenaltyKillTenths(const league::TeamRecord& team) {
  if (team.TimesShorthanded <= 0) return 0;
  const std::int64_t killed = std::int64_t{team.TimesShorthanded} - team.PowerPlayGoalsAgainst;
  // 100 times shorthanded with 15 goals against gives 85000/100 = 850, which FormatTenths shows as
  // "85.0".
  return FloorDiv(killed * 1000, team.TimesShorthanded);
}

Projection ProjectSeason(const ProjectionInputs& in) {
  Projection out;
  if (in.TeamCount > 0) {
    // Each game involves two teams, so 10 teams and 205 games give 41 games per team. An exact
    // half such as 2.5 goes to 2, and with no teams the value stays 0.
    out.GamesPerTeam = static_cast<int>(RoundHalfEven(2.0 * in.ScheduledGames / in.TeamCount));
  }
  // Half the coach's pay, rounded down before the division by kExpenseGames.
  const double coachShare = std::floor(static_cast<double>(in.CoachPay) / 2.0);
  out.ExpensesPerGame = (static_cast<double>(in.ProPayroll) + static_cast<double>(in.FarmPayroll) +
                         kProspectCost * in.Prospects + coachShare) /
                        kExpenseGames;
  // An odd GamesPerTeam leaves a half here: 41 games per team with 10 home games played gives
  // 10.5.
  out.HomeGamesRemaining = out.GamesPerTeam / 2.0 - in.HomeGamesPlayed;
  out.GamesRemaining = out.GamesPerTeam - in.GamesPlayed;

  double revenue = 0;
  double expenses = 0;
  // Otherwise revenue and expenses both stay zero, and the balance is just the cash.
  if (in.ScheduleMade && !in.PlayoffsOn) {
    revenue = out.HomeGamesRemaining * static_cast<double>(in.GateRevenue);
    expenses = out.GamesRemaining * out.ExpensesPerGame;
  }
  out.EstimatedRevenue = Floor(revenue);
  out.ShownExpensesPerGame = Floor(out.ExpensesPerGame);
  out.ProjectedExpenses = Floor(expenses);
  // Built from the floored figures so the shown balance equals the shown revenue plus cash minus
  // the shown expenses.
  out.ProjectedBalance = out.EstimatedRevenue + in.Cash - out.ProjectedExpenses;
  return out;
}

}  // namespace info
