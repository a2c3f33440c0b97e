#include "app/recent_leagues.h"

#include <algorithm>

#include "app/main_window.h"
#include "app/working_copies.h"

namespace app {

std::vector<std::string> RecentLeagues(std::string_view contents) {
  std::vector<std::string> leagues;
  while (!contents.empty() && static_cast<int>(leagues.size()) < kRecentLeagues) {
    const auto end = contents.find('\n');
    const std::string value = PointerFileValue(contents.substr(0, end));
    if (!value.empty() && std::find(leagues.begin(), leagues.end(), value) == leagues.end())
      leagues.push_back(value);
    if (end == std::string_view::npos) break;
    contents.remove_prefix(end + 1);
  }
  return leagues;
}

std::string RecentLeaguesFile(const std::string& loaded, const std::vector<std::string>& before) {
  std::string file = swap::PointerFileLine(loaded) + "\r\n";
  int lines = 1;
  for (const auto& league : before) {
    if (lines == kRecentLeagues) break;
    if (league == loaded || league.empty()) continue;
    file += swap::PointerFileLine(league) + "\r\n";
    ++lines;
  }
  return file;
}

}  // namespace app
