// The Linux side of the application folder: the XDG data folder, and the
// kernel's word on what this user may write.

#include <unistd.h>

#include <system_error>

#include "app/app_directory.h"
#include "league/file_system.h"
#include "league/path_text.h"

namespace app {

const char* const kNoUserFolder =
    "Neither XDG_DATA_HOME nor HOME names a folder for Rink Desk's files.";

namespace {

class RealFolderOps : public StandardFolders {
 public:
  // access() asks the kernel, so a read-only mount or an ACL counts as well as the mode bits.
  bool Writable(const fs::path& folder) override {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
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
