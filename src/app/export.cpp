/*
 * Prepares the program's exports: a file name stem that is usable as a single name on both Windows
 * and Linux, the heading of a team's sheet, and the flow that saves an export. ExportFile proposes
 * a cleaned-up name in the league's folder and shows the save dialog. It makes the bytes only once
 * a place was chosen, recovers that folder, then writes the file through a transaction so the old
 * file is replaced whole. Cancelling the dialog ends quietly; every other outcome is told in a
 * message box.
 */
#include "app/export.h"

#include <cctype>

#include "league/path_text.h"
#include "league/records.h"
#include "league/text.h"
#include "league/transaction.h"
#include "ui/sheet.h"

namespace app {

bool ReservedDeviceName(std::string_view stem) {
  std::string upper;
  // Only the part before the first dot is compared, in upper case, so "con.txt" is checked as
  // "CON".
  for (const char ch : stem.substr(0, stem.find('.')))
    upper += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  while (!upper.empty() && upper.back() == ' ') upper.pop_back();
  static const char* const kNames[] = {"CON", "PRN", "AUX", "NUL"};
  for (const char* name : kNames)
    if (upper == name) return true;
  // For example "COM1" leaves "1" and is reserved, while "COM10" leaves two characters and is not.
  if (!upper.starts_with("COM") && !upper.starts_with("LPT")) return false;
  const std::string_view number = std::string_view(upper).substr(3);
  // A digit, or the superscript one, two or three (in UTF-8).
  return (number.size() == 1 && number[0] >= '0' && number[0] <= '9') || number == "\xC2\xB9" ||
         number == "\xC2\xB2" || number == "\xC2\xB3";
}

std::string SafeFileStem(std::string_view name) {
  std::string stem;
  for (const char ch : name) {
    const auto code = static_cast<unsigned char>(ch);
    // Bytes from 0x80 upward pass through unchanged, so the characters of a UTF-8 name stay
    // intact.
    const bool forbidden = code < 0x20 || code == 0x7F ||
                           std::string_view("/\\:*?\"<>|").find(ch) != std::string_view::npos;
    stem += forbidden ? '_' : ch;
  }
  // No run of dots may stay (".." names the parent folder), nor a leading dot.
  for (std::size_t i = 0; i + 1 < stem.size(); ++i) {
    // For example, "a...b" becomes "a__.b": the first pair is replaced and the lone dot after it
    // stays.
    if (stem[i] == '.' && stem[i + 1] == '.') stem[i] = stem[i + 1] = '_';
  }
  if (!stem.empty() && stem.front() == '.') stem.front() = '_';
  // Windows drops trailing dots and blanks from a name.
  while (!stem.empty() && (stem.back() == '.' || stem.back() == ' ')) stem.back() = '_';
  if (stem.empty()) return "Team";
  // For example, "con" becomes "_con" and "NUL.txt" becomes "_NUL.txt".
  if (ReservedDeviceName(stem)) stem.insert(stem.begin(), '_');
  return stem;
}

SheetHeading HeadingOf(const Session& session) {
  const auto& team = session.Teams[static_cast<std::size_t>(session.CurrentTeam)];
  return {league::ToScreen(league::Condense(team.TeamName.Raw())),
          league::ToScreen(league::Condense(session.League.LeagueName.Raw())),
          ui::SheetDate(session.Clock())};
}

bool ExportFile(Session& session, ui::Toolkit& toolkit, const ExportRequest& request,
                const std::function<std::string()>& bytes) {
  ui::FileDialogOptions options;
  options.Title = request.Title;
  options.Filter = request.Filter;
  options.FilterIndex = 1;
  options.FileName = SafeFileStem(request.Stem) + request.Extension;
  // With no league open (empty LeagueBase), or a base path without a folder part, the application
  // folder is proposed.
  const std::filesystem::path leagueFolder =
      session.LeagueBase.empty() ? std::filesystem::path()
                                 : league::TextPath(session.LeagueBase).parent_path();
  options.Folder = league::PathText(leagueFolder.empty() ? session.AppDir : leagueFolder);
  const std::string answer = toolkit.ShowSave(options);
  if (answer.empty()) return false;
  std::filesystem::path chosen = league::TextPath(answer);
  // A name typed as "roster" becomes "roster.pdf". A name with an extension keeps it, and a path
  // with no file name gets nothing added.
  if (chosen.has_filename() && !chosen.filename().has_extension()) chosen += request.Extension;

  // The bytes are made only after a place was chosen, so a cancelled dialog costs nothing.
  const std::string made = bytes();
  if (made.empty()) {
    (void)toolkit.MsgBox(request.What + " could not be made.", request.Title, ui::Icon::Critical,
                         ui::Buttons::Ok);
    return false;
  }
  // What a kill left beside the file earlier goes first; then the new file
  // replaces the old one in one step.
  const std::filesystem::path folder = chosen.parent_path().empty() ? "." : chosen.parent_path();
  // When recovery fails, nothing is written and its status is what gets reported.
  league::Status written = league::Recover(session.Files, folder);
  league::Transaction save(session.Files, session.AppDir);
  if (written) {
    save.Write(chosen, league::Bytes(made.begin(), made.end()));
    written = save.Commit();
  }
  // Only a failure before the commit point means nothing was saved. A failure after it still
  // leaves the file saved.
  if (!written && !save.Committed()) {
    (void)toolkit.MsgBox(request.What + " could not be written.\r" + written.Message(),
                         request.Title, ui::Icon::Critical, ui::Buttons::Ok);
    return false;
  }
  std::string message = request.What + " was saved to " + league::PathText(chosen);
  // Past its commit point the file is saved; what failed after it is said.
  if (!written) message += "\n" + written.Message();
  (void)toolkit.MsgBox(message, request.Title, ui::Icon::Information, ui::Buttons::Ok);
  return true;
}

}  // namespace app
