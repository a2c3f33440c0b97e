#pragma once
// The GM's own team, per league: the team he made current last (so that a
// restart opens where he left off) and the team he marked as his (Manager,
// My Team), kept in a file of their own in the application directory. The
// league files and the pointer file know nothing of them.

#include <map>
#include <string>
#include <string_view>

#include "app/session.h"
#include "ui/ui.h"

namespace app {

// The file in the application directory.
inline constexpr const char* kTeamsFile = "teams.def";

struct RememberedTeams {
  int Current = -1;  // the team last made current; -1: none
  int Mine = -1;     // the team marked as the GM's; -1: none
  bool operator==(const RememberedTeams&) const = default;
};

// League base path -> its teams.
using TeamMemory = std::map<std::string, RememberedTeams>;

// One line per league, "current<TAB>mine<TAB>base", ended by CR LF; a line that
// does not read so is skipped, so a damaged file costs only its own lines.
TeamMemory ParseTeamMemory(std::string_view contents);
std::string FormatTeamMemory(const TeamMemory& memory);

// After the league at session.LeagueBase was loaded: its remembered current
// team becomes CurrentTeam, and its mark MyTeam, where the league still has
// such a team; otherwise CurrentTeam stays and MyTeam is -1. False when nothing
// was remembered for it.
bool RestoreTeams(Session& session);

// Records CurrentTeam and MyTeam for the loaded league. Remembering is a
// convenience: a file that cannot be written is left as it is, without a word.
void RememberTeams(Session& session);

// Before an editor opens on CurrentTeam: true at once when the GM marked no
// team or CurrentTeam is his; otherwise asks whether to edit another team's
// roster or lines (Yes/No, No the default) under `title`.
bool MayEditCurrentTeam(const Session& session, ui::Toolkit& toolkit, const std::string& title);

}  // namespace app
