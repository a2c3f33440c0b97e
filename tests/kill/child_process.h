#pragma once
// Starting the kill helper and killing it without warning, on each system.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace killtest {

struct Child {
  std::intptr_t Id = -1;  // a process id on Linux, a process handle on Windows
  bool Started() const { return Id != -1; }
};

// Starts the program arguments[0] with its output and errors in `output`.
Child Start(const std::vector<std::string>& arguments, const std::filesystem::path& output);
// Waits for the child's end; its exit code, or -1 when it did not exit by itself.
int WaitForExit(Child child);
// Kills the child at once (SIGKILL, TerminateProcess) and waits for its end;
// false when it had already ended by itself.
bool KillAndWait(Child child);

// A folder for the league whose writes cost least (memory-backed where the
// system has one), named `name`; else `fallback`.
std::filesystem::path FastFolder(const std::filesystem::path& fallback, const std::string& name);

// Kills a run must reach in its time limit: process starts cost far more
// under Wine than on Linux.
extern const int kKills;

}  // namespace killtest
