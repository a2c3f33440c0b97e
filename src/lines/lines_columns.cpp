/*
 * Defines the five columns of the lines editor's player list. Each column is a ui::Column<ListRow>
 * entry with a header, a width, an alignment and a lambda that turns a row into cell text; some
 * entries also give a sort key, a tooltip and a warning test. ListColumnIndex finds a column's
 * position by its name, so callers never depend on the order of the array.
 */
#include "lines/lines_columns.h"

#include <string>

#include "league/text.h"
#include "lines/line_check.h"
#include "ratings/ratings.h"

namespace lines {

namespace {

// Dereferences the row's player pointer without a check, so every ListRow handed to these columns
// must carry a non-null player.
const league::PlayerRecord& P(const ListRow& row) { return *row.Player; }

// The warning test is strictly "below": with a threshold of 60, a shown condition of 60 does not
// warn but 59 does.
bool Tired(const ListRow& row) { return ShownCondition(P(row)) < row.ConditionThreshold; }

}  // namespace

using ui::Align;

const std::array<ListColumn, 5> kListColumns = {{
    {{kPlayerColumn, "Player", 24, Align::Left, true},
     [](const ListRow& r) {
       // An empty roster record shows as an empty cell rather than a blank name.
       return P(r).IsEmpty() ? std::string() : league::Show(P(r).PlayerName);
     }},
    // Positions sort in the order of the game: C, LW, RW, D, G.
    {{kPositionColumn, "POS", 3, Align::Centre},
     [](const ListRow& r) {
       const std::string_view code = league::PositionCode(P(r).Position);
       // Drops a single leading space from the code, if there is one; an empty code stays empty,
       // and a code without a leading space is kept whole.
       return std::string(code.substr(code.empty() || code[0] != ' ' ? 0 : 1));
     },
     [](const ListRow& r) { return std::to_string(P(r).Position); }},
    {{kOverallColumn, "OV", 3, Align::Centre},
     [](const ListRow& r) { return std::to_string(ratings::Overall(P(r))); }},
    {{kConditionColumn, "CON", 3, Align::Centre},
     [](const ListRow& r) { return std::to_string(ShownCondition(P(r))); },
     nullptr,
     [](const ListRow& r) {
       // With a threshold of 60 and a tired player, the tooltip reads "Condition below 60";
       // players who are not tired get no tooltip.
       return Tired(r) ? "Condition below " + std::to_string(r.ConditionThreshold) : std::string();
     },
     Tired},
    {{kPlacesColumn, "Places", 4, Align::Centre},
     [](const ListRow& r) { return std::to_string(r.PlacesHeld); }},
}};

int ListColumnIndex(std::string_view name) { return ui::ColumnIndex<ListRow>(kListColumns, name); }

}  // namespace lines
