#pragma once
// The league files and their working copies in the application directory, and
// the small file chores that loading and saving a league share.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "league/codecs.h"
#include "league/file_system.h"
#include "league/league_files.h"

namespace app::swap {

// The working copies in the application directory, one per league file (the
// league's base path + the extension in the comment). Every folder names them
// from here; the list of a league's files is league::kLeagueFiles.
inline constexpr std::string_view kTeams = league::WorkingCopyOf(".tms");
inline constexpr std::string_view kEntryDraft = league::WorkingCopyOf(".dft");
inline constexpr std::string_view kRosters = league::WorkingCopyOf(".ros");
inline constexpr std::string_view kLeague = league::WorkingCopyOf(".lge");
inline constexpr std::string_view kProspects = league::WorkingCopyOf(".pct");
inline constexpr std::string_view kFasData = league::WorkingCopyOf(".fas");
inline constexpr std::string_view kSchedule = league::WorkingCopyOf(".scd");
inline constexpr std::string_view kDraftPicks = league::WorkingCopyOf(".dpk");
inline constexpr std::string_view kCoaches = league::WorkingCopyOf(".coa");
inline constexpr std::string_view kPool = league::WorkingCopyOf(".drs");
inline constexpr std::string_view kEmails = league::WorkingCopyOf(".eml");
inline constexpr std::string_view kRecData = league::WorkingCopyOf(".rec");
inline constexpr std::string_view kSeasonData = league::WorkingCopyOf(".csr");
inline constexpr std::string_view kTransactionLog = league::WorkingCopyOf(".tra");
inline constexpr std::string_view kSecondTransactionLog = league::WorkingCopyOf(".htr");
inline constexpr std::string_view kWaivers = league::WorkingCopyOf(".wvr");
inline constexpr std::string_view kFarms = league::WorkingCopyOf(".frm");

inline constexpr std::string_view kPointerFile = "orb.def";

using league::LeagueFileOf;
using league::ReadIfPresent;

// `length` bytes at `offset` of a file opened for reading and writing (a missing
// file is created empty); bytes beyond its end read as zeros.
league::Result<league::Bytes> ReadBlock(league::FileSystem& files, const league::fs::path& path,
                                        std::uint64_t offset, std::size_t length);
// Writes in place at `offset` and flushes.
league::Status WriteBlock(league::FileSystem& files, const league::fs::path& path,
                          std::uint64_t offset, league::ByteSpan bytes);

// The whole file, at least `length` bytes (missing bytes read as zeros); an
// absent file reads as `length` zeros.
league::Result<league::Bytes> ReadWhole(league::FileSystem& files, const league::fs::path& path,
                                        std::size_t length);

// The file's bytes with its first bytes replaced by `head` (a missing file
// reads as empty).
league::Result<league::Bytes> WithHead(league::FileSystem& files, const league::fs::path& path,
                                       league::ByteSpan head);

// The whole entries of a waivers file whose name does not begin with a 0 byte,
// in file order, packed from the first record on.
league::Bytes CompactWaivers(league::ByteSpan waivers);

// "<what> <file>: <reason>", the message of a failed file chore.
league::Error FileError(std::string_view what, const league::fs::path& path,
                        const std::string& reason);

}  // namespace app::swap
