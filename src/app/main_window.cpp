#include "app/main_window.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>

#include "app/my_team.h"
#include "app/recent_leagues.h"
#include "app/working_copies.h"
#include "league/file_system.h"
#include "league/path_text.h"
#include "league/text.h"
#include "league/transaction.h"

namespace app {

namespace ctl = main_window_controls;

namespace {

constexpr const char* kLoadTitle = "Load League";
constexpr const char* kLeagueFilter = "All Files|*.*|League Files|*.tms";
constexpr const char* kSaveTitle = "Save League";

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

// The original platform's folders list their names in the order of the names
// upper-cased (so "_old" comes after "new", not before it).
std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return out;
}

// The part of a base path after its last directory separator; false when it has none.
bool TitleOf(const std::string& base, std::string& title) {
  const auto pos = base.find_last_of(std::filesystem::path::preferred_separator);
  if (pos == std::string::npos) return false;
  title = base.substr(pos + 1);
  return true;
}

// `text` (UTF-8) without its last `count` characters; empty when it has no more.
std::string WithoutLastCharacters(const std::string& text, int count) {
  std::size_t end = text.size();
  for (int k = 0; k < count; ++k) {
    if (end == 0) return {};
    --end;
    // Back over the continuation bytes to the first byte of the character.
    for (int more = 0;
         more < 3 && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80; ++more)
      --end;
  }
  return text.substr(0, end);
}

}  // namespace

std::string ChangedFilesQuestion(const std::vector<std::filesystem::path>& files) {
  constexpr std::size_t kNamed = 5;
  std::string text = "Another program wrote these league files since the league was loaded:\n\n";
  for (std::size_t i = 0; i < files.size() && i < kNamed; ++i)
    text += files[i].filename().string() + "\n";
  if (files.size() > kNamed) text += "and " + std::to_string(files.size() - kNamed) + " more\n";
  text +=
      "\nSaving replaces them with the league as you loaded it and your changes.\n\n"
      "Save over them?";
  return text;
}

std::string FindLeagueFile(std::vector<std::string> names) {
  // The original platform lists a folder in name order without regard to case;
  // names that differ only in case (possible here, not there) keep byte order.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string upperA = Upper(a), upperB = Upper(b);
    return upperA != upperB ? upperA < upperB : a < b;
  });
  for (const auto& name : names) {
    if (name.size() < 4 || Lower(name.substr(name.size() - 4)) != ".lge") continue;
    if (name == "default.lge") continue;
    return name;
  }
  return "";
}

Main::Main(Session& session, ui::Form& form, ui::Toolkit& toolkit)
    : session_(session),
      form_(form),
      toolkit_(toolkit),
      leagueName_(form.GetLabel(ctl::kLeagueName)),
      confNames_{&form.GetLabel(ctl::kConferenceNames[0]),
                 &form.GetLabel(ctl::kConferenceNames[1])},
      divs_{&form.GetList(ctl::kDivisions, 0), &form.GetList(ctl::kDivisions, 1)},
      teams_{&form.GetList(ctl::kTeams, 0), &form.GetList(ctl::kTeams, 1)},
      currentTeam_(form.GetLabel(ctl::kCurrentTeam)),
      filesChanged_(form.GetLabel(ctl::kFilesChanged)),
      since_(form.GetLabel(ctl::kSince)) {
  leagueName_.OnDblClick = [this] { RenameLeague(); };
  for (int c = 0; c < 2; ++c) {
    divs_[c]->Configure(false, false);
    teams_[c]->Configure(false, false);
    divs_[c]->OnClick = [this, c] { DivisionClick(c); };
    teams_[c]->OnClick = [this, c] { TeamClick(c); };
    teams_[c]->OnDblClick = [this, c] {
      TeamClick(c);
      ViewTeam();
    };
  }
  form.GetMenu(ctl::kMenuLoad).OnClick = [this] { LoadCommand(); };
  form.GetMenu(ctl::kMenuReload).OnClick = [this] { ReloadLeague(); };
  filesChanged_.OnClick = [this] { ReloadLeague(); };
  // The commissioner's new files are often copied in while the GM is away.
  form.OnActivate = [this] { NoticeChanges(); };
  form.OnFilesChanged = [this] { NoticeChanges(); };
  form.GetMenu(ctl::kMenuExit).OnClick = [this] { Exit(); };
  form.GetMenu(ctl::kMenuViewTeam).OnClick = [this] { ViewTeam(); };
  form.GetMenu(ctl::kMenuWhatsNew).OnClick = [this] { WhatsNew(); };
  since_.OnClick = [this] { WhatsNew(); };
  form.GetMenu(ctl::kMenuMyTeam).OnClick = [this] { MyTeam(); };
  form.GetMenu(ctl::kMenuSetRoster).OnClick = [this] { SetGameRoster(); };
  form.GetMenu(ctl::kMenuSetLines).OnClick = [this] { SetLines(); };
  form.GetMenu(ctl::kMenuAbout).OnClick = [this] { About(); };
  form.GetMenu(ctl::kMenuRename).OnClick = [this] { RenameLeague(); };
  form.GetMenu(ctl::kMenuSaveLeague).OnClick = [this] { SaveLeagueCommand(); };
  form.GetMenu(ctl::kMenuHelpContents).OnClick = [this] { Help(); };
  for (int k = 0; k < kRecentLeagues; ++k)
    form.GetMenu(ui::ControlName(ctl::kMenuRecent, k)).OnClick = [this, k] { OpenRecent(k); };
  // Closing ends the program; a changed league is offered for saving first.
  form.OnUnload = [] {};
  form.OnQueryUnload = [this] { return QueryExit(); };
}

