/*
 * Checks the binary record codecs byte by byte: each test builds the expected file image as a
 * zero-filled buffer with patches written at their offsets, compares it with what Encode produces,
 * then decodes the image and checks the fields. Noise supplies reproducible arbitrary bytes for
 * round trips, which must give back every byte unchanged, including the bytes the decoders keep
 * uninterpreted. The kCodecs table lets one set of tests cover round trips, short buffers and
 * longer buffers for each listed record type. The league record, whose decode can fail and can
 * rewrite values, is tested on its own. LocalZone switches the process time zone so that date
 * conversion can be checked against known local times.
 */
#include "league/codecs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/platform.h"

namespace league {
namespace {

// A record's expected bytes, written from the file layout: zeros everywhere
// except the patches, each a run of bytes at its file offset.
struct Patch {
  std::size_t At;
  // Copied verbatim starting at At; multi-byte numbers in these tests are written least
  // significant byte first, as the encoders produce them (984 appears as D8 03).
  std::vector<Byte> Bytes;
};

// No terminator is added, so a text field's padding must be spelled out in the literal itself, as
// in "Otters    ".
Patch Chars(std::size_t at, std::string_view text) {
  return {at, std::vector<Byte>(text.begin(), text.end())};
}

Bytes Layout(std::size_t length, std::initializer_list<Patch> patches) {
  // Starting from zeros means every byte no patch covers is expected to encode as zero.
  Bytes bytes(length, 0);
  for (const Patch& patch : patches) {
    // at() throws std::out_of_range when a patch runs past length, so a wrong offset fails the
    // test instead of writing out of bounds.
    for (std::size_t i = 0; i < patch.Bytes.size(); ++i) bytes.at(patch.At + i) = patch.Bytes[i];
  }
  return bytes;
}

// Deterministic noise: every byte value shows up, zero bytes inside texts included.
Bytes Noise(std::size_t length, std::uint32_t seed) {
  Bytes bytes(length);
  // Xorshift state: a seed of zero would stay zero and give an all-zero buffer, so callers pass
  // nonzero seeds.
  std::uint32_t x = seed;
  for (auto& b : bytes) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    // Each byte is the top eight bits of the state after one step.
    b = static_cast<Byte>(x >> 24);
  }
  return bytes;
}

// ---- League ------------------------------------------------------------------

TEST(LeagueCodec, WritesEveryInterpretedFieldAtItsOffset) {
  LeagueRecord league;
  league.LeagueName.Store("North Ice");
  // Stored as the last team index, so byte 25 below expects 23.
  league.TeamCount = 24;
  league.Conferences[0].ConfName.Store("Aurora");
  league.Conferences[0].DivisionCount = 2;
  league.Conferences[0].Divisions[0].DivName.Store("Glacier");
  league.Conferences[0].Divisions[1].DivName.Store("Tundra");
  league.Conferences[1].ConfName.Store("Borealis");
  league.Conferences[1].DivisionCount = 3;
  // Conference 1 counts only three divisions, yet slot 3 is still expected in the image: the
  // encoder writes all four division slots whatever DivisionCount says.
  league.Conferences[1].Divisions[3].DivName.Store("Fjord");
  league.Conferences[1].Divisions[3].Kept10[10] = 0x77;
  league.ScheduleMade = kTrue;
  league.WaiversOn = kTrue;
  league.ScheduledGames = 984;
  league.WaiverMinGames = 10;
  league.WaiverExemptAge = 22;
  league.FarmSalaryGames = 20;
  league.PlayoffsOn = 1;
  league.Kept421[37] = 0x5A;

  // Conferences start at 26 and lie 97 bytes apart (26 + 97 = 123); divisions start 13 bytes into
  // a conference and lie 21 bytes apart (39, 60), so conference 1, division 3 is at 39 + 97 + 3 *
  // 21. kTrue flags are two 0xFF bytes, and Kept421[37] is the record's last byte, 458.
  const Bytes expected = Layout(459, {Chars(0, "North Ice                "),
                                      {25, {23}},
                                      Chars(26, "Aurora      "),
                                      {38, {2}},
                                      Chars(39, "Glacier   "),
                                      Chars(60, "Tundra    "),
                                      Chars(123, "Borealis    "),
                                      {135, {3}},
                                      Chars(39 + 97 + 63, "Fjord     "),
                                      {39 + 97 + 63 + 20, {0x77}},
                                      {220, {0xFF, 0xFF}},
                                      {231, {0xFF, 0xFF}},
                                      {274, {0xD8, 0x03}},
                                      {394, {10, 22, 20}},
                                      {419, {0x01, 0x00}},
                                      {458, {0x5A}}});
  EXPECT_EQ(Encode(league), expected);

  auto decoded = DecodeLeague(expected);
  ASSERT_TRUE(decoded.Ok()) << decoded.Message();
  EXPECT_EQ(decoded->TeamCount, 24);
  EXPECT_EQ(decoded->Conferences[1].DivisionCount, 3);
  EXPECT_EQ(decoded->Conferences[1].Divisions[3].DivName.Raw(), "Fjord     ");
  EXPECT_EQ(decoded->ScheduledGames, 984);
  EXPECT_EQ(decoded->WaiverExemptAge, 22);
  EXPECT_TRUE(IsSet(decoded->PlayoffsOn));
}

TEST(LeagueCodec, RoundTripsArbitraryBytes) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    Bytes bytes = Noise(459, seed);
    // Byte 25 gets a team index under the 50-team limit and bytes 38 and 135 a division count of 1
    // to 4, values DecodeLeague keeps; a zero count would be rewritten as two and a larger one
    // refused, breaking the round trip.
    bytes[25] = static_cast<Byte>(seed % 50);
    bytes[38] = static_cast<Byte>(1 + seed % 4);
    bytes[135] = static_cast<Byte>(1 + (seed / 4) % 4);
    auto league = DecodeLeague(bytes);
    ASSERT_TRUE(league.Ok()) << league.Message();
    EXPECT_EQ(Encode(*league), bytes) << "seed " << seed;
  }
}

