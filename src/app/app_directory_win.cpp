// The Windows side of the application folder: the user's local application
// data folder, and a folder's writability found by trying.

#include <windows.h>

#include <fstream>
#include <system_error>

#include "app/app_directory.h"
#include "league/file_system.h"
#include "league/path_text.h"

namespace app {

const char* const kNoUserFolder = "LOCALAPPDATA names no folder for Rink Desk's files.";

namespace {

league::Error Failure(const fs::path& path, const std::string& what, const std::string& reason) {
  return league::Error{league::PathText(path) + ": " + what + " (" + reason + ")"};
}

class RealFolderOps : public Folders {
 public:
  bool Exists(const fs::path& path) override {
    std::error_code error;
    return fs::exists(path, error);
  }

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

  league::Status Create(const fs::path& folder) override {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return Failure(folder, "cannot create the folder", error.message());
    return {};
  }

  league::Status Rename(const fs::path& from, const fs::path& to) override {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) return Failure(from, "cannot rename to " + league::PathText(to), error.message());
    return {};
  }

  void RemoveAll(const fs::path& path) override {
    std::error_code error;
    fs::remove_all(path, error);
  }

  league::Status WriteText(const fs::path& path, const std::string& text) override {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) return Failure(path, "cannot write", "write failed");
    return {};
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
