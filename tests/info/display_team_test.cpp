/*
 * Tests the read-only team view. Each test builds a league in an app::Session and writes the
 * working copies the view reads (rosters "swp.r", prospects "swp.p", e-mails "swp.e") into a
 * temporary directory. It then constructs info::DisplayTeam over a fake form and toolkit, calls
 * Load, and checks captions, colours, tool tips, button states, and the messages and modal windows
 * the toolkit recorded. Most tests start from WorkedExample, whose figures fix the expected money
 * and per-game values, and then change one input. Clicking fake buttons drives the view's
 * handlers, and toolkit.onShowModal lets a test act as the editor the view opens.
 */
#include "info/display_team.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "app/working_copies.h"
#include "info/display_team_controls.h"
#include "league/codecs.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace {

namespace ctl = info::display_team_controls;

using league::PlayerRecord;

// Team shown by the view. WriteRoster and WriteProspects also fill records kTeam - 1 and kTeam +
// 1, so with kTeam at 3 both neighbours exist.
constexpr int kTeam = 3;

// Builds a record with only the fields the team view counts, sums or averages. In the tests below,
// a suspension of 99 is what makes a player count as a holdout.
PlayerRecord Player(const std::string& name, int status, std::int32_t salary, int age = 25,
                    int height = 72, int weight = 200, int suspension = 0) {
  PlayerRecord p;
  p.PlayerName.Store(name);
  p.Status = static_cast<league::Byte>(status);
  p.Salary = salary;
  p.Age = static_cast<league::Byte>(age);
  p.Height = static_cast<league::Byte>(height);
  p.Weight = static_cast<league::Byte>(weight);
  p.Suspension = static_cast<league::Byte>(suspension);
  return p;
}

// A loaded league of 26 teams held in memory, with the working copies the
// team view reads written into a fresh application directory.
class DisplayTeamTest : public ::testing::Test {
 protected:
  // With ScheduledGames 1066 and 26 teams, each team plays 82 games. So after the 40 games of
  // WorkedExample, 42 remain. Of the 41 home games, 21 are played and 20 are left. Conference 1
  // and division 2 are the indices WorkedExample gives the team.
  DisplayTeamTest() {
    session.LeagueLoaded = true;
    league::LeagueRecord& lg = session.League;
    lg.TeamCount = 26;
    lg.ScheduledGames = 1066;  // 82 games per team
    lg.ScheduleMade = league::kTrue;
    lg.Conferences[1].ConfName.Store("Eastern");
    lg.Conferences[1].Divisions[2].DivName.Store("Atlantic");
    session.CurrentTeam = kTeam;
  }

  league::TeamRecord& Team() { return session.Teams[kTeam]; }

  // Places 0.. of the team in the rosters copy; the neighbouring teams get a
  // full roster so that a wrong record number shows.
  void WriteRoster(const std::vector<PlayerRecord>& players, int team = kTeam) {
    const auto put = [&](int record, const PlayerRecord& player) {
      PutRecord("swp.r", record, league::Encode(player));
    };
    // Each team owns 50 record numbers in the rosters copy, so place p of team t is record t × 50
    // + p. Places past the given players are written as empty records, which clears any roster
    // written before.
    for (int p = 0; p < league::kRosterPlaces; ++p) {
      const PlayerRecord record = p < static_cast<int>(players.size())
                                      ? players[static_cast<std::size_t>(p)]
                                      : PlayerRecord{};
      put(team * 50 + p, record);
      // Only for kTeam are both neighbours filled with status-200 players at 5,000,000. If the
      // view read team ± 1, its counts and payroll would change visibly.
      if (team == kTeam) {
        const PlayerRecord other = Player("Neighbour", 200, 5000000);
        put((team - 1) * 50 + p, other);
        put((team + 1) * 50 + p, other);
      }
    }
  }

  void WriteProspects(int count) {
    league::ProspectList list;
    for (int i = 0; i < count; ++i)
      list.ProspectNames[static_cast<std::size_t>(i * 3)].Store("Kid");
    // The records on either side are full in every entry, so reading the wrong record would show a
    // full count.
    league::ProspectList others;
    for (auto& name : others.ProspectNames) name.Store("Other");
    PutRecord("swp.p", kTeam - 1, league::Encode(others));
    PutRecord("swp.p", kTeam, league::Encode(list));
    PutRecord("swp.p", kTeam + 1, league::Encode(others));
  }

