// Where the program keeps its files: beside a writable, not installed
// executable, else in the user's folder, which its first start fills once.

#include "app/app_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "app/main_window.h"
#include "app/main_window_controls.h"
#include "app/session.h"
#include "league/path_text.h"
#include "sample_league.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace {

namespace ctl = app::main_window_controls;

namespace fs = std::filesystem;
using app::Environment;
using app::Placement;

// Folders in memory: a set of folders and files with their texts; any one
// operation can be made to fail, and a hook runs just before a rename.
class FakeFolders : public app::Folders {
 public:
  // A path exists when it is a folder or a file.
  bool Exists(const fs::path& path) override {
    return folders.contains(path) || files.contains(path);
  }
  bool Writable(const fs::path& folder) override { return writable.contains(folder); }
  // Makes the folder and each of its parents up to, not including, the root, as a recursive create
  // would; a failing Create makes nothing.
  league::Status Create(const fs::path& folder) override {
    if (failing == "Create") return league::Error{"cannot create " + folder.string()};
    for (fs::path p = folder; !p.empty() && p != p.root_path(); p = p.parent_path()) {
      folders.insert(p);
    }
    return {};
  }
  league::Status Rename(const fs::path& from, const fs::path& to) override {
    // The hook runs before any check, so a test can make another start's folder appear between the
    // code's look at the target and the rename itself.
    if (beforeRename) beforeRename();
    // A target holding anything besides itself refuses the rename, as a rename onto a non-empty
    // folder does.
    if (failing == "Rename" || HasContents(to)) return league::Error{"cannot rename"};
    MoveTree(from, to);
    return {};
  }
  void RemoveAll(const fs::path& path) override {
    // Counts the removals of each path, then drops the path and everything below it.
    ++removals[path];
    std::erase_if(folders, [&](const fs::path& p) { return Within(p, path); });
    std::erase_if(files, [&](const auto& entry) { return Within(entry.first, path); });
  }
  league::Status WriteText(const fs::path& path, const std::string& text) override {
    if (failing == "WriteText") return league::Error{"disk full"};
    // A file can only be written into an existing folder, so the code under test must make the
    // folder first.
    if (!folders.contains(path.parent_path())) return league::Error{"no folder"};
    files[path] = text;
    return {};
  }

  // Everything at or below `root`.
  std::set<fs::path> Below(const fs::path& root) const {
    std::set<fs::path> found;
    for (const auto& f : folders)
      if (Within(f, root)) found.insert(f);
    for (const auto& [f, text] : files)
      if (Within(f, root)) found.insert(f);
    return found;
  }

  std::set<fs::path> folders;
  std::map<fs::path, std::string> files;
  std::set<fs::path> writable;
  std::string failing;
  std::function<void()> beforeRename;
  std::map<fs::path, int> removals;

 private:
  // True when `p` is `root` or below it; for root /a: /a/b gives "b" (true), /a gives "." (true),
  // and /c gives "../c" (false).
  static bool Within(const fs::path& p, const fs::path& root) {
    const fs::path inside = p.lexically_relative(root);
    return !inside.empty() && *inside.begin() != "..";
  }
  // Below includes the folder itself, so more than one entry means something is inside it.
  bool HasContents(const fs::path& folder) const { return Below(folder).size() > 1; }
  void MoveTree(const fs::path& from, const fs::path& to) {
    // Moves each path at or below `from` to the same place under `to`: from /s to /u,
    // /s/Sample.lge becomes /u/Sample.lge; other paths stay.
    auto rebase = [&](const fs::path& p) {
      if (!Within(p, from)) return p;
      return p == from ? to : to / p.lexically_relative(from);
    };
    std::set<fs::path> movedFolders;
    std::map<fs::path, std::string> movedFiles;
    for (const auto& f : folders) movedFolders.insert(rebase(f));
    for (const auto& [f, text] : files) movedFiles[rebase(f)] = text;
    folders = std::move(movedFolders);
    files = std::move(movedFiles);
  }
};

