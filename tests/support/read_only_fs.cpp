/*
 * Wraps another file system so that every read passes through and every change is refused with a
 * file failure. Each refusal is logged as the operation and path in one shared list, which files
 * opened through the wrapper also add to, so Refused shows every attempt in order.
 */
#include "support/read_only_fs.h"

#include <utility>

namespace test {

using league::Byte;
using league::Error;
using league::Result;
using league::Status;
namespace fs = league::fs;

namespace {

Error Refusal(std::vector<std::string>& refused, const std::string& operation,
              const fs::path& path) {
  // A refused write to a/b, for example, logs "write a/b".
  refused.push_back(operation + " " + path.string());
  return league::FileFailure("cannot " + operation, path, "the file system is read-only");
}

class ReadOnlyFile : public league::File {
 public:
  ReadOnlyFile(std::unique_ptr<league::File> inner,
               std::shared_ptr<std::vector<std::string>> refused, fs::path path)
      : inner_(std::move(inner)), refused_(std::move(refused)), path_(std::move(path)) {}

  Result<std::size_t> ReadAt(std::uint64_t offset, std::span<Byte> out) override {
    return inner_->ReadAt(offset, out);
  }
  // Writes through an open file are refused too, logged with the path it was opened under.
  Status WriteAt(std::uint64_t, std::span<const Byte>) override {
    return Refusal(*refused_, "write", path_);
  }
  Result<std::uint64_t> Size() override { return inner_->Size(); }
  // Flush succeeds because no write ever reaches the inner file.
  Status Flush() override { return {}; }  // nothing was written

 private:
  std::unique_ptr<league::File> inner_;
  // Shared with the file system, so the log outlives whichever of the two goes first.
  std::shared_ptr<std::vector<std::string>> refused_;
  fs::path path_;
};

}  // namespace

ReadOnlyFileSystem::ReadOnlyFileSystem(league::FileSystem& inner)
    : inner_(inner), refused_(std::make_shared<std::vector<std::string>>()) {}

const std::vector<std::string>& ReadOnlyFileSystem::Refused() const { return *refused_; }

Error ReadOnlyFileSystem::Refuse(const std::string& operation, const fs::path& path) {
  return Refusal(*refused_, operation, path);
}

bool ReadOnlyFileSystem::Exists(const fs::path& path) { return inner_.Exists(path); }

Result<std::unique_ptr<league::File>> ReadOnlyFileSystem::Open(const fs::path& path) {
  // Opening a missing file would create it.
  if (!inner_.Exists(path)) return Refuse("create", path);
  auto file = inner_.Open(path);
  // A failure of the inner Open comes back unchanged, with nothing logged.
  if (!file) return file.TakeError();
  return std::unique_ptr<league::File>(
      std::make_unique<ReadOnlyFile>(std::move(*file), refused_, path));
}

Status ReadOnlyFileSystem::Remove(const fs::path& path) { return Refuse("delete", path); }
Status ReadOnlyFileSystem::Rename(const fs::path& from, const fs::path&) {
  // A rename logs its source path and a copy its destination, the path each would change.
  return Refuse("rename", from);
}
Status ReadOnlyFileSystem::CopyPlain(const fs::path&, const fs::path& to) {
  return Refuse("copy to", to);
}
Result<league::Bytes> ReadOnlyFileSystem::ReadAll(const fs::path& path) {
  // Reads, listings and inspections go straight to the inner system and are never logged.
  return inner_.ReadAll(path);
}
Result<league::Bytes> ReadOnlyFileSystem::ReadStart(const fs::path& path, std::size_t limit) {
  return inner_.ReadStart(path, limit);
}
Status ReadOnlyFileSystem::WritePlain(const fs::path& path, std::span<const Byte>) {
  return Refuse("write", path);
}
Status ReadOnlyFileSystem::Append(const fs::path& path, std::span<const Byte>) {
  return Refuse("append to", path);
}
Status ReadOnlyFileSystem::WriteDirect(const fs::path& path, std::span<const Byte>) {
  return Refuse("write", path);
}
std::vector<std::string> ReadOnlyFileSystem::List(const fs::path& folder) {
  return inner_.List(folder);
}
Result<league::FileInfo> ReadOnlyFileSystem::Inspect(const fs::path& path) {
  return inner_.Inspect(path);
}
Status ReadOnlyFileSystem::Sync(const fs::path& path) { return Refuse("sync", path); }
// Syncs are refused as well, even though they carry no data.
Status ReadOnlyFileSystem::SyncFolder(const fs::path& folder) { return Refuse("sync", folder); }
Status ReadOnlyFileSystem::WriteInPlace(const fs::path& path, std::span<const Byte>) {
  return Refuse("write", path);
}
Status ReadOnlyFileSystem::KeepAttributes(const fs::path& path, const league::FileInfo&) {
  return Refuse("change the attributes of", path);
}
// No folder accepts new files, matching the refusal of Open on a missing path.
bool ReadOnlyFileSystem::CanCreateIn(const fs::path&) { return false; }

}  // namespace test
