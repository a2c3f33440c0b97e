/*
 * Runs the Edit Lines window. The constructor binds the form's controls and wires their events.
 * Load copies the team's lines into grid_ and fills the player list. Every edit (a click, a drop,
 * a key, Auto, Load Lines, Undo or Redo) changes grid_ and then redraws the places, the assignment
 * texts, the averages and the at-a-glance panel. Edits call Remember before they change anything,
 * so the undo stack holds the grid as it was. The team's lines change only when Leave is answered
 * Yes.
 */
#include "lines/lines_window.h"

#include "app/export.h"
#include "app/player_panel.h"
#include "league/line_places.h"
#include "league/text.h"
#include "lines/auto_lines.h"
#include "lines/line_grid.h"
#include "lines/lines_columns.h"
#include "lines/lines_file.h"
#include "lines/lines_sheet.h"
#include "lines/lines_window_controls.h"
#include "ratings/ratings.h"

namespace lines {

namespace {

namespace ctl = lines_window_controls;

constexpr const char* kTitle = "Edit Lines";
constexpr const char* kUndoAfterLoadTip =
    "Undo goes back no further than Load Lines: the roster choices, waivers and transactions "
    "of the file it loaded are saved already";
using league::kFitDressed;
// Auto runs only when exactly this many players in the working slot have the fit-and-dressed
// status.
constexpr int kPlayersForAuto = 20;
// Cells 0..19 are the four units of the current view, five places each; cells 20, 21 and 22 are
// the goalie and the two extra skaters.
constexpr int kGoalieCell = 20;

// Indexed by the player's Position value in AddPlayers, so the captions must follow the position
// order, with the goalie last.
const std::array<const char*, 5> kFilterCaptions = {"C", "LW", "RW", "D", "G"};
// One unit's five place captions; the constructor repeats them over every caption with i % 5.
const std::array<const char*, 5> kFiveCaptions = {"C", "LW", "RW", "D", "D"};
const std::array<const char*, 3> kViewCaptions = {"Even Strength", "Power Play", "Penalty Kill"};

// The places' colours: a filled place, an empty one the lines still need, and the
// name of a player standing out of position.
constexpr ui::Rgb kPlaceBack = 0x142848;
constexpr ui::Rgb kEmptyBack = 0x8C2232;
constexpr ui::Rgb kOutOfPosition = 0xFFB347;
constexpr ui::Rgb kWeakest = 0xFF7A59;

std::string ScreenName(const league::PlayerRecord& player) {
  return player.IsEmpty() ? std::string() : league::Show(player.PlayerName);
}

std::string StrengthText(const UnitStrength& s) {
  return "OV " + std::to_string(s.Overall) + "  OF " + std::to_string(s.Offense) + "  DF " +
         std::to_string(s.Defense);
}

// A bar of block characters, one eighth of a character per step: 0..99 as 0..12 characters.
std::string Bar(int value) {
  static const char* const kEighths[8] = {"",
                                          "\xE2\x96\x8F",
                                          "\xE2\x96\x8E",
                                          "\xE2\x96\x8D",
                                          "\xE2\x96\x8C",
                                          "\xE2\x96\x8B",
                                          "\xE2\x96\x8A",
                                          "\xE2\x96\x89"};
  // Counts in eighths of a character, so 99 gives 96 eighths (12 full blocks). A value of 60 gives
  // 5760 / 99 = 58 eighths, which is 7 full blocks and a two-eighths block.
  const int eighths = value * 12 * 8 / 99;
  std::string bar;
  // One full block for each 8 eighths; then the partial block for the remainder, taken from
  // kEighths.
  for (int i = 0; i < eighths / 8; ++i) bar += "\xE2\x96\x88";
  return bar + kEighths[eighths % 8];
}

std::string Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return std::string(text);
}

}  // namespace

