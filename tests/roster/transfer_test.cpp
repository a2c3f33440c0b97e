/*
 * Checks how a roster keep commits a team's changes. NeedsWaivers decides from age, games and two
 * league switches whether a player sent down must pass waivers. The CommitTest fixture drives the
 * roster window in a fixed order (open, select scratches, press, exit with queued answers) and
 * then reads the swap working copies: the waiver entry and its log lines, the pool entry of a
 * released player and the rosters copy. Other tests call CheckWaivers directly, capture the
 * summary a keep hands to the league history, and fail file calls one by one to show that the
 * commit's files and the team slot end up either fully kept or fully unchanged.
 */
#include "roster/transfer.h"

#include <gtest/gtest.h>

#include <bit>
#include <map>

#include "league/codecs.h"
#include "roster/waivers.h"
#include "roster_fixture.h"

namespace {

using test::FileBytes;
using test::FileText;
using test::RosterTest;
using test::Stored;
using test::WriteBytes;

// ---- the waiver rule ----------------------------------------------------------

struct RuleCase {
  // One row of the rule table: the player's age and games, the league's waiver and playoff
  // switches, and the answer NeedsWaivers must give.
  const char* name;
  int age, games;
  bool waiversOn, playoffs;
  bool needs;
};

class WaiverRuleTest : public ::testing::TestWithParam<RuleCase> {};

// With exempt age 24 and minimum 40 games, the rows mark both bounds: age 24 is exempt while 25 is
// not, 39 games are too few while 40 are enough, and turning waivers off or playoffs on removes
// the need even for a 30-year-old with 80 games.
TEST_P(WaiverRuleTest, AppliesOnlyWhenAllFourConditionsHold) {
  const auto& c = GetParam();
  league::LeagueRecord league;
  league.WaiverExemptAge = 24;
  league.WaiverMinGames = 40;
  league.WaiversOn = c.waiversOn ? league::kTrue : league::kFalse;
  league.PlayoffsOn = c.playoffs ? league::kTrue : league::kFalse;
  league::PlayerRecord player;
  player.Age = static_cast<league::Byte>(c.age);
  player.GamesPlayed = static_cast<league::Byte>(c.games);
  EXPECT_EQ(roster::NeedsWaivers(league, player), c.needs);
}

// The last argument names each generated test after its row, so a failure reports TooFewGames
// rather than an index.
INSTANTIATE_TEST_SUITE_P(Cases, WaiverRuleTest,
                         ::testing::Values(RuleCase{"ExemptAge", 24, 80, true, false, false},
                                           RuleCase{"TooFewGames", 25, 39, true, false, false},
                                           RuleCase{"Needs", 25, 40, true, false, true},
                                           RuleCase{"WaiversOff", 30, 80, false, false, false},
                                           RuleCase{"Playoffs", 30, 80, true, true, false}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// ---- the commit -------------------------------------------------------------------

class CommitTest : public RosterTest {
 protected:
  // The clock is pinned to 400000 hours after the epoch, so session.Now() is the same on every run
  // and the time field of a waiver entry can be compared exactly.
  CommitTest() {
    session.League.WaiversOn = league::kTrue;
    session.League.WaiverExemptAge = 24;
    session.League.WaiverMinGames = 40;
    session.CurrentTeam = 5;
    session.Teams[5].TeamName.Store("Owls");
    session.Clock = [] {
      return std::chrono::system_clock::time_point(std::chrono::hours(400000));
    };
    // Runs before the two lines below, so the ages and games set for places 21 and 20 apply to the
    // filled roster.
    FullTeam();
    // D6, a veteran scratch who needs waivers; C4 a young one who does not.
    Place(21).Age = 30, Place(21).GamesPlayed = 60;
    Place(20).Age = 20, Place(20).GamesPlayed = 60;
  }

  // Opens the window, sends these scratches down and keeps the changes.
  void SendDownAndKeep(const std::vector<std::string>& names, std::vector<ui::Answer> waivers) {
    Open();
    Select(1, names);
    Press(2);
    // The first answer is the Yes to the keep question; the waiver answers follow in the order
    // their questions are asked.
    toolkit.answers = {ui::Answer::Yes};
    toolkit.answers.insert(toolkit.answers.end(), waivers.begin(), waivers.end());
    Exit();
  }

  // Maps a working-copy name such as swp.wv to the session's swap file.
  std::filesystem::path Swap(const char* name) { return session.SwapFile(name); }
};

// C4 is 20, below the exempt age of 24, so the keep question is the only one asked and no waivers
// file is created.
TEST_F(CommitTest, AnExemptPlayerGoesDownWithoutAQuestion) {
  SendDownAndKeep({"C4"}, {});
  EXPECT_EQ(Place(20).Status, 0);
  EXPECT_EQ(toolkit.Texts(), std::vector<std::string>{"Keep Roster Changes?"});
  EXPECT_FALSE(std::filesystem::exists(Swap("swp.wv")));
}

// The waiver question defaults to No; answering No puts D6 back at status 100, the scratches, and
// leaves no transaction log behind.
TEST_F(CommitTest, AnsweringNoKeepsHimAmongTheScratches) {
  SendDownAndKeep({"D6"}, {ui::Answer::No});
  EXPECT_EQ(Place(21).Status, 100);
  ASSERT_EQ(toolkit.messages.size(), 2u);
  EXPECT_EQ(toolkit.messages[1].text, "Put D6 on waivers?");
  EXPECT_EQ(toolkit.messages[1].title, "Keep changes?");
  EXPECT_EQ(toolkit.messages[1].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(toolkit.messages[1].defaultButton, ui::Answer::No);
  EXPECT_FALSE(std::filesystem::exists(Swap("swp.tr")));
}

// The file holds a "D6 Junior" entry first and a "D6" entry second; only the exact name blocks the
// move, and the waivers file, the log and swp.th stay as they were.
TEST_F(CommitTest, APlayerAlreadyOnWaiversMustClearThemFirst) {
  league::WaiverEntry entry;
  entry.PlayerName.Store("D6");
  auto bytes = league::Encode(entry);
  league::WaiverEntry other;
  other.PlayerName.Store("D6 Junior");
  const auto first = league::Encode(other);
  bytes.insert(bytes.begin(), first.begin(), first.end());
  WriteBytes(Swap("swp.wv"), bytes);

  SendDownAndKeep({"D6"}, {ui::Answer::Yes});
  EXPECT_EQ(Place(21).Status, 100);
  ASSERT_EQ(toolkit.messages.size(), 3u);
  EXPECT_EQ(toolkit.messages[2].text, "Player must clear waivers first");
  EXPECT_EQ(toolkit.messages[2].title, "Owls");  // condensed, as every title
  EXPECT_EQ(toolkit.messages[2].icon, ui::Icon::Information);
  EXPECT_EQ(FileBytes(Swap("swp.wv")), bytes);
  EXPECT_FALSE(std::filesystem::exists(Swap("swp.tr")));
  EXPECT_FALSE(std::filesystem::exists(Swap("swp.th")));
}

struct EntryCase {
  std::size_t fileLength;
  std::size_t offset;  // where the new entry lands
};

class WaiverEntryTest : public CommitTest, public ::testing::WithParamInterface<EntryCase> {};

// The old file is filled with 0x41 bytes so that no stored name can match; the new 134-byte entry
// must land at c.offset with everything before it kept.
TEST_P(WaiverEntryTest, PlacingOnWaiversWritesTheEntryAndBothLogLines) {
  const auto& c = GetParam();
  const std::vector<league::Byte> before(c.fileLength, 0x41);  // names that match nobody
  WriteBytes(Swap("swp.wv"), before);
  WriteBytes(Swap("swp.tr"), {'o', 'l', 'd', '\r', '\n'});

  SendDownAndKeep({"D6"}, {ui::Answer::Yes});
  EXPECT_EQ(Place(21).Status, 0);

  const auto bytes = FileBytes(Swap("swp.wv"));
  // Offset from the rule above the cases: length 201 gives 1 + 1.5, and 1.5 rounds to 2, so record
  // 3 at byte 268 and a 402-byte file; 67 gives 0.5, which rounds to 0, so record 1 at byte 0; 335
  // gives 2.5, which rounds to 2, so byte 268 again.
  ASSERT_EQ(bytes.size(), std::max(c.fileLength, c.offset + 134));
  for (std::size_t i = 0; i < c.offset; ++i)
    ASSERT_EQ(bytes[i], i < before.size() ? before[i] : 0) << "byte " << i;
  const league::Byte* e = bytes.data() + c.offset;
  // Entry layout: a 22-byte name, place at 22, from team at 23, an 8-byte time at 24, claim at 32,
  // owner at 33, then 50 two-byte team marks from 34, which ends at 134.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(e), 22), Stored("D6"));
  EXPECT_EQ(e[22], 21);  // roster place
  EXPECT_EQ(e[23], 5);   // from team
  std::uint64_t bits = 0;
  // The time is read little-endian: bytes 31 down to 24 are shifted in, and the bits are
  // reinterpreted as a double.
  for (int i = 7; i >= 0; --i) bits = bits << 8 | e[24 + i];
  EXPECT_EQ(std::bit_cast<double>(bits), session.Now());
  EXPECT_EQ(e[32], 255);  // no claim
  EXPECT_EQ(e[33], 5);    // owner
  for (int t = 0; t < 50; ++t) {
    // The cast to int16 makes 0xFFFF read as -1; teams 0 to 11 and team 49 are marked -1, all
    // others 0.
    const int mark = static_cast<std::int16_t>(e[34 + 2 * t] | e[35 + 2 * t] << 8);
    EXPECT_EQ(mark, t < 12 || t == 49 ? -1 : 0) << "team " << t;
  }

  // The line is appended after the existing "old" line in swp.tr, while swp.th is created holding
  // only this line.
  const std::string line = "Owls place D6 on waivers<BR><BR>\r\n";
  EXPECT_EQ(FileText(Swap("swp.tr")), "old\r\n" + line);
  EXPECT_EQ(FileText(Swap("swp.th")), line);
}

// The entry goes to record 1 + length / 134, rounded half to even.
INSTANTIATE_TEST_SUITE_P(Cases, WaiverEntryTest,
                         ::testing::Values(EntryCase{0, 0}, EntryCase{67, 0}, EntryCase{134, 134},
                                           EntryCase{201, 268}, EntryCase{268, 268},
                                           EntryCase{270, 268}, EntryCase{335, 268}));

// Calls CheckWaivers outside the window; the last argument is the team whose name titles the
// question, here 7, not the current Owls.
TEST_F(CommitTest, CheckWaiversForAnotherTeamIsTitledWithItsCondensedName) {
  Place(21).Status = 0;
  toolkit.answers = {ui::Answer::No};
  league::Transaction transaction(session.Files, session.AppDir);
  auto result = roster::CheckWaivers(session, toolkit, transaction, 0, 21, 7);
  ASSERT_TRUE(result.Ok());
  // A false result with status back at 100 means the No kept D6 among the scratches.
  EXPECT_FALSE(*result);
  EXPECT_EQ(toolkit.messages.at(0).title, "Team 7");  // condensed, as every title
  EXPECT_EQ(Place(21).Status, 100);

  // An exempt player: nothing asked and nothing changed.
  Place(20).Status = 0;
  // C4 is exempt, so the result is true, no message is added and nothing is queued in the
  // transaction.
  result = roster::CheckWaivers(session, toolkit, transaction, 0, 20, roster::kCurrentTeam);
  ASSERT_TRUE(result.Ok());
  EXPECT_TRUE(*result);
  EXPECT_EQ(Place(20).Status, 0);
  EXPECT_EQ(toolkit.messages.size(), 1u);
  EXPECT_TRUE(transaction.Empty());
}

// ---- the keep's summary --------------------------------------------------------------

// The history's side of a keep, as the session sees it.
struct KeptHistory : app::LeagueHistory {
  // Records are ignored; Kept joins its four arguments with "|" so that one string comparison
  // checks them all.
  void Record(const std::string&, int, std::function<void(const std::string&)>) override {}
  void Kept(const std::string& base, const std::string& leagueName, int team,
            const std::string& summary) override {
    kept.push_back(base + "|" + leagueName + "|" + std::to_string(team) + "|" + summary);
  }
  std::vector<std::string> kept;
};

// Released, promoted and sent down without waivers make the summary, one text
// per kind in roster order; a player placed on waivers has his log line instead,
// and a move among the pros is no transaction.
TEST_F(CommitTest, AKeepsSummaryGoesToTheHistory) {
  KeptHistory history;
  // Cleared again at the end, before the local history goes out of scope.
  session.History = &history;
  session.LeagueBase = "/leagues/frost";
  session.League.LeagueName.Store("Frost League");
  roster::WorkCopy work;
  roster::ResetFlags(session.TeamSlots[0], work);
  Place(20).Released = 1;     // C4
  Place(1).Released = 1;      // C1
  work.WorkStatus[23] = 100;  // F0 up to the scratches
  work.WorkStatus[25] = 200;  // F2 dressed
  work.WorkStatus[4] = 0;     // L0, young, down without waivers
  work.WorkStatus[21] = 0;    // D6, placed on waivers
  work.WorkStatus[22] = 200;  // G2, scratched to dressed
  toolkit.answers = {ui::Answer::Yes};
  ASSERT_TRUE(roster::TransferBuffer(session, toolkit, 0, work).Ok());
  // The team number is 5, the current team. C1 sits at place 1 and C4 at place 20, so C1 comes
  // first although C4 was flagged first; D6 is missing because he went on waivers, and G2 is
  // missing because a move among the pros is no transaction.
  EXPECT_EQ(history.kept,
            std::vector<std::string>{
                "/leagues/frost|Frost League|5|Owls release C1, C4; Owls promote F0, F2; "
                "Owls assign L0"});

  // A keep that moved nobody in or out says nothing.
  roster::ResetFlags(session.TeamSlots[0], work);
  // Only G2 moves, from 200 to 100, so Kept is not called again and the count stays at 1.
  work.WorkStatus[22] = 100;
  ASSERT_TRUE(roster::TransferBuffer(session, toolkit, 0, work).Ok());
  EXPECT_EQ(history.kept.size(), 1u);
  session.History = nullptr;
}

// ---- releases ---------------------------------------------------------------------

std::vector<league::Byte> PoolBytes(const std::vector<std::string>& names) {
  // Each pool entry is 88 bytes: a 2-byte taken flag set to true, then the encoded player, here
  // aged 40 so that none matches a real roster player.
  std::vector<league::Byte> bytes;
  for (const auto& name : names) {
    league::PoolEntry entry;
    entry.Taken = league::kTrue;
    entry.Player.PlayerName.Store(name);
    entry.Player.Age = 40;
    const auto one = league::Encode(entry);
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  return bytes;
}

struct PoolCase {
  const char* name;
  std::vector<std::string> pool;
  std::size_t entry;  // 0-based entry that receives the released player
};

class ReleaseTest : public CommitTest, public ::testing::WithParamInterface<PoolCase> {};

TEST_P(ReleaseTest, AReleasedPlayerReplacesHisNamesakeOrIsAppended) {
  const auto& c = GetParam();
  const auto before = PoolBytes(c.pool);
  if (!c.pool.empty()) WriteBytes(Swap("swp.dr"), before);
  // Status 0 and age 33 make D6 a down-roster veteran, so a waiver question would show up if a
  // release were treated as a move down.
  auto& released = Place(21);  // would need waivers were he sent down
  released.Age = 33;
  released.Status = 0;
  // Copied before the modal sets Released, so its encoding carries released 0, which is what the
  // pool must hold.
  const league::PlayerRecord expectedPlayer = released;
  Open();
  // The fake modal stands in for the player window and flags the double-clicked player as
  // released.
  toolkit.onShowModal = [&](ui::WindowId, ui::OpenRequest) {
    Place(session.CurrentPlayer).Released = 1;
  };
  List(0).DblClick(List(0).Find(Stored("D6")));
  toolkit.answers = {ui::Answer::Yes};
  Exit();

  EXPECT_EQ(toolkit.Texts(), std::vector<std::string>{"Keep Roster Changes?"});
  const auto pool = FileBytes(Swap("swp.dr"));
  // For example, Appended starts with 176 bytes and writes entry 2, so the pool grows to 264;
  // Replaced keeps its 264 bytes and overwrites entry 1.
  ASSERT_EQ(pool.size(), std::max(before.size(), (c.entry + 1) * 88));
  const league::Byte* e = pool.data() + c.entry * 88;
  EXPECT_EQ(e[0] | e[1], 0);  // not taken
  EXPECT_EQ(std::vector<league::Byte>(e + 2, e + 88), league::Encode(expectedPlayer));
  // Byte 75 of the player record is the released flag, cleared in the pool copy.
  EXPECT_EQ(e[2 + 75], 0);  // no longer marked released
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (i / 88 == c.entry) continue;
    ASSERT_EQ(pool[i], before[i]) << "byte " << i;
  }

  // The roster place is emptied to 86 zero bytes.
  EXPECT_EQ(league::Encode(Place(21)), std::vector<league::Byte>(86, 0));
  // The emptied place reached the rosters working copy.
  const auto rosters = FileBytes(Swap("swp.r"));
  // Places are 86 bytes, 50 per team, so team 5's place 21 starts at 271 * 86 = 23306, and the
  // file must reach at least the end of that place, 272 * 86.
  ASSERT_GE(rosters.size(), (5 * 50 + 22) * 86u);
  EXPECT_EQ(rosters[(5 * 50 + 21) * 86], 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReleaseTest,
                         ::testing::Values(PoolCase{"EmptyPool", {}, 0},
                                           PoolCase{"Appended", {"Someone", "D6 Junior"}, 2},
                                           PoolCase{"Replaced", {"D6x", "D6", "Other"}, 1}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// ---- file errors ------------------------------------------------------------------

// Every file call of a commit that releases C4 and puts D6 on waivers fails in
// turn, once or from then on, and the disk fills up at every size: the pool
// entry, the waiver entry with both log lines and the team's working copies
// are all written or none, the slot says the same, and a failure is reported.
TEST_F(CommitTest, AFailingFileLosesNoPlayer) {
  // Starting files: one taken pool entry, one waiver entry for Other, one old log line, and the
  // team's three working copies as they are now.
  const auto pool = PoolBytes({"Someone"});
  const std::vector<league::Byte> waivers = [] {
    league::WaiverEntry other;
    other.PlayerName.Store("Other");
    return league::Encode(other);
  }();
  const std::string oldLog = "old\r\n";
  const auto original = session.TeamSlots[0];
  const std::vector<std::string> copies = {"swp.r", "swp.t", "swp.p"};
  std::map<std::string, std::vector<league::Byte>> oldCopies;
  for (const auto& name : copies) oldCopies[name] = FileBytes(Swap(name.c_str()));

  // A single failing call at n, every call failing from n onward, or a disk that fills after n
  // bytes.
  enum class Breakage { OneCall, EveryCallFrom, FullAfterBytes };
  int calls = 0;
  // Each run restores the slot and every file first, so all runs start from the same state; the
  // breakage is armed only after the window steps, so only the commit's own calls count.
  const auto run = [&](Breakage breakage, int n, bool torn) {
    session.TeamSlots[0] = original;
    WriteBytes(Swap("swp.dr"), pool);
    WriteBytes(Swap("swp.wv"), waivers);
    WriteBytes(Swap("swp.tr"), {oldLog.begin(), oldLog.end()});
    std::filesystem::remove(Swap("swp.th"));
    for (const auto& name : copies) WriteBytes(Swap(name.c_str()), oldCopies[name]);
    // D6, sent down below, stands in the team's lines.
    session.Teams[session.CurrentTeam].Lines.At(0, 3) = 21;
    session.Teams[session.CurrentTeam].LinesSet = league::kTrue;
    form = test::FakeForm(roster::roster_window_controls::kControls);
    toolkit = test::FakeToolkit();
    files.Reset(0);
    files.TornWrites(torn);
    Open();
    toolkit.onShowModal = [&](ui::WindowId, ui::OpenRequest) {
      Place(session.CurrentPlayer).Released = 1;
    };
    // List 1 holds C4; the double-click releases him through the fake modal, and D6 is then sent
    // down, so the two queued Yes answers are the keep and the waiver question.
    List(1).DblClick(List(1).Find(Stored("C4")));
    Select(1, {"D6"});
    Press(2);
    toolkit.answers = {ui::Answer::Yes, ui::Answer::Yes};
    if (breakage == Breakage::OneCall) files.Reset(n);
    if (breakage == Breakage::EveryCallFrom) files.FailFrom(n);
    if (breakage == Breakage::FullAfterBytes) files.FullAfter(static_cast<std::uint64_t>(n));
    Exit();
    calls = files.Calls();
    files.Reset(0);
    // What the next start finds.
    ASSERT_TRUE(league::Recover(league::RealFileSystem(), session.AppDir).Ok());
  };

  // The baseline run: its call count bounds the per-call sweeps, and its files are the fully kept
  // state.
  run(Breakage::OneCall, 0, false);
  const int allCalls = calls;
  ASSERT_GT(allCalls, 5);
  ASSERT_TRUE(Place(20).IsEmpty());
  ASSERT_EQ(Place(21).Status, 0);
  std::map<std::string, std::vector<league::Byte>> newCopies;
  for (const auto& name : copies) newCopies[name] = FileBytes(Swap(name.c_str()));
  std::size_t bytes = 0;
  // The total size of all seven files after a full keep sets how far the disk-full sweep must go.
  for (const auto& name : {"swp.r", "swp.t", "swp.p", "swp.dr", "swp.wv", "swp.tr", "swp.th"}) {
    bytes += FileBytes(Swap(name)).size();
  }

  const auto check = [&] {
    const std::string line = "Owls place D6 on waivers<BR><BR>\r\n";
    // Whether C4's place is empty decides which of the two complete states every other item must
    // match.
    const bool kept = Place(20).IsEmpty();
    const auto poolNow = FileBytes(Swap("swp.dr"));
    if (kept) {
      // Kept: C4 is appended after "Someone" as the second 88-byte entry, with his name in bytes 2
      // to 23 of it.
      ASSERT_EQ(poolNow.size(), 2 * 88u);
      EXPECT_EQ(std::string(poolNow.begin() + 88 + 2, poolNow.begin() + 88 + 24), Stored("C4"));
      EXPECT_EQ(Place(21).Status, 0);
      // The waivers file holds Other plus the new D6 entry, 134 bytes each.
      EXPECT_EQ(FileBytes(Swap("swp.wv")).size(), 2 * 134u);
      EXPECT_EQ(FileText(Swap("swp.tr")), oldLog + line);
      EXPECT_EQ(FileText(Swap("swp.th")), line);
    } else {
      EXPECT_EQ(Place(20).PlayerName.Raw(), Stored("C4"));
      EXPECT_EQ(Place(20).Released, 1);
      EXPECT_EQ(poolNow, pool);
      EXPECT_EQ(Place(21).Status, 100);
      EXPECT_EQ(FileBytes(Swap("swp.wv")), waivers);
      EXPECT_EQ(FileText(Swap("swp.tr")), oldLog);
      EXPECT_FALSE(std::filesystem::exists(Swap("swp.th")));
    }
    for (const auto& name : copies) {
      EXPECT_TRUE(FileBytes(Swap(name.c_str())) == (kept ? newCopies : oldCopies)[name]) << name;
    }
    // Once kept (the commit point passed, a later step failing or not), the
    // keep has happened: the lines lose D6 and no message says otherwise.
    const auto& team = session.Teams[session.CurrentTeam];
    EXPECT_EQ(team.Lines.At(0, 3), kept ? league::kNoPlayer : 21);
    EXPECT_EQ(team.LinesSet, kept ? 0 : league::kTrue);
    if (kept) {
      for (const auto& message : toolkit.messages)
        EXPECT_EQ(message.text.find("could not be saved"), std::string::npos) << message.text;
    }
    if (!kept) {
      ASSERT_FALSE(toolkit.messages.empty());
      const auto& last = toolkit.messages.back();
      EXPECT_EQ(last.title, "Edit Roster");
      EXPECT_EQ(last.icon, ui::Icon::Critical);
      EXPECT_EQ(last.text.rfind("The roster changes could not be saved.\n", 0), 0u) << last.text;
    }
    EXPECT_TRUE(form.closed);
  };

  // Both plain and torn writes are tried for every call from 1 to the baseline count, once failing
  // and failing from then on.
  for (const bool torn : {false, true}) {
    for (int n = 1; n <= allCalls; ++n) {
      SCOPED_TRACE("call " + std::to_string(n) + (torn ? " torn" : ""));
      run(Breakage::OneCall, n, torn);
      check();
      run(Breakage::EveryCallFrom, n, torn);
      check();
    }
  }
  // The room grows in 512-byte steps to 1024 bytes past the total, so the sweep reaches sizes
  // where every write fits.
  for (std::size_t room = 0; room <= bytes + 1024; room += 512) {
    SCOPED_TRACE("room for " + std::to_string(room) + " bytes");
    run(Breakage::FullAfterBytes, static_cast<int>(room), false);
    check();
    if (!Place(20).IsEmpty()) {
      EXPECT_NE(toolkit.messages.back().text.find(": the disk is full"), std::string::npos);
    }
  }
  // Leaves the file layer with no failure or torn writes armed.
  files.Reset(0);
  files.TornWrites(false);
}

}  // namespace