// The same cases on each system, in its own paths and variables.
#ifdef _WIN32
const fs::path kExe = "C:\\Program Files\\Rink Desk";
// On Windows only the third field, LOCALAPPDATA, is set; UserFolderTest shows the first two are
// XDG_DATA_HOME and HOME.
const Environment kEnv{"", "", "C:\\Users\\gm\\AppData\\Local"};
const fs::path kUser = "C:\\Users\\gm\\AppData\\Local\\Rink Desk";
// The pointer file holds the sample league's base path, without extension, ending in CR LF.
const std::string kPointer = "C:\\Users\\gm\\AppData\\Local\\Rink Desk\\Sample\r\n";
const char* const kUserVariable = "LOCALAPPDATA";
// A hidden sibling of the user folder named with the suffix Prepare passes ("7"); the first start
// builds the folder here and then renames it into place.
const fs::path kStaging = "C:\\Users\\gm\\AppData\\Local\\.Rink Desk-7";
#else
const fs::path kExe = "/opt/rinkdesk/bin";
const Environment kEnv{"", "/home/gm", ""};
const fs::path kUser = "/home/gm/.local/share/rinkdesk";
const std::string kPointer = "/home/gm/.local/share/rinkdesk/Sample\r\n";
const char* const kUserVariable = "HOME";
const fs::path kStaging = "/home/gm/.local/share/.rinkdesk-7";
#endif
// Relative to the executable's folder; a file there marks the program as installed.
const fs::path kMark = "../share/metainfo/io.github.rinkdesk.RinkDesk.metainfo.xml";

class AppDirectoryTest : public ::testing::Test {
 protected:
  league::Result<app::AppDirectory> Prepare(Placement placement = {kExe, kMark},
                                            Environment env = kEnv) {
    return app::PrepareAppDirectory(placement, env, folders, writer, "7");
  }

  FakeFolders folders;
  std::vector<fs::path> samples;  // the bases the sample league was written at
  std::string writerFailure;
  // Records each base the sample was written at and writes only base + ".lge", so a test sees
  // where and how often the sample was made; a non-empty writerFailure makes it fail with that
  // message.
  app::LeagueWriter writer = [this](const fs::path& base) -> league::Status {
    samples.push_back(base);
    if (!writerFailure.empty()) return league::Error{writerFailure};
    folders.files[fs::path(base.string() + ".lge")] = "league";
    return {};
  };
};

