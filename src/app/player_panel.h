#pragma once
// The row of boxes that the roster and lines editors share for one player:
// name, position, age, hand, the thirteen skills and the overall rating.

#include <array>

#include "league/records.h"
#include "ui/ui.h"

namespace app {

using SkillBoxes = std::array<ui::TextBox*, league::kSkillCount>;

// The panel's boxes on a window's form.
struct PlayerPanel {
  ui::TextBox& Name;
  ui::TextBox& Pos;
  ui::TextBox& Age;
  ui::TextBox& Hand;
  SkillBoxes Skills;
  ui::TextBox& Overall;

  // Fills the boxes from a player. A goalie's DF and SC boxes show "na" and are
  // locked; a skater's are unlocked.
  void Show(const league::PlayerRecord& player) const;
  // Every box, read-only or not.
  void SetLocked(bool locked) const;
};

PlayerPanel BindPlayerPanel(ui::Form& form);

}  // namespace app
