#include "history/keeper.h"

#include <chrono>
#include <utility>

#include "history/store.h"

namespace history {

Keeper::Keeper(std::filesystem::path historyFile, league::FileSystem& files, Post post, Clock clock)
    : file_(std::move(historyFile)),
      files_(files),
      post_(std::move(post)),
      clock_(std::move(clock)) {
  if (!clock_) {
    clock_ = [] {
      return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                           std::chrono::system_clock::now().time_since_epoch())
                                           .count());
    };
  }
}

Keeper::~Keeper() { Wait(); }

void Keeper::Wait() {
  if (worker_.joinable()) worker_.join();
}

std::string Keeper::StatusLine(const Outcome& outcome) {
  if (!outcome.Problem.empty() || !outcome.SetAside.empty()) {
    std::lock_guard lock(mutex_);
    if (told_) return {};
    told_ = true;
    if (!outcome.Problem.empty()) return "The league history is not kept: " + outcome.Problem;
    return "The league history was damaged; it was set aside as " + outcome.SetAside +
           " and a new one started";
  }
  if (outcome.NewSimDay && outcome.What) return OneLiner(*outcome.What);
  return {};
}

void Keeper::Record(const std::string& base, int team,
                    std::function<void(const std::string&)> report) {
  const std::int64_t now = clock_();
  // Started from the window's queue, so after the window has been painted.
  post_([this, base, team, now, report = std::move(report)]() mutable {
    Wait();  // one recording at a time, in load order
    worker_ = std::thread([this, base, team, now, report = std::move(report)] {
      Outcome outcome = RecordLoad(files_, file_, base, team, now);
      {
        std::lock_guard lock(mutex_);
        if (outcome.Before && outcome.Now) {
          latest_ = Latest{base, std::move(*outcome.Before), std::move(*outcome.Now),
                           std::move(outcome.Transactions)};
        } else {
          latest_.reset();
        }
      }
      std::string line = StatusLine(outcome);
      post_([report, line = std::move(line)] { report(line); });
    });
  });
}

void Keeper::Kept(const std::string& base, int team, const std::string& summary) {
  Wait();
  auto store = Store::Open(file_);
  if (!store) return;  // a keep is never held up by its history
  std::lock_guard lock(mutex_);
  const std::string name = latest_ && latest_->Base == base ? latest_->Now.Name : std::string();
  (void)(*store)->AddKeep(base, name, {clock_(), team, summary});
}

std::optional<Keeper::Latest> Keeper::LatestLoad() const {
  std::lock_guard lock(mutex_);
  return latest_;
}

std::vector<Keep> Keeper::KeepsSince(const Latest& latest, int team) const {
  auto store = Store::Open(file_);
  if (!store) return {};
  auto keeps = (*store)->Keeps(latest.Base, latest.Now.Name, team, latest.Before.Taken);
  return keeps ? *keeps : std::vector<Keep>{};
}

std::vector<PlayerPoint> Keeper::PlayerSeason(const std::string& base,
                                              const std::string& leagueName,
                                              const std::string& player) const {
  auto store = Store::Open(file_);
  if (!store) return {};
  auto points = (*store)->PlayerHistory(base, leagueName, player);
  return points ? *points : std::vector<PlayerPoint>{};
}

}  // namespace history
