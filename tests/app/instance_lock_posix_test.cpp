// The instance lock on Linux: a holder that dies leaves no lock behind.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "app/instance_lock.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(FileInstanceLock, ACrashedHolderLeavesNoStaleLock) {
  test::TempDir dir;
  const fs::path file = dir.Path() / app::kLockFileName;
  int ready[2];
  // The child writes one byte once it has tried the lock. The parent's blocking read of that byte
  // makes every check below come after the child holds the lock.
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto lock = app::FileInstanceLock(file);
    const char ok = lock->Acquire() ? 'y' : 'n';
    [[maybe_unused]] auto n = ::write(ready[1], &ok, 1);
    ::pause();  // killed while holding the lock
    ::_exit(0);
  }
  char answer = 0;
  ASSERT_EQ(::read(ready[0], &answer, 1), 1);
  EXPECT_EQ(answer, 'y');
  EXPECT_FALSE(app::FileInstanceLock(file)->Acquire());
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // The killed child ran no cleanup of its own, so a lock that is free again here was released by
  // the holder's death alone.
  EXPECT_TRUE(app::FileInstanceLock(file)->Acquire());
  ::close(ready[0]);
  ::close(ready[1]);
}

}  // namespace
