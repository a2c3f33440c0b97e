// The Windows side of the application folder: the user's local application
// data folder, and a folder's writability found by trying.

#include <windows.h>

#include <system_error>

#include "app/app_directory.h"
#include "league/file_system.h"
#include "league/path_text.h"

namespace app {

const char* const kNoUserFolder = "LOCALAPPDATA names no folder for Rink Desk's files.";

namespace {

class RealFolderOps : public StandardFolders {
 public:
  // Windows decides by its access lists, the read-only disk and the folder's
  // virtualisation; only making a file there tells.
  bool Writable(const fs::path& folder) override {
    const fs::path probe =
        folder / (std::string(league::kScratchPrefix) + league::NewScratchId() + ".tmp");
    const HANDLE file =
        ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(file);
    return true;
  }
};

bool IsAbsolute(const std::string& path) {
  return !path.empty() && league::TextPath(path).is_absolute();
}

}  // namespace

Folders& RealFolders() {
  static RealFolderOps folders;
  return folders;
}

fs::path UserFolder(const Environment& env) {
  if (IsAbsolute(env.LocalAppData)) return league::TextPath(env.LocalAppData) / "Rink Desk";
  return {};
}

}  // namespace app