  // Record `index` (from 0) of a working copy, whatever its length.
  void PutRecord(const char* copy, int index, const league::Bytes& bytes) {
    // The byte offset is index times the encoded length, so all records of one copy must encode to
    // the same size. The 64-bit cast keeps the product from overflowing int.
    ASSERT_TRUE(app::swap::WriteBlock(session.Files, session.SwapFile(copy),
                                      static_cast<std::uint64_t>(index) * bytes.size(), bytes)
                    .Ok());
  }

  void WriteEmails(const std::string& text) {
    // Each char becomes one byte with no conversion, so a \xE9 in the text is stored as a single
    // Latin-1 byte; the caf\xE9 e-mail case relies on this.
    const std::vector<league::Byte> bytes(text.begin(), text.end());
    ASSERT_TRUE(session.Files.WritePlain(session.SwapFile("swp.e"), bytes).Ok());
  }

  // The worked example: 20 pros earning 20,000,000, 3 farm players at a tenth
  // of 1,000,000 each, 10 prospects, a coach at 500,000.
  void WorkedExample() {
    // Payroll per game is (20 × 1,000,000 + 3 × 100,000 + 15,000 for prospects + 250,000, half the
    // coach) / 84 = 20,565,000 / 84 = 244,821. Over 42 games that is 10,282,500, and 20 home games
    // at 500,000 bring 10,000,000. So the balance is 1,000,000 + 10,000,000 − 10,282,500 =
    // 717,500.
    league::TeamRecord& t = Team();
    t.TeamName.Store("Comets");
    // The owner is stored as Latin-1 bytes and expected back as UTF-8 é, so the view converts
    // stored text when it shows it.
    t.Owner.Store("Ren\xE9 Dupr\xE9");
    t.MessagingId.Store("icq123");
    t.LineupPassword.Store("puck");
    t.Abbrev.Store("COM");
    t.Arena.Store("Harbour Gardens");
    t.Seats = 17500;
    t.TicketPrice = 45;
    t.Conference = 1;
    t.Division = 2;
    t.Cash = 1000000;
    t.Coach.CoachName.Store("Mike Bench");
    t.Coach.CoachPay = 500000;
    // Wins, losses and ties sum to the 40 games played, which divide the totals. Shots are 1260 /
    // 40 = 31.5 and 1148 / 40 = 28.7, and penalty minutes are 540 / 40 = 13.5.
    t.Wins = 20;
    t.Losses = 15;
    t.Ties = 5;
    t.GoalsFor = 120;
    t.GoalsAgainst = 110;
    // A power play of 23 goals in 98 chances is 23.47 and is expected as 23.4, cut rather than
    // rounded. The penalty kill is 100 − 17 / 100 × 100 = 83.0.
    t.PowerPlays = 98;
    t.PowerPlayGoals = 23;
    t.TimesShorthanded = 100;
    t.PowerPlayGoalsAgainst = 17;
    t.ShotsFor = 1260;
    t.ShotsAgainst = 1148;
    t.PenaltyMinutes = 540;
    t.HomeGamesPlayed = 21;
    t.GateRevenue = 500000;
    session.FarmTeams[kTeam].FarmName.Store("Springfield");

    std::vector<PlayerRecord> players;
    for (int i = 0; i < 20; ++i) {
      // Even pros are 25, 72 and 200 and odd ones 27, 74 and 203, so the pro averages come to
      // 26.0, 73.0 and 201.5.
      const bool even = i % 2 == 0;
      players.push_back(Player("Pro " + std::to_string(i), even ? 200 : 100, 1000000,
                               even ? 25 : 27, even ? 72 : 74, even ? 200 : 203));
    }
    // Status 0 puts these players on the farm, where each adds a tenth of his 1,000,000 to the
    // payroll.
    for (int i = 0; i < 3; ++i) players.push_back(Player("Farm " + std::to_string(i), 0, 1000000));
    WriteRoster(players);
    WriteProspects(10);
    WriteEmails("3,gm@comets.example\r\n");
  }

