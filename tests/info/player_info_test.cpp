/*
 * Tests the player card. Each fixture test puts a record in place 7 of the session's loaded team
 * slot, opens info::PlayerInfo on a fake form, and checks captions, visibility and the toolkit's
 * messages. Skaters and goalies share the same labels: the goalie layout swaps captions and hides
 * hits and GT. Parameterised suites check ratio rounding and availability text, and FormatHeight,
 * FormatThousands and ShownSalary are called directly. The season tests give the session a fake
 * league history and check the chart, the sim-day table, and the note shown when no season was
 * kept.
 */
#include "info/player_info.h"

#include <gtest/gtest.h>

#include <ctime>
#include <map>

#include "info/player_info_controls.h"
#include "ratings/ratings.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace {

namespace ctl = info::player_info_controls;

using Captions = std::map<std::string_view, std::string>;  // label -> caption

class PlayerInfoTest : public ::testing::Test {
 protected:
  // Team 2 is named so the title can show it, and place 7 is the current player. A farm player
  // needs 50 games before his full salary shows.
  PlayerInfoTest() : session(dir.Path()) {
    session.Teams[2].TeamName.Store("Owls");
    session.CurrentTeam = 2;
    session.CurrentPlayer = 7;
    session.League.FarmSalaryGames = 50;
  }

  // The card reads the current player from slot 0 of the loaded teams, so the tests write the
  // record there.
  league::PlayerRecord& Player() { return session.TeamSlots[0].Places[7]; }

  // Each call builds a new card over the same form, so captions from an earlier card remain unless
  // Load rewrites them. The goalie-then-skater test depends on this.
  void Open() {
    card = std::make_unique<info::PlayerInfo>(session, form, toolkit);
    card->Load();
  }
  // Index −1 picks a single label; other indices pick one member of an indexed set such as the
  // skills.
  std::string Caption(std::string_view name, int index = -1) {
    return form.GetLabel(name, index).caption;
  }
  void ExpectCaptions(const Captions& expected) {
    for (const auto& [name, caption] : expected) EXPECT_EQ(Caption(name), caption) << name;
  }
  bool Visible(std::string_view name) { return form.GetLabel(name).visible; }

  test::TempDir dir;
  app::Session session;
  test::FakeForm form{ctl::kControls};
  test::FakeToolkit toolkit;
  std::unique_ptr<info::PlayerInfo> card;
};

// Skills 0 to 12 hold 50 to 62, except skill 12, which is set to 255 and shown as n/a. Position 1
// and hand 0 show as LW and L, and status 200 with no suspension reads Healthy.
league::PlayerRecord Skater() {
  league::PlayerRecord p;
  p.PlayerName.Store("Jo Smith");
  p.Position = 1;
  p.Number = 17;
  p.Hand = 0;
  p.Height = 73;
  p.Weight = 190;
  p.Age = 27;
  p.Status = 200;
  p.Condition = 0;
  for (int k = 0; k < 13; ++k)
    p.Skills[static_cast<std::size_t>(k)] = static_cast<league::Byte>(50 + k);
  p.Skills[12] = 255;
  p.Salary = 450000;
  p.Contract = 3;
  p.GamesPlayed = 60;
  p.GoalsOrGoaliePim = 12;
  p.Assists = 20;
  p.PlusMinusOrMinutes = -4;
  p.PimOrGoalsAgainst = 33;
  p.ShotsOrShotsAgainst = 80;
  p.PPGoalsOrShutouts = 3;
  p.SHGoalsOrWins = 1;
  p.GWGoalsOrLosses = 2;
  p.GTGoalsOrTies = 4;
  p.Hits = 101;
  p.Birthplace.Store("SWE");
  return p;
}