bool Main::StartUp(InstanceLock& lock, const std::function<void()>& showWindow,
                   const std::function<bool()>& wakeRunning) {
  if (!lock.Acquire()) {
    if (wakeRunning && wakeRunning()) return false;
    toolkit_.MsgBox(
        "There's already a copy of Rink Desk running. To ensure no files will be corrupted, you "
        "cannot start a new instance.",
        "Cannot start a new copy of Rink Desk", ui::Icon::Critical, ui::Buttons::Ok);
    return false;
  }
  bool ok = false;
  try {
    form_.SetCaption(kAppTitle);
    for (const std::string_view name : ctl::kAdminMenus) form_.GetMenu(name).SetVisible(false);
    form_.GetMenu(ctl::kMenuWhatsNew).SetVisible(session_.History != nullptr);
    if (showWindow) showWindow();
    ok = RunStartUp();
    // Once, whatever the start-up found: the File menu is not seen before.
    ShowRecent();
    ShowModified();
  } catch (const std::exception&) {
    ok = false;
  }
  if (!ok) {
    toolkit_.MsgBox("An unexpected error occurred in the initialization of Rink Desk.", kLoadTitle,
                    ui::Icon::Critical, ui::Buttons::Ok);
  }
  return true;
}

// Start-up after the instance check; false reports the initialization error.
bool Main::RunStartUp() {
  session_.League = DefaultLeague();
  // A change cut short by a kill or a power cut is completed before anything is
  // read: by LoadLg, which recovers the application directory and the league's
  // folder first, or below when there is no league to load. The pointer file,
  // read before, is only ever replaced whole by a rename. A change that cannot
  // be completed stays, and is told of when its league is opened: it never keeps
  // the program from starting.

  const std::filesystem::path pointer = session_.AppDir / swap::kPointerFile;
  const bool hasPointer = league::FileExists(session_.Files, pointer);
  if (hasPointer) {
    auto contents = session_.Files.ReadAll(pointer);
    if (!contents) return false;
    session_.LeagueBase = PointerFileValue(
        std::string_view(reinterpret_cast<const char*>(contents->data()), contents->size()));
  }
  if (!hasPointer || session_.LeagueBase.empty() ||
      !league::FileExists(session_.Files, session_.LeagueBase + ".lge")) {
    toolkit_.MsgBox("The last league files you loaded, \n" + session_.LeagueBase +
                        "\nare not accessible.\nRink Desk will search for other league files.",
                    kLoadTitle, ui::Icon::Critical, ui::Buttons::Ok);
    const std::string found = FindLeagueFile(session_.Files.List(session_.AppDir));
    if (found.empty()) {
      (void)league::Recover(session_.Files, session_.AppDir);
      toolkit_.MsgBox("Searching " + league::PathText(session_.AppDir) +
                          " did not reveal any league files.\nYou must load new league files "
                          "using the File|Load menu.",
                      "Load Local League Files", ui::Icon::Critical, ui::Buttons::Ok);
      return true;
    }
    session_.LeagueBase =
        league::PathText(session_.AppDir / league::TextPath(found.substr(0, found.size() - 4)));
  }
  if (!TitleOf(session_.LeagueBase, session_.LeagueTitle)) return false;
  bool declined = false;
  if (!LoadAsking(session_.LeagueBase, declined)) {
    if (!declined) return false;
    session_.LeagueTitle.clear();
    ShowNoLeague();
    return true;
  }
  RefreshAfterLoad();
  if (RestoreTeams(session_)) ShowCurrentTeam();
  return true;
}