TEST(LeagueCodec, TeamCountIsLastTeamIndexPlusOne) {
  // 0 and 49 are the ends of the range, one team and fifty.
  for (const int last : {0, 1, 23, 49}) {
    Bytes bytes = Layout(459, {{25, {static_cast<Byte>(last)}}, {38, {2}}, {135, {2}}});
    auto league = DecodeLeague(bytes);
    ASSERT_TRUE(league.Ok()) << league.Message();
    EXPECT_EQ(league->TeamCount, last + 1);
    EXPECT_EQ(Encode(*league)[25], last);
  }
}

TEST(LeagueCodec, RefusesLeaguesBeyondTheLimits) {
  struct Case {
    std::size_t At;
    Byte Value;
    const char* Message;
  };
  const Case cases[] = {
      {25, 50, "league file: LastTeamIndex 50 is beyond the 50-team limit"},
      {25, 255, "league file: LastTeamIndex 255 is beyond the 50-team limit"},
      {38, 5, "league file: DivisionCount 5 of conference 0 is beyond the 4-division limit"},
      {135, 9, "league file: DivisionCount 9 of conference 1 is beyond the 4-division limit"},
  };
  for (const Case& c : cases) {
    // Both division counts are made valid first, so each case fails only on the byte it changes.
    Bytes bytes = Layout(459, {{38, {2}}, {135, {2}}});
    bytes[c.At] = c.Value;
    auto league = DecodeLeague(bytes);
    ASSERT_FALSE(league.Ok()) << c.Message;
    EXPECT_EQ(league.Message(), c.Message);
  }
}

