// rinkdesk-kill-helper MODE prepare|run|check FOLDER: the program the kill test
// kills. `run` repeats one change of the real session code on the sample league
// in FOLDER until it is killed; `check`, in a fresh process, recovers as a start
// does and checks that nothing was mixed, torn or lost (exit 0, else 1 with the
// reason on stderr).
//
// Modes:
//  save    load, a roster keep (a release, or signing a pool player back) and
//          a save. The league must load, its .lge, .tms, .ros and .drs must be
//          of one generation, and every player must be on a roster or in the pool.
//  keep    load, then a roster keep that releases a player and puts another on
//          waivers, on the working copies. Every player is on a roster or in the
//          pool; a player sent to the farm has his waiver entry and both log lines.
//  import  load, then a lines import that puts a player on waivers and promotes
//          another. Waiver entries, their log lines and the import's report go
//          together.
//  refuse  as save, but some saves find the rename onto the pool or rosters
//          file refused from a random call on (an immutable file): such a save
//          is left unfinished, a second save must then be refused, and once
//          renames work a third completes both.
//  readonly as save, but in some saves the league folder turns read-only at a
//          random call: the save fails cleanly or is left unfinished, a second
//          save in the read-only folder must fail, and once the folder is
//          writable a third goes through.
// A kill during a load leaves working copies the next start makes anew, so
// `check` judges them only when no load was under way.
//
// rinkdesk-kill-helper two count|save|load|check FOLDER [N]: the two-program
// test. Two application folders ("app", "app2") and one league. `count` gives
// the number of file calls of a save; `save N` saves a release from "app" and
// stops itself (killtest::StopHere) just before call N; `load` loads from "app2", waiting
// briefly for the other program, and prints "loaded <open elsewhere>" or
// "busy"; `check` loads from "app2" and checks the league as the save mode does.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/session.h"
#include "kill/child_process.h"
#include "league/codecs.h"
#include "league/text.h"
#include "league/transaction.h"
#include "lines/lines_file.h"
#include "roster/roster_model.h"
#include "roster/transfer.h"
#include "sample_league.h"
#include "support/failing_fs.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using league::Bytes;

struct Places {
  fs::path Folder;
  fs::path App() const { return Folder / "app"; }
  fs::path OtherApp() const { return Folder / "app2"; }
  std::string Base() const { return (Folder / "league" / "L").string(); }
  fs::path Loading() const { return Folder / "loading"; }
  fs::path Expected() const { return Folder / "players"; }
  fs::path LinesFile() const { return Folder / "in.lns"; }
};

[[noreturn]] void Fail(const std::string& why) {
  std::cerr << "kill helper: " << why << "\n";
  std::exit(1);
}

void Must(const league::Status& status, const std::string& what) {
  if (!status) Fail(what + ": " + status.Message());
}

Bytes Read(const fs::path& path) {
  if (!fs::exists(path)) return {};
  auto bytes = league::RealFileSystem().ReadAll(path);
  if (!bytes) Fail(bytes.Message());
  return *bytes;
}

std::string Name(const league::PlayerRecord& player) { return player.PlayerName.Raw(); }

// Every player on a roster or, not taken, in the pool, sorted.
std::vector<std::string> Players(const Bytes& rosters, const Bytes& pool) {
  std::vector<std::string> names;
  for (std::size_t at = 0; at + league::kPlayerRecordLength <= rosters.size();
       at += league::kPlayerRecordLength) {
    const auto player =
        league::DecodePlayer(league::ByteSpan(rosters).subspan(at, league::kPlayerRecordLength));
    if (!player.IsEmpty()) names.push_back(Name(player));
  }
  for (std::size_t at = 0; at + league::kPoolEntryLength <= pool.size();
       at += league::kPoolEntryLength) {
    const auto entry =
        league::DecodePoolEntry(league::ByteSpan(pool).subspan(at, league::kPoolEntryLength));
    if (!league::IsSet(entry.Taken) && !entry.Player.IsEmpty()) names.push_back(Name(entry.Player));
  }
  std::sort(names.begin(), names.end());
  return names;
}

