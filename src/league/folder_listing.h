#pragma once
// What each system's file system gives for List: shared by their sides.

#include <filesystem>
#include <string>
#include <vector>

namespace league {

// The names of the regular files in `folder`, sorted; an unreadable folder
// gives what was read before the error (nothing when it cannot be opened).
std::vector<std::string> RegularFileNames(const std::filesystem::path& folder);

}  // namespace league
