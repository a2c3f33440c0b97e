// Loading and saving a league through the working copies.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <chrono>
#include <new>
#include <string>
#include <vector>

#include "app/recent_leagues.h"
#include "app/session.h"
#include "app/session_fixture.h"
#include "league/codecs.h"
#include "league/file_system.h"
#include "sample_league.h"
#include "support/failing_fs.h"

namespace {

using test::FileBytes;
using test::Folder;
using test::LeagueSpec;
namespace fs = std::filesystem;

// Working copy names by league extension; the .frm one is refreshed by its own rule.
const std::vector<std::pair<std::string, std::string>> kCopies{
    {".tms", "swp.t"},  {".dft", "swp.df"}, {".ros", "swp.r"},  {".lge", "swp.l"},
    {".pct", "swp.p"},  {".fas", "swp.f"},  {".scd", "swp.sc"}, {".dpk", "swp.d"},
    {".coa", "swp.c"},  {".drs", "swp.dr"}, {".eml", "swp.e"},  {".rec", "swp.rc"},
    {".csr", "swp.cm"}, {".tra", "swp.tr"}, {".htr", "swp.th"}, {".wvr", "swp.wv"},
    {".frm", "swp.fm"}};

FileBytes Slice(const FileBytes& bytes, std::size_t at, std::size_t length) {
  return FileBytes(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                   bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
}

TEST(SessionTest, FreshSessionHoldsTheDefaultNames) {
  test::Scratch scratch;
  app::Session session(scratch.App());
  EXPECT_FALSE(session.LeagueLoaded);
  const auto& league = session.League;
  EXPECT_EQ(league.Conferences[0].ConfName.Raw(), "CONF 1      ");
  EXPECT_EQ(league.Conferences[1].ConfName.Raw(), "CONF 2      ");
  for (const auto& conference : league.Conferences) {
    EXPECT_EQ(conference.Divisions[0].DivName.Raw(), "DIV 1     ");
    EXPECT_EQ(conference.Divisions[2].DivName.Raw(), "DIV 3     ");
    EXPECT_EQ(conference.Divisions[3].DivName.Raw(), std::string(10, '\0'));
    EXPECT_EQ(conference.DivisionCount, 0);
  }
  EXPECT_EQ(league.TeamCount, 0);
  EXPECT_EQ(league.LeagueName.Raw(), std::string(25, '\0'));
}

TEST(SessionTest, LoadFillsTheSessionAndMirrorsEveryLeagueFile) {
  test::Scratch scratch;
  const std::string base = scratch.Base("Fixture");
  test::WriteLeague(base, {.Teams = 5, .Seed = 3});
  const Folder league = test::LeagueFiles(base);

  app::Session session(scratch.App());
  session.LeagueChanged = true;
  ASSERT_TRUE(session.LoadLg(base).Ok());

  EXPECT_TRUE(session.LeagueLoaded);
  EXPECT_FALSE(session.LeagueChanged);
  EXPECT_EQ(session.LeagueBase, base);
  EXPECT_EQ(session.LeagueTitle, "Fixture");
  EXPECT_EQ(session.League.TeamCount, 5);
  EXPECT_EQ(session.League.LeagueName.Raw(), "Fixture League 3         ");
  for (int t = 0; t < 5; ++t) {
    const auto at = static_cast<std::size_t>(t);
    EXPECT_EQ(league::Encode(session.Teams[at]), Slice(league.at(".tms"), at * 254, 254)) << t;
    EXPECT_EQ(league::Encode(session.FarmTeams[at]), Slice(league.at(".frm"), at * 43, 43)) << t;
  }
  EXPECT_EQ(session.Teams[4].WaiverCount, 7) << "kept while the league has waivers";
  EXPECT_TRUE(session.Teams[5].TeamName.IsEmpty());

  Folder expected;
  for (const auto& [extension, name] : kCopies) expected[name] = league.at(extension);
  expected["orb.def"] = test::TextBytes(base + "\r\n");
  expected["recent.lst"] = test::TextBytes(base + "\r\n");
  EXPECT_EQ(test::ReadFolder(scratch.App()), expected)
      << "exactly the working copies, the pointer and the recent list";
}

struct RoundTrip {
  const char* Name;
  LeagueSpec Spec;
};

class UnchangedRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(UnchangedRoundTrip, LeavesEveryLeagueFileByteIdentical) {
  test::Scratch scratch;
  const std::string base = scratch.Base("Round");
  test::WriteLeague(base, GetParam().Spec);
  const Folder before = test::ReadFolder(scratch.Leagues());

  app::Session session(scratch.App());
  ASSERT_TRUE(session.LoadLg(base).Ok());
  if (GetParam().Spec.PlayoffsOn) {
    EXPECT_EQ(league::Encode(session.Playoff), before.at("Round.plf"));
  }
  session.LeagueChanged = true;
  const auto saved = session.SaveLg();
  ASSERT_TRUE(saved.Ok()) << saved.Message();
  EXPECT_FALSE(session.LeagueChanged);
  EXPECT_EQ(test::ReadFolder(scratch.Leagues()), before);
}

INSTANTIATE_TEST_SUITE_P(Leagues, UnchangedRoundTrip,
                         testing::Values(RoundTrip{"Regular", {.Teams = 4, .Seed = 11}},
                                         RoundTrip{"Playoffs",
                                                   {.Teams = 6, .Seed = 12, .PlayoffsOn = true}},
                                         RoundTrip{"OneTeam", {.Teams = 1, .Seed = 13}},
                                         RoundTrip{"FullLeague", {.Teams = 50, .Seed = 14}}),
                         [](const auto& p) { return std::string(p.param.Name); });

TEST(SessionTest, SampleLeagueSurvivesLoadAndSaveUnchanged) {
  test::Scratch scratch;
  const std::string base = scratch.Base("Sample");
  const auto written = sample::WriteSampleLeague(base);
  if (!written.Ok()) GTEST_SKIP() << written.Message();
  const Folder before = test::ReadFolder(scratch.Leagues());

  app::Session session(scratch.App());
  ASSERT_TRUE(session.LoadLg(base).Ok());
  ASSERT_TRUE(session.SaveLg().Ok());
  const Folder after = test::ReadFolder(scratch.Leagues());
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [name, bytes] : before) {
    if (name != "Sample.lge") {
      EXPECT_EQ(after.at(name), bytes) << name;
      continue;
    }
    // Only a stored division count of 0 may change, to 2.
    FileBytes expected = bytes;
    for (std::size_t k = 0; k < 2; ++k) {
      if (expected[38 + 97 * k] == 0) expected[38 + 97 * k] = 2;
    }
    EXPECT_EQ(after.at(name), expected);
  }
}

TEST(SessionTest, DivisionCountZeroIsSavedAsTwo) {
  test::Scratch scratch;
  const std::string base = scratch.Base("Divs");
  test::WriteLeague(base, {.Teams = 3, .DivisionCount0 = 0, .DivisionCount1 = 4});
  FileBytes expected = test::ReadFile(base + ".lge");

  app::Session session(scratch.App());
  ASSERT_TRUE(session.LoadLg(base).Ok());
  EXPECT_EQ(session.League.Conferences[0].DivisionCount, 2);
  EXPECT_EQ(session.League.Conferences[1].DivisionCount, 4);
  ASSERT_TRUE(session.SaveLg().Ok());

  expected[38] = 2;
  EXPECT_EQ(test::ReadFile(base + ".lge"), expected);
}

TEST(SessionTest, SaveWritesTheRecordsHeldInMemory) {
  test::Scratch scratch;
  const std::string base = scratch.Base("Edit");
  test::WriteLeague(base, {.Teams = 3});
  const Folder before = test::LeagueFiles(base);

  app::Session session(scratch.App());
  ASSERT_TRUE(session.LoadLg(base).Ok());
  league::SetLeagueName(session.League, "Renamed");
  session.Teams[1].TeamName.Store("Moose");
  session.FarmTeams[2].FarmName.Store("Calves");
  ASSERT_TRUE(session.SaveLg().Ok());

  const Folder after = test::LeagueFiles(base);
  FileBytes lge = before.at(".lge");
  test::PutPadded(lge, 0, 25, "Renamed");
  EXPECT_EQ(after.at(".lge"), lge);
  EXPECT_EQ(after.at(".lge")[25], 2) << "LastTeamIndex";

  FileBytes tms = before.at(".tms");
  test::PutPadded(tms, 254, 10, "Moose");
  EXPECT_EQ(after.at(".tms"), tms);
  FileBytes frm = before.at(".frm");
  test::PutPadded(frm, 2 * 43, 15, "Calves");
  EXPECT_EQ(after.at(".frm"), frm);
  EXPECT_EQ(after.at(".pri"), before.at(".pri"));
}

// The league files mirror the working copies in both directions, so files a
// league lacks never appear and an earlier league's copies never leak into it.
TEST(SessionTest, LeagueWithoutSomeFilesStaysWithoutThem) {
  test::Scratch scratch;
  const std::string first = scratch.Base("First");
  const std::string second = scratch.Base("Second");
  test::WriteLeague(first, {.Teams = 4, .Seed = 1});
  test::WriteLeague(second, {.Teams = 3, .Seed = 2, .Omit = {".eml", ".wvr", ".frm", ".dft"}});
  const Folder before = test::LeagueFiles(second);

  app::Session session(scratch.App());
  ASSERT_TRUE(session.LoadLg(first).Ok());
  ASSERT_TRUE(fs::exists(scratch.App() / "swp.e"));
  ASSERT_TRUE(session.LoadLg(second).Ok());

  for (const char* name : {"swp.e", "swp.wv", "swp.fm", "swp.df"}) {
    EXPECT_FALSE(fs::exists(scratch.App() / name)) << name;
  }
  for (int t = 0; t < league::kMaxTeams; ++t) {
    const auto at = static_cast<std::size_t>(t);
    EXPECT_EQ(league::Encode(session.FarmTeams[at]), FileBytes(43, 0)) << "farm of team " << t;
    EXPECT_EQ(session.Teams[at].WaiverCount, 0) << t;
  }

  ASSERT_TRUE(session.SaveLg().Ok());
  const Folder after = test::LeagueFiles(second);
  for (const char* extension : {".eml", ".wvr", ".dft"}) {
    EXPECT_EQ(after.count(extension), 0u) << extension;
  }
  // The farm records are written anew: cleared, never the first league's.
  EXPECT_EQ(after.at(".frm"), FileBytes(3 * 43, 0));
  // Only the cleared waiver counts (offset 247) differ in the teams file.
  FileBytes tms = before.at(".tms");
  for (std::size_t t = 0; t < 3; ++t) test::PutU16(tms, t * 254 + 247, 0);
  EXPECT_EQ(after.at(".tms"), tms);
  for (const char* extension : {".lge", ".ros", ".pct", ".drs", ".tra", ".pri", ".plf"}) {
    EXPECT_EQ(after.at(extension), before.at(extension)) << extension;
  }
}

// A save rewrites only the league files whose new bytes differ: after one
// player's change only the rosters file is new, and with no change none is.
TEST(SessionTest, SaveRewritesOnlyTheFilesThatChanged) {
  test::Scratch scratch;
  const std::string base = scratch.Base("Few");
  test::WriteLeague(base, {.Teams = 3, .Seed = 4, .PlayoffsOn = true, .WaiverEntries = 2});
  app::Session session(scratch.App());
  ASSERT_TRUE(session.LoadLg(base).Ok());
  // Every league file dated in the past: a file rewritten gets the present.
  // Compared by the hour, since Windows keeps times to 100 ns only.
  const auto past = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
  const auto age = [&] {
    for (const auto& entry : fs::directory_iterator(scratch.Leagues())) {
      fs::last_write_time(entry.path(), past);
    }
  };
  const auto rewritten = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(scratch.Leagues())) {
      if (fs::last_write_time(entry.path()) > past + std::chrono::hours(1)) {
        names.push_back(entry.path().filename().string());
      }
    }
    return names;
  };

  age();
  session.LeagueChanged = true;
  ASSERT_TRUE(session.SaveLg().Ok());
  EXPECT_EQ(rewritten(), std::vector<std::string>{}) << "nothing changed";

  ASSERT_TRUE(session.LoadTeam(1, 0).Ok());
  session.TeamSlots[0].Places[0].Condition ^= 1;
  ASSERT_TRUE(session.SaveTeam(1, 0).Ok());
  ASSERT_TRUE(session.SaveLg().Ok());
  EXPECT_EQ(rewritten(), std::vector<std::string>{"Few.ros"});
  EXPECT_EQ(test::ReadFile(base + ".ros"), test::ReadFile(scratch.App() / "swp.r"));
  EXPECT_FALSE(session.LeagueChanged);
}

