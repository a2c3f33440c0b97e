/*
 * POSIX forms of the test platform helpers: environment changes through setenv and unsetenv, and
 * an endless pair of /dev/zero and a named pipe.
 */
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>

#include "support/platform.h"

namespace test {

void SetEnvironment(const char* name, const char* value) {
  if (value == nullptr) {
    ::unsetenv(name);
  } else {
    ::setenv(name, value, 1);
  }
}

void ReloadTimeZone() { ::tzset(); }

std::vector<std::filesystem::path> EndlessFiles(const std::filesystem::path& folder) {
  const std::filesystem::path fifo = folder / "pipe";
  ::mkfifo(fifo.c_str(), 0600);
  return {"/dev/zero", fifo};
}

bool MakeSymbolicLink(const std::filesystem::path& target, const std::filesystem::path& link) {
  std::filesystem::create_symlink(target, link);
  return true;
}

bool HasPermissionBits() { return true; }

}  // namespace test