TEST(LeagueCodec, DivisionCountZeroBecomesTwoAndIsSavedAsTwo) {
  // Conference 1 uses 4, the limit itself, to show that only zero is rewritten.
  Bytes bytes = Layout(459, {{38, {0}}, {135, {4}}});
  auto league = DecodeLeague(bytes);
  ASSERT_TRUE(league.Ok());
  EXPECT_EQ(league->Conferences[0].DivisionCount, 2);
  EXPECT_EQ(league->Conferences[1].DivisionCount, 4);
  Bytes saved = Encode(*league);
  EXPECT_EQ(saved[38], 2);
  EXPECT_EQ(saved[135], 4);
  // Putting the zero back turns the saved image into the input again, showing the rewrite touched
  // only byte 38.
  saved[38] = 0;
  EXPECT_EQ(saved, bytes) << "nothing else changes";
}

TEST(LeagueCodec, SetLeagueNameCutsAndPads) {
  LeagueRecord league;
  // The name field is 25 characters wide: the 40-character input keeps its first 25, and "Ace" is
  // padded with 22 spaces.
  SetLeagueName(league, "The Forty Character League Name Goes Ove");
  EXPECT_EQ(league.LeagueName.Raw(), "The Forty Character Leagu");
  SetLeagueName(league, "Ace");
  EXPECT_EQ(league.LeagueName.Raw(), "Ace" + std::string(22, ' '));
}

TEST(LeagueCodec, EncodingNeverWritesAnUnloadableTeamCount) {
  LeagueRecord league;
  // Counts outside 1 to 50 are clamped on writing: 0 is stored as index 0 (one team) and 60 as
  // index 49 (fifty teams).
  league.TeamCount = 0;
  EXPECT_EQ(Encode(league)[25], 0);
  league.TeamCount = 60;
  EXPECT_EQ(Encode(league)[25], 49);
}

// ---- Team --------------------------------------------------------------------

