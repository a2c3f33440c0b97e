#include "app/session.h"

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/recent_leagues.h"
#include "app/working_copies.h"
#include "league/codecs.h"
#include "league/path_text.h"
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
  openMark_.reset();
  ReadOnly = false;
  OpenElsewhere = false;
  LeagueLoaded = false;
  LeagueBase.clear();
  LeagueTitle.clear();
  LeagueChanged = false;
  League = DefaultLeague();
  Teams = {};
  FarmTeams = {};
  Playoff = {};
  Fingerprints.Clear();
  TeamSlots = {};
  CurrentTeam = 0;
  CurrentPlayer = 0;
}

namespace {

fs::path FolderOfBase(const std::string& base) {
  const fs::path folder = league::TextPath(base).parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

// A save or a roster keep cut short is completed or cleared before anything is
// read: the application directory first, since its marks may name staged files
// in the league folder. Gives the changes left unfinished that concern this
// league; those of other leagues wait for their league to be opened.
Result<std::vector<league::Unfinished>> RecoverAround(FileSystem& files, const fs::path& appDir,
                                                      const std::string& base,
                                                      std::chrono::milliseconds wait) {
  const fs::path folder = FolderOfBase(base);
  std::vector<fs::path> folders{appDir};
  // A league kept in the application directory (the sample league) is recovered with it.
  if (fs::absolute(folder).lexically_normal() != fs::absolute(appDir).lexically_normal()) {
    folders.push_back(folder);
  }
  auto left = league::RecoverFolders(files, folders, wait);
  if (!left) return left.TakeError();
  std::vector<league::Unfinished> concerning;
  for (const auto& unfinished : *left) {
    if (unfinished.Concerns(folder)) concerning.push_back(unfinished);
  }
  return concerning;
}

// The working copies are written directly, not through temporary files: a
// load that fails leaves no league loaded, and the next load writes every copy
// again.
Status WriteWorkingCopies(FileSystem& files, const league::LeagueFiles& read,
                          const fs::path& appDir, const std::string& base) {
  for (const auto& source : read.Contents) {
    const fs::path copy = appDir / fs::path(league::FindKind(source.Extension)->WorkingCopy);
    if (source.Data) {
      if (Status written = files.WriteDirect(copy, *source.Data); !written) return written;
    } else if (Status removed = files.Remove(copy); !removed) {
      return removed;
    }
  }
  // Reading a missing teams file, or a missing playoff file during the
  // playoffs, leaves an empty one behind in the league folder.
  if (!read.Of(".tms")) {
    if (auto created = files.Open(swap::LeagueFileOf(base, ".tms")); !created)
      return created.TakeError();
  }
  if (read.PlayoffsOn && !read.HasPlayoffFile) {
    if (auto created = files.Open(swap::LeagueFileOf(base, ".plf")); !created)
      return created.TakeError();
  }
  return {};
}

// The bytes read, for the fingerprints to keep; nothing when there was no file.
std::shared_ptr<const Bytes> Keep(std::optional<Bytes>& data) {
  if (!data) return nullptr;
  auto kept = std::make_shared<const Bytes>(std::move(*data));
  data.reset();
  return kept;
}

// What the load leaves in the league folder: every file it read as it read it,
// and the empty files WriteWorkingCopies made. Takes the bytes read.
Result<LeagueFingerprints> TakeFingerprints(FileSystem& files, league::LeagueFiles& read,
                                            const std::string& base) {
  LeagueFingerprints prints;
  const bool hadTeams = read.Of(".tms").has_value();  // asked before the bytes are taken
  for (auto& source : read.Contents) {
    prints.Record(swap::LeagueFileOf(base, source.Extension), source.Seen, Keep(source.Data));
  }
  const fs::path plf = swap::LeagueFileOf(base, ".plf");
  if (read.PlayoffData) prints.Record(plf, read.PlayoffSeen, Keep(read.PlayoffData));
  const auto created = [&files, &prints](const fs::path& path) -> Status {
    auto seen = files.Inspect(path);
    if (!seen) return seen.TakeError();
    prints.Record(path, *seen, std::make_shared<const Bytes>());
    return {};
  };
  if (!hadTeams) {
    if (Status seen = created(swap::LeagueFileOf(base, ".tms")); !seen) return seen.TakeError();
  }
  if (read.PlayoffsOn && !read.HasPlayoffFile) {
    if (Status seen = created(plf); !seen) return seen.TakeError();
  }
  return prints;
}

}  // namespace

// Everything is read from the league's own files into locals first; until the
// first working copy is replaced a failure leaves the previous league as it
// was. After that a failure leaves no league at all, since the working copies
// would otherwise hold two leagues at once.
Status Session::LoadLg(const std::string& requested, LoadMode mode) {
  const std::string base = requested;  // the caller may pass LeagueBase itself
  UnfinishedSave.clear();
  auto left = RecoverAround(Files, AppDir, base, LockWait);
  if (!left) return left.TakeError();
  if (!left->empty() && mode == LoadMode::Normal) {
    UnfinishedSave = left->front().Reason;
    return Error{"This league has an unfinished save that cannot be completed: " + UnfinishedSave};
  }
  // A league file larger than memory (or memory short for another reason)
  // fails the load like any unreadable file.
  std::optional<Result<league::LeagueFiles>> read;
  try {
    // Read under the folder's lock: another program's save is not read half done.
    auto lock = league::LockFolder(Files, FolderOfBase(base), LockWait);
    if (!lock) return lock.TakeError();
    read.emplace(league::ReadLeague(Files, base));
  } catch (const std::bad_alloc&) {
    return Error{"there is not enough memory to read " + base};
  }
  if (!*read) return read->TakeError();

  // From here on the working copies change.
  auto fail = [this](Status status) {
    ForgetLeague();
    return status;
  };
  try {
    if (Status written = WriteWorkingCopies(Files, **read, AppDir, base); !written)
      return fail(written);
    auto prints = TakeFingerprints(Files, **read, base);
    if (!prints) return fail(prints.TakeError());
    if (Status pointed = WritePointer(base); !pointed) return fail(pointed);
    Fingerprints = std::move(*prints);
  } catch (const std::bad_alloc&) {
    return fail(Error{"there is not enough memory to load " + base});
  }

  LeagueBase = base;
  LeagueTitle = league::PathText(league::TextPath(base).filename());
  League = (*read)->League;
  Teams = *(*read)->Teams;
  FarmTeams = *(*read)->Farms;  // cleared when the league has no farm file
  Playoff = (*read)->Playoff;
  TeamSlots = {};
  CurrentPlayer = 0;
  LeagueLoaded = true;
  LeagueChanged = false;
  ReadOnly = mode == LoadMode::ReadOnly;
  // Another program that has this league open is found before this one's mark is set.
  openMark_.reset();
  auto mark = Files.MarkOpen(swap::LeagueFileOf(base, ".lge"));
  OpenElsewhere = mark && mark->OthersToo;
  if (mark) openMark_ = std::move(mark->Lock);
  return {};
}

Result<std::vector<fs::path>> Session::ChangedOnDisk() {
  if (!LeagueLoaded) return std::vector<fs::path>{};
  return Fingerprints.Changed(Files);
}

Result<std::vector<fs::path>> Session::ChangedUnderSave() {
  auto changed = ChangedOnDisk();
  if (!changed) return changed;
  // The files SaveLg writes: the .lge, every copied-back one, the waivers
  // while there is a working copy of them, the playoffs while they are on.
  const auto saved = [this](const fs::path& path) {
    const std::string extension = path.extension().string();
    if (extension == ".wvr") return league::FileExists(Files, SwapFile(swap::kWaivers));
    if (extension == ".plf") return league::IsSet(League.PlayoffsOn);
    return extension == ".lge" || std::find(league::kSaveOrder.begin(), league::kSaveOrder.end(),
                                            extension) != league::kSaveOrder.end();
  };
  std::erase_if(*changed, [&saved](const fs::path& path) { return !saved(path); });
  return changed;
}

Status Session::SaveLg(const std::vector<fs::path>& replacing) {
  if (!LeagueLoaded) return Error{"no league is loaded"};
  if (ReadOnly) {
    return Error{
        "the league was loaded read-only, since an earlier save of it cannot be completed"};
  }
  // A save of this league left unfinished is completed first, so that its
  // files hold what that save wrote before they are compared and written.
  auto left = RecoverAround(Files, AppDir, LeagueBase, LockWait);
  if (!left) return left.TakeError();
  if (!left->empty()) {
    return Error{"an earlier save of this league is unfinished and cannot be completed (" +
                 left->front().Reason + "); nothing was saved"};
  }
  // A league file written by another program since the load (a new sim day
  // from the commissioner) is never replaced unasked.
  auto replaced = ChangedUnderSave();
  if (!replaced) return replaced.TakeError();
  for (const fs::path& path : *replaced) {
    if (std::find(replacing.begin(), replacing.end(), path) == replacing.end()) {
      return Error{"another program changed " + path.string() +
                   " since the league was loaded; nothing was saved"};
    }
  }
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
  save.SetLockWait(LockWait);
  // What each league file holds once the save is through (no hash: removed),
  // to be fingerprinted then.
  struct Outcome {
    fs::path Path;
    std::shared_ptr<const Bytes> Holds;  // null: the file is removed
  };
  std::vector<Outcome> outcomes;
  // A league file that already holds its new bytes is left as it is (the
  // mirror rule holds without it), so a save writes and syncs only what changed.
  // What a league file holds is known without reading it when the check just
  // made found it as it was loaded or last saved.
  const auto change = [this, &save, &outcomes](const fs::path& path, Bytes bytes) -> Status {
    auto kept = std::make_shared<const Bytes>(std::move(bytes));
    outcomes.push_back({path, kept});
    if (const Bytes* known = Fingerprints.ConfirmedBytes(path)) {
      if (*known != *kept) save.Write(path, Bytes(*kept));
      return {};
    }
    auto old = swap::ReadIfPresent(Files, path);
    if (!old) return old.TakeError();
    if (!*old || **old != *kept) save.Write(path, Bytes(*kept));
    return {};
  };
  const fs::path lge = LeagueFile(".lge");
  auto record = swap::WithHead(Files, lge, league::Encode(League));
  if (!record) return record.TakeError();
  if (Status changed = change(lge, std::move(*record)); !changed) return changed;

  for (const std::string_view extension : league::kSaveOrder) {
    auto copy = swap::ReadIfPresent(Files, SwapFile(league::FindKind(extension)->WorkingCopy));
    if (!copy) return copy.TakeError();
    if (!*copy) {
      save.Remove(LeagueFile(extension));
      outcomes.push_back({LeagueFile(extension), nullptr});
    } else if (Status changed = change(LeagueFile(extension), std::move(**copy)); !changed) {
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

  if (Status committed = save.Commit(); !committed) {
    // Past its commit point the save is recorded and will be completed: its
    // files are to hold what it wrote, compared by their bytes.
    if (save.Committed()) {
      for (const Outcome& outcome : outcomes)
        Fingerprints.Record(outcome.Path, std::nullopt, outcome.Holds);
    }
    return committed;
  }
  LeagueChanged = false;
  // The league files are now the ones the GM saved. A file that cannot be
  // looked at has its bytes compared at the next check instead.
  for (const Outcome& outcome : outcomes) {
    auto seen = Files.Inspect(outcome.Path);
    Fingerprints.Record(outcome.Path, seen ? std::optional(*seen) : std::nullopt, outcome.Holds);
  }
  return {};
}

Status Session::WritePointer(const std::string& base) {
  return RecordLoadedLeague(Files, AppDir, base);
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
