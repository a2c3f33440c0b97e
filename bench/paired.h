#pragma once
// An operation of the program timed against its floor, call by call.
//
// A floor does the file work the operation must do (the same files read and
// written, the same syncs where the operation must be durable) the cheapest
// way the system allows. Each round calls the operation once and the floor
// once, in alternating order, so that a slow moment of a shared machine falls
// on both; the medians of the rounds, their spread, and the ratio of each
// round's pair are reported.

#include <functional>
#include <string>
#include <vector>

namespace bench {

// One side of a comparison. Prepare runs untimed before every call (it may be
// empty); Run is the timed call. Each gives an empty text on success, else
// what went wrong.
struct Side {
  std::string Name;
  std::function<std::string()> Prepare;
  std::function<std::string()> Run;
};

struct Comparison {
  std::string Name;
  Side Operation;
  Side Floor;
  double Goal = 0;  // the ratio the operation should stay within
  int Rounds = 0;
  // Run once before the timing: proves that both sides do the work they claim
  // (empty text) or says what they failed to do.
  std::function<std::string()> Check;
};

// Runs each comparison whose name contains `only` (all when empty), `rounds`
// rounds each (its own count when 0), and prints the results. Gives the
// number of comparisons that failed their check or a call.
int RunComparisons(const std::vector<Comparison>& comparisons, int rounds, const std::string& only);

// The program's operations and their floors on a 50-team league.
std::vector<Comparison> SessionComparisons();
// The league history's snapshot and its cost on the window's thread (a build
// with the history).
std::vector<Comparison> HistoryComparisons();

}  // namespace bench