Lines::Lines(app::Session& session, ui::Form& form, ui::Toolkit& toolkit)
    : session_(session),
      form_(form),
      toolkit_(toolkit),
      title_(form.GetLabel(ctl::kTitle)),
      list_(form.GetTable(ctl::kList)),
      optEven_(form.GetOption(ctl::kEven)),
      optPP_(form.GetOption(ctl::kPowerPlay)),
      optPK_(form.GetOption(ctl::kPenaltyKill)),
      assignedTo_(form.GetLabel(ctl::kAssignedCaption, ctl::kAssignedCaptionIndex)),
      lineString_(form.GetLabel(ctl::kAssignments)),
      panel_(app::BindPlayerPanel(form)),
      txtLnOverall_(form.GetText(ctl::kAverageOverall)),
      checkList_(form.GetTable(ctl::kCheckList)),
      checkCaption_(form.GetLabel(ctl::kCheckCaption)),
      condition_(form.GetText(ctl::kCondition)) {
  // Ties the form's control counts to the grid: one place label per cell and one glance row per
  // unit row, so the fixed arrays below cannot overrun.
  static_assert(ctl::kPlaceCount == kCells && ctl::kGlanceRowCount == kUnitRows);
  form_.SetCaption(kTitle);
  form_.GetLabel(ctl::kListCaption).SetCaption("Select Player");
  form_.GetLabel(ctl::kGoalieCaption).SetCaption("Goalie");
  form_.GetLabel(ctl::kExtraCaption).SetCaption("Extra Skaters");
  form_.GetLabel(ctl::kAverageCaption).SetCaption("Line Average");
  assignedTo_.SetCaption("Assigned to");
  lineString_.SetCaption(kNoAssignments);
  lineString_.SetToolTip(kNotationTip);
  panel_.Name.SetVisible(false);

  // Name, position, overall rating and the number of places he holds; rows
  // leave by drag and drop for the places.
  list_.SetColumns(ui::Captions<ListRow>(kListColumns));
  list_.SetNameColumn(ListColumnIndex(kPlayerColumn));
  list_.Configure(false, true);
  list_.OnClick = [this] { ListClick(); };
  list_.OnDblClick = [this] { ListDblClick(); };
  title_.OnClick = [this] { TitleClick(); };

  for (int i = 0; i < ctl::kFilterCount; ++i) {
    auto& filter = form_.GetCheck(ctl::kFilters, i);
    filter.SetCaption(kFilterCaptions[i]);
    filter.SetValue(true);
    // Any filter change rebuilds the whole list, since hidden positions are left out rather than
    // greyed.
    filter.OnClick = [this] { AddPlayers(); };
    filters_[i] = &filter;
  }

  optEven_.SetCaption("Even Strength");
  optPP_.SetCaption("Power Play");
  optPK_.SetCaption("Penalty Kill");
  optEven_.SetValue(true);
  optPP_.SetValue(false);
  optPK_.SetValue(false);
  optEven_.OnClick = [this] { ShowView(View::Even); };
  optPP_.OnClick = [this] { ShowView(View::PowerPlay); };
  optPK_.OnClick = [this] { ShowView(View::PenaltyKill); };

  for (int i = 0; i < ctl::kUnitCount; ++i) {
    auto& unitTitle = form_.GetLabel(ctl::kUnitTitles, i);
    // These titles hold only until ShowView, which rewrites them for whichever view is chosen.
    unitTitle.SetCaption("Even Strength Line " + std::to_string(i + 1));
    unitTitles_[i] = &unitTitle;
  }
  for (int i = 0; i < ctl::kPositionCaptionCount; ++i) {
    auto& caption = form_.GetLabel(ctl::kPositionCaptions, i);
    // The i % 5 repeats the five even-strength captions over both caption rows.
    caption.SetCaption(kFiveCaptions[i % 5]);
    positionCaptions_[i] = &caption;
  }
  for (int n = 0; n < kCells; ++n) {
    auto& cell = form_.GetLabel(ctl::kPlaces, n);
    cell.SetBold(true);
    // Each handler captures its own cell index n by value, so one shared method serves all the
    // places.
    cell.OnClick = [this, n] { CellClick(n); };
    cell.OnKeyDown = [this, n](int key) { CellKey(n, key); };
    cell.SetDragDrop(true);
    cell.OnDropRows = [this, n](ui::Table& source, const std::vector<int>& rows) {
      DropRows(n, source, rows);
    };
    cell.OnDropLabel = [this, n](ui::Label& source) { DropPlace(n, source); };
    cells_[n] = &cell;
    // The mark beside each place shows a player's own position when he stands out of position;
    // ShowAtAGlance sets it.
    positionMarks_[n] = &form_.GetLabel(ctl::kPlaceMarks, n);
  }
  for (int k = 0; k < ctl::kUnitCount; ++k)
    unitStrength_[k] = &form_.GetLabel(ctl::kUnitStrengths, k);
  form_.GetLabel(ctl::kGlanceCaption).SetCaption("Units at a Glance");
  const char* const glanceColumns[ctl::kGlanceColumnCount] = {"Unit", "OV", "OF", "DF", "Overall"};
  for (int c = 0; c < ctl::kGlanceColumnCount; ++c)
    form_.GetLabel(ctl::kGlanceColumns, c).SetCaption(glanceColumns[c]);
  const auto codes = LineCodes();
  for (int r = 0; r < kUnitRows; ++r) {
    auto& row = glance_[r];
    row = {&form_.GetLabel(ctl::kUnitCodes, r), &form_.GetLabel(ctl::kUnitOverall, r),
           &form_.GetLabel(ctl::kUnitOffence, r), &form_.GetLabel(ctl::kUnitDefence, r),
           &form_.GetLabel(ctl::kUnitBars, r)};
    // The unit codes are set once here; the figures beside them change in ShowAtAGlance.
    row.Code->SetCaption(codes[r]);
  }
  for (int k = 0; k < league::kSkillCount; ++k) {
    auto& average = form_.GetText(ctl::kAverageSkills, k);
    average.SetLocked(true);  // nothing reads the averages back
    txtLnAvgRating_[k] = &average;
  }
  txtLnOverall_.SetLocked(true);

  auto& cmdAuto = form_.GetButton(ctl::kAuto);
  auto& cmdLoad = form_.GetButton(ctl::kLoadLines);
  auto& cmdSave = form_.GetButton(ctl::kSaveLines);
  auto& cmdExit = form_.GetButton(ctl::kExit);
  cmdAuto.SetCaption("Auto");
  cmdLoad.SetCaption("Load Lines");
  cmdSave.SetCaption("Save Lines");
  cmdExit.SetCaption("Exit");
  cmdAuto.OnClick = [this] { AutoClick(); };
  cmdLoad.OnClick = [this] { LoadLinesClick(); };
  cmdSave.OnClick = [this] { SaveLinesClick(); };
  cmdExit.OnClick = [this] { ExitClick(); };
  auto& cmdUndo = form_.GetButton(ctl::kUndo);
  auto& cmdRedo = form_.GetButton(ctl::kRedo);
  cmdUndo.SetCaption("Undo");
  cmdRedo.SetCaption("Redo");
  cmdUndo.OnClick = [this] { UndoClick(); };
  cmdRedo.OnClick = [this] { RedoClick(); };
  form_.OnUnload = [this] { Unload(); };
  // Closing the window asks Leave, so a Cancel or a failed save keeps it open. Unload then only
  // warns when changes remain.
  form_.OnQueryUnload = [this] { return Leave(); };

  auto& cmdCheck = form_.GetButton(ctl::kCheckLines);
  cmdCheck.SetCaption("Check Lines");
  cmdCheck.OnClick = [this] { CheckClick(); };
  checkCaption_.SetCaption("Check Lines");
  checkList_.SetColumns({"Place", "Problem"});
  checkList_.Configure(false, false);
  checkList_.OnClick = [this] { ProblemChosen(false); };
  checkList_.OnDblClick = [this] { ProblemChosen(true); };
  form_.GetLabel(ctl::kConditionCaption).SetCaption("Tired below");
  condition_.SetText(std::to_string(session_.ConditionThreshold));
  condition_.SetToolTip("Check Lines reports a player whose condition is below this");
  condition_.OnKeyPress = [this](int key) {
    if (key == ui::kKeyEnter) ConditionEntered();
  };
  // Enter and leaving the box both commit the threshold, and ConditionEntered ignores a value that
  // has not changed.
  condition_.OnLostFocus = [this] { ConditionEntered(); };

  form_.GetMenu(ctl::kCopyLines).OnClick = [this] { CopyClick(); };
  form_.GetMenu(ctl::kPrint).OnClick = [this] { PrintClick(); };
  form_.GetMenu(ctl::kExportPdf).OnClick = [this] { ExportPdfClick(); };

  // Every player's assignment text starts as kNoAssignments until RefreshAssignments reads the
  // grid.
  assignmentText_.fill(kNoAssignments);
}

