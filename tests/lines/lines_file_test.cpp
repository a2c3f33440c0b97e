/*
 * Tests the lines file and the Save Lines and Load Lines commands that write and read it. The file
 * is a 226-byte record: a team number, a ten-byte password, the 13-by-5 line grid, fifty status
 * bytes and fifty 16-bit protection values. Saving asks for a password and a file name through the
 * fake toolkit, then writes the same bytes to the chosen file and to the team's file in the
 * application folder, which is named from the team name. Loading checks the file's password
 * against the team's, moves players to the file's statuses, reports the moves and takes the grid.
 * The failure tests use a file system that fails chosen calls or fills up, run Recover, and check
 * that each change landed whole or not at all.
 */
#include "lines/lines_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>

#include "app/session_fixture.h"
#include "league/codecs.h"
#include "league/file_system.h"
#include "league/path_text.h"
#include "league/text.h"
#include "lines/line_grid.h"
#include "lines/lines_fixture.h"
#include "support/failing_fs.h"
#include "support/fake_ui.h"
#include "support/platform.h"

namespace {

namespace fs = std::filesystem;
using league::Byte;
using league::kNoPlayer;
using namespace linestest;

// A file that cannot be read gives an empty buffer, so a missing file compares equal to an empty
// one and unequal to any 226-byte record.
league::Bytes ReadBytes(const fs::path& path) {
  auto bytes = league::RealFileSystem().ReadAll(path);
  return bytes ? *bytes : league::Bytes{};
}

// The slot's players as the rosters file would hold them.
league::Bytes Encoded(const app::TeamSlot& slot) {
  // Joins each place's encoding in place order; comparing two of these shows whether any player
  // field in the slot changed.
  league::Bytes out;
  for (const auto& player : slot.Places) {
    const auto one = league::Encode(player);
    out.insert(out.end(), one.begin(), one.end());
  }
  return out;
}

// Writes through the real file system as plain setup, outside the session under test; the
// assertion stops the test if the setup write fails.
void WriteBytes(const fs::path& path, const league::Bytes& bytes) {
  ASSERT_TRUE(league::RealFileSystem().WritePlain(path, bytes).Ok());
}

// ---- the record ----------------------------------------------------------------

TEST(LinesFileRecord, EncodesEveryFieldAtItsOffset) {
  lines::LinesFileRecord record;
  record.Team = 7;
  record.Password.Store("abc");
  record.Lines.Cells.fill(kNoPlayer);
  record.Lines.At(0, 0) = 1;
  record.Lines.At(2, 3) = 17;
  record.Lines.At(12, 4) = 49;
  record.Status[0] = 200;
  record.Status[49] = 103;
  // -1 must come out as 0xFF 0xFF, its 16-bit two's-complement form.
  record.Protected[0] = -1;
  record.Protected[49] = 0x0102;

  // Layout checked below: byte 0 is the team, bytes 1 to 10 the password, and 11 to 75 the 65 grid
  // cells with the row index fastest, so cell (r, j) is at 11 + r + 13 * j. Bytes 76 to 125 hold
  // the fifty statuses and 126 to 225 the fifty protection values, two bytes each, low byte first.
  const league::Bytes bytes = lines::Encode(record);
  ASSERT_EQ(bytes.size(), 226u);
  EXPECT_EQ(bytes[0], 7);
  EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 11), "abc       ");
  EXPECT_EQ(bytes[11], 1);                // cell (0, 0)
  EXPECT_EQ(bytes[11 + 2 + 13 * 3], 17);  // cell (2, 3)
  // 11 + 12 + 13 * 4 = 75, so the grid ends exactly where the status bytes begin at 76.
  EXPECT_EQ(bytes[75], 49);               // cell (12, 4), the last grid byte
  EXPECT_EQ(bytes[12], kNoPlayer);
  EXPECT_EQ(bytes[76], 200);
  EXPECT_EQ(bytes[125], 103);
  EXPECT_EQ(bytes[126], 0xFF);
  EXPECT_EQ(bytes[127], 0xFF);
  EXPECT_EQ(bytes[128], 0);
  // Protected[49] starts at 126 + 2 * 49 = 224, with the low byte 0x02 first and 0x01 after it.
  EXPECT_EQ(bytes[224], 0x02);
  EXPECT_EQ(bytes[225], 0x01);
}

TEST(LinesFileRecord, DecodesHandWrittenBytes) {
  // Every byte not set below stays zero, so Protected[7] decodes as 0.
  league::Bytes bytes(226, 0);
  bytes[0] = 3;
  const std::string password = "Secret 12 ";
  std::copy(password.begin(), password.end(), bytes.begin() + 1);
  // Giving each grid byte its own index as its value lets a decoded cell show its offset: cell (4,
  // 2) is grid byte 4 + 13 * 2 = 30.
  for (int c = 0; c < 65; ++c) bytes[static_cast<std::size_t>(11 + c)] = static_cast<Byte>(c);
  bytes[76 + 10] = 201;
  bytes[126 + 2 * 5] = 0xFF;
  bytes[126 + 2 * 5 + 1] = 0xFF;
  bytes[126 + 2 * 6] = 0x34;
  // 0x34 followed by 0x12 must decode as 0x1234, which confirms low-byte-first order when reading
  // as well.
  bytes[126 + 2 * 6 + 1] = 0x12;

  const auto decoded = lines::DecodeLinesFile(bytes);
  ASSERT_TRUE(decoded.Ok());
  EXPECT_EQ(decoded->Team, 3);
  // Raw gives back the ten stored bytes unchanged, including the trailing space.
  EXPECT_EQ(decoded->Password.Raw(), password);
  EXPECT_EQ(decoded->Lines.At(4, 2), 4 + 13 * 2);
  EXPECT_EQ(decoded->Status[10], 201);
  EXPECT_EQ(decoded->Protected[5], -1);
  EXPECT_EQ(decoded->Protected[6], 0x1234);
  EXPECT_EQ(decoded->Protected[7], 0);
}

TEST(LinesFileRecord, RefusesAShortBuffer) {
  // Each size falls short of a field boundary or of the last byte. Anything under 226 fails, while
  // buffers of 226 bytes or longer are accepted.
  for (std::size_t size : {0u, 1u, 11u, 76u, 126u, 225u}) {
    EXPECT_FALSE(lines::DecodeLinesFile(league::Bytes(size, 0)).Ok()) << size;
  }
  EXPECT_TRUE(lines::DecodeLinesFile(league::Bytes(226, 0)).Ok());
  EXPECT_TRUE(lines::DecodeLinesFile(league::Bytes(400, 0)).Ok());
}

