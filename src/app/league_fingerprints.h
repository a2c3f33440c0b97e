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

// A hash of the bytes, the same for the same bytes while the program runs.
std::uint64_t HashBytes(std::span<const league::Byte> bytes);

class LeagueFingerprints {
 public:
  struct Fingerprint {
    league::fs::path Path;
    bool Exists = false;
    std::uint64_t Size = 0;
    std::uint64_t Hash = 0;
    // The file's size, times and identity when its bytes were read or written;
    // only trusted when the file's last change is older than the clock's grain,
    // since a second write within the same tick would leave them as they are.
    league::FileInfo Seen;
    bool Trusted = false;
    // The last look that found the bytes changed, so that a changed file is
    // not read again while it stays as it is.
    std::optional<league::FileInfo> SeenChanged;
    // The bytes themselves, when the record was made from them: a file whose
    // look is not trusted is then compared byte for byte, and a save takes
    // them for the file's contents instead of reading it again.
    std::shared_ptr<const league::Bytes> Kept;
    // The last check found the file holding the recorded bytes.
    bool Confirmed = false;
  };

  void Clear() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }
  const std::vector<Fingerprint>& Entries() const { return entries_; }

  // `path` held bytes of this size and hash (no hash: there was no such file).
  // `seen` is what the file system said of it just before the bytes were read
  // or just after they were written; nothing when it could not say, and then
  // the next check compares the bytes. Replaces an earlier record of the path.
  void Record(const league::fs::path& path, const std::optional<league::FileInfo>& seen,
              std::optional<std::uint64_t> size, std::optional<std::uint64_t> hash);
  // The same from the bytes themselves, which the record keeps (null: no such file).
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