void Lines::Load() {
  const auto& team = session_.Teams[session_.CurrentTeam];
  title_.SetCaption("Lines for " + league::Show(team.TeamName));
  // The window edits a copy of the team's lines. opening_ keeps the copy as it opened, so
  // GridReplaced can tell when Undo has brought the grid back.
  grid_ = team.Lines;
  opening_ = grid_;
  imported_ = false;

  AddPlayers();
  // Making the first row current works as clicking it, so the panel below shows that player.
  if (list_.RowCount() > 0) list_.SetCurrentRow(0);  // as a click on it
  DisplayLines();
  RefreshAssignments();

  // No current, selected row means no game-roster player passed the filters, which is reported
  // rather than leaving the panel blank.
  const int selected = SelectedPlayer();
  if (selected < 0) {
    (void)toolkit_.MsgBox("There are not enough players. Set roster first", "Roster warning",
                          ui::Icon::Information, ui::Buttons::Ok);
  } else {
    ShowPlayer(selected);
  }
  ShowAtAGlance();
  ShowUndoState();
  // The helpers above never mark a change, so the window opens with nothing to keep.
  linesChanged_ = false;
}

league::PlayerRecord& Lines::Player(int index) { return session_.TeamSlots[kSlot].Places[index]; }

// The first grid row of the view's four units: rows 0..3 for even strength, 4..7 for the power
// play and 8..11 for the penalty kill.
int Lines::BaseRow() const {
  switch (view_) {
    case View::PowerPlay:
      return 4;
    case View::PenaltyKill:
      return 8;
    case View::Even:
      break;
  }
  return 0;
}

int Lines::SelectedPlayer() const {
  // A sorted list keeps its rows in another order than they were added: the row's
  // own data names the player.
  // A row that is current but no longer selected (a Ctrl+click cleared it)
  // names nobody.
  const int index = list_.CurrentRow();
  if (index < 0 || index >= list_.RowCount() || !list_.Selected(index)) return -1;
  // RowData is the roster index AddPlayers stored with the row, so it stays right after sorting.
  return list_.RowData(index);
}

void Lines::AddPlayers() {
  list_.Clear();
  listToPlayer_.clear();
  for (int i = 0; i < league::kRosterPlaces; ++i) {
    const auto& player = Player(i);
    // Only game-roster players are offered; scratches and farm players never reach the list.
    if (player.IsEmpty() || league::Assignment(player.Status) != league::kGameRoster) continue;
    // Positions above the goalie are skipped before filters_ is indexed, so the index stays within
    // its five entries.
    if (player.Position > league::kGoalie || !filters_[player.Position]->Value()) continue;
    const auto texts = ui::TextsOf<ListRow>(
        kListColumns, ListRow{&player, CellsHeld(grid_, i), session_.ConditionThreshold});
    list_.AddRow(texts.Cells, i, texts.Keys, texts.Tips, texts.Warn);
    listToPlayer_.push_back(i);
  }
}

void Lines::RefreshAssignments() { assignmentText_ = ReadLineAssgts(grid_); }

void Lines::DisplayLines() {
  auto nameIn = [this](league::Byte cell) {
    // Only a cell holding a player index is looked up; any other value shows as an empty name.
    return HoldsPlayer(cell) ? ScreenName(Player(cell)) : std::string();
  };
  const int base = BaseRow();
  for (int k = 0; k < 4; ++k) {
    // Cell 5k + j shows row base + k, column j; in the power-play view, cell 7 shows row 5, column
    // 2.
    for (int j = 0; j < 5; ++j) cells_[5 * k + j]->SetCaption(nameIn(grid_.At(base + k, j)));
  }
  for (int j = 0; j < 3; ++j) cells_[kGoalieCell + j]->SetCaption(nameIn(grid_.At(kSpareRow, j)));
}

void Lines::ShowPlayer(int p) {
  const auto& player = Player(p);
  // An empty roster record leaves the assignment text and the panel as they were.
  if (player.IsEmpty()) return;
  lineString_.SetCaption(assignmentText_[p]);
  panel_.Show(player);
}