TEST(TeamCodec, WritesEveryInterpretedFieldAtItsOffset) {
  TeamRecord team;
  team.TeamName.Store("Otters");
  team.Owner.Store("Ada Quill");
  team.MessagingId.Store("adaq");
  team.LineupPassword.Store("puck01");
  team.Abbrev.Store("OTT");
  team.Arena.Store("Driftwood Gardens");
  team.Seats = 18500;
  team.TicketPrice = 45;
  team.Conference = 1;
  team.Division = 2;
  team.Cash = -1234567;
  team.Coach.CoachName.Store("Moss Harlow");
  team.Coach.CoachPay = 750000;
  team.Wins = 41;
  team.Losses = 30;
  team.Ties = 11;
  team.GoalsAgainst = 231;
  team.GoalsFor = 262;
  team.PowerPlays = 350;
  team.PowerPlayGoals = 61;
  team.TimesShorthanded = 340;
  team.PowerPlayGoalsAgainst = 55;
  team.ShotsFor = 1234.5f;
  team.ShotsAgainst = -2.25f;
  team.PenaltyMinutes = 100.0f;
  // Slots left at kNoPlayer appear as 0xFF in the expected grid below.
  team.Lines.Cells.fill(kNoPlayer);
  team.Lines.At(0, 0) = 7;
  team.Lines.At(12, 4) = 49;
  team.Lines.At(4, 1) = 3;
  team.HomeGamesPlayed = 41;
  team.GateRevenue = 0x01020304;
  team.WaiverCount = -2;
  team.LinesSet = kTrue;
  team.Kept35[0] = 0xA1;
  team.Kept249[2] = 0xB2;

  // The unit is the fast index: slot (unit, position) is grid byte unit + 13 * position, so (12,
  // 4) is byte 64, file offset 174 + 64 = 238.
  Bytes grid(65, 0xFF);
  grid[0] = 7;
  grid[12 + 13 * 4] = 49;
  grid[4 + 13 * 1] = 3;

  // Worked values: Seats 18500 = 0x4844 is 44 48; Cash -1234567 is the 32-bit two's complement 79
  // 29 ED FF; CoachPay 750000 = 0x0B71B0; GoalsAgainst 231 and GoalsFor 262 take two bytes each;
  // the floats are IEEE 754 single precision, 1234.5 being 0x449A5000; GateRevenue 0x01020304
  // comes out reversed after HomeGamesPlayed at 241.
  const Bytes expected = Layout(254, {Chars(0, "Otters    "),
                                      Chars(10, "Ada Quill                "),
                                      {35, {0xA1}},
                                      Chars(36, "adaq        "),
                                      Chars(48, "puck01    "),
                                      Chars(61, "OTT"),
                                      Chars(64, "Driftwood Gardens             "),
                                      {94, {0x44, 0x48}},
                                      {96, {45, 1, 2}},
                                      {99, {0x79, 0x29, 0xED, 0xFF}},
                                      Chars(103, "Moss Harlow           "),
                                      {125, {0xB0, 0x71, 0x0B, 0x00}},
                                      {132, {41}},
                                      {135, {30}},
                                      {138, {11}},
                                      {141, {0xE7, 0x00, 0x06, 0x01}},
                                      {156, {0x5E, 0x01, 61, 0x54, 0x01, 55}},
                                      {162, {0x00, 0x50, 0x9A, 0x44}},
                                      {166, {0x00, 0x00, 0x10, 0xC0}},
                                      {170, {0x00, 0x00, 0xC8, 0x42}},
                                      {174, grid},
                                      {241, {41, 0x04, 0x03, 0x02, 0x01}},
                                      {247, {0xFE, 0xFF}},
                                      {251, {0xB2}},
                                      {252, {0xFF, 0xFF}}});
  const Bytes encoded = Encode(team);
  EXPECT_EQ(encoded, expected);
  EXPECT_EQ(encoded[238], 49) << "unit 12, position 4 is the last grid byte";

  const TeamRecord decoded = DecodeTeam(expected);
  EXPECT_EQ(decoded.Cash, -1234567);
  EXPECT_EQ(decoded.Lines.At(12, 4), 49);
  EXPECT_EQ(decoded.Lines.At(4, 1), 3);
  EXPECT_FLOAT_EQ(decoded.ShotsFor, 1234.5f);
  EXPECT_EQ(decoded.TimesShorthanded, 340);
  EXPECT_EQ(decoded.Coach.CoachPay, 750000);
  EXPECT_TRUE(IsSet(decoded.LinesSet));
}

TEST(TeamCodec, MissingRecordIsAllZeros) {
  // An empty span reads every missing byte as zero, so the grid holds 0, an actual roster place,
  // rather than kNoPlayer.
  const TeamRecord team = DecodeTeam({});
  EXPECT_TRUE(team.TeamName.IsEmpty());
  EXPECT_EQ(team.Conference, 0);
  EXPECT_EQ(team.Lines.At(3, 2), 0) << "a missing grid holds roster place 0, not 255";
  EXPECT_EQ(Encode(team), Bytes(254, 0));
}

// ---- Player and pool ---------------------------------------------------------

PlayerRecord SamplePlayer() {
  // Every interpreted field, and one byte of each kept range, gets a distinct value, so a field
  // written at a wrong offset shows up as a mismatch.
  PlayerRecord p;
  p.PlayerName.Store("Tove Brask");
  p.Position = 4;
  p.Number = 31;
  p.Rookie = kTrue;
  p.Hand = 1;
  p.Height = 74;
  p.Weight = 205;
  p.Age = 27;
  p.Status = 106;
  p.Condition = 98;
  for (int k = 0; k < kSkillCount; ++k)
    p.Skills[static_cast<std::size_t>(k)] = static_cast<Byte>(40 + k);
  // 255 checks that skills are stored as full unsigned bytes.
  p.Skills[9] = 255;
  p.Salary = 0x000F4240;  // 1,000,000
  p.Contract = 3;
  p.Suspension = kHoldout;
  p.GamesPlayed = 55;
  p.GoalsOrGoaliePim = 4;
  p.Assists = 2;
  p.PlusMinusOrMinutes = 3200;
  p.PimOrGoalsAgainst = 140;
  p.ShotsOrShotsAgainst = -5;
  p.PPGoalsOrShutouts = 6;
  p.SHGoalsOrWins = 30;
  p.GWGoalsOrLosses = 18;
  p.GTGoalsOrTies = 7;
  p.Protected = kTrue;
  p.Released = 1;
  p.Birthplace.Store("NOR");
  p.Hits = 0x1234;
  p.Kept45[0] = 0xC1;
  p.Kept65[1] = 0xC2;
  p.Kept69[5] = 0xC3;
  p.Kept79[0] = 0xC4;
  return p;
}

