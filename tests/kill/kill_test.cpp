// The kill test: the helper runs load-change-save cycles of the real session
// code and is killed without warning (SIGKILL, TerminateProcess) at random moments; after each kill
// a fresh process recovers as the next start would and checks that the league (and the working
// copies) are wholly old or wholly new with nothing lost.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "kill/child_process.h"
#include "league/file_system.h"
#include "league/path_text.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using killtest::kKills;
constexpr auto kTimeLimit = std::chrono::seconds(90);

std::string Text(const fs::path& path) { return test::Contents(path); }

// Runs the helper to its end; gives its exit code and what it printed.
int RunToEnd(const std::vector<std::string>& arguments, const fs::path& output,
             std::string& printed) {
  const killtest::Child child = killtest::Start(arguments, output);
  if (!child.Started()) return -1;
  const int code = killtest::WaitForExit(child);
  printed = Text(output);
  // Windows ends printed lines with CR LF.
  std::erase(printed, '\r');
  return code;
}

class KillTest : public testing::TestWithParam<const char*> {};

TEST_P(KillTest, EveryKillLeavesTheFilesWhollyOldOrNewWithNothingLost) {
  const std::string mode = GetParam();
  const bool saveLike = mode == "save" || mode == "refuse" || mode == "readonly";
  test::TempDir dir;
  const std::string folder =
      league::PathText(killtest::FastFolder(dir.Path() / "k", "rinkdesk-kill-" + mode));
  struct Cleanup {
    std::string folder;
    ~Cleanup() { fs::remove_all(folder); }
  } cleanup{folder};
  const fs::path output = dir.Path() / "output";
  std::string printed;
  ASSERT_EQ(RunToEnd({KILL_HELPER, mode, "prepare", folder}, output, printed), 0) << printed;

  std::mt19937 random(std::random_device{}());
  // From at once to several cycles in, so kills land in loads, changes and
  // saves. A slow build (the sanitizers) gets longer waits when the saves stop
  // getting through.
  int longest = killtest::kFirstLongestWait, stalled = 0;
  const auto start = Clock::now();
  int kills = 0, lastGeneration = 0;
  while (kills < kKills && Clock::now() - start < kTimeLimit) {
    const killtest::Child child = killtest::Start({KILL_HELPER, mode, "run", folder}, output);
    ASSERT_TRUE(child.Started());
    std::this_thread::sleep_for(
        std::chrono::milliseconds(std::uniform_int_distribution<int>(0, longest)(random)));
    ASSERT_TRUE(killtest::KillAndWait(child)) << "the helper stopped by itself: " << Text(output);
    ++kills;

    const int checked = RunToEnd({KILL_HELPER, mode, "check", folder}, output, printed);
    ASSERT_EQ(checked, 0) << "after kill " << kills << ": " << printed;
    const int generation = std::atoi(printed.c_str());
    stalled = generation > lastGeneration ? 0 : stalled + 1;
    if (saveLike && stalled >= 10 && longest < 2000) longest *= 2, stalled = 0;
    lastGeneration = generation;
  }
  EXPECT_GE(kills, kKills) << "too slow: " << kills << " kills in the time limit";
  if (saveLike) {
    EXPECT_GT(lastGeneration, kKills / 20) << "the saves made no progress";
  }
  std::printf("%s: %d kills in %.1f s, generation %d\n", mode.c_str(), kills,
              std::chrono::duration<double>(Clock::now() - start).count(), lastGeneration);
}

INSTANTIATE_TEST_SUITE_P(Modes, KillTest,
                         testing::Values("save", "refuse", "readonly", "keep", "import"),
                         [](const auto& param) { return std::string(param.param); });

// Two programs with their own application folders on one league: the second
// loads while the first is stopped just before each file call of its save.
// The load waits for the save (here it gives up after a moment and says the
// league is busy) or reads the league before or after it, never half of it,
// and removes nothing of the save; resumed, the save completes. Killed instead
// of resumed, the save leaves the league wholly old or wholly new, since its
// lock died with it.
TEST(TwoProgramsTest, ALoadNeverBreaksAnotherProgramsSave) {
  test::TempDir dir;
  const std::string folder = (dir.Path() / "two").string();
  const fs::path pristine = dir.Path() / "pristine";
  const fs::path output = dir.Path() / "output";
  std::string printed;
  ASSERT_EQ(RunToEnd({KILL_HELPER, "two", "prepare", pristine.string()}, output, printed), 0)
      << printed;
  const auto fresh = [&] {
    fs::remove_all(folder);
    fs::copy(pristine, folder, fs::copy_options::recursive);
  };
  fresh();
  ASSERT_EQ(RunToEnd({KILL_HELPER, "two", "count", folder}, output, printed), 0) << printed;
  const int calls = std::atoi(printed.c_str());
  ASSERT_GT(calls, 20);

  int busy = 0;
  const int stride =
      killtest::kStopPoints == 0 ? 1 : (calls + killtest::kStopPoints - 1) / killtest::kStopPoints;
  for (const bool resume : {true, false}) {
    for (int n = 1; n <= calls; n += stride) {
      SCOPED_TRACE("stopped before call " + std::to_string(n) + (resume ? "" : ", then killed"));
      fresh();
      const fs::path saverOutput = dir.Path() / "saver";
      const killtest::Child saver =
          killtest::Start({KILL_HELPER, "two", "save", folder, std::to_string(n)}, saverOutput);
      ASSERT_TRUE(saver.Started());
      ASSERT_TRUE(killtest::WaitUntilStopped(saver)) << Text(saverOutput);

      ASSERT_EQ(RunToEnd({KILL_HELPER, "two", "load", folder}, output, printed), 0) << printed;
      if (printed == "busy\n") {
        ++busy;
      } else {
        EXPECT_EQ(printed, "loaded 1\n") << "the other program's league was open";
      }

      if (resume) {
        killtest::Resume(saver);
        ASSERT_EQ(killtest::WaitForExit(saver), 0) << Text(saverOutput);
      } else {
        ASSERT_TRUE(killtest::KillAndWait(saver));
      }
      ASSERT_EQ(RunToEnd({KILL_HELPER, "two", "check", folder}, output, printed), 0) << printed;
      if (resume) {
        EXPECT_EQ(printed, "1\n") << "the save was completed";
      }
    }
  }
  EXPECT_GT(busy, 0) << "no load met the save";
  fs::remove_all(folder);
}

}  // namespace
