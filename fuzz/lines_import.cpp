// The lines import on any bytes, into a team of the sample league loaded as
// the program loads it: the lines editor opens, Load Lines reads the input as
// the chosen file, and Exit keeps the result when the answer is Yes. The bytes
// after the lines record answer the questions asked on the way (waivers, keep).
// The first byte, which the import ignores, picks the team.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "app/session.h"
#include "fuzz_support.h"
#include "league/codecs.h"
#include "lines/line_grid.h"
#include "lines/lines_file.h"
#include "lines/lines_window.h"
#include "lines/lines_window_controls.h"

namespace {

constexpr int kTeams = 2;

std::string LeagueBase() { return (fuzz::ScratchRoot() / "lg" / "league").string(); }

// The roster places as loading gives them: an empty place keeps no other byte.
league::Bytes SlotBytes(const app::TeamSlot& slot) {
  league::Bytes bytes;
  for (const auto& player : slot.Places) {
    const league::Bytes one = league::Encode(player.IsEmpty() ? league::PlayerRecord{} : player);
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input(data, size);
  // A fresh league folder and application directory each time: an input that
  // was kept and saved must not change what the next one starts from.
  fuzz::Recreate(fuzz::ScratchRoot() / "lg");
  fuzz::WriteFolder(LeagueBase(), fuzz::SampleLeague(kTeams));
  const fuzz::fs::path app = fuzz::ScratchRoot() / "app";
  fuzz::Recreate(app);
  const fuzz::fs::path chosen = fuzz::ScratchRoot() / "chosen.lns";
  {
    std::ofstream out(chosen, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }

  fuzz::ConfinedFileSystem files(fuzz::ScratchRoot());
  app::Session session(app, files);
  session.Clock = [] { return std::chrono::system_clock::time_point(std::chrono::hours(450'000)); };
  fuzz::Require(session.LoadLg(LeagueBase()).Ok(), "the sample league does not load");
  const int team = size > 0 ? data[0] % kTeams : 0;
  session.CurrentTeam = team;
  fuzz::Require(session.LoadTeam(team, 0).Ok(), "a team of the sample league does not load");

  const auto answers = input.size() > lines::kLinesFileLength
                           ? input.subspan(lines::kLinesFileLength)
                           : fuzz::Input();
  fuzz::Toolkit toolkit(answers);
  test::FakeForm form(lines::lines_window_controls::kControls);
  lines::Lines window(session, form, toolkit);
  window.Load();
  toolkit.openFiles.push_back(chosen.string());
  form.GetButton(lines::lines_window_controls::kLoadLines).Click();
  for (const league::Byte cell : window.Grid().Cells) {
    fuzz::Require(lines::HoldsPlayer(cell) || cell == league::kNoPlayer,
                  "the grid holds a cell that is neither a roster place nor empty");
  }
  for (const auto& player : session.TeamSlots[0].Places) {
    fuzz::Require(league::Assignment(player.Status) <= 2, "a status beyond the game roster");
  }

  form.GetButton(lines::lines_window_controls::kExit).Click();
  const bool kept = form.closed && session.LeagueChanged;
  if (!form.closed) form.CloseBox();
  if (!kept) return 0;

  // What was kept is what the league holds once saved and loaded again.
  const league::Bytes teamRecord = league::Encode(session.Teams[static_cast<std::size_t>(team)]);
  const league::Bytes places = SlotBytes(session.TeamSlots[0]);
  fuzz::Require(session.SaveLg().Ok(), "the league does not save after an import");
  fuzz::Require(session.LoadLg(LeagueBase()).Ok(), "the league does not load after an import");
  fuzz::Require(session.LoadTeam(team, 1).Ok(), "the team does not load after an import");
  fuzz::Require(league::Encode(session.Teams[static_cast<std::size_t>(team)]) == teamRecord,
                "the team record kept is not the one saved");
  fuzz::Require(SlotBytes(session.TeamSlots[1]) == places, "the roster kept is not the one saved");
  return 0;
}
