// The transaction on Linux: owners and the errno reasons.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "transaction_fixture.h"

namespace league {
namespace {

TEST_F(TransactionTest, AsRootTheOwnerIsKept) {
  // Giving a file to another owner needs root, so the test is skipped otherwise.
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another owner";
  ASSERT_EQ(chown((league_ / "L.lge").c_str(), 1234, 5678), 0);
  Transaction transaction(RealFileSystem(), app_);
  Stage(transaction);
  ASSERT_TRUE(transaction.Commit().Ok());
  struct stat info {};
  ASSERT_EQ(stat((league_ / "L.lge").c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 1234u);
  EXPECT_EQ(info.st_gid, 5678u);
  // The owner 1234:5678 and mode 0640 set before the commit must survive the transaction rewriting
  // L.lge.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(PlainReason, SaysWhatHappenedInPlainWords) {
  // Each errno value maps to the plain reason used in file messages.
  EXPECT_EQ(PlainReason(ENOSPC), "the disk is full");
  EXPECT_EQ(PlainReason(EISDIR), "it is a folder");
  EXPECT_EQ(PlainReason(ENOENT), "it does not exist");
  EXPECT_EQ(PlainReason(EACCES), "permission denied");
}

}  // namespace
}  // namespace league