int Untaken(const Bytes& pool) {
  int count = 0;
  for (std::size_t at = 0; at + league::kPoolEntryLength <= pool.size();
       at += league::kPoolEntryLength) {
    const auto entry =
        league::DecodePoolEntry(league::ByteSpan(pool).subspan(at, league::kPoolEntryLength));
    if (!league::IsSet(entry.Taken) && !entry.Player.IsEmpty()) ++count;
  }
  return count;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) text += name + "\n";
  return text;
}

int Generation(const league::LeagueRecord& league) {
  const std::string name = league::Condense(league.LeagueName.Raw());
  return name.rfind("Gen ", 0) == 0 ? std::stoi(name.substr(4)) : -1;
}

std::vector<std::string> WaiverNames(const Bytes& waivers) {
  std::vector<std::string> names;
  for (std::size_t at = 0; at + league::kWaiverEntryLength <= waivers.size();
       at += league::kWaiverEntryLength) {
    const auto entry =
        league::DecodeWaiver(league::ByteSpan(waivers).subspan(at, league::kWaiverEntryLength));
    if (entry.PlayerName.Raw()[0] != '\0') names.push_back(entry.PlayerName.Raw());
  }
  std::sort(names.begin(), names.end());
  return names;
}

int Count(const Bytes& text, const std::string& what) {
  const std::string all(text.begin(), text.end());
  int count = 0;
  for (std::size_t at = all.find(what); at != std::string::npos; at = all.find(what, at + 1)) {
    ++count;
  }
  return count;
}

// ---- prepare ----

void Prepare(const std::string& mode, const Places& at) {
  fs::remove_all(at.Folder);
  fs::create_directories(at.App());
  fs::create_directories(fs::path(at.Base()).parent_path());
  Must(sample::WriteSampleLeague(at.Base(), {.Teams = 4, .Seed = 11}), "sample league");
  app::Session session(at.App());
  Must(session.LoadLg(at.Base()), "load");
  league::SetLeagueName(session.League, "Gen 0");
  session.Teams[0].TeamName.Store("G0");
  if (mode != "save") {
    // Every player of team 0 is pro and needs waivers to go down; one, on the
    // farm, is there to be promoted by the import.
    session.League.WaiversOn = league::kTrue;
    session.League.PlayoffsOn = league::kFalse;
    session.League.WaiverExemptAge = 0;
    session.League.WaiverMinGames = 0;
    Must(session.LoadTeam(0, 0), "load team");
    bool farm = false;
    for (auto& player : session.TeamSlots[0].Places) {
      if (player.IsEmpty()) continue;
      player.Status = league::MakeStatus(league::kScratches, 0);
      player.Suspension = 0;
      player.Age = 30;
      if (!farm && mode == "import") {
        player.Status = 0;
        farm = true;
      }
    }
    Must(session.SaveTeam(0, 0), "save team");
    fs::remove(fs::path(at.Base() + ".wvr"));
    fs::remove(session.SwapFile("swp.wv"));
  }
  Must(session.SaveLg(), "save");
  const auto players = Players(Read(at.Base() + ".ros"), Read(at.Base() + ".drs"));
  test::Put(at.Expected(), Joined(players));

  if (mode == "import") {
    Must(session.LoadLg(at.Base()), "load");
    Must(session.LoadTeam(0, 0), "load team");
    lines::LinesFileRecord record;
    record.Password = session.Teams[0].LineupPassword;
    bool sent = false;
    for (std::size_t i = 0; i < session.TeamSlots[0].Places.size(); ++i) {
      const auto& player = session.TeamSlots[0].Places[i];
      record.Status[i] = player.Status == 0 ? 100 : player.Status;
      if (!sent && player.Status >= 100 && league::Injury(player.Status) == 0) {
        record.Status[i] = 0;
        sent = true;
      }
    }
    const Bytes bytes = lines::Encode(record);
    Must(league::RealFileSystem().WritePlain(at.LinesFile(), bytes), "lines file");
  }
}

// ---- run ----

void Touch(const fs::path& path) { test::Put(path, ""); }

