#pragma once
// The What's New window: for the current team, what changed since the sim day
// before the one loaded. Double-clicking a player opens his card.

#include "app/session.h"
#include "history/keeper.h"
#include "ui/ui.h"

namespace history {

class WhatsNew {
 public:
  WhatsNew(app::Session& session, ui::Form& form, ui::Toolkit& toolkit, const Keeper& keeper);
  void Load();

 private:
  void OpenPlayer();

  app::Session& session_;
  ui::Form& form_;
  ui::Toolkit& toolkit_;
  const Keeper& keeper_;
};

// "1st", "2nd", "3rd", "4th", ... "11th", "12th", "13th", "21st".
std::string Ordinal(int n);
// "Dec 11", the local date of seconds since 1970.
std::string ShortDate(std::int64_t seconds);

}  // namespace history
