#pragma once
// The league's history as the main window sees it. A build that keeps no
// history leaves Session::History empty and the window shows nothing of it.

#include <functional>
#include <string>

namespace app {

class LeagueHistory {
 public:
  virtual ~LeagueHistory() = default;
  // A league was loaded: it is recorded off the window's thread, once the
  // window has been painted; `report` then runs on the window's thread with the
  // status line's text (empty when there is nothing to say). A history that
  // cannot be kept is told once in the program's run, never stops a load.
  virtual void Record(const std::string& base, int team,
                      std::function<void(const std::string&)> report) = 0;
  // A roster keep's summary, stored with the date, off the window's thread.
  // `leagueName` is the league's condensed name (with `base`, the league).
  virtual void Kept(const std::string& base, const std::string& leagueName, int team,
                    const std::string& summary) = 0;
};

}  // namespace app
