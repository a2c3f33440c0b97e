#pragma once
// The game roster editor ("Set Game Roster"): three tables (farm, scratches,
// game roster), the move buttons and drag and drop between the tables, the
// automatic roster, live counts against the roster rules, undo and redo, the
// player panel with its two skill corrections, protection marking, and the
// commit on leaving. It works on team slot 0 for CurrentTeam; moves stay in a
// working copy until the changes are kept.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/player_panel.h"
#include "app/session.h"
#include "app/undo_stack.h"
#include "roster/roster_columns.h"
#include "roster/roster_model.h"
#include "ui/table.h"
#include "ui/ui.h"

namespace roster {

class Roster {
 public:
  static constexpr int kFarmList = 0;
  static constexpr int kScratchList = 1;
  static constexpr int kGameList = 2;

  // The count labels under the tables, lblCount(0..6), and, while protection
  // marking is on, lblProtected(0..2) for forwards, defencemen and goalies.
  enum Count {
    kCentreCount,
    kLeftWingCount,
    kRightWingCount,
    kDefenceCount,
    kGoalieCount,
    kDressedCount,
    kProCount
  };

  // `request` RenumberFirst (the main window's Set Game Roster) makes slot 0's
  // sweater numbers unique as the window loads, before anything is shown.
  Roster(app::Session& session, ui::Form& form, ui::Toolkit& toolkit,
         ui::OpenRequest request = ui::OpenRequest::Plain);

  // The window's load event.
  void Load();

  // The lists, counts and status caption redrawn from the working copy.
  void ListPlayers();
  void ShowPlayer(int place);

  const WorkCopy& Work() const { return work_; }
  const RosterCounts& Counts() const { return counts_; }
  bool RosterChanged() const { return rosterChanged_; }

  // What a roster table's row shows for the player at `place` now.
  RosterRow RowOf(int place) const;

 private:
  // What undo brings back: the working copy and the protection marks.
  struct Snapshot {
    WorkCopy Work;
    std::array<std::int16_t, league::kRosterPlaces> Protected{};
    bool Changed = false;
    bool operator==(const Snapshot& other) const;
  };

  app::TeamSlot& Slot();
  league::PlayerRecord* Current();  // the player CurrentPlayer names, or none
  void AddEntry(int list, int place);
  void ShowCounts();

  // One button's move of these places, with its rules and messages; returns the
  // places that moved.
  std::vector<int> MovePlaces(int button, const std::vector<int>& places);
  void Move(int button);
  void Drop(int target, ui::Table& source, const std::vector<int>& rows);
  void SelectPlaces(const std::vector<int>& places);
  void Auto();
  void Exit();
  // The keep question when there are changes, then keep or drop them. False
  // when the GM cancels: the window stays as it was.
  bool Leave();
  void Unload();
  void ClickEntry(int list);
  void DoubleClickEntry(int list);
  void RatingEnter(int skill);
  void NameEnter();
  void CommitFailed(const std::string& reason);
  void CleanLineGrid();
  // The File menu: Copy Roster, Print, Export PDF, Export Roster.
  void CopyClick();
  void PrintClick();
  void ExportPdfClick();
  void ExportRosterClick();
  // "Keep Roster Changes?", then what keeping will do: an incomplete roster
  // committed, the places in the lines of players no longer dressed emptied.
  std::string KeepQuestion() const;

  Snapshot Take() const;
  void Restore(const Snapshot& snapshot);
  // Records the state before a change; a change that changed nothing is forgotten.
  void BeginChange();
  void EndChange();
  void Undo();
  void Redo();
  void ShowUndoState();

  app::Session& session_;
  ui::Form& form_;
  ui::Toolkit& toolkit_;
  ui::OpenRequest request_;
  std::array<ui::Table*, 3> lists_{};
  std::array<ui::Toggle*, kPositions> filters_{};
  ui::Toggle& protect_;
  ui::Label& title_;
  ui::Label& status_;
  app::PlayerPanel panel_;
  ui::Button& undo_;
  ui::Button& redo_;

  std::array<bool, league::kRosterPlaces> onWaivers_{};  // read when the window loads
  WorkCopy work_;
  RosterCounts counts_;
  bool rosterChanged_ = false;
  bool playerShown_ = false;  // the panel has shown a player of this window
  int shownPlace_ = -1;       // the place the panel shows
  std::string shownName_;     // the name box's text as it read right after showing him
  bool released_ = false;     // a player was released: a change undo cannot take back
  app::UndoStack<Snapshot> history_;
  Snapshot before_;
};

}  // namespace roster
