#pragma once
// The leagues loaded last, kept in the pointer file: its first line stays the
// league loaded last (all that other readers of the file look at), and the
// lines after it name the leagues loaded before, most recent first.

#include <string>
#include <string_view>
#include <vector>

namespace app {

inline constexpr int kRecentLeagues = 5;

// The league base paths a pointer file names, one per line, each line read as
// the first one is (PointerFileValue); empty lines and repeats are skipped, and
// no more than kRecentLeagues are taken.
std::vector<std::string> RecentLeagues(std::string_view contents);

// The pointer file after `loaded` was loaded over the leagues `before` it:
// `loaded` first, then the others in their order, at most kRecentLeagues lines,
// each written as the first line is (quoted where a reader would cut it) and
// ended by CR LF.
std::string RecentLeaguesFile(const std::string& loaded, const std::vector<std::string>& before);

}  // namespace app