void Lines::FocusLine(int row) {
  // row % 4 picks the title within the view, so row 5 bolds the second title.
  for (int i = 0; i < 4; ++i) unitTitles_[i]->SetBold(i == row % 4);
  // ShowLineAverages stores the row in averagesRow_, which lets GridReplaced refresh the same
  // averages after Undo or Redo.
  ShowLineAverages(row);
}

void Lines::ShowLineAverages(int row) {
  averagesRow_ = row;
  const UnitAverages averages = LineAverages(grid_, session_.TeamSlots[kSlot], row);
  for (std::size_t k = 0; k < txtLnAvgRating_.size(); ++k)
    txtLnAvgRating_[k]->SetText(std::to_string(averages.Skills[k]));
  txtLnOverall_.SetText(std::to_string(averages.Overall));
}

// Maps a place label to its grid cell for the current view. For example, n = 21 gives the spare
// row, column 1, and in the penalty-kill view n = 13 gives row 10, column 3. The result is
// CellUsed's verdict on that row and column, so hidden places answer false.
bool Lines::CellOf(int n, int& row, int& column) const {
  if (n < 0 || n >= kCells) return false;
  if (n >= kGoalieCell) {
    row = kSpareRow;
    column = n - kGoalieCell;
  } else {
    row = BaseRow() + n / 5;
    column = n % 5;
  }
  return CellUsed(row, column);
}

void Lines::ShowAtAGlance() {
  const auto& slot = session_.TeamSlots[kSlot];
  std::array<UnitStrength, kUnitRows> strength{};
  // The strength of all twelve unit rows is computed, not just the shown view's, because the
  // glance panel lists every unit.
  for (int r = 0; r < kUnitRows; ++r) strength[r] = StrengthOf(grid_, slot, r);

  for (int k = 0; k < 4; ++k) {
    // The four strength labels beside the units show the current view's units only.
    unitStrength_[k]->SetCaption(StrengthText(strength[BaseRow() + k]));
  }

  // The weakest unit of each kind (even strength, power play, penalty kill) stands out.
  for (int group = 0; group < 3; ++group) {
    // Scans the four units of a group from its first row; ties keep the earlier row. With overalls
    // 70, 65, 65 and 72, the weakest is the second unit and the strongest the fourth.
    int weakest = 4 * group, strongest = 4 * group;
    for (int r = 4 * group + 1; r < 4 * group + 4; ++r) {
      const int overall = strength[r].Overall;
      if (overall < strength[weakest].Overall) weakest = r;
      if (overall > strength[strongest].Overall) strongest = r;
    }
    // Four equal units have no weakest.
    if (strength[weakest].Overall == strength[strongest].Overall) weakest = -1;
    for (int r = 4 * group; r < 4 * group + 4; ++r) {
      const auto& figures = strength[r];
      const auto& row = glance_[r];
      row.Overall->SetCaption(std::to_string(figures.Overall));
      row.Offense->SetCaption(std::to_string(figures.Offense));
      row.Defense->SetCaption(std::to_string(figures.Defense));
      row.Bar->SetCaption(Bar(figures.Overall));
      const ui::Rgb color = r == weakest ? kWeakest : ui::kWhite;
      // Only the code, the overall and the bar take the warning colour; the offense and defense
      // figures stay as they are.
      for (ui::Label* label : {row.Code, row.Overall, row.Bar}) label->SetColor(color);
      row.Code->SetToolTip(r == weakest ? "The weakest of these four units" : "");
    }
  }

  for (int n = 0; n < kCells; ++n) {
    auto& cell = *cells_[n];
    auto& mark = *positionMarks_[n];
    int row = 0, column = 0;
    league::Byte p = league::kNoPlayer;
    const bool used = CellOf(n, row, column);
    if (used) p = grid_.At(row, column);
    // Only a real player in a used place can be out of position; empty and hidden places never
    // are.
    const bool out = used && HoldsPlayer(p) && !Player(p).IsEmpty() &&
                     OutOfPosition(row, column, Player(p).Position);
    // Only a used place holding kNoPlayer is painted as empty; hidden places keep the normal
    // background.
    cell.SetBackColor(used && p == league::kNoPlayer ? kEmptyBack : kPlaceBack);
    cell.SetColor(out ? kOutOfPosition : ui::kWhite);
    // The mark shows the player's own position code, without leading spaces.
    mark.SetCaption(out ? Trimmed(league::PositionCode(Player(p).Position)) : "");
    mark.SetColor(kOutOfPosition);
    // A screen reader names the place by its unit and position, then its player.
    std::string spoken;
    if (used) {
      const bool held = HoldsPlayer(p) && !Player(p).IsEmpty();
      spoken = league::UnitName(row) + ", " + league::PlaceName(row, column) + ", " +
               (held ? league::ToScreen(league::Condense(Player(p).PlayerName.Raw())) : "empty");
    }
    // A hidden place gets an empty accessible name, so a screen reader does not announce it.
    cell.SetAccessibleName(spoken);
  }

  // The list says how many places each player holds.
  const int placesColumn = ListColumnIndex(kPlacesColumn);
  for (int r = 0; r < list_.RowCount(); ++r) {
    const std::string held = std::to_string(CellsHeld(grid_, list_.RowData(r)));
    // Only cells whose count changed are rewritten, so an unchanged list is left alone.
    if (list_.Cell(r, placesColumn) != held) list_.SetCell(r, placesColumn, held);
  }

  // A view button says how many places of its units are empty.
  ui::Toggle* options[] = {&optEven_, &optPP_, &optPK_};
  for (int v = 0; v < 3; ++v) {
    int empty = 0;
    for (int r = 4 * v; r < 4 * v + 4; ++r) {
      // Counts kNoPlayer across each row's UnitSize places. With three empty penalty-kill places,
      // the button reads "Penalty Kill (3)".
      for (int j = 0; j < UnitSize(r); ++j) empty += grid_.At(r, j) == league::kNoPlayer ? 1 : 0;
    }
    std::string caption = kViewCaptions[v];
    if (empty > 0) caption += " (" + std::to_string(empty) + ")";
    options[v]->SetCaption(caption);
    options[v]->SetToolTip(empty > 0 ? std::to_string(empty) + " empty places" : "");
  }

  // The problem list is recomputed on every refresh only after Check Lines or Save Lines has shown
  // it.
  if (checkShown_) ShowProblems(CheckLines(grid_, slot, session_.ConditionThreshold));
}

