/*
 * Builds a complete fictional league from a seed and writes every league file for it. Build runs
 * fixed steps that all draw from one generator: the league record, teams, rosters, a partly played
 * season with statistics, lines, prospects and farm seasons, a free-agent pool, waivers and
 * transactions. Advance then plays later sim days, each with its own generator, and records every
 * player change in an AdvanceRecord. Files encodes the records and invents the administration
 * files from a third generator. WriteSampleLeague checks the options first and then writes one
 * file per entry of the league's file list.
 */
#include "sample_league.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "league/codecs.h"
#include "league/league_files.h"
#include "league/records.h"
#include "league/text_files.h"
#include "ratings/ratings.h"

namespace sample {

namespace {

using league::Byte;
using league::Bytes;
using league::PlayerRecord;

// ---- Randomness --------------------------------------------------------------
// Our own generator and our own ranges: the standard distributions differ
// between library implementations, and the same seed must give the same bytes
// everywhere.

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}

  // Each call steps the state by a fixed odd constant and mixes it, so the sequence of values
  // depends only on the seed and the number of calls made.
  std::uint64_t Next() {  // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A whole number from lo to hi, both included.
  int Between(int lo, int hi) {
    // A range of one value or an empty range returns lo without drawing, leaving the sequence
    // untouched. Otherwise the draw is taken modulo the range size, so Between(-8, 8) takes Next()
    // % 17 and adds -8.
    if (hi <= lo) return lo;
    return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
  }
  // True with chance in 100: Percent(62) holds for draws 0 to 61.
  bool Percent(int chance) { return Between(0, 99) < chance; }
  template <class T>
  void Shuffle(std::vector<T>& items) {
    // Swaps element i - 1 with a random one among the first i, working from the back, so a list of
    // n items takes n - 1 draws and a list of 0 or 1 takes none.
    for (std::size_t i = items.size(); i > 1; --i) {
      std::swap(items[i - 1], items[static_cast<std::size_t>(Between(0, static_cast<int>(i) - 1))]);
    }
  }
  // One draw over all N entries, so a value repeated in the array, as in kBirthplaces, is picked
  // more often.
  template <class T, std::size_t N>
  const T& Pick(const std::array<T, N>& items) {
    return items[static_cast<std::size_t>(Between(0, static_cast<int>(N) - 1))];
  }
  // An index chosen with the given weights (all zero: -1).
  int Weighted(const std::vector<int>& weights) {
    long total = 0;
    for (const int w : weights) total += w;
    // A zero total, from all-zero weights or an empty list, returns -1 before any draw, so a
    // caller can stop without consuming randomness.
    if (total <= 0) return -1;
    // The roll walks down the weights until it goes negative. With weights {2, 0, 3}, a roll of 2
    // leaves 0 after index 0, stays 0 past the zero weight and goes to -3 at index 2, so a zero
    // weight is never chosen.
    long roll = static_cast<long>(Next() % static_cast<std::uint64_t>(total));
    for (std::size_t i = 0; i < weights.size(); ++i) {
      roll -= weights[i];
      if (roll < 0) return static_cast<int>(i);
    }
    // With nonnegative weights the roll is below their sum, so the loop returns before reaching
    // this line.
    return static_cast<int>(weights.size()) - 1;
  }

 private:
  std::uint64_t state_;
};

// ---- Invented names ----------------------------------------------------------

constexpr std::array<std::string_view, 48> kFirstNames = {
    "Aldo", "Bram",  "Cato", "Dag",   "Eli",  "Finn", "Gus",  "Hale", "Ivo",  "Jory",
    "Kai",  "Lars",  "Milo", "Nils",  "Odo",  "Per",  "Quin", "Rune", "Sten", "Tavo",
    "Ulf",  "Vidar", "Wes",  "Yngve", "Zeb",  "Arlo", "Birk", "Cass", "Dell", "Emil",
    "Falk", "Gray",  "Holt", "Ingo",  "Jarl", "Knut", "Leif", "Mads", "Noel", "Orin",
    "Pax",  "Rolf",  "Sig",  "Teo",   "Uli",  "Vern", "Wyn",  "Yuri"};

constexpr std::array<std::string_view, 24> kSurnameStarts = {
    "Bran", "Tol", "Kes", "Mar", "Vin", "Hal", "Dro", "Fen",  "Gor",  "Lun", "Ost", "Ras",
    "Sel",  "Tor", "Ul",  "Vey", "Wen", "Yar", "Zel", "Quor", "Thal", "Eld", "Mor", "Skar"};

constexpr std::array<std::string_view, 16> kSurnameEnds = {
    "vik", "gard", "lund", "strom", "berg", "holt",  "wick", "mane",
    "dor", "rin",  "sek",  "tal",   "ov",   "ander", "ley",  "mark"};

constexpr std::array<std::string_view, 25> kPlacePrefixes = {
    "Frost", "Raven", "Glim",  "Thorn", "Wolf",   "Storm", "Ash",    "Birch", "Drift",
    "Ember", "Fern",  "Gale",  "Haze",  "Iron",   "Kelp",  "Lark",   "Mist",  "Rime",
    "Sleet", "Tarn",  "Umber", "Wind",  "Cinder", "Heron", "Bramble"};

constexpr std::array<std::string_view, 10> kPlaceSuffixes = {
    "holm", "mark", "wold", "vik", "gard", "mere", "haven", "fell", "stead", "moor"};

constexpr std::array<std::string_view, 5> kFarmSuffixes = {"Pups", "Colts", "Kits", "Imps", "Cubs"};
constexpr std::array<std::string_view, 4> kArenaSuffixes = {" Ice Hall", " Coliseum", " Gardens",
                                                            " Forum"};
// Repeats weigh the pick: CAN comes up 3 times in 12 and USA 2 in 12.
constexpr std::array<std::string_view, 12> kBirthplaces = {
    "CAN", "CAN", "CAN", "USA", "USA", "SWE", "FIN", "CZE", "SVK", "NOR", "GER", "LAT"};

constexpr std::array<std::string_view, 2> kConferenceNames = {"Aurora", "Borealis"};
constexpr std::array<std::array<std::string_view, 3>, 2> kDivisionNames = {
    {{"Glacier", "Tundra", "Summit"}, {"Fjord", "Harbor", "Cascade"}}};
constexpr std::string_view kLeagueName = "Frostfall Hockey League";

// Person names unique across the whole league, so that the pool, the waivers
// file and the rosters never hold two players of the same name.
class NameMaker {
 public:
  explicit NameMaker(Rng& rng) : rng_(rng) {}
  // Keeps drawing until a name not handed out before comes up. Each attempt takes three picks, so
  // a collision shifts every later draw of the build.
  std::string Person() {
    for (int attempt = 0;; ++attempt) {
      // One pick per statement: the operands of + are evaluated in no fixed
      // order, and the same seed must give the same names with any compiler.
      const std::string_view surnameEnd = rng_.Pick(kSurnameEnds);
      const std::string_view surnameStart = rng_.Pick(kSurnameStarts);
      const std::string_view firstName = rng_.Pick(kFirstNames);
      std::string name =
          std::string(firstName) + " " + std::string(surnameStart) + std::string(surnameEnd);
      if (attempt > 200) {  // never reached in practice
        name += ' ';
        name += std::to_string(attempt);
      }
      // insert reports in .second whether the name was new. A repeat is not returned and another
      // attempt follows.
      if (used_.insert(name).second) return name;
    }
  }

