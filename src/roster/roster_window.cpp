/*
 * Runs the Set Game Roster window over team slot 0. The constructor wires each table, filter box,
 * button, menu item and panel box to a member, and Load builds the working copy, reads the waiver
 * marks and fills the tables. Each edit (a move button, a drop, the automatic roster, a protection
 * toggle) is wrapped in BeginChange and EndChange, which compare snapshots of the working copy and
 * the protection marks and push the earlier one onto the undo history. ListPlayers redraws all
 * three tables and the counts from the working copy. Leave asks whether to keep, commits through
 * TransferBuffer, then empties the line places of players no longer dressed.
 */
#include "roster/roster_window.h"

#include <string>
#include <vector>

#include "app/export.h"
#include "app/player_panel.h"
#include "league/line_places.h"
#include "league/text.h"
#include "ratings/ratings.h"
#include "roster/auto_roster.h"
#include "roster/renumber.h"
#include "roster/roster_sheet.h"
#include "roster/roster_window_controls.h"
#include "roster/transfer.h"
#include "roster/waivers.h"

namespace roster {

namespace {

namespace ctl = roster_window_controls;

// Title of the message boxes on the keep, commit and unload paths.
constexpr const char* kEditRoster = "Edit Roster";
// Counts that break a rule: a light red that reads on the dark backgrounds.
constexpr ui::Rgb kBroken = 0xFF7070;

// The button that moves a player one list towards `to` from `from` (adjacent lists).
int ButtonBetween(int from, int to) {
  // From the farm only button 3 moves a player, up to the scratches. From the scratches, button 1
  // goes towards the game list and button 2 towards the farm. Any other start is the game list,
  // where button 0 demotes. So a drop from farm to game steps with 3 and then with 1.
  if (from == Roster::kFarmList) return 3;
  if (from == Roster::kScratchList) return to == Roster::kGameList ? 1 : 2;
  return 0;
}

}  // namespace

// Changed is left out, so a change that sets rosterChanged_ but alters no status or mark adds no
// undo step.
bool Roster::Snapshot::operator==(const Snapshot& other) const {
  return Work.WorkStatus == other.Work.WorkStatus && Work.OldStatus == other.Work.OldStatus &&
         Protected == other.Protected;
}

Roster::Roster(app::Session& session, ui::Form& form, ui::Toolkit& toolkit, ui::OpenRequest request)
    : session_(session),
      form_(form),
      toolkit_(toolkit),
      request_(request),
      protect_(form.GetCheck(ctl::kProtect)),
      title_(form.GetLabel(ctl::kTitle)),
      status_(form.GetLabel(ctl::kStatus)),
      panel_(app::BindPlayerPanel(form)),
      undo_(form.GetButton(ctl::kUndo)),
      redo_(form.GetButton(ctl::kRedo)) {
  // Ties the form's control arrays to this class: three tables, one filter per position, and one
  // count label per Count value (kProCount + 1, seven labels).
  static_assert(ctl::kListCount == 3 && ctl::kFilterCount == kPositions &&
                ctl::kCountCount == kProCount + 1);
  // Each table's row data is the roster place, so every handler maps a row back to Slot().Places
  // through RowData.
  for (int k = 0; k < ctl::kListCount; ++k) {
    auto& list = form.GetTable(ctl::kLists, k);
    list.SetColumns(ui::Captions<RosterRow>(kRosterColumns));
    list.Configure(true, true);
    list.CompareAsText(RosterColumnIndex(kNameColumn));
    list.SortBy(RosterColumnIndex(kNameColumn), true);
    list.OnClick = [this, k] { ClickEntry(k); };
    list.OnDblClick = [this, k] { DoubleClickEntry(k); };
    // The table under the drop is k; Drop finds the source table by comparing pointers, and the
    // third argument is ignored.
    list.OnDrop = [this, k](ui::Table& source, const std::vector<int>& rows, int) {
      Drop(k, source, rows);
    };
    lists_[k] = &list;
  }
  for (int k = 0; k < kPositions; ++k) {
    auto& filter = form.GetCheck(ctl::kFilters, k);
    filter.OnClick = [this] { ListPlayers(); };
    filters_[k] = &filter;
  }
  protect_.OnClick = [this] { ListPlayers(); };
  for (int b = 0; b < ctl::kMoveCount; ++b)
    form.GetButton(ctl::kMove, b).OnClick = [this, b] { Move(b); };
  form.GetButton(ctl::kAuto).OnClick = [this] { Auto(); };
  form.GetButton(ctl::kExit).OnClick = [this] { Exit(); };
  undo_.OnClick = [this] { Undo(); };
  redo_.OnClick = [this] { Redo(); };
  panel_.Name.OnKeyPress = [this](int key) {
    if (key == ui::kKeyEnter) NameEnter();
  };
  for (int k = 0; k < league::kSkillCount; ++k) {
    auto& box = *panel_.Skills[k];
    box.OnKeyPress = [this, k](int key) {
      if (key == ui::kKeyEnter) RatingEnter(k);
    };
    // Leaving a skill box without Enter redraws the panel from the stored player, which discards
    // the typed text.
    box.OnLostFocus = [this] {
      if (playerShown_) ShowPlayer(session_.CurrentPlayer);
    };
  }
  form.OnUnload = [this] { Unload(); };
  form.OnQueryUnload = [this] { return Leave(); };
  form.GetMenu(ctl::kCopyRoster).OnClick = [this] { CopyClick(); };
  form.GetMenu(ctl::kPrint).OnClick = [this] { PrintClick(); };
  form.GetMenu(ctl::kExportPdf).OnClick = [this] { ExportPdfClick(); };
  form.GetMenu(ctl::kExportRoster).OnClick = [this] { ExportRosterClick(); };
}

// Text and HTML are both built from work_, so the clipboard shows moves that are not yet kept.
void Roster::CopyClick() {
  const auto heading = app::HeadingOf(session_);
  toolkit_.SetClipboard(RosterText(heading, Slot(), work_), RosterHtml(heading, Slot(), work_));
}

void Roster::PrintClick() {
  toolkit_.PrintPreview(RosterSheet(app::HeadingOf(session_), Slot(), work_));
}

// The lambda holds sheet by reference; this is sound only because ExportFile calls it before this
// method returns.
void Roster::ExportPdfClick() {
  const auto heading = app::HeadingOf(session_);
  const ui::PrintDocument sheet = RosterSheet(heading, Slot(), work_);
  (void)app::ExportFile(session_, toolkit_,
                        {"Export PDF", "PDF Files|*.pdf|All Files|*.*", ".pdf",
                         heading.Team + " roster", "The roster sheet"},
                        [this, &sheet] { return toolkit_.PdfOf(sheet); });
}

void Roster::ExportRosterClick() {
  (void)app::ExportFile(session_, toolkit_,
                        {"Export Roster", "CSV Files|*.csv|All Files|*.*", ".csv",
                         app::HeadingOf(session_).Team + " roster", "The roster"},
                        [this] { return RosterCsv(Slot(), work_); });
}

app::TeamSlot& Roster::Slot() { return session_.TeamSlots[0]; }

// Null when CurrentPlayer is outside 0..kRosterPlaces-1, for example -1 with no player chosen.
league::PlayerRecord* Roster::Current() {
  const int place = session_.CurrentPlayer;
  if (place < 0 || place >= league::kRosterPlaces) return nullptr;
  return &Slot().Places[place];
}

// Renumbering comes before anything reads the slot. Clearing the changed flags and the history
// comes last, so filling the lists is not itself an undoable change.
void Roster::Load() {
  if (request_ == ui::OpenRequest::RenumberFirst) Renumber(session_.TeamSlots[0]);
  form_.SetCaption("Set Game Roster");
  form_.GetButton(ctl::kAdd).SetVisible(false);
  for (auto* filter : filters_) filter->SetValue(true);
  // Every panel box is read-only until a skater is shown.
  panel_.SetLocked(true);
  ResetFlags(Slot(), work_);
  for (int i = 0; i < league::kRosterPlaces; ++i) {
    const auto& player = Slot().Places[i];
    // Empty places are never on waivers. The waiver lookup by name runs only here, so the marks
    // stay fixed while the window is open.
    onWaivers_[i] = !player.IsEmpty() && IsOnWaivers(session_, player.PlayerName);
  }
  const auto team = static_cast<std::size_t>(session_.CurrentTeam);
  title_.SetCaption("Roster of the " + league::Show(session_.Teams[team].TeamName));
  ListPlayers();
  rosterChanged_ = false;
  released_ = false;
  history_.Clear();
  ShowUndoState();
}

// On waivers takes precedence over Needed. Needed is shown only for a player whose working
// assignment is not the farm and whom NeedsWaivers flags.
RosterRow Roster::RowOf(int place) const {
  const auto& player = session_.TeamSlots[0].Places[place];
  WaiverMark waivers = WaiverMark::None;
  if (onWaivers_[place])
    waivers = WaiverMark::On;
  else if (league::Assignment(work_.WorkStatus[place]) != league::kFarm &&
           NeedsWaivers(session_.League, player))
    waivers = WaiverMark::Needed;
  return {&player, protect_.Value(), session_.ConditionThreshold, waivers};
}

void Roster::AddEntry(int list, int place) {
  const auto texts = ui::TextsOf<RosterRow>(kRosterColumns, RowOf(place));
  lists_[list]->AddRow(texts.Cells, place, texts.Keys, texts.Tips, texts.Warn);
}

// Clears all three tables before refilling them, because rows are not moved between tables. Each
// player is re-added to the table his working assignment names; assignments past kGameList are not
// shown.
void Roster::ListPlayers() {
  for (auto* list : lists_) list->Clear();
  counts_ = CountRoster(Slot(), work_);
  for (int i = 0; i < league::kRosterPlaces; ++i) {
    const auto& player = Slot().Places[i];
    if (!Listed(player)) continue;
    const int list = league::Assignment(work_.WorkStatus[i]);
    // A position without a filter box is never hidden.
    const bool shown = player.Position >= kPositions || filters_[player.Position]->Value();
    if (shown && list <= kGameList) AddEntry(list, i);
  }
  status_.SetCaption(counts_.RosterComplete
                         ? std::string("Roster Complete")
                         : std::to_string(counts_.DressedCount) + " Total Players");
  ShowCounts();
}

// Forwards and defence are minimums, goalies and dressed must match exactly, and pro is a maximum.
// For example, a DressedCount of 19 against a kDressedPlayers of 20 shows "Dressed 19/20" in red.
void Roster::ShowCounts() {
  struct Rule {
    const char* caption;
    int value, target;
    bool broken;
    const char* tip;
  };
  const auto& byPos = counts_.DressedByPos;
  const Rule rules[] = {
      {"C", byPos[0], kMinForwardsEach, byPos[0] < kMinForwardsEach, "At least 3 centres dressed"},
      {"LW", byPos[1], kMinForwardsEach, byPos[1] < kMinForwardsEach,
       "At least 3 left wings dressed"},
      {"RW", byPos[2], kMinForwardsEach, byPos[2] < kMinForwardsEach,
       "At least 3 right wings dressed"},
      {"D", byPos[3], kMinDefence, byPos[3] < kMinDefence, "At least 6 defencemen dressed"},
      {"G", byPos[4], kGoalies, byPos[4] != kGoalies, "Exactly 2 goalies dressed"},
      {"Dressed", counts_.DressedCount, kDressedPlayers, counts_.DressedCount != kDressedPlayers,
       "Exactly 20 players dressed"},
      {"Pro", counts_.ProCount, kMaxProRoster, counts_.ProCount > kMaxProRoster,
       "At most 25 players on the pro roster (scratches and dressed, holdouts not counted)"},
  };
  // Label k shows rules[k], so the rules must stay in Count order.
  for (int k = 0; k <= kProCount; ++k) {
    const Rule& rule = rules[k];
    auto& label = form_.GetLabel(ctl::kCounts, k);
    label.SetCaption(std::string(rule.caption) + " " + std::to_string(rule.value) + "/" +
                     std::to_string(rule.target));
    label.SetColor(rule.broken ? kBroken : ui::kWhite);
    label.SetToolTip(rule.tip);
  }
  // Protection counts come from the slot's own Protected fields, not the working copy. The limits
  // are worked out from those same counts, and the labels are hidden unless marking is on.
  const bool marking = protect_.Value();
  const auto protectedNow = CountProtected(Slot());
  const auto limits =
      ProtectLimits(protectedNow.Forwards, protectedNow.Defence, protectedNow.Goalies);
  const struct {
    const char* caption;
    int value, limit;
    const char* tip;
  } marks[] = {{"Protected F", protectedNow.Forwards, limits.Forwards, "Protected forwards"},
               {"D", protectedNow.Defence, limits.Defence, "Protected defencemen"},
               {"G", protectedNow.Goalies, limits.Goalies, "Protected goalies"}};
  for (int k = 0; k < ctl::kProtectedCountCount; ++k) {
    auto& label = form_.GetLabel(ctl::kProtectedCounts, k);
    label.SetVisible(marking);
    label.SetCaption(std::string(marks[k].caption) + " " + std::to_string(marks[k].value) + "/" +
                     std::to_string(marks[k].limit));
    label.SetColor(marks[k].value > marks[k].limit ? kBroken : ui::kWhite);
    label.SetToolTip(std::string(marks[k].tip) + " against the limit the protected players allow");
  }
}

// proCount is read once and then raised locally for each promotion from the farm, so a selection
// of several players stops at the limit. If kMaxProRoster is 25 and 24 are on the pro roster, the
// first of three selected moves, the second gets "Roster is full", and the third is never tried.
std::vector<int> Roster::MovePlaces(int button, const std::vector<int>& places) {
  std::vector<int> moved;
  int proCount = CountRoster(Slot(), work_).ProCount;
  for (const int place : places) {
    const auto& player = Slot().Places[place];
    auto& status = work_.WorkStatus[place];
    // Any injury or any nonzero suspension blocks dressing and sending to the farm. Demoting from
    // the game list is never blocked.
    const bool unavailable = league::Injury(player.Status) != 0 || player.Suspension != 0;
    switch (button) {
      case 0:
        status = league::Demoted(status);
        moved.push_back(place);
        break;
      // A refused player gets his own message box while the rest of the selection still moves.
      case 1:
        if (unavailable) {
          toolkit_.MsgBox(
              league::ToScreen(league::Condense(player.PlayerName.Raw())) + " is unavailable",
              app::kAppTitle, ui::Icon::None, ui::Buttons::Ok);
        } else {
          status = league::Promoted(status);
          moved.push_back(place);
        }
        break;
      case 2:
        if (unavailable) {
          toolkit_.MsgBox(league::Show(player.PlayerName) + " cannot be sent to farm",
                          app::kAppTitle, ui::Icon::None, ui::Buttons::Ok);
        } else {
          status = league::Demoted(status);
          moved.push_back(place);
        }
        break;
      default:
        if (proCount >= kMaxProRoster) {
          toolkit_.MsgBox("Roster is full", "Set Roster", ui::Icon::Critical, ui::Buttons::Ok);
          return moved;  // the rest stay on the farm
        }
        status = league::Promoted(status);
        moved.push_back(place);
        // Holdouts are promoted without counting towards the pro limit, matching the Pro rule's
        // tip.
        if (player.Suspension != league::kHoldout) ++proCount;
        break;
    }
  }
  return moved;
}

void Roster::Move(int button) {
  // Maps each move button to the table whose selection it moves.
  static constexpr int kSource[] = {kGameList, kScratchList, kScratchList, kFarmList};
  // The selection is read before ListPlayers clears the tables.
  const auto places = lists_[kSource[button]]->SelectedData();
  BeginChange();
  const auto moved = MovePlaces(button, places);
  rosterChanged_ = true;
  ListPlayers();
  EndChange();
  SelectPlaces(moved);
}

// Ignores drops from an unknown table, drops onto the same table, and empty drops. Rows become
// places before anything is redrawn.
void Roster::Drop(int target, ui::Table& source, const std::vector<int>& rows) {
  int from = -1;
  for (int k = 0; k < ctl::kListCount; ++k)
    if (lists_[k] == &source) from = k;
  if (from < 0 || from == target || rows.empty()) return;
  std::vector<int> places;
  for (const int row : rows) places.push_back(source.RowData(row));
  // A drop over two lists is the two buttons' moves in turn, each with its rules.
  BeginChange();
  // Steps one table at a time. Only the places a step actually moved go on to the next step, and
  // the loop stops once none remain: with the pro roster full, a farm-to-game drop moves nobody.
  for (int at = from; at != target && !places.empty();) {
    const int next = at + (target > at ? 1 : -1);
    places = MovePlaces(ButtonBetween(at, next), places);
    at = next;
  }
  rosterChanged_ = true;
  ListPlayers();
  EndChange();
  // Only players who reached the target table are selected again.
  SelectPlaces(places);
}

// The players just moved stay selected where they went, ready for the next move.
void Roster::SelectPlaces(const std::vector<int>& places) {
  for (auto* list : lists_)
    for (int row = 0; row < list->RowCount(); ++row)
      for (const int place : places)
        if (list->RowData(row) == place) list->SetSelected(row, true);
}

// AutoRoster rewrites work_ as a whole, so one undo step brings back every status it changed.
void Roster::Auto() {
  if (!EnoughPlayers(Slot())) {
    toolkit_.MsgBox("Not enough players", "Auto Roster", ui::Icon::Information, ui::Buttons::Ok);
    return;
  }
  // No question first: undo takes it back.
  BeginChange();
  AutoRoster(Slot(), work_);
  ListPlayers();
  rosterChanged_ = true;
  EndChange();
}

void Roster::Exit() {
  if (Leave()) form_.Close();
}

// On Yes an incomplete roster is reported and then committed anyway. TransferBuffer returns a
// status that is true on success, and committed says whether the keep passed its commit point.
bool Roster::Leave() {
  if (rosterChanged_) {
    // Keeping is the safe answer; Cancel goes back to the lists untouched.
    const ui::Answer keep = toolkit_.MsgBox(KeepQuestion(), "Keep Changes", ui::Icon::None,
                                            ui::Buttons::YesNoCancel, ui::Answer::Yes);
    if (keep == ui::Answer::Cancel) return false;
    if (keep == ui::Answer::Yes) {
      if (!counts_.RosterComplete)
        toolkit_.MsgBox("Roster not complete", kEditRoster, ui::Icon::Critical, ui::Buttons::Ok);
      bool committed = false;
      const league::Status kept = TransferBuffer(session_, toolkit_, 0, work_, &committed);
      // Past its commit point the keep has happened, whatever failed after it.
      if (kept || committed) CleanLineGrid();
      if (!kept && committed) {
        toolkit_.MsgBox("The roster changes were kept.\n" + kept.Message(), kEditRoster,
                        ui::Icon::Information, ui::Buttons::Ok);
      } else if (!kept) {
        CommitFailed(kept.Message());
      }
    }
  }
  // Also reached on No, where the working copy is dropped. Clearing the flag keeps Unload silent
  // after a normal leave.
  rosterChanged_ = false;
  return true;
}

// Predicts what CleanLineGrid will empty: named line places whose player is not dressed in work_
// (status below kFitDressed) or is released. With 11 such places, eight are listed followed by
// "and 3 more".
std::string Roster::KeepQuestion() const {
  std::string question = "Keep Roster Changes?";
  if (!counts_.RosterComplete) {
    question += "\n\n" + std::to_string(counts_.DressedCount) + " of " +
                std::to_string(kDressedPlayers) + " dressed (roster not complete)";
  }
  // The places CleanLineGrid will empty: those of players who will not be dressed.
  const auto& places = session_.TeamSlots[0].Places;
  const auto& lines = session_.Teams[session_.CurrentTeam].Lines;
  std::vector<std::string> emptied;
  for (int row = 0; row < league::LineGrid::kRows; ++row) {
    for (int column = 0; column < league::LineGrid::kColumns; ++column) {
      const int p = lines.At(row, column);
      // A value of kRosterPlaces or more marks a line place with nobody in it.
      if (p >= league::kRosterPlaces || league::PlaceName(row, column).empty()) continue;
      if (work_.WorkStatus[p] >= league::kFitDressed && !league::IsSet(places[p].Released))
        continue;
      emptied.push_back(league::UnitName(row) + ", " + league::PlaceName(row, column) + ": " +
                        league::ToScreen(league::Condense(places[p].PlayerName.Raw())));
    }
  }
  constexpr std::size_t kShown = 8;  // the question stays on the screen
  if (!emptied.empty()) {
    question += "\n\nThese places in the lines will be emptied:";
    for (std::size_t k = 0; k < emptied.size() && k < kShown; ++k) question += "\n" + emptied[k];
    if (emptied.size() > kShown)
      question += "\nand " + std::to_string(emptied.size() - kShown) + " more";
  }
  return question;
}

void Roster::CommitFailed(const std::string& reason) {
  toolkit_.MsgBox("The roster changes could not be saved.\n" + reason, kEditRoster,
                  ui::Icon::Critical, ui::Buttons::Ok);
}

// Clears undressed players from the lines and sets LinesSet to 0. The result of ClearUndressed is
// ignored.
void Roster::CleanLineGrid() {
  auto& team = session_.Teams[session_.CurrentTeam];
  (void)ClearUndressed(team.Lines, Slot());
  team.LinesSet = 0;
}

// Reached after OnQueryUnload. It warns only when the window closes while rosterChanged_ is still
// set, that is, without Leave having run to the end.
void Roster::Unload() {
  if (!rosterChanged_) return;
  rosterChanged_ = false;  // the working copy is discarded
  toolkit_.MsgBox("Changes were not saved", kEditRoster, ui::Icon::Critical, ui::Buttons::Ok);
}

// A CurrentRow of -1 means no row is highlighted, and nothing changes. Otherwise the session's
// CurrentPlayer follows the click.
void Roster::ClickEntry(int list) {
  auto& box = *lists_[list];
  const int index = box.CurrentRow();
  if (index < 0) return;
  session_.CurrentPlayer = box.RowData(index);
  ShowPlayer(session_.CurrentPlayer);
}

// Out-of-range places and empty records are ignored, leaving the panel and playerShown_ as they
// were.
void Roster::ShowPlayer(int place) {
  if (place < 0 || place >= league::kRosterPlaces) return;
  const auto& player = Slot().Places[place];
  if (player.IsEmpty()) return;
  playerShown_ = true;
  panel_.Show(player);
  // What the box holds now, as the toolkit gives it back (a NUL comes back as a blank).
  shownPlace_ = place;
  shownName_ = panel_.Name.Text();
}

void Roster::RatingEnter(int skill) {
  auto* player = playerShown_ ? Current() : nullptr;
  if (!player) return;
  // Only values from 15 up to 99 are stored, truncated to a byte: "72.9" stores 72, while "120"
  // leaves the skill alone. The overall is recomputed and shown either way.
  const double value = LeadingNumber(panel_.Skills[skill]->Text());
  if (value >= 15 && value < 100) player->Skills[skill] = static_cast<league::Byte>(value);
  const std::string overall = std::to_string(ratings::Overall(*player));
  panel_.Overall.SetText(overall);
  // His row shows the same rating as the panel.
  for (auto* list : lists_)
    for (int row = 0; row < list->RowCount(); ++row)
      if (list->RowData(row) == session_.CurrentPlayer &&
          list->Cell(row, RosterColumnIndex(kOverallColumn)) != overall)
        list->SetCell(row, RosterColumnIndex(kOverallColumn), overall);
}

// Writes the name straight into the slot, not the working copy, so undo does not restore it.
// ListPlayers then redraws every row.
void Roster::NameEnter() {
  // Before this window showed a player the box holds no name of his to store.
  auto* player = playerShown_ ? Current() : nullptr;
  if (!player) return;
  // While the box still shows this player's name it stands for the stored
  // bytes, which the screen cannot always carry: they stay as they are.
  const std::string text = panel_.Name.Text();
  if (text != shownName_ || shownPlace_ != session_.CurrentPlayer)
    player->PlayerName.Store(league::FromScreen(text));
  ListPlayers();
}

void Roster::DoubleClickEntry(int list) {
  // Enter comes from the highlighted row, which need not be the row clicked
  // last (that may sit in another table): its player is the one acted on.
  const int row = lists_[list]->CurrentRow();
  if (row < 0) return;
  session_.CurrentPlayer = lists_[list]->RowData(row);
  ShowPlayer(session_.CurrentPlayer);
  // Returns when the row's place holds no player in range.
  auto* player = Current();
  if (!player) return;
  // Without marking, the double-click opens player info. A release made there cannot be undone, so
  // released_ makes Restore keep rosterChanged_ set.
  if (!protect_.Value()) {
    toolkit_.ShowModal(ui::WindowId::PlayerInfo);
    // Read again after the modal in case it changed CurrentPlayer.
    player = Current();
    if (player && player->Released == 1) {
      rosterChanged_ = true;
      released_ = true;
      ListPlayers();
    }
    return;
  }
  BeginChange();
  // Removing a mark is always allowed; adding one needs MayProtect for this place.
  if (league::IsSet(player->Protected)) {
    player->Protected = league::kFalse;
  } else if (MayProtect(Slot(), session_.CurrentPlayer)) {
    player->Protected = league::kTrue;
  } else {
    return;  // beyond the limits: refused without a word (the counts show the limit)
  }
  rosterChanged_ = true;
  EndChange();
  ShowCounts();
  // Only this row's name (with "*" for protected players) and status cells are rewritten, instead
  // of a full ListPlayers redraw.
  auto& box = *lists_[list];
  const int index = box.CurrentRow();
  if (index < 0) return;
  box.SetCell(index, RosterColumnIndex(kNameColumn),
              (league::IsSet(player->Protected) ? "*" : "") + league::Show(player->PlayerName));
  box.SetCell(index, RosterColumnIndex(kStatusColumn), StatusText(*player, true));
  box.SetSelected(index, true);
}

// Protected is copied place by place from the slot, since marks live in the player records and not
// in work_.
Roster::Snapshot Roster::Take() const {
  Snapshot snapshot;
  snapshot.Work = work_;
  const auto& places = session_.TeamSlots[0].Places;
  for (std::size_t i = 0; i < places.size(); ++i) snapshot.Protected[i] = places[i].Protected;
  snapshot.Changed = rosterChanged_;
  return snapshot;
}

void Roster::Restore(const Snapshot& snapshot) {
  work_ = snapshot.Work;
  auto& places = Slot().Places;
  for (std::size_t i = 0; i < places.size(); ++i) places[i].Protected = snapshot.Protected[i];
  // A release is kept whatever is undone, and must still be asked about on leaving.
  rosterChanged_ = snapshot.Changed || released_;
  ListPlayers();
}

// Must run before the change it records; EndChange compares against this copy.
void Roster::BeginChange() { before_ = Take(); }

void Roster::EndChange() {
  // Pushes the earlier state only when statuses or marks differ.
  if (!(Take() == before_)) history_.Push(before_);
  ShowUndoState();
}

void Roster::Undo() {
  // The current state is handed to the history so that Redo can come back to it.
  if (auto state = history_.Undo(Take())) Restore(*state);
  ShowUndoState();
}

void Roster::Redo() {
  if (auto state = history_.Redo(Take())) Restore(*state);
  ShowUndoState();
}

void Roster::ShowUndoState() {
  undo_.SetEnabled(history_.CanUndo());
  redo_.SetEnabled(history_.CanRedo());
}

}  // namespace roster