  std::string Shown(std::string_view label) { return form.GetLabel(label).caption; }

  test::TempDir dir;
  app::Session session{dir.Path()};
  test::FakeForm form{ctl::kControls};
  test::FakeToolkit toolkit;
};

TEST_F(DisplayTeamTest, WorkedExampleShowsEveryValue) {
  WorkedExample();
  info::DisplayTeam view(session, form, toolkit);
  view.Load();

  // One loop checks every value label. The expected strings show that many text fields come back
  // padded with spaces to a fixed width.
  EXPECT_EQ(form.caption, "Team Info");
  const std::map<std::string_view, std::string> expected = {
      {ctl::kTeam, "Comets    "},
      {ctl::kConf, "Eastern     "},
      {ctl::kDiv, "Atlantic  "},
      {ctl::kAbbrev, "COM"},
      {ctl::kOwner, "Ren\u00e9 Dupr\u00e9               "},
      {ctl::kEmail, "gm@comets.example"},
      {ctl::kICQ, "icq123      "},
      {ctl::kArena, "Harbour Gardens               "},
      {ctl::kSeats, "17500"},
      {ctl::kTicket, "45"},
      {ctl::kPassword, "puck      "},
      {ctl::kCoach, "Mike Bench            "},
      {ctl::kFarmTeam, "Springfield    "},
      {ctl::kGP, "40"},
      {ctl::kW, "20"},
      {ctl::kL, "15"},
      {ctl::kT, "5"},
      {ctl::kGF, "120"},
      {ctl::kGA, "110"},
      {ctl::kPP, "23.4"},
      {ctl::kPK, "83.0"},
      {ctl::kSF, "31.5"},
      {ctl::kSA, "28.7"},
      {ctl::kPIM, "13.5"},
      {ctl::kAvgAge, "26.0"},
      {ctl::kAvgHgt, "73.0"},
      {ctl::kAvgWgt, "201.5"},
      {ctl::kPro, "20"},
      {ctl::kFarm, "3"},
      {ctl::kPros, "10"},
      {ctl::kHoldout, "0"},
      {ctl::kCurFin, "$1,000,000"},
      {ctl::kHome, "20"},
      {ctl::kRev, "$500,000"},
      {ctl::kEst, "$10,000,000"},
      {ctl::kGR, "42"},
      {ctl::kExpGame, "$244,821"},
      {ctl::kProjExp, "$10,282,500"},
      {ctl::kProjBal, "$717,500"},
  };
  for (const auto& [label, text] : expected) EXPECT_EQ(Shown(label), text) << label;
  // A positive projected balance is white; BalanceIsRedOnlyBelowZero covers the boundary at zero.
  EXPECT_EQ(form.GetLabel(ctl::kProjBal).color, ui::kWhite);
  EXPECT_TRUE(form.GetLabel(ctl::kTeam).bold);

  // Fixed captions in yellow beside bold white values, and the tool tips.
  for (const ctl::TeamField& field : ctl::kFields) {
    // Each kFields entry pairs a yellow caption label with a bold value label, and the caption
    // text comes from the same table.
    EXPECT_EQ(form.GetLabel(field.CaptionName).caption, field.Caption);
    EXPECT_EQ(form.GetLabel(field.CaptionName).color, ui::kYellow);
    EXPECT_TRUE(form.GetLabel(field.Value).bold) << field.Value;
  }
  const std::map<std::string_view, std::string> tips = {
      {ctl::kOwner, "General Manager/Owner's name"},
      {ctl::kEmail, "Owner/GM's email address."},
      {ctl::kICQ, "Instant Messaging Identifier, if not email address."},
      {ctl::kCoach, "Head Coach of the team."},
      {ctl::kArena, "Arena Name"},
      {ctl::kSeats, "Maximum arena capacity."},
      {ctl::kTicket, "Average Ticket price per seat"},
      {ctl::kPassword, "Lineup password"},
      {ctl::kFarmTeam, "Farm Team Name"},
      {ctl::kCurFin, "Current cash on hand balance"},
  };
  for (const auto& [label, tip] : tips) EXPECT_EQ(form.GetLabel(label).toolTip, tip) << label;
  // The IMID caption carries the same tip as its value label.
  EXPECT_EQ(form.GetLabel(ctl::kICQCaption).toolTip, tips.at(ctl::kICQ));  // the IMID caption
  EXPECT_EQ(form.GetButton(ctl::kCoachButton).toolTip, "View Coach attributes");

  // Read-only: nothing written, nothing marked.
  EXPECT_FALSE(session.LeagueChanged);
  // Load must leave the league unmarked and the team record as it was.
  EXPECT_EQ(Team().Wins, 20);
}