// Reuses the skater but gives the shared statistic fields their goalie meanings, as the field
// comments say. Position 4 selects the goalie layout.
league::PlayerRecord Goalie() {
  league::PlayerRecord p = Skater();
  p.PlayerName.Store("Net Minder");
  p.Position = 4;
  p.Rookie = league::kTrue;
  p.Hand = 2;
  p.GoalsOrGoaliePim = 6;        // penalty minutes
  p.PlusMinusOrMinutes = 1800;   // minutes
  p.PimOrGoalsAgainst = 90;      // goals against
  p.ShotsOrShotsAgainst = 1000;  // shots against
  p.PPGoalsOrShutouts = 2;       // shutouts
  p.SHGoalsOrWins = 18;          // wins
  p.GWGoalsOrLosses = 9;         // losses
  p.GTGoalsOrTies = 3;           // ties
  return p;
}

TEST_F(PlayerInfoTest, ASkatersCard) {
  Player() = Skater();
  Open();
  EXPECT_EQ(form.caption, "Player Info");
  // Height 73 inches shows as 6 ft 1, a condition of 0 shows as 100, and the salary gets thousands
  // separators.
  ExpectCaptions({{ctl::kTitle, "Jo Smith (Owls)"},
                  {ctl::kExperience, "Veteran"},
                  {ctl::kPos, "LW"},
                  {ctl::kNum, "17"},
                  {ctl::kHD, "L"},
                  {ctl::kHgt, "6 ft 1"},
                  {ctl::kWgt, "190"},
                  {ctl::kAge, "27"},
                  {ctl::kSts, "Healthy"},
                  {ctl::kCon, "100"},
                  {ctl::kContract, "3"},
                  {ctl::kSalary, "450,000"},
                  {ctl::kBirthplace, "SWE"}});
  EXPECT_EQ(Caption(ctl::kSkills, 0), "50");
  EXPECT_EQ(Caption(ctl::kSkills, 9), "59");
  EXPECT_EQ(Caption(ctl::kSkills, 10), "60");
  EXPECT_EQ(Caption(ctl::kSkills, 12), "n/a");
  // Slot 13 shows the overall rating that ratings::Overall computes from the same record.
  EXPECT_EQ(Caption(ctl::kSkills, 13), std::to_string(ratings::Overall(Player())));

  // Points are goals plus assists (12 + 20 = 32), and Sh% is 12 / 80 = 15.0 to one decimal.
  ExpectCaptions({{ctl::kGPCaption, "GP"},       {ctl::kGP, "60"},
                  {ctl::kGCaption, "G"},         {ctl::kG, "12"},
                  {ctl::kACaption, "A"},         {ctl::kA, "20"},
                  {ctl::kPCaption, "P"},         {ctl::kP, "32"},
                  {ctl::kPIMCaption, "PIM"},     {ctl::kPIM, "33"},
                  {ctl::kPlusCaption, "+/-"},    {ctl::kPlus, "-4"},
                  {ctl::kPPCaption, "PPG"},      {ctl::kPP, "3"},
                  {ctl::kSHCaption, "SHG"},      {ctl::kSH, "1"},
                  {ctl::kGWCaption, "GW"},       {ctl::kGW, "2"},
                  {ctl::kGTCaption, "GT"},       {ctl::kGT, "4"},
                  {ctl::kShotsCaption, "Shots"}, {ctl::kShots, "80"},
                  {ctl::kShootCaption, "Sh%"},   {ctl::kShoot, "15.0"},
                  {ctl::kHitsCaption, "Hits"},   {ctl::kHits, "101"}});
  EXPECT_TRUE(Visible(ctl::kHits) && Visible(ctl::kHitsCaption) && Visible(ctl::kGT));
}