TEST(LinesPassword, PadsWithSpacesAndCutsToTen) {
  struct Case {
    std::string typed, stored;
  };
  const Case cases[] = {
      {"abc", "abc       "},
      {"", "          "},
      {"abcdefghijklmn", "abcdefghij"},
      {"ABC", "ABC       "},
      {"caf\xC3\xA9", std::string("caf\xE9      ")},  // typed UTF-8, stored in the code page
  };
  // The stored form is always ten bytes. Short text is padded with spaces, long text is cut and
  // case is kept. The two-byte UTF-8 sequence in the last case becomes one code-page byte, so it
  // still fits.
  for (const auto& c : cases) EXPECT_EQ(lines::LinesPassword(c.typed).Raw(), c.stored) << c.typed;
}

// ---- the file name -------------------------------------------------------------

TEST(SafeFileStem, KeepsOrdinaryNamesAndMendsHostileOnes) {
  struct Case {
    std::string name, stem;
  };
  const Case cases[] = {
      {"Hawks", "Hawks"},
      {"St. Louis", "St. Louis"},
      {"../Hawks", "___Hawks"},
      {"..", "__"},
      {"a/b\\c", "a_b_c"},
      {"C:Hawks", "C_Hawks"},
      {"Who?*<>|\"", "Who______"},
      {std::string("Tab\tNul") + '\x01', "Tab_Nul_"},
      {".hidden", "_hidden"},
      {"Dots.", "Dots_"},
      {"", "Team"},
      {"CON", "_CON"},
      {"lpt1", "_lpt1"},
  };
  // Separators, the colon, wildcard and control characters each become one underscore. A leading
  // or trailing dot also becomes an underscore, and an empty name becomes Team. Reserved device
  // names, in either case, get an underscore put in front instead.
  for (const auto& c : cases) EXPECT_EQ(lines::SafeFileStem(c.name), c.stem) << c.name;
}

class LinesFileTest : public LinesFixture {
 protected:
  // The team's own file in the application folder for the fixture's team, which the messages below
  // call Hawks. Save Lines proposes this path and rewrites the file when it succeeds.
  fs::path Proposed() const { return dir.Path() / "Hawks.lns"; }

  // Queues the path as the open dialog's answer, so ImportLinesSub reads it for team 0 into the
  // fixture grid. With nothing queued, the dialog counts as cancelled.
  lines::ImportOutcome Import(const fs::path& path) {
    toolkit.openFiles.push_back(path.string());
    return lines::ImportLinesSub(session, toolkit, 0, grid);
  }

  void WriteRecord(const fs::path& path, const lines::LinesFileRecord& record) {
    WriteBytes(path, lines::Encode(record));
  }

  // A file for this team's players as they stand, with the team's password.
  lines::LinesFileRecord CurrentRecord() {
    // The statuses are copied from the places as they stand, so importing this record moves nobody
    // unless a test edits it. The password is the team's, so the password check passes.
    lines::LinesFileRecord record;
    record.Password = session.Teams[0].LineupPassword;
    record.Lines.Cells.fill(kNoPlayer);
    for (int i = 0; i < 50; ++i) record.Status[static_cast<std::size_t>(i)] = Place(i).Status;
    return record;
  }

  // The transactions report of the working copy; through ReadBytes, an absent file reads as empty
  // text.
  std::string Transactions() {
    const auto bytes = ReadBytes(session.SwapFile("swp.tr"));
    return std::string(bytes.begin(), bytes.end());
  }

  test::FakeToolkit toolkit;
  // Every cell starts at 9, so a grid still full of nines shows that an import left it untouched.
  league::LineGrid grid = [] {
    league::LineGrid g;
    g.Cells.fill(9);
    return g;
  }();
};

TEST_F(LinesFileTest, AHostileTeamNameStaysInTheApplicationFolder) {
  // Absolute paths, parent steps with either separator, and a bare dot-dot must all land directly
  // in the application folder with the .lns extension. This must hold even after lexical
  // normalisation resolves any leftover dot-dot.
  for (const char* name : {"../../etc", "..\\up", "/abs", "a/../../b", ".."}) {
    session.Teams[0].TeamName.Store(name);
    const fs::path proposed = lines::ProposedLinesPath(session);
    EXPECT_EQ(proposed.parent_path(), dir.Path()) << name;
    EXPECT_EQ(proposed.extension(), ".lns") << name;
    EXPECT_EQ(proposed.lexically_normal().parent_path(), dir.Path()) << name;
  }
}

// What each system cannot take in the name of the team's lines file; the
// other mends of SafeFileStem are for names it can.
TEST(UnusableTeamFileName, RefusesOnlyWhatTheSystemCannotTake) {
  using lines::NameRules;
  struct Case {
    std::string name;
    bool posix, windows;  // whether the system refuses it
  };
  // Posix refuses only a slash and a NUL byte. Windows also refuses the colon, the backslash, the
  // reserved punctuation, control characters and device names, even when followed by an extension
  // or a space. It refuses COM or LPT with a single digit, 0 included, but not longer names such
  // as COM10, CONSOLE or Auxerre.
  const Case cases[] = {
      {"Hawks", false, false},
      {"St. Louis Jr.", false, false},  // ".lns" follows the trailing dot
      {"..", false, false},
      {".hidden", false, false},
      {"Caf\xC3\xA9 \xE5\x8C\x97", false, false},
      {"Hawks/Owls", true, true},
      {std::string("Nul\0Byte", 8), true, true},
      {"C:Hawks", false, true},
      {"a\\b", false, true},
      {"Who?", false, true},
      {"<Star>", false, true},
      {"\"Quoted\"", false, true},
      {"Pipe|Line", false, true},
      {"Star*", false, true},
      {"Tab\tName", false, true},
      {"CON", false, true},
      {"con", false, true},
      {"Aux", false, true},
      {"NUL.team", false, true},
      {"PRN ", false, true},
      {"COM1", false, true},
      {"lpt9", false, true},
      {"COM0", false, true},
      {"COM\xC2\xB9", false, true},
      {"COM10", false, false},
      {"CONSOLE", false, false},
      {"Auxerre", false, false},
  };
  for (const auto& c : cases) {
    // An empty result means the name is usable; any other result is the reason, worded for the
    // user as the two exact checks below show.
    EXPECT_EQ(!lines::UnusableTeamFileName(c.name, NameRules::Posix).empty(), c.posix) << c.name;
    EXPECT_EQ(!lines::UnusableTeamFileName(c.name, NameRules::Windows).empty(), c.windows)
        << c.name;
  }
  EXPECT_EQ(lines::UnusableTeamFileName("CON", NameRules::Windows),
            "Windows keeps that name for a device");
  EXPECT_EQ(lines::UnusableTeamFileName("Who?", NameRules::Windows),
            "Windows allows no \"?\" in a file name");
}

