// The two text files the program reads: the league's e-mail list (its parser
// and the addresses by team it gives) and the application directory's pointer
// file (its value, and the start-up search over a folder's names).

#include "league/text_files.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_window.h"
#include "fuzz_support.h"

namespace {

// Checks what the parser returns against the raw text. Then it checks that reading the same bytes
// from a file gives each team the address that parse implies.
void EmailList(std::string_view text, fuzz::Input bytes) {
  const auto pairs = league::ParseEmailList(text);
  for (const auto& [index, address] : pairs) {
    // Each index must fit 0 to 255, and each address must occur verbatim in the text with no line
    // feed in it.
    fuzz::Require(index >= 0 && index <= 255, "e-mail list: an index outside 0 to 255");
    fuzz::Require(address.find('\n') == std::string::npos,
                  "e-mail list: an address holds a line end");
    fuzz::Require(text.find(address) != std::string_view::npos,
                  "e-mail list: an address not in the file");
  }

  // The same bytes read from the working copy, for a league of any size.
  const fuzz::fs::path folder = fuzz::ScratchRoot() / "eml";
  // Emptied for each input so the working copy is the only file there.
  fuzz::Recreate(folder);
  fuzz::ConfinedFileSystem files(fuzz::ScratchRoot());
  const fuzz::fs::path path = folder / "swp.e";
  fuzz::Require(files.WritePlain(path, bytes).Ok(), "e-mail list: cannot write the working copy");
  // Team counts from none to 50; the result must hold exactly one string per team.
  for (const int teams : {0, 1, 24, 50}) {
    const auto emails = league::ReadTeamEmails(files, path, teams);
    fuzz::Require(emails.size() == static_cast<std::size_t>(teams),
                  "e-mail list: one address per team");
    std::vector<std::string> expected(static_cast<std::size_t>(teams));
    // Later pairs overwrite earlier ones, indices at or past the count are dropped, and a team
    // with no pair keeps an empty string: pairs (3,"a") then (3,"b") give team 3 "b" for 24 teams
    // and nothing for 1.
    for (const auto& [index, address] : pairs) {
      if (index < teams) expected[static_cast<std::size_t>(index)] = address;
    }
    fuzz::Require(emails == expected, "e-mail list: the last address of each team");
  }
}

// The value must come from the first line and hold no line end. If that line's first non-space
// character is a quote, the value holds no quote; otherwise a nonempty value has no spaces at
// either end and no comma.
void PointerFile(std::string_view text) {
  const std::string value = app::PointerFileValue(text);
  // The first line ends at the first CR or LF, whichever comes first.
  const std::string_view firstLine = text.substr(0, text.find_first_of("\r\n"));
  fuzz::Require(firstLine.find(value) != std::string_view::npos,
                "pointer file: the value is not taken from the first line");
  fuzz::Require(value.find_first_of("\r\n") == std::string::npos,
                "pointer file: the value holds a line end");
  const std::size_t first = firstLine.find_first_not_of(' ');
  const bool quoted = first != std::string_view::npos && firstLine[first] == '"';
  if (quoted) {
    fuzz::Require(value.find('"') == std::string::npos, "pointer file: a quote in a quoted value");
  } else if (!value.empty()) {
    fuzz::Require(value.front() != ' ' && value.back() != ' ',
                  "pointer file: spaces around the value");
    fuzz::Require(value.find(',') == std::string::npos, "pointer file: a comma in the value");
  }

  // The folder search, over the lines as file names.
  std::vector<std::string> names;
  // Splits on LF only, so a CR stays at the end of a name. The loop runs while start <= size, so
  // "a\nb\n" gives "a", "b" and "", and empty text gives one empty name.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    names.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  // An empty result means no name was chosen; otherwise it must be one of the names, not
  // default.lge, and at least four characters long.
  const std::string found = app::FindLeagueFile(names);
  if (!found.empty()) {
    bool listed = false;
    for (const auto& name : names) listed = listed || name == found;
    fuzz::Require(listed, "start-up search: a name not in the folder");
    fuzz::Require(found != "default.lge", "start-up search: found default.lge");
    fuzz::Require(found.size() >= 4, "start-up search: a name without an extension");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  EmailList(text, fuzz::Input(data, size));
  PointerFile(text);
  return 0;
}
