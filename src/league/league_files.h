#pragma once
// The files of a league, said once: each extension, its record length, its
// working copy and how loading and saving treat it; and ReadLeague, which reads
// a whole league into memory and writes nothing.

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/codecs.h"
#include "league/file_system.h"
#include "league/records.h"
#include "league/result.h"

namespace league {

enum class FileForm {
  Records,  // fixed-length binary records (RecordLength bytes each)
  Text,     // lines ending in CR LF
};

enum class AtLoad {
  Copied,      // to its working copy; a missing league file removes the copy
  ReadDirect,  // read and written in the league folder itself (the playoff file)
  Untouched,   // neither read nor written by this program (the priority file)
};

struct LeagueFileKind {
  std::string_view Extension;
  std::string_view WorkingCopy;  // name in the application directory; empty: none
  FileForm Form;
  std::size_t RecordLength;  // 0: text, or records of a length the program does not rely on
  AtLoad Load;
};

// Every file of a league, the copied ones in the order loading refreshes their
// working copies (the .lge copied without a test, the .frm last, as it is
// copied only after the league record is read).
inline constexpr std::array<LeagueFileKind, 19> kLeagueFiles{{
    {".tms", "swp.t", FileForm::Records, kTeamRecordLength, AtLoad::Copied},
    {".dft", "swp.df", FileForm::Records, 47, AtLoad::Copied},
    {".ros", "swp.r", FileForm::Records, kPlayerRecordLength, AtLoad::Copied},
    {".lge", "swp.l", FileForm::Records, kLeagueRecordLength, AtLoad::Copied},
    {".pct", "swp.p", FileForm::Records, kProspectListLength, AtLoad::Copied},
    {".fas", "swp.f", FileForm::Records, 0, AtLoad::Copied},
    {".scd", "swp.sc", FileForm::Records, 0, AtLoad::Copied},
    {".dpk", "swp.d", FileForm::Records, 1536, AtLoad::Copied},
    {".coa", "swp.c", FileForm::Records, 0, AtLoad::Copied},
    {".drs", "swp.dr", FileForm::Records, kPoolEntryLength, AtLoad::Copied},
    {".eml", "swp.e", FileForm::Text, 0, AtLoad::Copied},
    {".rec", "swp.rc", FileForm::Records, 0, AtLoad::Copied},
    {".csr", "swp.cm", FileForm::Records, 0, AtLoad::Copied},
    {".tra", "swp.tr", FileForm::Text, 0, AtLoad::Copied},
    {".htr", "swp.th", FileForm::Text, 0, AtLoad::Copied},
    {".wvr", "swp.wv", FileForm::Records, kWaiverEntryLength, AtLoad::Copied},
    {".frm", "swp.fm", FileForm::Records, kFarmTeamRecordLength, AtLoad::Copied},
    {".plf", "", FileForm::Records, kPlayoffRecordLength, AtLoad::ReadDirect},
    {".pri", "", FileForm::Records, 1, AtLoad::Untouched},
}};

// The copied files written back by saving, in their order. The .lge is written
// from memory and the .wvr compacted, so neither is here.
inline constexpr std::array<std::string_view, 15> kSaveOrder{
    ".tms", ".dft", ".ros", ".frm", ".fas", ".pct", ".scd", ".dpk",
    ".coa", ".drs", ".eml", ".tra", ".htr", ".csr", ".rec"};

// The entry of an extension, found while compiling: an unknown extension does
// not compile.
consteval const LeagueFileKind& KindOf(std::string_view extension) {
  for (const LeagueFileKind& kind : kLeagueFiles) {
    if (kind.Extension == extension) return kind;
  }
  throw "not a league file extension";
}

consteval std::string_view WorkingCopyOf(std::string_view extension) {
  return KindOf(extension).WorkingCopy;
}

// The same at run time; none for an extension that is not a league file's.
const LeagueFileKind* FindKind(std::string_view extension);

// base + extension, the base taken as it is (it carries no extension of its own).
fs::path LeagueFileOf(const std::string& base, std::string_view extension);

// The whole file, or nothing when it does not exist; an error when it exists
// but cannot be read.
Result<std::optional<Bytes>> ReadIfPresent(FileSystem& files, const fs::path& path);

// A league as its files hold it, read into memory.
struct LeagueFiles {
  struct Content {
    std::string_view Extension;
    std::optional<league::Bytes> Data;  // none: the league has no such file
    // The file as the file system showed it just before the read (size,
    // times), so that a later change of it can be told.
    FileInfo Seen;
  };
  LeagueRecord League;
  // Every copied file, in the order of kLeagueFiles.
  std::vector<Content> Contents;
  // The records are large; kept off the stack.
  std::unique_ptr<std::array<TeamRecord, kMaxTeams>> Teams =
      std::make_unique<std::array<TeamRecord, kMaxTeams>>();
  std::unique_ptr<std::array<FarmTeamRecord, kMaxTeams>> Farms =
      std::make_unique<std::array<FarmTeamRecord, kMaxTeams>>();
  PlayoffRecord Playoff{};
  bool PlayoffsOn = false;
  bool HasPlayoffFile = false;
  // The playoff file's bytes and look when it was read (during the playoffs).
  std::optional<Bytes> PlayoffData;
  FileInfo PlayoffSeen;

  // The bytes of a copied file, or none when the league has no such file.
  const std::optional<league::Bytes>& Of(std::string_view extension) const;
  // Roster place `place` of team `team` (an empty place when beyond the file).
  PlayerRecord Player(int team, int place) const;
  // The entries of the pool file, in file order (empty ones included).
  std::vector<PoolEntry> Pool() const;
};

// Reads the league at `base`: the league record (checked), every copied file's
// bytes, the teams, the farm clubs and, during the playoffs, the playoff record.
// Writes nothing. A league without a waivers file gets every WaiverCount 0, as
// loading gives it. A file that exists but cannot be read is an error.
Result<LeagueFiles> ReadLeague(FileSystem& files, const std::string& base);

}  // namespace league
