#pragma once
// The pointer file ("orb.def"): one line naming the league loaded last, which
// the league's other programs read too; and the recent-leagues list
// ("recent.lst"), a file of its own beside it: the leagues loaded last, most
// recent first, one per line, written as the pointer's line is.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "league/file_system.h"
#include "league/result.h"

namespace app {

inline constexpr int kRecentLeagues = 5;
inline constexpr std::string_view kRecentListFile = "recent.lst";

// The first line of a pointer file's contents: leading and trailing spaces
// removed, a comma ending the value; a value in double quotes is taken whole.
std::string PointerFileValue(std::string_view contents);

// The pointer file's line for a league base path (without its line end). The
// reader cuts a plain line at a comma and trims blanks, so a path that holds a
// comma, begins or ends with a blank or begins with a quote is written in
// double quotes, which it takes whole; any other path as it is. A path holding
// a quote cannot be quoted and is written as it is.
std::string PointerFileLine(std::string_view base);

// The pointer file's contents for a league: its one line and a CR LF.
std::string PointerFileText(std::string_view base);

// The league base paths a list (or an earlier version's pointer file) names, one per line, each
// line read as the first one is (PointerFileValue); empty lines and repeats are skipped, and no
// more than kRecentLeagues are taken.
std::vector<std::string> RecentLeagues(std::string_view contents);

// The list after `loaded` was loaded over the leagues `before` it:
// `loaded` first, then the others in their order, at most kRecentLeagues lines,
// each written as the first line is (quoted where a reader would cut it) and
// ended by CR LF.
std::string RecentLeaguesFile(const std::string& loaded, const std::vector<std::string>& before);

// The recent list of an application folder. A missing list, one that cannot be
// read and a damaged one (a control character other than a line end: not text
// this program wrote) are an empty list.
std::vector<std::string> ReadRecentList(league::FileSystem& files,
                                        const std::filesystem::path& appDir);

// Records `base` as the league loaded last: it goes first in the recent list,
// and the pointer file becomes its one line, each file replaced whole (one that
// already holds its new contents is left alone). The first time, when there is
// no list yet, the list is seeded from the pointer file's lines (an earlier
// version kept the list there). Only a failure of the pointer file is
// returned: a list that cannot be written stays as it was.
league::Status RecordLoadedLeague(league::FileSystem& files, const std::filesystem::path& appDir,
                                  const std::string& base);

}  // namespace app