void Lines::CellKey(int n, int key) {
  if (key == ui::kKeyDelete) {
    EmptyPlace(n);
    return;
  }
  auto shown = [this](int m) {
    int row = 0, column = 0;
    return CellOf(m, row, column);
  };
  int target = -1;
  switch (key) {
    case ui::kKeyDown:
      // Down moves to the next shown place in index order, skipping hidden ones; Up does the same
      // backwards.
      for (int m = n + 1; m < kCells && target < 0; ++m)
        if (shown(m)) target = m;
      break;
    case ui::kKeyUp:
      for (int m = n - 1; m >= 0 && target < 0; --m)
        if (shown(m)) target = m;
      break;
    case ui::kKeyRight:  // to the unit beside, the goalie to the extra skaters
      // Units 0 and 2 (n / 5 even) move right to the unit beside them, so cell 2 goes to cell 7.
      // Left reverses this, and either extra skater moves left to the goalie.
      if (n < kGoalieCell && (n / 5) % 2 == 0) target = n + 5;
      if (n == kGoalieCell) target = kGoalieCell + 1;
      break;
    case ui::kKeyLeft:
      if (n < kGoalieCell && (n / 5) % 2 == 1) target = n - 5;
      if (n > kGoalieCell) target = kGoalieCell;
      break;
    default:
      break;
  }
  // A target hidden in this view is ignored, so the focus never lands on an invisible place.
  if (target >= 0 && shown(target)) cells_[target]->SetFocus();
}

void Lines::EmptyPlace(int n) {
  int row = 0, column = 0;
  // A hidden or already empty place changes nothing, and no undo entry is pushed.
  if (!CellOf(n, row, column) || grid_.At(row, column) == league::kNoPlayer) return;
  Remember();
  grid_.At(row, column) = league::kNoPlayer;
  cells_[n]->SetCaption("");
  linesChanged_ = true;
  // Emptying a goalie or extra place shows the first unit's averages, as Place does.
  FocusLine(row == kSpareRow ? 0 : row);
  RefreshAssignments();
  const int selected = SelectedPlayer();
  if (selected >= 0) ShowPlayer(selected);
  ShowAtAGlance();
}

void Lines::FocusFirstEmpty() {
  auto firstEmpty = [this] {
    for (int n = 0; n < kCells; ++n) {
      int row = 0, column = 0;
      if (CellOf(n, row, column) && grid_.At(row, column) == league::kNoPlayer) return n;
    }
    return -1;
  };
  int n = firstEmpty();
  // The current view is searched first, then each view in turn, switching views until an empty
  // place turns up. When none is found, the window is left on the penalty-kill view.
  for (const View view : {View::Even, View::PowerPlay, View::PenaltyKill}) {
    if (n >= 0) break;
    ShowView(view);
    n = firstEmpty();
  }
  if (n >= 0) cells_[n]->SetFocus();
}

void Lines::ShowView(View view) {
  view_ = view;
  // The chosen button first: an exclusive group may refuse to lose its only checked one.
  ui::Toggle* options[] = {&optEven_, &optPP_, &optPK_};
  ui::Toggle* chosen = options[static_cast<int>(view)];
  chosen->SetValue(true);
  for (ui::Toggle* option : options)
    if (option != chosen) option->SetValue(false);

  auto setTitles = [this](const std::array<std::string, 4>& titles) {
    for (std::size_t i = 0; i < 4; ++i) unitTitles_[i]->SetCaption(titles[i]);
  };
  auto setCaptions = [this](const std::array<const char*, 10>& captions) {
    for (std::size_t i = 0; i < 10; ++i) positionCaptions_[i]->SetCaption(captions[i]);
  };
  // Hides the listed cells among 0..19 and shows the rest; the goalie and extra cells are never
  // touched here.
  auto showCells = [this](std::initializer_list<int> hidden) {
    for (int n = 0; n < 20; ++n) {
      bool show = true;
      for (const int h : hidden) show = show && n != h;
      cells_[n]->SetVisible(show);
    }
  };

  switch (view) {
    case View::Even:
      showCells({});
      setTitles({"Even Strength Line 1", "Even Strength Line 2", "Even Strength Line 3",
                 "Even Strength Line 4"});
      setCaptions({"C", "LW", "RW", "D", "D", "C", "LW", "RW", "D", "D"});
      FocusLine(0);
      break;
    case View::PowerPlay:
      // The 4-on-3 units use four places, so the last place of units 2 and 3 (cells 14 and 19) is
      // hidden.
      showCells({14, 19});
      setTitles(
          {"PP Line 1 (5 on 4)", "PP Line 2 (5 on 4)", "PP Line 1 (4 on 3)", "PP Line 2 (4 on 3)"});
      setCaptions({"C", "LW", "RW", "D", "D", "C", "W", "D", "D", ""});
      // Bolds the first power-play title and shows row 4's averages.
      FocusLine(4);
      break;
    case View::PenaltyKill:
      // The bold title and the averages stay as they were.
      showCells({4, 9, 13, 14, 18, 19});
      setTitles(
          {"PK Line 1 (4 on 5)", "PK Line 2 (4 on 5)", "PK Line 1 (3 on 5)", "PK Line 2 (3 on 5)"});
      setCaptions({"C", "W", "D", "D", "", "C", "D", "D", "", ""});
      break;
  }
  DisplayLines();
  ShowAtAGlance();
}

