// rinkdesk-fuzz-seeds FOLDER: writes the seed corpora of the fuzz targets into
// FOLDER/<target>/, made from the two-team sample league. Run it again after a
// record layout changes; the seeds are kept small so they stay in the repository.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "league/codecs.h"
#include "lines/lines_file.h"
#include "sample_league.h"

namespace {

namespace fs = std::filesystem;
using Seed = std::vector<std::uint8_t>;

// The output folder from the command line, set by main before any seed is written.
fs::path gOut;

// Creates FOLDER/target when needed and overwrites any seed of the same name.
void Write(std::string_view target, std::string_view name, const Seed& bytes) {
  const fs::path folder = gOut / target;
  fs::create_directories(folder);
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// The characters only, with no terminating zero.
Seed Text(std::string_view text) { return Seed(text.begin(), text.end()); }

// Joins parts in order; in an edit script each part is a chunk, and ApplyEdits applies the chunks
// in that order.
Seed Cat(std::initializer_list<Seed> parts) {
  Seed all;
  for (const Seed& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Record `index` of an extension's file.
Seed Record(const fuzz::Folder& league, const std::string& extension, std::size_t length,
            std::size_t index = 0) {
  // at throws when the sample league has no file with that extension.
  const league::Bytes& file = league.at(extension);
  // Record index starts at index * length: with kTeamRecordLength bytes per team, index 1 is the
  // second team record.
  const auto begin = file.begin() + static_cast<std::ptrdiff_t>(index * length);
  return Seed(begin, begin + static_cast<std::ptrdiff_t>(length));
}

// Team t's lines file as the team itself would have saved it.
lines::LinesFileRecord LinesOf(const fuzz::Folder& league, int t) {
  // Team t's own team record supplies the lines.
  const auto team = league::DecodeTeam(
      Record(league, ".tms", league::kTeamRecordLength, static_cast<std::size_t>(t)));
  lines::LinesFileRecord file;
  file.Team = static_cast<league::Byte>(t);
  // The sample league's own password for team t; the wrong-password seed below stores another.
  file.Password = lines::LinesPassword(sample::SamplePassword(t));
  file.Lines = team.Lines;
  // Team t's places are records t * 50 + p of .ros, so team 1's place 0 is record 50; only status
  // and protection are taken from each player.
  for (std::size_t p = 0; p < league::kRosterPlaces; ++p) {
    const auto player = league::DecodePlayer(
        Record(league, ".ros", league::kPlayerRecordLength, static_cast<std::size_t>(t) * 50 + p));
    file.Status[p] = player.Status;
    file.Protected[p] = player.Protected;
  }
  return file;
}

void Codecs(const fuzz::Folder& league) {
  // One record of each kind, cut from the sample files; the team seed is the second team's record.
  Write("codecs", "league", Record(league, ".lge", league::kLeagueRecordLength));
  Write("codecs", "team", Record(league, ".tms", league::kTeamRecordLength, 1));
  Write("codecs", "player", Record(league, ".ros", league::kPlayerRecordLength));
  Write("codecs", "pool-entry", Record(league, ".drs", league::kPoolEntryLength));
  // The rights a team holds to players off its roster: one .pct record.
  Write("codecs", "held-rights", Record(league, ".pct", league::kProspectListLength));
  Write("codecs", "farm-team", Record(league, ".frm", league::kFarmTeamRecordLength));
  Write("codecs", "waiver", Record(league, ".wvr", league::kWaiverEntryLength));
  Write("codecs", "playoff", Record(league, ".plf", league::kPlayoffRecordLength));
  // A whole lines file, encoded as LinesOf builds it for team 0.
  Write("codecs", "lines-file", lines::Encode(LinesOf(league, 0)));
}

void TextFiles(const fuzz::Folder& league) {
  // The league's own e-mail list, unchanged.
  Write("text_files", "email-list", league.at(".eml"));
  Write("text_files", "pointer", Text("/home/gm/leagues/Sample\r\n"));
  // A first line with leading spaces, a quoted value holding a comma, and text after it, then a
  // second line: the quoted case PointerFile checks.
  Write("text_files", "pointer-quoted", Text("  \"C:\\ORB\\My League, 2002\" , x\r\nnext\r\n"));
  // Names for the start-up search, with default.lge among them and extensions in mixed case.
  Write("text_files", "folder-names", Text("default.lge\nSample.LGE\nsample.tms\norb.def\n"));
}

void LinesImport(const fuzz::Folder& league) {
  // All ones: each Yes/No question answered from this byte gets Yes. The target reads its answers
  // from the bytes after the lines record, which is why the byte follows it.
  const Seed yes{0xFF};
  for (int t = 0; t < 2; ++t) {
    Write("lines_import", "team" + std::to_string(t),
          Cat({lines::Encode(LinesOf(league, t)), yes}));
  }
  // Team 0 sends its first dressed player to the farm: the waiver questions.
  lines::LinesFileRecord down = LinesOf(league, 0);
  // Only the first place with status kFitDressed is sent to the farm; the loop stops there.
  for (auto& status : down.Status) {
    if (status == league::kFitDressed) {
      status = league::MakeStatus(league::kFarm, 0);
      break;
    }
  }
  Write("lines_import", "team0-to-farm", Cat({lines::Encode(down), yes}));
  // Team 1 calls a farm player up and dresses a scratch.
  lines::LinesFileRecord up = LinesOf(league, 1);
  for (auto& status : up.Status) {
    // Each place changes at most once: a farm player becomes a scratch and is not then dressed,
    // while every scratch already there is dressed.
    if (status == league::MakeStatus(league::kFarm, 0))
      status = league::kFitScratch;
    else if (status == league::kFitScratch)
      status = league::kFitDressed;
  }
  // A zero byte answers No to every Yes/No question read from it.
  Write("lines_import", "team1-moves", Cat({lines::Encode(up), Seed{0x00}}));
  // No answer bytes follow, so any question is answered Yes; only the stored password differs from
  // team 0's own file.
  lines::LinesFileRecord wrong = LinesOf(league, 0);
  wrong.Password.Store("wrong");
  Write("lines_import", "wrong-password", lines::Encode(wrong));
}

void LeagueFolder() {
  // Each seed is an edit script for the league_folder target, built with the chunk builders so its
  // bytes follow the layout ApplyEdits reads.
  Write("league_folder", "renamed", fuzz::PatchChunk(".lge", 0, Text("Fuzzing League")));
  Write("league_folder", "playoffs", fuzz::PatchChunk(".lge", 419, Seed{0xFF, 0xFF}));
  Write("league_folder", "waivers-on",
        Cat({fuzz::PatchChunk(".lge", 231, Seed{0xFF, 0xFF}),
             fuzz::PatchChunk(".lge", 394, Seed{0})}));
  Write("league_folder", "three-teams", fuzz::PatchChunk(".lge", 25, Seed{2}));
  // Several chunks in one seed are applied one after another to the same folder.
  Write("league_folder", "no-teams-file",
        Cat({fuzz::RemoveChunk(".tms"), fuzz::RemoveChunk(".wvr")}));
  Write(
      "league_folder", "short-rosters",
      Cat({fuzz::CutChunk(".ros", 4000), fuzz::CutChunk(".pct", 100), fuzz::RemoveChunk(".frm")}));
  Write("league_folder", "email-list",
        fuzz::ReplaceChunk(".eml", Text("0,gm@example.org\r\n 1 ,second@example.org\r\n")));
  Write("league_folder", "injured-and-suspended",
        Cat({fuzz::PatchChunk(".ros", 30, Seed{203}), fuzz::PatchChunk(".ros", 86 + 51, Seed{2}),
             fuzz::PatchChunk(".tms", 174, Seed{40, 41, 42})}));
}

}  // namespace

int main(int argc, char** argv) {
  // Exactly one argument, the output folder; otherwise a usage line and exit status 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: rinkdesk-fuzz-seeds FOLDER\n");
    return 2;
  }
  gOut = argv[1];
  // The same two-team sample league the targets start from.
  const fuzz::Folder& league = fuzz::SampleLeague(2);
  Codecs(league);
  TextFiles(league);
  LinesImport(league);
  LeagueFolder();
  return 0;
}
