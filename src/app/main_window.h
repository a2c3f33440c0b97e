#pragma once
// The main window: the league's name, its two conferences with their division
// and team lists, the menus, start-up and the Load command.

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/instance_lock.h"
#include "app/main_window_controls.h"
#include "app/recent_leagues.h"
#include "app/session.h"
#include "ui/ui.h"

namespace app {

// The league file name found by the start-up search among `names` (a folder's
// files): the first "*.lge" in the listing order of the original platform
// (names compared upper-cased) that is not named exactly "default.lge"; empty when none.
std::string FindLeagueFile(std::vector<std::string> names);

// The question before a save would replace league files another program wrote
// since the league was loaded: the first five of them by name, then how many more.
std::string ChangedFilesQuestion(const std::vector<std::filesystem::path>& files);

class Main {
 public:
  Main(Session& session, ui::Form& form, ui::Toolkit& toolkit);

  // Start-up. False when the program must end at once (another copy runs);
  // every other outcome leaves the window open, with or without a league.
  // `showWindow` runs once the instance check has passed, so that the messages
  // of the later steps stand over the window. When another copy runs,
  // `wakeRunning` asks it to bring its window forward; only when that fails is
  // the refusal shown.
  bool StartUp(InstanceLock& lock, const std::function<void()>& showWindow = {},
               const std::function<bool()>& wakeRunning = {});

  // File, Load: the save question, the open dialog, then LoadLg.
  void LoadCommand();

  // How a save ended: written, declined at the question about league files
  // another program changed (nothing written), cancelled there, or failed
  // (reported; the changes stay in memory).
  enum class SaveOutcome { Saved, NotSaved, Cancelled, Failed };
  // Every save of the league goes through here: the league files are compared
  // with what was loaded; when another program changed some, the question
  // names them (Yes saves over them, No saves nothing, Cancel, the default,
  // goes back); then SaveLg.
  SaveOutcome SaveLeague();

  // After a successful LoadLg: the division and team lists with the first
  // division and team of each conference selected, the caption and the labels.
  void RefreshAfterLoad();

  // The menu commands.
  void ViewTeam();
  // Manager, My Team: the current team becomes the GM's own; on his own team it
  // lifts the mark.
  void MyTeam();
  void SetGameRoster();
  void SetLines();
  void About();
  // Manager, What's New (or a click on the line under the status line).
  void WhatsNew();
  // File, Save League: writes a changed league back through SaveLeague, as
  // Load's and Exit's Yes do.
  void SaveLeagueCommand();
  // Help, Rink Desk Help.
  void Help();
  // File, Exit: asks to save a changed league first, then closes the window.
  void Exit();
  // The save question before the program ends (Exit or the close box). False
  // keeps the program open: Cancel, or a save that failed.
  bool QueryExit();

  // The quick look at the league's files (the window became active again, or
  // an editor is about to open): the status line says whether another program
  // changed them since the league was loaded. True when it did.
  bool NoticeChanges();
  void WatchLeagueFiles();
  // File, Reload League: the league loaded again from its folder. Changes not
  // yet saved are named first and dropped only on Yes.
  void ReloadLeague();

  // Double-click on the league's name, or File, Rename League.
  void RenameLeague();

  // File's recent league `index` (0 the most recent): the save question, then LoadLg.
  void OpenRecent(int index);
  // File's list redrawn from the pointer file.
  void ShowRecent();

 private:
  void DivisionClick(int conference);
  void TeamClick(int conference);
  // The entry of CurrentTeam selected wherever it is listed, no other team
  // entry selected, and the status line naming CurrentTeam.
  void ShowCurrentTeam();
  void ShowNoLeague();
  // The title's mark of unsaved changes and File, Save League follow LeagueChanged.
  void ShowModified();
  void ShowLabels();
  // A team command has a team to work on.
  bool TeamChosen() const;
  // Before an editor opens on league files that changed on disk: the offer to
  // reload them first (Yes reloads; No works on the league in memory).
  void OfferReload(const std::string& title);
  // Loads CurrentTeam into slot 0; a failure is reported under `title`.
  bool LoadCurrentTeam(const std::string& title);
  bool RunStartUp();
  // The save question before another league is loaded; false: stay with this one.
  bool SaveBeforeLoad();
  // LoadLg of `base`; a failure keeps the league in memory, if any, and says why.
  void LoadLeague(const std::string& base);
  // LoadLg, asking whether to load read-only a league with an unfinished save
  // that cannot be completed (declined: sets `declined`), and telling when
  // another program has the league open.
  league::Status LoadAsking(const std::string& base, bool& declined);
  // The league just loaded goes into its history, and the line under the
  // status line says what changed since its last sim day.
  void RecordHistory();
  // The leagues the pointer file names now.
  std::vector<std::string> ReadRecent() const;

  Session& session_;
  ui::Form& form_;
  ui::Toolkit& toolkit_;
  ui::Label& leagueName_;
  std::array<ui::Label*, 2> confNames_;
  std::array<ui::ListBox*, 2> divs_;
  std::array<ui::ListBox*, 2> teams_;
  ui::Label& currentTeam_;
  ui::Label& filesChanged_;
  ui::Label& since_;
  std::vector<std::string> recent_;  // as File lists them
};

}  // namespace app