void Lines::TitleClick() {
  // Clicking the title redraws everything from grid_ without changing it.
  DisplayLines();
  RefreshAssignments();
  const int selected = SelectedPlayer();
  if (selected >= 0) ShowPlayer(selected);
  ShowAtAGlance();
}

void Lines::ListClick() {
  const int selected = SelectedPlayer();
  if (selected < 0) return;
  session_.CurrentPlayer = selected;
  assignedTo_.SetCaption(league::ToScreen(league::Condense(Player(selected).PlayerName.Raw())) +
                         " is assigned to:");
  ShowPlayer(selected);
}

void Lines::ListDblClick() {
  const int selected = SelectedPlayer();
  if (selected < 0) return;
  session_.CurrentPlayer = selected;
  ShowPlayer(selected);
  const bool wasReleased = Player(selected).Released == 1;
  toolkit_.ShowModal(ui::WindowId::PlayerInfo);
  // Only a player who went from unreleased to released inside the info window is added, so a
  // second visit does not add him again.
  if (wasReleased || Player(selected).Released != 1) return;
  // The mark lives in slot 0: keeping the line changes writes it to the team,
  // and the roster editor's next keep moves the player to the pool.
  released_.push_back(selected);
  (void)toolkit_.MsgBox(
      league::ToScreen(league::Condense(Player(selected).PlayerName.Raw())) +
          " is marked for release. He goes to the player pool when the game roster is next "
          "kept.\nKeep the line changes on leaving this window to keep the mark.",
      "Release Player", ui::Icon::Information, ui::Buttons::Ok);
}

void Lines::CellClick(int n) {
  const int p = SelectedPlayer();
  // The name placed is the text of the current row's Player cell, as the list shows it.
  if (p < 0) return;
  (void)Place(n, p, list_.Cell(list_.CurrentRow(), ListColumnIndex(kPlayerColumn)));
}

// Puts roster index p in place n. A goalie can only go to the goalie cell and skaters only to the
// other places. A skater already anywhere in the same unit row is refused. A refusal returns false
// before Remember, so it leaves no undo entry. For example, p = 7 dropped on cell 12 in the
// power-play view goes to row 6, column 2.
bool Lines::Place(int n, int p, const std::string& shown, bool showPlaced) {
  const bool goalie = Player(p).Position == league::kGoalie;
  int row = kSpareRow, column = n - kGoalieCell;
  int focusRow = 0;  // a placement in row 12 shows the first unit
  if (n < kGoalieCell) {
    if (goalie) return false;
    row = BaseRow() + n / 5;
    column = n % 5;
    // Scans every column of the row, hidden ones included, so a player cannot stand twice in one
    // unit.
    for (int c = 0; c < LineGrid::kColumns; ++c) {
      if (grid_.At(row, c) == p) return false;
    }
    focusRow = row;
  } else if (n == kGoalieCell) {
    if (!goalie) return false;
  } else {
    if (goalie) return false;
  }
  Remember();
  grid_.At(row, column) = static_cast<league::Byte>(p);
  cells_[n]->SetCaption(shown);
  linesChanged_ = true;
  FocusLine(focusRow);
  RefreshAssignments();
  // DropPlace passes false, so the panel keeps the player selected in the list rather than the one
  // that was moved.
  if (showPlaced) ShowPlayer(p);
  ShowAtAGlance();
  return true;
}

void Lines::DropRows(int n, ui::Table& source, const std::vector<int>& rows) {
  // Only a single row dragged from this list is accepted; drops from other tables or of several
  // rows are ignored.
  if (&source != &list_ || rows.size() != 1) return;
  const int row = rows.front();
  if (row < 0 || row >= list_.RowCount()) return;
  (void)Place(n, list_.RowData(row), list_.Cell(row, ListColumnIndex(kPlayerColumn)));
}