// A team name the system cannot take as a file name is refused at once, before
// the password, and nothing is written anywhere.
TEST_F(LinesFileTest, ATeamNameTheSystemCannotTakeIsRefusedAndNothingWritten) {
  // Uses the rules of the system the tests run on, so the same four names may take either branch
  // depending on the platform.
  const bool windows = lines::kSystemNameRules == lines::NameRules::Windows;
  for (const char* name : {"../Hawks", "Hawks/Owls", "CON", "Who?"}) {
    SCOPED_TRACE(name);
    session.Teams[0].TeamName.Store(name);
    toolkit = test::FakeToolkit();
    toolkit.inputs.push_back("abc");
    toolkit.saveFiles.push_back((dir.Path() / "mine.lns").string());
    const std::string why = lines::UnusableTeamFileName(name, lines::kSystemNameRules);
    // Only under Posix rules can one of these names be usable; the assertion requires that all
    // four are refused on Windows.
    if (why.empty()) {
      // The system takes it (Linux, a device name or a Windows character):
      // the name is mended as before and the lines are saved.
      ASSERT_FALSE(windows);
      EXPECT_TRUE(lines::SaveLinesSub(session, toolkit, grid));
      EXPECT_TRUE(fs::exists(lines::ProposedLinesPath(session)));
      continue;
    }
    // A snapshot of the folder, compared after the refusal to prove that no file, temporary or
    // final, was left behind.
    const auto before = test::ReadFolder(dir.Path());
    EXPECT_FALSE(lines::SaveLinesSub(session, toolkit, grid));
    // Neither the password prompt nor the save dialog appeared, so the refusal comes before any
    // question is asked.
    EXPECT_TRUE(toolkit.inputPrompts.empty());
    EXPECT_TRUE(toolkit.saveDialogs.empty());
    ASSERT_EQ(toolkit.messages.size(), 1u);
    EXPECT_EQ(toolkit.messages[0].text, "The lines file cannot be named after the team \"" +
                                            std::string(name) + "\": " + why +
                                            ".\rNo lines were saved.");
    EXPECT_EQ(toolkit.messages[0].title, "Save Lines");
    EXPECT_EQ(toolkit.messages[0].icon, ui::Icon::Critical);
    EXPECT_EQ(test::ReadFolder(dir.Path()), before);
    // A Hawks.lns in the parent folder would mean the raw name had been used as a path.
    EXPECT_FALSE(fs::exists(dir.Path().parent_path() / "Hawks.lns"));
  }
}

// Names the system takes keep the lines file's name letter for letter.
TEST_F(LinesFileTest, AUsableTeamNameIsTheFileNameExactly) {
  for (const char* name : {"St. Louis",
                           "Montr\xC3\xA9"
                           "al",
                           "Hawks 2"}) {
    SCOPED_TRACE(name);
    // FromScreen turns the typed UTF-8 into the stored team-name text, and TextPath turns the name
    // back into a path, so the expected file name keeps the accented letter.
    session.Teams[0].TeamName.Store(league::FromScreen(name));
    toolkit = test::FakeToolkit();
    toolkit.inputs.push_back("abc");
    const fs::path expected = dir.Path() / league::TextPath(std::string(name) + ".lns");
    toolkit.saveFiles.push_back(league::PathText(expected));
    ASSERT_TRUE(lines::SaveLinesSub(session, toolkit, grid));
    // Nothing in these names needs mending, so the proposed path is the team name plus .lns,
    // exactly.
    EXPECT_EQ(lines::ProposedLinesPath(session), expected);
    EXPECT_EQ(ReadBytes(expected).size(), 226u);
  }
}

// ---- Save Lines ----------------------------------------------------------------

TEST_F(LinesFileTest, SaveWritesWhereTheGmChoseAndKeepsTheTeamsFileCurrent) {
  StandardRoster();
  // Protection -1 at place 3 must reach bytes 126 + 6 and 126 + 7 as 0xFF each.
  Place(3).Protected = -1;
  // Status 3 must reach byte 76 + 40 as it is.
  Place(40) = Level("Farmhand", kC, 3, 50);
  grid.At(0, 0) = 12;
  // An older team file of all ones, which the save must replace with the new bytes.
  WriteBytes(Proposed(), league::Bytes(226, 1));  // older lines in the application folder
  const fs::path chosen = dir.Path() / "out" / "mine.lns";
  fs::create_directories(chosen.parent_path());
  toolkit.inputs.push_back("abc");
  toolkit.saveFiles.push_back(chosen.string());

  ASSERT_TRUE(lines::SaveLinesSub(session, toolkit, grid));

  ASSERT_EQ(toolkit.inputPrompts.size(), 1u);
  EXPECT_EQ(toolkit.inputPrompts[0],
            (std::pair<std::string, std::string>{"Password?", "Save Lines"}));
  // The password is typed into a masked field.
  EXPECT_TRUE(toolkit.inputMasked[0]);
  ASSERT_EQ(toolkit.saveDialogs.size(), 1u);
  const auto& dialog = toolkit.saveDialogs[0];
  EXPECT_EQ(dialog.Title, "Save Lines here");
  EXPECT_EQ(dialog.Filter, "All Files|*.*|Lines Files|*.lns");
  // Index 2 selects the second filter pair, the .lns files.
  EXPECT_EQ(dialog.FilterIndex, 2);
  EXPECT_EQ(fs::path(dialog.FileName), Proposed());

  const auto bytes = ReadBytes(chosen);
  ASSERT_EQ(bytes.size(), 226u);
  EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 11), "abc       ");
  EXPECT_EQ(bytes[11], 12);
  // Cell (1, 0) still holds the fixture's 9: the grid is written as it stands, with no clearing of
  // unused cells such as TransferBuffer does.
  EXPECT_EQ(bytes[12], 9);  // the working grid as it stands, unused cells included
  EXPECT_EQ(bytes[76 + 0], 200);
  EXPECT_EQ(bytes[76 + 40], 3);
  EXPECT_EQ(bytes[126 + 6], 0xFF);
  EXPECT_EQ(bytes[126 + 7], 0xFF);
  // The team's file receives the same bytes as the chosen file.
  EXPECT_EQ(ReadBytes(Proposed()), bytes);  // no longer the older lines
  ASSERT_EQ(toolkit.messages.size(), 1u);
  EXPECT_EQ(toolkit.messages[0].text,
            "Lines saved to " + chosen.string() + "\nand to " + Proposed().string());
  EXPECT_EQ(toolkit.messages[0].title, "Save Lines");
  EXPECT_EQ(toolkit.messages[0].icon, ui::Icon::Information);
  // Saving lines changes nothing in the league, so the session is not marked as changed.
  EXPECT_FALSE(session.LeagueChanged);
}