// Huge per-game figures show in full; totals that are no number show "n/a";
// the special teams come from the integers (201 goals in 200 chances is
// 100.5, not 100.4).
TEST_F(DisplayTeamTest, HugeAndDamagedTotalsAndPercentagesFromTheIntegers) {
  // At 40 games, 100,000,000 shots is 2,500,000.0 a game and is shown in full, while an infinite
  // or NaN total shows n/a. Computed from the integers, 201 goals in 200 chances gives exactly
  // 100.5.
  WorkedExample();  // 40 games played
  Team().ShotsFor = 100000000.0f;
  Team().ShotsAgainst = -std::numeric_limits<float>::infinity();
  Team().PenaltyMinutes = std::numeric_limits<float>::quiet_NaN();
  Team().PowerPlays = 200;
  Team().PowerPlayGoals = 201;
  info::DisplayTeam view(session, form, toolkit);
  view.Load();
  EXPECT_EQ(Shown(ctl::kSF), "2500000.0");
  EXPECT_EQ(Shown(ctl::kSA), "n/a");
  EXPECT_EQ(Shown(ctl::kPIM), "n/a");
  EXPECT_EQ(Shown(ctl::kPP), "100.5");
}

// A rosters copy that cannot be read: the failure is reported, the players of
// the team read before are not shown under this team's name, and the editors,
// which would work on them, stay closed.
TEST_F(DisplayTeamTest, ATeamThatCannotBeReadIsReportedAndShowsNoStaleFigures) {
  WorkedExample();
  // Fills the loaded slot with players from an earlier team. A view that kept them after a failed
  // read would show 30 pros at 9,000,000 each.
  for (int p = 0; p < 30; ++p)
    session.TeamSlots[0].Places[static_cast<std::size_t>(p)] = Player("Stale", 200, 9000000);
  // Replacing the rosters copy with a directory of the same name makes the read fail while the
  // path still exists.
  std::filesystem::remove(session.SwapFile("swp.r"));
  std::filesystem::create_directory(session.SwapFile("swp.r"));
  info::DisplayTeam view(session, form, toolkit);
  view.Load();

  // Exactly one critical message is expected. It is titled like the window, starts with a fixed
  // sentence and names the copy that failed.
  ASSERT_EQ(toolkit.messages.size(), 1u);
  EXPECT_EQ(toolkit.messages[0].title, "Team Info");
  EXPECT_EQ(toolkit.messages[0].icon, ui::Icon::Critical);
  EXPECT_EQ(toolkit.messages[0].text.rfind("The team could not be loaded.\n\n", 0), 0u);
  EXPECT_NE(toolkit.messages[0].text.find("swp.r"), std::string::npos) << toolkit.messages[0].text;
  // Every figure derived from the roster stays blank.
  for (const std::string_view label :
       {ctl::kPro, ctl::kFarm, ctl::kPros, ctl::kHoldout, ctl::kAvgAge, ctl::kAvgHgt, ctl::kAvgWgt,
        ctl::kExpGame, ctl::kProjExp, ctl::kProjBal})
    EXPECT_EQ(Shown(label), "") << label;
  // What the team record itself holds is this team's and shows.
  EXPECT_EQ(Shown(ctl::kTeam), "Comets    ");
  EXPECT_EQ(Shown(ctl::kGP), "40");
  EXPECT_EQ(Shown(ctl::kCurFin), "$1,000,000");
  // The lines and roster editors stay disabled because the players they would work on were never
  // read.
  EXPECT_FALSE(form.GetButton(ctl::kLinesButton).enabled);
  EXPECT_FALSE(form.GetButton(ctl::kRosterButton).enabled);
}

