// Writes two Export Roster files into the folder it is given, for
// read_roster_csv.py to read back as a spreadsheet would:
//   sample.csv   the sample league's first team, through the roster editor's
//                File, Export Roster and the save dialog;
//   awkward.csv  a team whose names hold a comma, quotes and accents.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/session.h"
#include "league/text.h"
#include "league/transaction.h"
#include "roster/roster_sheet.h"
#include "roster/roster_window.h"
#include "roster/roster_window_controls.h"
#include "sample_league.h"
#include "support/fake_ui.h"

namespace {

int Fail(const std::string& why) {
  std::fprintf(stderr, "write-roster-csv: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return Fail("usage: write-roster-csv FOLDER");
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder / "league");

  {
    const auto base = folder / "league" / "Sample";
    if (!sample::WriteSampleLeague(base).Ok()) return Fail("the sample league was not written");
    app::Session session(folder / "league");
    if (!session.LoadLg(base.string()).Ok()) return Fail("the sample league did not load");
    session.CurrentTeam = 0;
    if (!session.LoadTeam(0, 0).Ok()) return Fail("team 1 did not load");
    test::FakeForm form(roster::roster_window_controls::kControls);
    test::FakeToolkit toolkit;
    roster::Roster window(session, form, toolkit);
    window.Load();
    toolkit.saveFiles.push_back((folder / "sample").string());  // ".csv" is added
    form.GetMenu(roster::roster_window_controls::kExportRoster).Click();
    if (toolkit.messages.size() != 1 || toolkit.messages[0].icon != ui::Icon::Information)
      return Fail("Export Roster said: " +
                  (toolkit.messages.empty() ? std::string("nothing") : toolkit.messages[0].text));
  }

  app::TeamSlot slot{};
  const char* const names[] = {"Smith, Jr.", "Dan \"Ice\" Roy", "Zo\xC3\xAB \xC3\x84rlund",
                               "Lone \"Quote"};
  for (int i = 0; i < 4; ++i) {
    auto& p = slot.Places[static_cast<std::size_t>(i)];
    p.PlayerName.Store(league::FromScreen(names[i]));
    p.Position = static_cast<league::Byte>(i == 3 ? league::kGoalie : i);
    p.Status = league::MakeStatus(i % 3, 0);
    p.Number = static_cast<league::Byte>(10 + i);
    p.Skills.fill(50);
  }
  roster::WorkCopy work;
  roster::ResetFlags(slot, work);
  const std::string csv = roster::RosterCsv(slot, work);
  const auto* bytes = reinterpret_cast<const league::Byte*>(csv.data());
  if (!league::WriteDurably(league::RealFileSystem(), folder, folder / "awkward.csv",
                            league::ByteSpan(bytes, csv.size())))
    return Fail("awkward.csv was not written");
  return 0;
}
