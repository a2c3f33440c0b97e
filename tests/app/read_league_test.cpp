// Reading a league without writing anything: the reader loading uses, proved
// read-only by a file system that refuses every write.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/session.h"
#include "app/session_fixture.h"
#include "league/codecs.h"
#include "league/league_files.h"
#include "support/read_only_fs.h"

namespace {

using test::LeagueSpec;

// One parameter set: Name becomes the instance's test-name suffix through the lambda below, so it
// must stay a valid identifier. Spec is the league that WriteLeague builds.
struct ReadCase {
  const char* Name;
  LeagueSpec Spec;
};

class ReadLeagueTest : public testing::TestWithParam<ReadCase> {};

// The leagues include those for which loading creates a file in the league
// folder (no teams file; playoffs without a playoff file): reading alone must not.
TEST_P(ReadLeagueTest, ReadsWhatLoadingLoadsAndWritesNothing) {
  // The snapshot of the leagues folder is taken before any reading. Any file the read creates,
  // changes or removes then shows up as a difference at the check after the read.
  test::Scratch scratch;
  const std::string base = scratch.Base("Fixture");
  test::WriteLeague(base, GetParam().Spec);
  const test::Folder before = test::ReadFolder(scratch.Leagues());

  // The wrapper refuses writes and records each refused call. An empty Refused() afterwards means
  // the read never tried to write.
  test::ReadOnlyFileSystem readOnly;
  auto read = league::ReadLeague(readOnly, base);
  ASSERT_TRUE(read.Ok()) << read.Message();
  // gtest streams the message only when the expectation fails, so front() is called only when the
  // list is non-empty.
  EXPECT_TRUE(readOnly.Refused().empty()) << readOnly.Refused().front();
  EXPECT_EQ(test::ReadFolder(scratch.Leagues()), before);
  // Reading makes no working copies: the app folder, where loading puts them, stays empty.
  EXPECT_TRUE(test::ReadFolder(scratch.App()).empty());

  // This session has no file system argument, so it loads for real. It serves as the reference
  // that the read must match.
  app::Session session(scratch.App());
  ASSERT_TRUE(session.LoadLg(base).Ok());
  // Records are compared through their encoded bytes, so every field counts without a
  // field-by-field comparison.
  EXPECT_EQ(league::Encode(read->League), league::Encode(session.League));
  for (int t = 0; t < session.League.TeamCount; ++t) {
    EXPECT_EQ(league::Encode((*read->Teams)[t]), league::Encode(session.Teams[t])) << t;
    EXPECT_EQ(league::Encode((*read->Farms)[t]), league::Encode(session.FarmTeams[t])) << t;
  }
  EXPECT_EQ(read->Playoff.Bytes, session.Playoff.Bytes);
  // Every copied file's bytes are what its working copy now holds.
  for (const auto& content : read->Contents) {
    // Data is empty exactly when the league lacks that file. A load must then leave no working
    // copy of it, and otherwise the copy must hold the same bytes.
    const auto copy = session.SwapFile(league::FindKind(content.Extension)->WorkingCopy);
    EXPECT_EQ(content.Data.has_value(), std::filesystem::exists(copy)) << content.Extension;
    if (content.Data) {
      EXPECT_EQ(*content.Data, test::ReadFile(copy)) << content.Extension;
    }
  }
}

// The lambda names each instance after ReadCase::Name, for example the suffix NoTeamsFile.
INSTANTIATE_TEST_SUITE_P(
    Leagues, ReadLeagueTest,
    testing::Values(ReadCase{"Whole", {.Teams = 5, .Seed = 3}},
                    ReadCase{"NoTeamsFile", {.Teams = 3, .Seed = 4, .Omit = {".tms"}}},
                    ReadCase{"PlayoffsWithoutPlayoffFile",
                             {.Teams = 4, .Seed = 5, .PlayoffsOn = true, .Omit = {".plf"}}},
                    ReadCase{"NoWaiversFarmsOrMail",
                             {.Teams = 4, .Seed = 6, .Omit = {".wvr", ".frm", ".eml"}}}),
    [](const testing::TestParamInfo<ReadCase>& param) { return std::string(param.param.Name); });

TEST(ReadLeagueTest, GivesEachPlayerAndPoolEntryFromTheFiles) {
  test::Scratch scratch;
  const std::string base = scratch.Base("Fixture");
  test::WriteLeague(base, {.Teams = 3, .Seed = 9});
  test::ReadOnlyFileSystem readOnly;
  auto read = league::ReadLeague(readOnly, base);
  ASSERT_TRUE(read.Ok()) << read.Message();

  const test::FileBytes ros = test::ReadFile(base + ".ros");
  // Each team takes 50 places, so team 2 place 7 is record 2*50+7 = 107, and its bytes start 107
  // record lengths into the file.
  const std::size_t at = (2 * 50 + 7) * league::kPlayerRecordLength;  // team 2, place 7
  const league::PlayerRecord player = read->Player(2, 7);
  // A zero first byte marks an empty place. Such a place must read as empty instead of being
  // compared byte for byte.
  if (ros[at] == 0) {
    EXPECT_TRUE(player.IsEmpty());
  } else {
    EXPECT_EQ(league::Encode(player),
              test::FileBytes(ros.begin() + static_cast<std::ptrdiff_t>(at),
                              ros.begin() + static_cast<std::ptrdiff_t>(at + 86)));
  }
  // The league has 3 teams (0 to 2), so team 3 lies past the end of the rosters file. Reading
  // there gives an empty player, not an error.
  EXPECT_TRUE(read->Player(3, 0).IsEmpty()) << "beyond the end of the rosters file";

  const test::FileBytes drs = test::ReadFile(base + ".drs");
  const auto pool = read->Pool();
  // The pool holds one entry per whole entry length of the pool file. Integer division drops any
  // trailing part.
  ASSERT_EQ(pool.size(), drs.size() / league::kPoolEntryLength);
  // Without this guard, back() on an empty pool would be undefined.
  if (!pool.empty()) {
    EXPECT_EQ(league::Encode(pool.back()),
              test::FileBytes(drs.end() - static_cast<std::ptrdiff_t>(league::kPoolEntryLength),
                              drs.end()));
  }
}

TEST(ReadLeagueTest, AMissingLeagueFileIsAnErrorAndStillNothingIsWritten) {
  test::Scratch scratch;
  test::ReadOnlyFileSystem readOnly;
  auto read = league::ReadLeague(readOnly, scratch.Base("Nowhere"));
  ASSERT_FALSE(read.Ok());
  // The error names the league file it could not find.
  EXPECT_NE(read.Message().find("Nowhere.lge"), std::string::npos) << read.Message();
  EXPECT_TRUE(readOnly.Refused().empty());
}

// The wrapper itself: loading writes working copies, and every write is refused.
TEST(ReadOnlyFileSystemTest, RefusesTheWritesOfALoad) {
  // Run against the wrapper, a real load must fail and report the refusal. Nothing may reach the
  // app folder. This shows that an empty Refused() in the tests above means no write was tried,
  // not that writes slipped past.
  test::Scratch scratch;
  const std::string base = scratch.Base("Fixture");
  test::WriteLeague(base, {.Teams = 2, .Seed = 1});
  test::ReadOnlyFileSystem readOnly;
  app::Session session(scratch.App(), readOnly);
  const league::Status loaded = session.LoadLg(base);
  EXPECT_FALSE(loaded.Ok());
  ASSERT_FALSE(readOnly.Refused().empty());
  EXPECT_NE(loaded.Message().find("read-only"), std::string::npos) << loaded.Message();
  EXPECT_TRUE(test::ReadFolder(scratch.App()).empty());
}

// Every file a league may have is in the one list, and each copied file has a
// working copy of its own.
TEST(LeagueFilesTest, TheListNamesEveryFileOnceAndEachCopyOnce) {
  // Every extension the fixtures can write has a kind in the list.
  for (const char* extension : test::kLeagueExtensions) {
    EXPECT_NE(league::FindKind(extension), nullptr) << extension;
  }
  std::set<std::string_view> extensions, copies;
  for (const auto& kind : league::kLeagueFiles) {
    // insert(...).second is false for a duplicate, which flags an extension listed twice.
    EXPECT_TRUE(extensions.insert(kind.Extension).second) << kind.Extension;
    // A kind has a working copy exactly when it is copied at load.
    EXPECT_EQ(kind.Load == league::AtLoad::Copied, !kind.WorkingCopy.empty()) << kind.Extension;
    if (!kind.WorkingCopy.empty()) {
      EXPECT_TRUE(copies.insert(kind.WorkingCopy).second) << kind.WorkingCopy;
    }
  }
  // The save order may name only copied kinds, since the save writes from working copies.
  for (const std::string_view extension : league::kSaveOrder) {
    const auto* kind = league::FindKind(extension);
    ASSERT_NE(kind, nullptr) << extension;
    EXPECT_EQ(kind->Load, league::AtLoad::Copied) << extension;
  }
}

}  // namespace