TEST_F(PlayerInfoTest, AGoaliesCardSwapsCaptionsAndHidesHitsAndGT) {
  Player() = Goalie();
  Open();
  // The goalie position shows as " G", with a leading space.
  ExpectCaptions({{ctl::kTitle, "Net Minder (Owls)"},
                  {ctl::kExperience, "Rookie"},
                  {ctl::kHD, "R"},
                  {ctl::kPos, " G"}});
  // GAA is goals against × 60 / minutes = 90 × 60 / 1800 = 3.00, and Sv% is (1000 − 90) / 1000 =
  // 0.910. The SH slot shows the 20 assists under the caption As.
  ExpectCaptions({{ctl::kGPCaption, "GP"},    {ctl::kGP, "60"},
                  {ctl::kGCaption, "W"},      {ctl::kG, "18"},
                  {ctl::kACaption, "L"},      {ctl::kA, "9"},
                  {ctl::kPCaption, "T"},      {ctl::kP, "3"},
                  {ctl::kPIMCaption, "GA"},   {ctl::kPIM, "90"},
                  {ctl::kPlusCaption, "GAA"}, {ctl::kPlus, "3.00"},
                  {ctl::kPPCaption, "PIM"},   {ctl::kPP, "6"},
                  {ctl::kSHCaption, "As"},    {ctl::kSH, "20"},
                  {ctl::kGWCaption, "SO"},    {ctl::kGW, "2"},
                  {ctl::kGTCaption, ""},      {ctl::kShotsCaption, "Shots"},
                  {ctl::kShots, "1000"},      {ctl::kShootCaption, "Sv%"},
                  {ctl::kShoot, "0.910"}});
  EXPECT_FALSE(Visible(ctl::kGT));
  EXPECT_FALSE(Visible(ctl::kHits));
  EXPECT_FALSE(Visible(ctl::kHitsCaption));
  // Skills 9 and 10 read N/A for a goalie.
  EXPECT_EQ(Caption(ctl::kSkills, 9), "N/A");
  EXPECT_EQ(Caption(ctl::kSkills, 10), "N/A");

  // The same window opened again on a skater shows the skater's layout.
  Player() = Skater();
  Open();
  ExpectCaptions({{ctl::kGCaption, "G"}, {ctl::kGTCaption, "GT"}, {ctl::kShootCaption, "Sh%"}});
  EXPECT_EQ(Caption(ctl::kSkills, 9), "59");
  EXPECT_TRUE(Visible(ctl::kGT) && Visible(ctl::kHits) && Visible(ctl::kHitsCaption));
}

struct RatioCase {
  const char* name;
  int position, goalsOrPim, minutes, against, shots;
  const char* plus;   // lblPlus
  const char* shoot;  // lblShoot
};

class RatioTest : public PlayerInfoTest, public ::testing::WithParamInterface<RatioCase> {};

// Each case overwrites the four ratio inputs on a fresh skater or goalie. For a skater, the
// minutes field is what shows as +/-, and goals over shots give Sh%.
TEST_P(RatioTest, ShowsTheRatiosOrTheirFallbacks) {
  const auto& c = GetParam();
  Player() = c.position == 4 ? Goalie() : Skater();
  Player().GoalsOrGoaliePim = static_cast<league::Byte>(c.goalsOrPim);
  Player().PlusMinusOrMinutes = static_cast<std::int16_t>(c.minutes);
  Player().PimOrGoalsAgainst = static_cast<std::int16_t>(c.against);
  Player().ShotsOrShotsAgainst = static_cast<std::int16_t>(c.shots);
  Open();
  EXPECT_EQ(Caption(ctl::kPlus), c.plus);
  EXPECT_EQ(Caption(ctl::kShoot), c.shoot);
}

