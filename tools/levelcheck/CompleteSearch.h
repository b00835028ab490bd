#pragma once
// The complete search of one seed: every tap order of the patient player, played on the game's
// headless simulation (Tier B) itself.
//
// Why its "no plan" is a proof: the simulation is deterministic on the virtual clock at the
// seed, step and belt of the verifier, and the patient player taps only at quiescence, so a play
// is a function of its tap order. Each play of a prefix (the player choosing after it) ends in a
// leaf of the tree of tap orders and reports the vehicles free at each of its taps; the search
// plays, for each tap past the prefix, every other free vehicle there, until every order was
// played. When every leaf is lost, no tap order of the patient player (no boosters, revives or
// extra slots) wins that seed: proved unwinnable. No model takes part, so nothing approximate can
// leak into the proof. A play the game refuses, that leaves its plan ("plan broken": the tree was
// not what an earlier play said) or that runs into the player's time limit (no loss of the game's)
// makes the search inconclusive, never a proof.
//
// The tree grows with the product of the free vehicles at each tap, so the search runs to a budget
// of plays: a board small enough is settled (won or unwinnable, and its figures are exact); a
// larger one stays unknown.
//
// The figures of a settled seed (all exact, over the whole tree):
//   - orders: the tap orders (leaves), and how many of them win;
//   - positions: the tree's nodes (the points where the player taps, by tap order), and the board
//     states among them (distinct PlayResult::boardAtTap fingerprints: what the player sees and the
//     rows waiting); a board state is a dead end when no order through it wins;
//   - the best line: the winning order whose fewest free park slots before a tap (its tightest
//     slot margin) is the largest, the first such order; its forced taps are the taps at which
//     exactly one of the free vehicles keeps the seed winnable.
#include <cstdint>
#include <functional>
#include <vector>

#include "levelsim/LevelSim.h"

namespace velorim::levelcheck {

struct CompleteOptions {
  int plays = 256;  // Tier B plays per seed, the first one included
};

struct SeedFigures {
  long orders = 0, winningOrders = 0;
  long positions = 0;
  long states = 0, deadStates = 0;
  int tightestMargin = -1;  // on the best line; -1 when no order wins or the win takes no tap
  int forcedTaps = 0;       // on the best line
  double WinShare() const { return orders ? static_cast<double>(winningOrders) / orders : 0; }
  double DeadShare() const { return states ? static_cast<double>(deadStates) / states : 0; }
};

struct CompleteResult {
  enum class Settled { Won, Unwinnable, Unknown };
  Settled settled = Settled::Unknown;
  bool complete = false;  // every order was played: the figures are exact
  std::vector<int> taps;  // a winning order (the best line when complete)
  int plays = 0;          // Tier B plays made
  SeedFigures figures;    // only when complete
};

const char* SettledName(CompleteResult::Settled s);

/// `play` plays a prefix on the game, the player choosing after it; `first` is the play of the
/// empty prefix when the caller has it already (else null: it is played here).
CompleteResult CompleteSearch(const std::function<levelsim::PlayResult(const std::vector<int>&)>& play,
                              const levelsim::PlayResult* first, const CompleteOptions& options = {});

}  // namespace velorim::levelcheck
