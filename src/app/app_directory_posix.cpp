// The Linux side of the application folder: the XDG data folder, and the
// kernel's word on what this user may write.

#include <unistd.h>

#include <fstream>
#include <system_error>

#include "app/app_directory.h"
#include "league/file_system.h"
#include "league/path_text.h"

namespace app {

const char* const kNoUserFolder =
    "Neither XDG_DATA_HOME nor HOME names a folder for Rink Desk's files.";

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

  // access() asks the kernel, so a read-only mount or an ACL counts as well as the mode bits.
  bool Writable(const fs::path& folder) override {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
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

bool IsAbsolute(const std::string& path) { return !path.empty() && fs::path(path).is_absolute(); }

}  // namespace

Folders& RealFolders() {
  static RealFolderOps folders;
  return folders;
}

fs::path UserFolder(const Environment& env) {
  if (IsAbsolute(env.XdgDataHome)) return league::TextPath(env.XdgDataHome) / "rinkdesk";
  if (IsAbsolute(env.Home)) return league::TextPath(env.Home) / ".local" / "share" / "rinkdesk";
  return {};
}

}  // namespace app