// GoalieNoShots shows 0 for GAA and N/A for Sv%. GoalieNoMinutes shows N/A for GAA and 27 / 30 =
// 0.900 for Sv%. GoalieRounds gives 7 × 60 / 125 = 3.36 and 43 / 50 = 0.860. GoalieSaveHalf gives
// 197 × 60 / 1800 = 6.567, shown as 6.57, and 203 / 400 = 0.5075, shown as 0.508.
INSTANTIATE_TEST_SUITE_P(
    Cases, RatioTest,
    ::testing::Values(RatioCase{"Shooter", 0, 12, 5, 0, 80, "5", "15.0"},
                      RatioCase{"NoShots", 0, 12, 5, 0, 0, "5", "0.0"},
                      RatioCase{"Goalie", 4, 0, 1800, 90, 1000, "3.00", "0.910"},
                      RatioCase{"GoalieNoShots", 4, 0, 1800, 90, 0, "0", "N/A"},
                      RatioCase{"GoalieNoMinutes", 4, 0, 0, 3, 30, "N/A", "0.900"},
                      RatioCase{"GoalieRounds", 4, 0, 125, 7, 50, "3.36", "0.860"},
                      // Exact halves round away from zero: 6.25, 0.125 and 0.8125.
                      RatioCase{"ShooterHalfRoundsUp", 0, 1, 5, 0, 16, "5", "6.3"},
                      RatioCase{"GoalieHalvesRoundUp", 4, 0, 1440, 3, 16, "0.13", "0.813"},
                      // Halves that binary fractions miss: 26.25, 28.75, 1.275 and 0.5075.
                      RatioCase{"ShooterQuarterOf105", 0, 21, 5, 0, 80, "5", "26.3"},
                      RatioCase{"ShooterThreeQuarters", 0, 23, 5, 0, 80, "5", "28.8"},
                      RatioCase{"GoalieAverageHalf", 4, 0, 800, 17, 1000, "1.28", "0.983"},
                      RatioCase{"GoalieSaveHalf", 4, 0, 1800, 197, 400, "6.57", "0.508"},
                      // Only no minutes at all leaves nothing to divide by.
                      RatioCase{"GoalieNegativeMinutes", 4, 0, -1800, 90, 1000, "-3.00", "0.910"}),
    [](const auto& tc) { return std::string(tc.param.name); });

struct AvailabilityCase {
  int status, suspension;
  const char* text;
};

class AvailabilityTest : public ::testing::TestWithParam<AvailabilityCase> {};

// Injury takes precedence, so status 1 with a 5-game suspension still reads as injured.
TEST_P(AvailabilityTest, InjuryFirstThenSuspension) {
  league::PlayerRecord p;
  p.Status = static_cast<league::Byte>(GetParam().status);
  p.Suspension = static_cast<league::Byte>(GetParam().suspension);
  EXPECT_EQ(info::Availability(p), GetParam().text);
}

// Statuses 100 and 200 read Healthy unless suspended. 107 shows Injured followed by an empty code,
// and 150 and 255 share the same code.
INSTANTIATE_TEST_SUITE_P(Cases, AvailabilityTest,
                         ::testing::Values(AvailabilityCase{203, 0, "Injured 3W"},
                                           AvailabilityCase{107, 0, "Injured "},
                                           AvailabilityCase{150, 0, "Injured IN"},
                                           AvailabilityCase{255, 0, "Injured IN"},
                                           AvailabilityCase{1, 5, "Injured DD"},
                                           AvailabilityCase{200, 3, "Suspended 3 games"},
                                           AvailabilityCase{0, 1, "Suspended 1 games"},
                                           AvailabilityCase{100, 99, "Suspended 99 games"},
                                           AvailabilityCase{100, 0, "Healthy"}));