TEST_F(LinesFileTest, SavingToTheProposedFileWritesItOnce) {
  toolkit.inputs.push_back("abc");
  // The dot path names the proposed file by another spelling. It is written once, and the message
  // names only that spelling, with no second "and to" line.
  toolkit.saveFiles.push_back((dir.Path() / "." / "Hawks.lns").string());
  ASSERT_TRUE(lines::SaveLinesSub(session, toolkit, grid));
  EXPECT_EQ(ReadBytes(Proposed()).size(), 226u);
  EXPECT_EQ(toolkit.Texts(), std::vector<std::string>{"Lines saved to " +
                                                      (dir.Path() / "." / "Hawks.lns").string()});
}

// The chosen file and the team's file of the application folder are one
// change: when the team's file cannot be written neither is, and the message
// names it.
TEST_F(LinesFileTest, ATeamsFileThatCannotBeWrittenStopsBothAndIsNamed) {
  // A folder with content at the team file's path cannot be replaced by a file, so the save fails
  // there.
  fs::create_directories(Proposed() / "inside");  // a folder where the file would go
  const fs::path chosen = dir.Path() / "mine.lns";
  toolkit.inputs.push_back("abc");
  toolkit.saveFiles.push_back(chosen.string());
  EXPECT_FALSE(lines::SaveLinesSub(session, toolkit, grid));
  // The chosen file is not written either, because both files belong to one change.
  EXPECT_FALSE(fs::exists(chosen));
  ASSERT_EQ(toolkit.messages.size(), 1u);
  const std::string& text = toolkit.messages[0].text;
  // rfind at position 0 checks that the text starts with this prefix.
  EXPECT_EQ(text.rfind("The lines file could not be written.\r", 0), 0u) << text;
  EXPECT_NE(text.find(Proposed().string()), std::string::npos) << text;
  EXPECT_EQ(toolkit.messages[0].icon, ui::Icon::Critical);
}

// Failing each file call of a save in turn: the chosen file and the team's
// file are both the old lines or both the new, never one of each.
TEST_F(LinesFileTest, EveryFailurePointLeavesBothFilesOldOrBothNew) {
  const fs::path chosen = dir.Path() / "out" / "mine.lns";
  fs::create_directories(chosen.parent_path());
  // A file system that counts calls and fails the call chosen by Reset; Reset(0) fails none.
  test::FailingFileSystem files;
  app::Session failing(dir.Path(), files);
  failing.Teams = session.Teams;
  const league::Bytes oldChosen(226, 2), oldTeams(226, 1);
  int calls = 0;
  // Each run restores both old files, queues a password and the chosen path, and fails call n. It
  // then counts the calls made and runs Recover over both folders before the files are compared.
  const auto run = [&](int n) {
    WriteBytes(chosen, oldChosen);
    WriteBytes(Proposed(), oldTeams);
    toolkit = test::FakeToolkit{};
    toolkit.inputs.push_back("abc");
    toolkit.saveFiles.push_back(chosen.string());
    files.Reset(n);
    const bool saved = lines::SaveLinesSub(failing, toolkit, grid);
    calls = files.Calls();
    files.Reset(0);
    EXPECT_TRUE(league::Recover(league::RealFileSystem(), dir.Path()).Ok());
    EXPECT_TRUE(league::Recover(league::RealFileSystem(), chosen.parent_path()).Ok());
    return saved;
  };
  // A run with no failure gives the new bytes and the number of file calls, so that each call can
  // then be failed in turn.
  ASSERT_TRUE(run(0));
  const league::Bytes written = ReadBytes(Proposed());
  ASSERT_EQ(ReadBytes(chosen), written);
  const int allCalls = calls;
  for (int n = 1; n <= allCalls; ++n) {
    SCOPED_TRACE("call " + std::to_string(n));
    const bool saved = run(n);
    // The team's file decides which side the run landed on, and the chosen file must match that
    // side.
    const bool isNew = ReadBytes(Proposed()) == written;
    EXPECT_EQ(ReadBytes(chosen), isNew ? written : oldChosen);
    // A run that kept the old lines must also return false and end with a critical message. The
    // return of a run that committed is not checked.
    if (!isNew) {
      EXPECT_EQ(ReadBytes(Proposed()), oldTeams);
      EXPECT_FALSE(saved);
      EXPECT_EQ(toolkit.messages.back().icon, ui::Icon::Critical);
    }
  }
}

TEST_F(LinesFileTest, ANameWithoutAnExtensionGetsLns) {
  const struct {
    const char* typed;
    const char* written;
  } cases[] = {
      {"mine", "mine.lns"}, {"mine.txt", "mine.txt"}, {"my.team/lines", "my.team/lines.lns"}};
  fs::create_directories(dir.Path() / "my.team");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    toolkit = test::FakeToolkit{};
    toolkit.inputs.push_back("abc");
    toolkit.saveFiles.push_back((dir.Path() / c.typed).string());
    ASSERT_TRUE(lines::SaveLinesSub(session, toolkit, grid));
    EXPECT_EQ(ReadBytes(dir.Path() / c.written).size(), 226u);
    EXPECT_EQ(
        toolkit.messages[0].text.rfind("Lines saved to " + (dir.Path() / c.written).string(), 0),
        0u);
  }
  // No file named plain mine was made along the way.
  EXPECT_FALSE(fs::exists(dir.Path() / "mine"));
}