void Load(app::Session& session, const Places& at) {
  Touch(at.Loading());
  Must(session.LoadLg(at.Base()), "load");
  fs::remove(at.Loading());
}

int Random(int below) {
  static std::mt19937 random(std::random_device{}());
  return std::uniform_int_distribution<int>(0, below - 1)(random);
}

// A save that meets a refused rename or a folder turning read-only, then the
// saves that must follow: refused while the first is unfinished, through once
// the fault is gone.
void FaultySave(const std::string& mode, const Places& at, app::Session& session,
                test::FailingFileSystem& files) {
  const fs::path folder = fs::path(at.Base()).parent_path();
  files.Reset(0);
  if (mode == "refuse") {
    files.RefuseRenames(1 + Random(60), at.Base() + (Random(2) == 0 ? ".drs" : ".ros"));
  } else {
    files.RunBefore(1 + Random(60), [&files, folder] { files.ReadOnly(folder); });
  }
  const league::Status first = session.SaveLg();
  if (!first) {
    if (mode == "readonly") files.ReadOnly(folder);
    const league::Status second = session.SaveLg();
    if (second) Fail("a save went through over an unfinished one: " + first.Message());
  }
  files.RefuseRenames(0);
  files.RunBefore(0, nullptr);
  files.ReadOnly(folder, false);
  Must(session.SaveLg(), "the save once the fault is gone");
}

// Releases the first player of the slot, or signs the first pool player back.
void SaveCycle(const std::string& mode, const Places& at) {
  test::FailingFileSystem files;
  app::Session session(at.App(), mode == "save" ? league::RealFileSystem()
                                                : static_cast<league::FileSystem&>(files));
  test::FakeToolkit toolkit;
  Load(session, at);
  const int generation = Generation(session.League);
  if (generation < 0) Fail("no generation in the league name");
  const int team = 1 + generation / 2 % (session.League.TeamCount - 1);
  Must(session.LoadTeam(team, 0), "load team");
  auto& places = session.TeamSlots[0].Places;
  session.CurrentTeam = team;
  if (generation % 2 == 0) {
    roster::WorkCopy work;
    bool released = false;
    for (std::size_t i = 0; i < places.size(); ++i) {
      work.WorkStatus[i] = work.OldStatus[i] = places[i].Status;
      if (!released && !places[i].IsEmpty()) places[i].Released = 1, released = true;
    }
    Must(roster::TransferBuffer(session, toolkit, 0, work), "keep");
  } else {
    const auto pool = session.SwapFile("swp.dr");
    const Bytes bytes = Read(pool);
    league::Transaction sign(session.Files, session.AppDir);
    for (std::size_t offset = 0; offset + league::kPoolEntryLength <= bytes.size();
         offset += league::kPoolEntryLength) {
      auto entry = league::DecodePoolEntry(
          league::ByteSpan(bytes).subspan(offset, league::kPoolEntryLength));
      if (league::IsSet(entry.Taken) || entry.Player.IsEmpty()) continue;
      const auto free = std::find_if(places.begin(), places.end(),
                                     [](const auto& player) { return player.IsEmpty(); });
      if (free == places.end()) break;
      *free = entry.Player;
      free->Status = league::MakeStatus(league::kScratches, 0);
      entry.Taken = league::kTrue;
      Must(sign.WriteAt(pool, offset, league::Encode(entry)), "sign");
      Must(session.StageTeam(sign, team, 0), "sign");
      Must(sign.Commit(), "sign");
      break;
    }
  }
  league::SetLeagueName(session.League, "Gen " + std::to_string(generation + 1));
  session.Teams[0].TeamName.Store("G" + std::to_string(generation + 1));
  if (mode != "save" && Random(2) == 0) return FaultySave(mode, at, session, files);
  Must(session.SaveLg(), "save");
}

bool SaveLike(const std::string& mode) {
  return mode == "save" || mode == "refuse" || mode == "readonly";
}

// ---- two programs ----

