// The parts of the file-system seam that are the same on every system.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <random>

#include "league/file_system.h"
#include "league/folder_listing.h"
#include "league/path_text.h"

namespace league {

namespace {

// The temporary file of a replace: beside the target, so the rename stays
// within one folder (and one volume) and is atomic.
fs::path TemporaryFor(const fs::path& target) {
  return target.parent_path() / (std::string(kScratchPrefix) + NewScratchId() + ".tmp");
}

}  // namespace

// The default just does a plain truncating write through WritePlain, with no in-place handling.
Status FileSystem::WriteDirect(const fs::path& path, std::span<const Byte> bytes) {
  return WritePlain(path, bytes);
}

// The default always succeeds with a lock object that holds nothing, so no other program is kept
// out.
Result<std::unique_ptr<FolderLock>> FileSystem::TryLockFolder(const fs::path&) {
  return std::unique_ptr<FolderLock>(std::make_unique<FolderLock>());
}

// The default reports that no other program has the file open.
Result<OpenMark> FileSystem::MarkOpen(const fs::path&) {
  return OpenMark{std::make_unique<FolderLock>(), false};
}

std::string PathText(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

fs::path TextPath(std::string_view text) {
  return fs::path(std::u8string(text.begin(), text.end()));
}

// On failure, every occurrence of the scratch path in the message is replaced by the target path,
// so the user sees the file they asked about. For example, "cannot write d/x.tmp: the disk is
// full" becomes "cannot write d/league: the disk is full".
Status NamingTarget(Status status, const fs::path& scratch, const fs::path& target) {
  if (status) return status;
  std::string message = status.Message();
  const std::string from = PathText(scratch), to = PathText(target);
  // The search resumes after the inserted text, so a target path that contains the scratch path is
  // not rewritten again and the loop ends.
  for (std::size_t at = message.find(from); at != std::string::npos;
       at = message.find(from, at + to.size())) {
    message.replace(at, from.size(), to);
  }
  return Error{message};
}

// Seeded from the system's entropy and the clock, so two processes starting
// in the same moment still draw different ids.
std::string NewScratchId() {
  static std::mt19937_64 generator{
      std::random_device{}() ^
      static_cast<std::uint64_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())
          << 16};
  std::array<char, 9> text{};
  // The top 32 bits are printed as eight hex digits. The ninth char holds the terminator, which
  // the returned string leaves out.
  std::snprintf(text.data(), text.size(), "%08x", static_cast<unsigned>(generator() >> 32));
  return std::string(text.data(), 8);
}

Error FileFailure(std::string_view what, const fs::path& path, std::string_view reason) {
  return Error{std::string(what) + " " + PathText(path) + ": " + std::string(reason)};
}

Status CopyReplace(FileSystem& files, const fs::path& from, const fs::path& to) {
  // The target stays untouched until the rename. On any failure the scratch copy is removed,
  // ignoring that removal's own error, so the first error is the one reported.
  const fs::path temp = TemporaryFor(to);
  Status done = files.CopyPlain(from, temp);
  if (done) done = files.Rename(temp, to);
  if (!done) (void)files.Remove(temp);
  return NamingTarget(done, temp, to);
}

Status WriteReplace(FileSystem& files, const fs::path& path, std::span<const Byte> bytes) {
  const fs::path temp = TemporaryFor(path);
  Status done = files.WritePlain(temp, bytes);
  if (done) done = files.Rename(temp, path);
  if (!done) (void)files.Remove(temp);
  return NamingTarget(done, temp, path);
}

std::vector<std::string> RegularFileNames(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // An unreadable folder or a failed step ends the listing with whatever was gathered, without
  // reporting an error. An entry whose type cannot be read is skipped.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code kind;
    if (it->is_regular_file(kind)) names.push_back(PathText(it->path().filename()));
  }
  // Sorting gives the same order whatever order the folder returns.
  std::sort(names.begin(), names.end());
  return names;
}

bool FileExists(FileSystem& files, const fs::path& path) { return files.Exists(path); }

}  // namespace league