// Writes the sample player at shift, for records that put a header before the player, then the
// extra patches at absolute offsets so they can fill the header.
Bytes SamplePlayerLayout(std::size_t shift, std::size_t length,
                         std::initializer_list<Patch> extra) {
  // Name at 0 to 21, single bytes from 22 with Rookie as two 0xFF bytes at 24, thirteen skills at
  // 32 to 44, salary 1000000 as 40 42 0F 00 at 46, kHoldout expected as 99 at 51, and the two-byte
  // statistics 3200 (80 0C), 140 (8C 00) and -5 (FB FF) at 55, 57 and 59.
  const std::initializer_list<Patch> player = {
      Chars(0, "Tove Brask            "),
      {22, {4, 31, 0xFF, 0xFF, 1, 74, 205, 27, 106, 98}},
      {32, {40, 41, 42, 43, 44, 45, 46, 47, 48, 255, 50, 51, 52, 0xC1}},
      {46, {0x40, 0x42, 0x0F, 0x00, 3, 99, 55, 4, 2}},
      {55, {0x80, 0x0C, 0x8C, 0x00, 0xFB, 0xFF, 6, 30, 18, 7}},
      {66, {0xC2, 0xFF, 0xFF}},
      {74, {0xC3, 1}},
      Chars(76, "NOR"),
      {79, {0xC4}},
      {84, {0x34, 0x12}},
  };
  Bytes bytes(length, 0);
  for (const Patch& patch : player) {
    for (std::size_t i = 0; i < patch.Bytes.size(); ++i)
      bytes.at(shift + patch.At + i) = patch.Bytes[i];
  }
  for (const Patch& patch : extra) {
    for (std::size_t i = 0; i < patch.Bytes.size(); ++i) bytes.at(patch.At + i) = patch.Bytes[i];
  }
  return bytes;
}

TEST(PlayerCodec, WritesEveryInterpretedFieldAtItsOffset) {
  const Bytes expected = SamplePlayerLayout(0, 86, {});
  EXPECT_EQ(Encode(SamplePlayer()), expected);

  const PlayerRecord p = DecodePlayer(expected);
  EXPECT_EQ(p.PlayerName.Raw(), "Tove Brask            ");
  // Status 106 splits into scratches and injury 6, by the composition tested in StatusComposition.
  EXPECT_EQ(Assignment(p.Status), kScratches);
  EXPECT_EQ(Injury(p.Status), 6);
  EXPECT_EQ(InjuryCode(Injury(p.Status)), "IN");
  EXPECT_EQ(p.Skills[9], 255);
  EXPECT_EQ(p.Salary, 1000000);
  // A goalie's statistics read at their offsets: minutes 55, goals against 57,
  // shots against 59; penalty minutes 53; shutouts, wins, losses, ties 61 to 64.
  EXPECT_EQ(p.PlusMinusOrMinutes, 3200);
  EXPECT_EQ(p.PimOrGoalsAgainst, 140);
  EXPECT_EQ(p.ShotsOrShotsAgainst, -5);
  EXPECT_EQ(p.GoalsOrGoaliePim, 4);
  EXPECT_EQ(p.PPGoalsOrShutouts, 6);
  EXPECT_EQ(p.SHGoalsOrWins, 30);
  EXPECT_EQ(p.GWGoalsOrLosses, 18);
  EXPECT_EQ(p.GTGoalsOrTies, 7);
  EXPECT_EQ(p.Released, 1);
  EXPECT_EQ(p.Hits, 0x1234);
}

