#pragma once
// The pointer file ("orb.def"): its first line names the league loaded last
// (all that other readers of the file look at), and the lines after it name
// the leagues loaded before, most recent first.

#include <string>
#include <string_view>
#include <vector>

namespace app {

inline constexpr int kRecentLeagues = 5;

// The first line of a pointer file's contents: leading and trailing spaces
// removed, a comma ending the value; a value in double quotes is taken whole.
std::string PointerFileValue(std::string_view contents);

// The pointer file's line for a league base path (without its line end). The
// reader cuts a plain line at a comma and trims blanks, so a path that holds a
// comma, begins or ends with a blank or begins with a quote is written in
// double quotes, which it takes whole; any other path as it is. A path holding
// a quote cannot be quoted and is written as it is.
std::string PointerFileLine(std::string_view base);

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