league::Status Main::LoadAsking(const std::string& base, bool& declined) {
  declined = false;
  league::Status loaded = session_.LoadLg(base);
  if (!loaded && !session_.UnfinishedSave.empty()) {
    if (toolkit_.MsgBox(loaded.Message() +
                            "\n\nLoad it read-only? It cannot be saved until that save is "
                            "completed.",
                        kLoadTitle, ui::Icon::Question, ui::Buttons::YesNo) != ui::Answer::Yes) {
      declined = true;
      return loaded;
    }
    loaded = session_.LoadLg(base, LoadMode::ReadOnly);
  }
  if (loaded && session_.OpenElsewhere) {
    toolkit_.MsgBox(
        "This league is open in another copy of Rink Desk too. Whichever copy saves it last "
        "replaces what the other saved.",
        kLoadTitle, ui::Icon::Information, ui::Buttons::Ok);
  }
  return loaded;
}

bool Main::SaveBeforeLoad() {
  if (session_.LeagueLoaded && session_.LeagueChanged &&
      toolkit_.MsgBox("Save Current League?", kSaveTitle, ui::Icon::Question, ui::Buttons::YesNo) ==
          ui::Answer::Yes) {
    // No at the question about changed files goes on without saving, as No here does.
    const SaveOutcome outcome = SaveLeague();
    return outcome == SaveOutcome::Saved || outcome == SaveOutcome::NotSaved;
  }
  return true;
}

Main::SaveOutcome Main::SaveLeague() {
  const auto reportFailure = [this](const league::Status& status) {
    // The changes stay in memory, so the GM can try again.
    toolkit_.MsgBox("The league could not be saved.\n\n" + status.Message(), kSaveTitle,
                    ui::Icon::Critical, ui::Buttons::Ok);
    return SaveOutcome::Failed;
  };
  auto changed = session_.ChangedUnderSave();
  if (!changed) return reportFailure(changed.TakeError());
  if (!changed->empty()) {
    const ui::Answer answer =
        toolkit_.MsgBox(ChangedFilesQuestion(*changed), kSaveTitle, ui::Icon::Question,
                        ui::Buttons::YesNoCancel, ui::Answer::Cancel);
    if (answer == ui::Answer::Cancel) return SaveOutcome::Cancelled;
    if (answer == ui::Answer::No) return SaveOutcome::NotSaved;
  }
  const league::Status saved = session_.SaveLg(*changed);
  ShowModified();
  if (!saved) return reportFailure(saved);
  NoticeChanges();
  return SaveOutcome::Saved;
}

void Main::LoadCommand() {
  if (!SaveBeforeLoad()) return;
  ui::FileDialogOptions options;
  options.Title = kLoadTitle;
  options.Filter = kLeagueFilter;
  options.FilterIndex = 2;
  // The loaded league's folder: the next league is most likely beside it.
  if (session_.LeagueLoaded)
    options.Folder = std::filesystem::path(session_.LeagueBase).parent_path().string();
  const std::string path = toolkit_.ShowOpen(options);
  if (path.empty()) return;

  // Any file of the league will do: only its last four characters are cut.
  LoadLeague(WithoutLastCharacters(path, 4));
}

