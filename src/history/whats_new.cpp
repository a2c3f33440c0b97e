/*
 * Fills the What's New window for the session's current team from the keeper's latest load. A
 * Digest of that load's before and now snapshots gives the title, the games line and the player
 * changes; the load's transaction lines, then the team's keeps since then, fill the news list.
 * Load clears both lists first, so a second call replaces their items rather than appending. Each
 * change item carries the player's roster place as item data, which OpenPlayer reads on a double
 * click to open that player's card.
 */
#include "history/whats_new.h"

#include <ctime>

#include "history/whats_new_controls.h"
#include "league/text.h"

namespace history {

namespace ctl = whats_new_controls;

// Tens 11 to 13 take "th" whatever the last digit: 112 gives tens 12 and so "112th", while 121
// gives tens 21 and last digit 1, so "121st".
std::string Ordinal(int n) {
  const int tens = n % 100;
  const char* suffix = (tens >= 11 && tens <= 13) ? "th"
                       : n % 10 == 1              ? "st"
                       : n % 10 == 2              ? "nd"
                       : n % 10 == 3              ? "rd"
                                                  : "th";
  return std::to_string(n) + suffix;
}

std::string ShortDate(std::int64_t seconds) {
  // The one-liner's date, taken from it so the two always agree.
  Digest digest;
  digest.Since = seconds;
  const std::string line = OneLiner(digest);  // "Since Dec 11: ..."
  // Skips the six characters of "Since " and stops before the colon, so "Since Dec 11: ..." yields
  // "Dec 11".
  return line.substr(6, line.find(':') - 6);
}

WhatsNew::WhatsNew(app::Session& session, ui::Form& form, ui::Toolkit& toolkit,
                   const Keeper& keeper)
    : session_(session), form_(form), toolkit_(toolkit), keeper_(keeper) {
  form_.GetList(ctl::kChanges).OnDblClick = [this] { OpenPlayer(); };
  form_.GetButton(ctl::kClose).OnClick = [this] { form_.Close(); };
}

void WhatsNew::Load() {
  auto& changes = form_.GetList(ctl::kChanges);
  auto& news = form_.GetList(ctl::kNews);
  changes.Configure(false, false);
  news.Configure(false, false);
  changes.Clear();
  news.Clear();
  const int team = session_.CurrentTeam;
  // The league's texts are in its code page; the window shows UTF-8.
  const std::string teamName =
      league::ToScreen(league::Condense(session_.Teams[team].TeamName.Raw()));
  form_.SetCaption("What's New");
  const auto latest = keeper_.LatestLoad();
  // A latest load of another league base has nothing to compare with this one, so only the team
  // name and a notice are shown.
  if (!latest || latest->Base != session_.LeagueBase) {
    form_.GetLabel(ctl::kTitle).SetCaption(teamName);
    form_.GetLabel(ctl::kGames)
        .SetCaption(
            "No earlier sim day of this league is known yet: the changes show from its next one.");
    return;
  }
  const Digest d = MakeDigest(latest->Before, latest->Now, team, latest->Transactions);
  form_.GetLabel(ctl::kTitle).SetCaption(teamName + " since " + ShortDate(d.Since));
  std::string games = d.Games == 0
                          ? std::string("No games")
                          : std::to_string(d.Games) + (d.Games == 1 ? " game: " : " games: ") +
                                std::to_string(d.Wins) + "-" + std::to_string(d.Losses) + "-" +
                                std::to_string(d.Ties);
  // For 3 games with 2 wins and 1 loss this builds "3 games: 2-1-0. 2nd in the division (was 4th)"
  // before the closing period is added.
  games += ". " + Ordinal(d.PlaceNow) + " in the division";
  if (d.PlaceBefore != d.PlaceNow) games += " (was " + Ordinal(d.PlaceBefore) + ")";
  form_.GetLabel(ctl::kGames).SetCaption(games + ".");

  for (const PlayerChange& c : d.Players) {
    // Players who left get -1 as item data, so a double click on them opens nothing.
    changes.AddItem(Describe(c), c.Kind == ChangeKind::Left ? -1 : c.Place);
  }
  if (d.Players.empty()) changes.AddItem("No changes to the team's players.", -1);
  for (const std::string& line : d.Transactions) {
    std::string text = line;
    // Line-break tags in either case are removed, searching again until none is left, before the
    // text is converted for the screen.
    for (const std::string tag : {"<BR>", "<br>"}) {
      for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag))
        text.erase(at, tag.size());
    }
    news.AddItem(league::ToScreen(text), -1);
  }
  for (const Keep& keep : keeper_.KeepsSince(*latest, team)) {
    news.AddItem(ShortDate(keep.Taken) + ", your keep: " + keep.Summary, -1);
  }
  if (news.Count() == 0) news.AddItem("No transactions since.", -1);
  // Selecting the first item lets a double click work without a prior click.
  if (changes.Count() > 0) changes.SetListIndex(0);
}

void WhatsNew::OpenPlayer() {
  auto& changes = form_.GetList(ctl::kChanges);
  const int index = changes.ListIndex();
  if (index < 0) return;
  const int place = changes.ItemData(index);
  // Rejects the -1 of departed players and notices, and any place outside the roster.
  if (place < 0 || place >= league::kRosterPlaces) return;
  // The current team is read into slot 0 before its player's card opens; if that fails, nothing
  // opens.
  if (!session_.LoadTeam(session_.CurrentTeam, 0)) return;
  session_.CurrentPlayer = place;
  toolkit_.ShowModal(ui::WindowId::PlayerInfo);
}

}  // namespace history
