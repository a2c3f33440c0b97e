// Telling league files another program changed from files merely touched,
// over real files in a temporary folder.

#include "app/league_fingerprints.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/failing_fs.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::shared_ptr<const league::Bytes> BytesOf(const std::string& text) {
  return std::make_shared<const league::Bytes>(text.begin(), text.end());
}

// Records `path` as the league load does: looked at, then read.
void RecordAsLoaded(app::LeagueFingerprints& prints, const fs::path& path) {
  auto& files = league::RealFileSystem();
  auto seen = files.Inspect(path);
  ASSERT_TRUE(seen.Ok());
  std::shared_ptr<const league::Bytes> bytes;
  if (seen->Exists) {
    auto read = files.ReadAll(path);
    ASSERT_TRUE(read.Ok());
    bytes = std::make_shared<const league::Bytes>(std::move(*read));
  }
  prints.Record(path, *seen, bytes);
}

std::vector<fs::path> Changed(app::LeagueFingerprints& prints) {
  auto changed = prints.Changed(league::RealFileSystem());
  EXPECT_TRUE(changed.Ok()) << changed.Message();
  return changed ? *changed : std::vector<fs::path>{};
}

// Files an hour old, as league files usually are when they are loaded; the
// times set back leave their change times new all the same.
void Age(const fs::path& path) {
  fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(1));
}

TEST(LeagueFingerprints, TellsChangedBytesFromATouch) {
  const struct {
    const char* label;
    bool existed;
    std::function<void(const fs::path&)> act;
    bool changed;
  } cases[] = {
      {"left alone", true, [](const fs::path&) {}, false},
      {"touched", true,
       [](const fs::path& p) { fs::last_write_time(p, fs::file_time_type::clock::now()); }, false},
      {"rewritten with the same bytes", true, [](const fs::path& p) { test::Put(p, "sim day 41"); },
       false},
      {"replaced by a copy of itself", true,
       [](const fs::path& p) {
         test::Put(p.string() + ".new", "sim day 41");
         fs::rename(p.string() + ".new", p);
       },
       false},
      {"new bytes, same size and time", true,
       [](const fs::path& p) {
         const auto time = fs::last_write_time(p);
         test::Put(p, "sim day 42");
         fs::last_write_time(p, time);
       },
       true},
      {"new bytes of another size", true, [](const fs::path& p) { test::Put(p, "sim day 142"); },
       true},
      {"emptied", true, [](const fs::path& p) { test::Put(p, ""); }, true},
      {"removed", true, [](const fs::path& p) { fs::remove(p); }, true},
      {"added where the league had none", false, [](const fs::path& p) { test::Put(p, "new"); },
       true},
      {"still missing", false, [](const fs::path&) {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    test::TempDir dir;
    const fs::path file = dir.Path() / "L.ros";
    const fs::path other = dir.Path() / "L.tms";
    test::Put(other, "teams");
    if (c.existed) {
      test::Put(file, "sim day 41");
      Age(file);
    }
    app::LeagueFingerprints prints;
    RecordAsLoaded(prints, other);
    RecordAsLoaded(prints, file);
    c.act(file);
    const std::vector<fs::path> expected =
        c.changed ? std::vector<fs::path>{file} : std::vector<fs::path>{};
    EXPECT_EQ(Changed(prints), expected);
    // The answer holds at the next look, the file unchanged since.
    EXPECT_EQ(Changed(prints), expected);
  }
}

// A change is reported until the record is renewed (by a load or a save), and
// a file that changes back to the recorded bytes is no longer changed.
TEST(LeagueFingerprints, AChangeStaysUntilTheRecordIsRenewed) {
  test::TempDir dir;
  const fs::path file = dir.Path() / "L.drs";
  test::Put(file, "pool");
  app::LeagueFingerprints prints;
  RecordAsLoaded(prints, file);
  test::Put(file, "loop");
  EXPECT_EQ(Changed(prints), std::vector<fs::path>{file});
  EXPECT_EQ(Changed(prints), std::vector<fs::path>{file});
  test::Put(file, "pool");
  EXPECT_TRUE(Changed(prints).empty());

  test::Put(file, "new pool");
  ASSERT_EQ(Changed(prints), std::vector<fs::path>{file});
  // What a save does once it wrote the file.
  auto seen = league::RealFileSystem().Inspect(file);
  ASSERT_TRUE(seen.Ok());
  prints.Record(file, *seen, BytesOf("new pool"));
  EXPECT_TRUE(Changed(prints).empty());
  EXPECT_EQ(prints.Entries().size(), 1u);
}

// Without a trustworthy look at record time (it failed, or came before the
// file appeared) the bytes decide.
TEST(LeagueFingerprints, ARecordWithoutALookComparesTheBytes) {
  test::TempDir dir;
  const fs::path file = dir.Path() / "L.lge";
  test::Put(file, "league");
  Age(file);
  app::LeagueFingerprints prints;
  prints.Record(file, std::nullopt, BytesOf("league"));
  EXPECT_TRUE(Changed(prints).empty());
  prints.Record(file, league::FileInfo{}, BytesOf("leaguE"));  // looked at while it was missing
  EXPECT_EQ(Changed(prints), std::vector<fs::path>{file});
}

// A look or a read that fails is an error, not an answer either way.
TEST(LeagueFingerprints, AFailingLookIsAnError) {
  test::TempDir dir;
  const fs::path file = dir.Path() / "L.pct";
  test::Put(file, "prospects");
  app::LeagueFingerprints prints;
  RecordAsLoaded(prints, file);
  test::Put(file, "prospectS");
  test::FailingFileSystem files;
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    files.Reset(n);
    auto changed = prints.Changed(files);
    ASSERT_FALSE(changed.Ok());
    EXPECT_NE(changed.Message().find(file.string()), std::string::npos) << changed.Message();
  }
  files.Reset(0);
  auto changed = prints.Changed(files);
  ASSERT_TRUE(changed.Ok());
  EXPECT_EQ(*changed, std::vector<fs::path>{file});
}

}  // namespace
