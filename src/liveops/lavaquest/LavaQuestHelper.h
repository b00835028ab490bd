#pragma once
// LavaQuestHelper: the draw of a Rovi Zodod run's final survivor count (1 to 17) by fixed weights
// (adding up to 100). The window of counts widens with the player's completed runs: 7..15 up to
// 4 runs, then one step lower every 5 runs (6..16, 5..17, 4..17, ...), 1..17 from 30 runs.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class LavaQuestHelper {
 public:
  static constexpr int BASE_LOWER_RANGE = 7;
  static constexpr int BASE_UPPER_RANGE = 15;
  /// Survivor count and weight, ascending.
  static const std::vector<std::pair<int, float>>& survivorWeights();

  /// A draw over the window of the current store's totalEventWins.
  static int GetFinalSurvivorCount();
  /// The window of counts for that many completed runs, both ends included.
  static std::pair<int, int> WindowOf(int totalEventWins);
  static std::map<int, float> GetSurvivorWeightsByRange(int totalEventWins);
  /// r uniform in [0, total]; the first count whose running sum exceeds r; the largest when r is
  /// the total.
  static int GenerateFinalSurvivorCount(const std::map<int, float>& weights);
  /// The same walk for a given r (the draw's deterministic part).
  static int PickByWeight(const std::map<int, float>& weights, float r);
};
