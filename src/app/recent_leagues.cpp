#include "app/recent_leagues.h"

#include <algorithm>

namespace app {

std::string PointerFileValue(std::string_view contents) {
  const auto lineEnd = contents.find_first_of("\r\n");
  std::string_view line = contents.substr(0, lineEnd);
  const auto first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  line.remove_prefix(first);
  if (line.front() == '"') {
    line.remove_prefix(1);
    return std::string(line.substr(0, line.find('"')));
  }
  line = line.substr(0, line.find(','));
  const auto last = line.find_last_not_of(' ');
  return std::string(line.substr(0, last == std::string_view::npos ? 0 : last + 1));
}

std::string PointerFileLine(std::string_view base) {
  const bool cut =
      base.find(',') != std::string_view::npos ||
      (!base.empty() && (base.front() == ' ' || base.back() == ' ' || base.front() == '"'));
  if (!cut || base.find('"') != std::string_view::npos) return std::string(base);
  return "\"" + std::string(base) + "\"";
}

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
  std::string file = PointerFileLine(loaded) + "\r\n";
  int lines = 1;
  for (const auto& league : before) {
    if (lines == kRecentLeagues) break;
    if (league == loaded || league.empty()) continue;
    file += PointerFileLine(league) + "\r\n";
    ++lines;
  }
  return file;
}

}  // namespace app
