/*
 * Shows the Team Info window for the session's current team. The constructor styles the captions,
 * sets the tooltips and wires the buttons; Load resets and reads the team emails, then
 * ShowTeamInfo reads the team into slot 0, scans its roster and fills the record, per-game
 * averages, player counts and a season projection. The header is written once per Load, guarded by
 * headerShown_, so the refresh after the roster editor rewrites only the rest. ShowTeamInfo keeps
 * the projected revenue and expenses so ShowProjectedBalance can recompute the balance from the
 * team's cash.
 */
#include "info/display_team.h"

#include <algorithm>

#include "app/my_team.h"
#include "app/working_copies.h"
#include "info/display_team_controls.h"
#include "info/team_finances.h"
#include "league/text.h"
#include "league/text_files.h"

namespace info {

namespace {

namespace ctl = display_team_controls;

// Shared by the messaging-id value and its caption label.
constexpr const char* kImTip = "Instant Messaging Identifier, if not email address.";

// Pairs a control name with its tooltip text, so one loop in the constructor sets every tooltip in
// the table.
struct Tip {
  std::string_view Control;
  const char* Text;
};
constexpr std::array<Tip, 11> kLabelTips{{
    {ctl::kOwner, "General Manager/Owner's name"},
    {ctl::kEmail, "Owner/GM's email address."},
    {ctl::kICQ, kImTip},
    {ctl::kICQCaption, kImTip},
    {ctl::kCoach, "Head Coach of the team."},
    {ctl::kArena, "Arena Name"},
    {ctl::kSeats, "Maximum arena capacity."},
    {ctl::kTicket, "Average Ticket price per seat"},
    {ctl::kPassword, "Lineup password"},
    {ctl::kFarmTeam, "Farm Team Name"},
    {ctl::kCurFin, "Current cash on hand balance"},
}};

// The values worked out from the team's players and prospects.
constexpr std::array<std::string_view, 10> kPlayerFigures = {
    ctl::kPro,    ctl::kFarm,   ctl::kPros,    ctl::kHoldout, ctl::kAvgAge,
    ctl::kAvgHgt, ctl::kAvgWgt, ctl::kExpGame, ctl::kProjExp, ctl::kProjBal};

// A count shows blank when there is nobody to count.
std::string CountOrBlank(int count) { return count == 0 ? std::string() : std::to_string(count); }

}  // namespace

DisplayTeam::DisplayTeam(app::Session& session, ui::Form& form, ui::Toolkit& toolkit)
    : session_(session), form_(form), toolkit_(toolkit) {
  form_.SetCaption("Team Info");
  ui::Label& team = form_.GetLabel(ctl::kTeam);
  team.SetColor(ui::kWhite);
  team.SetBold(true);
  // Each field has a caption label, given its fixed text in yellow here, and a bold white value
  // label that ShowHeader or ShowTeamInfo fills.
  for (const ctl::TeamField& field : ctl::kFields) {
    ui::Label& caption = form_.GetLabel(field.CaptionName);
    caption.SetCaption(std::string(field.Caption));
    caption.SetColor(ui::kYellow);
    ui::Label& value = form_.GetLabel(field.Value);
    value.SetColor(ui::kWhite);
    value.SetBold(true);
  }
  for (const Tip& tip : kLabelTips) form_.GetLabel(tip.Control).SetToolTip(tip.Text);

  ui::Button& coach = form_.GetButton(ctl::kCoachButton);
  coach.SetToolTip("View Coach attributes");
  coach.OnClick = [] {};  // coach attributes belong to the league administration

  form_.GetButton(ctl::kCloseButton).OnClick = [this] { form_.Close(); };
  // The editor opens only when MayEditCurrentTeam allows editing of the current team.
  form_.GetButton(ctl::kLinesButton).OnClick = [this] {
    if (app::MayEditCurrentTeam(session_, toolkit_, "Set Lines"))
      toolkit_.ShowModal(ui::WindowId::Lines);
  };
  form_.GetButton(ctl::kRosterButton).OnClick = [this] {
    if (!app::MayEditCurrentTeam(session_, toolkit_, "Set Game Roster")) return;
    // Slot 0 is the team on show; the editor takes it as it is, not renumbered.
    toolkit_.ShowModal(ui::WindowId::Roster, ui::OpenRequest::Plain);
    // After the roster editor closes the figures are shown again; headerShown_ is still true, so
    // the header is not rewritten.
    ShowTeamInfo();
  };
}

// Load, ShowTeamInfo and ShowProjectedBalance check this before indexing Teams with the current
// team.
bool DisplayTeam::HasTeam() const {
  const int teams = session_.League.TeamCount;
  return session_.LeagueLoaded && teams > 0 && session_.CurrentTeam >= 0 &&
         session_.CurrentTeam < teams;
}

void DisplayTeam::Load() {
  // The email list becomes blanks sized to the team count, a negative count giving an empty list,
  // before the check, so no list from an earlier league stays behind when there is no team to
  // show.
  teamEmails_.assign(static_cast<std::size_t>(std::max(session_.League.TeamCount, 0)), {});
  if (!HasTeam()) return;  // no league: the fixed captions alone
  // Clearing the flag makes the next ShowTeamInfo write the header for this team.
  headerShown_ = false;
  LoadEmailList();
  ShowTeamInfo();
}

void DisplayTeam::LoadEmailList() {
  // ShowHeader indexes the result by the current team and checks its size first.
  teamEmails_ = league::ReadTeamEmails(session_.Files, session_.SwapFile(app::swap::kEmails),
                                       session_.League.TeamCount);
}

void DisplayTeam::Set(std::string_view label, const std::string& caption) {
  form_.GetLabel(label).SetCaption(caption);
}

void DisplayTeam::ShowHeader(const league::TeamRecord& team) {
  Set(ctl::kTeam, league::Show(team.TeamName));
  // A conference or division the league record does not have names nothing.
  std::string conference, division;
  // Only conference numbers up to 1 and division numbers up to 3 are looked up; any other leaves
  // both captions empty.
  if (team.Conference <= 1 && team.Division <= 3) {
    const league::ConferenceRecord& conf = session_.League.Conferences[team.Conference];
    conference = league::Show(conf.ConfName);
    division = league::Show(conf.Divisions[team.Division].DivName);
  }
  Set(ctl::kConf, conference);
  Set(ctl::kDiv, division);
  Set(ctl::kAbbrev, league::Show(team.Abbrev));
  Set(ctl::kOwner, league::Show(team.Owner));
  const auto t = static_cast<std::size_t>(session_.CurrentTeam);
  // An empty or absent entry leaves the email caption unwritten.
  if (t < teamEmails_.size() && !teamEmails_[t].empty()) {
    Set(ctl::kEmail, league::ToScreen(teamEmails_[t]));
  }
  Set(ctl::kICQ, league::Show(team.MessagingId));
  Set(ctl::kArena, league::Show(team.Arena));
  Set(ctl::kSeats, std::to_string(team.Seats));
  Set(ctl::kTicket, std::to_string(team.TicketPrice));
  Set(ctl::kPassword, league::Show(team.LineupPassword));
}

void DisplayTeam::ShowTeamInfo() {
  if (!HasTeam()) return;
  const int t = session_.CurrentTeam;
  // A non-const reference, because the record's wins, losses and ties are reset below when no
  // schedule exists.
  league::TeamRecord& team = session_.Teams[t];
  // A failure is reported, but the record's own figures are still shown below.
  const league::Status loaded = session_.LoadTeam(t, 0);
  if (!loaded) {
    toolkit_.MsgBox("The team could not be loaded.\n\n" + loaded.Message(), "Team Info",
                    ui::Icon::Critical, ui::Buttons::Ok);
  }
  // Slot 0 still holds whichever team was read before: the editors would work
  // on those players under this team's name.
  form_.GetButton(ctl::kLinesButton).SetEnabled(loaded.Ok());
  form_.GetButton(ctl::kRosterButton).SetEnabled(loaded.Ok());
  const app::TeamSlot& slot = session_.TeamSlots[0];
  // The counts, sums and payrolls from slot 0's places feed the averages, the projection and the
  // count labels.
  const RosterMakeup makeup = ScanRoster(slot.Places);
  const int prospects = slot.Prospects.Count();

  // Written only on the first call after Load.
  if (!headerShown_) ShowHeader(team);

  Set(ctl::kCoach, league::Show(team.Coach.CoachName));
  Set(ctl::kFarmTeam, league::Show(session_.FarmTeams[t].FarmName));
  Set(ctl::kGP, std::to_string(team.Wins + team.Losses + team.Ties));
  Set(ctl::kW, std::to_string(team.Wins));
  Set(ctl::kL, std::to_string(team.Losses));
  Set(ctl::kT, std::to_string(team.Ties));
  Set(ctl::kGF, std::to_string(team.GoalsFor));
  Set(ctl::kGA, std::to_string(team.GoalsAgainst));
  Set(ctl::kPP, FormatTenths(PowerPlayTenths(team)));
  Set(ctl::kPK, FormatTenths(PenaltyKillTenths(team)));

  const bool scheduleMade = league::IsSet(session_.League.ScheduleMade);
  int gamesPlayed = 0;
  // With a schedule, games played is the record's sum and drives both the averages and the
  // projection; without one it stays 0.
  if (scheduleMade) {
    gamesPlayed = team.Wins + team.Losses + team.Ties;
  } else {
    // Without a schedule the season has not begun: the record shown above is
    // cleared in the loaded league (not marked as a change).
    team.Wins = team.Losses = team.Ties = 0;
  }
  // Zero games divides by 1, so totals show as they stand: 250 shots over 10 games shows 25 a
  // game, over no games 250.
  const double divisor = gamesPlayed > 0 ? gamesPlayed : 1;
  Set(ctl::kSF, FormatOneDecimal(team.ShotsFor / divisor));
  Set(ctl::kSA, FormatOneDecimal(team.ShotsAgainst / divisor));
  Set(ctl::kPIM, FormatOneDecimal(team.PenaltyMinutes / divisor));

  // With no pro players the three averages are not written, which avoids a division by zero and
  // leaves their captions as they were.
  if (makeup.ProPlayers > 0) {
    const double pros = makeup.ProPlayers;
    Set(ctl::kAvgAge, FormatOneDecimal(static_cast<double>(makeup.AgeSum) / pros));
    Set(ctl::kAvgHgt, FormatOneDecimal(static_cast<double>(makeup.HeightSum) / pros));
    Set(ctl::kAvgWgt, FormatOneDecimal(static_cast<double>(makeup.WeightSum) / pros));
  }

  // The projection works from the league's schedule settings, the games and home games played,
  // gate revenue, both payrolls, the prospect count, the coach's pay and the cash.
  ProjectionInputs in;
  in.TeamCount = session_.League.TeamCount;
  in.ScheduledGames = session_.League.ScheduledGames;
  in.ScheduleMade = scheduleMade;
  in.PlayoffsOn = league::IsSet(session_.League.PlayoffsOn);
  in.GamesPlayed = gamesPlayed;
  in.HomeGamesPlayed = team.HomeGamesPlayed;
  in.GateRevenue = team.GateRevenue;
  in.ProPayroll = makeup.ProPayroll;
  in.FarmPayroll = makeup.FarmPayroll;
  in.Prospects = prospects;
  in.CoachPay = team.Coach.CoachPay;
  in.Cash = team.Cash;
  const Projection projection = ProjectSeason(in);

  Set(ctl::kCurFin, FormatAmount(team.Cash));
  Set(ctl::kHome, FormatPlain(projection.HomeGamesRemaining));
  Set(ctl::kRev, FormatAmount(team.GateRevenue));
  Set(ctl::kEst, FormatAmount(projection.EstimatedRevenue));
  Set(ctl::kGR, std::to_string(projection.GamesRemaining));
  Set(ctl::kExpGame, FormatAmount(projection.ShownExpensesPerGame));
  Set(ctl::kProjExp, FormatAmount(projection.ProjectedExpenses));
  // Kept so ShowProjectedBalance can recompute the balance from the current cash without
  // projecting again.
  estimatedRevenue_ = projection.EstimatedRevenue;
  projectedExpenses_ = projection.ProjectedExpenses;

  Set(ctl::kPro, CountOrBlank(makeup.ProPlayers));
  Set(ctl::kFarm, CountOrBlank(makeup.FarmPlayers));
  Set(ctl::kPros, CountOrBlank(prospects));
  Set(ctl::kHoldout, std::to_string(makeup.Holdouts));

  // Must come before the blanking below, since kProjBal is one of the player figures and would
  // otherwise keep a number worked out from an unloaded roster.
  ShowProjectedBalance();
  headerShown_ = true;
  if (!loaded) {
    // The team record's own figures stand; those of the players are unknown.
    for (const std::string_view label : kPlayerFigures) Set(label, "");
  }
}

void DisplayTeam::ShowProjectedBalance() {
  if (!HasTeam()) return;
  const std::int64_t cash = session_.Teams[session_.CurrentTeam].Cash;
  // Estimated revenue plus cash minus projected expenses: 500000 revenue, 200000 cash and 800000
  // expenses give -100000, shown in red; zero or more shows white.
  const std::int64_t balance = estimatedRevenue_ + cash - projectedExpenses_;
  ui::Label& label = form_.GetLabel(ctl::kProjBal);
  label.SetCaption(FormatAmount(balance));
  label.SetColor(balance < 0 ? ui::kRed : ui::kWhite);
}

}  // namespace info
