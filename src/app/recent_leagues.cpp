#include "app/recent_leagues.h"

#include <algorithm>
#include <optional>

#include "app/working_copies.h"
#include "league/transaction.h"

namespace app {

namespace {

std::string_view AsText(const league::Bytes& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

league::Bytes AsBytes(std::string_view text) {
  return {reinterpret_cast<const league::Byte*>(text.data()),
          reinterpret_cast<const league::Byte*>(text.data()) + text.size()};
}

bool Damaged(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char ch) {
    const auto code = static_cast<unsigned char>(ch);
    return (code < 0x20 && ch != '\r' && ch != '\n' && ch != '\t') || code == 0x7F;
  });
}

}  // namespace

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

std::string PointerFileText(std::string_view base) { return PointerFileLine(base) + "\r\n"; }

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

std::vector<std::string> ReadRecentList(league::FileSystem& files,
                                        const std::filesystem::path& appDir) {
  const auto contents = swap::ReadIfPresent(files, appDir / kRecentListFile);
  if (!contents || !*contents || Damaged(AsText(**contents))) return {};
  return RecentLeagues(AsText(**contents));
}

league::Status RecordLoadedLeague(league::FileSystem& files, const std::filesystem::path& appDir,
                                  const std::string& base) {
  const std::filesystem::path pointer = appDir / swap::kPointerFile;
  const std::filesystem::path list = appDir / kRecentListFile;
  auto oldPointer = swap::ReadIfPresent(files, pointer);
  if (!oldPointer) return oldPointer.TakeError();
  const auto oldList = swap::ReadIfPresent(files, list);
  const bool listRead = oldList && *oldList;

  // A list that is there but unreadable or damaged counts as empty; only where
  // there is none yet do the pointer's lines start it.
  std::vector<std::string> before;
  if (listRead && !Damaged(AsText(**oldList)))
    before = RecentLeagues(AsText(**oldList));
  else if (oldList && !*oldList && *oldPointer)
    before = RecentLeagues(AsText(**oldPointer));

  // The list first, and a list that cannot be written stays as it was: it is
  // a convenience, and the load goes on. Each file is replaced whole; the list
  // without syncs of its own (a power cut may at worst leave it damaged, and a
  // damaged list reads as empty), so a switch of league costs the pointer's
  // one durable write alone. The pointer's folder sync makes the list's
  // rename last as well.
  const std::string listText = RecentLeaguesFile(base, before);
  if (!listRead || AsText(**oldList) != listText)
    (void)league::WriteReplace(files, list, AsBytes(listText));
  // Loading the league the pointer already names costs no sync.
  const std::string pointerText = PointerFileText(base);
  if (*oldPointer && AsText(**oldPointer) == pointerText) return {};
  return league::WriteDurably(files, appDir, pointer, AsBytes(pointerText));
}

}  // namespace app