void Main::OpenRecent(int index) {
  if (index < 0 || index >= static_cast<int>(recent_.size())) return;
  const std::string base = recent_[index];
  // Gone since the list was drawn: greyed now, and nothing else happens.
  if (!league::FileExists(session_.Files, base + ".lge")) return ShowRecent();
  if (!SaveBeforeLoad()) return;
  LoadLeague(base);
}

void Main::LoadLeague(const std::string& base) {
  const std::string previousBase = session_.LeagueBase;
  const std::string previousTitle = session_.LeagueTitle;
  std::string title;
  TitleOf(base, title);
  session_.LeagueBase = base;
  session_.LeagueTitle = title;
  bool declined = false;
  const league::Status loaded = LoadAsking(base, declined);
  if (loaded) {
    ShowRecent();
    RefreshAfterLoad();
    if (RestoreTeams(session_)) ShowCurrentTeam();
    return;
  }
  if (session_.LeagueLoaded) {
    // The previous league is still the one in memory, and on screen.
    session_.LeagueBase = previousBase;
    session_.LeagueTitle = previousTitle;
  } else {
    session_.LeagueTitle.clear();
    ShowNoLeague();
  }
  if (declined) return;  // the GM was told why, and chose
  toolkit_.MsgBox("The league could not be loaded.\n\n" + loaded.Message(), kLoadTitle,
                  ui::Icon::Critical, ui::Buttons::Ok);
}

std::vector<std::string> Main::ReadRecent() const {
  return ReadRecentList(session_.Files, session_.AppDir);
}

void Main::ShowRecent() {
  recent_ = ReadRecent();
  for (int k = 0; k < kRecentLeagues; ++k) {
    auto& item = form_.GetMenu(ui::ControlName(ctl::kMenuRecent, k));
    const bool listed = k < static_cast<int>(recent_.size());
    item.SetVisible(listed);
    if (!listed) continue;
    const std::string& base = recent_[k];
    std::string title = base;
    TitleOf(base, title);
    std::string shown;
    for (const char ch : title) shown += ch == '&' ? std::string("&&") : std::string(1, ch);
    const bool exists = league::FileExists(session_.Files, base + ".lge");
    item.SetCaption("&" + std::to_string(k + 1) + " " + shown);
    item.SetEnabled(exists);
    item.SetToolTip(exists ? base : base + " (no longer there)");
  }
}

void Main::WhatsNew() {
  if (!session_.History || !TeamChosen()) return;
  toolkit_.ShowModal(ui::WindowId::WhatsNew);
}

void Main::RecordHistory() {
  since_.SetCaption("");
  if (!session_.History) return;
  session_.History->Record(session_.LeagueBase, session_.CurrentTeam,
                           [this](const std::string& line) { since_.SetCaption(line); });
}

void Main::RefreshAfterLoad() {
  const auto& league = session_.League;
  for (int c = 0; c < 2; ++c) {
    divs_[c]->Clear();
    teams_[c]->Clear();
    const auto& conference = league.Conferences[c];
    const int count = std::min<int>(conference.DivisionCount, 4);
    for (int d = 0; d < count; ++d)
      divs_[c]->AddItem(league::Show(conference.Divisions[d].DivName), d);
  }
  for (int c = 0; c < 2; ++c)
    if (divs_[c]->Count() > 0) divs_[c]->SetListIndex(0);
  // The first team of conference 1 becomes the current one, else that of
  // conference 0; with neither listed, CurrentTeam keeps its value.
  for (int c = 1; c >= 0; --c) {
    if (teams_[c]->Count() > 0) {
      session_.CurrentTeam = teams_[c]->ItemData(0);
      break;
    }
  }
  form_.SetCaption(session_.LeagueBase);
  filesChanged_.SetCaption("");
  WatchLeagueFiles();
  ShowLabels();
  session_.LeagueChanged = false;
  ShowModified();
  ShowCurrentTeam();
  RecordHistory();
}

