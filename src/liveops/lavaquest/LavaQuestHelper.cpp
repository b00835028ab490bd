/*
 * Draws a survivor count in three steps: the store's total wins select a window, the weight table
 * is cut to that window, and a random point along the summed weights picks the count. Without a
 * store the draw uses zero wins, which gives the narrowest window.
 */
#include "liveops/lavaquest/LavaQuestHelper.h"

#include "engine/core/Random.h"
#include "liveops/lavaquest/LavaQuestDataFragment.h"

const std::vector<std::pair<int, float>>& LavaQuestHelper::survivorWeights() {
  static const std::vector<std::pair<int, float>> weights = {
      {1, 0.10f},  {2, 0.20f},  {3, 0.45f},  {4, 1.73f},   {5, 2.72f},   {6, 3.07f},
      {7, 3.96f},  {8, 5.44f},  {9, 13.74f}, {10, 12.98f}, {11, 11.98f}, {12, 10.98f},
      {13, 9.03f}, {14, 7.16f}, {15, 6.49f}, {16, 5.82f},  {17, 4.15f}};
  return weights;
}

int LavaQuestHelper::GetFinalSurvivorCount() {
  const int wins = LavaQuestDataFragment::cur ? LavaQuestDataFragment::cur->gameData.totalEventWins : 0;
  return GenerateFinalSurvivorCount(GetSurvivorWeightsByRange(wins));
}

std::pair<int, int> LavaQuestHelper::WindowOf(int totalEventWins) {
  if (totalEventWins <= 4) return {BASE_LOWER_RANGE, BASE_UPPER_RANGE};
  if (totalEventWins <= 9) return {6, 16};
  if (totalEventWins <= 14) return {5, 17};
  if (totalEventWins <= 19) return {4, 17};
  if (totalEventWins <= 24) return {3, 17};
  if (totalEventWins <= 29) return {2, 17};
  return {1, 17};
}

std::map<int, float> LavaQuestHelper::GetSurvivorWeightsByRange(int totalEventWins) {
  const auto [low, high] = WindowOf(totalEventWins);
  std::map<int, float> window;
  for (const auto& [count, weight] : survivorWeights())
    if (count >= low && count <= high) window.emplace(count, weight);
  return window;
}

// Walks the counts in ascending order, which std::map guarantees. In the window 7..15 the sums run
// 3.96, 9.40, 23.14, so r = 10 returns 9. An r that no sum exceeds gives the largest count, and an
// empty map gives 0.
int LavaQuestHelper::PickByWeight(const std::map<int, float>& weights, float r) {
  float sum = 0.0f;
  for (const auto& [count, weight] : weights) {
    sum += weight;
    if (r < sum) return count;
  }
  return weights.empty() ? 0 : weights.rbegin()->first;
}

int LavaQuestHelper::GenerateFinalSurvivorCount(const std::map<int, float>& weights) {
  float total = 0.0f;
  // The total covers just the window, about 81.76 for 7..15, so the weights need not add up to
  // 100.
  for (const auto& entry : weights) total += entry.second;
  return PickByWeight(weights, engine::Random::Range(0.0f, total));
}
