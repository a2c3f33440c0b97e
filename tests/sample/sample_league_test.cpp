/*
 * Writes generated leagues into a temporary folder with WriteSampleLeague and checks the files
 * that come out. Sample writes one league for a given team count and seed. It then reads each file
 * back through the real file system and decodes the fixed-length records of the league, team,
 * roster, prospect, pool and waiver files into fields the tests can inspect. The tests cover file
 * sizes, repeatability for a seed, league settings, team, roster and line rules, the pool, waivers
 * and logs, refused arguments, and one checksum per file of the default league.
 */
#include "sample_league.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "league/codecs.h"
#include "league/text_files.h"
#include "support/temp_dir.h"

namespace sample {
namespace {

using league::Bytes;
using league::ByteSpan;
namespace fs = std::filesystem;

// Every file the size, repeat and existence checks walk through; the checksum test also covers
// .pri, which is not listed here.
const std::array<std::string, 18> kExtensions = {".lge", ".tms", ".ros", ".drs", ".pct", ".frm",
                                                 ".wvr", ".plf", ".tra", ".htr", ".eml", ".dft",
                                                 ".dpk", ".scd", ".coa", ".fas", ".rec", ".csr"};

// The extension is appended to the base path, which has none of its own. On a failed read the test
// records a failure and gets empty bytes, so it can go on checking the rest.
Bytes Read(const fs::path& base, const std::string& extension) {
  fs::path path = base;
  path += extension;
  auto bytes = league::RealFileSystem().ReadAll(path);
  EXPECT_TRUE(bytes.Ok()) << bytes.Message();
  return bytes.Ok() ? *bytes : Bytes{};
}

// Record i of a file of equal-length records starts at i * length. With 86-byte roster records,
// place 3 of team 2 is record 2 * 50 + 3 = 103, bytes 8858 to 8943.
ByteSpan Record(const Bytes& file, std::size_t length, std::size_t index) {
  return ByteSpan(file).subspan(index * length, length);
}

// One generated league, decoded.
struct Sample {
  // The temporary folder member is constructed before this body runs, so its path is ready here.
  // Team t's roster place p is record t * 50 + p. Pool and waiver files are read as the number of
  // whole records they hold. A failed decode only records a failure, and League then keeps its
  // default value.
  explicit Sample(int teams, std::uint32_t seed = 2002) : Teams(teams) {
    base = dir.Path() / "frostfall";
    league::Status written = WriteSampleLeague(base, {teams, seed});
    EXPECT_TRUE(written.Ok()) << written.Message();
    auto decoded = league::DecodeLeague(Read(base, ".lge"));
    EXPECT_TRUE(decoded.Ok()) << decoded.Message();
    if (decoded.Ok()) League = *decoded;
    const Bytes tms = Read(base, ".tms"), ros = Read(base, ".ros"), pct = Read(base, ".pct");
    for (int t = 0; t < teams; ++t) {
      const auto ti = static_cast<std::size_t>(t);
      TeamRecords.push_back(league::DecodeTeam(Record(tms, league::kTeamRecordLength, ti)));
      Prospects.push_back(league::DecodeProspects(Record(pct, league::kProspectListLength, ti)));
      std::array<league::PlayerRecord, 50> places;
      for (std::size_t p = 0; p < 50; ++p) {
        places[p] = league::DecodePlayer(Record(ros, league::kPlayerRecordLength, ti * 50 + p));
      }
      Rosters.push_back(places);
    }
    const Bytes drs = Read(base, ".drs");
    for (std::size_t i = 0; i < drs.size() / league::kPoolEntryLength; ++i) {
      Pool.push_back(league::DecodePoolEntry(Record(drs, league::kPoolEntryLength, i)));
    }
    const Bytes wvr = Read(base, ".wvr");
    for (std::size_t i = 0; i < wvr.size() / league::kWaiverEntryLength; ++i) {
      Waivers.push_back(league::DecodeWaiver(Record(wvr, league::kWaiverEntryLength, i)));
    }
  }
  // Keeps the bytes unchanged, so line endings such as "\r\n" stay visible to the tests.
  std::string Text(const std::string& extension) const {
    const Bytes bytes = Read(base, extension);
    return std::string(bytes.begin(), bytes.end());
  }