TEST(SessionTest, SaveDeletesALeagueFileWhoseWorkingCopyIsGone) {
  test::Scratch scratch;
  const std::string base = scratch.Base("Gone");
  test::WriteLeague(base, {.Teams = 2});
  app::Session session(scratch.App());
  ASSERT_TRUE(session.LoadLg(base).Ok());
  fs::remove(scratch.App() / "swp.cm");
  ASSERT_TRUE(session.SaveLg().Ok());
  EXPECT_FALSE(fs::exists(base + ".csr"));
  EXPECT_TRUE(fs::exists(base + ".rec"));
}

TEST(SessionTest, SaveCompactsTheWaivers) {
  test::Scratch scratch;
  const std::string base = scratch.Base("Waivers");
  test::WriteLeague(base, {.Teams = 2});
  app::Session session(scratch.App());
  ASSERT_TRUE(session.LoadLg(base).Ok());

  test::Noise noise(5);
  const FileBytes kept1 = test::WaiverBytes(noise, "First Waived");
  FileBytes dropped = test::WaiverBytes(noise, "Xcleared");
  dropped[0] = 0;  // an emptied entry keeps its other bytes
  const FileBytes kept2 = test::WaiverBytes(noise, "Third Waived");
  FileBytes copy = kept1;
  test::Append(copy, dropped);
  test::Append(copy, kept2);
  test::Append(copy, FileBytes(50, 'x'));  // a torn last entry
  test::WriteFile(scratch.App() / "swp.wv", copy);

  ASSERT_TRUE(session.SaveLg().Ok());
  FileBytes expected = kept1;
  test::Append(expected, kept2);
  EXPECT_EQ(test::ReadFile(base + ".wvr"), expected);
  EXPECT_EQ(test::ReadFile(scratch.App() / "swp.wv"), copy) << "the working copy stays as it is";
}

