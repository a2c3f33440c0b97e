#pragma once
// The lines file (".lns"): one team's lines, game-roster choices and protection
// list, protected by the team's lineup password. One record of 226 bytes, no
// header, little-endian.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/export.h"
#include "app/session.h"
#include "league/codecs.h"
#include "league/records.h"
#include "league/result.h"
#include "ui/ui.h"

namespace lines {

// The record and its codec belong with the league's other records.
using league::DecodeLinesFile;
using league::Encode;
using league::kLinesFileLength;
using league::LinesFileRecord;

// ---- names ----
// The password as stored: the first 10 code-page characters, padded with spaces.
league::Text<10> LinesPassword(std::string_view typedUtf8);

// A team name made fit to be one file name (shared with the other files the
// program writes for a team).
using app::SafeFileStem;

// Which system's rules a file name must follow, and those of the system the
// program runs on.
enum class NameRules { Posix, Windows };
extern const NameRules kSystemNameRules;

// Why a lines file named after the team (screen text) cannot be made under
// `rules`, as the end of a sentence ("Windows keeps that name for a device");
// empty when it can. Only what the system cannot take counts: the rest of
// SafeFileStem's mends (a leading dot, a run of dots) are names it can.
std::string UnusableTeamFileName(std::string_view name, NameRules rules);

// The proposed lines file: application directory / safe condensed team name + ".lns".
std::filesystem::path ProposedLinesPath(const app::Session& session);

// The transaction report of a load: the assign sentence, then the promote
// sentence, each ended by CR LF; the empty text when nobody moved. Raw bytes.
std::string LinesReport(std::string_view teamName, const std::vector<std::string>& assigned,
                        const std::vector<std::string>& promoted);

// The save dialog's answer with ".lns" added when its file name has no extension.
std::filesystem::path WithLinesExtension(const std::filesystem::path& chosen);

// ---- the two buttons ----
// Save Lines: refuses at once, with the reason, a team whose name cannot be a
// file name on this system (nothing is written); asks for a password (Cancel cancels), shows the
// save dialog and writes the grid, the statuses and the protection flags of slot 0 where the GM
// chose and to the proposed path in the application directory, both in one
// transaction, saying where they went. True when both were written; a failed
// write is reported to the GM, naming the file, and changes neither.
bool SaveLinesSub(app::Session& session, ui::Toolkit& toolkit, const league::LineGrid& grid);

enum class ImportOutcome {
  Cancelled,  // the dialog was cancelled
  Refused,    // nothing loaded into the grid (a message was shown)
  Loaded,     // `grid` holds the file's lines
};

// Load Lines for slot `slot`: the open dialog, the password check, the roster
// pass with the waiver rules, the protection flags, then the grid and LinesSet
// and the transaction report, and a message naming the file. Cells 50..254 of
// the file arrive as 255.
ImportOutcome ImportLinesSub(app::Session& session, ui::Toolkit& toolkit, int slot,
                             league::LineGrid& grid);

}  // namespace lines