TEST(PlayerInfoFormat, HeightsSalariesAndThousands) {
  // Heights below 66 inches all show as 5 ft 6, so 0 and 65 read like 66.
  for (const auto& [inches, text] : std::map<int, std::string>{
           {0, "5 ft 6"}, {65, "5 ft 6"}, {66, "5 ft 6"}, {72, "6 ft 0"}, {73, "6 ft 1"}})
    EXPECT_EQ(info::FormatHeight(inches), text) << inches;
  // Numbers are padded to at least four digits, giving 0,005 and 0,000, and a minus sign goes
  // before the digits.
  for (const auto& [value, text] : std::map<long long, std::string>{{5, "0,005"},
                                                                    {500, "0,500"},
                                                                    {45000, "45,000"},
                                                                    {450000, "450,000"},
                                                                    {1234567, "1,234,567"},
                                                                    {-1234, "-1,234"},
                                                                    {0, "0,000"}})
    EXPECT_EQ(info::FormatThousands(value), text) << value;

  struct SalaryCase {
    int status, games;
    long long shown;
  };
  // Only statuses 0 and 3 under 50 games show a tenth of the salary. At 50 games, or with status
  // 100 or 200, the full 450,000 shows.
  for (const auto& c :
       {SalaryCase{0, 49, 45000}, SalaryCase{3, 49, 45000}, SalaryCase{0, 50, 450000},
        SalaryCase{100, 0, 450000}, SalaryCase{200, 0, 450000}}) {
    league::PlayerRecord p;
    p.Salary = 450000;
    p.Status = static_cast<league::Byte>(c.status);
    p.GamesPlayed = static_cast<league::Byte>(c.games);
    EXPECT_EQ(info::ShownSalary(p, 50), c.shown) << c.status << " " << c.games;
  }
}

TEST_F(PlayerInfoTest, AFarmPlayerShortOfTheGamesShowsATenthOfHisSalary) {
  Player() = Skater();
  Player().Status = 0;
  Player().GamesPlayed = 49;
  Open();
  EXPECT_EQ(Caption(ctl::kSalary), "45,000");
}

// Position 9 shows no position, status 199 gets the same injury text as 150, the overall is 0, and
// the card keeps the skater layout.
TEST_F(PlayerInfoTest, OutOfRangeCodesShowWithoutReadingPastTheTables) {
  Player() = Skater();
  Player().Position = 9;
  Player().Status = 199;
  Open();
  EXPECT_EQ(Caption(ctl::kPos), "");
  EXPECT_EQ(Caption(ctl::kSts), "Injured IN");
  EXPECT_EQ(Caption(ctl::kSkills, 13), "0");
  EXPECT_EQ(Caption(ctl::kGCaption), "G");  // laid out as a skater
}

