#include "app/app_directory.h"

#include <unistd.h>

#include <fstream>
#include <system_error>

#include "app/recent_leagues.h"
#include "app/working_copies.h"

namespace app {

namespace {

league::Error Failure(const fs::path& path, const std::string& what, const std::string& reason) {
  return league::Error{path.string() + ": " + what + " (" + reason + ")"};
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
    if (error) return Failure(from, "cannot rename to " + to.string(), error.message());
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
  if (IsAbsolute(env.XdgDataHome)) return fs::path(env.XdgDataHome) / "rinkdesk";
  if (IsAbsolute(env.Home)) return fs::path(env.Home) / ".local" / "share" / "rinkdesk";
  return {};
}

league::Result<AppDirectory> PrepareAppDirectory(const Placement& placement, const Environment& env,
                                                 Folders& folders, const LeagueWriter& writeSample,
                                                 const std::string& stagingTag) {
  const bool installed =
      !placement.InstallMark.empty() && folders.Exists(placement.ExeFolder / placement.InstallMark);
  if (!installed && folders.Writable(placement.ExeFolder)) {
    return AppDirectory{placement.ExeFolder, false};
  }

  const fs::path folder = UserFolder(env);
  if (folder.empty()) {
    return league::Error{"Neither XDG_DATA_HOME nor HOME names a folder for Rink Desk's files."};
  }
  if (folders.Exists(folder)) return AppDirectory{folder, false};

  const fs::path parent = folder.parent_path();
  if (auto made = folders.Create(parent); !made) return made.TakeError();
  const fs::path staging = parent / ("." + folder.filename().string() + "-" + stagingTag);
  folders.RemoveAll(staging);
  auto fail = [&](league::Status status) -> league::Result<AppDirectory> {
    folders.RemoveAll(staging);
    return status.TakeError();
  };
  if (auto made = folders.Create(staging); !made) return fail(made);
  if (auto written = writeSample(staging / kSampleLeagueName); !written) return fail(written);
  // The pointer names the league where it will be, so the first start opens it.
  const std::string pointer = PointerFileText((folder / kSampleLeagueName).string());
  if (auto pointed = folders.WriteText(staging / swap::kPointerFile, pointer); !pointed) {
    return fail(pointed);
  }
  if (auto renamed = folders.Rename(staging, folder); !renamed) {
    folders.RemoveAll(staging);
    // Another start of the program made it in the meantime: that one is as good.
    if (folders.Exists(folder)) return AppDirectory{folder, false};
    return renamed.TakeError();
  }
  return AppDirectory{folder, true};
}

}  // namespace app
