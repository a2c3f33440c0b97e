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

namespace app::swap {

// The working copies in the application directory, one per league file (the
// league's base path + the extension in the comment). Every folder names them
// from here.
inline constexpr std::string_view kTeams = "swp.t";                  // .tms
inline constexpr std::string_view kEntryDraft = "swp.df";            // .dft
inline constexpr std::string_view kRosters = "swp.r";                // .ros
inline constexpr std::string_view kLeague = "swp.l";                 // .lge
inline constexpr std::string_view kProspects = "swp.p";              // .pct
inline constexpr std::string_view kFasData = "swp.f";                // .fas
inline constexpr std::string_view kSchedule = "swp.sc";              // .scd
inline constexpr std::string_view kDraftPicks = "swp.d";             // .dpk
inline constexpr std::string_view kCoaches = "swp.c";                // .coa
inline constexpr std::string_view kPool = "swp.dr";                  // .drs
inline constexpr std::string_view kEmails = "swp.e";                 // .eml
inline constexpr std::string_view kRecData = "swp.rc";               // .rec
inline constexpr std::string_view kSeasonData = "swp.cm";            // .csr
inline constexpr std::string_view kTransactionLog = "swp.tr";        // .tra
inline constexpr std::string_view kSecondTransactionLog = "swp.th";  // .htr
inline constexpr std::string_view kWaivers = "swp.wv";               // .wvr
inline constexpr std::string_view kFarms = "swp.fm";                 // .frm

// A league file extension and the name of its working copy.
struct Pair {
  std::string_view Extension;
  std::string_view SwapName;
};

// The copies refreshed by loading, in their order; the .lge is copied without a test.
inline constexpr std::array<Pair, 16> kLoadOrder{{
    {".tms", kTeams},
    {".dft", kEntryDraft},
    {".ros", kRosters},
    {".lge", kLeague},
    {".pct", kProspects},
    {".fas", kFasData},
    {".scd", kSchedule},
    {".dpk", kDraftPicks},
    {".coa", kCoaches},
    {".drs", kPool},
    {".eml", kEmails},
    {".rec", kRecData},
    {".csr", kSeasonData},
    {".tra", kTransactionLog},
    {".htr", kSecondTransactionLog},
    {".wvr", kWaivers},
}};

// The copies written back by saving, in their order. The .lge is written from
// memory and the .wvr compacted, so neither is here.
inline constexpr std::array<Pair, 15> kSaveOrder{{
    {".tms", kTeams},
    {".dft", kEntryDraft},
    {".ros", kRosters},
    {".frm", kFarms},
    {".fas", kFasData},
    {".pct", kProspects},
    {".scd", kSchedule},
    {".dpk", kDraftPicks},
    {".coa", kCoaches},
    {".drs", kPool},
    {".eml", kEmails},
    {".tra", kTransactionLog},
    {".htr", kSecondTransactionLog},
    {".csr", kSeasonData},
    {".rec", kRecData},
}};

inline constexpr std::string_view kPointerFile = "orb.def";

// base + extension, the base taken as it is (it carries no extension of its own).
league::fs::path LeagueFileOf(const std::string& base, std::string_view extension);

// The whole file, or nothing when it does not exist; an error when it exists
// but cannot be read.
league::Result<std::optional<league::Bytes>> ReadIfPresent(league::FileSystem& files,
                                                           const league::fs::path& path);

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
