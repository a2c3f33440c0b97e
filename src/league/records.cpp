/*
 * Looks up the text codes for player positions and injuries by index, stores a league name, and
 * counts the filled names of a prospect list.
 */
#include "league/records.h"

#include <array>

namespace league {

void SetLeagueName(LeagueRecord& league, std::string_view raw) { league.LeagueName.Store(raw); }

std::string_view PositionCode(int position) {
  static constexpr std::array<std::string_view, 5> kCodes = {" C", "LW", "RW", " D", " G"};
  if (position < 0 || position >= static_cast<int>(kCodes.size())) return {};
  return kCodes[position];
}

std::string_view InjuryCode(int injury) {
  // Injury 0 gives the empty text, the same as an out-of-range value.
  static constexpr std::array<std::string_view, 7> kCodes = {"",   "DD", "1W", "3W",
                                                             "1M", "3M", "IN"};
  if (injury < 0 || injury >= static_cast<int>(kCodes.size())) return {};
  return kCodes[injury];
}

int ProspectList::Count() const {
  int count = 0;
  // Empty names are skipped wherever they fall, so a gap does not end the count.
  for (const auto& name : ProspectNames) count += name.IsEmpty() ? 0 : 1;
  return count;
}

}  // namespace league