// The first click gets no Yes, so nothing is marked and the card stays open.
TEST_F(PlayerInfoTest, ReleaseAsksAndMarksOnlyOnYes) {
  Player() = Skater();
  Open();
  form.GetButton(ctl::kRelease).Click();
  ASSERT_EQ(toolkit.messages.size(), 1u);
  // The name in the question keeps its stored padding.
  EXPECT_EQ(toolkit.messages[0].text, "Release Jo Smith              ");
  EXPECT_EQ(toolkit.messages[0].title, "Release Player");
  EXPECT_EQ(toolkit.messages[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(toolkit.messages[0].defaultButton, ui::Answer::No);
  EXPECT_EQ(Player().Released, 0);
  EXPECT_FALSE(form.closed);

  toolkit.answers = {ui::Answer::Yes};
  form.GetButton(ctl::kRelease).Click();
  // Yes sets Released to 1 and closes the card, yet LeagueChanged stays false.
  EXPECT_EQ(Player().Released, 1);
  EXPECT_TRUE(form.closed);
  EXPECT_FALSE(session.LeagueChanged);
}

TEST_F(PlayerInfoTest, TheCloseButtonClosesWithoutAQuestion) {
  Player() = Goalie();
  Open();
  form.GetButton(ctl::kClose).Click();
  EXPECT_TRUE(form.closed);
  EXPECT_TRUE(toolkit.messages.empty());
}

// ---- his season, from the league's history ---------------------------------------

// A history that knows three sim days of one player, and records what it was asked.
struct SeasonHistory : app::LeagueHistory {
  // Record and Kept do nothing here; the tests exercise only PlayerSeason.
  void Record(const std::string&, int, std::function<void(const std::string&)>) override {}
  void Kept(const std::string&, const std::string&, int, const std::string&) override {}
  std::vector<app::PlayerDay> PlayerSeason(const std::string& base, const std::string& league,
                                           const std::string& player, int team) const override {
    // Each query is logged as base|league|player|team, and only the two named players get days
    // back.
    asked.push_back(base + "|" + league + "|" + player + "|" + std::to_string(team));
    return player == "Jo Smith" || player == "Net Minder" ? days : std::vector<app::PlayerDay>{};
  }
  std::vector<app::PlayerDay> days;
  // This is mutable because PlayerSeason is const but still logs each query.
  mutable std::vector<std::string> asked;
};

// Builds one sim day. First marks a day whose figures are totals up to that day, which the table
// labels "to Dec 11".
app::PlayerDay Day(std::int64_t taken, bool first, int overall, int condition, int games,
                   int goalsOrPim, int assists, int plusOrMinutes, int pimOrAgainst,
                   int shotsOrAgainst, int shutouts, int wins, int losses, int ties, int hits) {
  app::PlayerDay d;
  d.Taken = taken, d.First = first, d.Overall = overall, d.Condition = condition;
  d.GamesPlayed = games, d.GoalsOrGoaliePim = goalsOrPim, d.Assists = assists;
  d.PlusMinusOrMinutes = plusOrMinutes, d.PimOrGoalsAgainst = pimOrAgainst;
  d.ShotsOrShotsAgainst = shotsOrAgainst, d.PPGoalsOrShutouts = shutouts;
  d.SHGoalsOrWins = wins, d.GWGoalsOrLosses = losses, d.GTGoalsOrTies = ties, d.Hits = hits;
  return d;
}

class PlayerSeasonTest : public PlayerInfoTest {
 protected:
  // The first day carries totals up to Dec 11 (20 games). The next two are single days, with the
  // overall rising 61, 62, 64 and the condition falling 100, 92, 85.
  PlayerSeasonTest() {
    session.History = &history;
    session.LeagueBase = "/leagues/frost";
    session.League.LeagueName.Store("Frost League");
    // Noon of three days in December, local time, so the dates do not hang on the zone.
    history.days = {Day(Noon(11), true, 61, 100, 20, 5, 7, 3, 10, 44, 0, 0, 1, 0, 30),
                    Day(Noon(12), false, 62, 92, 2, 1, 0, -1, 2, 5, 1, 1, 0, 1, 4),
                    Day(Noon(14), false, 64, 85, 1, 0, 2, 2, 0, 3, 0, 0, 0, 0, 2)};
  }
  static std::int64_t Noon(int december) {
    std::tm t{};
    t.tm_year = 2026 - 1900, t.tm_mon = 11, t.tm_mday = december, t.tm_hour = 12;
    // tm_mon 11 is December because months count from 0, and tm_isdst −1 lets mktime work out
    // daylight saving itself.
    t.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&t));
  }
  test::FakeChart& Chart() { return form.GetChart(ctl::kSeasonChart); }
  test::FakeTable& Days() { return form.GetTable(ctl::kSeasonDays); }
  test::FakeButton& DaysButton() { return form.GetButton(ctl::kDaysButton); }
  SeasonHistory history;
};

TEST_F(PlayerSeasonTest, TheChartShowsHisOverallAndConditionOverTheSeason) {
  Player() = Skater();
  Open();
  // The card asks the history once, with the league base, league name, player name and current
  // team.
  EXPECT_EQ(history.asked, std::vector<std::string>{"/leagues/frost|Frost League|Jo Smith|2"});
  ASSERT_EQ(Chart().series.size(), 2u);
  const auto* overall = Chart().Find("Overall");
  const auto* condition = Chart().Find("Condition");
  ASSERT_TRUE(overall && condition);
  EXPECT_EQ(overall->points,
            (std::vector<ui::ChartPoint>{{Noon(11), 61}, {Noon(12), 62}, {Noon(14), 64}}));
  EXPECT_EQ(condition->points,
            (std::vector<ui::ChartPoint>{{Noon(11), 100}, {Noon(12), 92}, {Noon(14), 85}}));
  // The chart's value axis is fixed at 0 to 100.
  EXPECT_EQ(std::make_pair(Chart().low, Chart().high), std::make_pair(0.0, 100.0));
  EXPECT_TRUE(Chart().visible);
  EXPECT_FALSE(Days().visible) << "the sim days only on demand";
  EXPECT_FALSE(Visible(ctl::kSeasonNote));
  EXPECT_TRUE(DaysButton().enabled);
}