TEST(PoolCodec, WrapsThePlayerAfterTheTakenFlag) {
  PoolEntry entry;
  entry.Taken = kTrue;
  entry.Player = SamplePlayer();
  // Taken fills bytes 0 and 1 with 0xFF, then the player follows shifted by two, 88 bytes in all.
  const Bytes expected = SamplePlayerLayout(2, 88, {{0, {0xFF, 0xFF}}});
  EXPECT_EQ(Encode(entry), expected);
  const PoolEntry decoded = DecodePoolEntry(expected);
  EXPECT_TRUE(IsSet(decoded.Taken));
  EXPECT_EQ(decoded.Player.Hits, 0x1234);
  EXPECT_EQ(decoded.Player.Birthplace.Raw(), "NOR");
}

TEST(StatusComposition, SplitsAssignmentAndInjury) {
  // The expected values put the assignment in the hundreds and the injury in the units: game
  // roster uninjured is 200, scratches with injury 3 is 103, and 0 is the farm uninjured.
  EXPECT_EQ(MakeStatus(kGameRoster, 0), 200);
  EXPECT_EQ(MakeStatus(kScratches, 3), 103);
  EXPECT_EQ(Assignment(106), kScratches);
  EXPECT_EQ(Injury(106), 6);
  EXPECT_EQ(Assignment(0), kFarm);
  EXPECT_EQ(PositionCode(0), " C");
  EXPECT_EQ(PositionCode(3), " D");
  EXPECT_EQ(PositionCode(4), " G");
  // Codes outside the known ranges give empty text: position 5 and injuries 0 and 7.
  EXPECT_EQ(PositionCode(5), "");
  EXPECT_EQ(InjuryCode(1), "DD");
  EXPECT_EQ(InjuryCode(0), "");
  EXPECT_EQ(InjuryCode(7), "");
}

// ---- Prospects, farm clubs, waivers, playoffs --------------------------------

TEST(ProspectCodec, ParallelArraysLieAtTheirOffsets) {
  ProspectList list;
  list.ProspectNames[0].Store("Ivo Lind");
  list.ProspectNames[5].Store("Per Haugen");
  list.ProspectNames[99].Store("Last Place");
  list.ProspectPositions[5] = 3;
  list.ProspectSalaries[5] = 4500;
  list.ProspectSalaries[99] = -1;
  list.ProspectAges[99] = 19;
  list.ProspectContracts[0] = 2;

  // One hundred entries in parallel arrays: 22-byte names at 0 (index 5 at 110, 99 at 2178),
  // one-byte positions at 2200, two-byte salaries at 2300 (4500 as 94 11 at 2310, index 99 at
  // 2498), ages at 2500 and contracts at 2600, 2700 bytes in all.
  const Bytes expected = Layout(2700, {Chars(0, "Ivo Lind              "),
                                       Chars(110, "Per Haugen            "),
                                       Chars(2178, "Last Place            "),
                                       {2205, {3}},
                                       {2310, {0x94, 0x11}},
                                       {2498, {0xFF, 0xFF}},
                                       {2599, {19}},
                                       {2600, {2}}});
  EXPECT_EQ(Encode(list), expected);
  const ProspectList decoded = DecodeProspects(expected);
  EXPECT_EQ(decoded.Count(), 3);
  EXPECT_EQ(decoded.ProspectSalaries[5], 4500);
  EXPECT_EQ(decoded.ProspectAges[99], 19);
}

