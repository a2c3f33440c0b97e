#pragma once
// The lines editor (caption "Edit Lines"): the team in CurrentTeam, whose players
// are in team slot 0, shown unit by unit in three views; the GM picks a player
// from the list and clicks a cell to place him. The window edits a working copy
// of the team's grid and commits it only when the GM keeps the changes on Exit.

#include <array>
#include <string>
#include <vector>

#include "app/player_panel.h"
#include "app/session.h"
#include "app/undo_stack.h"
#include "league/records.h"
#include "lines/line_check.h"
#include "ui/table.h"
#include "ui/ui.h"

namespace lines {

class Lines {
 public:
  Lines(app::Session& session, ui::Form& form, ui::Toolkit& toolkit);

  // The window's load event.
  void Load();

  enum class View { Even, PowerPlay, PenaltyKill };

  const league::LineGrid& Grid() const { return grid_; }
  // Unkept changes: of the grid, or a release marked on the player card.
  bool LinesChanged() const { return linesChanged_ || !released_.empty(); }
  View CurrentView() const { return view_; }

 private:
  static constexpr int kSlot = 0;
  static constexpr int kCells = 23;

  league::PlayerRecord& Player(int index);
  int BaseRow() const;
  int SelectedPlayer() const;  // -1 when no list entry is selected

  void AddPlayers();
  void RefreshAssignments();
  void DisplayLines();
  void ShowPlayer(int player);
  void FocusLine(int row);
  void ShowLineAverages(int row);

  // The additions that keep the whole team in sight: each shown unit's strength
  // beside its title, the twelve units at a glance, players out of position,
  // empty places and the views that hold them. Run after every change of the grid
  // or of the view.
  void ShowAtAGlance();
  // The grid cell behind place n of the current view; false for a hidden place.
  bool CellOf(int n, int& row, int& column) const;
  void CellKey(int n, int key);
  void EmptyPlace(int n);
  // Shows the view that holds the first empty place and gives that place the focus.
  void FocusFirstEmpty();

  void ShowView(View view);
  void TitleClick();
  void ListClick();
  void ListDblClick();
  void CellClick(int cell);
  // Puts player p in place n by the rules of a click; `shown` is the text the
  // place then shows. False when the rules refuse him. `showPlaced` shows him
  // in the panel (he is the selected player).
  bool Place(int n, int p, const std::string& shown, bool showPlaced = true);
  void DropRows(int n, ui::Table& source, const std::vector<int>& rows);
  // A place dragged onto another: within one unit the two swap, else the player
  // dragged is put in the place dropped on as a click would.
  void DropPlace(int n, ui::Label& source);
  // Before a change of the grid: what Undo gives back.
  void Remember();
  void UndoClick();
  void RedoClick();
  // After the grid was replaced as a whole (Undo, Redo).
  void GridReplaced();
  void ShowUndoState();
  void AutoClick();
  void LoadLinesClick();
  void SaveLinesClick();
  void ExitClick();
  // Check Lines: the problems of the working grid listed under the lines.
  void CheckClick();
  void ShowProblems(std::vector<LineProblem> problems);
  // The place of the chosen problem shown in its view; `focus` gives it the
  // focus (Enter, double-click), a click only shows it.
  void ProblemChosen(bool focus);
  void ConditionEntered();
  // The File menu: Copy Lines, Print, Export PDF.
  void CopyClick();
  void PrintClick();
  void ExportPdfClick();
  // The keep question when there are changes, then keep or drop them. False
  // keeps the window open: Cancel, or lines that are not complete.
  bool Leave();
  void Unload();

  app::Session& session_;
  ui::Form& form_;
  ui::Toolkit& toolkit_;

  ui::Label& title_;
  ui::Table& list_;
  std::array<ui::Toggle*, 5> filters_{};
  ui::Toggle& optEven_;
  ui::Toggle& optPP_;
  ui::Toggle& optPK_;
  std::array<ui::Label*, 4> unitTitles_{};
  std::array<ui::Label*, 10> positionCaptions_{};
  std::array<ui::Label*, kCells> cells_{};
  std::array<ui::Label*, kCells> positionMarks_{};
  std::array<ui::Label*, 4> unitStrength_{};
  struct GlanceRow {
    ui::Label* Code;
    ui::Label* Overall;
    ui::Label* Offense;
    ui::Label* Defense;
    ui::Label* Bar;
  };
  std::array<GlanceRow, 12> glance_{};
  ui::Label& assignedTo_;
  ui::Label& lineString_;
  app::PlayerPanel panel_;
  std::array<ui::TextBox*, league::kSkillCount> txtLnAvgRating_{};
  ui::TextBox& txtLnOverall_;

  league::LineGrid grid_{};
  std::vector<int> listToPlayer_;
  app::UndoStack<league::LineGrid> undo_;
  int averagesRow_ = -1;  // the unit whose averages are shown, -1 before any
  std::array<std::string, league::kRosterPlaces> assignmentText_{};
  View view_ = View::Even;
  bool linesChanged_ = false;   // the grid was edited
  league::LineGrid opening_{};  // the grid the window opened with
  bool imported_ = false;       // a lines file changed the roster choices too
  std::vector<int> released_;   // players released on the card opened from here
  ui::Table& checkList_;
  ui::Label& checkCaption_;
  ui::TextBox& condition_;
  bool checkShown_ = false;  // the list is kept current with the grid once asked for
  std::vector<LineProblem> problems_;
};

}  // namespace lines