// A release from team 1 and a save, through `files`.
void ReleaseAndSave(const Places& at, test::FailingFileSystem& files,
                    const std::function<void()>& beforeSave = {}) {
  app::Session session(at.App(), files);
  test::FakeToolkit toolkit;
  Must(session.LoadLg(at.Base()), "load");
  Must(session.LoadTeam(1, 0), "load team");
  session.CurrentTeam = 1;
  roster::WorkCopy work;
  auto& places = session.TeamSlots[0].Places;
  bool released = false;
  for (std::size_t i = 0; i < places.size(); ++i) {
    work.WorkStatus[i] = work.OldStatus[i] = places[i].Status;
    if (!released && !places[i].IsEmpty()) places[i].Released = 1, released = true;
  }
  Must(roster::TransferBuffer(session, toolkit, 0, work), "keep");
  league::SetLeagueName(session.League, "Gen 1");
  session.Teams[0].TeamName.Store("G1");
  files.Reset(0);
  if (beforeSave) beforeSave();
  Must(session.SaveLg(), "save");
}

void Two(const std::string& what, const Places& at, int n) {
  if (what == "count") {
    test::FailingFileSystem files;
    ReleaseAndSave(at, files);
    std::cout << files.Calls() << "\n";
  } else if (what == "save") {
    test::FailingFileSystem files;
    ReleaseAndSave(at, files, [&files, n] { files.RunBefore(n, [] { killtest::StopHere(); }); });
  } else if (what == "load") {
    app::Session session(at.OtherApp());
    session.LockWait = std::chrono::milliseconds(100);
    const league::Status loaded = session.LoadLg(at.Base());
    if (loaded) {
      std::cout << "loaded " << (session.OpenElsewhere ? 1 : 0) << "\n";
    } else if (loaded.Message().find("another program is changing") != std::string::npos) {
      std::cout << "busy\n";
    } else {
      Fail("the load failed: " + loaded.Message());
    }
  } else {
    Fail("unknown step " + what);
  }
}

void KeepCycle(const Places& at) {
  app::Session session(at.App());
  test::FakeToolkit toolkit;
  Load(session, at);
  Must(session.LoadTeam(0, 0), "load team");
  session.CurrentTeam = 0;
  auto& places = session.TeamSlots[0].Places;
  roster::WorkCopy work;
  int down = -1, release = -1;
  for (std::size_t i = 0; i < places.size(); ++i) {
    work.WorkStatus[i] = work.OldStatus[i] = places[i].Status;
    if (places[i].IsEmpty() || league::Injury(places[i].Status) != 0) continue;
    if (down < 0) {
      down = static_cast<int>(i);
    } else if (release < 0) {
      release = static_cast<int>(i);
    }
  }
  if (down < 0 || release < 0) Fail("team 0 has too few healthy players");
  work.WorkStatus[static_cast<std::size_t>(down)] = 0;
  places[static_cast<std::size_t>(release)].Released = 1;
  toolkit.answers = {ui::Answer::Yes};
  Must(roster::TransferBuffer(session, toolkit, 0, work), "keep");
}

void ImportCycle(const Places& at) {
  app::Session session(at.App());
  test::FakeToolkit toolkit;
  Load(session, at);
  Must(session.LoadTeam(0, 0), "load team");
  session.CurrentTeam = 0;
  league::LineGrid grid;
  toolkit.openFiles = {at.LinesFile().string()};
  toolkit.answers = {ui::Answer::Yes};
  if (lines::ImportLinesSub(session, toolkit, 0, grid) != lines::ImportOutcome::Loaded) {
    Fail("the import was refused: " + Joined(toolkit.Texts()));
  }
}

// ---- check ----

void CheckPlayers(const Places& at, const Bytes& rosters, const Bytes& pool) {
  const Bytes expected = Read(at.Expected());
  if (Joined(Players(rosters, pool)) != std::string(expected.begin(), expected.end())) {
    Fail("a player was lost or doubled between the rosters and the pool");
  }
}

void NoLeftovers(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind(league::kScratchPrefix, 0) == 0) {
      Fail("left behind: " + entry.path().string());
    }
  }
}

