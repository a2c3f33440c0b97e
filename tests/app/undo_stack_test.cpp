/*
 * Tests a snapshot stack: Undo swaps the current state for the last pushed snapshot and keeps that
 * state for Redo, Redo swaps back, a new Push empties the redo side, and a limit drops the oldest
 * snapshots.
 */
#include "app/undo_stack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(UndoStack, UndoAndRedoWalkTheSnapshotsBothWays) {
  app::UndoStack<std::string> stack;
  std::string state = "a";
  for (const char* next : {"b", "c"}) {
    stack.Push(state);
    state = next;
  }
  // Undo is handed the present state "c" so that Redo can return it later.
  state = *stack.Undo(state);
  EXPECT_EQ(state, "b");
  state = *stack.Undo(state);
  EXPECT_EQ(state, "a");
  EXPECT_FALSE(stack.Undo(state));
  state = *stack.Redo(state);
  EXPECT_EQ(state, "b");
  state = *stack.Redo(state);
  EXPECT_EQ(state, "c");
  EXPECT_FALSE(stack.Redo(state));
  EXPECT_EQ(stack.UndoCount(), 2u);
}

TEST(UndoStack, ANewChangeForgetsWhatCouldBeRedone) {
  app::UndoStack<int> stack;
  stack.Push(1);
  int state = *stack.Undo(2);
  EXPECT_TRUE(stack.CanRedo());
  stack.Push(state);
  EXPECT_FALSE(stack.CanRedo());
  EXPECT_EQ(*stack.Undo(3), 1);
}

TEST(UndoStack, TheOldestChangesGoFirstBeyondTheLimit) {
  app::UndoStack<int> stack(2);
  stack.Push(1);
  stack.Push(2);
  stack.Push(3);
  // With a limit of 2, pushing 3 dropped snapshot 1, so only 3 and then 2 come back.
  EXPECT_EQ(*stack.Undo(4), 3);
  EXPECT_EQ(*stack.Undo(3), 2);
  EXPECT_FALSE(stack.CanUndo());
  // Redo past the limit keeps it too.
  EXPECT_EQ(*stack.Redo(2), 3);
  EXPECT_EQ(*stack.Redo(3), 4);
  EXPECT_EQ(stack.UndoCount(), 2u);
}

}  // namespace
