#include "app/session.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/recent_leagues.h"
#include "app/working_copies.h"
#include "league/codecs.h"
#include "league/transaction.h"

namespace app {

using league::Byte;
using league::Bytes;
using league::ByteSpan;
using league::Error;
using league::FileSystem;
using league::Result;
using league::Status;
namespace fs = league::fs;

namespace {

constexpr std::size_t kPlaces = static_cast<std::size_t>(league::kRosterPlaces);

// The records of one team count, decoded from the start of a per-team file.
template <class Record, class Decode>
void DecodeEach(ByteSpan bytes, std::size_t length, int count, Decode decode,
                std::array<Record, league::kMaxTeams>& out) {
  for (int t = 0; t < count; ++t) {
    const std::size_t at = static_cast<std::size_t>(t) * length;
    out[t] = at < bytes.size() ? decode(bytes.subspan(at, std::min(length, bytes.size() - at)))
                               : decode(ByteSpan{});
  }
}

template <class Record>
Bytes EncodeEach(const std::array<Record, league::kMaxTeams>& records, int count,
                 std::size_t length) {
  Bytes bytes;
  bytes.reserve(static_cast<std::size_t>(count) * length);
  for (int t = 0; t < count; ++t) {
    const Bytes one = league::Encode(records[t]);
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  return bytes;
}

Status CheckSlot(int team, int slot) {
  if (team < 0 || team >= league::kMaxTeams) {
    return Error{"team " + std::to_string(team) + " is not a team index (0 to 49)"};
  }
  if (slot < 0 || slot > 1) return Error{"team slot " + std::to_string(slot) + " does not exist"};
  return {};
}

}  // namespace

league::LeagueRecord DefaultLeague() {
  league::LeagueRecord league;
  league.Conferences[0].ConfName.Store("CONF 1");
  league.Conferences[1].ConfName.Store("CONF 2");
  for (auto& conference : league.Conferences) {
    conference.Divisions[0].DivName.Store("DIV 1");
    conference.Divisions[1].DivName.Store("DIV 2");
    conference.Divisions[2].DivName.Store("DIV 3");
  }
  return league;
}

Session::Session(fs::path appDir, league::FileSystem& files)
    : AppDir(std::move(appDir)),
      Files(files),
      Clock([] { return std::chrono::system_clock::now(); }),
      League(DefaultLeague()) {}

fs::path Session::SwapFile(std::string_view name) const { return AppDir / fs::path(name); }

fs::path Session::LeagueFile(std::string_view extension) const {
  return swap::LeagueFileOf(LeagueBase, extension);
}

double Session::Now() const {
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(Clock().time_since_epoch()).count();
  return league::ToDate(static_cast<std::int64_t>(seconds));
}

void Session::ForgetLeague() {
  LeagueLoaded = false;
  LeagueBase.clear();
  LeagueTitle.clear();
  LeagueChanged = false;
  League = DefaultLeague();
  Teams = {};
  FarmTeams = {};
  Playoff = {};
  TeamSlots = {};
  CurrentTeam = 0;
  CurrentPlayer = 0;
}

namespace {

// Everything a load reads from the league's own files, before any working copy
// changes: each copied file's bytes (written to its working copy from memory)
// and the records decoded from them.
struct LeagueRead {
  struct Source {
    std::string_view Extension;
    fs::path Copy;
    std::optional<Bytes> Content;  // none: the league has no such file
  };
  league::LeagueRecord League;
  std::vector<Source> Sources;
  // The loaded records are large; keep them off the stack.
  std::unique_ptr<std::array<league::TeamRecord, league::kMaxTeams>> Teams =
      std::make_unique<std::array<league::TeamRecord, league::kMaxTeams>>();
  std::unique_ptr<std::array<league::FarmTeamRecord, league::kMaxTeams>> Farms =
      std::make_unique<std::array<league::FarmTeamRecord, league::kMaxTeams>>();
  league::PlayoffRecord Playoff{};
  bool PlayoffsOn = false;
  bool HasPlayoffs = false;

