// rinkdesk-sample-league BASE [--teams N] [--seed S] [--advance D]: writes the sample league
// at BASE.lge, BASE.tms and the league's other files.

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

#include "sample_league.h"

namespace {

// Prints the problem and the usage text to stderr and returns 2, which main passes straight back
// as the exit status for a bad command line.
int Usage(std::string_view problem) {
  std::cerr << "rinkdesk-sample-league: " << problem << "\n"
            << "usage: rinkdesk-sample-league BASE [--teams N] [--seed S] [--advance D]\n"
            << "  writes a complete league at BASE.lge, BASE.tms, BASE.ros and the other files\n"
            << "  --teams N  number of teams, 2 to 50 (default 24)\n"
            << "  --seed S   the same seed gives the same files (default 2002)\n"
            << "  --advance D  the same league D sim days later (0 to 20, default 0)\n";
  return 2;
}

// Succeeds only when the whole text is one number that fits T: "12x" and "" fail, and so does "-1"
// for the unsigned Seed.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
  sample::Options options;
  std::string base;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Each of these options takes the following argument as its value, so i skips past it.
    if (arg == "--teams" || arg == "--seed" || arg == "--advance") {
      if (i + 1 >= argc) return Usage(std::string(arg) + " needs a value");
      const std::string_view value = argv[++i];
      const bool ok = arg == "--teams"  ? ParseNumber(value, options.Teams)
                      : arg == "--seed" ? ParseNumber(value, options.Seed)
                                        : ParseNumber(value, options.Advance);
      if (!ok)
        return Usage(std::string(arg) + " takes a whole number, not \"" + std::string(value) +
                     "\"");
    } else if (arg == "-h" || arg == "--help") {
      // Help goes to stderr like an error, but exits 0.
      Usage("writes a sample league");
      return 0;
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage("unknown option " + std::string(arg));
    } else if (base.empty()) {
      base = arg;
    } else {
      return Usage("only one BASE may be given");
    }
  }
  if (base.empty()) return Usage("BASE is missing");

  const std::filesystem::path path(base);
  // A bare name such as "demo" has no parent and is written in the current directory.
  if (path.has_parent_path()) {
    std::error_code error;
    // This overload reports failure through error instead of throwing.
    std::filesystem::create_directories(path.parent_path(), error);
  }
  // No AdvanceRecord is passed, so an advance's changes are not collected.
  const league::Status written = sample::WriteSampleLeague(path, options);
  if (!written) {
    std::cerr << "rinkdesk-sample-league: " << written.Message() << "\n";
    // Exit 1 marks a failed write, apart from 2 for usage errors.
    return 1;
  }
  std::cout << "wrote the sample league of " << options.Teams << " teams (seed " << options.Seed;
  if (options.Advance > 0) std::cout << ", " << options.Advance << " sim days on";
  std::cout << ") at " << base << ".lge and its other files\n";
  return 0;
}
