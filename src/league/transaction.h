#pragma once
// A change of several files made all at once or not at all, durably.
//
// The new contents are held in memory (or named, for a copy) until Commit.
// Commit stages each new file beside its target and syncs it, writes a commit
// mark (itself through a synced rename), syncs the folders of the staged files
// and the mark (the commit point), renames every staged file over its target,
// syncs the folders and removes the mark. A change of one file needs no mark:
// its rename is the commit point.
// Recover, run before anything reads those files, rolls a complete mark
// forward and removes staged files that no mark names. So after a failure,
// a kill or a power cut the files are wholly old or wholly new.
//
// A target that is a symbolic link is replaced at the file it leads to. A file
// with several hard links, or in a folder where no file can be created, is
// written in place instead; a copy of its old contents and its new contents
// are first made durable in the spare folder (the application directory), so a
// failure can be undone and a kill rolled forward. A replaced file keeps its
// mode, and its owner when the program may set it.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "league/codecs.h"
#include "league/file_system.h"

namespace league {

class Transaction {
 public:
  // `spare`: a folder the program can always write, for marks and copies of
  // files written in place.
  Transaction(FileSystem& files, fs::path spare);

  // The contents `path` has as far as this transaction goes; nullopt when it is absent.
  Result<std::optional<Bytes>> Read(const fs::path& path);
  void Write(const fs::path& path, Bytes bytes);
  // At commit, `path` becomes a copy of `from` as `from` is then.
  void CopyFrom(const fs::path& from, const fs::path& path);
  // At commit `path` is deleted (nothing happens when it is absent).
  void Remove(const fs::path& path);
  // Adds bytes at the end (a missing file is created).
  Status Append(const fs::path& path, ByteSpan bytes);
  // Writes at offset, the file extended with zeros to reach it.
  Status WriteAt(const fs::path& path, std::uint64_t offset, ByteSpan bytes);

  bool Empty() const { return changes_.empty(); }

  // Makes every change or none. A failure before the commit point leaves every
  // file as it was. After it (a rename or a sync the system refuses) the
  // change is kept in the mark, completed by the next Recover of its folder,
  // and the message says so.
  Status Commit();
  // Whether the last Commit reached its commit point.
  bool Committed() const { return committed_; }

 private:
  enum class Kind { Write, Copy, Remove };
  struct Change {
    fs::path Path;
    Kind What = Kind::Write;
    Bytes Contents;  // Write
    fs::path From;   // Copy
  };
  Change* Find(const fs::path& path);

  FileSystem& files_;
  fs::path spare_;
  std::vector<Change> changes_;
  bool committed_ = false;
};

// Completes or clears what transactions left in `folder`: every complete mark
// is rolled forward, then every staged or temporary file no mark names is
// removed. Fails only when a marked change cannot be completed.
Status Recover(FileSystem& files, const fs::path& folder);

// Replaces one file durably (a transaction of one file).
Status WriteDurably(FileSystem& files, const fs::path& spare, const fs::path& path, ByteSpan bytes);

}  // namespace league
