#pragma once
// Tier B beam search: mends a plan the game's headless simulation did not win.
//
// A node is a tap prefix, played on the game (a fresh engine per play, the patient player
// choosing after the prefix); its score is how far the play got (vehicles tapped). The root is the
// longest prefix of the failed plan that the game accepted; the first beam holds it and up to
// width - 1 shorter prefixes of it (the model may have gone wrong some taps before the game
// refused). Each round every prefix of the beam is extended by each vehicle that was free at its
// next tap, and the best `width` children (by score, the longer prefix first among equals) form
// the next beam. A child equal to its parent's own next tap is the parent's play and costs
// nothing. The search ends at the first won play, when no prefix can be extended, or after
// `nodes` plays.
#include <functional>
#include <vector>

#include "levelsim/LevelSim.h"

namespace velorim::levelcheck {

struct BeamOptions {
  int width = 8;
  int nodes = 2000;  // plays
};

struct BeamResult {
  bool won = false;
  std::vector<int> taps;  // the winning play's taps
  int nodes = 0;          // plays made
};

/// `play` plays a prefix on the game and returns the play (its taps and the free vehicles at each
/// tap); `failed` is the failed play of `plan`.
BeamResult BeamSearch(const std::vector<int>& plan, const levelsim::PlayResult& failed,
                      const std::function<levelsim::PlayResult(const std::vector<int>&)>& play,
                      const BeamOptions& options = {});

}  // namespace velorim::levelcheck
