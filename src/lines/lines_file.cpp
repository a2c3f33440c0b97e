#include "lines/lines_file.h"

#include <algorithm>

#include "app/export.h"
#include "app/working_copies.h"
#include "league/file_system.h"
#include "league/text.h"
#include "league/text_files.h"
#include "league/transaction.h"
#include "lines/line_grid.h"
#include "roster/roster_model.h"
#include "roster/waivers.h"

namespace lines {

namespace {

constexpr const char* kLinesFilter = "All Files|*.*|Lines Files|*.lns";
constexpr int kLinesFilterIndex = 2;
constexpr int kPasswordLength = 10;

std::filesystem::path PathFromUtf8(const std::string& utf8) {
  return std::filesystem::path(
      std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string u8 = path.u8string();
  return std::string(reinterpret_cast<const char*>(u8.data()), u8.size());
}

std::string Join(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& name : names) {
    if (!out.empty()) out += ", ";
    out += name;
  }
  return out;
}

// Every failure of a load before its commit point; the reason, when there is
// one, on a second line.
void ErrorsInFile(ui::Toolkit& toolkit, const std::string& reason = {}) {
  (void)toolkit.MsgBox(reason.empty() ? std::string("Errors in File") : "Errors in File\r" + reason,
                       "Invalid File", ui::Icon::None, ui::Buttons::Ok);
}

}  // namespace

league::Text<10> LinesPassword(std::string_view typedUtf8) {
  league::Text<10> password;
  const std::string raw = league::FromScreen(typedUtf8);
  password.Store(
      std::string_view(raw).substr(0, std::min<std::size_t>(raw.size(), kPasswordLength)));
  return password;
}

std::string UnusableTeamFileName(std::string_view name, NameRules rules) {
  if (rules == NameRules::Posix) {
    if (name.find('/') != std::string_view::npos) return "a \"/\" in a file name separates folders";
    if (name.find('\0') != std::string_view::npos) return "a file name cannot hold a NUL character";
    return {};
  }
  for (const char ch : name) {
    if (static_cast<unsigned char>(ch) < 0x20) {
      return "Windows allows no control characters in a file name";
    }
    if (std::string_view("<>:\"/\\|?*").find(ch) != std::string_view::npos) {
      return std::string("Windows allows no \"") + ch + "\" in a file name";
    }
  }
  if (app::ReservedDeviceName(name)) return "Windows keeps that name for a device";
  return {};
}

std::filesystem::path ProposedLinesPath(const app::Session& session) {
  const auto& team = session.Teams[session.CurrentTeam];
  const std::string stem = SafeFileStem(league::ToScreen(league::Condense(team.TeamName.Raw())));
  return session.AppDir / PathFromUtf8(stem + ".lns");
}

std::string LinesReport(std::string_view teamName, const std::vector<std::string>& assigned,
                        const std::vector<std::string>& promoted) {
  std::string report;
  if (!assigned.empty()) {
    report += std::string(teamName) + " assign " + Join(assigned) + " to minors" + "<BR><BR>\r\n";
  }
  if (!promoted.empty()) {
    report +=
        std::string(teamName) + " promote " + Join(promoted) + " to pro roster" + "<BR><BR> \r\n";
  }
  return report;
}

std::filesystem::path WithLinesExtension(const std::filesystem::path& chosen) {
  if (chosen.has_filename() && !chosen.filename().has_extension()) {
    std::filesystem::path named = chosen;
    named += ".lns";
    return named;
  }
  return chosen;
}

bool SaveLinesSub(app::Session& session, ui::Toolkit& toolkit, const league::LineGrid& grid) {
  // A name the system cannot take is said before the GM types anything; a
  // file under another name would not be the one the commissioner expects.
  const std::string team =
      league::ToScreen(league::Condense(session.Teams[session.CurrentTeam].TeamName.Raw()));
  if (const std::string why = UnusableTeamFileName(team, kSystemNameRules); !why.empty()) {
    (void)toolkit.MsgBox("The lines file cannot be named after the team \"" + team + "\": " + why +
                             ".\rNo lines were saved.",
                         "Save Lines", ui::Icon::Critical, ui::Buttons::Ok);
    return false;
  }
  // Cancel cancels; an empty OK saves a blank password.
  const auto typed = toolkit.PasswordBox("Password?", "Save Lines");
  if (!typed) return false;
  // A mistyped password makes a file the commissioner refuses: said before the
  // team's good file is replaced.
  if (LinesPassword(*typed) != session.Teams[session.CurrentTeam].LineupPassword &&
      toolkit.MsgBox("This is not the team's lineup password: the commissioner will refuse "
                     "these lines.\rSave these lines anyway?",
                     "Save Lines", ui::Icon::Question, ui::Buttons::YesNo,
                     ui::Answer::No) != ui::Answer::Yes)
    return false;

  const std::filesystem::path proposed = ProposedLinesPath(session);
  ui::FileDialogOptions options;
  options.Title = "Save Lines here";
  options.Filter = kLinesFilter;
  options.FilterIndex = kLinesFilterIndex;
  options.FileName = Utf8FromPath(proposed);
  const std::string answer = toolkit.ShowSave(options);
  if (answer.empty()) return false;
  // Load Lines lists "*.lns": a name typed without an extension gets it.
  const std::filesystem::path chosen = WithLinesExtension(PathFromUtf8(answer));

  LinesFileRecord record;
  record.Team = static_cast<league::Byte>(session.CurrentTeam);
  record.Password = LinesPassword(*typed);
  record.Lines = grid;
  const auto& slot = session.TeamSlots[0];
  for (std::size_t i = 0; i < slot.Places.size(); ++i) {
    record.Status[i] = slot.Places[i].Status;
    record.Protected[i] = slot.Places[i].Protected;
  }
  const league::Bytes bytes = Encode(record);
  // The team's file in the application directory is the one the program
  // proposes: it is written whatever else the GM chose, and with the chosen
  // file in one transaction, so the two never hold different lines. What a
  // kill left beside either earlier goes first.
  const std::filesystem::path folder = chosen.parent_path().empty() ? "." : chosen.parent_path();
  const bool elsewhere = chosen.lexically_normal() != proposed.lexically_normal();
  league::Status written = league::Recover(session.Files, folder);
  if (written && elsewhere) written = league::Recover(session.Files, proposed.parent_path());
  league::Transaction save(session.Files, session.AppDir);
  if (written) {
    save.Write(chosen, bytes);
    if (elsewhere) save.Write(proposed, bytes);
    written = save.Commit();
  }
  if (!written && !save.Committed()) {
    (void)toolkit.MsgBox("The lines file could not be written.\r" + written.Message(), "Save Lines",
                         ui::Icon::Critical, ui::Buttons::Ok);
    return false;
  }
  std::string message = "Lines saved to " + Utf8FromPath(chosen);
  if (elsewhere) message += "\nand to " + Utf8FromPath(proposed);
  // Past its commit point the save has happened; what failed after it is said.
  if (!written) message += "\n" + written.Message();
  (void)toolkit.MsgBox(message, "Save Lines", ui::Icon::Information, ui::Buttons::Ok);
  return true;
}

ImportOutcome ImportLinesSub(app::Session& session, ui::Toolkit& toolkit, int slotIndex,
                             league::LineGrid& grid) {
  ui::FileDialogOptions options;
  options.Title = "Import Text Lines";
  options.Filter = kLinesFilter;
  options.FilterIndex = kLinesFilterIndex;
  const std::string chosen = toolkit.ShowOpen(options);
  if (chosen.empty()) return ImportOutcome::Cancelled;

  // A missing, unreadable or short file is refused before anything changes, and
  // so is anything but a regular file; only the record at its start is read.
  const auto bytes = session.Files.ReadStart(PathFromUtf8(chosen), kLinesFileLength);
  if (!bytes) {
    ErrorsInFile(toolkit);
    return ImportOutcome::Refused;
  }
  const auto decoded = DecodeLinesFile(*bytes);
  if (!decoded) {
    ErrorsInFile(toolkit);
    return ImportOutcome::Refused;
  }
  const LinesFileRecord& file = *decoded;

  auto& team = session.Teams[session.CurrentTeam];
  if (file.Password != team.LineupPassword) {
    (void)toolkit.MsgBox("Password Incorrect", "Import Lines", ui::Icon::Critical, ui::Buttons::Ok);
    return ImportOutcome::Refused;
  }

  auto& slot = session.TeamSlots[slotIndex];
  // The roster choices (the team's players and record), the waiver entries,
  // their log lines and the report are one transaction: whether or not the GM
  // keeps the lines, they stay together. When it fails before its commit point
  // the slot and the team go back to how they were and the load is refused
  // with the file's message; once past that point the import has happened.
  const app::TeamSlot slotBefore = slot;
  const league::TeamRecord teamBefore = team;
  league::Transaction transaction(session.Files, session.AppDir);
  const auto refuse = [&](const std::string& reason) {
    slot = slotBefore;
    team = teamBefore;
    ErrorsInFile(toolkit, reason);
    return ImportOutcome::Refused;
  };
  const auto commit = [&]() -> bool {
    league::Status committed = transaction.Commit();
    if (committed || transaction.Committed()) {
      // The working copies now hold what the league files do not: the league
      // must be saved, whether or not the GM keeps the lines.
      session.LeagueChanged = true;
      return true;
    }
    (void)refuse(committed.Message());
    return false;
  };
  std::vector<std::string> assigned, promoted;
  bool invalid = false;
  std::string reason;
  for (std::size_t i = 0; i < slot.Places.size(); ++i) {
    auto& player = slot.Places[i];
    if (player.IsEmpty()) continue;
    const int f = file.Status[i];
    const int cur = player.Status;
    const std::string name = league::Condense(player.PlayerName.Raw());
    if (player.Suspension != 0 && f == league::kFitDressed) {
      invalid = true;
      reason = "Trying to use a suspended player";
    }
    if (league::Injury(cur) != 0 || invalid) {
      if (f == league::kFitDressed && !invalid) {
        invalid = true;
        reason = league::ToScreen(name) + " is being dressed";
      }
      continue;
    }
    if (league::Assignment(cur) != league::kFarm && f == 0) {
      const auto mayGo = roster::CheckWaivers(session, toolkit, transaction, slotIndex,
                                              static_cast<int>(i), roster::kCurrentTeam);
      if (!mayGo) return refuse(mayGo.Message());
      if (*mayGo) {
        player.Status = 0;
        assigned.push_back(name);
      }
      continue;
    }
    if (cur == 0 && f != 0) promoted.push_back(name);
    player.Status = league::MakeStatus(league::Assignment(f), league::Injury(cur));
  }

  const std::string teamName = league::Condense(team.TeamName.Raw());
  const std::string report = LinesReport(teamName, assigned, promoted);

  for (std::size_t i = 0; i < slot.Places.size(); ++i) slot.Places[i].Protected = file.Protected[i];

  if (invalid) {
    // The players moved before the first error stay moved, and lines naming
    // those no longer dressed lose them.
    if (roster::ClearUndressed(team.Lines, slot)) team.LinesSet = 0;
    if (const league::Status staged =
            session.StageTeam(transaction, session.CurrentTeam, slotIndex);
        !staged)
      return refuse(staged.Message());
    if (!commit()) return ImportOutcome::Refused;
    (void)toolkit.MsgBox(reason, league::ToScreen(teamName) + " lines are not valid",
                         ui::Icon::None, ui::Buttons::Ok);
    return ImportOutcome::Refused;
  }

  // A damaged file's out-of-range cells arrive empty, so no index beyond the
  // roster reaches the grid and the completeness test asks for them.
  if (!report.empty()) {
    const std::string line = report + "\r\n";  // one line of the log, as every entry is
    const auto* text = reinterpret_cast<const league::Byte*>(line.data());
    const league::Status added = transaction.Append(session.SwapFile(app::swap::kTransactionLog),
                                                    league::ByteSpan(text, line.size()));
    if (!added) return refuse(added.Message());
  }
  // The team's kept lines lose the players the file scratched or sent down,
  // as a kept roster's do; the file's lines count as set at once.
  (void)roster::ClearUndressed(team.Lines, slot);
  team.LinesSet = league::kTrue;
  if (const league::Status staged = session.StageTeam(transaction, session.CurrentTeam, slotIndex);
      !staged)
    return refuse(staged.Message());
  if (!commit()) return ImportOutcome::Refused;
  grid = file.Lines;
  for (auto& cell : grid.Cells) {
    if (!HoldsPlayer(cell)) cell = league::kNoPlayer;
  }
  (void)toolkit.MsgBox("Lines loaded from " + chosen, "Import Lines", ui::Icon::Information,
                       ui::Buttons::Ok);
  return ImportOutcome::Loaded;
}

}  // namespace lines
