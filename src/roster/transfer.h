#pragma once
// The commit of a kept roster: released players go to the player pool, every
// other player receives his new status, players sent down go through the
// waiver rule, and the team is saved.

#include <string>
#include <vector>

#include "app/session.h"
#include "league/result.h"
#include "league/transaction.h"
#include "roster/roster_model.h"
#include "ui/ui.h"

namespace roster {

// Writes the working copy back into `slot` and saves it for CurrentTeam; sets
// LeagueChanged. The pool entries of released players, the waiver entries with
// their log lines and the team's working copies are one transaction: after a
// failure every file and the slot are as they were before, and the error is
// returned (unless the commit point was passed: then the slot keeps the change
// that recovery completes, and the error says so).
// `committed`, when given, tells whether the keep passed its commit point (a
// failure after it still keeps the change). A kept roster's summary goes to the
// session's history, when it keeps one.
// The players of one keep, by what the keep did to them (condensed names).
struct KeepNames {
  std::vector<std::string> Released, Promoted, Assigned;  // assigned: sent down without waivers
};
// The keep's summary, one text per kind of move ("Owls release A, B; Owls
// promote C"), empty when it moved nobody; the league history stores it.
std::string KeepSummary(const std::string& team, const KeepNames& names);

league::Status TransferBuffer(app::Session& session, ui::Toolkit& toolkit, int slot,
                              const WorkCopy& work, bool* committed = nullptr);

// Puts the released player into the pool file, as part of `transaction`: over
// the first entry of the same name (all 22 characters), else after the last
// whole entry, not taken and no longer marked released.
league::Status ReleaseToPool(app::Session& session, league::Transaction& transaction,
                             const league::PlayerRecord& player);

}  // namespace roster
