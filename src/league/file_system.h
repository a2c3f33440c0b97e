#pragma once
// The file operations the program uses, behind one seam so tests can make any
// of them fail. Paths are std::filesystem paths; an error names the file once
// and gives the reason in plain words ("cannot write /x/l.tms: the disk is full").

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "league/records.h"
#include "league/result.h"

namespace league {

namespace fs = std::filesystem;

// The largest file the program reads whole. Every league file is far smaller
// (all 50 teams' rosters take 215,000 bytes), so anything larger is not one.
inline constexpr std::size_t kLargestFile = std::size_t{64} << 20;

// An open file, for reading and writing at any offset.
class File {
 public:
  virtual ~File() = default;
  // Reads up to out.size() bytes at offset; gives the count read (short at the end).
  virtual Result<std::size_t> ReadAt(std::uint64_t offset, std::span<Byte> out) = 0;
  // Writes at offset; writing beyond the end extends the file (a gap reads as zeros).
  virtual Status WriteAt(std::uint64_t offset, std::span<const Byte> bytes) = 0;
  virtual Result<std::uint64_t> Size() = 0;
  virtual Status Flush() = 0;
};

// What a replace must know about the file it replaces, and what the league
// check compares.
struct FileInfo {
  bool Exists = false;
  bool Folder = false;  // a folder, which no file of the program may replace
  bool SymbolicLink = false;
  fs::path Target;               // where the contents live: the link's target, else the path
  std::uintmax_t HardLinks = 1;  // names the contents have
  unsigned Mode = 0;             // permission bits
  unsigned Owner = 0, Group = 0;
  // What tells that the contents may have changed: their size, the times of
  // the last write and of the last change of any kind (which no program can
  // set back), in nanoseconds since 1970, and which file it is.
  std::uint64_t Size = 0;
  std::int64_t ModifiedNs = 0, ChangedNs = 0;
  std::uint64_t Device = 0, Id = 0;
};

// An advisory lock: programs that ask for it honour it, nothing else is kept
// out. Held until the object is destroyed, and dropped by the system when the
// process ends, however it ends.
class FolderLock {
 public:
  virtual ~FolderLock() = default;
};

// What marking a league file as open found.
struct OpenMark {
  std::unique_ptr<FolderLock> Lock;  // the mark, held while the league stays open
  bool OthersToo = false;            // another program had it open already
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual bool Exists(const fs::path& path) = 0;
  // Opens for reading and writing; a path that does not exist is created empty.
  virtual Result<std::unique_ptr<File>> Open(const fs::path& path) = 0;
  virtual Status Remove(const fs::path& path) = 0;  // a missing file is not an error
  virtual Status Rename(const fs::path& from, const fs::path& to) = 0;     // replaces `to`
  virtual Status CopyPlain(const fs::path& from, const fs::path& to) = 0;  // overwrites `to`
  // The whole of a regular file of at most kLargestFile bytes. Anything else
  // (a folder, a device, a pipe, a larger file) is an error, found without
  // waiting and without reading it.
  virtual Result<Bytes> ReadAll(const fs::path& path) = 0;
  // At most `limit` bytes from the start of a regular file (fewer when it is
  // shorter). Anything else (a folder, a device, a pipe) is an error and is not
  // opened, so nothing waits on it or reads it without end.
  virtual Result<Bytes> ReadStart(const fs::path& path, std::size_t limit) = 0;
  virtual Status WritePlain(const fs::path& path, std::span<const Byte> bytes) = 0;  // replaces
  virtual Status Append(const fs::path& path, std::span<const Byte> bytes) = 0;      // creates
  // Makes `path` a file of its own holding exactly `bytes`, written directly
  // with as few calls as that takes: no temporary file and nothing synced, so
  // an interruption can leave it torn. For files a failure may lose, such as
  // the working copies a load refreshes. A link, or a file that is also known
  // under another name, is replaced by a new file; what it pointed to is kept.
  virtual Status WriteDirect(const fs::path& path, std::span<const Byte> bytes);
  // Names of the regular files of a folder, in name order.
  virtual std::vector<std::string> List(const fs::path& folder) = 0;

  // ---- for replacing files durably ----
  virtual Result<FileInfo> Inspect(const fs::path& path) = 0;  // a missing file is no error
  virtual Status Sync(const fs::path& path) = 0;               // the contents reach the disk
  virtual Status SyncFolder(const fs::path& folder) = 0;       // its names reach the disk
  // Overwrites the contents of the existing file itself (every name of it sees
  // them) and syncs it.
  virtual Status WriteInPlace(const fs::path& path, std::span<const Byte> bytes) = 0;
  // Gives `path` the mode of `like`, and its owner when the program may.
  virtual Status KeepAttributes(const fs::path& path, const FileInfo& like) = 0;
  // Whether a new file can be made in the folder.
  virtual bool CanCreateIn(const fs::path& folder) = 0;

  // ---- between programs ----
  // The lock of a folder that every change of its files (a transaction) and
  // every recovery of them holds, taken without waiting: nullptr when another
  // holder has it (another program, or another lock object of this one). It
  // works on a folder the user can only read, and makes nothing in it. An error
  // means the folder cannot be locked at all; callers go on without the lock.
  // The default locks nothing: every call succeeds.
  virtual Result<std::unique_ptr<FolderLock>> TryLockFolder(const fs::path& folder);
  // Marks `file` as open in this program for as long as the mark is held, and
  // tells whether another program had marked it. Marks do not exclude each
  // other, nor the folder's lock. The default marks nothing and finds nobody.
  virtual Result<OpenMark> MarkOpen(const fs::path& file);
};

FileSystem& RealFileSystem();

// Replaces `to` with a copy of `from` through a temporary file in `to`'s folder
// and a rename: a failure at any point leaves the old `to` or the new one. Not
// durable (nothing is synced): only for files the program can make anew.
Status CopyReplace(FileSystem& files, const fs::path& from, const fs::path& to);
// Replaces `path` with `bytes` the same way.
Status WriteReplace(FileSystem& files, const fs::path& path, std::span<const Byte> bytes);

bool FileExists(FileSystem& files, const fs::path& path);

// Every file the program makes for a moment beside others (a staged file, a
// commit mark, a temporary copy) has a name of this prefix, a random id and a
// short ending, so names stay short whatever the target's name, and recovery
// knows its leftovers.
inline constexpr std::string_view kScratchPrefix = ".rdtx.";
std::string NewScratchId();  // 8 hex digits

// The reason of a failed system call in plain words ("the disk is full").
std::string PlainReason(int code);

// The message of a failure on a scratch file, told of the file it stood for.
Status NamingTarget(Status status, const fs::path& scratch, const fs::path& target);

// "<what> <path>: <reason>", the message of every failed file operation.
Error FileFailure(std::string_view what, const fs::path& path, std::string_view reason);

}  // namespace league