TEST_F(DisplayTeamTest, WithoutALeagueOnlyTheFixedCaptionsShow) {
  WorkedExample();
  // An unloaded league with default records builds no e-mail list and leaves every value label
  // blank, so only the fixed captions show.
  session.LeagueLoaded = false;
  session.League = app::DefaultLeague();
  info::DisplayTeam view(session, form, toolkit);
  view.Load();

  EXPECT_TRUE(view.TeamEmails().empty());
  EXPECT_EQ(Shown(ctl::kTeam), "");
  for (const ctl::TeamField& field : ctl::kFields) {
    EXPECT_EQ(Shown(field.Value), "") << field.Value;
    EXPECT_EQ(Shown(field.CaptionName), field.Caption);
  }
}

TEST_F(DisplayTeamTest, WithoutAScheduleTheSeasonRecordIsClearedAndNothingIsProjected) {
  WorkedExample();
  // Without a schedule, games remaining show 82, nothing is projected, and the balance equals the
  // cash.
  session.League.ScheduleMade = league::kFalse;
  {
    info::DisplayTeam view(session, form, toolkit);
    view.Load();
  }
  // The stored record is shown once ...
  EXPECT_EQ(Shown(ctl::kGP), "40");
  EXPECT_EQ(Shown(ctl::kW), "20");
  EXPECT_EQ(Shown(ctl::kL), "15");
  EXPECT_EQ(Shown(ctl::kT), "5");
  EXPECT_EQ(Shown(ctl::kSF), "1260.0");  // divided by 1
  EXPECT_EQ(Shown(ctl::kEst), "$0,000");
  EXPECT_EQ(Shown(ctl::kProjExp), "$0,000");
  EXPECT_EQ(Shown(ctl::kGR), "82");
  EXPECT_EQ(Shown(ctl::kProjBal), "$1,000,000");
  // ... but the loaded league holds zeros, unmarked, and the next opening shows them.
  EXPECT_EQ(Team().Wins + Team().Losses + Team().Ties, 0);
  EXPECT_FALSE(session.LeagueChanged);
  // A fresh form is used because the first form still holds the first view's captions.
  test::FakeForm again{ctl::kControls};
  info::DisplayTeam reopened(session, again, toolkit);
  reopened.Load();
  EXPECT_EQ(again.GetLabel(ctl::kGP).caption, "0");
  EXPECT_EQ(again.GetLabel(ctl::kW).caption, "0");
}

TEST_F(DisplayTeamTest, DuringThePlayoffsTheBalanceIsTheCash) {
  WorkedExample();
  // In the playoffs, estimated revenue and projected expenses are $0,000 while the per-game
  // expense and games remaining still show, so the balance is just the cash.
  session.League.PlayoffsOn = league::kTrue;
  info::DisplayTeam view(session, form, toolkit);
  view.Load();
  EXPECT_EQ(Shown(ctl::kEst), "$0,000");
  EXPECT_EQ(Shown(ctl::kProjExp), "$0,000");
  EXPECT_EQ(Shown(ctl::kExpGame), "$244,821");
  EXPECT_EQ(Shown(ctl::kGR), "42");
  EXPECT_EQ(Shown(ctl::kProjBal), "$1,000,000");
}

TEST_F(DisplayTeamTest, BalanceIsRedOnlyBelowZero) {
  // Each case opens a fresh form, so a colour left from an earlier case cannot let a check pass.
  // −1 shows as −$0,001: the sign goes before the dollar and the digits are padded to four.
  const struct {
    std::int32_t cash;
    const char* shown;
    ui::Rgb color;
  } cases[] = {
      {-250000, "-$250,000", ui::kRed},
      {-1, "-$0,001", ui::kRed},
      {0, "$0,000", ui::kWhite},
      {5, "$0,005", ui::kWhite},
  };
  for (const auto& c : cases) {
    Team().Cash = c.cash;
    test::FakeForm fresh{ctl::kControls};
    info::DisplayTeam view(session, fresh, toolkit);
    view.Load();
    // Both the projected balance and the current cash show the cash unchanged in these cases.
    EXPECT_EQ(fresh.GetLabel(ctl::kProjBal).caption, c.shown) << c.cash;
    EXPECT_EQ(fresh.GetLabel(ctl::kProjBal).color, c.color) << c.cash;
    EXPECT_EQ(fresh.GetLabel(ctl::kCurFin).caption, c.shown) << c.cash;
  }
}

