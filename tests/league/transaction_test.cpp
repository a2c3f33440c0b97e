// The transaction of several files: at every failure point, on a disk that
// fills up and through a crash (a file system that stops reaching the disk),
// the files end wholly old or wholly new once recovered, and no staged file
// stays behind.

#include "league/transaction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/failing_fs.h"
#include "support/temp_dir.h"
#include "transaction_fixture.h"

namespace league {
namespace {

using test::Contents;
using test::Put;

TEST_F(TransactionTest, ACommitReplacesEveryFileKeepingLinksAndMode) {
  Transaction transaction(RealFileSystem(), app_);
  Stage(transaction);
  ASSERT_TRUE(transaction.Commit().Ok());
  EXPECT_EQ(Now(), New());
  EXPECT_EQ(Contents(Teams()), "new teams");
  ExpectLinksKept();
  ExpectNoScratchFiles();
}

TEST_F(TransactionTest, ReadSeesThePendingContents) {
  Transaction transaction(RealFileSystem(), app_);
  ASSERT_TRUE(transaction.Append(league_ / "L.tra", AsBytes("one\r\n")).Ok());
  ASSERT_TRUE(transaction.Append(league_ / "L.tra", AsBytes("two\r\n")).Ok());
  ASSERT_TRUE(transaction.WriteAt(league_ / "L.ros", 13, AsBytes("!")).Ok());
  transaction.CopyFrom(app_ / "swp.dr", league_ / "L.drs");
  EXPECT_EQ(*transaction.Read(league_ / "L.tra"), AsBytes("one\r\ntwo\r\n"));
  EXPECT_EQ(*transaction.Read(league_ / "L.ros"), AsBytes(std::string("old rosters\0\0!", 14)));
  EXPECT_EQ(*transaction.Read(league_ / "L.drs"), AsBytes("new pool"));
  EXPECT_FALSE(fs::exists(league_ / "L.tra"));
  ASSERT_TRUE(transaction.Commit().Ok());
  EXPECT_EQ(Contents(league_ / "L.tra"), "one\r\ntwo\r\n");
}

// Each call of the commit fails once, then twice in a row, then every call
// from it on (a disk that went away); with whole or torn writes.
TEST_F(TransactionTest, EveryFailurePointEndsWhollyOldOrWhollyNew) {
  test::FailingFileSystem files;
  {
    Transaction transaction(files, app_);
    Stage(transaction);
    files.Reset(0);
    ASSERT_TRUE(transaction.Commit().Ok());
  }
  const int calls = files.Calls();
  ASSERT_GT(calls, 25);

  for (const bool torn : {false, true}) {
    for (const bool stays : {false, true}) {
      for (int n = 1; n <= calls; ++n) {
        SCOPED_TRACE("call " + std::to_string(n) + (torn ? " torn" : "") +
                     (stays ? " and every call after" : ""));
        Reset();
        files.TornWrites(torn);
        Transaction transaction(files, app_);
        Stage(transaction);
        if (stays) {
          files.FailFrom(n);
        } else {
          files.Reset(n);
        }
        const Status committed = transaction.Commit();
        SCOPED_TRACE(files.LastFailure() + " -> " + committed.Message());
        files.Reset(0);
        if (committed) {
          EXPECT_EQ(Now(), New());
        } else if (!transaction.Committed()) {
          EXPECT_EQ(Now(), Old()) << "a failure before the commit point changes nothing";
          if (!stays) ExpectNoScratchFiles();
        } else {
          EXPECT_NE(committed.Message().find("is completed when these files are next opened"),
                    std::string::npos);
        }
        Recover();
        const auto now = Now();
        EXPECT_TRUE(now == (committed || transaction.Committed() ? New() : Old()));
        ExpectLinksKept();
        ExpectNoScratchFiles();
      }
    }
  }
}

// A disk with n bytes free, for every n up to what the commit writes.
TEST_F(TransactionTest, AFullDiskLeavesTheOldFilesAndSaysSo) {
  Transaction measure(RealFileSystem(), app_);
  Stage(measure);
  std::uint64_t total = 0;
  for (const char* name : {"L.lge", "L.ros", "L.tms", "L.wvr", "L.drs"}) {
    total += New()[name].size();
  }
  total += Contents(league_ / "L.ros").size() + 1000;  // the backup and the mark

  test::FailingFileSystem files;
  for (std::uint64_t room = 0; room <= total; room += 3) {
    SCOPED_TRACE("room " + std::to_string(room));
    Reset();
    Transaction transaction(files, app_);
    Stage(transaction);
    files.Reset(0);
    files.FullAfter(room);
    const Status committed = transaction.Commit();
    files.Reset(0);
    if (committed) {
      EXPECT_EQ(Now(), New());
      continue;
    }
    EXPECT_FALSE(transaction.Committed()) << committed.Message();
    EXPECT_EQ(Now(), Old());
    EXPECT_NE(committed.Message().find(": the disk is full"), std::string::npos)
        << committed.Message();
    ExpectNoScratchFiles();
  }
}

// A folder where no file can be made: its files are written in place, through
// a backup in the spare folder, and a failure undoes them.
TEST_F(TransactionTest, AFolderThatRefusesNewFilesIsWrittenInPlace) {
  test::FailingFileSystem files;
  files.RefuseCreateIn(league_);
  const auto run = [&](int failAt) {
    Reset();
    Transaction transaction(files, app_);
    transaction.Write(league_ / "L.lge", AsBytes("new league record, longer"));
    transaction.Write(league_ / "L.drs", AsBytes("new pool"));
    files.Reset(failAt);
    const Status committed = transaction.Commit();
    files.Reset(0);
    return committed;
  };
  ASSERT_TRUE(run(0).Ok());
  const int calls = files.Calls();
  EXPECT_EQ(Contents(league_ / "L.lge"), "new league record, longer");
  EXPECT_EQ(Contents(league_ / "L.drs"), "new pool");
  for (int n = 1; n <= calls; ++n) {
    SCOPED_TRACE("call " + std::to_string(n));
    const Status committed = run(n);
    Recover();
    const bool isNew = Contents(league_ / "L.lge") == "new league record, longer";
    EXPECT_EQ(isNew, Contents(league_ / "L.drs") == "new pool");
    if (!isNew) {
      EXPECT_EQ(Contents(league_ / "L.lge"), "old league record");
      EXPECT_EQ(Contents(league_ / "L.drs"), "old pool");
    }
    if (committed) {
      EXPECT_TRUE(isNew);
    }
    ExpectNoScratchFiles();
  }
}

// A crash (every call failing from one on) when the first file is a link into
// another folder: recovering the league's own folder is enough, since the mark
// lies beside the files as they are named.
TEST_F(TransactionTest, TheMarkLiesBesideTheNamesNotTheLinkTargets) {
  test::FailingFileSystem files;
  const auto stage = [&](Transaction& transaction) {
    transaction.Write(league_ / "L.tms", AsBytes("new teams"));
    transaction.Write(league_ / "L.lge", AsBytes("new league record, longer"));
  };
  {
    Transaction transaction(files, app_);
    stage(transaction);
    files.Reset(0);
    ASSERT_TRUE(transaction.Commit().Ok());
  }
  const int calls = files.Calls();
  for (int n = 1; n <= calls; ++n) {
    SCOPED_TRACE("crash at call " + std::to_string(n));
    Reset();
    Transaction transaction(files, app_);
    stage(transaction);
    files.FailFrom(n);
    (void)transaction.Commit();
    files.Reset(0);
    ASSERT_TRUE(league::Recover(RealFileSystem(), app_).Ok());
    ASSERT_TRUE(league::Recover(RealFileSystem(), league_).Ok());
    const bool isNew = Contents(league_ / "L.lge") == "new league record, longer";
    EXPECT_EQ(Contents(league_ / "L.tms"), isNew ? "new teams" : "old teams");
  }
}

// Names near the 255-byte limit are saved: staged files and marks have short
// names of their own.
TEST_F(TransactionTest, LongNamesCanBeReplaced) {
  if (!test::HasPermissionBits()) GTEST_SKIP() << "Windows limits a whole path to 260 characters";
  const std::string base(251, 'n');
  Put(league_ / (base + ".lge"), "old");
  Transaction transaction(RealFileSystem(), app_);
  transaction.Write(league_ / (base + ".lge"), AsBytes("new"));
  transaction.Write(league_ / (base + ".tms"), AsBytes("teams"));
  ASSERT_TRUE(transaction.Commit().Ok());
  EXPECT_EQ(Contents(league_ / (base + ".lge")), "new");
  EXPECT_EQ(Contents(league_ / (base + ".tms")), "teams");
}

TEST_F(TransactionTest, RecoveryDropsADamagedMarkAndUnmarkedLeftovers) {
  Put(league_ / ".rdtx.0badf00d.0", "staged but never marked");
  Put(league_ / ".rdtx.0badf00d.tmp", "temporary copy");
  Put(league_ / ".rdtx.12345678.0", "new league record");
  Put(league_ / ".rdtx.12345678.mark",
      "RDTX1\nR 5:/nope 5:/nope 0:\nEND 0000000000000000\n");  // its check does not match
  Recover();
  EXPECT_EQ(Now(), Old());
  ExpectNoScratchFiles();
}

// The files of a second, newer change, and what they hold after it.
void StageNewer(Transaction& transaction, const fs::path& league) {
  transaction.Write(league / "L.lge", AsBytes("newer league record"));
  transaction.Write(league / "L.ros", AsBytes("newer rosters"));
  transaction.Write(league / "L.drs", AsBytes("newer pool"));
}

// A rename the system refuses after the commit point (an immutable file) from
// any call of the commit on. The mark it leaves is completed before the next
// commit into that folder writes anything, or that commit is refused while the
// rename is still refused; never is the old mark rolled over the newer files.
TEST_F(TransactionTest, ARefusedRenameIsCompletedBeforeTheNextCommitAndNeverRolledOverIt) {
  test::FailingFileSystem files;
  {
    Transaction transaction(files, app_);
    Stage(transaction);
    files.Reset(0);
    ASSERT_TRUE(transaction.Commit().Ok());
  }
  const int calls = files.Calls();
  for (int n = 1; n <= calls; ++n) {
    SCOPED_TRACE("renames onto L.drs refused from call " + std::to_string(n));
    Reset();
    Transaction first(files, app_);
    Stage(first);
    files.Reset(0);
    files.RefuseRenames(n, league_ / "L.drs");
    const Status committed = first.Commit();
    const bool left = !committed && first.Committed();

    // The next save, with the rename still refused: refused itself when a
    // change is left, with nothing of it written.
    const auto before = Now();
    Transaction newer(files, app_);
    StageNewer(newer, league_);
    const Status refused = newer.Commit();
    if (left) {
      EXPECT_FALSE(refused.Ok());
      EXPECT_FALSE(newer.Committed());
      EXPECT_NE(refused.Message().find("is unfinished and cannot be completed"), std::string::npos)
          << refused.Message();
      EXPECT_EQ(Now(), before);
    }

    // Renames work again: the next save completes the old change, then writes.
    files.RefuseRenames(0);
    Transaction again(files, app_);
    StageNewer(again, league_);
    ASSERT_TRUE(again.Commit().Ok());
    Recover();  // the next start
    auto expected = committed || first.Committed() ? New() : Old();
    expected["L.lge"] = "newer league record";
    expected["L.ros"] = "newer rosters";
    expected["L.drs"] = "newer pool";
    EXPECT_EQ(Now(), expected);
    ExpectNoScratchFiles();
  }
}

// A target written by someone else after the mark was made keeps what was
// written: recovery completes the rest of the change, not that file.
TEST_F(TransactionTest, RecoveryNeverRollsAMarkOverAFileWrittenSince) {
  test::FailingFileSystem files;
  Transaction transaction(files, app_);
  Stage(transaction);
  files.RefuseRenames(1, league_ / "L.drs");
  const Status committed = transaction.Commit();
  ASSERT_FALSE(committed.Ok());
  ASSERT_TRUE(transaction.Committed()) << committed.Message();
  files.RefuseRenames(0);
  Put(league_ / "L.drs", "the commissioner's pool");
  Recover();
  auto expected = New();
  expected["L.drs"] = "the commissioner's pool";
  EXPECT_EQ(Now(), expected);
  ExpectNoScratchFiles();
}

// A folder on a read-only disk: the commit fails before its commit point with
// the reason, and leaves nothing, whether the files would be renamed or
// written in place.
TEST_F(TransactionTest, AReadOnlyFolderFailsTheCommitCleanlyWithTheReason) {
  for (const bool hardLinked : {false, true}) {
    SCOPED_TRACE(hardLinked ? "written in place" : "renamed");
    Reset();
    test::FailingFileSystem files;
    files.ReadOnly(league_);
    Transaction transaction(files, app_);
    transaction.Write(league_ / (hardLinked ? "L.ros" : "L.lge"), AsBytes("new"));
    transaction.Write(league_ / "L.drs", AsBytes("new pool"));
    const Status committed = transaction.Commit();
    EXPECT_FALSE(committed.Ok());
    EXPECT_FALSE(transaction.Committed());
    EXPECT_NE(committed.Message().find("the disk is read-only"), std::string::npos)
        << committed.Message();
    EXPECT_EQ(Now(), Old());
    ExpectNoScratchFiles();
  }
}

// The folder turns read-only (a disk remounted, a share gone) at every call of
// a commit that writes in place through the application directory. Whatever
// is left cannot stop recovery of the application directory; it concerns the
// league's folder alone, and is completed once the folder is writable again.
TEST_F(TransactionTest, AFolderTurningReadOnlyStrandsNothing) {
  test::FailingFileSystem files;
  files.RefuseCreateIn(league_);
  const auto stage = [&](Transaction& transaction) {
    transaction.Write(league_ / "L.lge", AsBytes("new league record, longer"));
    transaction.Write(league_ / "L.drs", AsBytes("new pool"));
  };
  {
    Transaction transaction(files, app_);
    stage(transaction);
    files.Reset(0);
    ASSERT_TRUE(transaction.Commit().Ok());
  }
  const int calls = files.Calls();
  for (int n = 1; n <= calls; ++n) {
    SCOPED_TRACE("read-only from call " + std::to_string(n));
    Reset();
    Transaction transaction(files, app_);
    stage(transaction);
    files.Reset(0);
    files.RunBefore(n, [&] { files.ReadOnly(league_); });
    const Status committed = transaction.Commit();
    if (!committed && !transaction.Committed()) {
      EXPECT_EQ(Contents(league_ / "L.lge"), "old league record") << committed.Message();
    }
    auto left = RecoverFolders(files, {app_, league_});
    ASSERT_TRUE(left.Ok()) << left.Message();
    for (const auto& unfinished : *left) {
      EXPECT_TRUE(unfinished.Concerns(league_)) << unfinished.Reason;
      EXPECT_FALSE(unfinished.Concerns(app_)) << unfinished.Reason;
    }
    files.ReadOnly(league_, false);
    Recover();
    const bool isNew = Contents(league_ / "L.lge") == "new league record, longer";
    EXPECT_EQ(Contents(league_ / "L.drs"), isNew ? "new pool" : "old pool");
    if (!isNew) {
      EXPECT_EQ(Contents(league_ / "L.lge"), "old league record");
    }
    ExpectNoScratchFiles();
  }
}

// Another program's recovery of the league folder, run between any two calls
// of a commit, finds the folder locked and touches nothing of it.
TEST_F(TransactionTest, AnotherProgramsRecoveryWaitsForTheCommit) {
  test::FailingFileSystem files;
  {
    Transaction transaction(files, app_);
    Stage(transaction);
    files.Reset(0);
    ASSERT_TRUE(transaction.Commit().Ok());
  }
  const int calls = files.Calls();
  for (int n = 1; n <= calls; ++n) {
    SCOPED_TRACE("the other recovery before call " + std::to_string(n));
    Reset();
    Transaction transaction(files, app_);
    Stage(transaction);
    files.Reset(0);
    Status other;
    files.RunBefore(n, [&] {
      other = league::Recover(RealFileSystem(), league_, std::chrono::milliseconds(0));
    });
    ASSERT_TRUE(transaction.Commit().Ok());
    EXPECT_FALSE(other.Ok());
    EXPECT_NE(other.Message().find("another program is changing the files in"), std::string::npos)
        << other.Message();
    EXPECT_EQ(Now(), New());
    ExpectNoScratchFiles();
  }
  // Once the commit is over the folder is free again.
  EXPECT_TRUE(league::Recover(RealFileSystem(), league_, std::chrono::milliseconds(0)).Ok());
}

// The folder lock works on a folder that cannot be written, and an open mark
// is seen by a second holder.
TEST_F(TransactionTest, LocksNeedNoWriteAccessAndMarksAreSeen) {
  auto first = RealFileSystem().TryLockFolder(league_);
  ASSERT_TRUE(first.Ok()) << first.Message();
  ASSERT_NE(*first, nullptr);
  auto second = RealFileSystem().TryLockFolder(league_);
  ASSERT_TRUE(second.Ok());
  EXPECT_EQ(*second, nullptr);
  first->reset();
  second = RealFileSystem().TryLockFolder(league_);
  ASSERT_TRUE(second.Ok());
  EXPECT_NE(*second, nullptr);

  auto mark = RealFileSystem().MarkOpen(league_ / "L.lge");
  ASSERT_TRUE(mark.Ok()) << mark.Message();
  EXPECT_FALSE(mark->OthersToo);
  auto other = RealFileSystem().MarkOpen(league_ / "L.lge");
  ASSERT_TRUE(other.Ok());
  EXPECT_TRUE(other->OthersToo);
  auto elsewhere = RealFileSystem().MarkOpen(league_ / "M.lge");
  ASSERT_TRUE(elsewhere.Ok());
  EXPECT_FALSE(elsewhere->OthersToo);
}

// Records the calls that decide durability, in order: the file and folder
// syncs, the writes and the renames.
class SyncLog : public test::FailingFileSystem {
 public:
  Status Sync(const fs::path& path) override {
    Log.push_back("sync " + path.filename().string());
    return FailingFileSystem::Sync(path);
  }
  Status SyncFolder(const fs::path& folder) override {
    Log.push_back("folder " + folder.filename().string());
    return FailingFileSystem::SyncFolder(folder);
  }
  Status WritePlain(const fs::path& path, std::span<const Byte> bytes) override {
    Log.push_back("write " + path.filename().string());
    return FailingFileSystem::WritePlain(path, bytes);
  }
  Status Rename(const fs::path& from, const fs::path& to) override {
    Log.push_back("rename " + from.filename().string() + " " + to.filename().string());
    return FailingFileSystem::Rename(from, to);
  }
  std::vector<std::string> Log;
};

// Every new file and the mark reach the disk, with their folder, before the
// first target is replaced, and the renames after; and no sync more than that
// takes: two folder syncs for a change of several files in one folder, one for
// a single file (whose rename is the commit point).
TEST_F(TransactionTest, EachFolderIsSyncedOnlyAsOftenAsTheOrderNeeds) {
  struct Case {
    const char* Name;
    std::vector<std::string> Files;
    int FolderSyncs;
  };
  for (const Case& c : {Case{"two files", {"L.eml", "L.wvr"}, 2}, Case{"one file", {"L.eml"}, 1}}) {
    SCOPED_TRACE(c.Name);
    Reset();
    SyncLog files;
    Transaction transaction(files, app_);
    for (const std::string& name : c.Files) transaction.Write(league_ / name, AsBytes("new"));
    ASSERT_TRUE(transaction.Commit().Ok());
    const std::vector<std::string>& log = files.Log;
    const auto at = [&log](const std::string& prefix, const std::string& end = {}) {
      std::vector<std::size_t> found;
      for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i].rfind(prefix, 0) == 0 && log[i].size() >= end.size() &&
            log[i].compare(log[i].size() - end.size(), end.size(), end) == 0) {
          found.push_back(i);
        }
      }
      return found;
    };
    const std::vector<std::size_t> folderSyncs = at("folder league");
    EXPECT_EQ(static_cast<int>(folderSyncs.size()), c.FolderSyncs) << ::testing::PrintToString(log);
    EXPECT_TRUE(at("folder app").empty()) << ::testing::PrintToString(log);
    std::vector<std::size_t> replaced;
    for (const std::string& name : c.Files) {
      const auto renames = at("rename ", " " + name);
      ASSERT_EQ(renames.size(), 1u) << name;
      replaced.push_back(renames[0]);
    }
    const std::size_t first = *std::min_element(replaced.begin(), replaced.end());
    const std::size_t last = *std::max_element(replaced.begin(), replaced.end());
    // Each staged file was synced before any target was replaced.
    for (const std::size_t rename : replaced) {
      const std::string staged = log[rename].substr(7, log[rename].find(' ', 7) - 7);
      const auto synced = at("sync " + staged);
      ASSERT_EQ(synced.size(), 1u) << staged;
      EXPECT_LT(synced[0], first);
    }
    if (c.Files.size() > 1) {
      const auto markSynced = at("sync ", ".part");
      ASSERT_EQ(markSynced.size(), 1u);
      EXPECT_TRUE(folderSyncs.front() > markSynced[0] && folderSyncs.front() < first)
          << "the mark and the staged files reach the disk before the first rename";
    }
    EXPECT_GT(folderSyncs.back(), last) << "the new names reach the disk";
    EXPECT_EQ(Contents(league_ / c.Files.back()), "new");
  }
}

}  // namespace
}  // namespace league