TEST_F(LinesFileTest, CancelOnThePasswordCancelsAndAnEmptyOkSavesTenSpaces) {
  toolkit.saveFiles.push_back(Proposed().string());
  // With no input queued, the prompt counts as cancelled, so the save dialog never opens and the
  // folder stays empty.
  EXPECT_FALSE(lines::SaveLinesSub(session, toolkit, grid));  // the prompt cancelled
  EXPECT_TRUE(toolkit.saveDialogs.empty());
  EXPECT_TRUE(fs::is_empty(dir.Path()));

  toolkit.inputs.push_back("");
  // An empty password is then stored as ten spaces.
  toolkit.answers.push_back(ui::Answer::Yes);  // a blank password is not the team's
  ASSERT_TRUE(lines::SaveLinesSub(session, toolkit, grid));
  const auto bytes = ReadBytes(Proposed());
  ASSERT_EQ(bytes.size(), 226u);
  EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 11), std::string(10, ' '));

  fs::remove(Proposed());
  toolkit.inputs.push_back("abc");
  // With no save file queued, the dialog counts as cancelled and nothing is written.
  EXPECT_FALSE(lines::SaveLinesSub(session, toolkit, grid));  // no file chosen
  EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST_F(LinesFileTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
  WriteBytes(Proposed(), league::Bytes(226, 1));
  test::FailingFileSystem failing;
  // Every file call from the first one on fails.
  failing.FailFrom(1);
  app::Session broken(dir.Path(), failing);
  broken.Teams = session.Teams;
  toolkit.inputs = {"abc", "abc"};
  toolkit.saveFiles.push_back(Proposed().string());

  EXPECT_FALSE(lines::SaveLinesSub(broken, toolkit, grid));
  ASSERT_EQ(toolkit.messages.size(), 1u);
  EXPECT_EQ(toolkit.messages[0].title, "Save Lines");
  EXPECT_EQ(toolkit.messages[0].icon, ui::Icon::Critical);
  // The old team file survives the failed save byte for byte.
  EXPECT_EQ(ReadBytes(Proposed()), league::Bytes(226, 1));

  // A folder that does not exist fails the same way.
  toolkit.messages.clear();
  toolkit.saveFiles.push_back((dir.Path() / "missing" / "x.lns").string());
  EXPECT_FALSE(lines::SaveLinesSub(session, toolkit, grid));
  EXPECT_EQ(toolkit.messages.size(), 1u);
}

// ---- Load Lines ----------------------------------------------------------------

TEST_F(LinesFileTest, TheOpenDialogAndItsCancel) {
  // With no file queued for the open dialog, the import is cancelled with no message and no
  // change.
  EXPECT_EQ(lines::ImportLinesSub(session, toolkit, 0, grid), lines::ImportOutcome::Cancelled);
  ASSERT_EQ(toolkit.openDialogs.size(), 1u);
  EXPECT_EQ(toolkit.openDialogs[0].Title, "Import Text Lines");
  EXPECT_EQ(toolkit.openDialogs[0].Filter, "All Files|*.*|Lines Files|*.lns");
  EXPECT_EQ(toolkit.openDialogs[0].FilterIndex, 2);
  EXPECT_TRUE(toolkit.messages.empty());
}

TEST_F(LinesFileTest, PasswordsMatchExactly) {
  struct Case {
    const char* team;
    const char* typed;
    bool loads;
  };
  // Both passwords are padded or cut to ten and compared byte for byte. So case counts and an
  // empty password matches only an empty one. Trailing spaces vanish in the padding, and
  // characters past the tenth are cut before the comparison.
  const Case cases[] = {
      {"abc", "abc", true},
      {"abc", "ABC", false},
      {"abc", "", false},
      {"", "", true},
      {"", "abc", false},
      {"abc", "abc    ", true},
      {"abcdefghij", "abcdefghijXYZ", true},
  };
  StandardRoster();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.team) + " / " + c.typed);
    session.Teams[0].LineupPassword.Store(c.team);
    // LinesSet starts at 0, so a successful load shows as its change to -1.
    session.Teams[0].LinesSet = 0;
    toolkit = test::FakeToolkit{};
    toolkit.inputs.push_back(c.typed);
    toolkit.answers.push_back(ui::Answer::Yes);  // saved even when not the team's password
    toolkit.saveFiles.push_back(Proposed().string());
    league::LineGrid saved;
    saved.Cells.fill(4);
    // The save stores the typed password in the file; the import then compares it with the team's
    // password without asking for one.
    ASSERT_TRUE(lines::SaveLinesSub(session, toolkit, saved));
    toolkit.messages.clear();

    grid.Cells.fill(9);
    const auto outcome = Import(Proposed());
    if (c.loads) {
      EXPECT_EQ(outcome, lines::ImportOutcome::Loaded);
      EXPECT_EQ(grid, saved);
      EXPECT_EQ(session.Teams[0].LinesSet, -1);
      ASSERT_EQ(toolkit.messages.size(), 1u);
      EXPECT_EQ(toolkit.messages[0].text, "Lines loaded from " + Proposed().string());
      EXPECT_EQ(toolkit.messages[0].title, "Import Lines");
      EXPECT_EQ(toolkit.messages[0].icon, ui::Icon::Information);
    } else {
      EXPECT_EQ(outcome, lines::ImportOutcome::Refused);
      ASSERT_EQ(toolkit.messages.size(), 1u);
      EXPECT_EQ(toolkit.messages[0].text, "Password Incorrect");
      EXPECT_EQ(toolkit.messages[0].title, "Import Lines");
      EXPECT_EQ(toolkit.messages[0].icon, ui::Icon::Critical);
      EXPECT_EQ(grid.At(0, 0), 9);
      EXPECT_EQ(session.Teams[0].LinesSet, 0);
    }
  }
}

