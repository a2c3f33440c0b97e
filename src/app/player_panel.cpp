/*
 * Binds the editors' shared player boxes by name once and then fills or locks them. Show writes
 * every box and then overrides the two goalie-only ones.
 */
#include "app/player_panel.h"

#include <string>

#include "app/player_panel_controls.h"
#include "ratings/ratings.h"

namespace app {

namespace ctl = player_panel_controls;

namespace {
// Indexes into the skill boxes, valid because the assertion below ties the box count to
// league::kSkillCount.
constexpr int kGoalieOnlyNa[] = {9, 10};  // DF and SC mean nothing for a goalie
static_assert(ctl::kSkillBoxes == league::kSkillCount);
}  // namespace

PlayerPanel BindPlayerPanel(ui::Form& form) {
  SkillBoxes skills{};
  for (int k = 0; k < ctl::kSkillBoxes; ++k) skills[k] = &form.GetText(ctl::kSkill, k);
  return {form.GetText(ctl::kName),
          form.GetText(ctl::kPos),
          form.GetText(ctl::kAge),
          form.GetText(ctl::kHand),
          skills,
          form.GetText(ctl::kOverall)};
}

void PlayerPanel::Show(const league::PlayerRecord& player) const {
  Name.SetText(league::Show(player.PlayerName));
  Pos.SetText(std::string(league::PositionCode(player.Position)));
  Age.SetText(std::to_string(player.Age));
  // Zero shows L; any other value shows R.
  Hand.SetText(player.Hand == 0 ? "L" : "R");
  for (std::size_t k = 0; k < Skills.size(); ++k)
    Skills[k]->SetText(std::to_string(player.Skills[k]));
  Overall.SetText(std::to_string(ratings::Overall(player)));
  const bool goalie = player.Position == league::kGoalie;
  // This runs after the skill loop so that "na" replaces the goalie's numbers. A skater's boxes
  // are unlocked and keep their numbers.
  for (const int k : kGoalieOnlyNa) {
    auto& box = *Skills[k];
    if (goalie) box.SetText("na");
    box.SetLocked(goalie);
  }
}

void PlayerPanel::SetLocked(bool locked) const {
  for (ui::TextBox* box : {&Name, &Pos, &Age, &Hand, &Overall}) box->SetLocked(locked);
  for (ui::TextBox* box : Skills) box->SetLocked(locked);
}

}  // namespace app