void Lines::DropPlace(int n, ui::Label& source) {
  int from = -1;
  // A label that is not one of the places leaves from at -1, and the check below drops it.
  for (int m = 0; m < kCells; ++m)
    if (cells_[m] == &source) from = m;
  // A press that wandered a few pixels before its release, inside its place:
  // the GM clicked.
  if (from == n) return CellClick(n);
  int fromRow = 0, fromColumn = 0, toRow = 0, toColumn = 0;
  if (from < 0 || !CellOf(from, fromRow, fromColumn) || !CellOf(n, toRow, toColumn)) return;
  const league::Byte moving = grid_.At(fromRow, fromColumn);
  if (!HoldsPlayer(moving)) return;
  // Across units the player is copied: Place fills the target and the source place keeps him.
  if (fromRow != toRow) {
    // The selected player stays the one shown everywhere, as after a swap.
    if (Place(n, moving, ScreenName(Player(moving)), false)) {
      const int selected = SelectedPlayer();
      if (selected >= 0) ShowPlayer(selected);
    }
    return;
  }
  // One unit: the two change places, when each may stand in the other's place.
  const league::Byte other = grid_.At(toRow, toColumn);
  // An empty place fits anywhere; otherwise the goalie cell needs a goalie and every other place
  // needs a skater.
  auto fits = [this](league::Byte p, int cell) {
    if (!HoldsPlayer(p)) return true;
    const bool goalie = Player(p).Position == league::kGoalie;
    return cell == kGoalieCell ? goalie : !goalie;
  };
  if (!fits(moving, n) || !fits(other, from)) return;
  Remember();
  grid_.At(toRow, toColumn) = moving;
  // Within one unit the two places trade contents; an empty target leaves the source empty.
  grid_.At(fromRow, fromColumn) = other;
  linesChanged_ = true;
  DisplayLines();
  FocusLine(toRow == kSpareRow ? 0 : toRow);
  RefreshAssignments();
  const int selected = SelectedPlayer();
  if (selected >= 0) ShowPlayer(selected);
  ShowAtAGlance();
}

void Lines::Remember() {
  // The grid is saved before the caller changes it, so one Undo restores exactly the state before
  // the edit.
  undo_.Push(grid_);
  ShowUndoState();
}

void Lines::UndoClick() {
  // Undo is given the current grid and hands back the one to restore, or nothing when there is
  // none.
  if (auto before = undo_.Undo(grid_)) {
    grid_ = *before;
    GridReplaced();
  }
}

void Lines::RedoClick() {
  if (auto after = undo_.Redo(grid_)) {
    grid_ = *after;
    GridReplaced();
  }
}

void Lines::GridReplaced() {
  // Exit asks whether to keep a grid that differs from what the team holds;
  // back where the window opened there is nothing to keep, unless a lines file
  // also changed the roster choices.
  linesChanged_ = imported_ || !(grid_ == opening_);
  DisplayLines();
  RefreshAssignments();
  // averagesRow_ stays negative until some line has been focused, and then there are no averages
  // to refresh.
  if (averagesRow_ >= 0) ShowLineAverages(averagesRow_);
  const int selected = SelectedPlayer();
  if (selected >= 0) ShowPlayer(selected);
  ShowAtAGlance();
  ShowUndoState();
}

void Lines::ShowUndoState() {
  form_.GetButton(ctl::kUndo).SetEnabled(undo_.CanUndo());
  form_.GetButton(ctl::kRedo).SetEnabled(undo_.CanRedo());
}

void Lines::AutoClick() {
  int fit = 0;
  for (const auto& player : session_.TeamSlots[kSlot].Places) {
    if (player.Status == kFitDressed) ++fit;
  }
  // The count must be exactly 20 fit, dressed players; any other number stops Auto with a message.
  if (fit != kPlayersForAuto) {
    (void)toolkit_.MsgBox("There are only " + std::to_string(fit) + " players on the roster." +
                              "\r" + "Set roster first",
                          "Auto Lines", ui::Icon::Information, ui::Buttons::Ok);
    return;
  }
  Remember();
  // AutoLines replaces the whole grid; the Remember above lets Undo bring back the old one.
  grid_ = AutoLines(session_.TeamSlots[kSlot]);
  RefreshAssignments();
  const int selected = SelectedPlayer();
  if (selected >= 0) ShowPlayer(selected);
  DisplayLines();
  ShowAtAGlance();
  linesChanged_ = true;
}

void Lines::LoadLinesClick() {
  // The assignment texts, the detail panel and the list keep describing the old
  // grid until the next refresh.
  if (ImportLinesSub(session_, toolkit_, kSlot, grid_) != ImportOutcome::Loaded) return;
  // The file's roster choices, waivers and transactions are saved already: a
  // grid from before the load could name players it no longer dresses, so the
  // load is where Undo stops.
  undo_.Clear();
  // The tooltip tells the GM why Undo no longer reaches grids from before the load.
  form_.GetButton(ctl::kUndo).SetToolTip(kUndoAfterLoadTip);
  ShowUndoState();
  DisplayLines();
  ShowAtAGlance();
  // imported_ keeps linesChanged_ set even if Undo later brings back the opening grid.
  linesChanged_ = true;
  imported_ = true;
}

