#pragma once
// The team's roster handed out of the roster editor, as the editor would keep
// it (the working copy's lists): the three lists as aligned plain text and an
// HTML table for the clipboard (Copy Roster), as a one-page sheet to print or
// keep as PDF, and every player with all his figures as a CSV file for a
// spreadsheet (Export Roster).

#include <string>
#include <string_view>

#include "app/export.h"
#include "app/session.h"
#include "roster/roster_model.h"
#include "ui/ui.h"

namespace roster {

// Copy Roster: the text and the HTML put on the clipboard together. The game
// roster, the scratches and the farm roster, each by name, with number, name,
// position, OV and status.
std::string RosterText(const app::SheetHeading& heading, const app::TeamSlot& slot,
                       const WorkCopy& work);
std::string RosterHtml(const app::SheetHeading& heading, const app::TeamSlot& slot,
                       const WorkCopy& work);

// The printed sheet: portrait, the game roster and the scratches beside the farm roster.
ui::PrintDocument RosterSheet(const app::SheetHeading& heading, const app::TeamSlot& slot,
                              const WorkCopy& work);

// One field of a CSV record (RFC 4180): quoted, its quotes doubled, when it
// holds a comma, a quote, a CR or an LF.
std::string CsvField(std::string_view text);

// Export Roster: a header record, then one record per player of the three
// lists in the order of RosterText; UTF-8 after a byte-order mark, each record
// ended by CR LF. A figure that has no meaning for the player's kind (goals
// for a goalie, wins for a skater, a goalie's defence and scoring skills) is
// an empty field.
std::string RosterCsv(const app::TeamSlot& slot, const WorkCopy& work);

}  // namespace roster
