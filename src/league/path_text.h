#pragma once
// A path as the program's text holds it (messages, the pointer file, a
// league's base): UTF-8 on every system, and back. Windows paths are UTF-16
// underneath, and the narrow conversions of std::filesystem there are not
// UTF-8. PlainReason (file_system.h) takes an errno on Linux and a
// GetLastError() code on Windows.

#include <filesystem>
#include <string>
#include <string_view>

namespace league {

std::string PathText(const std::filesystem::path& path);
std::filesystem::path TextPath(std::string_view text);

}  // namespace league