void Lines::SaveLinesClick() {
  // The file goes to the commissioner as it is: its problems are said first.
  auto problems = CheckLines(grid_, session_.TeamSlots[kSlot], session_.ConditionThreshold);
  if (!problems.empty()) {
    // The problems stay on show, and are kept up to date, whatever the GM answers.
    checkShown_ = true;
    ShowProblems(std::move(problems));
    if (toolkit_.MsgBox("Save these lines anyway?", "Save Lines", ui::Icon::Question,
                        ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes)
      return;
  }
  (void)SaveLinesSub(session_, toolkit_, grid_);
}

void Lines::CheckClick() {
  checkShown_ = true;
  ShowProblems(CheckLines(grid_, session_.TeamSlots[kSlot], session_.ConditionThreshold));
  if (checkList_.RowCount() > 0) {
    checkList_.SetCurrentRow(0);
    checkList_.SetFocus();
  }
}

void Lines::ShowProblems(std::vector<LineProblem> problems) {
  const std::size_t count = problems.size();
  checkCaption_.SetCaption(count == 0   ? std::string("Check Lines: no problems found")
                           : count == 1 ? std::string("Check Lines: 1 problem")
                                        : "Check Lines: " + std::to_string(count) + " problems");
  checkCaption_.SetColor(count == 0 ? ui::kWhite : kWeakest);
  // When the same problems are already listed, the list is left alone and keeps its current row.
  if (problems == problems_ && checkList_.RowCount() == static_cast<int>(count)) return;
  problems_ = std::move(problems);
  checkList_.Clear();
  for (std::size_t i = 0; i < problems_.size(); ++i) {
    const auto& problem = problems_[i];
    const std::string place = PlaceName(problem.Row, problem.Column);
    // The problem text is taken after its first place.size() + 2 characters, the place name and a
    // two-character separator, so the Problem column does not repeat the place.
    checkList_.AddRow({place, problem.Text.substr(place.size() + 2)}, static_cast<int>(i));
  }
}

void Lines::ProblemChosen(bool focus) {
  const int row = checkList_.CurrentRow();
  if (row < 0 || row >= checkList_.RowCount()) return;
  const auto index = static_cast<std::size_t>(checkList_.RowData(row));
  if (index >= problems_.size()) return;
  const LineProblem problem = problems_[index];
  // A spare-row problem maps straight to the goalie or extra cells. Otherwise the view is switched
  // and the cell worked out: row 9, column 1 opens the penalty-kill view and gives cell 5 * (9 -
  // 8) + 1 = 6.
  int n = kGoalieCell + problem.Column;
  if (problem.Row != kSpareRow) {
    const View view = problem.Row < 4   ? View::Even
                      : problem.Row < 8 ? View::PowerPlay
                                        : View::PenaltyKill;
    if (view != view_) ShowView(view);
    // Called here because ShowView does not focus a line for the penalty-kill view.
    FocusLine(problem.Row);
    n = 5 * (problem.Row - BaseRow()) + problem.Column;
  }
  if (focus) cells_[n]->SetFocus();
}

void Lines::ConditionEntered() {
  const std::string text = condition_.Text();
  int value = -1;
  // Only one to three digits are accepted, so std::stoi cannot throw or overflow; the range 0..100
  // is checked next.
  if (!text.empty() && text.size() <= 3 &&
      text.find_first_not_of("0123456789") == std::string::npos)
    value = std::stoi(text);
  if (value >= 0 && value <= 100 && value != session_.ConditionThreshold) {
    session_.ConditionThreshold = value;
    if (checkShown_) ShowProblems(CheckLines(grid_, session_.TeamSlots[kSlot], value));
  }
  // The box is rewritten either way, so a rejected entry shows the threshold still in force.
  condition_.SetText(std::to_string(session_.ConditionThreshold));
}

void Lines::CopyClick() {
  const auto heading = app::HeadingOf(session_);
  const auto& slot = session_.TeamSlots[kSlot];
  // The plain text and the HTML go to the clipboard together, and the pasting program picks the
  // format.
  toolkit_.SetClipboard(LinesText(heading, grid_, slot), LinesHtml(heading, grid_, slot));
}

void Lines::PrintClick() {
  toolkit_.PrintPreview(LinesSheet(app::HeadingOf(session_), grid_, session_.TeamSlots[kSlot]));
}

void Lines::ExportPdfClick() {
  const auto heading = app::HeadingOf(session_);
  const ui::PrintDocument sheet = LinesSheet(heading, grid_, session_.TeamSlots[kSlot]);
  (void)app::ExportFile(session_, toolkit_,
                        {"Export PDF", "PDF Files|*.pdf|All Files|*.*", ".pdf",
                         heading.Team + " lines", "The lines sheet"},
                        [this, &sheet] { return toolkit_.PdfOf(sheet); });
}

void Lines::ExitClick() {
  if (Leave()) form_.Close();
}

bool Lines::Leave() {
  if (LinesChanged()) {
    // Keeping is the safe answer; Cancel goes back to the lines untouched.
    const ui::Answer keep = toolkit_.MsgBox("Keep Line Changes?", "Keep Changes", ui::Icon::None,
                                            ui::Buttons::YesNoCancel, ui::Answer::Yes);
    // Cancel keeps the window open with the grid and the release marks as they are.
    if (keep == ui::Answer::Cancel) return false;
    if (keep == ui::Answer::No) {
      // Answering No takes back every release mark made in this window, since they live in the
      // working slot.
      for (const int p : released_) Player(p).Released = 0;
    } else {
      // A release alone keeps the team's lines as they are, complete or not.
      if (linesChanged_ && LinesIncomplete(grid_)) {
        (void)toolkit_.MsgBox("Lines are not complete", kTitle, ui::Icon::Critical,
                              ui::Buttons::Ok);
        FocusFirstEmpty();
        return false;
      }
      // Changed lines go through TransferBuffer; when only a release changed, the team is saved
      // from the slot as it stands.
      const league::Status saved = linesChanged_ ? TransferBuffer(session_, grid_, kSlot)
                                                 : session_.SaveTeam(session_.CurrentTeam, kSlot);
      if (!saved) {
        // The team record holds the lines; the working files could not take them.
        (void)toolkit_.MsgBox("The lines could not be saved.\r" + saved.Message(), kTitle,
                              ui::Icon::Critical, ui::Buttons::Ok);
        return false;
      }
      // Either write changes the working copies, so the league is flagged as needing a save.
      session_.LeagueChanged = true;
    }
  }
  // Reached after No, after a successful keep, or when nothing changed, so a later close asks
  // nothing more.
  linesChanged_ = false;
  released_.clear();
  return true;
}

void Lines::Unload() {
  // Only changes still unkept when the form unloads are reported.
  if (!LinesChanged()) return;
  (void)toolkit_.MsgBox("Changes were not saved", kTitle, ui::Icon::Critical, ui::Buttons::Ok);
}

}  // namespace lines
