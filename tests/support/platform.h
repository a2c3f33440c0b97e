#pragma once
// What the tests need of the system they run on, beside the seams.

#include <filesystem>
#include <vector>

namespace test {

// Sets an environment variable (nullptr: removes it) and makes the C library
// read the time zone again.
void SetEnvironment(const char* name, const char* value);
void ReloadTimeZone();

// Paths in `folder` that open but are no regular files: a device that never
// ends and a pipe nobody writes to. They exist until the process ends.
std::vector<std::filesystem::path> EndlessFiles(const std::filesystem::path& folder);

// Makes a symbolic link where the system lets a program make one without
// special rights; false on Windows, where it does not.
bool MakeSymbolicLink(const std::filesystem::path& target, const std::filesystem::path& link);

// Whether files carry Unix permission bits (else only a read-only mark).
bool HasPermissionBits();

}  // namespace test