 private:
  Rng& rng_;
  // Every name returned so far. One maker serves owners, coaches, players, prospects, transactions
  // and the draft list, so none of them share a name.
  std::set<std::string> used_;
};

// Bytes go through unsigned char because std::tolower is undefined for negative values other than
// EOF. Upper below does the same.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// One digit gets a leading zero, so 3 gives "03" and 12 stays "12".
std::string TwoDigits(int n) {
  std::string digits = std::to_string(n);
  if (digits.size() < 2) digits.insert(digits.begin(), '0');
  return digits;
}

// ---- Players -----------------------------------------------------------------

constexpr int kC = 0, kLW = 1, kRW = 2, kD = 3, kG = 4;

// Clamps in int before narrowing, so a sum such as 104 becomes 99 instead of wrapping in the byte.
Byte Clamp(int value, int lo, int hi) { return static_cast<Byte>(std::clamp(value, lo, hi)); }

// Skills around a quality level q, shaped by position: forwards score and pass,
// defencemen defend and hit, goalies are quick and sure with the puck.
std::array<Byte, 13> MakeSkills(Rng& rng, int position, int q, int age) {
  //                                 IT SP ST EN DU DI SK PA PC  DF   SC
  static constexpr std::array<std::array<int, 11>, 3> kShape = {{
      {0, 5, -3, 0, 0, 0, 4, 3, 4, -10, 6},    // forward
      {0, -3, 6, 0, 0, 0, 0, -2, -3, 8, -10},  // defenceman
      {0, 6, -5, 0, 0, 0, 4, -15, 3, 0, 0},    // goalie
  }};
  // Centres and both wings share the forward shape; only defencemen and goalies have shapes of
  // their own.
  const auto& shape = kShape[static_cast<std::size_t>(position == kG ? 2 : position == kD ? 1 : 0)];
  std::array<Byte, 13> skills{};
  // Each of the first 11 skills is q plus the shape offset plus noise of -8 to 8, held to 15 to
  // 99. A forward with q 70 gets skill 10 from 70 + 6, so 68 to 84.
  for (std::size_t k = 0; k < 11; ++k) skills[k] = Clamp(q + shape[k] + rng.Between(-8, 8), 15, 99);
  if (position == kG) {  // not meaningful for a goalie: kept low and out of the way
    skills[9] = Clamp(rng.Between(15, 35), 15, 99);
    skills[10] = Clamp(rng.Between(15, 30), 15, 99);
  }
  // Grows by 4 a year from 20 at age 18, so a 28-year-old centres on 60.
  skills[11] = Clamp(20 + (age - 18) * 4 + rng.Between(-8, 8), 15, 99);  // experience
  // Rises with quality and age: q 70 at age 28 centres on 70 - 10 + 20 = 80, before the noise of
  // -10 to 10 and the clamp.
  skills[12] = Clamp(q - 10 + (age - 18) * 2 + rng.Between(-10, 10), 15, 99);
  return skills;
}

struct PlayerPlan {
  int Position;
  int Quality;  // skill level
  // One of the league's assignment codes such as kGameRoster, kScratches or kFarm, packed with
  // Injury into the player's status by MakeStatus.
  int Assignment;
  int Injury = 0;
  // Games left to serve, or league::kHoldout for a player holding out.
  int Suspension = 0;
  bool Young = false;  // a farm prospect of 18 to 22
};

PlayerRecord MakePlayer(Rng& rng, NameMaker& names, const PlayerPlan& plan, int number) {
  PlayerRecord p;
  p.PlayerName.Store(names.Person());
  p.Position = static_cast<Byte>(plan.Position);
  p.Number = static_cast<Byte>(number);
  // Prospects are 18 to 22 and everyone else 21 to 36. The age also sets rookie status and the two
  // age-driven skills.
  const int age = plan.Young ? rng.Between(18, 22) : rng.Between(21, 36);
  p.Age = static_cast<Byte>(age);
  p.Rookie = age <= 21 ? league::kTrue : league::kFalse;
  p.Hand = static_cast<Byte>(rng.Percent(62) ? 0 : 1);
  // Only defencemen get the taller, heavier ranges.
  const bool big = plan.Position == kD;
  p.Height = static_cast<Byte>(rng.Between(big ? 71 : 68, big ? 78 : 76));
  p.Weight = static_cast<Byte>(rng.Between(big ? 195 : 172, big ? 235 : 215));
  p.Status = league::MakeStatus(plan.Assignment, plan.Injury);
  // An injured player starts at 40 to 75 condition, a healthy one at 88 to 100.
  p.Condition = static_cast<Byte>(plan.Injury > 0 ? rng.Between(40, 75) : rng.Between(88, 100));
  p.Skills = MakeSkills(rng, plan.Position, plan.Quality, age);
  const int q = plan.Quality;
  // Salary depends on quality alone. From 76 up it is 3.5 to 8.5 million in steps of 1000, from 64
  // it is 0.9 to 3.2 million, and from 56 it is 450 to 950 thousand. Anything lower earns 200 to
  // 600 thousand.
  const int salary = q >= 76   ? rng.Between(3500, 8500) * 1000
                     : q >= 64 ? rng.Between(900, 3200) * 1000
                     : q >= 56 ? rng.Between(450, 950) * 1000
                               : rng.Between(200, 600) * 1000;
  p.Salary = salary;
  p.Contract = static_cast<Byte>(rng.Between(1, 5));
  p.Suspension = static_cast<Byte>(plan.Suspension);
  p.Birthplace.Store(rng.Pick(kBirthplaces));
  return p;
}

// ---- Schedule and results ----------------------------------------------------

struct Game {
  // Zero-based; the schedule file writes it as Round + 1.
  int Round;
  int Home;
  int Away;
  int HomeGoals = -1;  // -1: not played yet
  int AwayGoals = -1;
};

// Rounds of the circle method, home and away alternating by cycle, until the
// league's number of games is reached.
std::vector<Game> MakeSchedule(int teams, int scheduledGames) {
  // With 5 teams there are 6 slots. A pair that includes slot 5 is skipped, so its team sits out
  // that round.
  const int slots = teams + (teams % 2);  // an odd league gets a bye
  std::vector<int> ring(static_cast<std::size_t>(slots));
  for (int i = 0; i < slots; ++i) ring[static_cast<std::size_t>(i)] = i;
  std::vector<Game> games;
  // Stops in the middle of a round once scheduledGames is reached, so the last round can be
  // partial.
  for (int round = 0; static_cast<int>(games.size()) < scheduledGames; ++round) {
    // Every slots - 1 rounds form one cycle in which each pair meets once, and odd cycles swap
    // home and away for the whole cycle.
    const bool swapSides = (round / (slots - 1)) % 2 == 1;
    for (int i = 0; i < slots / 2 && static_cast<int>(games.size()) < scheduledGames; ++i) {
      int a = ring[static_cast<std::size_t>(i)];
      int b = ring[static_cast<std::size_t>(slots - 1 - i)];
      if (a >= teams || b >= teams) continue;  // the bye
      // Flipping by the parity of board plus round varies which side of each pairing is at home
      // from round to round.
      if ((i + round) % 2 == 1) std::swap(a, b);
      if (swapSides) std::swap(a, b);
      games.push_back({round, a, b});
    }
    // Keeps slot 0 fixed and turns the rest one step, the circle method's move to the next round:
    // {0, 1, 2, 3} becomes {0, 3, 1, 2}.
    std::rotate(ring.begin() + 1, ring.end() - 1, ring.end());
  }
  return games;
}

int Goals(Rng& rng, double expected) {
  // Twelve chances: close enough to a Poisson count for hockey scores.
  int goals = 0;
  // Truncated to thousandths, an expected 3.1 gives 258, so each of the 12 draws scores when it
  // falls below 258. A mean of 12 or more scores every chance, and a negative one none.
  const int perMille = static_cast<int>(expected / 12.0 * 1000.0);
  for (int i = 0; i < 12; ++i) goals += rng.Between(0, 999) < perMille ? 1 : 0;
  return goals;
}

// ---- The league in memory ----------------------------------------------------

struct Team {
  league::TeamRecord Record;
  std::array<PlayerRecord, league::kRosterPlaces> Places{};
  league::ProspectList Prospects;
  league::FarmTeamRecord Farm;
  // From -6 to 6, set in MakeTeams. It raises or lowers every planned quality in PlanRoster and
  // shifts expected goals between opponents.
  int Strength = 0;
  std::vector<int> Games;  // indexes into the schedule of the games played
};

struct League {
  league::LeagueRecord Record;
  std::vector<Team> Teams;
  std::vector<Game> Schedule;
  // Rounds with scores; PlayRound plays this round index next and then increments it.
  int RoundsPlayed = 0;
  std::vector<league::PoolEntry> Pool;
  std::vector<league::WaiverEntry> Waivers;
  // Lines already ending in their break tags. Files writes them to the transactions file and the
  // waiver lines to the history file.
  std::vector<std::string> Transactions;
  std::vector<std::string> WaiverLog;
  std::vector<std::string> Draft;
};

std::vector<std::string> TeamNames(Rng& rng, int count) {
  std::vector<std::string> all;
  for (const auto prefix : kPlacePrefixes) {
    for (const auto suffix : kPlaceSuffixes) {
      std::string name = std::string(prefix) + std::string(suffix);
      // Only names of at most 10 characters are kept, so Frostholm stays and Bramblehaven is
      // dropped.
      if (name.size() <= 10) all.push_back(name);
    }
  }
  rng.Shuffle(all);
  // One name per prefix keeps the teams easy to tell apart.
  std::vector<std::string> names;
  std::set<std::string> prefixes;
  for (const std::string& name : all) {
    // The first pass takes at most one name per four-letter start, in shuffled order. The second
    // pass below fills any shortfall from the rest, skipping names already chosen.
    const std::string prefix = name.substr(0, 4);
    if (static_cast<int>(names.size()) < count && prefixes.insert(prefix).second) {
      names.push_back(name);
    }
  }
  for (const std::string& name : all) {
    if (static_cast<int>(names.size()) >= count) break;
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

// Tries the first three letters, then the first two plus the last, then the first plus the last
// two, and after that the first two plus a digit. used collects every code handed out, so no two
// teams share one. For example, FROSTHOLM tries FRO, then FRM, then FLM.
std::string Abbreviation(const std::string& name, std::set<std::string>& used) {
  const std::string upper = Upper(name);
  const std::array<std::string, 3> tries = {upper.substr(0, 3), upper.substr(0, 2) + upper.back(),
                                            upper.substr(0, 1) + upper.substr(upper.size() - 2)};
  for (const std::string& abbrev : tries) {
    if (used.insert(abbrev).second) return abbrev;
  }
  for (int n = 0;; ++n) {
    std::string abbrev = upper.substr(0, 2) + std::to_string(n % 10);
    if (used.insert(abbrev).second) return abbrev;
  }
}

// The roster of one team: a dressed twenty (4 C, 4 LW, 4 RW, 6 D, 2 G, all
// healthy and free to play), healthy scratches, the team's injured, suspended
// and holding-out players, and a farm roster, spread over the 50 places with gaps.
std::vector<PlayerPlan> PlanRoster(Rng& rng, int teamIndex, int strength) {
  std::vector<PlayerPlan> plans;
  const int s = strength;
  // Quality by depth within a position: the first player gets 76 + s and the second 68 + s. The
  // third and fourth get 62 + s, and further defencemen 60 + s, each with noise of -3 to 3.
  auto dress = [&](int position, int count) {
    for (int i = 0; i < count; ++i) {
      const int q = i == 0 ? 76 + s : i == 1 ? 68 + s : i < 4 ? 62 + s : 60 + s;
      // Brace order follows PlayerPlan: position, quality, assignment, then injury, suspension and
      // young, which default when left out.
      plans.push_back({position, q + rng.Between(-3, 3), league::kGameRoster});
    }
  };
  dress(kC, 4);
  dress(kLW, 4);
  dress(kRW, 4);
  dress(kD, 6);
  dress(kG, 2);

  // Defence appears twice in each half, so a random pick favours it. The scratches take the first
  // entries in order.
  constexpr std::array<int, 10> kSparePositions = {kC, kLW, kRW, kD, kD, kC, kLW, kRW, kD, kG};
  const int scratches = rng.Between(2, 3);
  for (int i = 0; i < scratches; ++i) {
    plans.push_back({kSparePositions[static_cast<std::size_t>(i)], 58 + s + rng.Between(-3, 3),
                     league::kScratches});
  }
  // Team 0 and team 1 always carry the special cases, so fixtures can rely on them.
  const bool injured = teamIndex == 0 || rng.Percent(55);
  const bool suspended = teamIndex == 0 || rng.Percent(35);
  const bool holdout = teamIndex == 1 || rng.Percent(15);
  if (injured) {
    plans.push_back({rng.Pick(kSparePositions), 64 + s, league::kScratches, rng.Between(1, 6)});
    // Here Percent is drawn first, so team 0 still consumes the draw even though its farm injury
    // is forced.
    if (rng.Percent(40) || teamIndex == 0) {
      // Between(0, 3) gives C, LW, RW or D by the position constants, never a goalie.
      plans.push_back({rng.Between(0, 3), 54 + s, league::kFarm, rng.Between(1, 6)});
    }
  }
  if (suspended)
    plans.push_back({rng.Between(0, 3), 60 + s, league::kScratches, 0, rng.Between(1, 5)});
  if (holdout)
    plans.push_back({rng.Between(0, 3), 70 + s, league::kScratches, 0, league::kHoldout});

  // The total counts the plans already made. Those come to 23 to 28, so the loop below adds 0 to
  // 13 farm players.
  const int total = rng.Between(28, 36);
  // The farm: one goalie always, then a mix, mostly young players.
  plans.push_back({kG, 52 + rng.Between(-3, 3), league::kFarm, 0, 0, true});
  // Each farm player is young with 65 in 100, starting at quality 52 instead of 57, with noise of
  // -5 to 5.
  while (static_cast<int>(plans.size()) < total) {
    const bool young = rng.Percent(65);
    plans.push_back({rng.Pick(kSparePositions), (young ? 52 : 57) + rng.Between(-5, 5),
                     league::kFarm, 0, 0, young});
  }
  return plans;
}

// Game statistics from the team's played games, shared out by skill.
void SeasonStatistics(Rng& rng, League& lg, Team& team, int teamIndex) {
  auto& rec = team.Record;
  auto& places = team.Places;
  int gamesPlayed = 0, goalsFor = 0, goalsAgainst = 0;
  std::vector<int> winGames, tieGames;
  for (const int gi : team.Games) {
    const Game& g = lg.Schedule[static_cast<std::size_t>(gi)];
    const bool home = g.Home == teamIndex;
    const int gf = home ? g.HomeGoals : g.AwayGoals;
    const int ga = home ? g.AwayGoals : g.HomeGoals;
    ++gamesPlayed;
    goalsFor += gf;
    goalsAgainst += ga;
    if (home) ++rec.HomeGamesPlayed;
    if (gf > ga) ++rec.Wins;
    if (gf < ga) ++rec.Losses;
    if (gf == ga) ++rec.Ties;
  }
  rec.GoalsFor = static_cast<std::int16_t>(goalsFor);
  rec.GoalsAgainst = static_cast<std::int16_t>(goalsAgainst);
  // About four power plays a game, adjusted by -10 to 10 over the season.
  rec.PowerPlays = static_cast<std::int16_t>(gamesPlayed * 4 + rng.Between(-10, 10));
  // A fifth of goals for, with noise of -3 to 3, between 0 and the power plays, so 60 goals for
  // give 9 to 15.
  rec.PowerPlayGoals = Clamp(goalsFor / 5 + rng.Between(-3, 3), 0, rec.PowerPlays);
  rec.TimesShorthanded = static_cast<std::int16_t>(gamesPlayed * 4 + rng.Between(-10, 10));
  rec.PowerPlayGoalsAgainst = Clamp(goalsAgainst / 5 + rng.Between(-3, 3), 0, rec.TimesShorthanded);

  std::vector<int> skaters, goalies;
  for (int p = 0; p < league::kRosterPlaces; ++p) {
    const PlayerRecord& pl = places[static_cast<std::size_t>(p)];
    // Only dressed players share the game figures. Both lists hold roster place indexes, not
    // players.
    if (!pl.IsEmpty() && league::Assignment(pl.Status) == league::kGameRoster) {
      (pl.Position == kG ? goalies : skaters).push_back(p);
    }
  }
  // The better goalie starts.
  std::stable_sort(goalies.begin(), goalies.end(), [&](int a, int b) {
    // stable_sort keeps place order between goalies of equal overall.
    return ratings::Overall(places[static_cast<std::size_t>(a)]) >
           ratings::Overall(places[static_cast<std::size_t>(b)]);
  });

  // Games played: the dressed nearly all, the rest some.
  for (int p = 0; p < league::kRosterPlaces; ++p) {
    PlayerRecord& pl = places[static_cast<std::size_t>(p)];
    if (pl.IsEmpty() || pl.Position == kG) continue;
    const int a = league::Assignment(pl.Status);
    // Dressed players miss 0 to 4 games. Scratches play a quarter to three quarters of the team's
    // games, so 10 to 30 of 40, and everyone else plays 0 to 16. The clamp holds each to the
    // team's games.
    const int gp = a == league::kGameRoster  ? gamesPlayed - rng.Between(0, 4)
                   : a == league::kScratches ? rng.Between(gamesPlayed / 4, gamesPlayed * 3 / 4)
                                             : rng.Between(0, 16);
    pl.GamesPlayed = Clamp(gp, 0, gamesPlayed);
  }

  // Every goal of the team gets a scorer and up to two assists among the dressed skaters.
  std::vector<int> scoreWeights, passWeights;
  for (const int p : skaters) {
    const auto& sk = places[static_cast<std::size_t>(p)].Skills;
    const int forward = places[static_cast<std::size_t>(p)].Position == kD ? 1 : 3;
    // The scoring weight is skill 10 squared over 10, tripled for forwards: skill 80 gives 640 for
    // a defenceman and 1920 for a forward.
    scoreWeights.push_back(forward * sk[10] * sk[10] / 10);
    passWeights.push_back(sk[7] * sk[7] / 10);
  }
  std::vector<int> goals(skaters.size(), 0);
  // Goals go out one at a time. The first PowerPlayGoals of them count as power-play goals, and 3
  // in 100 of the rest as short-handed goals.
  for (int goal = 0; goal < goalsFor; ++goal) {
    const int scorer = rng.Weighted(scoreWeights);
    // -1 means every weight is zero, as with no dressed skaters, and the remaining goals go to
    // nobody.
    if (scorer < 0) break;
    ++goals[static_cast<std::size_t>(scorer)];
    PlayerRecord& s = places[static_cast<std::size_t>(skaters[static_cast<std::size_t>(scorer)])];
    s.GoalsOrGoaliePim = Clamp(s.GoalsOrGoaliePim + 1, 0, 255);
    if (goal < rec.PowerPlayGoals) s.PPGoalsOrShutouts = Clamp(s.PPGoalsOrShutouts + 1, 0, 255);
    if (goal >= rec.PowerPlayGoals && rng.Percent(3)) {
      s.SHGoalsOrWins = Clamp(s.SHGoalsOrWins + 1, 0, 255);
    }
    for (int helper = 0; helper < 2; ++helper) {
      // A first assist comes with 90 in 100 and a second, only after a first, with 65 in 100.
      if (!rng.Percent(helper == 0 ? 90 : 65)) break;
      std::vector<int> weights = passWeights;
      // Zeroing the scorer in a copy keeps him off his own goal. A second assist may repeat the
      // first helper.
      weights[static_cast<std::size_t>(scorer)] = 0;
      const int assist = rng.Weighted(weights);
      if (assist < 0) break;
      PlayerRecord& a = places[static_cast<std::size_t>(skaters[static_cast<std::size_t>(assist)])];
      a.Assists = Clamp(a.Assists + 1, 0, 255);
    }
  }
  // Game-winning and game-tying goals go to players who scored.
  auto award = [&](int count, bool winning) {
    // Each winning or tying goal goes to a skater weighted by goals not yet credited as either, so
    // no one gets more of them than goals. When none are left, Weighted gives -1 and the rest are
    // dropped.
    for (int i = 0; i < count; ++i) {
      std::vector<int> weights;
      for (std::size_t k = 0; k < skaters.size(); ++k) {
        const PlayerRecord& pl = places[static_cast<std::size_t>(skaters[k])];
        weights.push_back(std::max(0, goals[k] - pl.GWGoalsOrLosses - pl.GTGoalsOrTies));
      }
      const int who = rng.Weighted(weights);
      if (who < 0) return;
      PlayerRecord& pl = places[static_cast<std::size_t>(skaters[static_cast<std::size_t>(who)])];
      (winning ? pl.GWGoalsOrLosses : pl.GTGoalsOrTies)++;
    }
  };
  award(rec.Wins, true);
  // One game-tying goal for every two ties, so 5 ties give 2.
  award(rec.Ties / 2, false);

  // The other skater figures, for everyone who played.
  float shots = 0, penaltyMinutes = 0;
  for (int p = 0; p < league::kRosterPlaces; ++p) {
    PlayerRecord& pl = places[static_cast<std::size_t>(p)];
    if (pl.IsEmpty() || pl.Position == kG) continue;
    const int gp = pl.GamesPlayed;
    // Undressed skaters had no part in the goals above, so they get small totals of their own: up
    // to a sixth of their games in goals and a quarter in assists.
    if (league::Assignment(pl.Status) != league::kGameRoster && gp > 0) {
      pl.GoalsOrGoaliePim = Clamp(rng.Between(0, gp / 6), 0, 255);
      pl.Assists = Clamp(rng.Between(0, gp / 4), 0, 255);
    }
    // The team's goal difference is shared in proportion to games played and quartered. A +20 team
    // over 40 games gives a 40-game player +5, before noise of -7 to 7.
    const int share = gamesPlayed > 0 ? (goalsFor - goalsAgainst) * gp / gamesPlayed / 4 : 0;
    pl.PlusMinusOrMinutes = static_cast<std::int16_t>(share + rng.Between(-7, 7));
    // Penalty minutes fall as skill 5 rises: skill 80 over 40 games gives 20 * 40 / 25 = 32, plus
    // 0 to 12.
    pl.PimOrGoalsAgainst =
        static_cast<std::int16_t>((100 - pl.Skills[5]) * gp / 25 + rng.Between(0, 12));
    const int shotsPerGoal = rng.Between(6, 10);  // one draw per statement, as for the names
    const int shotsPerGame = rng.Between(1, 2);
    pl.ShotsOrShotsAgainst =
        static_cast<std::int16_t>(pl.GoalsOrGoaliePim * shotsPerGoal + gp * shotsPerGame);
    // Hits come from skill 2, divided by 25 for defencemen and 40 for everyone else.
    pl.Hits = static_cast<std::int16_t>(pl.Skills[2] * gp / (pl.Position == kD ? 25 : 40) +
                                        rng.Between(0, 15));
    // The team totals add every non-goalie with a record, farm players included.
    shots += pl.ShotsOrShotsAgainst;
    penaltyMinutes += pl.PimOrGoalsAgainst;
  }

  // Goalies: the starter takes about three games in four.
  float shotsAgainst = 0;
  for (const int gi : team.Games) {
    const Game& g = lg.Schedule[static_cast<std::size_t>(gi)];
    const bool home = g.Home == teamIndex;
    const int gf = home ? g.HomeGoals : g.AwayGoals;
    const int ga = home ? g.AwayGoals : g.HomeGoals;
    // With one goalie no draw is made and he plays every game. With two, the backup takes each
    // game with 27 in 100.
    const int which = goalies.size() > 1 && rng.Percent(27) ? 1 : 0;
    if (goalies.empty()) break;
    PlayerRecord& gk = places[static_cast<std::size_t>(goalies[static_cast<std::size_t>(which)])];
    const int against = ga + rng.Between(20, 30);
    gk.GamesPlayed = Clamp(gk.GamesPlayed + 1, 0, 255);
    // 65 minutes for a tied game, 60 otherwise.
    gk.PlusMinusOrMinutes = static_cast<std::int16_t>(gk.PlusMinusOrMinutes + (gf == ga ? 65 : 60));
    gk.PimOrGoalsAgainst = static_cast<std::int16_t>(gk.PimOrGoalsAgainst + ga);
    gk.ShotsOrShotsAgainst = static_cast<std::int16_t>(gk.ShotsOrShotsAgainst + against);
    if (ga == 0) gk.PPGoalsOrShutouts = Clamp(gk.PPGoalsOrShutouts + 1, 0, 255);
    if (gf > ga) gk.SHGoalsOrWins = Clamp(gk.SHGoalsOrWins + 1, 0, 255);
    if (gf < ga) gk.GWGoalsOrLosses = Clamp(gk.GWGoalsOrLosses + 1, 0, 255);
    if (gf == ga) gk.GTGoalsOrTies = Clamp(gk.GTGoalsOrTies + 1, 0, 255);
    shotsAgainst += static_cast<float>(against);
  }
  for (const int p : goalies) {
    PlayerRecord& gk = places[static_cast<std::size_t>(p)];
    // Goalie penalty minutes reach at most an eighth of games played.
    gk.GoalsOrGoaliePim = Clamp(rng.Between(0, gk.GamesPlayed / 8), 0, 255);
  }
  for (int p = 0; p < league::kRosterPlaces; ++p) {  // farm and spare goalies
    PlayerRecord& gk = places[static_cast<std::size_t>(p)];
    if (gk.IsEmpty() || gk.Position != kG || league::Assignment(gk.Status) == league::kGameRoster) {
      continue;
    }
    // 0 to 6 games of 60 minutes, held to the team's games, with 2 to 4 goals against a game and
    // 24 more shots a game. Wins are half the games rounded down and losses the rest.
    gk.GamesPlayed = Clamp(rng.Between(0, 6), 0, gamesPlayed);
    gk.PlusMinusOrMinutes = static_cast<std::int16_t>(gk.GamesPlayed * 60);
    gk.PimOrGoalsAgainst = static_cast<std::int16_t>(gk.GamesPlayed * rng.Between(2, 4));
    gk.ShotsOrShotsAgainst = static_cast<std::int16_t>(gk.PimOrGoalsAgainst + gk.GamesPlayed * 24);
    gk.SHGoalsOrWins = Clamp(gk.GamesPlayed / 2, 0, 255);
    gk.GWGoalsOrLosses = Clamp(gk.GamesPlayed - gk.SHGoalsOrWins, 0, 255);
  }
  // Shots for come from the skaters, and shots against from the dressed goalies game by game.
  rec.ShotsFor = shots;
  rec.ShotsAgainst = shotsAgainst;
  rec.PenaltyMinutes = penaltyMinutes;
}

// Lines from the dressed players, best first by overall within each position.
void SetLines(Team& team) {
  std::array<std::vector<int>, 5> byPosition;
  for (int p = 0; p < league::kRosterPlaces; ++p) {
    // The Position <= kG test keeps the index into byPosition within its five lists.
    const PlayerRecord& pl = team.Places[static_cast<std::size_t>(p)];
    if (!pl.IsEmpty() && league::Assignment(pl.Status) == league::kGameRoster &&
        pl.Position <= kG) {
      byPosition[pl.Position].push_back(p);
    }
  }
  for (auto& list : byPosition) {
    std::stable_sort(list.begin(), list.end(), [&](int a, int b) {
      return ratings::Overall(team.Places[static_cast<std::size_t>(a)]) >
             ratings::Overall(team.Places[static_cast<std::size_t>(b)]);
    });
  }
  // at() throws std::out_of_range when a position has too few dressed players. PlanRoster dresses
  // enough for every index used below: C, LW and RW up to 3, D up to 5 and G at 0.
  auto at = [&](int position, std::size_t i) {
    return static_cast<Byte>(byPosition[static_cast<std::size_t>(position)].at(i));
  };
  league::LineGrid& grid = team.Record.Lines;
  // Rows shorter than the grid leave their remaining cells at kNoPlayer.
  grid.Cells.fill(league::kNoPlayer);
  auto row = [&](int r, std::initializer_list<Byte> cells) {
    int j = 0;
    for (const Byte cell : cells) grid.At(r, j++) = cell;
  };
  for (std::size_t i = 0; i < 4; ++i) {  // even strength
    // Defence pairs by line go 0, 2, 4, then 0 again, so the fourth line reuses the top pair.
    const std::size_t pair = 2 * (i % 3);
    row(static_cast<int>(i), {at(kC, i), at(kLW, i), at(kRW, i), at(kD, pair), at(kD, pair + 1)});
  }
  row(4, {at(kC, 0), at(kLW, 0), at(kRW, 0), at(kD, 0), at(kD, 1)});  // power play, 5 on 4
  row(5, {at(kC, 1), at(kLW, 1), at(kRW, 1), at(kD, 2), at(kD, 3)});
  row(6, {at(kC, 0), at(kLW, 0), at(kD, 0), at(kD, 1)});  // power play, 4 on 3
  row(7, {at(kC, 1), at(kRW, 1), at(kD, 2), at(kD, 3)});
  row(8, {at(kC, 2), at(kRW, 2), at(kD, 4), at(kD, 5)});  // penalty kill, 4 on 5
  row(9, {at(kC, 3), at(kLW, 3), at(kD, 2), at(kD, 3)});
  row(10, {at(kC, 2), at(kD, 4), at(kD, 5)});  // penalty kill, 3 on 5
  row(11, {at(kC, 3), at(kD, 0), at(kD, 1)});
  row(12, {at(kG, 0), at(kLW, 2), at(kRW, 3)});  // goalie and extra skaters
  team.Record.LinesSet = league::kTrue;
}

// ---- Building the league, step by step ---------------------------------------
// Every step draws from the one generator in a fixed order: changing the order
// of the steps, or of the draws within one, changes the league's bytes.

// The teams of conference k: the first half (rounded up) in conference 0.
int ConferenceTeams(int teams, int k) {
  // For example, 7 teams split 4 and 3.
  const int first = (teams + 1) / 2;
  return k == 0 ? first : teams - first;
}

void MakeLeagueRecord(League& lg, int n) {
  auto& L = lg.Record;
  L.LeagueName.Store(kLeagueName);
  L.TeamCount = n;
  const int conf0 = ConferenceTeams(n, 0);
  // Conference 0 gets 3 divisions from 6 teams, 2 from 2 teams, and 1 otherwise. Conference 1 gets
  // 2 divisions from 2 teams, and 1 otherwise. A 12-team league thus has 3 and 2.
  const std::array<int, 2> divisions = {conf0 >= 6   ? 3
                                        : conf0 >= 2 ? 2
                                                     : 1,
                                        ConferenceTeams(n, 1) >= 2 ? 2 : 1};
  for (std::size_t k = 0; k < 2; ++k) {
    L.Conferences[k].ConfName.Store(kConferenceNames[k]);
    L.Conferences[k].DivisionCount = static_cast<Byte>(divisions[k]);
    for (std::size_t d = 0; d < static_cast<std::size_t>(divisions[k]); ++d) {
      L.Conferences[k].Divisions[d].DivName.Store(kDivisionNames[k][d]);
    }
  }
  L.ScheduleMade = league::kTrue;
  L.WaiversOn = league::kTrue;
  // Each game involves two teams, so 82 games a team makes 82 * n / 2 games: 492 for 12 teams.
  L.ScheduledGames = static_cast<std::int16_t>(82 * n / 2);
  L.WaiverMinGames = 10;
  L.WaiverExemptAge = 22;
  L.FarmSalaryGames = 20;
  L.PlayoffsOn = league::kFalse;
}

// Names, owners, arenas, money and places in the conferences and divisions.
void MakeTeams(Rng& rng, NameMaker& names, League& lg, int n) {
  const std::vector<std::string> teamNames = TeamNames(rng, n);
  std::set<std::string> abbrevs;
  lg.Teams.resize(static_cast<std::size_t>(n));
  for (int t = 0; t < n; ++t) {
    Team& team = lg.Teams[static_cast<std::size_t>(t)];
    auto& R = team.Record;
    const std::string& name = teamNames[static_cast<std::size_t>(t)];
    const int conf0 = ConferenceTeams(n, 0);
    const int k = t < conf0 ? 0 : 1;
    const int inConf = k == 0 ? t : t - conf0;
    team.Strength = rng.Between(-6, 6);
    R.TeamName.Store(name);
    const std::string owner = names.Person();
    R.Owner.Store(owner);
    // The owner's first name in lower case, then _gm and the one-based team number, so an owner
    // named Aldo on team 0 gives aldo_gm1.
    R.MessagingId.Store(Lower(owner.substr(0, owner.find(' '))) + "_gm" + std::to_string(t + 1));
    // SamplePassword gives the same value for the same team index, so the password can be rebuilt
    // from the index alone.
    R.LineupPassword.Store(SamplePassword(t));
    R.Abbrev.Store(Abbreviation(name, abbrevs));
    R.Arena.Store(name + std::string(rng.Pick(kArenaSuffixes)));
    R.Seats = static_cast<std::int16_t>(rng.Between(110, 195) * 100);
    R.TicketPrice = static_cast<Byte>(rng.Between(28, 85));
    R.Conference = static_cast<Byte>(k);
    // Spreads a conference's teams evenly by their order in it. With 6 teams and 3 divisions,
    // places 0 and 1 go to division 0, places 2 and 3 to division 1, and places 4 and 5 to
    // division 2.
    R.Division = static_cast<Byte>(
        inConf * lg.Record.Conferences[static_cast<std::size_t>(k)].DivisionCount /
        ConferenceTeams(n, k));
    R.Cash = rng.Between(-20, 250) * 100000;
    R.Coach.CoachName.Store(names.Person());
    R.Coach.CoachPay = rng.Between(30, 120) * 10000;
    // Seats times a 80 to 100 percent share is divided by 100 before the ticket price multiplies
    // it.
    R.GateRevenue = R.Seats * rng.Between(80, 100) / 100 * R.TicketPrice;
    // No lines yet; SetLines later fills them on every third team.
    R.Lines.Cells.fill(league::kNoPlayer);
    team.Farm.FarmName.Store(name + " " + std::string(rng.Pick(kFarmSuffixes)));
  }
}

// Each team's players over the 50 places, with gaps, and shuffled sweater numbers.
void FillRosters(Rng& rng, NameMaker& names, League& lg) {
  for (std::size_t t = 0; t < lg.Teams.size(); ++t) {
    Team& team = lg.Teams[t];
    const std::vector<PlayerPlan> plans = PlanRoster(rng, static_cast<int>(t), team.Strength);
    // Places and sweater numbers 1 to 98 are shuffled once per team, and plan i takes the i-th of
    // each. Players thus land on scattered places, each with a number of their own.
    std::vector<int> places(league::kRosterPlaces), numbers(98);
    for (int i = 0; i < league::kRosterPlaces; ++i) places[static_cast<std::size_t>(i)] = i;
    for (int i = 0; i < 98; ++i) numbers[static_cast<std::size_t>(i)] = i + 1;
    rng.Shuffle(places);
    rng.Shuffle(numbers);
    for (std::size_t i = 0; i < plans.size(); ++i) {
      team.Places[static_cast<std::size_t>(places[i])] =
          MakePlayer(rng, names, plans[i], numbers[i]);
    }
  }
}

// The schedule, the games played so far and the season statistics they give.
void PlaySeason(Rng& rng, League& lg) {
  const int n = static_cast<int>(lg.Teams.size());
  lg.Schedule = MakeSchedule(n, lg.Record.ScheduledGames);
  // Games in rounds below this get scores; the others keep -1 and count as unplayed.
  const int roundsPlayed = rng.Between(38, 46);
  lg.RoundsPlayed = roundsPlayed;
  for (std::size_t gi = 0; gi < lg.Schedule.size(); ++gi) {
    Game& g = lg.Schedule[gi];
    if (g.Round >= roundsPlayed) continue;
    const int edge = lg.Teams[static_cast<std::size_t>(g.Home)].Strength -
                     lg.Teams[static_cast<std::size_t>(g.Away)].Strength;
    // The home side expects 0.3 more goals, and each point of strength difference moves 0.08 from
    // one side to the other. A home team 6 points stronger expects 3.58 against 2.32.
    g.HomeGoals = Goals(rng, 3.1 + 0.08 * edge);
    g.AwayGoals = Goals(rng, 2.8 - 0.08 * edge);
    lg.Teams[static_cast<std::size_t>(g.Home)].Games.push_back(static_cast<int>(gi));
    lg.Teams[static_cast<std::size_t>(g.Away)].Games.push_back(static_cast<int>(gi));
  }
  // Statistics wait until every game is scored, since each team's figures read its whole list of
  // games.
  for (int t = 0; t < n; ++t) SeasonStatistics(rng, lg, lg.Teams[static_cast<std::size_t>(t)], t);
}

// A handful of prospects per team at scattered places, and the farm club's season.
void AddProspectsAndFarmSeason(Rng& rng, NameMaker& names, League& lg) {
  for (Team& team : lg.Teams) {
    std::vector<int> spots(100);
    for (int i = 0; i < 100; ++i) spots[static_cast<std::size_t>(i)] = i;
    rng.Shuffle(spots);
    // Only the first 14 shuffled spots are sorted, and at most 14 are used, so the prospects fill
    // distinct places in ascending order.
    std::sort(spots.begin(), spots.begin() + 14);
    const int count = rng.Between(6, 14);
    for (int i = 0; i < count; ++i) {
      const auto at = static_cast<std::size_t>(spots[static_cast<std::size_t>(i)]);
      team.Prospects.ProspectNames[at].Store(names.Person());
      team.Prospects.ProspectPositions[at] = static_cast<Byte>(rng.Between(0, 4));
      team.Prospects.ProspectSalaries[at] = static_cast<std::int16_t>(rng.Between(30, 90) * 100);
      team.Prospects.ProspectAges[at] = static_cast<Byte>(rng.Between(18, 20));
      team.Prospects.ProspectContracts[at] = static_cast<Byte>(rng.Between(1, 3));
    }
    // Farm club season counters: wins, losses, ties, goals for, goals against.
    const int w = rng.Between(15, 30), l = rng.Between(12, 28), ti = rng.Between(2, 8);
    team.Farm.Kept15[0] = static_cast<Byte>(w);
    team.Farm.Kept15[1] = static_cast<Byte>(l);
    team.Farm.Kept15[2] = static_cast<Byte>(ti);
    // About three goals a game, with noise of -15 to 15, stored as two bytes with the low byte
    // first.
    const int gf = (w + l + ti) * 3 + rng.Between(-15, 15),
              ga = (w + l + ti) * 3 + rng.Between(-15, 15);
    team.Farm.Kept15[3] = static_cast<Byte>(gf & 0xFF);
    team.Farm.Kept15[4] = static_cast<Byte>(gf >> 8);
    team.Farm.Kept15[5] = static_cast<Byte>(ga & 0xFF);
    team.Farm.Kept15[6] = static_cast<Byte>(ga >> 8);
  }
}

// Free agents of every kind, and two entries already given to teams.
void MakePool(Rng& rng, NameMaker& names, League& lg) {
  // 46 free agents. Positions cycle through kPoolPositions, and every eleventh entry (0, 11, 22,
  // 33, 44) is a good player of 68 to 74. Every third entry is young, and the last two are marked
  // taken.
  for (int i = 0; i < 46; ++i) {
    constexpr std::array<int, 9> kPoolPositions = {kC, kLW, kRW, kD, kD, kC, kLW, kRW, kG};
    PlayerPlan plan{kPoolPositions[static_cast<std::size_t>(i % 9)],
                    i % 11 == 0 ? 68 + rng.Between(0, 6) : 50 + rng.Between(-4, 10), league::kFarm};
    plan.Young = i % 3 == 0;
    league::PoolEntry entry;
    entry.Player = MakePlayer(rng, names, plan, rng.Between(1, 98));
    entry.Player.Contract = 0;
    // Overwritten after MakePlayer, so pool players show 0 to 12 games.
    entry.Player.GamesPlayed = static_cast<Byte>(rng.Between(0, 12));
    entry.Taken = i >= 44 ? league::kTrue : league::kFalse;
    lg.Pool.push_back(entry);
  }
}

// One or two veterans of the farm who needed waivers to go down.
void PlaceOnWaivers(Rng& rng, League& lg) {
  const auto& L = lg.Record;
  const int n = static_cast<int>(lg.Teams.size());
  const int waived = rng.Between(1, 2);
  for (int w = 0; w < waived; ++w) {
    // Any team can be picked each time. The already-waived check keeps a second pick of the same
    // team from taking the same player.
    const int t = (w * (n / 2) + rng.Between(0, n - 1)) % n;
    Team& team = lg.Teams[static_cast<std::size_t>(t)];
    for (int p = 0; p < league::kRosterPlaces; ++p) {
      PlayerRecord& pl = team.Places[static_cast<std::size_t>(p)];
      if (pl.IsEmpty() || pl.Status != 0 || pl.Position == kG) continue;
      const bool already = std::any_of(lg.Waivers.begin(), lg.Waivers.end(), [&](const auto& e) {
        return e.PlayerName == pl.PlayerName;
      });
      if (already) continue;
      // The player is aged past the exemption and given enough games to need waivers. Under
      // MakeLeagueRecord's values that means ages 25 to 31, and 12 games when he had fewer than
      // 10.
      if (pl.Age <= L.WaiverExemptAge)
        pl.Age = static_cast<Byte>(L.WaiverExemptAge + rng.Between(3, 9));
      if (pl.GamesPlayed < L.WaiverMinGames)
        pl.GamesPlayed = static_cast<Byte>(L.WaiverMinGames + 2);
      pl.Rookie = league::kFalse;
      league::WaiverEntry entry;
      entry.PlayerName = pl.PlayerName;
      entry.RosterPlace = static_cast<Byte>(p);
      entry.FromTeam = static_cast<Byte>(t);
      // A fixed mid-season date, so the bytes do not depend on when or where we run:
      // 10 January 2002 and a few days, at an afternoon minute.
      const int day = rng.Between(0, 20);  // one draw per statement, as for the names
      const int minute = rng.Between(12 * 60, 18 * 60);
      // Whole days plus the minute as a fraction of a day, so minute 900 adds 0.625.
      entry.PlacedAt = 37266.0 + day + minute / 1440.0;
      entry.ClaimingTeam = league::kNoPlayer;
      entry.OwnerTeam = static_cast<Byte>(t);
      for (int m = 0; m < n; ++m) entry.TeamMarks[static_cast<std::size_t>(m)] = -1;
      entry.TeamMarks[49] = -1;
      lg.Waivers.push_back(entry);
      const std::string line = league::Condense(team.Record.TeamName.Raw()) + " place " +
                               league::Condense(pl.PlayerName.Raw()) + " on waivers<BR><BR>";
      lg.WaiverLog.push_back(line);
      // Only the first eligible player of the chosen team is waived, and a team with none adds
      // nothing.
      break;
    }
  }
}

// A few signings and releases, then the waiver lines.
void AddTransactions(Rng& rng, NameMaker& names, League& lg) {
  const int n = static_cast<int>(lg.Teams.size());
  for (int i = 0; i < 4; ++i) {
    const Team& team = lg.Teams[static_cast<std::size_t>(rng.Between(0, n - 1))];
    const std::string teamName = league::Condense(team.Record.TeamName.Raw());
    const std::string who = names.Person();
    // Even lines are signings and odd lines releases. The names come from the shared maker, so
    // they match no player in the league.
    lg.Transactions.push_back(teamName + (i % 2 == 0 ? " sign " : " release ") + who + "<BR><BR>");
  }
  // The waiver lines follow the signings, in the order the players were placed.
  for (const std::string& line : lg.WaiverLog) lg.Transactions.push_back(line);
}

League Build(const Options& options) {
  Rng rng(0x5EEDull * 1000003ull + options.Seed);
  NameMaker names(rng);
  League lg;
  MakeLeagueRecord(lg, options.Teams);
  MakeTeams(rng, names, lg, options.Teams);
  FillRosters(rng, names, lg);
  PlaySeason(rng, lg);
  // Lines on every third team, team 0 among them.
  for (std::size_t t = 0; t < lg.Teams.size(); t += 3) SetLines(lg.Teams[t]);
  AddProspectsAndFarmSeason(rng, names, lg);
  MakePool(rng, names, lg);
  PlaceOnWaivers(rng, lg);
  AddTransactions(rng, names, lg);
  for (int i = 0; i < 24; ++i) lg.Draft.push_back(names.Person());  // the entry draft list
  return lg;
}

// ---- Later sim days ----------------------------------------------------------
// Each day plays the next round of the schedule and then changes a few players:
// an injury, a healing, a suspension, conditions and skills; the first day also
// brings a trade and a waiver claim. Each day draws from a generator of its own
// (seed and day), so the first days of a longer advance are those of a shorter one.

using Kind = PlayerChange::Kind;

struct Advancing {
  League& Lg;
  AdvanceRecord& Record;
  std::set<std::string> Moved;                  // players given a change of kind: none gets two
  std::map<std::string, int> SuspendedAtStart;  // games left when the advance began

  // Players are told apart by this condensed name throughout the advance.
  std::string NameOf(const PlayerRecord& p) const { return league::Condense(p.PlayerName.Raw()); }

  // A player of the league chosen at random among those `fits` accepts and not yet moved.
  std::pair<int, int> Choose(Rng& rng, const std::function<bool(const PlayerRecord&)>& fits) {
    // Candidates are gathered team by team and place by place, so the draw depends on that order.
    // With no candidates, {-1, -1} comes back without a draw.
    std::vector<std::pair<int, int>> candidates;
    for (std::size_t t = 0; t < Lg.Teams.size(); ++t) {
      for (int p = 0; p < league::kRosterPlaces; ++p) {
        const PlayerRecord& pl = Lg.Teams[t].Places[static_cast<std::size_t>(p)];
        if (!pl.IsEmpty() && fits(pl) && !Moved.count(NameOf(pl))) {
          candidates.push_back({static_cast<int>(t), p});
        }
      }
    }
    if (candidates.empty()) return {-1, -1};
    return candidates[static_cast<std::size_t>(
        rng.Between(0, static_cast<int>(candidates.size()) - 1))];
  }
  // The pair is (team index, roster place), as Choose returns it.
  PlayerRecord& At(std::pair<int, int> where) {
    return Lg.Teams[static_cast<std::size_t>(where.first)]
        .Places[static_cast<std::size_t>(where.second)];
  }
  // Matches kind, name and skill. Skill -1 marks changes that concern no skill, so the default
  // finds conditions and suspensions.
  PlayerChange* Find(Kind kind, const std::string& name, int skill = -1) {
    for (PlayerChange& c : Record.Players) {
      if (c.What == kind && c.Player == name && c.Skill == skill) return &c;
    }
    return nullptr;
  }
};

// One game's figures for the players of one side.
void CreditGame(Rng& rng, Team& team, int goalsFor, int goalsAgainst) {
  std::vector<int> skaters;
  int goalie = -1;
  for (int p = 0; p < league::kRosterPlaces; ++p) {
    const PlayerRecord& pl = team.Places[static_cast<std::size_t>(p)];
    // Only a player whose whole status equals kFitDressed and who is not suspended takes part, so
    // an injured player or a scratch sits out.
    if (pl.IsEmpty() || pl.Status != league::kFitDressed || pl.Suspension != 0) continue;
    if (pl.Position != kG) {
      skaters.push_back(p);
    } else if (goalie < 0 || ratings::Overall(pl) >
                                 ratings::Overall(team.Places[static_cast<std::size_t>(goalie)])) {
      // The dressed goalie with the best overall plays, and a tie keeps the lower place.
      goalie = p;
    }
  }
  for (const int p : skaters) {
    PlayerRecord& pl = team.Places[static_cast<std::size_t>(p)];
    pl.GamesPlayed = Clamp(pl.GamesPlayed + 1, 0, 255);
    const int shots = rng.Between(0, 4);
    pl.ShotsOrShotsAgainst = static_cast<std::int16_t>(pl.ShotsOrShotsAgainst + shots);
    // A tie counts as a loss here, giving 0 or -1.
    const int plusMinus = goalsFor - goalsAgainst > 0 ? rng.Between(0, 1) : -rng.Between(0, 1);
    pl.PlusMinusOrMinutes = static_cast<std::int16_t>(pl.PlusMinusOrMinutes + plusMinus);
  }
  // Each goal goes to a skater drawn uniformly. One assist is drawn the same way and dropped if it
  // hits the scorer. With no skaters no goals are credited.
  for (int goal = 0; goal < goalsFor && !skaters.empty(); ++goal) {
    const int scorer = rng.Between(0, static_cast<int>(skaters.size()) - 1);
    PlayerRecord& s =
        team.Places[static_cast<std::size_t>(skaters[static_cast<std::size_t>(scorer)])];
    s.GoalsOrGoaliePim = Clamp(s.GoalsOrGoaliePim + 1, 0, 255);
    const int helper = rng.Between(0, static_cast<int>(skaters.size()) - 1);
    if (helper != scorer) {
      PlayerRecord& a =
          team.Places[static_cast<std::size_t>(skaters[static_cast<std::size_t>(helper)])];
      a.Assists = Clamp(a.Assists + 1, 0, 255);
    }
  }
  if (goalie >= 0) {
    PlayerRecord& gk = team.Places[static_cast<std::size_t>(goalie)];
    const int against = goalsAgainst + rng.Between(20, 30);
    gk.GamesPlayed = Clamp(gk.GamesPlayed + 1, 0, 255);
    gk.PlusMinusOrMinutes = static_cast<std::int16_t>(gk.PlusMinusOrMinutes + 60);
    gk.PimOrGoalsAgainst = static_cast<std::int16_t>(gk.PimOrGoalsAgainst + goalsAgainst);
    gk.ShotsOrShotsAgainst = static_cast<std::int16_t>(gk.ShotsOrShotsAgainst + against);
    if (goalsAgainst == 0) gk.PPGoalsOrShutouts = Clamp(gk.PPGoalsOrShutouts + 1, 0, 255);
    // A reference to whichever counter fits the result, so the next line adds to wins, losses or
    // ties.
    Byte& result = goalsFor > goalsAgainst   ? gk.SHGoalsOrWins
                   : goalsFor < goalsAgainst ? gk.GWGoalsOrLosses
                                             : gk.GTGoalsOrTies;
    result = Clamp(result + 1, 0, 255);
  }
}

// The next round of the schedule; suspended players of a team that played sit one game out.
void PlayRound(Rng& rng, Advancing& a) {
  League& lg = a.Lg;
  // Plays the round at the current count and then advances it, so the first day plays the first
  // unplayed round.
  const int round = lg.RoundsPlayed++;
  for (std::size_t gi = 0; gi < lg.Schedule.size(); ++gi) {
    Game& g = lg.Schedule[gi];
    if (g.Round != round) continue;
    Team& home = lg.Teams[static_cast<std::size_t>(g.Home)];
    Team& away = lg.Teams[static_cast<std::size_t>(g.Away)];
    g.HomeGoals = Goals(rng, 3.1 + 0.08 * (home.Strength - away.Strength));
    g.AwayGoals = Goals(rng, 2.8 - 0.08 * (home.Strength - away.Strength));
    ++home.Record.HomeGamesPlayed;
    for (const int side : {g.Home, g.Away}) {
      Team& team = lg.Teams[static_cast<std::size_t>(side)];
      const int gf = side == g.Home ? g.HomeGoals : g.AwayGoals;
      const int ga = side == g.Home ? g.AwayGoals : g.HomeGoals;
      auto& rec = team.Record;
      // The advance's own per-team totals, kept apart from the season record.
      TeamGames& games = a.Record.Teams[static_cast<std::size_t>(side)];
      ++games.Games;
      if (gf > ga) ++rec.Wins, ++games.Wins;
      if (gf < ga) ++rec.Losses, ++games.Losses;
      if (gf == ga) ++rec.Ties, ++games.Ties;
      rec.GoalsFor = static_cast<std::int16_t>(rec.GoalsFor + gf);
      rec.GoalsAgainst = static_cast<std::int16_t>(rec.GoalsAgainst + ga);
      CreditGame(rng, team, gf, ga);
      for (PlayerRecord& pl : team.Places) {
        // After the game every suspended player of the team serves one game; holdouts do not count
        // down.
        if (pl.IsEmpty() || pl.Suspension == 0 || pl.Suspension == league::kHoldout) continue;
        const std::string name = a.NameOf(pl);
        // A suspension given during this advance already has its change recorded, so only its
        // After is updated. An older suspension has its length noted once; emplace keeps the first
        // value on later days. When the suspension reaches 0, a SuspensionEnded change reports
        // that starting length.
        PlayerChange* begun = a.Find(Kind::Suspended, name);
        if (!begun) a.SuspendedAtStart.emplace(name, pl.Suspension);
        --pl.Suspension;
        if (begun) {
          begun->After = pl.Suspension;  // a new suspension outlasts the advance
        } else if (pl.Suspension == 0) {
          a.Record.Players.push_back(
              {Kind::SuspensionEnded, side, name, a.SuspendedAtStart.at(name), 0});
          a.Moved.insert(name);
        }
      }
    }
  }
}

// A player moves to another team at its first free place, as a scratch.
void Move(Advancing& a, std::pair<int, int> from, int toTeam, std::string_view line) {
  // The record is copied before its place is emptied. The copy goes to the first empty place of
  // the new team as a scratch, keeping its injury.
  PlayerRecord player = a.At(from);
  a.At(from) = PlayerRecord{};
  Team& to = a.Lg.Teams[static_cast<std::size_t>(toTeam)];
  for (PlayerRecord& place : to.Places) {
    if (!place.IsEmpty()) continue;
    player.Status = league::MakeStatus(league::kScratches, league::Injury(player.Status));
    place = player;
    break;
  }
  const std::string name = a.NameOf(player);
  // Each move records Left for the old team and Joined for the new one, each naming the other
  // team.
  a.Record.Players.push_back({Kind::Left, from.first, name, 0, 0, -1, toTeam});
  a.Record.Players.push_back({Kind::Joined, toTeam, name, 0, 0, -1, from.first});
  a.Moved.insert(name);
  // An empty line adds no transaction, so the return half of a trade shares the first half's line.
  if (!line.empty()) a.Record.TransactionLines.push_back(std::string(line));
}

void TradeAndClaim(Rng& rng, Advancing& a) {
  League& lg = a.Lg;
  const int n = static_cast<int>(lg.Teams.size());
  // Only fit scratches who are neither goalies nor suspended can be traded.
  const auto forward = [](const PlayerRecord& p) {
    return p.Status == league::kFitScratch && p.Position != kG && p.Suspension == 0;
  };
  const auto first = a.Choose(rng, forward);
  if (first.first < 0) return;
  // Adding 1 to n - 1 and wrapping never lands on the same team. Team 3 of 12 with a draw of 10
  // trades with team 1.
  const int otherTeam = (first.first + rng.Between(1, n - 1)) % n;
  std::pair<int, int> second{-1, -1};
  // The partner is the first eligible player by place on that team. With none, the trade is
  // skipped, but the claim below still runs.
  for (int p = 0; p < league::kRosterPlaces; ++p) {
    const PlayerRecord& pl =
        lg.Teams[static_cast<std::size_t>(otherTeam)].Places[static_cast<std::size_t>(p)];
    if (!pl.IsEmpty() && forward(pl) && !a.Moved.count(a.NameOf(pl))) {
      second = {otherTeam, p};
      break;
    }
  }
  if (second.first >= 0) {
    const std::string teamA =
        league::Condense(lg.Teams[static_cast<std::size_t>(first.first)].Record.TeamName.Raw());
    const std::string teamB =
        league::Condense(lg.Teams[static_cast<std::size_t>(otherTeam)].Record.TeamName.Raw());
    // The line is built before the moves, while both players still sit at their places.
    const std::string line = teamA + " trade " + a.NameOf(a.At(first)) + " to " + teamB + " for " +
                             a.NameOf(a.At(second)) + "<BR><BR>";
    Move(a, first, otherTeam, line);
    // The first team's vacated place is empty by now, so the returning player may take that very
    // place.
    Move(a, second, first.first, "");
  }

  // The oldest waiver entry is claimed by the team after the one that placed him.
  for (league::WaiverEntry& entry : lg.Waivers) {
    if (entry.ClaimingTeam != league::kNoPlayer) continue;
    const int from = entry.FromTeam;
    const std::pair<int, int> where{from, entry.RosterPlace};
    // An entry is passed over if its place no longer holds that player or if he has already moved
    // in this advance.
    if (a.At(where).PlayerName != entry.PlayerName || a.Moved.count(a.NameOf(a.At(where))))
      continue;
    // The next team index claims, wrapping to 0 after the last team.
    const int claiming = (from + 1) % n;
    entry.ClaimingTeam = static_cast<Byte>(claiming);
    entry.OwnerTeam = static_cast<Byte>(claiming);
    const std::string line =
        league::Condense(lg.Teams[static_cast<std::size_t>(claiming)].Record.TeamName.Raw()) +
        " claim " + a.NameOf(a.At(where)) + " from " +
        league::Condense(lg.Teams[static_cast<std::size_t>(from)].Record.TeamName.Raw()) +
        " on waivers<BR><BR>";
    Move(a, where, claiming, line);
    // Only one claim, and only on the first day, since Advance calls this on day 1 alone.
    break;
  }
}

// The players' day: one injury, one healing, one suspension, three conditions, two skills.
void ChangePlayers(Rng& rng, Advancing& a, int daysLeft) {
  const auto healthy = [](const PlayerRecord& p) {
    return league::Assignment(p.Status) >= league::kScratches && league::Injury(p.Status) == 0 &&
           p.Suspension == 0;
  };
  // Each of the first three changes picks only players not yet moved and then marks the one
  // chosen, so no player gets two of them or another change that marks.
  if (const auto who = a.Choose(rng, healthy); who.first >= 0) {
    PlayerRecord& p = a.At(who);
    const int injury = rng.Between(1, 6);
    p.Status = league::MakeStatus(league::Assignment(p.Status), injury);
    a.Record.Players.push_back({Kind::Injured, who.first, a.NameOf(p), 0, injury});
    a.Moved.insert(a.NameOf(p));
  }
  const auto injured = [](const PlayerRecord& p) { return league::Injury(p.Status) != 0; };
  if (const auto who = a.Choose(rng, injured); who.first >= 0) {
    PlayerRecord& p = a.At(who);
    // Recorded before the status is cleared, since Before reads the injury.
    a.Record.Players.push_back({Kind::Healed, who.first, a.NameOf(p), league::Injury(p.Status), 0});
    p.Status = league::MakeStatus(league::Assignment(p.Status), 0);
    a.Moved.insert(a.NameOf(p));
  }
  if (const auto who = a.Choose(rng, healthy); who.first >= 0) {
    PlayerRecord& p = a.At(who);
    // Longer than the days left, so it is still running at the end.
    p.Suspension = static_cast<Byte>(daysLeft + rng.Between(1, 3));
    // For example, with 3 days left the suspension runs 4 to 6 games, and later rounds take off at
    // most 3.
    a.Record.Players.push_back({Kind::Suspended, who.first, a.NameOf(p), 0, p.Suspension});
    a.Moved.insert(a.NameOf(p));
  }
  const auto anyone = [](const PlayerRecord&) { return true; };
  // Condition and skill changes do not mark the player. The same player can be picked again on a
  // later day, and Find then updates the change already recorded.
  for (int i = 0; i < 3; ++i) {
    const auto who = a.Choose(rng, anyone);
    if (who.first < 0) break;
    PlayerRecord& p = a.At(who);
    const int shift = rng.Between(3, 12);
    const int before = p.Condition;
    p.Condition = Clamp(before + (rng.Percent(50) ? shift : -shift), 1, 100);
    if (PlayerChange* c = a.Find(Kind::Condition, a.NameOf(p))) {
      c->After = p.Condition;
    } else {
      a.Record.Players.push_back({Kind::Condition, who.first, a.NameOf(p), before, p.Condition});
    }
  }
  for (int i = 0; i < 2; ++i) {
    const auto who = a.Choose(rng, anyone);
    if (who.first < 0) break;
    PlayerRecord& p = a.At(who);
    const int skill = rng.Between(0, league::kSkillCount - 1);
    // A skill holding kNoPlayer is left alone, and the attempt still counts as one of the two.
    if (p.Skills[static_cast<std::size_t>(skill)] == league::kNoPlayer) continue;
    const int before = p.Skills[static_cast<std::size_t>(skill)];
    const int step = rng.Between(1, 3);
    p.Skills[static_cast<std::size_t>(skill)] =
        Clamp(before + (rng.Percent(50) ? step : -step), 15, 99);
    if (PlayerChange* c = a.Find(Kind::Skill, a.NameOf(p), skill)) {
      c->After = p.Skills[static_cast<std::size_t>(skill)];
    } else {
      a.Record.Players.push_back({Kind::Skill, who.first, a.NameOf(p), before,
                                  p.Skills[static_cast<std::size_t>(skill)], skill});
    }
  }
}

AdvanceRecord Advance(League& lg, std::uint32_t seed, int days) {
  AdvanceRecord record;
  record.Days = days;
  record.Teams.resize(lg.Teams.size());
  // Moved and SuspendedAtStart last for the whole advance, across all its days.
  Advancing a{lg, record, {}, {}};
  for (int day = 1; day <= days; ++day) {
    Rng rng(seed * 104729ull + static_cast<std::uint64_t>(day) * 7907ull);
    PlayRound(rng, a);
    // Only day 1 trades and claims, after its round is played and before the players' changes.
    if (day == 1) TradeAndClaim(rng, a);
    // days - day is the number of rounds still to come, which lets a new suspension outlast the
    // advance.
    ChangePlayers(rng, a, days - day);
  }
  // Changes that came back to where they began are no changes.
  std::erase_if(record.Players, [](const PlayerChange& c) {
    return (c.What == Kind::Condition || c.What == Kind::Skill) && c.Before == c.After;
  });
  // The advance's lines go after the league's earlier ones in the transactions.
  for (const std::string& line : record.TransactionLines) lg.Transactions.push_back(line);
  return record;
}

// ---- Writing -----------------------------------------------------------------

void Add(Bytes& out, const Bytes& record) { out.insert(out.end(), record.begin(), record.end()); }

// Copies the characters as raw bytes, with no terminator or length.
void AddText(Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

void AddLine(Bytes& out, std::string_view raw) {
  AddText(out, raw);
  AddText(out, "\r\n");
}

// Low byte first: 300 writes 44 and then 1.
void AddI16(Bytes& out, int v) {
  out.push_back(static_cast<Byte>(v & 0xFF));
  out.push_back(static_cast<Byte>((v >> 8) & 0xFF));
}

// Going through uint32 makes a negative value write its two's-complement bytes, low byte first.
void AddI32(Bytes& out, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<Byte>((u >> (8 * i)) & 0xFF));
}

struct OutFile {
  // Includes the leading dot, since WriteSampleLeague appends it to the base path as it stands.
  std::string Extension;
  Bytes Contents;
};

std::vector<OutFile> Files(const League& lg, std::uint32_t seed) {
  // A generator of its own for the invented bytes, so writing draws nothing from the league's
  // sequences.
  Rng rng(seed * 7919ull + 17);
  const int n = static_cast<int>(lg.Teams.size());
  std::vector<OutFile> files;

  // Records of each kind are joined in team order. The roster file holds every place of every
  // team, empty places included.
  Bytes lge = league::Encode(lg.Record), tms, ros, pct, frm, drs, wvr;
  for (const Team& team : lg.Teams) {
    Add(tms, league::Encode(team.Record));
    for (const PlayerRecord& p : team.Places) Add(ros, league::Encode(p));
    Add(pct, league::Encode(team.Prospects));
    Add(frm, league::Encode(team.Farm));
  }
  for (const auto& entry : lg.Pool) Add(drs, league::Encode(entry));
  for (const auto& entry : lg.Waivers) Add(wvr, league::Encode(entry));
  files.push_back({".lge", lge});
  files.push_back({".tms", tms});
  files.push_back({".ros", ros});
  files.push_back({".pct", pct});
  files.push_back({".frm", frm});
  files.push_back({".drs", drs});
  files.push_back({".wvr", wvr});
  // A default playoff record, with PlayoffsOn false in the league record.
  files.push_back({".plf", league::Encode(league::PlayoffRecord{})});

  Bytes tra, htr, eml;
  for (const std::string& line : lg.Transactions) AddLine(tra, line);
  for (const std::string& line : lg.WaiverLog) AddLine(htr, line);
  for (int t = 0; t < n; ++t) {
    // Teams 5, 12, 19 and so on get no line.
    if (t % 7 == 5) continue;  // a few owners have given no address
    // Each line is the team index, a comma and an address built from the two-digit one-based team
    // number.
    AddLine(eml, std::to_string(t) + ",gm" + TwoDigits(t + 1) + "@frostfall.example");
  }
  files.push_back({".tra", tra});
  files.push_back({".htr", htr});
  files.push_back({".eml", eml});

  // Files of the league administration, carried by the editor: plausible bytes.
  Bytes dft;  // draft list: records starting with a Text(22) name
  // Each draft entry is a 22-byte name, position, age and 13 ratings, padded with zeros to the
  // record length the league's file list gives.
  constexpr std::size_t kDraftLength = league::KindOf(".dft").RecordLength;
  for (const std::string& name : lg.Draft) {
    league::Text<22> text;
    text.Store(name);
    AddText(dft, text.Raw());
    dft.push_back(static_cast<Byte>(rng.Between(0, 4)));    // position
    dft.push_back(static_cast<Byte>(rng.Between(17, 19)));  // age
    for (int k = 0; k < 13; ++k) dft.push_back(static_cast<Byte>(rng.Between(30, 75)));
    dft.resize(dft.size() + kDraftLength - 22 - 2 - 13, 0);
  }
  Bytes dpk;  // draft picks: 256 entries of 6 bytes per team
  for (int t = 0; t < n; ++t) {
    Bytes record(league::KindOf(".dpk").RecordLength, 0);
    // Fourteen picks per team, as two seasons of seven rounds, so e = 9 is season 1, round 3. The
    // original team keeps a pick with 90 in 100; otherwise a random team, possibly the same one,
    // holds it.
    for (int e = 0; e < 14; ++e) {
      const auto at = static_cast<std::size_t>(6 * e);
      record[at] = static_cast<Byte>(e / 7);          // season
      record[at + 1] = static_cast<Byte>(e % 7 + 1);  // round
      record[at + 2] = static_cast<Byte>(t);          // original team
      record[at + 3] = static_cast<Byte>(rng.Percent(90) ? t : rng.Between(0, n - 1));
    }
    Add(dpk, record);
  }
  Bytes scd;  // schedule: round, home, away, and the score once played
  for (const Game& g : lg.Schedule) {
    // Rounds are written one-based in two bytes, and an unplayed score as 255.
    AddI16(scd, g.Round + 1);
    scd.push_back(static_cast<Byte>(g.Home));
    scd.push_back(static_cast<Byte>(g.Away));
    scd.push_back(static_cast<Byte>(g.HomeGoals < 0 ? 255 : g.HomeGoals));
    scd.push_back(static_cast<Byte>(g.AwayGoals < 0 ? 255 : g.AwayGoals));
  }
  Bytes coa;  // coaches database: name, pay and four ratings
  for (const Team& team : lg.Teams) {
    AddText(coa, team.Record.Coach.CoachName.Raw());
    AddI32(coa, team.Record.Coach.CoachPay);
    for (int k = 0; k < 4; ++k) coa.push_back(static_cast<Byte>(rng.Between(40, 90)));
  }
  Bytes fas, rec, csr;
  for (int i = 0; i < 64; ++i) fas.push_back(static_cast<Byte>(rng.Between(0, 99)));
  for (int i = 0; i < 40; ++i) rec.push_back(static_cast<Byte>(rng.Between(0, 200)));
  for (int t = 0; t < n; ++t) {
    const auto& r = lg.Teams[static_cast<std::size_t>(t)].Record;
    csr.push_back(r.Wins);
    csr.push_back(r.Losses);
    csr.push_back(r.Ties);
    csr.push_back(static_cast<Byte>(t));
    AddI16(csr, r.GoalsFor);
    AddI16(csr, r.GoalsAgainst);
  }
  Bytes pri;  // draft priority: team indexes
  for (int t = n - 1; t >= 0; --t) pri.push_back(static_cast<Byte>(t));
  files.push_back({".dft", dft});
  files.push_back({".dpk", dpk});
  files.push_back({".scd", scd});
  files.push_back({".coa", coa});
  files.push_back({".fas", fas});
  files.push_back({".rec", rec});
  files.push_back({".csr", csr});
  files.push_back({".pri", pri});
  return files;
}

}  // namespace

// MakeTeams stores this as each team's lineup password: team 0 gets puck01, team 11 puck12.
std::string SamplePassword(int team) { return "puck" + TwoDigits(team + 1); }

league::Status WriteSampleLeague(const std::filesystem::path& base, const Options& options,
                                 AdvanceRecord* record) {
  // All options are checked before anything is built, so a refused call writes no file.
  if (options.Teams < 2 || options.Teams > league::kMaxTeams) {
    return league::Error{"sample league: " + std::to_string(options.Teams) +
                         " teams; a league has 2 to 50"};
  }
  // An empty file name is refused, and so is default in any letter case, so Default and DEFAULT
  // fail too.
  if (base.filename().empty() || Lower(base.filename().string()) == "default") {
    return league::Error{"sample league: the base name \"" + base.filename().string() +
                         "\" is not allowed"};
  }
  if (options.Advance < 0 || options.Advance > 20) {
    return league::Error{"sample league: an advance of " + std::to_string(options.Advance) +
                         " sim days; 0 to 20 are made"};
  }
  League lg = Build(options);
  // The advance runs even for 0 days and changes the league before Files encodes it, so the
  // written files include the sim days.
  AdvanceRecord advanced = Advance(lg, options.Seed, options.Advance);
  // record may be null, in which case the advance record is dropped.
  if (record) *record = std::move(advanced);
  const std::vector<OutFile> made = Files(lg, options.Seed);
  league::FileSystem& files = league::RealFileSystem();
  // Every file of a league, in the league's own list; one it lacks is a gap here.
  for (const league::LeagueFileKind& kind : league::kLeagueFiles) {
    // Files are written in the order of kLeagueFiles. An extension Files did not make stops with
    // an error, and any files already written stay.
    const auto file = std::find_if(made.begin(), made.end(), [&kind](const OutFile& f) {
      return f.Extension == kind.Extension;
    });
    if (file == made.end())
      return league::Error{"sample league: no " + std::string(kind.Extension)};
    std::filesystem::path path = base;
    // += appends to the file name itself, so base x/sample gives x/sample.lge rather than a new
    // path element.
    path += file->Extension;
    // The first failed write is returned as it is, and no later file is written.
    if (league::Status written = league::WriteReplace(files, path, file->Contents); !written) {
      return written;
    }
  }
  return {};
}

}  // namespace sample