  const std::optional<Bytes>& Content(std::string_view extension) const {
    return std::find_if(Sources.begin(), Sources.end(),
                        [extension](const Source& s) { return s.Extension == extension; })
        ->Content;
  }
};

// A save or a roster keep cut short is completed or cleared before anything is
// read: the application directory first, since its marks may name staged files
// in the league folder.
Status RecoverAround(FileSystem& files, const fs::path& appDir, const std::string& base) {
  if (Status recovered = league::Recover(files, appDir); !recovered) return recovered;
  const fs::path folder = league::TextPath(base).parent_path();
  return league::Recover(files, folder.empty() ? fs::path(".") : folder);
}

// Every league file the load copies is read once; a file that cannot be read
// stops the load with the previous league intact.
Result<LeagueRead> ReadLeague(const Session& session, const std::string& base) {
  auto file = [&base](std::string_view extension) { return swap::LeagueFileOf(base, extension); };
  FileSystem& files = session.Files;
  LeagueRead read;

  const fs::path lge = file(".lge");
  auto lgeBytes = files.ReadAll(lge);  // says why when it is missing or a folder
  if (!lgeBytes) return lgeBytes.TakeError();
  auto decoded = league::DecodeLeague(*lgeBytes);
  if (!decoded) return swap::FileError("league file", lge, decoded.Message());
  read.League = std::move(*decoded);
  const int teamCount = read.League.TeamCount;

  read.Sources.reserve(swap::kLoadOrder.size() + 1);
  for (const swap::Pair& pair : swap::kLoadOrder) {
    read.Sources.push_back({pair.Extension, session.SwapFile(pair.SwapName), std::nullopt});
  }
  read.Sources.push_back({".frm", session.SwapFile(swap::kFarms), std::nullopt});
  for (auto& source : read.Sources) {
    if (source.Extension == ".lge") {
      source.Content = std::move(*lgeBytes);
      continue;
    }
    auto bytes = swap::ReadIfPresent(files, file(source.Extension));
    if (!bytes) return bytes.TakeError();
    source.Content = std::move(*bytes);
  }

  if (const auto& bytes = read.Content(".frm")) {
    DecodeEach(*bytes, league::kFarmTeamRecordLength, teamCount, league::DecodeFarmTeam,
               *read.Farms);
  }
  read.PlayoffsOn = league::IsSet(read.League.PlayoffsOn);
  const fs::path plf = file(".plf");
  read.HasPlayoffs = league::FileExists(files, plf);
  if (read.PlayoffsOn && read.HasPlayoffs) {
    auto bytes = files.ReadAll(plf);
    if (!bytes) return bytes.TakeError();
    read.Playoff = league::DecodePlayoff(*bytes);
  }
  if (const auto& bytes = read.Content(".tms")) {
    DecodeEach(*bytes, league::kTeamRecordLength, teamCount, league::DecodeTeam, *read.Teams);
  }
  if (!read.Content(".wvr")) {
    for (int t = 0; t < teamCount; ++t) (*read.Teams)[t].WaiverCount = 0;
  }
  return read;
}

// The working copies are written directly, not through temporary files: a
// load that fails leaves no league loaded, and the next load writes every copy
// again.
Status WriteWorkingCopies(FileSystem& files, const LeagueRead& read, const std::string& base) {
  for (const auto& source : read.Sources) {
    if (source.Content) {
      if (Status written = files.WriteDirect(source.Copy, *source.Content); !written)
        return written;
    } else if (Status removed = files.Remove(source.Copy); !removed) {
      return removed;
    }
  }
  // Reading a missing teams file, or a missing playoff file during the
  // playoffs, leaves an empty one behind in the league folder.
  if (!read.Content(".tms")) {
    if (auto created = files.Open(swap::LeagueFileOf(base, ".tms")); !created)
      return created.TakeError();
  }
  if (read.PlayoffsOn && !read.HasPlayoffs) {
    if (auto created = files.Open(swap::LeagueFileOf(base, ".plf")); !created)
      return created.TakeError();
  }
  return {};
}

}  // namespace

// Everything is read from the league's own files into locals first; until the
// first working copy is replaced a failure leaves the previous league as it
// was. After that a failure leaves no league at all, since the working copies
// would otherwise hold two leagues at once.
Status Session::LoadLg(const std::string& requested) {
  const std::string base = requested;  // the caller may pass LeagueBase itself
  if (Status recovered = RecoverAround(Files, AppDir, base); !recovered) return recovered;
  auto read = ReadLeague(*this, base);
  if (!read) return read.TakeError();

  // From here on the working copies change.
  auto fail = [this](Status status) {
    ForgetLeague();
    return status;
  };
  if (Status written = WriteWorkingCopies(Files, *read, base); !written) return fail(written);
  if (Status pointed = WritePointer(base); !pointed) return fail(pointed);

  LeagueBase = base;
  LeagueTitle = league::PathText(league::TextPath(base).filename());
  League = read->League;
  Teams = *read->Teams;
  FarmTeams = *read->Farms;  // cleared when the league has no farm file
  Playoff = read->Playoff;
  TeamSlots = {};
  CurrentPlayer = 0;
  LeagueLoaded = true;
  LeagueChanged = false;
  return {};
}

Status Session::SaveLg() {
  if (!LeagueLoaded) return Error{"no league is loaded"};
  // Until the save is through, the league files may not hold the session's league.
  LeagueChanged = true;
  const int teamCount = League.TeamCount;

  // The working copies first, in place: they are not the league.
  const fs::path teams = SwapFile(swap::kTeams);
  Status written =
      swap::WriteBlock(Files, teams, 0, EncodeEach(Teams, teamCount, league::kTeamRecordLength));
  if (!written) return written;
  const fs::path farms = SwapFile(swap::kFarms);
  written = swap::WriteBlock(Files, farms, 0,
                             EncodeEach(FarmTeams, teamCount, league::kFarmTeamRecordLength));
  if (!written) return written;

  // Then every league file in one transaction: the league is wholly the old
  // one or wholly the new one whatever happens on the way.
  league::Transaction save(Files, AppDir);
  // A league file that already holds its new bytes is left as it is (the
  // mirror rule holds without it), so a save writes and syncs only what changed.
  const auto change = [this, &save](const fs::path& path, Bytes bytes) -> Status {
    auto old = swap::ReadIfPresent(Files, path);
    if (!old) return old.TakeError();
    if (!*old || **old != bytes) save.Write(path, std::move(bytes));
    return {};
  };
  const fs::path lge = LeagueFile(".lge");
  auto record = swap::WithHead(Files, lge, league::Encode(League));
  if (!record) return record.TakeError();
  if (Status changed = change(lge, std::move(*record)); !changed) return changed;

  for (const swap::Pair& pair : swap::kSaveOrder) {
    auto copy = swap::ReadIfPresent(Files, SwapFile(pair.SwapName));
    if (!copy) return copy.TakeError();
    if (!*copy) {
      save.Remove(LeagueFile(pair.Extension));
    } else if (Status changed = change(LeagueFile(pair.Extension), std::move(**copy)); !changed) {
      return changed;
    }
  }

  const fs::path waivers = SwapFile(swap::kWaivers);
  if (league::FileExists(Files, waivers)) {
    auto bytes = Files.ReadAll(waivers);
    if (!bytes) return bytes.TakeError();
    if (Status changed = change(LeagueFile(".wvr"), swap::CompactWaivers(*bytes)); !changed) {
      return changed;
    }
  }

  if (league::IsSet(League.PlayoffsOn)) {
    const fs::path plf = LeagueFile(".plf");
    auto playoff = swap::WithHead(Files, plf, league::Encode(Playoff));
    if (!playoff) return playoff.TakeError();
    if (Status changed = change(plf, std::move(*playoff)); !changed) return changed;
  }

  if (Status committed = save.Commit(); !committed) return committed;
  LeagueChanged = false;
  return {};
}

Status Session::WritePointer(const std::string& base) {
  const fs::path pointer = SwapFile(swap::kPointerFile);
  auto old = swap::ReadIfPresent(Files, pointer);
  if (!old) return old.TakeError();
  const std::string_view oldText =
      *old ? std::string_view(reinterpret_cast<const char*>((*old)->data()), (*old)->size())
           : std::string_view();
  // The league loaded first, then the ones loaded before it, most recent first.
  const std::string file = RecentLeaguesFile(base, RecentLeagues(oldText));
  // Loading the league the pointer already names, first, costs no sync.
  if (*old && oldText == file) return {};
  return league::WriteDurably(Files, AppDir, pointer,
                              ByteSpan(reinterpret_cast<const Byte*>(file.data()), file.size()));
}

Status Session::LoadTeam(int team, int slot) {
  if (Status checked = CheckSlot(team, slot); !checked) return checked;
  const std::uint64_t first = static_cast<std::uint64_t>(team) * kPlaces;

  const fs::path rosters = SwapFile(swap::kRosters);
  auto places = swap::ReadBlock(Files, rosters, first * league::kPlayerRecordLength,
                                kPlaces * league::kPlayerRecordLength);
  if (!places) return places.TakeError();
  const fs::path prospects = SwapFile(swap::kProspects);
  auto list = swap::ReadBlock(Files, prospects,
                              static_cast<std::uint64_t>(team) * league::kProspectListLength,
                              league::kProspectListLength);
  if (!list) return list.TakeError();

  TeamSlot& target = TeamSlots[slot];
  const ByteSpan bytes(*places);
  for (std::size_t p = 0; p < kPlaces; ++p) {
    league::PlayerRecord player = league::DecodePlayer(
        bytes.subspan(p * league::kPlayerRecordLength, league::kPlayerRecordLength));
    // An empty place keeps none of its other bytes.
    target.Places[p] = player.IsEmpty() ? league::PlayerRecord{} : player;
  }
  target.Prospects = league::DecodeProspects(*list);
  return {};
}

Status Session::SaveTeam(int team, int slot) {
  league::Transaction transaction(Files, AppDir);
  if (Status staged = StageTeam(transaction, team, slot); !staged) return staged;
  return transaction.Commit();
}

Status Session::StageTeam(league::Transaction& transaction, int team, int slot) {
  if (Status checked = CheckSlot(team, slot); !checked) return checked;
  const TeamSlot& source = TeamSlots[slot];
  const std::uint64_t first = static_cast<std::uint64_t>(team) * kPlaces;

  Bytes places;
  places.reserve(kPlaces * league::kPlayerRecordLength);
  for (const league::PlayerRecord& player : source.Places) {
    const Bytes one = league::Encode(player);
    places.insert(places.end(), one.begin(), one.end());
  }
  Status written =
      transaction.WriteAt(SwapFile(swap::kRosters), first * league::kPlayerRecordLength, places);
  if (!written) return written;
  written = transaction.WriteAt(SwapFile(swap::kTeams),
                                static_cast<std::uint64_t>(team) * league::kTeamRecordLength,
                                league::Encode(Teams[team]));
  if (!written) return written;
  return transaction.WriteAt(SwapFile(swap::kProspects),
                             static_cast<std::uint64_t>(team) * league::kProspectListLength,
                             league::Encode(source.Prospects));
}

}  // namespace app