TEST_F(LinesFileTest, TheRosterPassMovesAndReportsPlayers) {
  session.League.WaiversOn = league::kTrue;
  session.League.WaiverExemptAge = 24;
  session.League.WaiverMinGames = 40;
  Place(0) = Level("Dressed", kC, 200, 60);
  Place(1) = Level("Scratch", kC, 100, 60);
  Place(2) = Level("Farm One   ", kLW, 0, 60);
  Place(3) = Level("Youngster", kRW, 200, 60);
  Place(3).Age = 21;
  Place(4) = Level("Veteran", kD, 100, 60);
  Place(4).Age = 30;
  Place(4).GamesPlayed = 80;
  Place(5) = Level("Hurt Farm", kD, 2, 60);
  Place(6) = Level("Farm Two", kG, 0, 60);
  Place(7) = Level("Nearly", kC, 100, 60);
  Place(8) = Level("Steady", kC, 200, 60);

  // A hundreds digit of 0 in a status means the minors, and moves to or from it are reported.
  // Moves between 100 and 200 are made without a report.
  auto record = CurrentRecord();
  record.Team = 1;  // saved by another team: not looked at
  record.Status[0] = 100;
  record.Status[1] = 200;
  record.Status[2] = 200;
  record.Status[3] = 0;
  record.Status[4] = 0;
  record.Status[5] = 100;
  record.Status[6] = 201;
  record.Status[7] = 201;  // an injury digit in the file counts by its hundreds only
  record.Lines.At(0, 0) = 8;
  WriteRecord(dir.Path() / "in.lns", record);
  // Place 4 is 30 years old with 80 games, past both waiver limits, and is being sent down, so he
  // is asked about; the No keeps him at 100. Place 3, at 21, is under the exempt age and goes down
  // with no question.
  toolkit.answers.push_back(ui::Answer::No);  // keep the veteran off waivers

  ASSERT_EQ(Import(dir.Path() / "in.lns"), lines::ImportOutcome::Loaded);
  EXPECT_EQ(Place(0).Status, 100);
  EXPECT_EQ(Place(1).Status, 200);
  EXPECT_EQ(Place(2).Status, 200);
  EXPECT_EQ(Place(3).Status, 0);
  EXPECT_EQ(Place(4).Status, 100);  // the waiver question said no
  // The injured farmhand stays at 2 despite the 100 in the file.
  EXPECT_EQ(Place(5).Status, 2);
  EXPECT_EQ(Place(6).Status, 200);
  EXPECT_EQ(Place(7).Status, 200);
  EXPECT_EQ(Place(8).Status, 200);
  EXPECT_EQ(grid.At(0, 0), 8);

  ASSERT_EQ(toolkit.messages.size(), 2u);
  EXPECT_EQ(toolkit.messages[0].text, "Put Veteran on waivers?");
  // Names lose their trailing spaces and are joined by commas, one line per kind of move. The
  // veteran kept off waivers did not move and is not reported.
  EXPECT_EQ(Transactions(),
            "Hawks assign Youngster to minors<BR><BR>\r\n"
            "Hawks promote Farm One, Farm Two to pro roster<BR><BR> \r\n"
            "\r\n");
}

TEST_F(LinesFileTest, NobodyMovedWritesNoReport) {
  StandardRoster();
  WriteRecord(dir.Path() / "in.lns", CurrentRecord());
  ASSERT_EQ(Import(dir.Path() / "in.lns"), lines::ImportOutcome::Loaded);
  // With no move there is no report, and the transactions file is not even created.
  EXPECT_FALSE(fs::exists(session.SwapFile("swp.tr")));
}

