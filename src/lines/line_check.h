#pragma once
// Check Lines: every problem of a grid the commissioner would play as it
// stands, each tied to the place it concerns so the window can take the GM
// there. Pure rules over the grid and the team slot.

#include <string>
#include <vector>

#include "app/session.h"
#include "league/records.h"

namespace lines {

struct LineProblem {
  enum class Kind {
    Injured,    // with his injury code
    Suspended,  // with the games left
    Holdout,
    NotDressed,  // scratched or on the farm (and not unavailable for a reason above)
    Empty,       // a place the lines need
    NoPlayer,    // a place naming an empty roster place or no place at all (damaged data)
    SkaterInGoal,
    GoalieOnLine,     // a goalie in a skater's place
    OutOfPosition,    // a skater whose own position differs from the place's
    Tired,            // condition below the threshold
    TwiceInUnit,      // the same player in two places of one unit
    SeveralEvenLines  // the same player in more than one even-strength line while a
                      // fit dressed skater plays on none
  };
  Kind What;
  int Row = 0, Column = 0;  // the grid cell
  std::string Text;         // "E1 LW: Bob Smith is injured (3W)"
  bool operator==(const LineProblem&) const = default;
};

// The name of a place as a problem line shows it: "E1 C", "P3 W", "K4 D2",
// "Goalie", "Extra skater 1".
std::string PlaceName(int row, int column);

// A player's condition as the player card shows it: 0 reads as 100.
int ShownCondition(const league::PlayerRecord& player);

// Every problem of the used places, walking the grid row by row, each place's
// problems in the order of LineProblem::Kind.
std::vector<LineProblem> CheckLines(const league::LineGrid& grid, const app::TeamSlot& slot,
                                    int conditionThreshold);

}  // namespace lines