  int Teams;
  test::TempDir dir;
  // The league's path inside the temporary folder, without an extension; every file is this plus
  // its extension.
  fs::path base;
  league::LeagueRecord League;
  std::vector<league::TeamRecord> TeamRecords;
  std::vector<league::ProspectList> Prospects;
  // One array of 50 places per team, in team order; empty places are kept and skipped by the tests
  // through IsEmpty.
  std::vector<std::array<league::PlayerRecord, 50>> Rosters;
  std::vector<league::PoolEntry> Pool;
  std::vector<league::WaiverEntry> Waivers;
};

TEST(SampleLeague, EveryFileHasTheSizeOfItsRecords) {
  // Covers the default 24 teams, an odd count and 50, the largest count the generator accepts.
  for (const int teams : {24, 7, 50}) {
    Sample s(teams);
    const auto n = static_cast<std::uintmax_t>(teams);
    auto size = [&](const std::string& extension) {
      fs::path path = s.base;
      path += extension;
      return fs::file_size(path);
    };
    // The .lge and .plf files have a fixed size whatever the team count, while per-team files grow
    // linearly: with 24 teams, .ros is 86 * 50 * 24 = 103200 bytes.
    EXPECT_EQ(size(".lge"), 459u);
    EXPECT_EQ(size(".tms"), 254u * n);
    EXPECT_EQ(size(".ros"), 86u * 50 * n);
    EXPECT_EQ(size(".pct"), 2700u * n);
    EXPECT_EQ(size(".frm"), 43u * n);
    EXPECT_EQ(size(".dpk"), 1536u * n);
    EXPECT_EQ(size(".plf"), 388u);
    EXPECT_EQ(size(".drs") % 88, 0u);
    EXPECT_EQ(size(".dft") % 47, 0u);
    // The waiver file is either 134 bytes or twice that.
    EXPECT_TRUE(size(".wvr") == 134u || size(".wvr") == 268u) << size(".wvr");
    for (const std::string& extension : kExtensions) EXPECT_GT(size(extension), 0u) << extension;
    for (const char* extension : {".tra", ".htr", ".eml"}) {
      const std::string text = s.Text(extension);
      EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << extension;
    }
    EXPECT_EQ(s.League.TeamCount, teams);
  }
}

TEST(SampleLeague, TheSameSeedGivesTheSameBytes) {
  // a and b share seed 99 and must match in every listed file; c differs only in its seed, and its
  // roster file must differ.
  Sample a(24, 99), b(24, 99), c(24, 100);
  for (const std::string& extension : kExtensions) {
    EXPECT_EQ(Read(a.base, extension), Read(b.base, extension)) << extension;
  }
  EXPECT_NE(Read(a.base, ".ros"), Read(c.base, ".ros"));
}

// The names and dates the default seed gives, whichever compiler built the
// generator: several draws in one expression would come in that compiler's order.
TEST(SampleLeague, TheSeedAloneFixesNamesAndDates) {
  Sample s(24);
  EXPECT_EQ(league::Condense(s.Rosters[0][0].PlayerName.Raw()), "Gray Drodor");
  EXPECT_EQ(league::Condense(s.Rosters[0][1].PlayerName.Raw()), "Sig Drorin");
  EXPECT_EQ(league::Condense(s.TeamRecords[0].Coach.CoachName.Raw()), "Finn Gorstrom");
  ASSERT_EQ(s.Waivers.size(), 1u);
  EXPECT_EQ(league::Condense(s.Waivers[0].PlayerName.Raw()), "Rune Halstrom");
  // A day count plus a fraction of a day, 771 of its 1440 minutes.
  EXPECT_DOUBLE_EQ(s.Waivers[0].PlacedAt, 37266.0 + 17 + 771 / 1440.0);  // 27 Jan 2002, 12:51
}

TEST(SampleLeague, LeagueSettings) {
  Sample s(24);
  const auto& L = s.League;
  EXPECT_EQ(league::Condense(L.LeagueName.Raw()), "Frostfall Hockey League");
  for (const auto& conf : L.Conferences) {
    EXPECT_GE(conf.DivisionCount, 2);
    EXPECT_LE(conf.DivisionCount, 3);
    for (int d = 0; d < conf.DivisionCount; ++d) {
      EXPECT_FALSE(conf.Divisions[static_cast<std::size_t>(d)].DivName.IsEmpty());
    }
  }
  EXPECT_TRUE(league::IsSet(L.ScheduleMade));
  EXPECT_TRUE(league::IsSet(L.WaiversOn));
  EXPECT_FALSE(league::IsSet(L.PlayoffsOn));
  // With 24 teams playing 82 games each and two teams per game, the schedule holds 82 * 24 / 2 =
  // 984 games; the next line checks the converse, 2 * 984 / 24 = 82.
  EXPECT_EQ(L.ScheduledGames, 82 * 24 / 2);
  EXPECT_EQ(2 * L.ScheduledGames / L.TeamCount, 82);
  EXPECT_EQ(L.WaiverExemptAge, 22);
  EXPECT_EQ(L.WaiverMinGames, 10);
  EXPECT_EQ(L.FarmSalaryGames, 20);
}

TEST(SampleLeague, TeamsFillEveryDivisionAndCarryTheirPasswords) {
  Sample s(24);
  std::set<std::string> names;
  std::map<std::pair<int, int>, int> perDivision;
  for (int t = 0; t < s.Teams; ++t) {
    const auto& team = s.TeamRecords[static_cast<std::size_t>(t)];
    // insert gives false for a name already seen, so a duplicate team name fails.
    EXPECT_TRUE(names.insert(team.TeamName.Raw()).second) << "team " << t;
    // Both indices are asserted in range before they index a table, so the test stops rather than
    // read past it.
    ASSERT_LE(team.Conference, 1);
    ASSERT_LT(team.Division, s.League.Conferences[team.Conference].DivisionCount);
    ++perDivision[{team.Conference, team.Division}];
    EXPECT_EQ(league::Condense(team.LineupPassword.Raw()), SamplePassword(t));
    EXPECT_GT(team.Wins + team.Losses + team.Ties, 30);
    EXPECT_LE(team.Wins + team.Losses + team.Ties, 82);
    EXPECT_GT(team.GoalsFor, 0);
    EXPECT_GT(team.Seats, 0);
    EXPECT_FALSE(team.Coach.CoachName.IsEmpty());
    EXPECT_EQ(s.Prospects[static_cast<std::size_t>(t)].Count() > 0, true);
  }
  int divisions = 0;
  for (const auto& conf : s.League.Conferences) divisions += conf.DivisionCount;
  // Each key is a division that got at least one team, so matching the total division count means
  // no division is empty.
  EXPECT_EQ(static_cast<int>(perDivision.size()), divisions) << "no division is empty";
  EXPECT_EQ(SamplePassword(0), "puck01");
  EXPECT_NE(SamplePassword(0), SamplePassword(1));
}

TEST(SampleLeague, EveryTeamDressesACompleteHealthyRoster) {
  Sample s(24);
  std::set<std::string> names;
  bool injured = false, suspended = false, holdout = false;
  for (int t = 0; t < s.Teams; ++t) {
    // Dressed players per Position 0 to 4, asserted in range below before indexing.
    std::array<int, 5> dressedAt{};
    int players = 0, dressed = 0, farm = 0;
    for (const auto& p : s.Rosters[static_cast<std::size_t>(t)]) {
      if (p.IsEmpty()) continue;
      ++players;
      EXPECT_TRUE(names.insert(p.PlayerName.Raw()).second) << "duplicate " << p.PlayerName.Raw();
      ASSERT_LE(p.Position, 4);
      for (const auto skill : p.Skills) {
        EXPECT_GE(skill, 15);
        EXPECT_LE(skill, 99);
      }
      EXPECT_LE(league::Injury(p.Status), 6);
      injured |= league::Injury(p.Status) > 0;
      // A positive Suspension counts as a holdout when it equals kHoldout and as a suspension
      // otherwise.
      suspended |= p.Suspension > 0 && p.Suspension != league::kHoldout;
      holdout |= p.Suspension == league::kHoldout;
      if (league::Assignment(p.Status) == league::kFarm) ++farm;
      if (league::Assignment(p.Status) == league::kGameRoster) {
        ++dressed;
        ++dressedAt[p.Position];
        EXPECT_EQ(p.Status, 200) << "team " << t << ": a dressed player is healthy";
        EXPECT_EQ(p.Suspension, 0) << "team " << t;
      }
    }
    EXPECT_GE(players, 28) << "team " << t;
    EXPECT_LE(players, 36) << "team " << t;
    // The per-position minimums below add up to 3 + 3 + 3 + 6 + 2 = 17 of the 20 dressed players.
    EXPECT_EQ(dressed, 20) << "team " << t;
    EXPECT_GE(dressedAt[0], 3);
    EXPECT_GE(dressedAt[1], 3);
    EXPECT_GE(dressedAt[2], 3);
    EXPECT_GE(dressedAt[3], 6);
    EXPECT_GE(dressedAt[4], 2);
    EXPECT_GT(farm, 0);
  }
  // These flags gather over the whole league, so one case anywhere is enough.
  EXPECT_TRUE(injured);
  EXPECT_TRUE(suspended);
  EXPECT_TRUE(holdout);
}

// The cells each row uses; the others hold 255.
constexpr std::array<int, 13> kUsedColumns = {5, 5, 5, 5, 5, 5, 4, 4, 4, 4, 3, 3, 3};

// A row r uses its first kUsedColumns[r] cells: six rows of 5, four of 4 and three of 3, 55 of the
// 65 cells. A team without lines must hold kNoPlayer in all 65.
TEST(SampleLeague, LinesHoldOnlyValidCells) {
  Sample s(24);
  int withLines = 0, without = 0;
  for (int t = 0; t < s.Teams; ++t) {
    const auto& team = s.TeamRecords[static_cast<std::size_t>(t)];
    const auto& roster = s.Rosters[static_cast<std::size_t>(t)];
    if (!league::IsSet(team.LinesSet)) {
      ++without;
      league::Raw<65> nobody;
      nobody.fill(league::kNoPlayer);
      EXPECT_EQ(team.Lines.Cells, nobody) << "team " << t;
      continue;
    }
    ++withLines;
    for (int r = 0; r < 13; ++r) {
      std::set<int> inRow;
      for (int j = 0; j < 5; ++j) {
        const int cell = team.Lines.At(r, j);
        if (j >= kUsedColumns[static_cast<std::size_t>(r)]) {
          EXPECT_EQ(cell, 255) << "team " << t << " row " << r << " column " << j;
          continue;
        }
        // Asserted below 50 before it indexes the roster's 50 places.
        ASSERT_LT(cell, 50) << "team " << t << " row " << r << " column " << j;
        const auto& p = roster[static_cast<std::size_t>(cell)];
        EXPECT_EQ(p.Status, 200) << "team " << t << " row " << r << " column " << j;
        EXPECT_TRUE(inRow.insert(cell).second) << "team " << t << " row " << r;
        // Row 12, column 0 is the only cell that may, and must, hold a goalie.
        const bool goalieCell = r == 12 && j == 0;
        EXPECT_EQ(p.Position == league::kGoalie, goalieCell) << "team " << t << " row " << r;
      }
    }
  }
  EXPECT_GT(withLines, 0);
  EXPECT_GT(without, 0);
}

TEST(SampleLeague, PoolWaiversAndLogs) {
  Sample s(24);
  int available = 0;
  for (const auto& entry : s.Pool) {
    // Available means it names a player and is not marked taken.
    if (!entry.Player.IsEmpty() && !league::IsSet(entry.Taken)) ++available;
  }
  EXPECT_GE(available, 40);

  ASSERT_GE(s.Waivers.size(), 1u);
  ASSERT_LE(s.Waivers.size(), 2u);
  const std::string tra = s.Text(".tra"), htr = s.Text(".htr");
  for (const auto& entry : s.Waivers) {
    ASSERT_LT(entry.FromTeam, s.Teams);
    const auto& player = s.Rosters[entry.FromTeam][entry.RosterPlace];
    EXPECT_EQ(player.PlayerName, entry.PlayerName);
    EXPECT_EQ(league::Assignment(player.Status), league::kFarm);
    EXPECT_EQ(entry.ClaimingTeam, 255);
    EXPECT_EQ(entry.OwnerTeam, entry.FromTeam);
    for (int m = 0; m < 50; ++m) {
      // With 24 teams, marks 0 to 23 and mark 49 must be -1, and marks 24 to 48 must be 0.
      EXPECT_EQ(entry.TeamMarks[static_cast<std::size_t>(m)], m < s.Teams || m == 49 ? -1 : 0);
    }
    // The same line, breaks and "\r\n" included, must appear in both the .tra and .htr logs.
    const std::string line = league::Condense(s.TeamRecords[entry.FromTeam].TeamName.Raw()) +
                             " place " + league::Condense(entry.PlayerName.Raw()) +
                             " on waivers<BR><BR>\r\n";
    EXPECT_NE(tra.find(line), std::string::npos) << line;
    EXPECT_NE(htr.find(line), std::string::npos) << line;
  }

  const auto emails = league::ParseEmailList(s.Text(".eml"));
  EXPECT_GE(emails.size(), 20u);
  for (const auto& [index, address] : emails) {
    EXPECT_LT(index, s.Teams);
    EXPECT_NE(address.find('@'), std::string::npos);
  }
}

TEST(SampleLeague, RefusesTheDefaultNameAndImpossibleTeamCounts) {
  test::TempDir dir;
  // A refused call must leave the folder empty, with no partial files.
  EXPECT_FALSE(WriteSampleLeague(dir.Path() / "default").Ok());
  EXPECT_FALSE(WriteSampleLeague(dir.Path() / "x", {1, 2002}).Ok());
  EXPECT_FALSE(WriteSampleLeague(dir.Path() / "x", {51, 2002}).Ok());
  EXPECT_TRUE(fs::is_empty(dir.Path()));
}

// FNV-1a, 64 bits: enough to tell one file's bytes from another's.
std::uint64_t Checksum(const Bytes& bytes) {
  // Starts from the offset basis, then XORs in each byte and multiplies by the prime, wrapping
  // modulo 2^64.
  std::uint64_t hash = 0xCBF29CE484222325ull;
  for (const league::Byte b : bytes) hash = (hash ^ b) * 0x100000001B3ull;
  return hash;
}

// The default league, file by file, as every build must write it: the bytes must
// not depend on the compiler (nor on its order of evaluating a call's operands).
// A deliberate change to the generator updates these figures.
TEST(SampleLeague, TheDefaultLeagueHasTheSameBytesUnderEveryCompiler) {
  const std::map<std::string, std::uint64_t> expected = {
      {".lge", 0x27950D46CA79FAC7ull}, {".tms", 0x01A71F772C19C2D4ull},
      {".ros", 0xA86301D3418B074Dull}, {".drs", 0x521904E37BA767C1ull},
      {".pct", 0xBD096CEA1EBFBA32ull}, {".frm", 0x45B5EF3BC97B7947ull},
      {".wvr", 0x84C68732F7ABF8FDull}, {".plf", 0x19BFCA1C989751F5ull},
      {".tra", 0x35B014B15B861FA6ull}, {".htr", 0xB14CACC873D20999ull},
      {".eml", 0xCDE2E98E29D33439ull}, {".dft", 0x40F48F8C89DA2449ull},
      {".dpk", 0x23374CD9106BC013ull}, {".scd", 0x7CB3FBF0C172B21Full},
      {".coa", 0x6C7A90253F91FB70ull}, {".fas", 0xADCA264181DBD973ull},
      {".rec", 0x6DE682D7D35EFEFEull}, {".csr", 0x0C70E1CE47348FFDull},
      {".pri", 0xF8B86CAC6AEB33F5ull}};
  // 2002 is the default seed, given explicitly here.
  Sample s(24, 2002);
  for (const auto& [extension, checksum] : expected) {
    EXPECT_EQ(Checksum(Read(s.base, extension)), checksum) << extension;
  }
}

}  // namespace
}  // namespace sample
