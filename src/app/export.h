#pragma once
// What the editors hand out of the program: the heading of a team's copied or
// printed sheet, and a file the GM takes away (a sheet as PDF, the roster for
// a spreadsheet): the save dialog, then the file written whole or not at all,
// and a message saying where it went or why it did not.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "app/session.h"
#include "ui/ui.h"

namespace app {

// A team name (screen text) made fit to be one file name: path separators,
// characters no file name may hold, control characters and ".." become '_',
// a leading dot too; an empty name becomes "Team". The result never names a
// folder other than the one it is put in.
std::string SafeFileStem(std::string_view name);

// Whether Windows takes a name for a device: its part before the first dot,
// less trailing blanks, is CON, PRN, AUX, NUL, COM0 to COM9 or LPT0 to LPT9
// (or COM and LPT with a superscript 1, 2 or 3), whatever the case.
bool ReservedDeviceName(std::string_view stem);

// Whose sheet it is and when it was made: the current team's name, the
// league's name (as the screen shows them) and the session clock's date.
struct SheetHeading {
  std::string Team, League, Date;
};
SheetHeading HeadingOf(const Session& session);

struct ExportRequest {
  std::string Title;      // the dialog's and the messages' title: "Export PDF"
  std::string Filter;     // "PDF Files|*.pdf|All Files|*.*", the first one chosen
  std::string Extension;  // ".pdf": added to a name typed without an extension
  std::string Stem;       // the proposed name without its extension: "Hawks lines"
  std::string What;       // what the message names: "The lines sheet"
};

// Asks where (the league's folder proposed, else the application folder), makes
// the bytes, and writes them there through the session's file system: the file
// is replaced whole or stays as it was (a change stopped past its commit point
// is completed by the next recovery of that folder, and the message says why).
// False when the GM cancelled or nothing was saved; `bytes` giving nothing is a
// failure too.
bool ExportFile(Session& session, ui::Toolkit& toolkit, const ExportRequest& request,
                const std::function<std::string()>& bytes);

}  // namespace app