void Check(const std::string& mode, const Places& at) {
  const bool loading = fs::exists(at.Loading());
  if (!SaveLike(mode) && mode != "two" && !loading) {
    // The working copies, as the next start finds them before loading.
    Must(league::Recover(league::RealFileSystem(), at.App()), "recover");
    NoLeftovers(at.App());
    app::Session session(at.App());
    const Bytes waivers = Read(session.SwapFile("swp.wv"));
    const Bytes recent = Read(session.SwapFile("swp.tr"));
    const Bytes history = Read(session.SwapFile("swp.th"));
    const auto waived = WaiverNames(waivers);
    const int entries = static_cast<int>(waived.size());
    // Lines beyond those the league's own logs hold (these modes never save).
    const Bytes leagueRecent = Read(at.Base() + ".tra");
    const Bytes leagueHistory = Read(at.Base() + ".htr");
    const std::string placed = " on waivers<BR><BR>";
    if (Count(recent, placed) - Count(leagueRecent, placed) != entries ||
        Count(history, placed) - Count(leagueHistory, placed) != entries) {
      Fail("a waiver entry and its log lines disagree");
    }
    if (mode == "keep") {
      const Bytes rosters = Read(session.SwapFile("swp.r"));
      CheckPlayers(at, rosters, Read(session.SwapFile("swp.dr")));
      std::vector<std::string> farm;
      for (std::size_t p = 0; p < league::kRosterPlaces; ++p) {
        const auto player = league::DecodePlayer(league::ByteSpan(rosters).subspan(
            p * league::kPlayerRecordLength, league::kPlayerRecordLength));
        if (!player.IsEmpty() && league::Assignment(player.Status) == league::kFarm) {
          farm.push_back(Name(player));
        }
      }
      std::sort(farm.begin(), farm.end());
      if (farm != waived) Fail("a player on the farm has no waiver entry, or the reverse");
    } else if (Count(recent, " promote ") - Count(leagueRecent, " promote ") != entries) {
      Fail("the import's report and its waiver entries disagree");
    }
  }

  // The league, as the next load finds it.
  app::Session session(mode == "two" ? at.OtherApp() : at.App());
  Must(session.LoadLg(at.Base()), "the league does not load");
  NoLeftovers(fs::path(at.Base()).parent_path());
  NoLeftovers(at.App());
  CheckPlayers(at, Read(at.Base() + ".ros"), Read(at.Base() + ".drs"));
  const int generation = Generation(session.League);
  if (SaveLike(mode) || mode == "two") {
    if (league::Condense(session.Teams[0].TeamName.Raw()) != "G" + std::to_string(generation)) {
      Fail("the league record and the teams file are of different saves");
    }
    // A release adds a pool player, signing him takes one.
    const Bytes before = Read(at.Folder / "untaken0");
    const int untaken = Untaken(Read(at.Base() + ".drs"));
    if (untaken != std::stoi(std::string(before.begin(), before.end())) + generation % 2) {
      Fail("the league record and the pool are of different saves");
    }
  }
  std::cout << generation << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || argc > 5) {
    std::cerr
        << "usage: rinkdesk-kill-helper save|refuse|readonly|keep|import prepare|run|check "
           "FOLDER\n       rinkdesk-kill-helper two prepare|count|save|load|check FOLDER [N]\n";
    return 2;
  }
  const std::string mode = argv[1], what = argv[2];
  const Places at{argv[3]};
  if (!SaveLike(mode) && mode != "keep" && mode != "import" && mode != "two") {
    Fail("unknown mode " + mode);
  }
  if (what == "prepare") {
    Prepare(mode == "two" ? "save" : (SaveLike(mode) ? "save" : mode), at);
    fs::create_directories(at.OtherApp());
    const std::string untaken = std::to_string(Untaken(Read(at.Base() + ".drs")));
    test::Put(at.Folder / "untaken0", untaken);
  } else if (what == "check") {
    Check(mode, at);
  } else if (mode == "two") {
    Two(what, at, argc == 5 ? std::atoi(argv[4]) : 0);
  } else if (what == "run") {
    for (;;) {
      if (SaveLike(mode)) SaveCycle(mode, at);
      if (mode == "keep") KeepCycle(at);
      if (mode == "import") ImportCycle(at);
    }
  } else {
    Fail("unknown step " + what);
  }
  return 0;
}
