/*
 * Implements the kill-test process helpers with posix_spawn, waitpid and signals. Start launches
 * the helper with its stdout and stderr going to one file, and the returned pid is what every
 * other call acts on. Each of WaitForExit, KillAndWait and WaitUntilStopped reaps through waitpid
 * on that pid. StopHere is called inside the helper and raises SIGSTOP; the test sees the stop
 * through WaitUntilStopped and lets the helper go on with Resume.
 */
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kill/child_process.h"

extern char** environ;

namespace killtest {

namespace fs = std::filesystem;

const int kKills = 200;
const int kFirstLongestWait = 60;
const int kStopPoints = 0;

Child Start(const std::vector<std::string>& arguments, const fs::path& output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // These file actions run in the child before exec; O_TRUNC empties output left by an earlier
  // run.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Must follow the open so that stderr is duplicated from the already redirected stdout.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawn returns an error number instead of setting errno, and it takes argv[0] as a path
  // without searching PATH.
  const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return Child{started == 0 ? pid : -1};
}

int WaitForExit(Child child) {
  int status = 0;
  waitpid(static_cast<pid_t>(child.Id), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool KillAndWait(Child child) {
  kill(static_cast<pid_t>(child.Id), SIGKILL);
  int status = 0;
  waitpid(static_cast<pid_t>(child.Id), &status, 0);
  // False when the child had exited by itself before SIGKILL reached it.
  return WIFSIGNALED(status);
}

void StopHere() { ::raise(SIGSTOP); }

bool WaitUntilStopped(Child child) {
  int status = 0;
  // Without WUNTRACED, waitpid would report only an end and would block through the SIGSTOP.
  waitpid(static_cast<pid_t>(child.Id), &status, WUNTRACED);
  return WIFSTOPPED(status);
}

void Resume(Child child) { kill(static_cast<pid_t>(child.Id), SIGCONT); }

// A kill loses nothing the system already took, so syncs do not matter here;
// memory-backed files make cycles short enough for kills to land anywhere.
fs::path FastFolder(const fs::path& fallback, const std::string& name) {
  const fs::path shm = "/dev/shm";
  if (fs::is_directory(shm) && access(shm.c_str(), W_OK) == 0) {
    // The pid suffix keeps folders of runs going at the same time apart.
    return shm / (name + "-" + std::to_string(getpid()));
  }
  return fallback;
}

}  // namespace killtest
