#pragma once
// What each league file was when the league was loaded or last saved. The
// commissioner's new sim day is often copied over the league folder while the
// program is open; comparing the files with these fingerprints is how a save
// learns that it would replace newer files, and how the main window learns
// that the league on disk is no longer the one in memory.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "league/file_system.h"
#include "league/records.h"
#include "league/result.h"

namespace app {

class LeagueFingerprints {
 public:
  struct Fingerprint {
    league::fs::path Path;
    bool Exists = false;
    // The file's size, times and identity when its bytes were read or written;
    // only trusted when the file's last change is older than the clock's grain,
    // since a second write within the same tick would leave them as they are.
    league::FileInfo Seen;
    bool Trusted = false;
    // The last look that found the bytes changed, so that a changed file is
    // not read again while it stays as it is.
    std::optional<league::FileInfo> SeenChanged;
    // The bytes themselves (they are in memory when the file is read or
    // written anyway): a file whose look is not trusted is compared with them
    // byte for byte, so no hash can take a change for none, and a save takes
    // them for the file's contents instead of reading it again.
    std::shared_ptr<const league::Bytes> Kept;
    // The last check found the file holding the recorded bytes.
    bool Confirmed = false;
  };

  void Clear() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }
  const std::vector<Fingerprint>& Entries() const { return entries_; }

  // `path` held these bytes (null: there was no such file). `seen` is what
  // the file system said of it just before the bytes were read or just after
  // they were written; nothing when it could not say, and then the next check
  // compares the bytes. Replaces an earlier record of the path.
  void Record(const league::fs::path& path, const std::optional<league::FileInfo>& seen,
              std::shared_ptr<const league::Bytes> bytes);

  // What `path` holds, when the last call of Changed found it holding the
  // recorded bytes and the record kept them; null otherwise (read the file).
  const league::Bytes* ConfirmedBytes(const league::fs::path& path) const;

  // The recorded files whose contents now differ from the record: one that
  // appeared, vanished, or holds other bytes. Size, times and identity are
  // compared first; a file is read only when they differ, so a check of an
  // untouched league reads nothing. A file only touched (same bytes, new time)
  // is not a change, and its record takes the new time. In recording order.
  league::Result<std::vector<league::fs::path>> Changed(league::FileSystem& files);

 private:
  std::vector<Fingerprint> entries_;
};

}  // namespace app
