// The difficulty the generator aims each level at, and the levers it sets from it.
#include <algorithm>
#include <array>
#include <vector>

#include "board/level/BusMapHardness.h"
#include "levelgen/LevelGen.h"

namespace velorim::levelgen {

using Game::Scripts::Bus::BusMapHardness;
using Game::Scripts::Bus::HardnessOfAssetIndex;

namespace {

// The Easy positions of a block (1 ... 10; 5 and 10 unused): two ramps and the breather at 6.
constexpr std::array<double, 10> kEasyTarget = {0.90, 0.86, 0.82, 0.78, 0, 0.92, 0.86, 0.82, 0.78, 0};
constexpr double kHardTarget = 0.58, kSuperHardTarget = 0.33;
// Easy grows harder over the list: 0 at the first level, this much at index 299 (and the loop).
constexpr double kEasyDrift = 0.08;
constexpr double kTutorialTarget = 0.97;

bool IsTutorialIndex(int assetIndex) { return assetIndex <= 4 || assetIndex == 9 || assetIndex == 14; }

}  // namespace

double TargetAgentRate(int assetIndex) {
  if (IsTutorialIndex(assetIndex)) return kTutorialTarget;
  switch (HardnessOfAssetIndex(assetIndex)) {
    case BusMapHardness::SuperHard:
      return kSuperHardTarget;
    case BusMapHardness::Hard:
      return kHardTarget;
    default:
      break;
  }
  const double along = std::min(assetIndex, 299) / 299.0;
  return kEasyTarget[static_cast<size_t>(assetIndex % 10)] - kEasyDrift * along;
}

namespace {

struct Point {
  float difficulty;
  double agent;
};

/// The patient player's mean rate over generated levels (10 Easy or 5 Hard or SuperHard positions
/// of the asset indexes 100-199, 8 seeds each) at a few difficulties, all levers following it: one
/// curve per class, for the bands before the loop and for the loop (150+).
const std::vector<Point>& Calibration(int assetIndex) {
  static const std::vector<Point> easy = {{0, 0.99}, {0.3f, 0.86}, {0.6f, 0.60}};
  static const std::vector<Point> easyLoop = {{0, 0.84}, {0.3f, 0.58}, {0.6f, 0.45}};
  static const std::vector<Point> hard = {{0, 0.98}, {0.4f, 0.53}};
  static const std::vector<Point> hardLoop = {{0, 0.95}, {0.4f, 0.50}};
  static const std::vector<Point> superHard = {{0, 0.78}, {0.4f, 0.27}};
  static const std::vector<Point> superHardLoop = {{0, 0.37}, {0.4f, 0.25}};
  const bool loop = assetIndex >= 150;
  switch (HardnessOfAssetIndex(assetIndex)) {
    case BusMapHardness::SuperHard:
      return loop ? superHardLoop : superHard;
    case BusMapHardness::Hard:
      return loop ? hardLoop : hard;
    default:
      return loop ? easyLoop : easy;
  }
}

}  // namespace

float DifficultyFor(int assetIndex) {
  if (IsTutorialIndex(assetIndex)) return 0;
  const double target = TargetAgentRate(assetIndex);
  const std::vector<Point>& curve = Calibration(assetIndex);
  // The difficulty at which the curve (falling, extended past its last point) meets the target.
  size_t k = 1;
  while (k + 1 < curve.size() && curve[k].agent > target) ++k;
  const Point& a = curve[k - 1];
  const Point& b = curve[k];
  const double d = a.difficulty + (a.agent - target) / (a.agent - b.agent) * (b.difficulty - a.difficulty);
  return static_cast<float>(std::clamp(d, 0.0, 1.0));
}

Levers LeversFor(float difficulty, Levers given) {
  const float d = std::clamp(difficulty, 0.0f, 1.0f);
  if (given.depth < 0) given.depth = d;
  if (given.order < 0) given.order = d;
  if (given.slotPressure < 0) given.slotPressure = d;
  if (given.mechanics < 0) given.mechanics = 0.2f + 0.6f * d;
  return given;
}

float TiltFor(int assetIndex, float difficulty) {
  if (IsTutorialIndex(assetIndex)) return 0;  // the tutorials' own bands, drawn whole
  return std::clamp(difficulty, 0.0f, 1.0f) - 1;
}

float MechanicsFor(int assetIndex) {
  // More kinds towards the ramps' ends and the spikes, fewer on the breather; 0.5 on average.
  constexpr std::array<float, 10> kByPosition = {0.35f, 0.45f, 0.55f, 0.65f, 0.6f, 0.25f, 0.45f, 0.55f, 0.65f, 0.5f};
  return kByPosition[static_cast<size_t>(assetIndex % 10)];
}

}  // namespace velorim::levelgen
