// The sample league some sim days later, and the generator's record of what changed.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "league/league_files.h"
#include "league/text.h"
#include "sample_league.h"
#include "support/temp_dir.h"

namespace sample {
namespace {

namespace fs = std::filesystem;
using Kind = PlayerChange::Kind;

// Team stays at -1 until the player is found on a roster.
struct Where {
  int Team = -1;
  league::PlayerRecord Player;
};

// Every rostered player of a league by condensed name.
struct Written {
  // Reads the league through the real file system; on a failed read it reports the message and
  // leaves every member empty.
  explicit Written(const fs::path& base) {
    auto read = league::ReadLeague(league::RealFileSystem(), base.string());
    EXPECT_TRUE(read.Ok()) << read.Message();
    if (!read.Ok()) return;
    League = read->League;
    for (int t = 0; t < League.TeamCount; ++t) {
      Teams.push_back((*read->Teams)[t]);
      for (int p = 0; p < league::kRosterPlaces; ++p) {
        const league::PlayerRecord player = read->Player(t, p);
        // Keyed by condensed name, so if two places hold the same name, the later team read
        // replaces the earlier one.
        if (!player.IsEmpty()) Players[league::Condense(player.PlayerName.Raw())] = {t, player};
      }
    }
    // The .tra file is copied as text when present; when absent, Transactions stays empty.
    const auto& tra = read->Of(".tra");
    if (tra) Transactions.assign(tra->begin(), tra->end());
  }
  league::LeagueRecord League;
  std::vector<league::TeamRecord> Teams;
  std::map<std::string, Where> Players;
  std::string Transactions;
};

struct Advanced {
  // Both folders come from the same teams and seed, the second advanced by the given days, so
  // their differences are the days' changes the record lists.
  explicit Advanced(int days, int teams = 12, std::uint32_t seed = 2002) {
    EXPECT_TRUE(WriteSampleLeague(dir.Path() / "before", {teams, seed}).Ok());
    EXPECT_TRUE(WriteSampleLeague(dir.Path() / "after", {teams, seed, days}, &record).Ok());
  }
  test::TempDir dir;
  AdvanceRecord record;
};

// Zero days must write the same bytes as no day count with an empty record; the same seed and days
// must repeat byte for byte; a request for 21 days must fail.
TEST(SampleAdvance, NoDaysIsTheLeagueItselfAndTheSameSeedTheSameDays) {
  test::TempDir dir;
  AdvanceRecord none, once, again;
  ASSERT_TRUE(WriteSampleLeague(dir.Path() / "plain", {12, 5}).Ok());
  ASSERT_TRUE(WriteSampleLeague(dir.Path() / "zero", {12, 5, 0}, &none).Ok());
  ASSERT_TRUE(WriteSampleLeague(dir.Path() / "one", {12, 5, 2}, &once).Ok());
  ASSERT_TRUE(WriteSampleLeague(dir.Path() / "again", {12, 5, 2}, &again).Ok());
  EXPECT_TRUE(none.Players.empty());
  for (const auto& kind : league::kLeagueFiles) {
    const auto read = [&](const char* name) {
      fs::path path = dir.Path() / name;
      path += kind.Extension;
      return *league::RealFileSystem().ReadAll(path);
    };
    EXPECT_EQ(read("plain"), read("zero")) << kind.Extension;
    EXPECT_EQ(read("one"), read("again")) << kind.Extension;
  }
  EXPECT_EQ(once.Players.size(), again.Players.size());
  EXPECT_FALSE(WriteSampleLeague(dir.Path() / "far", {12, 5, 21}).Ok());
}

// Each change the record lists is in the files, as it says.
TEST(SampleAdvance, TheRecordSaysWhatTheFilesHold) {
  // Checks one day and three days with the same seed.
  for (const int days : {1, 3}) {
    Advanced advanced(days);
    const AdvanceRecord& record = advanced.record;
    const Written before(advanced.dir.Path() / "before"), after(advanced.dir.Path() / "after");
    EXPECT_EQ(record.Days, days);

    for (int t = 0; t < before.League.TeamCount; ++t) {
      const auto& b = before.Teams[static_cast<std::size_t>(t)];
      const auto& a = after.Teams[static_cast<std::size_t>(t)];
      const TeamGames& games = record.Teams[static_cast<std::size_t>(t)];
      // The win, loss and tie differences match the record, and a team plays no more games than
      // there are days.
      EXPECT_EQ(a.Wins - b.Wins, games.Wins) << t;
      EXPECT_EQ(a.Losses - b.Losses, games.Losses) << t;
      EXPECT_EQ(a.Ties - b.Ties, games.Ties) << t;
      EXPECT_EQ(games.Games, games.Wins + games.Losses + games.Ties);
      EXPECT_LE(games.Games, days);
    }

    std::map<Kind, int> kinds;
    for (const PlayerChange& c : record.Players) {
      ++kinds[c.What];
      SCOPED_TRACE(c.Player);
      // Every listed player must be rostered both before and after, including those who changed
      // teams.
      const auto now = after.Players.find(c.Player);
      ASSERT_NE(now, after.Players.end());
      const auto then = before.Players.find(c.Player);
      ASSERT_NE(then, before.Players.end());
      const league::PlayerRecord& b = then->second.Player;
      const league::PlayerRecord& a = now->second.Player;
      // For Left, c.Team is the team he left and c.Other the one he is on now; for every other
      // kind, c.Team is his team after the days.
      if (c.What != Kind::Left) {
        EXPECT_EQ(now->second.Team, c.Team);
      }
      switch (c.What) {
        case Kind::Injured:
          EXPECT_EQ(league::Injury(b.Status), 0);
          EXPECT_EQ(league::Injury(a.Status), c.After);
          break;
        case Kind::Healed:
          EXPECT_EQ(league::Injury(b.Status), c.Before);
          EXPECT_EQ(league::Injury(a.Status), 0);
          break;
        case Kind::Suspended:
          EXPECT_EQ(b.Suspension, 0);
          EXPECT_EQ(a.Suspension, c.After);
          EXPECT_GT(c.After, 0);
          break;
        case Kind::SuspensionEnded:
          EXPECT_EQ(b.Suspension, c.Before);
          EXPECT_EQ(a.Suspension, 0);
          break;
        case Kind::Condition:
          EXPECT_EQ(b.Condition, c.Before);
          EXPECT_EQ(a.Condition, c.After);
          break;
        case Kind::Skill:
          EXPECT_EQ(b.Skills[static_cast<std::size_t>(c.Skill)], c.Before);
          EXPECT_EQ(a.Skills[static_cast<std::size_t>(c.Skill)], c.After);
          break;
        case Kind::Joined:
          EXPECT_EQ(then->second.Team, c.Other);
          break;
        case Kind::Left:
          EXPECT_EQ(then->second.Team, c.Team);
          EXPECT_EQ(now->second.Team, c.Other);
          break;
      }
    }
    // Each day brings one injury, one healing and one suspension, and the days bring three joins
    // and three departures in all.
    EXPECT_EQ(kinds[Kind::Injured], days);
    EXPECT_EQ(kinds[Kind::Healed], days);
    EXPECT_EQ(kinds[Kind::Suspended], days);
    EXPECT_EQ(kinds[Kind::Joined], 3) << "a trade of two and a waiver claim";
    EXPECT_EQ(kinds[Kind::Left], 3);
    EXPECT_GT(kinds[Kind::Skill], 0);
    // Two transaction lines are appended after the old text, each ending in CR LF.
    ASSERT_EQ(record.TransactionLines.size(), 2u);
    EXPECT_EQ(after.Transactions, before.Transactions + record.TransactionLines[0] + "\r\n" +
                                      record.TransactionLines[1] + "\r\n");
  }
}

}  // namespace
}  // namespace sample
