// Each window's Qt form builds exactly the controls its window declares: the
// names the window class and its tests use are the names on the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "app/about_box_controls.h"
#include "app/main_window_controls.h"
#include "history/whats_new_controls.h"
#include "info/display_team_controls.h"
#include "info/player_info_controls.h"
#include "lines/lines_window_controls.h"
#include "roster/roster_window_controls.h"
#include "ui/controls.h"
#include "ui/qt/about_form.h"
#include "ui/qt/display_team_form.h"
#include "ui/qt/lines_form.h"
#include "ui/qt/main_form.h"
#include "ui/qt/player_info_form.h"
#include "ui/qt/roster_form.h"
#include "ui/qt/whats_new_form.h"

namespace {

// Each row pairs the controls a window declares with a callable that builds that window's Qt form
// and returns what it actually made; name only labels failures through SCOPED_TRACE.
struct Window {
  const char* name;
  ui::ControlDecls declared;
  std::function<std::vector<ui::DeclaredControl>()> built;
};

// Adapts a form-building function by calling it with nullptr and returning the built form's
// Built() list; the builder is captured by value so the callable stays valid inside the table.
template <class Builder>
std::function<std::vector<ui::DeclaredControl>()> BuiltBy(Builder build) {
  return [build] { return build(nullptr)->Built(); };
}

TEST(QtControlNamesTest, EachFormBuildsExactlyTheControlsItsWindowDeclares) {
  const Window windows[] = {
      {"Main", app::main_window_controls::kControls, [] { return ui::qt::QtMainForm().Built(); }},
      {"About", app::about_box_controls::kControls, BuiltBy(ui::qt::BuildAboutForm)},
      {"Team view", info::display_team_controls::kControls, BuiltBy(ui::qt::BuildDisplayTeamForm)},
      {"Player card", info::player_info_controls::kControls, BuiltBy(ui::qt::BuildPlayerInfoForm)},
      {"What's New", history::whats_new_controls::kControls, BuiltBy(ui::qt::BuildWhatsNewForm)},
      {"Roster", roster::roster_window_controls::kControls, BuiltBy(ui::qt::BuildRosterForm)},
      {"Lines", lines::lines_window_controls::kControls, BuiltBy(ui::qt::BuildLinesForm)},
  };
  for (const Window& window : windows) {
    SCOPED_TRACE(window.name);
    std::vector<ui::DeclaredControl> built = window.built();
    // std::set_difference needs both ranges sorted by the same ordering, so built is sorted here
    // and declared is relied on to come sorted out of ExpandControls.
    std::sort(built.begin(), built.end());
    const std::vector<ui::DeclaredControl> declared = ui::ExpandControls(window.declared);
    std::vector<ui::DeclaredControl> missing, extra;
    // Multiset semantics catch duplicates: with declared {A, B} and built {A, A, B}, missing is
    // empty and extra is {A}, which is why the extra message also says "built twice".
    std::set_difference(declared.begin(), declared.end(), built.begin(), built.end(),
                        std::back_inserter(missing));
    std::set_difference(built.begin(), built.end(), declared.begin(), declared.end(),
                        std::back_inserter(extra));
    for (const auto& c : missing)
      ADD_FAILURE() << "declared but not built: " << ui::KindName(c.Kind) << " " << c.Name;
    for (const auto& c : extra)
      ADD_FAILURE() << "built but not declared (or built twice): " << ui::KindName(c.Kind) << " "
                    << c.Name;
  }
}

}  // namespace