void Main::ShowLabels() {
  const auto& league = session_.League;
  leagueName_.SetCaption(league::Show(league.LeagueName));
  for (std::size_t c = 0; c < 2; ++c)
    confNames_[c]->SetCaption(league::Show(league.Conferences[c].ConfName));
}

void Main::ShowNoLeague() {
  for (int c = 0; c < 2; ++c) {
    divs_[c]->Clear();
    teams_[c]->Clear();
    confNames_[c]->SetCaption("");
  }
  leagueName_.SetCaption("");
  currentTeam_.SetCaption("");
  filesChanged_.SetCaption("");
  form_.WatchFiles({});
  form_.SetCaption(kAppTitle);
  ShowModified();
}

void Main::ShowModified() {
  const bool changed = session_.LeagueLoaded && session_.LeagueChanged;
  form_.SetModified(changed);
  form_.GetMenu(ctl::kMenuSaveLeague).SetEnabled(changed);
}

void Main::DivisionClick(int conference) {
  auto& teams = *teams_[conference];
  teams.Clear();
  const int division = divs_[conference]->ListIndex();
  if (division < 0) return;
  for (int i = 0; i < session_.League.TeamCount; ++i) {
    const auto& team = session_.Teams[i];
    if (team.Conference == conference && team.Division == division)
      teams.AddItem(league::Show(team.TeamName), i);
  }
  // A list without CurrentTeam leaves it as it is; the status line still names it.
  ShowCurrentTeam();
}

void Main::TeamClick(int conference) {
  const auto& teams = *teams_[conference];
  const int index = teams.ListIndex();
  // A click that left no entry selected changes no team: its entry is selected again.
  bool changed = false;
  if (index >= 0) {
    const int team = teams.ItemData(index);
    changed = team != session_.CurrentTeam;
    session_.CurrentTeam = team;
  }
  ShowCurrentTeam();
  if (changed) RememberTeams(session_);
}

void Main::ShowCurrentTeam() {
  const bool chosen = TeamChosen();
  for (auto* teams : teams_) {
    int entry = -1;
    for (int e = 0; chosen && e < teams->Count(); ++e)
      if (teams->ItemData(e) == session_.CurrentTeam) entry = e;
    // Selecting from code raises a click, which comes back here with nothing to change.
    if (teams->ListIndex() != entry) teams->SetListIndex(entry);
  }
  if (!session_.LeagueLoaded) {
    currentTeam_.SetCaption("");
  } else if (!chosen) {
    currentTeam_.SetCaption("No current team");
  } else {
    const auto& team = session_.Teams[session_.CurrentTeam];
    currentTeam_.SetCaption(
        "Current team: " + league::ToScreen(league::Condense(team.TeamName.Raw())) +
        (session_.MyTeam == session_.CurrentTeam ? " (your team)" : ""));
  }
  form_.GetMenu(ctl::kMenuMyTeam).SetChecked(chosen && session_.MyTeam == session_.CurrentTeam);
}

bool Main::TeamChosen() const {
  // Without a league the working copies may be an earlier run's: open nothing on them.
  return session_.LeagueLoaded && session_.CurrentTeam >= 0 &&
         session_.CurrentTeam < session_.League.TeamCount;
}

bool Main::LoadCurrentTeam(const std::string& title) {
  const league::Status loaded = session_.LoadTeam(session_.CurrentTeam, 0);
  if (!loaded) {
    toolkit_.MsgBox("The team could not be loaded.\n\n" + loaded.Message(), title,
                    ui::Icon::Critical, ui::Buttons::Ok);
  }
  return loaded.Ok();
}

void Main::ViewTeam() {
  if (!TeamChosen()) return;
  // The team view opens the editors in turn, which may change the league.
  toolkit_.ShowModal(ui::WindowId::TeamView);
  ShowModified();
}

void Main::MyTeam() {
  if (!TeamChosen()) return;
  session_.MyTeam = session_.MyTeam == session_.CurrentTeam ? -1 : session_.CurrentTeam;
  ShowCurrentTeam();
  RememberTeams(session_);
}