TEST(ProspectCodec, CountsOnlyNamesWhoseFirstByteIsNonZero) {
  ProspectList list;
  EXPECT_EQ(list.Count(), 0);
  // Only the first byte decides: a name starting with zero is empty whatever follows, while a
  // single space counts.
  list.ProspectNames[7].Bytes[1] = 'x';  // first byte 0: still empty
  list.ProspectNames[8].Store(" ");
  EXPECT_EQ(list.Count(), 1);
}

TEST(FarmCodec, NameThenKeptBytes) {
  FarmTeamRecord farm;
  farm.FarmName.Store("Driftwood Pups");
  farm.Kept15[0] = 1;
  farm.Kept15[27] = 2;
  // A 15-byte name, then Kept15 of 28 bytes, whose index 27 lands at 42.
  EXPECT_EQ(Encode(farm), Layout(43, {Chars(0, "Driftwood Pups "), {15, {1}}, {42, {2}}}));
}

TEST(WaiverCodec, WritesEveryFieldAtItsOffset) {
  WaiverEntry entry;
  entry.PlayerName.Store("Rune Falk");
  entry.RosterPlace = 17;
  entry.FromTeam = 4;
  entry.PlacedAt = 37000.5;
  entry.ClaimingTeam = kNoPlayer;
  entry.OwnerTeam = 4;
  entry.TeamMarks[0] = -1;
  entry.TeamMarks[1] = -1;
  entry.TeamMarks[49] = -1;

  // PlacedAt is a little-endian IEEE double (37000.5 = 0x40E2111000000000), ClaimingTeam kNoPlayer
  // is 255 at 32, and the 50 two-byte team marks start at 34, so mark 49 is at 34 + 98 = 132.
  const Bytes expected = Layout(134, {Chars(0, "Rune Falk             "),
                                      {22, {17, 4}},
                                      {24, {0x00, 0x00, 0x00, 0x00, 0x10, 0x11, 0xE2, 0x40}},
                                      {32, {255, 4}},
                                      {34, {0xFF, 0xFF, 0xFF, 0xFF}},
                                      {132, {0xFF, 0xFF}}});
  EXPECT_EQ(Encode(entry), expected);
  const WaiverEntry decoded = DecodeWaiver(expected);
  EXPECT_DOUBLE_EQ(decoded.PlacedAt, 37000.5);
  EXPECT_EQ(decoded.TeamMarks[49], -1);
  EXPECT_EQ(decoded.TeamMarks[2], 0);
}

TEST(PlayoffCodec, CarriesEveryByte) {
  // Playoff bytes are carried as they are, so noise must come back unchanged.
  const Bytes bytes = Noise(388, 7);
  EXPECT_EQ(Encode(DecodePlayoff(bytes)), bytes);
}

// ---- Every record type: round trip and short buffers -------------------------

struct Codec {
  const char* Name;
  std::size_t Length;
  // A plain function pointer, to which the captureless lambdas below convert.
  Bytes (*RoundTrip)(ByteSpan);
};

// The league record is left out: its decode can fail and rewrites zero division counts, so
// arbitrary bytes would not come back unchanged.
const Codec kCodecs[] = {
    {"team", kTeamRecordLength, [](ByteSpan b) { return Encode(DecodeTeam(b)); }},
    {"player", kPlayerRecordLength, [](ByteSpan b) { return Encode(DecodePlayer(b)); }},
    {"pool", kPoolEntryLength, [](ByteSpan b) { return Encode(DecodePoolEntry(b)); }},
    {"prospects", kProspectListLength, [](ByteSpan b) { return Encode(DecodeProspects(b)); }},
    {"farm", kFarmTeamRecordLength, [](ByteSpan b) { return Encode(DecodeFarmTeam(b)); }},
    {"waiver", kWaiverEntryLength, [](ByteSpan b) { return Encode(DecodeWaiver(b)); }},
    {"playoff", kPlayoffRecordLength, [](ByteSpan b) { return Encode(DecodePlayoff(b)); }},
};

