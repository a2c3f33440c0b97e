// A league folder made from the sample league by the input's edits (bytes
// patched, files cut short, removed or replaced): LoadLg, then for every team
// LoadTeam, the team view and the roster and lines editors with a few clicks
// (every question answered Yes), SaveLg and a reload. A league that loads must
// save, and must load again as it was saved; a second save changes no byte.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>

#include "app/main_window.h"
#include "app/main_window_controls.h"
#include "app/session.h"
#include "fuzz_support.h"
#include "info/display_team.h"
#include "info/display_team_controls.h"
#include "league/codecs.h"
#include "lines/lines_window.h"
#include "lines/lines_window_controls.h"
#include "roster/roster_window.h"
#include "roster/roster_window_controls.h"

namespace {

// The sample league every input starts from has this many teams.
constexpr int kTeams = 2;

// Extensions are appended to this base: WriteFolder and ReadLeague both use base + extension, such
// as ".../lg/league.lge".
std::string LeagueBase() { return (fuzz::ScratchRoot() / "lg" / "league").string(); }

// The windows a command opens, each with a fixed set of clicks.
void OpenWindow(app::Session& session, fuzz::Toolkit& toolkit, ui::WindowId window,
                ui::OpenRequest request) {
  namespace rosterCtl = roster::roster_window_controls;
  namespace linesCtl = lines::lines_window_controls;
  // Only the three window kinds below are driven; any other window a main command opens is
  // ignored.
  switch (window) {
    case ui::WindowId::TeamView: {
      test::FakeForm form(info::display_team_controls::kControls);
      info::DisplayTeam view(session, form, toolkit);
      view.Load();
      // Closes the view through its box when nothing in Load closed it.
      if (!form.closed) form.CloseBox();
      break;
    }
    case ui::WindowId::Roster: {
      test::FakeForm form(rosterCtl::kControls);
      roster::Roster editor(session, form, toolkit, request);
      editor.Load();
      // Each move button with the first entry of its source list selected.
      constexpr int kSource[] = {roster::Roster::kGameList, roster::Roster::kScratchList,
                                 roster::Roster::kScratchList, roster::Roster::kFarmList};
      // Button i takes from kSource[i], so buttons 1 and 2 both start from the scratch list; with
      // an empty list the button is still clicked with nothing selected.
      for (int button = 0; button < 4; ++button) {
        test::FakeTable& list = form.GetTable(rosterCtl::kLists, kSource[button]);
        if (list.RowCount() > 0) list.Click(0);
        form.GetButton(rosterCtl::kMove, button).Click();
      }
      form.GetButton(rosterCtl::kAuto).Click();
      form.GetButton(rosterCtl::kExit).Click();
      if (!form.closed) form.CloseBox();
      break;
    }
    case ui::WindowId::Lines: {
      test::FakeForm form(linesCtl::kControls);
      lines::Lines editor(session, form, toolkit);
      editor.Load();
      form.GetButton(linesCtl::kAuto).Click();
      form.GetButton(linesCtl::kExit).Click();
      if (!form.closed) form.CloseBox();
      break;
    }
    default:
      break;
  }
}

// Encoded records after a save, compared byte for byte through the defaulted ==.
struct Snapshot {
  league::Bytes League, Teams, Farms, Playoff;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const app::Session& session) {
  Snapshot shot;
  shot.League = league::Encode(session.League);
  // Teams and farm teams are encoded for TeamCount entries and joined, so a reload with another
  // count or any changed record gives unequal bytes.
  for (int t = 0; t < session.League.TeamCount; ++t) {
    const auto team = league::Encode(session.Teams[static_cast<std::size_t>(t)]);
    shot.Teams.insert(shot.Teams.end(), team.begin(), team.end());
    const auto farm = league::Encode(session.FarmTeams[static_cast<std::size_t>(t)]);
    shot.Farms.insert(shot.Farms.end(), farm.begin(), farm.end());
  }
  shot.Playoff = league::Encode(session.Playoff);
  return shot;
}

// Reads the files straight from disk, outside the session; an extension with no file is left out
// of the map, so a save that adds or drops a file also makes two reads differ.
fuzz::Folder ReadLeague(const std::string& base) {
  fuzz::Folder folder;
  for (const std::string& extension : fuzz::LeagueExtensions()) {
    std::ifstream in(base + extension, std::ios::binary | std::ios::ate);
    if (!in) continue;
    // The stream was opened at its end, so tellg gives the file's length.
    league::Bytes bytes(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    folder[extension] = std::move(bytes);
  }
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // ApplyEdits takes the folder by value, so the sample league generated once stays as it is
  // across inputs.
  const fuzz::Folder folder = fuzz::ApplyEdits(fuzz::SampleLeague(kTeams), fuzz::Input(data, size));
  // Both folders are emptied before writing, so files saved by an earlier input, or a file an edit
  // removed, are not left behind.
  fuzz::Recreate(fuzz::ScratchRoot() / "lg");
  const fuzz::fs::path app = fuzz::ScratchRoot() / "app";
  fuzz::Recreate(app);
  const std::string base = LeagueBase();
  fuzz::WriteFolder(base, folder);

  // Confined to the scratch root, which holds both the league folder and the application folder.
  fuzz::ConfinedFileSystem files(fuzz::ScratchRoot());
  app::Session session(app, files);
  // A fixed clock: every save in a run sees the same time, so the time cannot make the second
  // save's bytes differ from the first's.
  session.Clock = [] { return std::chrono::system_clock::time_point(std::chrono::hours(450'000)); };
  fuzz::Toolkit toolkit;
  // Main-window commands that show a window modally come here and are driven by OpenWindow with
  // the same toolkit, which has no bits and so answers Yes to everything.
  toolkit.onShowModal = [&](ui::WindowId window, ui::OpenRequest request) {
    OpenWindow(session, toolkit, window, request);
  };
  test::FakeForm mainForm(app::main_window_controls::kControls);
  app::Main main(session, mainForm, toolkit);

  // An input whose league fails to load ends here; the only rule then is that the session is not
  // left holding a league.
  if (!session.LoadLg(base)) {
    fuzz::Require(!session.LeagueLoaded, "a failed load left a league loaded");
    return 0;
  }
  main.RefreshAfterLoad();
  const int teams = session.League.TeamCount;
  // The team count comes from the loaded league, not kTeams, since an edit may change it; every
  // team it names must load.
  for (int t = 0; t < teams; ++t) {
    fuzz::Require(session.LoadTeam(t, 1).Ok(), "a team of a loaded league does not load");
  }
  for (int t = 0; t < teams; ++t) {
    session.CurrentTeam = t;
    main.ViewTeam();
    main.SetGameRoster();
    main.SetLines();
  }

  // Snapshot and files are taken after the first save. The reload must rebuild the same records,
  // and a save of the reload must write the same bytes, so a load or save that drops or alters
  // data is caught.
  fuzz::Require(session.SaveLg().Ok(), "a loaded league does not save");
  const Snapshot saved = Take(session);
  const fuzz::Folder savedFiles = ReadLeague(base);
  fuzz::Require(session.LoadLg(base).Ok(), "a saved league does not load");
  fuzz::Require(Take(session) == saved, "a saved league loads other than it was saved");
  fuzz::Require(session.SaveLg().Ok(), "a reloaded league does not save");
  fuzz::Require(ReadLeague(base) == savedFiles, "saving a reloaded league changed its files");
  return 0;
}
