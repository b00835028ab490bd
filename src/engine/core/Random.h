#pragma once
// Random numbers.
// - Random: the engine's generator (xorshift128), one state per engine, seeded by the engine.
//   Range(int, int) excludes the upper bound; Range(float, float) includes it.
// - SystemRandom: the platform's own seeded generator (the subtractive generator of the
//   platform's class library), for code that draws from the platform's generator rather than
//   the engine's. The default constructor takes a seed from the engine.
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class Random {
 public:
  struct State {
    uint32_t x = 0, y = 0, z = 0, w = 0;
  };
  static void InitState(int seed);
  static State state();
  static void SetState(const State& s);
  /// In [0, 1], both ends included.
  static float value();
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static Vector2 insideUnitCircle();
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
  static Quaternion rotation();
  static uint32_t NextUInt();
};

class SystemRandom {
 public:
  SystemRandom();
  explicit SystemRandom(int seed);
  /// In [0, 2^31 - 1).
  int Next();
  /// In [0, maxExclusive); 0 when maxExclusive <= 0.
  int Next(int maxExclusive);
  /// In [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Next(int minInclusive, int maxExclusive);
  /// In [0, 1).
  double NextDouble();

 private:
  int InternalSample();
  double Sample() { return InternalSample() * (1.0 / 2147483647.0); }
  double SampleLargeRange();
  int seeds_[56] = {};
  int inext_ = 0;
  int inextp_ = 21;
};

}  // namespace engine
