/*
 * Implements the same helpers on Windows, where the child's process handle serves as its id. Named
 * manual-reset events take the place of SIGSTOP and SIGCONT: the helper sets "stopped" and waits
 * on "resume", and the test does the reverse. A kill is TerminateProcess with kKilled as the exit
 * code, so WaitForExit can tell a kill from a normal exit. WaitForExit closes the process handle,
 * so a Child is of no use after it or after KillAndWait.
 */
#include <windows.h>

#include "kill/child_process.h"

namespace killtest {

namespace fs = std::filesystem;

// Wine starts a process in tens of milliseconds where Linux takes one.
const int kKills = 30;
const int kFirstLongestWait = 1000;
const int kStopPoints = 12;

namespace {

// The exit code TerminateProcess gives, which the helper never exits with.
constexpr UINT kKilled = 0xDEAD;

std::wstring Wide(const std::string& text) {
  // Reads the bytes as UTF-8 and converts them to UTF-16 through a path.
  return fs::path(std::u8string(text.begin(), text.end())).wstring();
}

// One argument of a command line as the C runtime splits it again.
std::wstring Quoted(const std::wstring& argument) {
  // Backslashes are counted and written only once the next character is known. Before a quote they
  // are doubled, plus one more to escape it: a\"b becomes "a\\\"b".
  std::wstring out = L"\"";
  std::size_t slashes = 0;
  for (const wchar_t ch : argument) {
    if (ch == L'\\') {
      ++slashes;
      continue;
    }
    out.append(ch == L'"' ? slashes * 2 + 1 : slashes, L'\\');
    slashes = 0;
    out += ch;
  }
  out.append(slashes * 2, L'\\');
  return out + L"\"";
}

// The events of StopHere, named by the stopped process's id so that the test
// and the helper find the same ones whichever makes them first.
HANDLE StopEvent(const char* which, DWORD process) {
  const std::wstring name =
      L"Local\\rinkdesk-kill-" + Wide(which) + L"-" + std::to_wstring(process);
  // Manual reset and initially unset; if the name already exists, CreateEventW opens that event
  // instead of making a new one.
  return ::CreateEventW(nullptr, TRUE, FALSE, name.c_str());
}

}  // namespace

void StopHere() {
  const HANDLE stopped = StopEvent("stopped", ::GetCurrentProcessId());
  const HANDLE resume = StopEvent("resume", ::GetCurrentProcessId());
  ::SetEvent(stopped);
  ::WaitForSingleObject(resume, INFINITE);
  ::CloseHandle(stopped);
  ::CloseHandle(resume);
}

bool WaitUntilStopped(Child child) {
  const HANDLE process = reinterpret_cast<HANDLE>(child.Id);
  const HANDLE stopped = StopEvent("stopped", ::GetProcessId(process));
  const HANDLE either[] = {stopped, process};
  // Index 0 is the stopped event, so an end of the process returns false; when both are signalled,
  // the lower index wins.
  const DWORD woke = ::WaitForMultipleObjects(2, either, FALSE, INFINITE);
  ::CloseHandle(stopped);
  return woke == WAIT_OBJECT_0;
}

void Resume(Child child) {
  const HANDLE resume = StopEvent("resume", ::GetProcessId(reinterpret_cast<HANDLE>(child.Id)));
  ::SetEvent(resume);
  ::CloseHandle(resume);
}

Child Start(const std::vector<std::string>& arguments, const fs::path& output) {
  // Inheritable, so the child gets the output handle through bInheritHandles.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  const HANDLE out =
      ::CreateFileW(output.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (out == INVALID_HANDLE_VALUE) return {};
  std::wstring commandLine;
  for (const auto& argument : arguments) {
    if (!commandLine.empty()) commandLine += L' ';
    commandLine += Quoted(Wide(argument));
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = out;
  startup.hStdError = out;
  PROCESS_INFORMATION process{};
  // The command line buffer must be writable, since CreateProcessW may change it.
  const bool started = ::CreateProcessW(Wide(arguments[0]).c_str(), commandLine.data(), nullptr,
                                        nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
  ::CloseHandle(out);
  if (!started) return {};
  ::CloseHandle(process.hThread);
  return Child{reinterpret_cast<std::intptr_t>(process.hProcess)};
}

int WaitForExit(Child child) {
  const HANDLE process = reinterpret_cast<HANDLE>(child.Id);
  ::WaitForSingleObject(process, INFINITE);
  DWORD code = 0;
  ::GetExitCodeProcess(process, &code);
  ::CloseHandle(process);
  return code == kKilled ? -1 : static_cast<int>(code);
}

bool KillAndWait(Child child) {
  ::TerminateProcess(reinterpret_cast<HANDLE>(child.Id), kKilled);
  // If the process had already ended, TerminateProcess fails and the real exit code is returned,
  // giving false.
  return WaitForExit(child) == -1;
}

fs::path FastFolder(const fs::path& fallback, const std::string&) { return fallback; }

}  // namespace killtest
