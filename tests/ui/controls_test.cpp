/*
 * Checks how a window's control declarations work. They answer whether a kind, name and index are
 * declared, and they expand into every concrete control name. The tests also show that the fake
 * form fails the test that asks for a control the window does not declare. kWindow mixes single
 * controls, arrays counted from 0, an array starting at a later index, and indexed menu items, so
 * each rule has a case on both sides of its edge.
 */
#include "ui/controls.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "info/display_team_controls.h"
#include "support/fake_ui.h"

namespace {

using enum ui::ControlKind;

// As the cases show, the third value is the element count and the fourth the first index:
// lblPlayer spans 0 to 2, lblPlyrStat is only 17, cmdMove is 0 to 3 and mnuRecent is 0 to 4. A
// control with no count is single.
constexpr ui::ControlDecl kWindow[] = {
    {"lblTitle", Label},    {"lblPlayer", Label, 3}, {"lblPlyrStat", Label, 1, 17},
    {"cmdMove", Button, 4}, {"mnuRecent", Menu, 5},  {"mnuExit", Menu},
};

TEST(ControlDeclarations, DeclareEachNameOnlyWithItsKindAndIndices) {
  const struct {
    ui::ControlKind kind;
    const char* name;
    int index;
    bool declared;
  } cases[] = {
      {Label, "lblTitle", -1, true},
      {Label, "lblTitle", 0, false},  // a single control has no index
      {Button, "lblTitle", -1, false},
      {Label, "lblTitel", -1, false},
      {Label, "lblPlayer", 0, true},
      {Label, "lblPlayer", 2, true},
      {Label, "lblPlayer", 3, false},
      {Label, "lblPlayer", -1, false},  // an array's element needs its index
      {Label, "lblPlyrStat", 17, true},
      {Label, "lblPlyrStat", 16, false},
      {Label, "lblPlyrStat", 18, false},
      {Menu, "mnuRecent(0)", -1, true},  // a menu item carries its index in its name
      {Menu, "mnuRecent(4)", -1, true},
      {Menu, "mnuRecent(5)", -1, false},
      {Menu, "mnuRecent()", -1, false},
      {Menu, "mnuRecent(x)", -1, false},
      {Menu, "mnuRecent", -1, false},
      {Menu, "mnuExit", -1, true},
      {Menu, "mnuExit(0)", -1, false},
  };
  // Each case is checked on its own, and the streamed kind, name and index label the one that
  // fails.
  for (const auto& c : cases) {
    EXPECT_EQ(ui::Declares(kWindow, c.kind, c.name, c.index), c.declared)
        << ui::KindName(c.kind) << " " << c.name << " " << c.index;
  }
}

TEST(ControlDeclarations, ExpandNameEveryElementOfAnArray) {
  // The expected order groups labels, then buttons, then menu items, and within a kind sorts by
  // name with an array's elements in index order.
  const std::vector<ui::DeclaredControl> expected = {
      {Label, "lblPlayer(0)"},    {Label, "lblPlayer(1)"}, {Label, "lblPlayer(2)"},
      {Label, "lblPlyrStat(17)"}, {Label, "lblTitle"},     {Button, "cmdMove(0)"},
      {Button, "cmdMove(1)"},     {Button, "cmdMove(2)"},  {Button, "cmdMove(3)"},
      {Menu, "mnuExit"},          {Menu, "mnuRecent(0)"},  {Menu, "mnuRecent(1)"},
      {Menu, "mnuRecent(2)"},     {Menu, "mnuRecent(3)"},  {Menu, "mnuRecent(4)"},
  };
  EXPECT_EQ(ui::ExpandControls(kWindow), expected);
}

// A misspelt name, or a control asked for as the wrong kind, fails the test
// that asks, where it used to give a control of its own that nothing else saw.
TEST(FakeFormRefusal, AControlTheWindowDoesNotDeclareFailsTheTest) {
  namespace ctl = info::display_team_controls;
  // The form is built from the display-team window's own declarations, so every lookup below is
  // checked against them.
  test::FakeForm form(ctl::kControls);
  form.GetLabel(ctl::kTeam).caption = "Comets";
  EXPECT_EQ(form.GetLabel(ctl::kTeam).caption, "Comets");
  // EXPECT_NONFATAL_FAILURE passes only if the call adds exactly one nonfatal failure whose
  // message contains the given text.
  EXPECT_NONFATAL_FAILURE(form.GetLabel("lblTeem"), "the window declares no label lblTeem");
  // The messages show that kTeam names lblTeam, and asking for that label as a button or with an
  // index is refused.
  EXPECT_NONFATAL_FAILURE(form.GetButton(ctl::kTeam), "the window declares no button lblTeam");
  EXPECT_NONFATAL_FAILURE(form.GetLabel(ctl::kTeam, 0), "the window declares no label lblTeam(0)");
  EXPECT_NONFATAL_FAILURE(form.GetMenu("mnuLoad"), "the window declares no menu item mnuLoad");
}

}  // namespace
