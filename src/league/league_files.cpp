#include "league/league_files.h"

#include <algorithm>

#include "league/path_text.h"

namespace league {

namespace {

// The records of one team count, decoded from the start of a per-team file.
template <class Record, class Decode>
void DecodeEach(ByteSpan bytes, std::size_t length, int count, Decode decode,
                std::array<Record, kMaxTeams>& out) {
  for (int t = 0; t < count; ++t) {
    const std::size_t at = static_cast<std::size_t>(t) * length;
    out[t] = at < bytes.size() ? decode(bytes.subspan(at, std::min(length, bytes.size() - at)))
                               : decode(ByteSpan{});
  }
}

}  // namespace

bool Absent(FileSystem& files, const fs::path& path) {
  const auto info = files.Inspect(path);
  return info && !info->Exists;
}

Result<std::optional<Bytes>> ReadIfPresent(FileSystem& files, const fs::path& path) {
  auto bytes = files.ReadAll(path);
  if (bytes) return std::optional<Bytes>(std::move(*bytes));
  // Asked only after a failed read: a file that is there costs no extra call.
  // Only a name that is not there is absent: a folder or a pipe in a league
  // file's place is an error, not a league without that file.
  if (Absent(files, path)) return std::optional<Bytes>();
  return bytes.TakeError();
}

const LeagueFileKind* FindKind(std::string_view extension) {
  const auto found =
      std::find_if(kLeagueFiles.begin(), kLeagueFiles.end(),
                   [extension](const auto& kind) { return kind.Extension == extension; });
  return found == kLeagueFiles.end() ? nullptr : &*found;
}

// The base is UTF-8 text, which Windows' narrow paths are not.
fs::path LeagueFileOf(const std::string& base, std::string_view extension) {
  return TextPath(base + std::string(extension));
}

const std::optional<Bytes>& LeagueFiles::Of(std::string_view extension) const {
  static const std::optional<league::Bytes> kNone;
  const auto found = std::find_if(Contents.begin(), Contents.end(), [extension](const Content& c) {
    return c.Extension == extension;
  });
  return found == Contents.end() ? kNone : found->Data;
}

PlayerRecord LeagueFiles::Player(int team, int place) const {
  const auto& rosters = Of(".ros");
  if (!rosters || team < 0 || place < 0 || place >= kRosterPlaces) return {};
  const std::size_t at =
      (static_cast<std::size_t>(team) * kRosterPlaces + static_cast<std::size_t>(place)) *
      kPlayerRecordLength;
  if (at >= rosters->size()) return {};
  const PlayerRecord player = DecodePlayer(
      ByteSpan(*rosters).subspan(at, std::min(kPlayerRecordLength, rosters->size() - at)));
  return player.IsEmpty() ? PlayerRecord{} : player;
}

std::vector<PoolEntry> LeagueFiles::Pool() const {
  std::vector<PoolEntry> entries;
  const auto& pool = Of(".drs");
  if (!pool) return entries;
  for (std::size_t at = 0; at + kPoolEntryLength <= pool->size(); at += kPoolEntryLength) {
    entries.push_back(DecodePoolEntry(ByteSpan(*pool).subspan(at, kPoolEntryLength)));
  }
  return entries;
}

// Every copied file is read once; a file that cannot be read stops the read.
Result<LeagueFiles> ReadLeague(FileSystem& files, const std::string& base) {
  LeagueFiles read;
  // Each file is looked at before it is read: a write during the read then
  // shows as a change at a later look.
  const fs::path lge = LeagueFileOf(base, ".lge");
  auto lgeSeen = files.Inspect(lge);
  if (!lgeSeen) return lgeSeen.TakeError();
  auto lgeBytes = files.ReadAll(lge);  // says why when it is missing or a folder
  if (!lgeBytes) return lgeBytes.TakeError();
  auto decoded = DecodeLeague(*lgeBytes);
  if (!decoded) return FileFailure("league file", lge, decoded.Message());
  read.League = std::move(*decoded);
  const int teamCount = read.League.TeamCount;

  read.Contents.reserve(kLeagueFiles.size());
  for (const LeagueFileKind& kind : kLeagueFiles) {
    if (kind.Load != AtLoad::Copied) continue;
    if (kind.Extension == ".lge") {
      read.Contents.push_back({kind.Extension, std::move(*lgeBytes), *lgeSeen});
      continue;
    }
    const fs::path path = LeagueFileOf(base, kind.Extension);
    auto seen = files.Inspect(path);
    if (!seen) return seen.TakeError();
    auto bytes = ReadIfPresent(files, path);
    if (!bytes) return bytes.TakeError();
    read.Contents.push_back({kind.Extension, std::move(*bytes), *seen});
  }

  if (const auto& bytes = read.Of(".frm")) {
    DecodeEach(*bytes, kFarmTeamRecordLength, teamCount, DecodeFarmTeam, *read.Farms);
  }
  read.PlayoffsOn = IsSet(read.League.PlayoffsOn);
  const fs::path plf = LeagueFileOf(base, ".plf");
  read.HasPlayoffFile = FileExists(files, plf);
  if (read.PlayoffsOn && read.HasPlayoffFile) {
    auto seen = files.Inspect(plf);
    if (!seen) return seen.TakeError();
    auto bytes = files.ReadAll(plf);
    if (!bytes) return bytes.TakeError();
    read.Playoff = DecodePlayoff(*bytes);
    read.PlayoffData = std::move(*bytes);
    read.PlayoffSeen = *seen;
  }
  if (const auto& bytes = read.Of(".tms")) {
    DecodeEach(*bytes, kTeamRecordLength, teamCount, DecodeTeam, *read.Teams);
  }
  if (!read.Of(".wvr")) {
    for (int t = 0; t < teamCount; ++t) (*read.Teams)[t].WaiverCount = 0;
  }
  return read;
}

}  // namespace league