// The commissioner's files are often copied in while the window stays active
// (a shell, a file manager beside it): the notice should not wait for the GM
// to leave the window and come back.
void Main::WatchLeagueFiles() {
  std::vector<std::string> paths;
  for (const auto& entry : session_.Fingerprints.Entries()) paths.push_back(entry.Path.string());
  form_.WatchFiles(paths);
}

bool Main::NoticeChanges() {
  auto changed = session_.ChangedOnDisk();
  // A folder that cannot be looked at now says nothing here; a save reports it.
  const bool seen = changed && !changed->empty();
  filesChanged_.SetCaption(seen ? "The league files changed on disk." : "");
  return seen;
}

void Main::ReloadLeague() {
  if (!session_.LeagueLoaded) return;
  if (session_.LeagueChanged &&
      toolkit_.MsgBox(
          "The league in memory has changes that are not saved: the rosters and lines kept, "
          "players released, waivers and a new league name since the league was loaded. "
          "Reloading drops them.\n\nSave Lines in the lines editor keeps a team's lines in its "
          "lines file; Load Lines brings them back after the reload.\n\nReload the league?",
          "Reload League", ui::Icon::Question, ui::Buttons::YesNo,
          ui::Answer::No) != ui::Answer::Yes) {
    return;
  }
  // The GM stays with his team, which the reloaded league still has.
  const int team = session_.CurrentTeam;
  LoadLeague(session_.LeagueBase);
  if (session_.LeagueLoaded && team < session_.League.TeamCount) {
    session_.CurrentTeam = team;
    ShowCurrentTeam();
  }
  NoticeChanges();
}

void Main::OfferReload(const std::string& title) {
  if (!NoticeChanges()) return;
  if (toolkit_.MsgBox("The league files changed on disk.\n\nReload the new league files first?",
                      title, ui::Icon::Question, ui::Buttons::YesNo) == ui::Answer::Yes) {
    ReloadLeague();
  }
}

void Main::SetGameRoster() {
  if (!TeamChosen()) return;
  OfferReload("Set Game Roster");
  if (!TeamChosen() || !MayEditCurrentTeam(session_, toolkit_, "Set Game Roster") ||
      !LoadCurrentTeam("Set Game Roster"))
    return;
  toolkit_.ShowModal(ui::WindowId::Roster, ui::OpenRequest::RenumberFirst);
  ShowModified();
}

void Main::SetLines() {
  if (!TeamChosen()) return;
  OfferReload("Set Lines");
  if (!TeamChosen() || !MayEditCurrentTeam(session_, toolkit_, "Set Lines") ||
      !LoadCurrentTeam("Set Lines"))
    return;
  toolkit_.ShowModal(ui::WindowId::Lines);
  ShowModified();
}

void Main::About() { toolkit_.ShowModal(ui::WindowId::About); }

void Main::SaveLeagueCommand() {
  if (session_.LeagueLoaded && session_.LeagueChanged) SaveLeague();
}

void Main::Help() { toolkit_.ShowHelp(); }

void Main::Exit() {
  if (QueryExit()) form_.Close();
}

bool Main::QueryExit() {
  if (!session_.LeagueLoaded || !session_.LeagueChanged) return true;
  const ui::Answer answer = toolkit_.MsgBox("Save Current League?", kSaveTitle, ui::Icon::Question,
                                            ui::Buttons::YesNoCancel, ui::Answer::Cancel);
  if (answer == ui::Answer::Cancel) return false;
  if (answer == ui::Answer::No) return true;
  // No at the question about changed files ends without saving, as No here
  // does; Cancel there or a failed save keeps the program open.
  const SaveOutcome outcome = SaveLeague();
  return outcome == SaveOutcome::Saved || outcome == SaveOutcome::NotSaved;
}

void Main::RenameLeague() {
  if (!session_.LeagueLoaded) return;
  const std::string answer = toolkit_.InputBox("New League Name", "Change League Name");
  if (answer.empty()) return;
  league::SetLeagueName(session_.League, league::FromScreen(answer));
  leagueName_.SetCaption(league::Show(session_.League.LeagueName));
  session_.LeagueChanged = true;
  ShowModified();
}

}  // namespace app