TEST_F(DisplayTeamTest, SmallAmountsShowFourDigits) {
  WorkedExample();
  Team().GateRevenue = 5;
  Team().Cash = 0;
  // With roster, prospects and cash emptied, the coach is the only expense: 84 × 2 × 7 pay, halved
  // over 84 games, is 7 a game. Then 42 games cost 294, 20 home games at 5 bring 100, and the
  // balance is 100 − 294 = −194.
  WriteRoster({});
  WriteProspects(0);
  Team().Coach.CoachPay = 84 * 2 * 7;  // 7 dollars a game
  info::DisplayTeam view(session, form, toolkit);
  view.Load();
  EXPECT_EQ(Shown(ctl::kRev), "$0,005");
  EXPECT_EQ(Shown(ctl::kEst), "$0,100");  // 20 home games at 5
  EXPECT_EQ(Shown(ctl::kExpGame), "$0,007");
  EXPECT_EQ(Shown(ctl::kProjExp), "$0,294");  // 42 games at 7
  EXPECT_EQ(Shown(ctl::kProjBal), "-$0,194");
}

TEST_F(DisplayTeamTest, OddGamesPerTeamLeaveHalfAHomeGame) {
  WorkedExample();
  // 1053 × 2 / 26 gives 81 games a team. Half of that, 40.5 home games, less 20 played leaves
  // 20.5, and 81 − 40 = 41 games remain.
  session.League.ScheduledGames = 1053;  // 81 games per team
  Team().HomeGamesPlayed = 20;
  Team().GateRevenue = 333333;
  info::DisplayTeam view(session, form, toolkit);
  view.Load();
  EXPECT_EQ(Shown(ctl::kHome), "20.5");
  EXPECT_EQ(Shown(ctl::kGR), "41");
  EXPECT_EQ(Shown(ctl::kEst), "$6,833,326");       // 20.5 x 333333 = 6833326.5, rounded down
  EXPECT_EQ(Shown(ctl::kProjExp), "$10,037,678");  // 41 x 244821.43 = 10037678.57
}

TEST_F(DisplayTeamTest, RosterScanCountsInjuredProsAndHoldoutsApart) {
  WorkedExample();
  // Statuses from 100 up count as pros, 203 included, while status 3 counts as neither pro nor
  // farm and adds no pay. The suspension-99 player counts only as a holdout, so the averages use
  // Pro hurt and Scratch: age (30 + 20) / 2, height (70 + 74) / 2, weight (190 + 210) / 2.
  WriteRoster({
      Player("Farm hurt", 3, 8400000),               // in no count and no payroll
      Player("Pro hurt", 203, 840000, 30, 70, 190),  // a pro like any other
      Player("Scratch", 100, 840000, 20, 74, 210),
      Player("Holdout", 200, 8400000, 40, 80, 250, 99),  // only a holdout
      Player("Farm", 0, 840000),                         // 84000 on the farm payroll
  });
  WriteProspects(0);
  Team().Coach.CoachPay = 0;
  info::DisplayTeam view(session, form, toolkit);
  view.Load();
  EXPECT_EQ(Shown(ctl::kPro), "2");
  EXPECT_EQ(Shown(ctl::kFarm), "1");
  EXPECT_EQ(Shown(ctl::kHoldout), "1");
  // With no prospects the count is blank rather than 0.
  EXPECT_EQ(Shown(ctl::kPros), "");
  EXPECT_EQ(Shown(ctl::kExpGame), "$21,000");  // (840000 + 840000 + 84000) / 84
  EXPECT_EQ(Shown(ctl::kAvgAge), "25.0");
  EXPECT_EQ(Shown(ctl::kAvgHgt), "72.0");
  EXPECT_EQ(Shown(ctl::kAvgWgt), "200.0");
}