TEST(SessionTest, WaiverWrittenIntoALeagueWithoutWaiversCreatesTheFile) {
  test::Scratch scratch;
  const std::string base = scratch.Base("NoWaivers");
  test::WriteLeague(base, {.Teams = 2, .Omit = {".wvr"}});
  app::Session session(scratch.App());
  ASSERT_TRUE(session.LoadLg(base).Ok());
  test::Noise noise(9);
  const FileBytes entry = test::WaiverBytes(noise, "Late Waiver");
  test::WriteFile(scratch.App() / "swp.wv", entry);
  ASSERT_TRUE(session.SaveLg().Ok());
  EXPECT_EQ(test::ReadFile(base + ".wvr"), entry);
}

TEST(SessionTest, LeagueWithoutTeamsFileLoadsEmptyTeams) {
  test::Scratch scratch;
  const std::string base = scratch.Base("NoTeams");
  test::WriteLeague(base, {.Teams = 3, .Omit = {".tms"}});
  app::Session session(scratch.App());
  ASSERT_TRUE(session.LoadLg(base).Ok());
  EXPECT_EQ(session.League.TeamCount, 3);
  for (std::size_t t = 0; t < 3; ++t) {
    EXPECT_EQ(league::Encode(session.Teams[t]), FileBytes(254, 0)) << t;
    EXPECT_EQ(session.Teams[t].Lines.At(0, 0), 0) << "a zero grid, not 255";
  }
  EXPECT_FALSE(fs::exists(scratch.App() / "swp.t"));
  ASSERT_TRUE(fs::exists(base + ".tms")) << "reading the teams leaves an empty file";
  EXPECT_EQ(fs::file_size(base + ".tms"), 0u);
}

