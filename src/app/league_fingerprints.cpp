#include "app/league_fingerprints.h"

#include <algorithm>
#include <chrono>
#include <string_view>

namespace app {

namespace {

// The coarsest grain of file times the program meets: a FAT stick keeps
// times to two seconds. A file changed within it of the look may change again
// without its times moving.
constexpr std::int64_t kGrainNs = 2'000'000'000;

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

bool Settled(const league::FileInfo& seen) {
  return std::max(seen.ModifiedNs, seen.ChangedNs) < NowNs() - kGrainNs;
}

bool SameLook(const league::FileInfo& a, const league::FileInfo& b) {
  return a.Exists == b.Exists && a.Size == b.Size && a.ModifiedNs == b.ModifiedNs &&
         a.ChangedNs == b.ChangedNs && a.Device == b.Device && a.Id == b.Id;
}

}  // namespace

void LeagueFingerprints::Record(const league::fs::path& path,
                                const std::optional<league::FileInfo>& seen,
                                std::shared_ptr<const league::Bytes> bytes) {
  Fingerprint print;
  print.Path = path;
  print.Exists = bytes != nullptr;
  if (seen) print.Seen = *seen;
  // A look that disagrees with the bytes (the file came or went, or grew, in
  // between) proves nothing about them.
  print.Trusted = seen && seen->Exists == print.Exists &&
                  (!print.Exists || (seen->Size == bytes->size() && Settled(*seen)));
  print.Kept = std::move(bytes);
  const auto same = [&path](const Fingerprint& f) { return f.Path == path; };
  if (auto it = std::find_if(entries_.begin(), entries_.end(), same); it != entries_.end()) {
    *it = std::move(print);
  } else {
    entries_.push_back(std::move(print));
  }
}

const league::Bytes* LeagueFingerprints::ConfirmedBytes(const league::fs::path& path) const {
  const auto same = [&path](const Fingerprint& f) { return f.Path == path; };
  const auto it = std::find_if(entries_.begin(), entries_.end(), same);
  return it != entries_.end() && it->Confirmed ? it->Kept.get() : nullptr;
}

league::Result<std::vector<league::fs::path>> LeagueFingerprints::Changed(
    league::FileSystem& files) {
  std::vector<league::fs::path> changed;
  for (Fingerprint& print : entries_) print.Confirmed = false;
  for (Fingerprint& print : entries_) {
    auto now = files.Inspect(print.Path);
    if (!now) return now.TakeError();
    if (now->Exists != print.Exists) {
      changed.push_back(print.Path);
      continue;
    }
    if (!print.Exists || (print.Trusted && SameLook(print.Seen, *now))) {
      print.Confirmed = true;
      continue;
    }
    if (print.SeenChanged && SameLook(*print.SeenChanged, *now)) {
      changed.push_back(print.Path);
      continue;
    }
    bool same = now->Size == print.Kept->size();
    if (same) {
      // Read after the look: a write in between shows as a new look next time.
      auto bytes = files.ReadAll(print.Path);
      if (!bytes) return bytes.TakeError();
      same = *bytes == *print.Kept;
    }
    if (same) {
      print.Seen = *now;
      print.Trusted = Settled(*now);
      print.SeenChanged.reset();
      print.Confirmed = true;
    } else {
      print.SeenChanged = *now;
      changed.push_back(print.Path);
    }
  }
  return changed;
}

}  // namespace app
