/*
 * Remembers, per league, the team last made current and the team marked as the GM's, in a
 * tab-separated file in the application directory. ParseTeamMemory and FormatTeamMemory convert
 * between that text and a map keyed by league base path. RestoreTeams reads the file after a load
 * and applies only indexes the league still has. RememberTeams reads the file, sets the loaded
 * league's entry and rewrites the file only when that entry changed. MayEditCurrentTeam asks
 * before an editor opens on a team other than the marked one.
 */
#include "app/my_team.h"

#include <charconv>

#include "league/file_system.h"
#include "league/text.h"

namespace app {

namespace {

// The whole text must be a number: "12x" or "" fails because ptr must reach the end. A leading '-'
// is accepted, so "-1" reads as -1 (none).
bool ReadNumber(std::string_view text, int& value) {
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

std::string TeamName(const Session& session, int team) {
  return league::ToScreen(league::Condense(session.Teams[team].TeamName.Raw()));
}

bool IsTeam(const Session& session, int team) {
  return team >= 0 && team < session.League.TeamCount;
}

}  // namespace

// Example: "3\t-1\tC:\lg\x\r\n" gives base "C:\lg\x" with Current 3 and Mine -1. Tabs after the
// second stay part of the base, and a repeated base keeps its last line.
TeamMemory ParseTeamMemory(std::string_view contents) {
  TeamMemory memory;
  while (!contents.empty()) {
    auto end = contents.find('\n');
    std::string_view line = contents.substr(0, end);
    // A last line without '\n' is consumed whole, which ends the loop.
    contents.remove_prefix(end == std::string_view::npos ? contents.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto tab1 = line.find('\t');
    const auto tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos) continue;
    RememberedTeams teams;
    const std::string_view base = line.substr(tab2 + 1);
    if (base.empty() || !ReadNumber(line.substr(0, tab1), teams.Current) ||
        !ReadNumber(line.substr(tab1 + 1, tab2 - tab1 - 1), teams.Mine))
      continue;
    memory[std::string(base)] = teams;
  }
  return memory;
}

std::string FormatTeamMemory(const TeamMemory& memory) {
  std::string file;
  for (const auto& [base, teams] : memory) {
    // An empty base or one holding a line break could not be read back, so it is left out.
    if (base.empty() || base.find_first_of("\r\n") != std::string::npos) continue;
    file +=
        std::to_string(teams.Current) + '\t' + std::to_string(teams.Mine) + '\t' + base + "\r\n";
  }
  return file;
}

namespace {

// A missing or unreadable file counts as an empty memory.
TeamMemory ReadMemory(Session& session) {
  const auto path = session.AppDir / kTeamsFile;
  if (!league::FileExists(session.Files, path)) return {};
  const auto contents = session.Files.ReadAll(path);
  if (!contents) return {};
  return ParseTeamMemory(
      std::string_view(reinterpret_cast<const char*>(contents->data()), contents->size()));
}

}  // namespace

bool RestoreTeams(Session& session) {
  // MyTeam is cleared first, so every false return leaves no mark, while CurrentTeam keeps its
  // value.
  session.MyTeam = -1;
  if (!session.LeagueLoaded) return false;
  const TeamMemory memory = ReadMemory(session);
  const auto it = memory.find(session.LeagueBase);
  if (it == memory.end()) return false;
  // An index the league no longer has is ignored, e.g. a remembered 30 in a league of 24 teams.
  if (IsTeam(session, it->second.Current)) session.CurrentTeam = it->second.Current;
  if (IsTeam(session, it->second.Mine)) session.MyTeam = it->second.Mine;
  return true;
}

void RememberTeams(Session& session) {
  if (!session.LeagueLoaded || session.LeagueBase.empty()) return;
  TeamMemory memory = ReadMemory(session);
  const RememberedTeams now{session.CurrentTeam, session.MyTeam};
  const auto it = memory.find(session.LeagueBase);
  // An unchanged pair costs no write.
  if (it != memory.end() && it->second == now) return;
  memory[session.LeagueBase] = now;
  const std::string file = FormatTeamMemory(memory);
  // A whole file or the old one: never half a list.
  (void)league::WriteReplace(session.Files, session.AppDir / kTeamsFile,
                             std::span<const league::Byte>(
                                 reinterpret_cast<const league::Byte*>(file.data()), file.size()));
}

bool MayEditCurrentTeam(const Session& session, ui::Toolkit& toolkit, const std::string& title) {
  if (!IsTeam(session, session.MyTeam) || session.MyTeam == session.CurrentTeam) return true;
  return toolkit.MsgBox(TeamName(session, session.CurrentTeam) + " is not your team (" +
                            TeamName(session, session.MyTeam) + " is). Edit it all the same?",
                        title, ui::Icon::Question, ui::Buttons::YesNo,
                        ui::Answer::No) == ui::Answer::Yes;
}

}  // namespace app