TEST(SessionTest, PointerFileNamesTheLeagueLoadedLast) {
  test::Scratch scratch;
  const std::string first = scratch.Base("One");
  const std::string second = scratch.Base("Two");
  test::WriteLeague(first, {.Teams = 2, .Seed = 1});
  test::WriteLeague(second, {.Teams = 2, .Seed = 2});
  app::Session session(scratch.App());
  ASSERT_TRUE(session.LoadLg(first).Ok());
  ASSERT_TRUE(session.LoadLg(second).Ok());
  // The pointer is one line, as the league's other programs read it; the
  // leagues loaded before go to the recent list beside it, for the File menu.
  EXPECT_EQ(test::ReadFile(scratch.App() / "orb.def"), test::TextBytes(second + "\r\n"));
  EXPECT_EQ(test::ReadFile(scratch.App() / "recent.lst"),
            test::TextBytes(second + "\r\n" + first + "\r\n"));
  EXPECT_EQ(session.LeagueTitle, "Two");
}

// A pointer file of several lines, as the earlier version wrote it, is read by
// its first line, rewritten as one line, and its lines seed the recent list
// once; a damaged list is an empty one.
TEST(SessionTest, AnOldPointerFilesExtraLinesSeedTheRecentListOnce) {
  test::Scratch scratch;
  const std::string one = scratch.Base("One"), two = scratch.Base("Two");
  test::WriteLeague(one, {.Teams = 2, .Seed = 1});
  test::WriteLeague(two, {.Teams = 2, .Seed = 2});
  const fs::path pointer = scratch.App() / "orb.def", list = scratch.App() / "recent.lst";
  fs::create_directories(scratch.App());
  test::WriteFile(pointer, test::TextBytes("/old/A\r\n/old/B\r\n\"/old/C, D\"\r\n"));
  app::Session session(scratch.App());
  ASSERT_TRUE(session.LoadLg(one).Ok());
  EXPECT_EQ(test::ReadFile(pointer), test::TextBytes(one + "\r\n"));
  EXPECT_EQ(test::ReadFile(list),
            test::TextBytes(one + "\r\n/old/A\r\n/old/B\r\n\"/old/C, D\"\r\n"));

  // Extra lines found later are not read again: the list has its own file now.
  test::WriteFile(pointer, test::TextBytes(one + "\r\n/old/Z\r\n"));
  ASSERT_TRUE(session.LoadLg(two).Ok());
  EXPECT_EQ(test::ReadFile(pointer), test::TextBytes(two + "\r\n"));
  EXPECT_EQ(test::ReadFile(list),
            test::TextBytes(two + "\r\n" + one + "\r\n/old/A\r\n/old/B\r\n\"/old/C, D\"\r\n"));

  test::WriteFile(list, test::TextBytes(std::string("/x\0\0\x01garbage\r\n", 15)));
  EXPECT_TRUE(app::ReadRecentList(league::RealFileSystem(), scratch.App()).empty());
  ASSERT_TRUE(session.LoadLg(one).Ok());
  EXPECT_EQ(test::ReadFile(list), test::TextBytes(one + "\r\n"));
}

