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

// The two-program test stops a helper in the middle of its save, runs another
// helper, then resumes or kills the first. StopHere, in the helper, stops it
// until then (SIGSTOP on Linux; on Windows it waits on an event the test sets);
// WaitUntilStopped, in the test, waits for that stop and is false when the
// child ended instead; Resume lets it go on.
void StopHere();
bool WaitUntilStopped(Child child);
void Resume(Child child);

// A folder for the league whose writes cost least (memory-backed where the
// system has one), named `name`; else `fallback`.
std::filesystem::path FastFolder(const std::filesystem::path& fallback, const std::string& name);

// Kills a run must reach in its time limit: process starts cost far more
// under Wine than on Linux.
extern const int kKills;
// The longest first wait before a kill, in milliseconds: long enough for some
// saves to complete between kills (Wine's take far longer).
extern const int kFirstLongestWait;
// At most this many stop points of the two-program test, spread over the
// save's calls (0: every call); each costs four process starts.
extern const int kStopPoints;

}  // namespace killtest
