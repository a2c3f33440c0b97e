#include "ui/qt/windows.h"

#include "app/about_box.h"
#include "info/display_team.h"
#include "info/player_info.h"
#include "lines/lines_window.h"
#include "roster/roster_window.h"
#include "ui/qt/about_form.h"
#include "ui/qt/display_team_form.h"
#include "ui/qt/lines_form.h"
#include "ui/qt/player_info_form.h"
#include "ui/qt/roster_form.h"
#ifdef RINKDESK_HAVE_HISTORY
#include "history/whats_new.h"
#include "ui/qt/whats_new_form.h"
#endif

namespace ui::qt {

namespace {

void RegisterAbout(QtToolkit& toolkit) {
  toolkit.Register(ui::WindowId::About, [&toolkit](QWidget* parent, ui::OpenRequest) {
    const auto form = BuildAboutForm(parent);
    const auto registry = app::SystemRegistry();
    const auto starter = app::SystemProgramStarter();
    app::AboutORB about(*form, toolkit, *registry, *starter);
    about.Load();
    toolkit.ExecDialog(*form);
  });
}

// The child windows that work on the session: the window class bound to its
// form, loaded, and shown modally until it closes.
template <class Window, class... Request>
void Run(QtToolkit& toolkit, app::Session& session, std::unique_ptr<QtForm> form,
         Request... request) {
  Window window(session, *form, toolkit, request...);
  window.Load();
  toolkit.ExecDialog(*form);
}

}  // namespace

// One registration per child window the main window opens.
void RegisterWindows(QtToolkit& toolkit, app::Session& session) {
  RegisterAbout(toolkit);
  toolkit.Register(ui::WindowId::TeamView, [&toolkit, &session](QWidget* parent, ui::OpenRequest) {
    Run<info::DisplayTeam>(toolkit, session, BuildDisplayTeamForm(parent));
  });
  toolkit.Register(ui::WindowId::Lines, [&toolkit, &session](QWidget* parent, ui::OpenRequest) {
    Run<lines::Lines>(toolkit, session, BuildLinesForm(parent));
  });
  // The roster editor carries out the request itself (renumbering slot 0 first).
  toolkit.Register(ui::WindowId::Roster,
                   [&toolkit, &session](QWidget* parent, ui::OpenRequest request) {
                     Run<roster::Roster>(toolkit, session, BuildRosterForm(parent), request);
                   });
  toolkit.Register(ui::WindowId::PlayerInfo,
                   [&toolkit, &session](QWidget* parent, ui::OpenRequest) {
                     Run<info::PlayerInfo>(toolkit, session, BuildPlayerInfoForm(parent));
                   });
#ifdef RINKDESK_HAVE_HISTORY
  // What's New reads the history the session keeps, when it keeps one.
  toolkit.Register(ui::WindowId::WhatsNew, [&toolkit, &session](QWidget* parent, ui::OpenRequest) {
    const auto* keeper = dynamic_cast<const history::Keeper*>(session.History);
    if (!keeper) return;
    const auto form = BuildWhatsNewForm(parent);
    history::WhatsNew window(session, *form, toolkit, *keeper);
    window.Load();
    toolkit.ExecDialog(*form);
  });
#endif
}

}  // namespace ui::qt
