/*
 * Summarises what changed for one team between two snapshots and renders it as text. MakeDigest
 * takes the win-loss-tie deltas, the division place in each snapshot from DivisionPlace,
 * per-player changes found by matching names, and the transaction lines added since the earlier
 * snapshot. Compare finds a staying player's injury, suspension, condition, skill and rating
 * changes. OneLiner condenses a digest into counts on one line, and Describe turns one change into
 * screen text.
 */
#include "history/digest.h"

#include <algorithm>
#include <ctime>
#include <tuple>

#include "league/text.h"

namespace history {

namespace {

void Add(Digest& d, ChangeKind kind, const PlayerState& p, int before, int after, int skill = -1,
         std::string where = {}) {
  d.Players.push_back({kind, p.Name, p.Place, before, after, skill, std::move(where)});
}

std::string TeamName(const Snapshot& s, int team) {
  // kPoolTeam is checked before the team list; a team number missing from the snapshot gives an
  // empty name, which Describe then leaves out.
  if (team == kPoolTeam) return "the pool";
  for (const TeamState& t : s.Teams) {
    if (t.Team == team) return t.Name;
  }
  return {};
}

// The changes of one player who was on the team then and is now.
void Compare(Digest& d, const PlayerState& was, const PlayerState& is) {
  const int injuryWas = league::Injury(was.Status), injuryIs = league::Injury(is.Status);
  // Only a move between healthy and injured is reported; going from one injury to another while
  // still injured adds nothing.
  if (injuryWas == 0 && injuryIs != 0) {
    const bool dressed = league::Assignment(is.Status) == league::kGameRoster;
    Add(d, dressed ? ChangeKind::InjuredDressed : ChangeKind::Injured, is, 0, injuryIs);
  } else if (injuryWas != 0 && injuryIs == 0) {
    Add(d, ChangeKind::Healed, is, injuryWas, 0);
  }
  if (was.Suspension == 0 && is.Suspension != 0) {
    Add(d, ChangeKind::Suspended, is, 0, is.Suspension);
  } else if (was.Suspension != 0 && is.Suspension == 0) {
    Add(d, ChangeKind::SuspensionEnded, is, was.Suspension, 0);
  }
  // Condition counts only when it moved by 5 or more either way: 70 to 74 is skipped, 70 to 65 is
  // reported.
  if (std::abs(is.Condition - was.Condition) >= 5) {
    Add(d, ChangeKind::Condition, is, was.Condition, is.Condition);
  }
  for (std::size_t k = 0; k < is.Skills.size(); ++k) {
    if (was.Skills[k] != is.Skills[k]) {
      Add(d, ChangeKind::Skill, is, was.Skills[k], is.Skills[k], static_cast<int>(k));
    }
  }
  // The rating's index here (0 overall, 1 offense, 2 defense) goes into the Skill field, which
  // Describe uses to pick from kRatingNames.
  const std::array<std::pair<int, int>, 3> ratings{
      {{was.Overall, is.Overall}, {was.Offense, is.Offense}, {was.Defense, is.Defense}}};
  for (std::size_t r = 0; r < ratings.size(); ++r) {
    if (ratings[r].first != ratings[r].second) {
      Add(d, ChangeKind::Rating, is, ratings[r].first, ratings[r].second, static_cast<int>(r));
    }
  }
}

}  // namespace

int Digest::Count(ChangeKind kind) const {
  return static_cast<int>(std::count_if(Players.begin(), Players.end(),
                                        [kind](const PlayerChange& c) { return c.Kind == kind; }));
}

int Digest::RatingChanges() const { return Count(ChangeKind::Skill) + Count(ChangeKind::Rating); }

int DivisionPlace(const Snapshot& s, int team) {
  const auto self = std::find_if(s.Teams.begin(), s.Teams.end(),
                                 [team](const TeamState& t) { return t.Team == team; });
  if (self == s.Teams.end()) return 0;
  // Points, wins and goal difference sort descending, then team number ascending, so no two teams
  // share a place.
  const auto key = [](const TeamState& t) {
    return std::make_tuple(-t.Points(), -t.Wins, -(t.GoalsFor - t.GoalsAgainst), t.Team);
  };
  // Place is one plus the division rivals ranked ahead. Example: self on 50 points, one rival on
  // 52 and one on 50 with more wins gives 3.
  int place = 1;
  for (const TeamState& t : s.Teams) {
    if (t.Conference == self->Conference && t.Division == self->Division && key(t) < key(*self)) {
      ++place;
    }
  }
  return place;
}

Digest MakeDigest(const Snapshot& before, const Snapshot& now, int team,
                  const std::vector<std::string>& transactions) {
  Digest d;
  d.Since = before.Taken;
  // The record deltas are set only when the team is in both snapshots; otherwise they are left
  // untouched.
  for (const TeamState& t : now.Teams) {
    if (t.Team != team) continue;
    for (const TeamState& b : before.Teams) {
      if (b.Team != team) continue;
      d.Wins = t.Wins - b.Wins;
      d.Losses = t.Losses - b.Losses;
      d.Ties = t.Ties - b.Ties;
      d.Games = d.Wins + d.Losses + d.Ties;
    }
  }
  d.PlaceBefore = DivisionPlace(before, team);
  d.PlaceNow = DivisionPlace(now, team);

  for (const PlayerState& is : now.Players) {
    if (is.Team != team) continue;
    // A player found on another team or not found at all counts as joined, with Where naming the
    // former team, or empty for a newcomer.
    const PlayerState* was = before.Find(is.Name);
    if (was && was->Team == team) {
      Compare(d, *was, is);
    } else {
      Add(d, ChangeKind::Joined, is, 0, 0, -1, was ? TeamName(before, was->Team) : std::string());
    }
  }
  for (const PlayerState& was : before.Players) {
    if (was.Team != team) continue;
    const PlayerState* is = now.Find(was.Name);
    // Players still on the team were already compared in the first loop.
    if (is && is->Team == team) continue;
    Add(d, ChangeKind::Left, was, 0, 0, -1, is ? TeamName(now, is->Team) : std::string());
  }
  // Changes are grouped by kind, then player name, then skill index; equal keys keep their order
  // of discovery.
  std::stable_sort(
      d.Players.begin(), d.Players.end(), [](const PlayerChange& a, const PlayerChange& b) {
        return std::tie(a.Kind, a.Player, a.Skill) < std::tie(b.Kind, b.Player, b.Skill);
      });
  // Lines already counted in the earlier snapshot are skipped; a negative count is taken as 0, and
  // a log no longer than the count adds none.
  const auto first = static_cast<std::size_t>(std::max(0, before.TransactionLines));
  if (first < transactions.size()) {
    d.Transactions.assign(transactions.begin() + static_cast<std::ptrdiff_t>(first),
                          transactions.end());
  }
  return d;
}

std::string OneLiner(const Digest& d) {
  static constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Since is taken as a time_t and shown as a local date; the modulo keeps the month index inside
  // the table.
  const std::time_t since = static_cast<std::time_t>(d.Since);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &since);
#else
  localtime_r(&since, &local);
#endif
  std::string line = "Since " + std::string(kMonths[local.tm_mon % 12]) + " " +
                     std::to_string(local.tm_mday) + ":";
  std::vector<std::string> parts;
  // Zero counts add nothing. Example: Since Mar 4: 3-1-0 in 4 games, 2 injured, 1 joined.
  const auto part = [&parts](int count, const char* one, const char* many) {
    if (count > 0) parts.push_back(std::to_string(count) + " " + (count == 1 ? one : many));
  };
  if (d.Games > 0) {
    parts.push_back(std::to_string(d.Wins) + "-" + std::to_string(d.Losses) + "-" +
                    std::to_string(d.Ties) + " in " + std::to_string(d.Games) +
                    (d.Games == 1 ? " game" : " games"));
  }
  // Ended suspensions and condition changes are not counted here; rating changes add skill and
  // rating entries together.
  part(d.Count(ChangeKind::InjuredDressed) + d.Count(ChangeKind::Injured), "injured", "injured");
  part(d.Count(ChangeKind::Healed), "healed", "healed");
  part(d.Count(ChangeKind::Suspended), "suspended", "suspended");
  part(d.Count(ChangeKind::Joined), "joined", "joined");
  part(d.Count(ChangeKind::Left), "left", "left");
  part(d.RatingChanges(), "rating change", "rating changes");
  if (parts.empty()) return line + " no changes for the team";
  for (std::size_t i = 0; i < parts.size(); ++i) line += (i == 0 ? " " : ", ") + parts[i];
  return line;
}