TEST_F(PlayerSeasonTest, HisStatisticsBySimDayOnDemand) {
  const struct {
    const char* name;
    league::PlayerRecord player;
    std::vector<std::string> columns, first, last;
  } cases[] = {
      {"skater",
       Skater(),
       {"Sim day", "GP", "G", "A", "P", "+/-", "PIM", "Shots", "Hits", "OV", "CON"},
       {"to Dec 11", "20", "5", "7", "12", "3", "10", "44", "30", "61", "100"},
       {"Dec 14", "1", "0", "2", "2", "2", "0", "3", "2", "64", "85"}},
      {"goalie",
       Goalie(),
       {"Sim day", "GP", "W", "L", "T", "GA", "Shots", "SO", "OV", "CON"},
       {"to Dec 11", "20", "0", "1", "0", "10", "44", "0", "61", "100"},
       {"Dec 14", "1", "0", "0", "0", "0", "3", "0", "64", "85"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new form for each case keeps the first card's table state out of the second.
    form = test::FakeForm(ctl::kControls);  // each card opens in a window of its own
    Player() = c.player;
    Open();
    // The days button switches between chart and table, and its caption names the view it would
    // switch to.
    DaysButton().Click();
    EXPECT_TRUE(Days().visible);
    EXPECT_FALSE(Chart().visible);
    EXPECT_EQ(DaysButton().caption, "C&hart");
    EXPECT_EQ(Days().columns, c.columns);
    ASSERT_EQ(Days().RowCount(), 3);
    // The skater's first row has 12 points = 5 + 7. The goalie row reads wins, losses, ties, goals
    // against, shots against and shutouts from the same fields.
    for (std::size_t k = 0; k < c.columns.size(); ++k) {
      EXPECT_EQ(Days().Cell(0, static_cast<int>(k)), c.first[k]) << c.columns[k];
      EXPECT_EQ(Days().Cell(2, static_cast<int>(k)), c.last[k]) << c.columns[k];
    }
    // The dates sort by time, though "Dec 14" comes before "to Dec 11" as text.
    Days().ClickHeader(0);
    EXPECT_EQ(Days().Cell(0, 0), "to Dec 11");
    DaysButton().Click();
    EXPECT_TRUE(Chart().visible);
    EXPECT_FALSE(Days().visible);
    EXPECT_EQ(DaysButton().caption, "Sim &Days");
  }
}

TEST_F(PlayerSeasonTest, WithoutASeasonKeptTheCardSaysSo) {
  const struct {
    const char* name;
    bool history;
    const char* player;
  } cases[] = {{"no sim day of his", true, "Someone Else"}, {"no history kept", false, "Jo Smith"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Either no sim day for this player or no history at all gives an empty, hidden chart, a
    // hidden table, a visible non-empty note and a disabled days button.
    session.History = c.history ? &history : nullptr;
    Player() = Skater();
    Player().PlayerName.Store(c.player);
    Open();
    EXPECT_TRUE(Chart().series.empty());
    EXPECT_FALSE(Chart().visible);
    EXPECT_FALSE(Days().visible);
    EXPECT_TRUE(Visible(ctl::kSeasonNote));
    EXPECT_NE(Caption(ctl::kSeasonNote), "");
    EXPECT_FALSE(DaysButton().enabled);
  }
}

}  // namespace
