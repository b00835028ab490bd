// The difficulty the generator aims each level at, and the levers it sets from it.
#include <algorithm>
#include <array>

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
constexpr double kEasyDrift = 0.06;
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

float DifficultyFor(int assetIndex) {
  if (IsTutorialIndex(assetIndex)) return 0;
  double easyEnd = 0.95, hardEnd = 0.70;  // the class's agent band
  if (HardnessOfAssetIndex(assetIndex) == BusMapHardness::SuperHard) {
    easyEnd = 0.50;
    hardEnd = 0.15;
  } else if (HardnessOfAssetIndex(assetIndex) == BusMapHardness::Hard) {
    easyEnd = 0.75;
    hardEnd = 0.40;
  }
  const double d = (easyEnd - TargetAgentRate(assetIndex)) / (easyEnd - hardEnd);
  return static_cast<float>(std::clamp(d, 0.0, 1.0));
}

Levers LeversFor(float difficulty, Levers given) {
  const float d = std::clamp(difficulty, 0.0f, 1.0f);
  if (given.depth < 0) given.depth = d;
  // Measured on generated levels, the order and slot-pressure levers did not make the patient
  // player lose more: they stay neutral until a calibration shows them working.
  if (given.order < 0) given.order = 0.5f;
  if (given.slotPressure < 0) given.slotPressure = 0.5f;
  if (given.mechanics < 0) given.mechanics = 0.2f + 0.6f * d;
  return given;
}

float TiltFor(int /*assetIndex*/, float difficulty) { return std::clamp(difficulty, 0.0f, 1.0f) - 0.5f; }

}  // namespace velorim::levelgen