TEST(AllCodecs, RoundTripArbitraryBytes) {
  for (const Codec& codec : kCodecs) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      // seed * 7919 keeps every seed nonzero and different from the seeds the league test uses.
      const Bytes bytes = Noise(codec.Length, seed * 7919);
      EXPECT_EQ(codec.RoundTrip(bytes), bytes) << codec.Name << " seed " << seed;
    }
  }
}

TEST(AllCodecs, ShortBuffersReadTheirMissingBytesAsZero) {
  for (const Codec& codec : kCodecs) {
    const Bytes full = Noise(codec.Length, 99);
    for (const std::size_t cut :
         {std::size_t{0}, std::size_t{1}, std::size_t{23}, codec.Length / 2, codec.Length - 1}) {
      // The expected image keeps the first cut bytes and zero-fills the rest up to the record
      // length.
      Bytes expected(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut));
      expected.resize(codec.Length, 0);
      // first(cut) gives the decoder a span shorter than the record; cut 0 gives an empty one.
      const Bytes encoded = codec.RoundTrip(ByteSpan(full).first(cut));
      EXPECT_EQ(encoded, expected) << codec.Name << " cut at " << cut;
    }
  }
}

TEST(AllCodecs, LongerBuffersUseOnlyTheRecord) {
  for (const Codec& codec : kCodecs) {
    // The ten trailing bytes must be ignored: the encoding equals the record-length prefix.
    const Bytes longer = Noise(codec.Length + 10, 5);
    EXPECT_EQ(codec.RoundTrip(longer), Bytes(longer.begin(), longer.end() - 10)) << codec.Name;
  }
}

TEST(LeagueCodec, ShortBufferIsOneTeamWithTwoDivisions) {
  // Empty input still decodes: last team index 0 means one team, and both zero division counts
  // become two.
  auto league = DecodeLeague({});
  ASSERT_TRUE(league.Ok());
  EXPECT_EQ(league->TeamCount, 1);
  EXPECT_EQ(Encode(*league), Layout(459, {{38, {2}}, {135, {2}}}));
}

// ---- Dates -------------------------------------------------------------------

class LocalZone {
 public:
  // Records whether TZ was set, and its value, so the destructor can restore it or unset it; had_
  // tells an unset TZ from an empty one.
  explicit LocalZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    had_ = std::getenv("TZ") != nullptr;
    test::SetEnvironment("TZ", zone);
    // ReloadTimeZone follows each change so that ToDate works in the new zone.
    test::ReloadTimeZone();
  }
  ~LocalZone() {
    // nullptr is passed when TZ was unset before, so it is removed again.
    test::SetEnvironment("TZ", had_ ? saved_.c_str() : nullptr);
    test::ReloadTimeZone();
  }

 private:
  std::string saved_;
  bool had_ = false;
};

TEST(Dates, DaysSince30December1899WithTheLocalTimeOfDay) {
  {
    LocalZone utc("UTC0");
    // 25569 days separate 30 December 1899 from 1 January 1970; noon adds 0.5; 951782400 seconds
    // is 11016 days, and 25569 + 11016 = 36585.
    EXPECT_DOUBLE_EQ(ToDate(0), 25569.0);              // 1 January 1970, midnight
    EXPECT_DOUBLE_EQ(ToDate(86400 + 43200), 25570.5);  // 2 January 1970, noon
    EXPECT_DOUBLE_EQ(ToDate(951782400), 36585.0);      // 29 February 2000
  }
  {
    // Five hours behind UTC, second 0 is 19:00 on 31 December 1969 locally: one day fewer plus
    // 19/24.
    LocalZone east("EST5");  // five hours behind: the evening before
    EXPECT_DOUBLE_EQ(ToDate(0), 25568.0 + 19.0 / 24.0);
  }
}

}  // namespace
}  // namespace league
