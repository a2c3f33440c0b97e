#pragma once
// A file system that reads through to another and refuses every write: opening
// a file gives one that cannot be written, and opening a missing file (which
// would create it) fails. Each refused call is counted and named, so a test can
// prove an operation wrote nothing at all, not even a file it would have left
// empty.

#include <memory>
#include <string>
#include <vector>

#include "league/file_system.h"

namespace test {

class ReadOnlyFileSystem : public league::FileSystem {
 public:
  explicit ReadOnlyFileSystem(league::FileSystem& inner = league::RealFileSystem());

  // "<operation> <path>" of every write refused, in order.
  const std::vector<std::string>& Refused() const;

  bool Exists(const league::fs::path& path) override;
  league::Result<std::unique_ptr<league::File>> Open(const league::fs::path& path) override;
  league::Status Remove(const league::fs::path& path) override;
  league::Status Rename(const league::fs::path& from, const league::fs::path& to) override;
  league::Status CopyPlain(const league::fs::path& from, const league::fs::path& to) override;
  league::Result<league::Bytes> ReadAll(const league::fs::path& path) override;
  league::Result<league::Bytes> ReadStart(const league::fs::path& path, std::size_t limit) override;
  league::Status WritePlain(const league::fs::path& path,
                            std::span<const league::Byte> bytes) override;
  league::Status Append(const league::fs::path& path, std::span<const league::Byte> bytes) override;
  league::Status WriteDirect(const league::fs::path& path,
                             std::span<const league::Byte> bytes) override;
  std::vector<std::string> List(const league::fs::path& folder) override;
  league::Result<league::FileInfo> Inspect(const league::fs::path& path) override;
  league::Status Sync(const league::fs::path& path) override;
  league::Status SyncFolder(const league::fs::path& folder) override;
  league::Status WriteInPlace(const league::fs::path& path,
                              std::span<const league::Byte> bytes) override;
  league::Status KeepAttributes(const league::fs::path& path,
                                const league::FileInfo& like) override;
  bool CanCreateIn(const league::fs::path& folder) override;

 private:
  league::Error Refuse(const std::string& operation, const league::fs::path& path);

  league::FileSystem& inner_;
  std::shared_ptr<std::vector<std::string>> refused_;  // shared with the files opened
};

}  // namespace test
