/*
 * Keeps the league history off the window's thread. Record and Kept each queue a task for one
 * worker thread, which is started on the first task and runs the tasks in the order they came;
 * Record's status line is handed back through `post_`. The worker and the callers share `mutex_`,
 * which guards the queue, `busy_`, `stopping_`, `told_` and the latest pair of snapshots. Wait
 * blocks until the queue has drained, while the readers open the file read-only on the caller's
 * own thread.
 */
#include "history/keeper.h"

#include <chrono>
#include <utility>

#include "history/player_season.h"
#include "history/store.h"

namespace history {

Keeper::Keeper(std::filesystem::path historyFile, league::FileSystem& files, Post post, Clock clock)
    : file_(std::move(historyFile)),
      files_(files),
      post_(std::move(post)),
      clock_(std::move(clock)) {
  if (!clock_) {
    // With no clock given, "now" is the system clock in whole seconds since the epoch.
    clock_ = [] {
      return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                           std::chrono::system_clock::now().time_since_epoch())
                                           .count());
    };
  }
}

Keeper::~Keeper() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;  // what was given is still written: a keep is not lost at the end
  }
  wake_.notify_one();
  // Work returns only once the queue is empty, so this join waits for every task already given.
  if (worker_.joinable()) worker_.join();
}

void Keeper::Enqueue(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    // Set under the lock before the worker can take the task, so a Wait made just after Enqueue
    // does not return early.
    busy_ = true;
    // A Keeper never given a task has no thread, and the destructor's joinable check then skips
    // the join.
    if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
  }
  wake_.notify_one();
}

void Keeper::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
    if (tasks_.empty()) return;  // stopping, with nothing left
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    // The lock is let go while the task runs: the task itself calls StatusLine, which takes the
    // same mutex, and Enqueue and LatestLoad are not held up by database work.
    lock.unlock();
    task();
    lock.lock();
    // `busy_` falls only when no task is left, so Wait sleeps through a run of several tasks.
    if (tasks_.empty()) {
      busy_ = false;
      idle_.notify_all();
    }
  }
}

void Keeper::Wait() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !busy_; });
}

std::string Keeper::StatusLine(const Outcome& outcome) {
  if (!outcome.Problem.empty() || !outcome.SetAside.empty()) {
    std::lock_guard lock(mutex_);
    // Only the first problem or set-aside of the Keeper's life is told. A Problem wins over a
    // SetAside when both are set.
    if (told_) return {};
    told_ = true;
    if (!outcome.Problem.empty()) return "The league history is not kept: " + outcome.Problem;
    return "The league history was damaged; it was set aside as " + outcome.SetAside +
           " and a new one started";
  }
  // NewSimDay is true only when a snapshot was stored and an earlier one exists, so loading an
  // unchanged league reports nothing.
  if (outcome.NewSimDay && outcome.What) return OneLiner(*outcome.What);
  return {};
}

void Keeper::Record(const std::string& base, int team,
                    std::function<void(const std::string&)> report) {
  // Read at the call, so the snapshot's time is that of the load, not of when the worker reaches
  // it.
  const std::int64_t now = clock_();
  // Started from the window's queue, so after the window has been painted.
  post_([this, base, team, now, report = std::move(report)]() mutable {
    Enqueue([this, base, team, now, report = std::move(report)] {
      Outcome outcome = RecordLoad(files_, file_, base, team, now);
      {
        std::lock_guard lock(mutex_);
        if (outcome.Before && outcome.Now) {
          latest_ = Latest{base, std::move(*outcome.Before), std::move(*outcome.Now),
                           std::move(outcome.Transactions)};
        } else {
          // Cleared when there is nothing to compare, so LatestLoad never gives the pair of an
          // earlier load.
          latest_.reset();
        }
      }
      std::string line = StatusLine(outcome);
      post_([report, line = std::move(line)] { report(line); });
    });
  });
}

void Keeper::Kept(const std::string& base, const std::string& leagueName, int team,
                  const std::string& summary) {
  const Keep keep{clock_(), team, summary};
  Enqueue([this, base, leagueName, keep] {
    auto store = Store::Open(file_);
    if (!store) return;  // a keep is never held up by its history
    (void)(*store)->AddKeep(base, leagueName, keep);
  });
}

std::optional<Keeper::Latest> Keeper::LatestLoad() const {
  std::lock_guard lock(mutex_);
  return latest_;
}

std::vector<Keep> Keeper::KeepsSince(const Latest& latest, int team) const {
  auto store = Store::OpenToRead(file_);
  if (!store) return {};
  // Keeps from the earlier snapshot's time on, looked up under the league name read now.
  auto keeps = (*store)->Keeps(latest.Base, latest.Now.Name, team, latest.Before.Taken);
  return keeps ? *keeps : std::vector<Keep>{};
}

std::vector<app::PlayerDay> Keeper::PlayerSeason(const std::string& base,
                                                 const std::string& leagueName,
                                                 const std::string& player, int team) const {
  auto store = Store::OpenToRead(file_);
  if (!store) return {};
  auto points = (*store)->PlayerHistory(base, leagueName, player);
  return points ? SeasonDays(*points, team) : std::vector<app::PlayerDay>{};
}

}  // namespace history
