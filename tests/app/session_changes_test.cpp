// League files another program changes while the league is loaded: the save
// never replaces them unasked, and says which.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/session.h"
#include "app/session_fixture.h"
#include "league/codecs.h"
#include "support/failing_fs.h"

namespace {

using test::FileBytes;
using test::Folder;
namespace fs = std::filesystem;

class SessionChangesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteLeague(base, {.Teams = 4, .Seed = 9, .PlayoffsOn = true});
    ASSERT_TRUE(session.LoadLg(base).Ok());
    // A change of the GM's own, for the save to write.
    league::SetLeagueName(session.League, "Kept By The GM");
    session.LeagueChanged = true;
  }
  fs::path File(const std::string& extension) const { return base + extension; }
  std::vector<fs::path> Changed() {
    auto changed = session.ChangedOnDisk();
    EXPECT_TRUE(changed.Ok()) << changed.Message();
    return changed ? *changed : std::vector<fs::path>{};
  }

  test::Scratch scratch;
  std::string base = scratch.Base("Sim");
  app::Session session{scratch.App()};
};

// Whatever another program did to a league file the save would write, the
// save refuses, names the file and writes nothing; told to replace it, it does.
TEST_F(SessionChangesTest, ASaveNeverReplacesAChangedFileUnasked) {
  const struct {
    const char* label;
    const char* extension;
    void (*act)(const fs::path&);
  } cases[] = {
      {"new bytes, same size and time", ".ros",
       [](const fs::path& p) {
         const auto time = fs::last_write_time(p);
         FileBytes bytes = test::ReadFile(p);
         bytes[100] ^= 0x5A;
         test::WriteFile(p, bytes);
         fs::last_write_time(p, time);
       }},
      {"removed", ".drs", [](const fs::path& p) { fs::remove(p); }},
      {"new transactions", ".tra",
       [](const fs::path& p) { test::WriteFile(p, test::TextBytes("Sim day 42<BR><BR>\r\n")); }},
      {"waivers rewritten", ".wvr",
       [](const fs::path& p) { test::WriteFile(p, FileBytes(36, 7)); }},
      {"league record", ".lge",
       [](const fs::path& p) {
         FileBytes bytes = test::ReadFile(p);
         bytes[0] = 'X';
         test::WriteFile(p, bytes);
       }},
      {"playoffs", ".plf", [](const fs::path& p) { test::WriteFile(p, FileBytes(3, 1)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    SetUp();
    c.act(File(c.extension));
    const Folder theirs = test::ReadFolder(scratch.Leagues());
    ASSERT_EQ(Changed(), std::vector<fs::path>{File(c.extension)});

    const league::Status refused = session.SaveLg();
    ASSERT_FALSE(refused.Ok());
    EXPECT_EQ(refused.Message(), "another program changed " + File(c.extension).string() +
                                     " since the league was loaded; nothing was saved");
    EXPECT_EQ(test::ReadFolder(scratch.Leagues()), theirs);
    EXPECT_TRUE(session.LeagueChanged);

    ASSERT_TRUE(session.SaveLg({File(c.extension)}).Ok());
    EXPECT_FALSE(session.LeagueChanged);
    EXPECT_EQ(
        league::Condense(league::DecodeLeague(test::ReadFile(File(".lge")))->LeagueName.Raw()),
        "Kept By The GM");
    // The save renewed the record: the league on disk is the session's again.
    EXPECT_TRUE(Changed().empty());
  }
}

// A touched file, or one rewritten with the bytes it had, is no change: the
// save goes through without a word.
TEST_F(SessionChangesTest, TouchedFilesAreNoChange) {
  fs::last_write_time(File(".tms"), fs::file_time_type::clock::now() + std::chrono::seconds(5));
  test::WriteFile(File(".ros"), test::ReadFile(File(".ros")));
  EXPECT_TRUE(Changed().empty());
  EXPECT_TRUE(session.SaveLg().Ok());
}

// A file the league did not have when it was loaded, written meanwhile, would
// be removed by the save (the working copies are the league): a change too.
TEST_F(SessionChangesTest, AFileAddedSinceTheLoadIsAChange) {
  test::Scratch other;
  const std::string noMail = other.Base("NoMail");
  test::WriteLeague(noMail, {.Teams = 3, .Seed = 4, .Omit = {".eml"}});
  app::Session loaded(other.App());
  ASSERT_TRUE(loaded.LoadLg(noMail).Ok());
  test::WriteFile(noMail + ".eml", test::TextBytes("0,gm@example.org\r\n"));
  auto changed = loaded.ChangedUnderSave();
  ASSERT_TRUE(changed.Ok());
  EXPECT_EQ(*changed, std::vector<fs::path>{noMail + ".eml"});
  EXPECT_FALSE(loaded.SaveLg().Ok());
  EXPECT_TRUE(fs::exists(noMail + ".eml"));
  ASSERT_TRUE(loaded.SaveLg(*changed).Ok());
  EXPECT_FALSE(fs::exists(noMail + ".eml"));
}

// Files the save leaves alone do not stop it (a new waivers file while the
// league had none, a playoff file while the playoffs are off), though they
// are changes on disk all the same.
TEST_F(SessionChangesTest, FilesTheSaveLeavesAloneDoNotStopIt) {
  test::Scratch other;
  const std::string quiet = other.Base("Quiet");
  test::WriteLeague(quiet, {.Teams = 3, .Seed = 6, .Omit = {".wvr"}});
  app::Session loaded(other.App());
  ASSERT_TRUE(loaded.LoadLg(quiet).Ok());
  test::WriteFile(quiet + ".wvr", FileBytes(36, 9));
  test::WriteFile(quiet + ".plf", FileBytes(5, 9));  // not looked at: the playoffs are off

  auto onDisk = loaded.ChangedOnDisk();
  ASSERT_TRUE(onDisk.Ok());
  EXPECT_EQ(*onDisk, std::vector<fs::path>{quiet + ".wvr"});
  auto underSave = loaded.ChangedUnderSave();
  ASSERT_TRUE(underSave.Ok());
  EXPECT_TRUE(underSave->empty());
  loaded.LeagueChanged = true;
  ASSERT_TRUE(loaded.SaveLg().Ok());
  EXPECT_EQ(test::ReadFile(quiet + ".wvr"), FileBytes(36, 9));
}

// Changes are named in loading order; the record is the last load's, whatever
// an earlier load or the session before it saw.
TEST_F(SessionChangesTest, ChangesComeInLoadingOrderAndALoadRenewsThem) {
  for (const char* extension : {".wvr", ".tms", ".scd", ".htr"})
    test::WriteFile(File(extension), FileBytes(7, 1));
  const std::vector<fs::path> expected = {File(".tms"), File(".scd"), File(".htr"), File(".wvr")};
  EXPECT_EQ(Changed(), expected);
  ASSERT_TRUE(session.LoadLg(base).Ok());
  EXPECT_TRUE(Changed().empty());
  EXPECT_TRUE(session.SaveLg().Ok());

  app::Session fresh(scratch.App());
  auto none = fresh.ChangedUnderSave();
  ASSERT_TRUE(none.Ok());
  EXPECT_TRUE(none->empty());
}

// A file system that counts whole-file reads by path.
class ReadCountingFileSystem : public test::FailingFileSystem {
 public:
  league::Result<league::Bytes> ReadAll(const league::fs::path& path) override {
    ++reads[path.filename().string()];
    return FailingFileSystem::ReadAll(path);
  }
  std::map<std::string, int> reads;
};

// The save knows what the league files it checked hold: it reads none of them
// again to see whether it must write it, and still writes every one that
// changed. Files written within the file system's time grain of the load are
// compared by their bytes (once, by the check), so the test waits past it.
TEST(SessionSaveReads, ASaveReadsNoLeagueFileItHasJustCheckedAndWritesEveryChange) {
  test::Scratch scratch;
  const std::string base = scratch.Base("Sim");
  test::WriteLeague(base, {.Teams = 4, .Seed = 9});
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  ReadCountingFileSystem files;
  app::Session session(scratch.App(), files);
  ASSERT_TRUE(session.LoadLg(base).Ok());

  // The GM's change: a player's condition, in the rosters' working copy.
  ASSERT_TRUE(session.LoadTeam(1, 0).Ok());
  auto& player = session.TeamSlots[0].Places[0];
  player.Condition = static_cast<league::Byte>(player.Condition == 50 ? 51 : 50);
  ASSERT_TRUE(session.SaveTeam(1, 0).Ok());
  session.LeagueChanged = true;
  files.reads.clear();
  ASSERT_TRUE(session.SaveLg().Ok());

  for (const auto& [name, count] : files.reads) {
    SCOPED_TRACE(name);
    if (name.rfind("Sim.", 0) != 0) continue;  // the working copies are the save's source
    // The league and playoff records keep the head of the file they replace.
    EXPECT_TRUE(name == "Sim.lge" || name == "Sim.plf") << count << " reads";
  }
  // The change reached the league, and the league still mirrors its copies.
  app::Session again(scratch.App());
  ASSERT_TRUE(again.LoadLg(base).Ok());
  ASSERT_TRUE(again.LoadTeam(1, 0).Ok());
  EXPECT_EQ(again.TeamSlots[0].Places[0].Condition, player.Condition);
  EXPECT_EQ(test::ReadFile(base + ".drs"), test::ReadFile(scratch.App() / "swp.dr"));
}

}  // namespace
