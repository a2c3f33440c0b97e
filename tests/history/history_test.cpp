// The league history: snapshots, the digest of a sim day checked against the
// sample generator's own record of what it changed, and the history file's faults.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <map>
#include <set>
#include <tuple>

#include "history/digest.h"
#include "history/player_season.h"
#include "history/recorder.h"
#include "history/snapshot.h"
#include "history/store.h"
#include "league/league_files.h"
#include "sample_league.h"
#include "support/read_only_fs.h"
#include "support/temp_dir.h"

namespace history {
namespace {

namespace fs = std::filesystem;
using Oracle = sample::PlayerChange::Kind;

// The league is read through test::ReadOnlyFileSystem rather than the real one, and `taken`
// becomes the snapshot's time; HistoryDigest checks that the earlier of the two times comes back
// as the digest's Since.
Snapshot SnapshotOf(const fs::path& base, std::int64_t taken) {
  test::ReadOnlyFileSystem readOnly;
  auto read = league::ReadLeague(readOnly, base.string());
  EXPECT_TRUE(read.Ok()) << read.Message();
  return TakeSnapshot(*read, "league", taken);  // one league seen on two days
}

// Gives the later league's transaction lines, which MakeDigest takes as its last argument so that
// each team's digest can count them.
std::vector<std::string> LinesOf(const fs::path& base) {
  auto read = league::ReadLeague(league::RealFileSystem(), base.string());
  return TransactionLines(*read);
}

using Key = std::tuple<ChangeKind, std::string, int, int, int, std::string>;
// The tuple holds the same six fields in the same order as the expected entries built below, so
// the digest's changes and the generator's record can be compared as multisets of plain values.
Key KeyOf(const PlayerChange& c) { return {c.Kind, c.Player, c.Before, c.After, c.Skill, c.Where}; }

// The digest of every team, against the generator's record, for one and three sim days.
TEST(HistoryDigest, ListsExactlyTheChangesTheGeneratorMade) {
  // One sim day checks single changes; three sim days check that changes made across several days
  // are still all reported against the one earlier snapshot.
  for (const int days : {1, 3}) {
    SCOPED_TRACE(days);
    test::TempDir dir;
    sample::AdvanceRecord record;
    // Both leagues have 12 teams and seed 2002, so they differ only by the days the generator
    // advanced, and only the second write fills `record`.
    ASSERT_TRUE(sample::WriteSampleLeague(dir.Path() / "before", {12, 2002}).Ok());
    ASSERT_TRUE(sample::WriteSampleLeague(dir.Path() / "after", {12, 2002, days}, &record).Ok());
    const Snapshot before = SnapshotOf(dir.Path() / "before", 1000);
    const Snapshot after = SnapshotOf(dir.Path() / "after", 2000);
    const auto transactions = LinesOf(dir.Path() / "after");
    // If the advance left the fingerprint unchanged, the two snapshots would look like the same
    // sim day.
    EXPECT_NE(before.Fingerprint, after.Fingerprint);

    for (int team = 0; team < 12; ++team) {
      SCOPED_TRACE(team);
      const Digest digest = MakeDigest(before, after, team, transactions);
      const sample::TeamGames& games = record.Teams[static_cast<std::size_t>(team)];
      EXPECT_EQ(digest.Games, games.Games);
      EXPECT_EQ(digest.Wins, games.Wins);
      EXPECT_EQ(digest.Losses, games.Losses);
      EXPECT_EQ(digest.Ties, games.Ties);
      // Every team's digest must carry the whole league's transaction-line count from the record,
      // not a count of its own.
      EXPECT_EQ(digest.Transactions, record.TransactionLines);
      EXPECT_EQ(digest.Since, 1000);

      // Multisets keep duplicates, so a player with two changes of the same kind must show up
      // twice on both sides.
      std::multiset<Key> expected, got;
      std::set<std::string> reRated;
      for (const sample::PlayerChange& c : record.Players) {
        if (c.Team != team) continue;
        // Each player the generator changed must still be found in the later snapshot, because the
        // dressed-or-not choice for an injury reads his current status.
        const PlayerState* now = after.Find(c.Player);
        ASSERT_NE(now, nullptr) << c.Player;
        // An Other of -1 means there is no other team, so the expected Where is empty.
        const std::string other =
            c.Other >= 0 ? after.Teams[static_cast<std::size_t>(c.Other)].Name : "";
        switch (c.What) {
          case Oracle::Injured:
            // The digest calls an injury "InjuredDressed" only when the player's status after the
            // change assigns him to the game roster; Before is 0 because he was not injured.
            expected.insert({league::Assignment(now->Status) == league::kGameRoster
                                 ? ChangeKind::InjuredDressed
                                 : ChangeKind::Injured,
                             c.Player, 0, c.After, -1, ""});
            break;
          case Oracle::Healed:
            expected.insert({ChangeKind::Healed, c.Player, c.Before, 0, -1, ""});
            break;
          case Oracle::Suspended:
            expected.insert({ChangeKind::Suspended, c.Player, 0, c.After, -1, ""});
            break;
          case Oracle::SuspensionEnded:
            expected.insert({ChangeKind::SuspensionEnded, c.Player, c.Before, 0, -1, ""});
            break;
          case Oracle::Condition:
            // Only a condition move of at least 5 is expected: 90 to 86 is not listed, 90 to 85
            // is.
            if (std::abs(c.After - c.Before) >= 5) {
              expected.insert({ChangeKind::Condition, c.Player, c.Before, c.After, -1, ""});
            }
            break;
          case Oracle::Skill:
            expected.insert({ChangeKind::Skill, c.Player, c.Before, c.After, c.Skill, ""});
            // A Rating line is accepted below only for a player named here, that is, one whose
            // skill the generator changed.
            reRated.insert(c.Player);
            break;
          case Oracle::Joined:
            expected.insert({ChangeKind::Joined, c.Player, 0, 0, -1, other});
            break;
          case Oracle::Left:
            expected.insert({ChangeKind::Left, c.Player, 0, 0, -1, other});
            break;
        }
      }
      for (const PlayerChange& c : digest.Players) {
        // The generator does not record rating moves, so Rating entries are kept out of `got` and
        // checked against the two snapshots instead.
        if (c.Kind != ChangeKind::Rating) {
          got.insert(KeyOf(c));
          continue;
        }
        // A rating moves only with a skill, and by what the snapshots say.
        EXPECT_TRUE(reRated.count(c.Player)) << c.Player;
        const PlayerState* was = before.Find(c.Player);
        const PlayerState* is = after.Find(c.Player);
        // The change's Skill is an index from 0 to 2 into these pointers to members: 0 is Overall,
        // 1 Offense and 2 Defense. It is read from the state before and the state after the
        // change.
        const std::array<int PlayerState::*, 3> ratings{
            &PlayerState::Overall, &PlayerState::Offense, &PlayerState::Defense};
        EXPECT_EQ(c.Before, was->*ratings[static_cast<std::size_t>(c.Skill)]);
        EXPECT_EQ(c.After, is->*ratings[static_cast<std::size_t>(c.Skill)]);
      }
      // Exact equality means a missing change and an extra change both fail.
      EXPECT_EQ(got, expected);
      // Most pressing first: an injury of a dressed player heads the list.
      if (digest.Count(ChangeKind::InjuredDressed) > 0) {
        EXPECT_EQ(digest.Players.front().Kind, ChangeKind::InjuredDressed);
      }
    }
  }
}

TEST(HistoryDigest, DivisionPlacesAndTheOneLiner) {
  Snapshot s;
  // A and D differ only in 40 against 41, so D's better goal difference puts it 2nd and A 3rd; C
  // alone has 1 in the fourth field, which places it by itself.
  s.Teams = {{0, "A", 0, 0, 10, 5, 1, 40, 30},
             {1, "B", 0, 0, 12, 4, 0, 45, 30},
             {2, "C", 0, 1, 20, 0, 0, 80, 10},
             {3, "D", 0, 0, 10, 5, 1, 41, 30}};
  EXPECT_EQ(DivisionPlace(s, 1), 1);
  EXPECT_EQ(DivisionPlace(s, 3), 2) << "tied on points and wins: goal difference";
  EXPECT_EQ(DivisionPlace(s, 0), 3);
  EXPECT_EQ(DivisionPlace(s, 2), 1) << "alone in its division";

  Digest d;
  std::tm noon{};
  // tm_mon counts from 0, so 11 is December. Noon with tm_isdst set to -1 lets mktime settle
  // daylight saving, and an hour's shift either way still falls on the 11th.
  noon.tm_year = 2026 - 1900;
  noon.tm_mon = 11;
  noon.tm_mday = 11;
  noon.tm_hour = 12;
  noon.tm_isdst = -1;
  d.Since = static_cast<std::int64_t>(std::mktime(&noon));  // the local 11 December
  // The line counts InjuredDressed and Injured together (2 injured), Healed on its own (1) and
  // Skill with Rating (3 + 2 = 5 rating changes); the Condition entry adds nothing to the line.
  for (const ChangeKind kind : {ChangeKind::InjuredDressed, ChangeKind::Injured, ChangeKind::Healed,
                                ChangeKind::Skill, ChangeKind::Rating, ChangeKind::Skill,
                                ChangeKind::Skill, ChangeKind::Rating, ChangeKind::Condition}) {
    d.Players.push_back({kind, "someone", -1, 0, 0, -1, ""});
  }
  EXPECT_EQ(OneLiner(d), "Since Dec 11: 2 injured, 1 healed, 5 rating changes");
  d.Players.clear();
  // An empty change list still names the date, with the no-changes wording.
  EXPECT_EQ(OneLiner(d), "Since Dec 11: no changes for the team");
}

struct Folder {
  test::TempDir dir;
  fs::path History() const { return dir.Path() / kHistoryFile; }
  // A different seed gives a different league; `days` advances it by that many sim days from the
  // same start.
  fs::path League(const char* name, int days = 0, std::uint32_t seed = 2002) const {
    const fs::path base = dir.Path() / name;
    EXPECT_TRUE(sample::WriteSampleLeague(base, {8, seed, days}).Ok());
    return base;
  }
};

TEST(HistoryStore, ASnapshotOnlyForANewSimDayAndLeaguesNeverMix) {
  Folder f;
  const fs::path one = f.League("one"), other = f.League("other", 0, 77);
  auto& files = league::RealFileSystem();

  // The first load of a league stores a snapshot but has no digest, since there is no earlier sim
  // day.
  Outcome first = RecordLoad(files, f.History(), one.string(), 0, 100);
  EXPECT_TRUE(first.Problem.empty()) << first.Problem;
  EXPECT_TRUE(first.Stored);
  EXPECT_FALSE(first.What) << "nothing to compare with yet";
  Outcome again = RecordLoad(files, f.History(), one.string(), 0, 200);
  EXPECT_FALSE(again.Stored) << "the same files again";
  // A league at another base path gets no digest, even though `one` was just stored.
  EXPECT_FALSE(RecordLoad(files, f.History(), other.string(), 0, 250).What)
      << "another league has a history of its own";

  ASSERT_TRUE(sample::WriteSampleLeague(one, {8, 2002, 2}).Ok());  // two sim days on
  Outcome later = RecordLoad(files, f.History(), one.string(), 0, 300);
  EXPECT_TRUE(later.Stored);
  EXPECT_TRUE(later.NewSimDay);
  ASSERT_TRUE(later.What);
  // The digest is measured from the snapshot taken at 100; the load at 200 stored nothing.
  EXPECT_EQ(later.What->Since, 100);
  // Loaded again the same day: still against the sim day before, nothing stored.
  Outcome reload = RecordLoad(files, f.History(), one.string(), 0, 400);
  EXPECT_FALSE(reload.Stored);
  EXPECT_FALSE(reload.NewSimDay);
  ASSERT_TRUE(reload.What);
  // A reload on the same sim day compares against the same 100 snapshot, so it gives the same
  // changes.
  EXPECT_EQ(reload.What->Players, later.What->Players);

  auto store = Store::Open(f.History());
  ASSERT_TRUE(store.Ok()) << store.Message();
  auto read = league::ReadLeague(files, one.string());
  const std::string name = league::Condense(read->League.LeagueName.Raw());
  // The name comes from `one`, yet `other` still counts its single snapshot from 250 under it. So
  // the two leagues share a league name and are told apart by base path; `one` has the snapshots
  // from 100 and 300.
  EXPECT_EQ((*store)->SnapshotCount(one.string(), name), 2);
  EXPECT_EQ((*store)->SnapshotCount(other.string(), name), 1);
  const std::string player = TakeSnapshot(*read, one.string(), 0).Players.front().Name;
  auto points = (*store)->PlayerHistory(one.string(), name, player);
  ASSERT_TRUE(points.Ok());
  ASSERT_EQ(points->size(), 2u);
  EXPECT_EQ((*points)[0].Taken, 100);
  EXPECT_EQ((*points)[1].State, *TakeSnapshot(*read, one.string(), 0).Find(player))
      << "a player's figures come back as they went in";
}

// A player's season from his points: one a snapshot (his own team's where a
// namesake shares it), from the snapshot after the league's games last went
// down, each day's statistics less the day before's.
TEST(HistorySeason, TheSimDaysOfTheCurrentSeason) {
  // Taken is 1000 times the snapshot number, so a day's Taken of 2000 comes from snapshot 2.
  const auto point = [](std::int64_t snapshot, int leagueGames, int team, int overall,
                        int condition, int games, int goals, int plusMinus) {
    PlayerPoint p;
    p.Snapshot = snapshot;
    p.Taken = 1000 * snapshot;
    p.LeagueGames = leagueGames;
    p.State.Team = team;
    p.State.Overall = overall;
    p.State.Condition = condition;
    p.State.GamesPlayed = games;
    p.State.Goals = goals;
    p.State.PlusMinus = plusMinus;
    return p;
  };
  const std::vector<PlayerPoint> points = {
      point(1, 300, 4, 70, 90, 60, 20, 5),  // last season
      point(2, 10, 4, 71, 100, 2, 1, 1),    // a new season: the count began again
      point(3, 14, 4, 73, 0, 4, 2, -1),     // condition 0 reads 100
      point(3, 14, 9, 40, 50, 4, 0, 0),     // a namesake on team 9
      point(4, 18, 9, 41, 55, 6, 0, 0),     // only the namesake that day: he was traded
      point(5, 22, 4, 72, 80, 8, 5, 3),
  };
  // League games fall from 300 to 10 at snapshot 2, so the season starts there. Snapshot 3 uses
  // the team-4 point, snapshot 4 uses the namesake (his only point that day) and snapshot 5 uses
  // team 4 again, which makes four days.
  const auto days = SeasonDays(points, 4);
  ASSERT_EQ(days.size(), 4u);
  EXPECT_TRUE(days[0].First);
  EXPECT_EQ(days[0].Taken, 2000);
  EXPECT_EQ(std::tie(days[0].Overall, days[0].Condition, days[0].GamesPlayed,
                     days[0].GoalsOrGoaliePim, days[0].PlusMinusOrMinutes),
            std::make_tuple(71, 100, 2, 1, 1))
      << "the first day holds the season to it";
  EXPECT_FALSE(days[1].First);
  // These are the differences from snapshot 2: games 4 − 2 = 2, goals 2 − 1 = 1 and plus-minus −1
  // − 1 = −2. The condition of 0 is shown as 100.
  EXPECT_EQ(std::tie(days[1].Overall, days[1].Condition, days[1].GamesPlayed,
                     days[1].GoalsOrGoaliePim, days[1].PlusMinusOrMinutes),
            std::make_tuple(73, 100, 2, 1, -2));
  EXPECT_EQ(days[2].Overall, 41);
  // Snapshot 5 is measured against the namesake's figures of snapshot 4: games 8 − 6 = 2, goals 5
  // − 0 = 5 and plus-minus 3 − 0 = 3.
  EXPECT_EQ(std::tie(days[3].Taken, days[3].Overall, days[3].GamesPlayed, days[3].GoalsOrGoaliePim,
                     days[3].PlusMinusOrMinutes),
            std::make_tuple(std::int64_t{5000}, 72, 2, 5, 3));
  EXPECT_TRUE(SeasonDays({}, 4).empty());
}

// Through the file: the sample league on three sim days, read back for the
// card of a player the generator changed.
TEST(HistorySeason, APlayersSeasonComesBackFromTheFile) {
  Folder f;
  const fs::path base = f.League("lg");
  auto& files = league::RealFileSystem();
  // The three stored snapshots are at 100, 200 and 300, for sim days 0, 1 and 3 of the same
  // season.
  ASSERT_TRUE(RecordLoad(files, f.History(), base.string(), 0, 100).Stored);
  ASSERT_TRUE(sample::WriteSampleLeague(base, {8, 2002, 1}).Ok());
  ASSERT_TRUE(RecordLoad(files, f.History(), base.string(), 0, 200).Stored);
  sample::AdvanceRecord record;
  ASSERT_TRUE(sample::WriteSampleLeague(base, {8, 2002, 3}, &record).Ok());
  ASSERT_TRUE(RecordLoad(files, f.History(), base.string(), 0, 300).Stored);

  auto read = league::ReadLeague(files, base.string());
  const Snapshot now = TakeSnapshot(*read, base.string(), 300);
  const PlayerState* player = nullptr;
  const sample::PlayerChange* change = nullptr;
  for (const auto& c : record.Players) {
    // The assignment inside the condition picks the first recorded condition change whose player
    // is still in the league now.
    if (c.What == Oracle::Condition && (player = now.Find(c.Player))) {
      change = &c;
      break;
    }
  }
  ASSERT_NE(player, nullptr);
  auto store = Store::OpenToRead(f.History());
  ASSERT_TRUE(store.Ok()) << store.Message();
  auto points = (*store)->PlayerHistory(base.string(), now.Name, player->Name);
  ASSERT_TRUE(points.Ok());
  const auto days = SeasonDays(*points, player->Team);
  ASSERT_EQ(days.size(), 3u);
  EXPECT_EQ(days[2].Taken, 300);
  EXPECT_EQ(days[2].Overall, player->Overall);
  EXPECT_EQ(days[2].Condition, player->Condition == 0 ? 100 : player->Condition);
  const auto shown = [](int condition) { return condition == 0 ? 100 : condition; };
  // The record comes from the three-day write starting at day 0, so a change's Before matches the
  // first stored day and its After matches the last.
  EXPECT_EQ(days[0].Condition, shown(change->Before)) << "as the generator changed it";
  EXPECT_EQ(days[2].Condition, shown(change->After));
  int games = 0;
  for (const auto& d : days) games += d.GamesPlayed;
  // The first day holds the season up to it and each later day holds a difference, so the days sum
  // to the season total.
  EXPECT_EQ(games, player->GamesPlayed) << "the days add up to his season";

  // A file that is not there, or of another version, reads as an error, never a new file.
  EXPECT_FALSE(Store::OpenToRead(f.dir.Path() / "none.sqlite").Ok());
  // OpenToRead fails without creating the file.
  EXPECT_FALSE(fs::exists(f.dir.Path() / "none.sqlite"));
}

TEST(HistoryStore, KeepsAreStoredWithTheirDate) {
  Folder f;
  auto store = Store::Open(f.History());
  ASSERT_TRUE(store.Ok());
  ASSERT_TRUE((*store)->AddKeep("b", "n", {50, 3, "Released X"}).Ok());
  ASSERT_TRUE((*store)->AddKeep("b", "n", {90, 3, "Promoted Y"}).Ok());
  ASSERT_TRUE((*store)->AddKeep("b", "n", {95, 4, "Other team"}).Ok());
  // Keeps for team 3 from time 60 onward: the keep at 50 is too early and the one at 95 is team
  // 4's, which leaves the one at 90.
  auto keeps = (*store)->Keeps("b", "n", 3, 60);
  ASSERT_TRUE(keeps.Ok());
  ASSERT_EQ(keeps->size(), 1u);
  EXPECT_EQ((*keeps)[0].Summary, "Promoted Y");
  EXPECT_EQ((*keeps)[0].Taken, 90);
}

TEST(HistoryFaults, ADamagedFileIsSetAsideAndANewOneStarted) {
  Folder f;
  const fs::path base = f.League("lg");
  {
    std::ofstream junk(f.History(), std::ios::binary);
    // 8192 bytes of 'x' are not a SQLite database, so opening the file finds it damaged.
    junk << std::string(8192, 'x');
  }
  Outcome outcome = RecordLoad(league::RealFileSystem(), f.History(), base.string(), 0, 100);
  EXPECT_TRUE(outcome.Problem.empty()) << outcome.Problem;
  EXPECT_TRUE(outcome.Stored);
  ASSERT_FALSE(outcome.SetAside.empty());
  EXPECT_NE(outcome.SetAside.find("history.sqlite.damaged-"), std::string::npos);
  // The damaged file is renamed aside with its content kept, and a new store takes its place, so
  // this load still stores.
  EXPECT_EQ(fs::file_size(outcome.SetAside), 8192u) << "kept as it was";
}

TEST(HistoryFaults, ALockedFileIsReportedWithoutWaiting) {
  Folder f;
  const fs::path base = f.League("lg");
  ASSERT_TRUE(Store::Open(f.History()).Ok());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(f.History().string().c_str(), &other), SQLITE_OK);
  // The other connection holds its exclusive lock until the ROLLBACK, which comes after the time
  // is measured, so RecordLoad meets the lock for its whole run.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const auto start = std::chrono::steady_clock::now();
  Outcome outcome = RecordLoad(league::RealFileSystem(), f.History(), base.string(), 0, 100);
  const auto waited = std::chrono::steady_clock::now() - start;
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_FALSE(outcome.Stored);
  EXPECT_NE(outcome.Problem.find("locked"), std::string::npos) << outcome.Problem;
  // The failure must be reported rather than waited out.
  EXPECT_LT(waited, std::chrono::seconds(5));
}

// A folder where no file can be made: read-only for the user, or (for the
// superuser, who writes anywhere) a "folder" that is a file.
TEST(HistoryFaults, AFolderWhereNothingCanBeWrittenIsReported) {
  Folder f;
  const fs::path base = f.League("lg");
  fs::path folder = f.dir.Path() / "ro";
  if (::geteuid() == 0) {
    std::ofstream(folder.string()) << "a file";
  } else {
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  }
  Outcome outcome =
      RecordLoad(league::RealFileSystem(), folder / kHistoryFile, base.string(), 0, 1);
  // Write permission is restored before the checks so the temporary folder can be removed
  // afterwards.
  if (fs::is_directory(folder)) fs::permissions(folder, fs::perms::owner_all);
  EXPECT_FALSE(outcome.Stored);
  EXPECT_NE(outcome.Problem.find("cannot be written"), std::string::npos) << outcome.Problem;
}

TEST(HistoryFaults, AnOlderSchemaIsMigratedForward) {
  Folder f;
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(f.History().string().c_str(), &db), SQLITE_OK);
  // Opening and closing creates a file whose user_version is 0 and which has no tables.
  sqlite3_close(db);  // an empty file of version 0
  auto store = Store::Open(f.History());
  ASSERT_TRUE(store.Ok()) << store.Message();
  ASSERT_EQ(sqlite3_open(f.History().string().c_str(), &db), SQLITE_OK);
  sqlite3_stmt* version = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &version, nullptr);
  ASSERT_EQ(sqlite3_step(version), SQLITE_ROW);
  // Store::Open has raised the file to the current schema version rather than rejecting it.
  EXPECT_EQ(sqlite3_column_int(version, 0), kSchemaVersion);
  sqlite3_finalize(version);
  sqlite3_close(db);
}

}  // namespace
}  // namespace history