TEST_F(DisplayTeamTest, EmptyCountsShowBlankButHoldoutsShowZero) {
  WorkedExample();
  // A lone holdout leaves the pro, farm and prospect counts at zero, which show blank, while the
  // holdout count shows 1.
  WriteRoster({Player("Away", 200, 1000, 30, 70, 190, 99)});
  WriteProspects(0);
  info::DisplayTeam view(session, form, toolkit);
  view.Load();
  EXPECT_EQ(Shown(ctl::kPro), "");
  EXPECT_EQ(Shown(ctl::kFarm), "");
  EXPECT_EQ(Shown(ctl::kPros), "");
  EXPECT_EQ(Shown(ctl::kHoldout), "1");
  // No pro players: the averages are left as they were, blank on a new window.
  EXPECT_EQ(Shown(ctl::kAvgAge), "");
  EXPECT_EQ(Shown(ctl::kAvgHgt), "");
  EXPECT_EQ(Shown(ctl::kAvgWgt), "");

  // An empty roster gives a holdout count of 0, which is shown even though the other zero counts
  // are not.
  WriteRoster({});
  test::FakeForm bare{ctl::kControls};
  info::DisplayTeam empty(session, bare, toolkit);
  empty.Load();
  EXPECT_EQ(bare.GetLabel(ctl::kHoldout).caption, "0");
}

TEST_F(DisplayTeamTest, EmailListGivesEachTeamItsLastValidAddress) {
  WorkedExample();
  // Each case rewrites or removes the e-mail copy and opens a fresh view. Lines are team,address
  // pairs ended by CR LF. A later line for a team replaces an earlier one, and spaces around the
  // number are accepted. A number that is not a whole integer or lies outside 0..25 drops its
  // line. The list always has one entry per team, 26 here.
  const struct {
    const char* file;  // nullptr: no e-mail copy at all
    const char* shown;
  } cases[] = {
      {nullptr, ""},
      {"", ""},
      {"2,other@example\r\n", ""},
      {"29,far@example\r\n3", ""},  // beyond the league; a line without a comma
      {"3,first@example\r\n3,second@example", "second@example"},
      {" 3 ,spaced@example\r\n", "spaced@example"},
      {"x3,bad@example\r\n3,good@example\r\n", "good@example"},
      {"300,bad@example\r\n3,good@example\r\n", "good@example"},
      {"-1,bad@example\r\n3.5,bad@example\r\n3,good@example", "good@example"},
      {"3,caf\xE9@example\r\n", "caf\u00e9@example"},
  };
  for (const auto& c : cases) {
    // The copy may already be absent, so the status of the removal is dropped.
    session.Files.Remove(session.SwapFile("swp.e")).Ok();
    if (c.file != nullptr) WriteEmails(c.file);
    test::FakeForm fresh{ctl::kControls};
    info::DisplayTeam view(session, fresh, toolkit);
    view.Load();
    EXPECT_EQ(fresh.GetLabel(ctl::kEmail).caption, c.shown) << (c.file ? c.file : "(none)");
    EXPECT_EQ(view.TeamEmails().size(), 26u);
  }
  // Teams 0 and 25 are the first and last valid numbers; 26 is one past the end and is dropped.
  WriteEmails("0,zero@example\r\n25,last@example\r\n26,out@example\r\n");
  info::DisplayTeam view(session, form, toolkit);
  view.Load();
  EXPECT_EQ(view.TeamEmails()[0], "zero@example");
  EXPECT_EQ(view.TeamEmails()[25], "last@example");
}

TEST_F(DisplayTeamTest, ConferenceOrDivisionOutsideTheLeagueShowsNoNames) {
  WorkedExample();
  // Every pair has a conference or division index the league does not name; 255 is the byte
  // maximum. Both names stay blank while the team name still shows.
  const struct { int conference, division; } cases[] = {{2, 0}, {255, 2}, {1, 4}, {0, 255}};
  for (const auto& c : cases) {
    Team().Conference = static_cast<league::Byte>(c.conference);
    Team().Division = static_cast<league::Byte>(c.division);
    test::FakeForm fresh{ctl::kControls};
    info::DisplayTeam view(session, fresh, toolkit);
    view.Load();
    EXPECT_EQ(fresh.GetLabel(ctl::kConf).caption, "") << c.conference << "/" << c.division;
    EXPECT_EQ(fresh.GetLabel(ctl::kDiv).caption, "") << c.conference << "/" << c.division;
    EXPECT_EQ(fresh.GetLabel(ctl::kTeam).caption, "Comets    ");
  }
}