// Reloading the league named already leaves the pointer file alone (a second
// name of it still shares it); another league rewrites it.
TEST(SessionTest, PointerFileIsWrittenOnlyWhenItNamesAnotherLeague) {
  test::Scratch scratch;
  const std::string first = scratch.Base("One");
  const std::string second = scratch.Base("Two");
  test::WriteLeague(first, {.Teams = 2, .Seed = 1});
  test::WriteLeague(second, {.Teams = 2, .Seed = 2});
  app::Session session(scratch.App());
  ASSERT_TRUE(session.LoadLg(first).Ok());
  const fs::path pointer = scratch.App() / "orb.def";
  fs::create_hard_link(pointer, scratch.Root() / "pointer.link");
  ASSERT_TRUE(session.LoadLg(first).Ok());
  // Asked of the program's own file system: the C++ library of mingw-w64
  // counts no links on Windows.
  const auto info = league::RealFileSystem().Inspect(pointer);
  ASSERT_TRUE(info.Ok()) << info.Message();
  EXPECT_EQ(info->HardLinks, 2u) << "rewritten although it named the league";
  ASSERT_TRUE(session.LoadLg(second).Ok());
  EXPECT_EQ(test::ReadFile(pointer), test::TextBytes(second + "\r\n"));
}

// Stale working copies (longer than the new ones, one of them a second name of
// a file elsewhere, one the new league has no file for) end as exact copies of
// the new league's files, and the file they were linked to keeps its bytes.
TEST(SessionTest, LoadReplacesStaleWorkingCopiesWithExactCopies) {
  test::Scratch scratch;
  const std::string big = scratch.Base("Big");
  const std::string small = scratch.Base("Small");
  test::WriteLeague(big, {.Teams = 6, .Seed = 1});
  test::WriteLeague(small, {.Teams = 2, .Seed = 2, .Omit = {".eml"}});
  app::Session session(scratch.App());
  ASSERT_TRUE(session.LoadLg(big).Ok());
  const fs::path linked = scratch.Root() / "kept.ros";
  test::WriteFile(linked, test::TextBytes("a GM's own file"));
  fs::remove(scratch.App() / "swp.r");
  fs::create_hard_link(linked, scratch.App() / "swp.r");

  ASSERT_TRUE(session.LoadLg(small).Ok());
  const Folder league = test::LeagueFiles(small);
  Folder expected;
  for (const auto& [extension, name] : kCopies) {
    if (league.count(extension) != 0) expected[name] = league.at(extension);
  }
  expected["orb.def"] = test::TextBytes(small + "\r\n");
  expected["recent.lst"] = test::TextBytes(small + "\r\n" + big + "\r\n");
  EXPECT_EQ(expected.count("swp.e"), 0u);
  EXPECT_EQ(test::ReadFolder(scratch.App()), expected);
  EXPECT_EQ(test::ReadFile(linked), test::TextBytes("a GM's own file"));
}