// Names are kept as the league's files hold them, in their code page.
std::string Describe(const PlayerChange& c) {
  const std::string who = league::ToScreen(c.Player);
  const std::string where = league::ToScreen(c.Where);
  // The arrow points up only when the value rose; the text then reads like 60 → 63.
  const auto arrow = [&c] {
    return std::string(c.After > c.Before ? "\u25B2 " : "\u25BC ") + std::to_string(c.Before) +
           " \u2192 " + std::to_string(c.After);
  };
  switch (c.Kind) {
    case ChangeKind::InjuredDressed:
    case ChangeKind::Injured:
      return who + ": injured " + std::string(league::InjuryCode(c.After)) +
             (c.Kind == ChangeKind::InjuredDressed ? " (dressed)" : "");
    case ChangeKind::Healed:
      return who + ": healed";
    case ChangeKind::Suspended:
      return who + ": suspended " + std::to_string(c.After) + (c.After == 1 ? " game" : " games");
    case ChangeKind::SuspensionEnded:
      return who + ": suspension over";
    case ChangeKind::Joined:
      return who + ": joined" + (where.empty() ? "" : " from " + where);
    case ChangeKind::Left:
      return who + ": left" + (where.empty() ? "" : " for " + where);
    case ChangeKind::Condition:
      return who + ": condition " + arrow();
    case ChangeKind::Skill:
      return who + ": " + kSkillNames[c.Skill] + " " + arrow();
    case ChangeKind::Rating:
      return who + ": " + kRatingNames[c.Skill] + " " + arrow();
  }
  // Reached only for a kind outside the listed cases, giving the bare name.
  return who;
}

}  // namespace history
