#pragma once
// Undo and redo by snapshots: before each change a window records the state it
// is about to change; undoing hands back the latest such state and keeps the
// state it replaces for redo. Any new change forgets what could be redone.
// Snapshots are whole values, so a window restores exactly what it recorded.

#include <cstddef>
#include <deque>
#include <optional>
#include <utility>

namespace app {

template <class T>
class UndoStack {
 public:
  // At most `limit` changes can be undone; older ones are forgotten first.
  explicit UndoStack(std::size_t limit = 200) : limit_(limit == 0 ? 1 : limit) {}

  // `before`: the state as it was before the change now being made.
  void Push(T before) {
    undo_.push_back(std::move(before));
    if (undo_.size() > limit_) undo_.pop_front();
    redo_.clear();
  }

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  std::size_t UndoCount() const { return undo_.size(); }
  std::size_t RedoCount() const { return redo_.size(); }

  // The state to restore, none when there is nothing to undo; `current` (the
  // state being left) becomes what Redo gives back.
  std::optional<T> Undo(T current) {
    if (undo_.empty()) return std::nullopt;
    T state = std::move(undo_.back());
    undo_.pop_back();
    redo_.push_back(std::move(current));
    return state;
  }

  // The state Undo left, none when there is nothing to redo; `current` can be
  // undone again.
  std::optional<T> Redo(T current) {
    if (redo_.empty()) return std::nullopt;
    T state = std::move(redo_.back());
    redo_.pop_back();
    undo_.push_back(std::move(current));
    if (undo_.size() > limit_) undo_.pop_front();
    return state;
  }

  void Clear() {
    undo_.clear();
    redo_.clear();
  }

 private:
  std::size_t limit_;
  std::deque<T> undo_, redo_;
};

}  // namespace app
