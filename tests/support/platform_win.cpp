#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <string>

#include "support/platform.h"

namespace test {

void SetEnvironment(const char* name, const char* value) {
  ::_putenv_s(name, value == nullptr ? "" : value);
}

void ReloadTimeZone() { ::_tzset(); }

// The console device reads without end; the pipe has a server nobody ever
// connects to and writes from.
std::vector<std::filesystem::path> EndlessFiles(const std::filesystem::path&) {
  static std::atomic<unsigned> count{0};
  const std::wstring pipe = L"\\\\.\\pipe\\rinkdesk-test-" +
                            std::to_wstring(::GetCurrentProcessId()) + L"-" +
                            std::to_wstring(count++);
  ::CreateNamedPipeW(pipe.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr);
  return {L"\\\\.\\CONIN$", pipe};
}

bool MakeSymbolicLink(const std::filesystem::path&, const std::filesystem::path&) { return false; }

bool HasPermissionBits() { return false; }

}  // namespace test
