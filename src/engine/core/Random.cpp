/*
 * Draws random numbers from two independent sources. The drawing functions of Random all rest on
 * NextUInt and share g_state, so a draw by one caller moves the sequence on for the others, and
 * restoring a state replays the results that followed it. SystemRandom keeps a table of its own:
 * the constructor fills it from the seed, InternalSample renews one slot per call, and the public
 * methods scale that sample to their ranges.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Engine.h"

namespace engine {
namespace {
Random::State g_state{123456789u, 362436069u, 521288629u, 88675123u};
}

// The added 1 keeps the state from being all zero, from which NextUInt would return 0 forever:
// seed 0 gives x = 0, y = 1, z = 1812433254.
void Random::InitState(int seed) {
  uint32_t s = static_cast<uint32_t>(seed);
  g_state.x = s;
  g_state.y = g_state.x * 1812433253u + 1u;
  g_state.z = g_state.y * 1812433253u + 1u;
  g_state.w = g_state.z * 1812433253u + 1u;
}

Random::State Random::state() { return g_state; }
void Random::SetState(const State& s) { g_state = s; }

uint32_t Random::NextUInt() {
  uint32_t t = g_state.x ^ (g_state.x << 11);
  g_state.x = g_state.y;
  g_state.y = g_state.z;
  g_state.z = g_state.w;
  g_state.w = g_state.w ^ (g_state.w >> 19) ^ t ^ (t >> 8);
  return g_state.w;
}

// A float holds 23 bits exactly, so the largest draw, 0x7FFFFF, divides to exactly 1.
float Random::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

int Random::Range(int minInclusive, int maxExclusive) {
  // No draw is made here, so the sequence stays where it is; a span of 0 would also divide by zero
  // below.
  if (minInclusive == maxExclusive) return minInclusive;
  if (minInclusive < maxExclusive) {
    // Subtracted in 64 bits: INT_MIN to INT_MAX overflows an int, but its span of 4294967295 fits
    // a uint32_t.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextUInt() % span));
  }
  // Reversed bounds: a value in (maxExclusive, minInclusive].
  uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(minInclusive) - maxExclusive);
  // Range(5, 2) has a span of 3 and gives 5, 4 or 3.
  return static_cast<int>(minInclusive - static_cast<int64_t>(NextUInt() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  float t = value();
  return minInclusive + (maxInclusive - minInclusive) * t;
}

Vector2 Random::insideUnitCircle() {
  float a = Range(0.0f, 2.0f * Mathf::PI);
  // Area grows with the square of the radius, so the root spreads points evenly: a draw of 0.25
  // gives radius 0.5, which encloses a quarter of the area.
  float r = std::sqrt(value());
  return {r * std::cos(a), r * std::sin(a)};
}

Vector3 Random::onUnitSphere() {
  float z = Range(-1.0f, 1.0f);
  float a = Range(0.0f, 2.0f * Mathf::PI);
  float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

// The cube root does for volume what the square root does for the circle: a draw of 0.125 gives
// radius 0.5.
Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Quaternion Random::rotation() {
  float u1 = value(), u2 = value(), u3 = value();
  // The squares of a and b add up to 1, which makes the quaternion below unit length.
  float a = std::sqrt(1 - u1), b = std::sqrt(u1);
  return Quaternion{a * std::sin(2 * Mathf::PI * u2), a * std::cos(2 * Mathf::PI * u2),
                    b * std::sin(2 * Mathf::PI * u3), b * std::cos(2 * Mathf::PI * u3)};
}

// ---- SystemRandom: the subtractive generator ----

SystemRandom::SystemRandom() : SystemRandom(static_cast<int>(Engine::Get().NextPlatformSeed() & 0x7FFFFFFF)) {}

namespace {
// The generator's arithmetic wraps around 32 bits, as the platform's class library computes it;
// signed overflow would be undefined for seeds above the generator's constant.
int WrapSub(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
}  // namespace

SystemRandom::SystemRandom(int seed) {
  constexpr int MBIG = 2147483647;
  constexpr int MSEED = 161803398;
  // abs(INT32_MIN) would overflow. A seed and its negative give the same sequence.
  int subtraction = seed == INT32_MIN ? MBIG : std::abs(seed);
  int mj = MSEED - subtraction;
  seeds_[55] = mj;
  int mk = 1;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so ii visits each slot from 1 to 54 once: 21, 42, 8 and so on.
    // Slot 0 stays unused.
    int ii = (21 * i) % 55;
    seeds_[ii] = mk;
    mk = WrapSub(mj, mk);
    if (mk < 0) mk += MBIG;
    mj = seeds_[ii];
  }
  for (int k = 1; k < 5; ++k) {
    for (int i = 1; i < 56; ++i) {
      seeds_[i] = WrapSub(seeds_[i], seeds_[1 + (i + 30) % 55]);
      if (seeds_[i] < 0) seeds_[i] += MBIG;
    }
  }
  inext_ = 0;
  inextp_ = 21;
}

int SystemRandom::InternalSample() {
  constexpr int MBIG = 2147483647;
  int locINext = inext_ + 1;
  // Both indexes run in a ring over 1 to 55, skipping slot 0, and so keep their distance of 21.
  if (locINext >= 56) locINext = 1;
  int locINextp = inextp_ + 1;
  if (locINextp >= 56) locINextp = 1;
  int ret = seeds_[locINext] - seeds_[locINextp];
  // Keeps the sample below MBIG, so that Sample() stays below 1.
  if (ret == MBIG) ret--;
  if (ret < 0) ret += MBIG;
  seeds_[locINext] = ret;
  inext_ = locINext;
  inextp_ = locINextp;
  return ret;
}

double SystemRandom::SampleLargeRange() {
  int result = InternalSample();
  // The second draw only picks the sign. The sum below then lies in 0 to 4294967292 and is divided
  // by 4294967293, so the result stays below 1.
  bool negative = InternalSample() % 2 == 0;
  if (negative) result = -result;
  double d = result;
  d += (2147483647 - 1);
  d /= 2.0 * 2147483647 - 1;
  return d;
}

int SystemRandom::Next() { return InternalSample(); }

int SystemRandom::Next(int maxExclusive) {
  if (maxExclusive <= 0) return 0;
  return static_cast<int>(Sample() * maxExclusive);
}

int SystemRandom::Next(int minInclusive, int maxExclusive) {
  if (minInclusive >= maxExclusive) return minInclusive;
  int64_t range = static_cast<int64_t>(maxExclusive) - minInclusive;
  // One sample has too few distinct values for a wider range, such as -2000000000 to 2000000000,
  // so that case takes two draws.
  if (range <= 2147483647) return static_cast<int>(Sample() * static_cast<double>(range)) + minInclusive;
  return static_cast<int>(static_cast<int64_t>(SampleLargeRange() * static_cast<double>(range)) + minInclusive);
}

double SystemRandom::NextDouble() { return Sample(); }

}  // namespace engine
