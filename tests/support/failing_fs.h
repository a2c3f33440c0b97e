#pragma once
// A file system that passes every call to the real one, except that the Nth
// call fails with an error. Calls are counted across the file system and every
// file it opened (ReadAt, WriteAt, Size and Flush count too), so a test can run
// an operation once to learn how many calls it makes and then fail each of them
// in turn:
//
//   test::FailingFileSystem files;
//   RunOperation(files);
//   const int calls = files.Calls();
//   for (int n = 1; n <= calls; ++n) {
//     files.Reset(n);
//     ... RunOperation(files) and check that nothing is left torn ...
//   }
//
// A disk that fills up: FullAfter(n) lets n more bytes be written in all (by
// WritePlain, Append, CopyPlain, WriteInPlace and WriteAt); the write that
// passes the limit writes what still fits and fails with "the disk is full",
// and so does every write after it.
//
// RefuseCreateIn(folder) makes the folder one where no new file can be made,
// although its files stay writable.
//
// RefuseRenames(n, onto) refuses every rename from call n on (onto one file
// only, when given), as an immutable file or another user's file in a sticky
// folder does; ReadOnly(folder) makes a folder a read-only disk: its files can
// be read, nothing in it can be made, written, renamed or deleted. Both stay
// until they are undone (RefuseRenames(0), ReadOnly(folder, false)).
//
// RunBefore(n, action) runs the action (another program's recovery, say)
// just before call n, once.
//
// Folder locks and open marks are passed on, neither counted nor failed.
//
// Exists and List cannot report an error, so they are neither counted nor failed
// unless CountQueries(true) is set; then a failing Exists says false and a
// failing List gives no names.

#include <functional>
#include <memory>
#include <string>

#include "league/file_system.h"

namespace test {

class FailingFileSystem : public league::FileSystem {
 public:
  // failAt 0 never fails.
  explicit FailingFileSystem(int failAt = 0, league::FileSystem& inner = league::RealFileSystem());

  // Restarts the count at 0 and fails call `failAt` (0: none).
  void Reset(int failAt);
  // Fails call failAt and also every call after it (a disk that stays broken).
  void FailFrom(int failAt);
  // A failing write first writes the first half of its bytes, as a torn write would.
  void TornWrites(bool on);
  void CountQueries(bool on);
  void FullAfter(std::uint64_t bytes);  // until Reset
  void RefuseCreateIn(const league::fs::path& folder);
  void RefuseRenames(int fromCall, const league::fs::path& onto = {});
  void ReadOnly(const league::fs::path& folder, bool on = true);
  void RunBefore(int call, std::function<void()> action);

  // Calls counted so far.
  int Calls() const;
  // How many calls were made to fail.
  int Failures() const;
  // "<operation> <path>" of the last call made to fail, or empty.
  const std::string& LastFailure() const;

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
  std::vector<std::string> List(const league::fs::path& folder) override;
  league::Result<league::FileInfo> Inspect(const league::fs::path& path) override;
  league::Status Sync(const league::fs::path& path) override;
  league::Status SyncFolder(const league::fs::path& folder) override;
  league::Status WriteInPlace(const league::fs::path& path,
                              std::span<const league::Byte> bytes) override;
  league::Status KeepAttributes(const league::fs::path& path,
                                const league::FileInfo& like) override;
  bool CanCreateIn(const league::fs::path& folder) override;
  league::Result<std::unique_ptr<league::FolderLock>> TryLockFolder(
      const league::fs::path& folder) override;
  league::Result<league::OpenMark> MarkOpen(const league::fs::path& file) override;

  struct State;

 private:
  league::Status WriteBudgeted(const league::fs::path& path, std::span<const league::Byte> bytes);

  std::shared_ptr<State> state_;  // shared with the files opened, which may outlive a call
  league::FileSystem& inner_;
};

}  // namespace test