TEST(UserFolderTest, FollowsXdgDataHomeThenHome) {
  struct Case {
    Environment env;
    fs::path expected;
  };
  // XDG_DATA_HOME when absolute, else HOME/.local/share; with neither usable, including a relative
  // HOME, the result is the empty path.
  const Case cases[] = {
      {{"/data/me", "/home/gm", ""}, "/data/me/rinkdesk"},
      {{"", "/home/gm", ""}, "/home/gm/.local/share/rinkdesk"},
      // A relative XDG_DATA_HOME is invalid and ignored.
      {{"data/me", "/home/gm", ""}, "/home/gm/.local/share/rinkdesk"},
      {{"/data/me", "", ""}, "/data/me/rinkdesk"},
      {{"", "", ""}, ""},
      {{"", "gm", ""}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(app::UserFolder(c.env), c.expected)
        << "XDG_DATA_HOME=" << c.env.XdgDataHome << " HOME=" << c.env.Home;
  }
}

// A writable folder without the install mark keeps the files beside the executable, and nothing is
// created or written.
TEST_F(AppDirectoryTest, WritableUninstalledProgramKeepsItsFilesBesideItself) {
  folders.folders.insert(kExe);
  folders.writable.insert(kExe);
  const auto dir = Prepare();
  ASSERT_TRUE(dir.Ok()) << dir.Message();
  EXPECT_EQ(dir->Folder, kExe);
  EXPECT_FALSE(dir->Created);
  EXPECT_TRUE(samples.empty());
  EXPECT_FALSE(folders.Exists(kUser));
}

// Either the install mark or an unwritable folder sends the files to the user folder, where the
// first start writes the sample in the staging folder and moves it in.
TEST_F(AppDirectoryTest, InstalledOrUnwritableProgramUsesTheUserFolder) {
  struct Case {
    const char* what;
    bool writable, installed;
  };
  const Case cases[] = {
      {"installed where this user may write (root in /usr/bin)", true, true},
      {"installed", false, true},
      {"a copy on a read-only folder", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The fakes are reset for each case; the writer still refers to the same members through
    // `this`.
    folders = {};
    samples.clear();
    folders.folders.insert(kExe);
    if (c.writable) folders.writable.insert(kExe);
    if (c.installed) folders.files[(kExe / kMark)] = "<component/>";
    const auto dir = Prepare();
    ASSERT_TRUE(dir.Ok()) << dir.Message();
    EXPECT_EQ(dir->Folder, kUser);
    EXPECT_TRUE(dir->Created);
    EXPECT_EQ(samples, std::vector<fs::path>{kStaging / "Sample"});
    EXPECT_TRUE(folders.Exists(kUser / "Sample.lge"));
  }
}

TEST_F(AppDirectoryTest, FirstStartPointsAtTheSampleWhereItEndsUp) {
  folders.folders.insert(kExe);
  const auto dir = Prepare();
  ASSERT_TRUE(dir.Ok()) << dir.Message();
  const std::string pointer = folders.files.at(kUser / "orb.def");
  EXPECT_EQ(pointer, kPointer);
  // The start-up reads that line back as the league to load.
  EXPECT_EQ(app::PointerFileValue(pointer), (kUser / "Sample").string());
  // Nothing but the user folder was made beside it.
  EXPECT_EQ(
      folders.Below(kUser.parent_path()),
      (std::set<fs::path>{kUser.parent_path(), kUser, kUser / "Sample.lge", kUser / "orb.def"}));
}

TEST_F(AppDirectoryTest, LaterStartsNeverWriteTheSampleAgain) {
  folders.folders.insert(kExe);
  ASSERT_TRUE(Prepare().Ok());
  // The GM removes the sample league; the folder stays his.
  folders.files.erase(kUser / "Sample.lge");
  samples.clear();
  const auto again = Prepare();
  ASSERT_TRUE(again.Ok()) << again.Message();
  EXPECT_EQ(again->Folder, kUser);
  // The user folder's existence alone marks the first start as done, so the missing sample is not
  // made again.
  EXPECT_FALSE(again->Created);
  EXPECT_TRUE(samples.empty());
  EXPECT_FALSE(folders.Exists(kUser / "Sample.lge"));
}

TEST_F(AppDirectoryTest, AnExistingUserFolderIsUsedAsItIs) {
  folders.folders.insert(kUser);
  // With no install mark and no writable executable folder, an existing user folder is taken with
  // no sample written.
  const auto dir = Prepare({kExe, ""});
  ASSERT_TRUE(dir.Ok()) << dir.Message();
  EXPECT_EQ(dir->Folder, kUser);
  EXPECT_FALSE(dir->Created);
  EXPECT_TRUE(samples.empty());
}

TEST_F(AppDirectoryTest, AFailedFirstStartLeavesNothingAndTheNextOneTriesAgain) {
  // One failure at each step: making the folder, writing the sample, writing the pointer file and
  // the rename; after each, neither the user folder nor the staging folder remains, and with the
  // failure cleared the next call completes the first start.
  for (const std::string failing : {"Create", "sample", "WriteText", "Rename"}) {
    SCOPED_TRACE(failing);
    folders = {};
    samples.clear();
    folders.failing = failing;
    writerFailure = failing == "sample" ? "Sample.ros: disk full" : "";
    const auto dir = Prepare();
    ASSERT_FALSE(dir.Ok());
    if (failing == "sample") {
      // The writer's message comes back unchanged as the result's message.
      EXPECT_EQ(dir.Message(), "Sample.ros: disk full");
    }
    EXPECT_FALSE(folders.Exists(kUser));
    EXPECT_FALSE(folders.Exists(kStaging));

    folders.failing.clear();
    writerFailure.clear();
    samples.clear();
    const auto retry = Prepare();
    ASSERT_TRUE(retry.Ok()) << retry.Message();
    EXPECT_TRUE(retry->Created);
    EXPECT_EQ(samples.size(), 1u);
    EXPECT_TRUE(folders.Exists(kUser / "Sample.lge"));
  }
}

// A staging folder left by an earlier start, with a half-written file, is cleared before building
// again, so that file never reaches the user folder.
TEST_F(AppDirectoryTest, LeftoversOfAnInterruptedFirstStartAreCleared) {
  const fs::path staging = kStaging;
  folders.folders.insert(staging);
  folders.files[staging / "Sample.lg"] = "half";
  const auto dir = Prepare();
  ASSERT_TRUE(dir.Ok()) << dir.Message();
  EXPECT_FALSE(folders.Exists(kUser / "Sample.lg"));
  EXPECT_TRUE(folders.Exists(kUser / "Sample.lge"));
}

TEST_F(AppDirectoryTest, AnotherStartThatMakesTheFolderFirstWins) {
  // The user folder appears with another file just before the rename, so the rename finds the
  // target not empty and fails.
  folders.beforeRename = [this] {
    folders.folders.insert(kUser);
    folders.files[kUser / "Other.lge"] = "theirs";
  };
  // Prepare then takes the other start's folder as it is (Created false, its contents untouched)
  // and removes its own staging folder.
  const auto dir = Prepare();
  ASSERT_TRUE(dir.Ok()) << dir.Message();
  EXPECT_EQ(dir->Folder, kUser);
  EXPECT_FALSE(dir->Created);
  EXPECT_EQ(folders.Below(kUser), (std::set<fs::path>{kUser, kUser / "Other.lge"}));
  EXPECT_FALSE(folders.Exists(kStaging));
}

TEST_F(AppDirectoryTest, NoHomeIsAnErrorRatherThanAGuess) {
  // With no folder variable at all, Prepare fails with a message naming the system's variable and
  // creates no folder or file.
  const auto dir = Prepare({kExe, kMark}, {"", "", ""});
  ASSERT_FALSE(dir.Ok());
  EXPECT_NE(dir.Message().find(kUserVariable), std::string::npos);
  EXPECT_TRUE(folders.folders.empty());
  EXPECT_TRUE(folders.files.empty());
}

// The whole first start on the disk: the installed layout, the real sample
// league, and the start-up that opens it without a word.
TEST(AppDirectoryOnDiskTest, FirstStartOfAnInstalledProgramOpensTheSampleLeague) {
  test::TempDir root;
  const fs::path exe = root.Path() / "usr" / "bin";
  const fs::path mark = "../share/metainfo/rinkdesk.xml";
  fs::create_directories(exe);
  fs::create_directories((exe / mark).parent_path());
  std::ofstream(exe / mark) << "<component/>";
  // XDG_DATA_HOME on Linux, LOCALAPPDATA on Windows: each system reads its own.
  const std::string data = league::PathText(root.Path() / "data");
  // The same data folder is given as XDG_DATA_HOME and as LOCALAPPDATA, so the expected parent
  // holds on either system.
  const Environment env{data, league::PathText(root.Path() / "home"), data};
  auto writeSample = [](const fs::path& base) { return sample::WriteSampleLeague(base, {6, 1}); };

  const auto dir = app::PrepareAppDirectory({exe, mark}, env, app::RealFolders(), writeSample, "1");
  ASSERT_TRUE(dir.Ok()) << dir.Message();
  EXPECT_EQ(dir->Folder.parent_path(), root.Path() / "data");
  EXPECT_TRUE(dir->Created);
  // The staging folder, "." + folder name + "-1", is gone after a successful first start.
  EXPECT_FALSE(fs::exists(root.Path() / "data" /
                          league::TextPath("." + league::PathText(dir->Folder.filename()) + "-1")));
  // Nothing was written beside the installed program.
  EXPECT_TRUE(fs::is_empty(exe));

  app::Session session(dir->Folder);
  test::FakeForm form{ctl::kControls};
  test::FakeToolkit toolkit;
  app::Main main(session, form, toolkit);
  // A lock that is always acquired.
  class FreeLock : public app::InstanceLock {
    bool Acquire() override { return true; }
  } lock;
  // Started with no arguments, the main window loads the sample league from the user folder
  // without a message and shows its base path as the caption.
  ASSERT_TRUE(main.StartUp(lock, {}));
  EXPECT_TRUE(toolkit.messages.empty()) << toolkit.Texts().front();
  EXPECT_TRUE(session.LeagueLoaded);
  EXPECT_EQ(form.Caption(), (dir->Folder / "Sample").string());

  // A second run with another suffix finds the folder already made and does not create it again.
  const auto again =
      app::PrepareAppDirectory({exe, mark}, env, app::RealFolders(), writeSample, "2");
  ASSERT_TRUE(again.Ok()) << again.Message();
  EXPECT_FALSE(again->Created);
}

}  // namespace