TEST_F(LinesFileTest, ADressedSuspendedOrInjuredPlayerStopsTheLoad) {
  struct Case {
    const char* what;
    int suspendedAt;  // -1: none
    int injuredAt;
    std::string text;
  };
  // Each case dresses all eight players. Place 3, and place 6 in the last case, carries a
  // suspension or the injured status 104.
  const Case cases[] = {
      {"suspended", 3, -1, "Trying to use a suspended player"},
      {"injured", -1, 3, "Player 3 is being dressed"},
      {"injured first, suspended later", 6, 3, "Trying to use a suspended player"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    session.TeamSlots[0] = {};
    // Eight players at 100, each moved to 200 by the file unless a fault stops the pass.
    for (int i = 0; i < 8; ++i) Place(i) = Level("Player " + std::to_string(i), kC, 100, 60);
    if (c.suspendedAt >= 0) Place(c.suspendedAt).Suspension = 2;
    if (c.injuredAt >= 0) Place(c.injuredAt).Status = 104;
    auto record = CurrentRecord();
    for (int i = 0; i < 8; ++i) record.Status[static_cast<std::size_t>(i)] = 200;
    for (int i = 0; i < 50; ++i) record.Protected[static_cast<std::size_t>(i)] = -1;
    record.Lines.Cells.fill(1);
    WriteRecord(dir.Path() / "bad.lns", record);
    toolkit = test::FakeToolkit{};
    grid.Cells.fill(9);
    session.Teams[0].LinesSet = 0;

    ASSERT_EQ(Import(dir.Path() / "bad.lns"), lines::ImportOutcome::Refused);
    ASSERT_EQ(toolkit.messages.size(), 1u);
    EXPECT_EQ(toolkit.messages[0].text, c.text);
    EXPECT_EQ(toolkit.messages[0].title, "Hawks lines are not valid");
    EXPECT_EQ(toolkit.messages[0].icon, ui::Icon::None);
    // Players before the first fault moved; from it on nobody did.
    const int first = c.injuredAt >= 0 ? c.injuredAt : c.suspendedAt;
    for (int i = 0; i < 8; ++i) {
      // From the first fault on, places keep 100, and the injured place keeps its 104.
      const int expected = i < first ? 200 : (i == c.injuredAt ? 104 : 100);
      EXPECT_EQ(Place(i).Status, expected) << i;
    }
    // The protection flags are copied all the same, empty places included.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Place(i).Protected, -1) << i;
    // The grid, LinesSet and the report are left untouched when the lines are refused.
    EXPECT_EQ(grid.At(0, 0), 9);
    EXPECT_EQ(session.Teams[0].LinesSet, 0);
    EXPECT_FALSE(fs::exists(session.SwapFile("swp.tr")));
  }
}

TEST_F(LinesFileTest, ShortMissingOrUnreadableFilesChangeNothing) {
  StandardRoster();
  const auto before = Encoded(Slot());
  auto full = lines::Encode(CurrentRecord());
  // Turning every byte of 200 into 0 makes any part of the record that gets read a damaging one,
  // so a partial read would show in the slot.
  for (auto& p : full) p = p == 200 ? 0 : p;  // would send every player down
  fs::create_directories(dir.Path() / "folder.lns");

  struct Case {
    const char* what;
    fs::path path;
    std::size_t length;  // bytes of `full` written; 0 with `write` false: no file
    bool write;
  };
  // Writes stop at 0, 1, 126 and 225 bytes; a missing path and a folder complete the cases, and
  // each gets the same message.
  const Case cases[] = {
      {"empty", dir.Path() / "empty.lns", 0, true},
      {"one byte", dir.Path() / "one.lns", 1, true},
      {"no protection list", dir.Path() / "part.lns", 126, true},
      {"one byte short", dir.Path() / "short.lns", 225, true},
      {"missing", dir.Path() / "missing.lns", 0, false},
      {"a folder", dir.Path() / "folder.lns", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.write) WriteBytes(c.path, league::Bytes(full.begin(), full.begin() + c.length));
    toolkit = test::FakeToolkit{};
    EXPECT_EQ(Import(c.path), lines::ImportOutcome::Refused);
    ASSERT_EQ(toolkit.messages.size(), 1u);
    EXPECT_EQ(toolkit.messages[0].text, "Errors in File");
    EXPECT_EQ(toolkit.messages[0].title, "Invalid File");
    EXPECT_EQ(Encoded(Slot()), before);
    EXPECT_EQ(grid.At(0, 0), 9);
    EXPECT_EQ(session.Teams[0].LinesSet, 0);
  }
}

// Only a regular file is read, and only its first record: a device that never
// ends, a pipe nobody writes to and a folder are refused at once.
TEST_F(LinesFileTest, OnlyTheFirstRecordOfARegularFileIsRead) {
  StandardRoster();
  const auto before = Encoded(Slot());
  // endless[0] and endless[1] are the two special files; the application folder itself is the
  // third case.
  const auto endless = test::EndlessFiles(dir.Path());
  for (const fs::path& path : {endless[0], endless[1], dir.Path()}) {
    SCOPED_TRACE(path.string());
    toolkit = test::FakeToolkit{};
    EXPECT_EQ(Import(path), lines::ImportOutcome::Refused);
    ASSERT_EQ(toolkit.messages.size(), 1u);
    EXPECT_EQ(toolkit.messages[0].text, "Errors in File");
    EXPECT_EQ(toolkit.messages[0].title, "Invalid File");
    EXPECT_EQ(Encoded(Slot()), before);
    EXPECT_EQ(grid.At(0, 0), 9);
  }

  // A large file: its first record loads; what follows is not read.
  auto record = CurrentRecord();
  record.Lines.At(0, 0) = 3;
  const fs::path large = dir.Path() / "large.lns";
  WriteRecord(large, record);
  // Extends the file to 300 MiB with holes; the load still succeeds and takes the first record's
  // grid.
  fs::resize_file(large, std::uintmax_t{300} << 20);  // sparse: no disk taken
  toolkit = test::FakeToolkit{};
  EXPECT_EQ(Import(large), lines::ImportOutcome::Loaded);
  ASSERT_EQ(toolkit.messages.size(), 1u);
  EXPECT_EQ(toolkit.messages[0].text, "Lines loaded from " + large.string());
  EXPECT_EQ(grid.At(0, 0), 3);
}

TEST_F(LinesFileTest, OutOfRangeCellsArriveEmpty) {
  StandardRoster();
  auto record = CurrentRecord();
  for (int r = 0; r < 13; ++r)
    for (int j = 0; j < 5; ++j) record.Lines.At(r, j) = static_cast<Byte>(r + j);
  // 50 is the first value past the fifty places, and 60 and 254 go further; each must arrive as
  // kNoPlayer.
  record.Lines.At(0, 0) = 50;
  record.Lines.At(3, 4) = 60;
  record.Lines.At(12, 2) = 254;
  record.Lines.At(6, 4) = 200;  // an unused cell
  WriteRecord(dir.Path() / "odd.lns", record);

  ASSERT_EQ(Import(dir.Path() / "odd.lns"), lines::ImportOutcome::Loaded);
  EXPECT_EQ(grid.At(0, 0), kNoPlayer);
  EXPECT_EQ(grid.At(3, 4), kNoPlayer);
  EXPECT_EQ(grid.At(12, 2), kNoPlayer);
  EXPECT_EQ(grid.At(6, 4), kNoPlayer);
  // (5, 2) was set to 5 + 2 = 7 and (12, 1) to 12 + 1 = 13; both name valid places and are kept.
  EXPECT_EQ(grid.At(5, 2), 7);  // valid cells as in the file
  EXPECT_EQ(grid.At(12, 1), 13);
  // Clearing (0, 0) left a used cell empty, so the loaded lines count as incomplete.
  EXPECT_TRUE(lines::LinesIncomplete(grid));
  for (Byte cell : grid.Cells) EXPECT_TRUE(cell < 50 || cell == kNoPlayer);
}

// The import is one change: a failure leaves the slot, the grid and the files
// as they were, and says why.
TEST_F(LinesFileTest, AFailingWaiverFileUndoesTheWholeImport) {
  session.League.WaiversOn = league::kTrue;
  Place(0) = Level("Promoted", kC, 0, 60);
  Place(1) = Level("Veteran", kD, 200, 60);
  Place(1).Age = 30;
  Place(1).GamesPlayed = 90;
  Place(2) = Level("Later", kC, 0, 60);
  auto record = CurrentRecord();
  record.Status[0] = 200;
  record.Status[1] = 0;
  record.Status[2] = 200;
  record.Lines.Cells.fill(0);
  WriteRecord(dir.Path() / "in.lns", record);
  // A folder at the waivers file's path makes replacing that file fail after the waiver question
  // has been answered.
  fs::create_directories(session.SwapFile("swp.wv"));  // the waivers file cannot be opened
  toolkit.answers.push_back(ui::Answer::Yes);

  EXPECT_EQ(Import(dir.Path() / "in.lns"), lines::ImportOutcome::Refused);
  ASSERT_EQ(toolkit.messages.size(), 2u);
  // The file layer's reason follows the standard text after a carriage return.
  EXPECT_EQ(toolkit.messages[1].text, "Errors in File\rcannot replace " +
                                          session.SwapFile("swp.wv").string() + ": it is a folder");
  EXPECT_EQ(toolkit.messages[1].title, "Invalid File");
  EXPECT_EQ(toolkit.messages[1].icon, ui::Icon::None);
  // Place 0 had been promoted and is back at 0, the veteran is back at 200, and place 2 is at 0,
  // so nothing of the roster pass remains.
  EXPECT_EQ(Place(0).Status, 0);  // taken back
  EXPECT_EQ(Place(1).Status, 200);
  EXPECT_EQ(Place(2).Status, 0);
  EXPECT_EQ(grid.At(0, 0), 9);
}

// The import at every failure point, failing once or from then on, and on a
// disk that fills up: its waiver entry, both log lines and its report are all
// written or none, and the slot and the grid follow the files.
TEST_F(LinesFileTest, EveryFailurePointLeavesTheImportWhollyDoneOrUndone) {
  session.League.WaiversOn = league::kTrue;
  Place(0) = Level("Promoted", kC, 0, 60);
  Place(1) = Level("Veteran", kD, 200, 60);
  Place(1).Age = 30;
  Place(1).GamesPlayed = 90;
  auto record = CurrentRecord();
  record.Status[0] = 200;
  record.Status[1] = 0;
  record.Lines.Cells.fill(0);
  WriteRecord(dir.Path() / "in.lns", record);
  const auto slot = Slot();
  const auto team = session.Teams[0];
  const std::vector<std::string> logs = {"swp.wv", "swp.tr", "swp.th"};

  test::FailingFileSystem files;
  app::Session failing(dir.Path(), files);
  // A fixed clock keeps any dated text in the logs the same from run to run, so the snapshots
  // compare byte for byte.
  failing.Clock = [] { return std::chrono::system_clock::time_point(std::chrono::hours(400000)); };
  // This session uses the failing file system and is given the loaded league with waivers on.
  failing.LeagueLoaded = true;
  failing.League = session.League;
  failing.Teams = session.Teams;
  // The three ways to break: fail only call n, fail every call from n on, or let n bytes be
  // written before the disk reports full.
  enum class Breakage { OneCall, EveryCallFrom, FullAfterBytes };
  int calls = 0;
  const auto run = [&](Breakage breakage, int n) {
    // Each run starts with no waiver or history log, a one-line transactions file, and the slot,
    // team and grid reset.
    for (const auto& name : logs) fs::remove(failing.SwapFile(name));
    WriteBytes(failing.SwapFile("swp.tr"), {'o', 'l', 'd', '\r', '\n'});
    failing.TeamSlots[0] = slot;
    failing.Teams[0] = team;
    grid.Cells.fill(9);
    toolkit = test::FakeToolkit();
    toolkit.openFiles = {(dir.Path() / "in.lns").string()};
    toolkit.answers = {ui::Answer::Yes};
    files.Reset(breakage == Breakage::OneCall ? n : 0);
    if (breakage == Breakage::EveryCallFrom) files.FailFrom(n);
    if (breakage == Breakage::FullAfterBytes) files.FullAfter(static_cast<std::uint64_t>(n));
    const auto outcome = lines::ImportLinesSub(failing, toolkit, 0, grid);
    calls = files.Calls();
    files.Reset(0);
    // Recover runs on the folder before any file is read, so the check sees what remains after it.
    EXPECT_TRUE(league::Recover(league::RealFileSystem(), dir.Path()).Ok());
    return outcome;
  };
  const auto snapshot = [&] {
    std::vector<std::vector<league::Byte>> now;
    for (const auto& name : logs) {
      // A missing file is recorded as {1, 2, 3}, so a missing log and an empty one do not compare
      // equal.
      now.push_back(fs::exists(failing.SwapFile(name)) ? ReadBytes(failing.SwapFile(name))
                                                       : std::vector<league::Byte>{1, 2, 3});
    }
    return now;
  };

  // Before the import there is no waivers file, the one-line transactions file, and no history
  // file.
  const std::vector<std::vector<league::Byte>> before = {
      {1, 2, 3}, {'o', 'l', 'd', '\r', '\n'}, {1, 2, 3}};
  // The clean run gives the finished state to compare against and the number of file calls to fail
  // in turn.
  ASSERT_EQ(run(Breakage::OneCall, 0), lines::ImportOutcome::Loaded);
  const int allCalls = calls;
  const auto after = snapshot();
  const auto doneSlot = failing.TeamSlots[0];
  ASSERT_EQ(doneSlot.Places[1].Status, 0);
  // The import must change the logs; otherwise the checks below could not tell a finished import
  // from an undone one.
  ASSERT_NE(before, after);

  const auto check = [&](lines::ImportOutcome outcome) {
    const bool done = outcome == lines::ImportOutcome::Loaded;
    EXPECT_TRUE(snapshot() == (done ? after : before));
    EXPECT_EQ(failing.TeamSlots[0].Places[0].Status, (done ? doneSlot : slot).Places[0].Status);
    EXPECT_EQ(failing.TeamSlots[0].Places[1].Status, (done ? doneSlot : slot).Places[1].Status);
    // When the import is done, the file's grid of zeros is taken; when it is undone, the nines
    // remain.
    EXPECT_EQ(grid.At(0, 0), done ? 0 : 9);
    EXPECT_EQ(failing.Teams[0].LinesSet, done ? league::kTrue : team.LinesSet);
    // Every failure before the commit point says "Errors in File"; once the
    // commit has happened no failure is reported and the load is announced.
    if (!done) {
      ASSERT_FALSE(toolkit.messages.empty());
      EXPECT_EQ(toolkit.messages.back().title, "Invalid File");
      EXPECT_EQ(toolkit.messages.back().text.rfind("Errors in File", 0), 0u);
    } else {
      for (const auto& message : toolkit.messages) EXPECT_NE(message.title, "Invalid File");
      EXPECT_EQ(toolkit.messages.back().text.rfind("Lines loaded from ", 0), 0u);
    }
    // No file whose name starts with .rdtx. may be left in the folder after Recover.
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
      EXPECT_NE(entry.path().filename().string().rfind(".rdtx.", 0), 0u) << entry.path();
    }
  };
  for (int n = 1; n <= allCalls; ++n) {
    SCOPED_TRACE("call " + std::to_string(n));
    check(run(Breakage::OneCall, n));
    check(run(Breakage::EveryCallFrom, n));
  }
  // Gives the disk room for 0 to 400 bytes in steps of 10; any refused import must name the full
  // disk in its message.
  for (int room = 0; room <= 400; room += 10) {
    SCOPED_TRACE("room for " + std::to_string(room) + " bytes");
    const auto outcome = run(Breakage::FullAfterBytes, room);
    check(outcome);
    if (outcome != lines::ImportOutcome::Loaded) {
      EXPECT_NE(toolkit.messages.back().text.find(": the disk is full"), std::string::npos);
    }
  }
}

}  // namespace