TEST_F(DisplayTeamTest, ReturningFromTheRosterEditorRefreshesAllButTheHeader) {
  // After the roster editor, the header (team name and owner) stays as first shown, while the
  // coach, counts and money are read again.
  WorkedExample();
  info::DisplayTeam view(session, form, toolkit);
  view.Load();
  ASSERT_EQ(Shown(ctl::kProjBal), "$717,500");

  // The roster editor sends a pro to the farm and commits, as its keep would.
  toolkit.onShowModal = [&](ui::WindowId window, ui::OpenRequest request) {
    ASSERT_EQ(window, ui::WindowId::Roster);
    ASSERT_EQ(request, ui::OpenRequest::Plain);
    // TeamSlots[0] holds the roster the view loaded. The callback moves its first player to the
    // farm and writes the roster back to the copy.
    auto slot = session.TeamSlots[0];
    slot.Places[0].Status = 0;
    std::vector<PlayerRecord> players(slot.Places.begin(), slot.Places.end());
    WriteRoster(players);
    Team().TeamName.Store("Renamed");
    Team().Owner.Store("Someone Else");
    Team().Coach.CoachName.Store("New Coach");
    Team().Cash = 2000000;
    session.LeagueChanged = true;
  };
  form.GetButton(ctl::kRosterButton).Click();

  ASSERT_EQ(toolkit.modals.size(), 1u);
  EXPECT_TRUE(view.HeaderShown());
  EXPECT_EQ(Shown(ctl::kTeam), "Comets    ");
  EXPECT_EQ(Shown(ctl::kOwner), "Ren\u00e9 Dupr\u00e9               ");
  EXPECT_EQ(Shown(ctl::kCoach), "New Coach             ");
  // Moving one pro to the farm leaves 19 pros and 4 farm players, and the moved player now costs a
  // tenth of 1,000,000. Projected expenses become 42 × 234,107.14 = 9,832,500, and the balance
  // 2,000,000 + 10,000,000 − 9,832,500 = 2,167,500.
  EXPECT_EQ(Shown(ctl::kPro), "19");
  EXPECT_EQ(Shown(ctl::kFarm), "4");
  // (19,000,000 + 400,000 + 15,000 + 250,000) / 84 = 234107.14 a game.
  EXPECT_EQ(Shown(ctl::kExpGame), "$234,107");
  EXPECT_EQ(Shown(ctl::kProjExp), "$9,832,500");
  EXPECT_EQ(Shown(ctl::kCurFin), "$2,000,000");
  EXPECT_EQ(Shown(ctl::kProjBal), "$2,167,500");
}

TEST_F(DisplayTeamTest, LinesCloseCoachAndLabelsDoWhatTheySay) {
  WorkedExample();
  info::DisplayTeam view(session, form, toolkit);
  view.Load();
  // The callback counts modal windows and sets the cash to −5, so any refresh after a modal would
  // show −$0,005.
  int shows = 0;
  toolkit.onShowModal = [&](ui::WindowId, ui::OpenRequest) {
    ++shows;
    Team().Cash = -5;  // would show if the view refreshed
  };

  // In this view, the coach button and clicks on any value label open nothing and report nothing.
  form.GetButton(ctl::kCoachButton).Click();
  for (const ctl::TeamField& field : ctl::kFields) form.GetLabel(field.Value).Click();
  form.GetLabel(ctl::kTeam).Click();
  EXPECT_TRUE(toolkit.modals.empty());
  EXPECT_TRUE(toolkit.messages.empty());
  EXPECT_FALSE(form.closed);

  // Only the lines button opens a modal, and the view does not reload after it closes.
  form.GetButton(ctl::kLinesButton).Click();
  ASSERT_EQ(toolkit.modals.size(), 1u);
  EXPECT_EQ(toolkit.modals[0].first, ui::WindowId::Lines);
  EXPECT_EQ(Shown(ctl::kCurFin), "$1,000,000");  // nothing refreshed after the lines editor

  form.GetButton(ctl::kCloseButton).Click();
  EXPECT_TRUE(form.closed);
  // Exactly one modal was shown over the whole test.
  EXPECT_EQ(shows, 1);
}

}  // namespace
