#pragma once
// Where the program keeps its working copies, its pointer file, its lock and
// the leagues the start-up search finds: the folder of the executable when the
// program runs from a folder it may write (a build tree, a portable copy);
// otherwise, and always for an installed program, the user's own data folder.
// The first start that makes the user's folder puts the sample league in it, so
// a new GM meets a league; no later start writes it again.

#include <filesystem>
#include <functional>
#include <string>

#include "league/result.h"

namespace app {

namespace fs = std::filesystem;

// The folder operations this decision needs, behind a seam so tests can say
// what exists, what is writable and what fails.
class Folders {
 public:
  virtual ~Folders() = default;
  virtual bool Exists(const fs::path& path) = 0;
  // True when this user may create files in the folder.
  virtual bool Writable(const fs::path& folder) = 0;
  // Creates the folder and its missing parents; an existing folder is no error.
  virtual league::Status Create(const fs::path& folder) = 0;
  // Renames a folder; fails when `to` exists and is not empty.
  virtual league::Status Rename(const fs::path& from, const fs::path& to) = 0;
  virtual void RemoveAll(const fs::path& path) = 0;
  // Creates or replaces a small text file.
  virtual league::Status WriteText(const fs::path& path, const std::string& text) = 0;
};

// Folders as std::filesystem does them; each system's side adds Writable.
class StandardFolders : public Folders {
 public:
  bool Exists(const fs::path& path) override;
  league::Status Create(const fs::path& folder) override;
  league::Status Rename(const fs::path& from, const fs::path& to) override;
  void RemoveAll(const fs::path& path) override;
  league::Status WriteText(const fs::path& path, const std::string& text) override;
};

Folders& RealFolders();

// The environment variables the user's folder comes from (empty when unset),
// as UTF-8.
struct Environment {
  std::string XdgDataHome;
  std::string Home;
  std::string LocalAppData;  // Windows
};

// Linux: $XDG_DATA_HOME/rinkdesk, or $HOME/.local/share/rinkdesk when
// XDG_DATA_HOME is unset, empty or relative (relative values are invalid
// there); empty when HOME is not an absolute path either.
// Windows: %LOCALAPPDATA%\Rink Desk; empty when LOCALAPPDATA is not absolute.
fs::path UserFolder(const Environment& env);

// The failure when UserFolder names nothing, in this system's words.
extern const char* const kNoUserFolder;

// The program as it was started.
struct Placement {
  fs::path ExeFolder;
  // A file an installation puts beside the program's data, relative to the
  // executable's folder (empty: none). When it is there the program is an
  // installed one, and uses the user's folder even where it could write beside
  // itself (as root in /usr/bin).
  fs::path InstallMark;
};

struct AppDirectory {
  fs::path Folder;
  bool Created = false;  // this start made the user's folder and put the sample league in it
};

// Writes a whole league at the given base path (base + ".lge", ...).
using LeagueWriter = std::function<league::Status(const fs::path& base)>;

// The sample league's base name in a new user folder.
inline constexpr const char* kSampleLeagueName = "Sample";

// Chooses the application directory and, when it is a user folder that does not
// exist yet, makes it: the sample league (written by `writeSample`) and a
// pointer file naming it are put in a staging folder beside it (named with
// `stagingTag`, unique per process), which is then renamed into place, so an
// interrupted first start leaves no half-made folder and the next start tries
// again. When another process makes the folder first, its folder is used.
league::Result<AppDirectory> PrepareAppDirectory(const Placement& placement, const Environment& env,
                                                 Folders& folders, const LeagueWriter& writeSample,
                                                 const std::string& stagingTag);

}  // namespace app
