#pragma once
// The program's league history: each load recorded on a thread of its own, the
// outcome handed back to the window's thread, the latest kept for What's New.

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "app/league_history.h"
#include "history/recorder.h"
#include "history/store.h"

namespace history {

// Runs `work` on the window's thread, later.
using Post = std::function<void(std::function<void()> work)>;
// Seconds since 1970 for "now"; tests replace it.
using Clock = std::function<std::int64_t()>;

class Keeper : public app::LeagueHistory {
 public:
  // `start` runs the recording (on a thread of its own in the program; tests
  // may run it at once); `post` hands its outcome back to the window's thread.
  Keeper(std::filesystem::path historyFile, league::FileSystem& files, Post post, Clock clock = {});
  ~Keeper() override;

  void Record(const std::string& base, int team,
              std::function<void(const std::string&)> report) override;
  void Kept(const std::string& base, const std::string& leagueName, int team,
            const std::string& summary) override;

  // Waits until the history's thread has done all it was given (tests, and the
  // program's end).
  void Wait();

  // The latest load's snapshots, when a sim day before it is known.
  struct Latest {
    std::string Base;
    Snapshot Before, Now;
    std::vector<std::string> Transactions;
  };
  std::optional<Latest> LatestLoad() const;
  // The keeps of the team since `since`, oldest first (empty when the history cannot be read).
  std::vector<Keep> KeepsSince(const Latest& latest, int team) const;
  // Read on the window's thread: one indexed query of a file opened for reading.
  std::vector<app::PlayerDay> PlayerSeason(const std::string& base, const std::string& leagueName,
                                           const std::string& player, int team) const override;

  // The status line's text for an outcome: the one-liner of a new sim day, a
  // problem told once in the program's run, or nothing.
  std::string StatusLine(const Outcome& outcome);

 private:
  std::filesystem::path file_;
  league::FileSystem& files_;
  Post post_;
  Clock clock_;
  // Runs `task` on the history's thread, after the tasks given before it.
  void Enqueue(std::function<void()> task);
  void Work();

  mutable std::mutex mutex_;
  std::optional<Latest> latest_;
  bool told_ = false;
  // The history's one thread and its queue: recordings and keeps are written
  // in the order they came, never on the window's thread.
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> tasks_;
  bool busy_ = false, stopping_ = false;
  std::thread worker_;
};

}  // namespace history