TEST(SessionTest, SaveWithoutLeagueRefuses) {
  test::Scratch scratch;
  app::Session session(scratch.App());
  EXPECT_FALSE(session.SaveLg().Ok());
  EXPECT_TRUE(test::ReadFolder(scratch.App()).empty());
}

struct BadLeague {
  const char* Name;
  std::size_t Offset;  // byte of the .lge to set, or npos to delete the file
  league::Byte Value;
};

class RefusedLoad : public testing::TestWithParam<BadLeague> {};

// A league the program cannot hold is refused before anything changes.
TEST_P(RefusedLoad, KeepsThePreviousLeague) {
  test::Scratch scratch;
  const std::string good = scratch.Base("Good");
  const std::string bad = scratch.Base("Bad");
  test::WriteLeague(good, {.Teams = 3, .Seed = 1});
  test::WriteLeague(bad, {.Teams = 4, .Seed = 2});
  const BadLeague& param = GetParam();
  if (param.Offset == std::string::npos) {
    fs::remove(bad + ".lge");
  } else {
    FileBytes lge = test::ReadFile(bad + ".lge");
    lge[param.Offset] = param.Value;
    test::WriteFile(bad + ".lge", lge);
  }

  app::Session session(scratch.App());
  ASSERT_TRUE(session.LoadLg(good).Ok());
  session.LeagueChanged = true;
  const FileBytes league = league::Encode(session.League);
  const Folder copies = test::ReadFolder(scratch.App());
  const Folder leagues = test::ReadFolder(scratch.Leagues());

  const auto loaded = session.LoadLg(bad);
  ASSERT_FALSE(loaded.Ok());
  EXPECT_NE(loaded.Message().find(bad + ".lge"), std::string::npos) << loaded.Message();
  EXPECT_TRUE(session.LeagueLoaded);
  EXPECT_TRUE(session.LeagueChanged);
  EXPECT_EQ(session.LeagueBase, good);
  EXPECT_EQ(league::Encode(session.League), league);
  EXPECT_EQ(test::ReadFolder(scratch.App()), copies);
  EXPECT_EQ(test::ReadFolder(scratch.Leagues()), leagues);
}

