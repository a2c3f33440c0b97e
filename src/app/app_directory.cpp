/*
 * Chooses and prepares the program's application folder, and gives the std::filesystem folder
 * operations it relies on. Each StandardFolders operation passes an error_code instead of
 * throwing, and turns a failure into a league::Error naming the path, what failed and the system's
 * reason. PrepareAppDirectory takes the executable's folder when it is writable and not installed,
 * and otherwise the user folder. A user folder that does not exist yet is built in a staging
 * folder and then renamed into place, and each failure after staging starts removes the staging
 * folder.
 */
#include "app/app_directory.h"

#include <fstream>
#include <system_error>

#include "app/recent_leagues.h"
#include "app/working_copies.h"
#include "league/file_system.h"
#include "league/path_text.h"

namespace app {

namespace {

// For example: "/data: cannot create the folder (Permission denied)".
league::Error Failure(const fs::path& path, const std::string& what, const std::string& reason) {
  return league::Error{league::PathText(path) + ": " + what + " (" + reason + ")"};
}

}  // namespace

bool StandardFolders::Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

league::Status StandardFolders::Create(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return Failure(folder, "cannot create the folder", error.message());
  return {};
}

league::Status StandardFolders::Rename(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (error) return Failure(from, "cannot rename to " + league::PathText(to), error.message());
  return {};
}

// Errors are dropped here: a missing path or a removal that stops partway is not reported.
void StandardFolders::RemoveAll(const fs::path& path) {
  std::error_code error;
  fs::remove_all(path, error);
}

league::Status StandardFolders::WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  // The stream is checked after close(), so a failure while flushing counts as well.
  if (!out) return Failure(path, "cannot write", "write failed");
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
    return league::Error{kNoUserFolder};
  }
  // An existing user folder is used as it is, so the sample league is written only by the start
  // that creates the folder.
  if (folders.Exists(folder)) return AppDirectory{folder, false};

  const fs::path parent = folder.parent_path();
  if (auto made = folders.Create(parent); !made) return made.TakeError();
  // For the folder /home/u/.local/share/rinkdesk with tag "42", this gives
  // /home/u/.local/share/.rinkdesk-42: a hidden folder beside the target.
  const fs::path staging = parent / ("." + league::PathText(folder.filename()) + "-" + stagingTag);
  // This clears what an interrupted earlier attempt with the same tag left behind.
  folders.RemoveAll(staging);
  auto fail = [&](league::Status status) -> league::Result<AppDirectory> {
    folders.RemoveAll(staging);
    return status.TakeError();
  };
  if (auto made = folders.Create(staging); !made) return fail(made);
  if (auto written = writeSample(staging / kSampleLeagueName); !written) return fail(written);
  // The pointer names the league where it will be, so the first start opens it.
  const std::string pointer = PointerFileText(league::PathText(folder / kSampleLeagueName));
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