INSTANTIATE_TEST_SUITE_P(Leagues, RefusedLoad,
                         testing::Values(BadLeague{"Missing", std::string::npos, 0},
                                         BadLeague{"FiftyOneTeams", 25, 50},
                                         BadLeague{"FiveDivisions", 38 + 97, 5}),
                         [](const auto& p) { return std::string(p.param.Name); });

// League files that are not plain files, or larger than any league: the load
// is refused at once (a pipe does not make it wait, a device or a sparse giant
// is not read), says why, and keeps the previous league.
TEST(SessionTest, ALeagueFileThatIsNotAPlainFileIsRefused) {
  const struct {
    const char* what;
    const char* extension;
    const char* reason;
    void (*make)(const fs::path&);
  } cases[] = {
#ifndef _WIN32  // Windows has no named pipes or devices in a folder
      {"a named pipe", ".ros", "it is not a regular file",
       [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"a link to an endless device", ".drs", "it is not a regular file",
       [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
      {"the league record as an endless device", ".lge", "it is not a regular file",
       [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
#endif
      {"a folder", ".drs", "it is a folder",
       [](const fs::path& path) { fs::create_directory(path); }},
      {"a sparse file larger than any league", ".tms", "it is larger than 64 MiB",
       [](const fs::path& path) {
         test::WriteFile(path, {});
         // Where the file system refuses a sparse terabyte (Wine's), the
         // smallest size that is too large.
         std::error_code refused;
         fs::resize_file(path, std::uintmax_t{1} << 40, refused);
         if (refused) fs::resize_file(path, league::kLargestFile + 1);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::Scratch scratch;
    const std::string good = scratch.Base("Good");
    const std::string bad = scratch.Base("Bad");
    test::WriteLeague(good, {.Teams = 3, .Seed = 1});
    test::WriteLeague(bad, {.Teams = 4, .Seed = 2});
    const fs::path odd = bad + c.extension;
    fs::remove(odd);
    c.make(odd);

    app::Session session(scratch.App());
    ASSERT_TRUE(session.LoadLg(good).Ok());
    const Folder copies = test::ReadFolder(scratch.App());
    const auto loaded = session.LoadLg(bad);
    ASSERT_FALSE(loaded.Ok());
    EXPECT_NE(loaded.Message().find(odd.string() + ": " + c.reason), std::string::npos)
        << loaded.Message();
    EXPECT_EQ(session.LeagueBase, good);
    EXPECT_EQ(test::ReadFolder(scratch.App()), copies);
  }
}

// Memory that runs out while a league is read ends the load with a message,
// not the program.
TEST(SessionTest, MemoryRunningOutFailsTheLoadOnly) {
  class Exhausted : public test::FailingFileSystem {
   public:
    league::Result<league::Bytes> ReadAll(const fs::path& path) override {
      if (path.filename() == "Bad.ros") throw std::bad_alloc();
      return FailingFileSystem::ReadAll(path);
    }
  } files;
  test::Scratch scratch;
  const std::string good = scratch.Base("Good");
  const std::string bad = scratch.Base("Bad");
  test::WriteLeague(good, {.Teams = 3, .Seed = 1});
  test::WriteLeague(bad, {.Teams = 4, .Seed = 2});
  app::Session session(scratch.App(), files);
  ASSERT_TRUE(session.LoadLg(good).Ok());
  league::Status loaded;
  EXPECT_NO_THROW(loaded = session.LoadLg(bad));
  ASSERT_FALSE(loaded.Ok());
  EXPECT_NE(loaded.Message().find("not enough memory"), std::string::npos) << loaded.Message();
  EXPECT_EQ(session.LeagueBase, good);
}

// ---- the files themselves -----------------------------------------------------

// A league whose file names reach the 255-byte limit is saved: staged files and
// marks have short names of their own.
TEST(SessionFilesTest, ALeagueWithNamesAtTheLimitIsSaved) {
  test::Scratch scratch;
  const std::string base = scratch.Base(std::string(251, 'N'));
  test::WriteLeague(base, {.Teams = 3});
  app::Session session(scratch.App());
  ASSERT_TRUE(session.LoadLg(base).Ok());
  league::SetLeagueName(session.League, "Renamed");
  session.LeagueChanged = true;
  const auto saved = session.SaveLg();
  ASSERT_TRUE(saved.Ok()) << saved.Message();
  app::Session again(scratch.App());
  ASSERT_TRUE(again.LoadLg(base).Ok());
  EXPECT_EQ(league::Condense(again.League.LeagueName.Raw()), "Renamed");
}

// A league file that is a symbolic link is replaced at its target; one with a
// second hard link is written in place so both names see the save; modes stay.
TEST(SessionFilesTest, LinksStayLinksAndModesStay) {
  test::Scratch scratch;
  const std::string base = scratch.Base("Linked");
  test::WriteLeague(base, {.Teams = 3});
  const fs::path shared = scratch.Root() / "shared";
  fs::create_directory(shared);
  fs::rename(base + ".ros", shared / "rosters");
  fs::create_symlink(shared / "rosters", base + ".ros");
  fs::create_hard_link(base + ".tms", shared / "teams");
  fs::permissions(base + ".lge", fs::perms(0600));

  app::Session session(scratch.App());
  ASSERT_TRUE(session.LoadLg(base).Ok());
  session.Teams[0].TeamName.Store("Moose");
  ASSERT_TRUE(session.LoadTeam(1, 0).Ok());
  session.TeamSlots[0].Places[0].Number = 77;
  ASSERT_TRUE(session.SaveTeam(1, 0).Ok());
  session.LeagueChanged = true;
  ASSERT_TRUE(session.SaveLg().Ok());

  EXPECT_TRUE(fs::is_symlink(base + ".ros"));
  EXPECT_EQ(test::ReadFile(shared / "rosters"), test::ReadFile(session.SwapFile("swp.r")));
  EXPECT_EQ(fs::hard_link_count(base + ".tms"), 2u);
  EXPECT_EQ(test::ReadFile(shared / "teams"), test::ReadFile(base + ".tms"));
  EXPECT_EQ(league::DecodeTeam(test::ReadFile(shared / "teams")).TeamName.Raw().substr(0, 5),
            "Moose");
  EXPECT_EQ(fs::status(base + ".lge").permissions() & fs::perms::all, fs::perms(0600));
  for (const auto& entry : fs::recursive_directory_iterator(scratch.Root())) {
    EXPECT_NE(entry.path().filename().string().rfind(".rdtx.", 0), 0u) << entry.path();
  }
}

TEST(SessionFilesTest, MessagesNameTheFileOnceWithAPlainReason) {
  test::Scratch scratch;
  const std::string base = scratch.Base("Msg");
  app::Session session(scratch.App());
  EXPECT_EQ(session.LoadLg(base).Message(), "cannot read " + base + ".lge: it does not exist");
  fs::create_directory(base + ".lge");
  EXPECT_EQ(session.LoadLg(base).Message(), "cannot read " + base + ".lge: it is a folder");
  fs::remove(base + ".lge");

  test::WriteLeague(base, {.Teams = 3});
  test::FailingFileSystem files;
  app::Session full(scratch.App(), files);
  ASSERT_TRUE(full.LoadLg(base).Ok());
  full.LeagueChanged = true;
  files.FullAfter(0);
  EXPECT_EQ(full.SaveLg().Message(),
            "cannot write " + full.SwapFile("swp.t").string() + ": the disk is full");
  // Room for the working copies but not for the league record (changed, so
  // that the save has to write it).
  league::SetLeagueName(full.League, "Renamed");
  files.Reset(0);
  files.FullAfter(fs::file_size(full.SwapFile("swp.t")) + fs::file_size(full.SwapFile("swp.fm")));
  EXPECT_EQ(full.SaveLg().Message(), "cannot write " + base + ".lge: the disk is full");
}

}  // namespace
