/*
 * Computes easing curves and maps eases to and from their names. EaseValue settles the end points
 * and out-of-range times itself, then passes times strictly between 0 and 1 to Evaluate, which
 * works in double and is narrowed to float at the end. The name table is indexed by the enum's
 * numeric value, so the two must stay in the same order.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <cstring>
#include <numbers>

namespace engine {
namespace {

// Sets how far the back eases overshoot: with this value InBack dips to about -0.1 near t = 0.42.
// The in-out form uses a larger constant.
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;

// Four parabolas of equal curvature that meet at 1. Since n equals d squared, the first reaches 1
// at t = 1/d; the second bottoms out at 0.75 and rises by 0.25 at its edges, and the later two
// work the same way from 0.9375 and 0.984375.
double OutBounce(double t) {
  constexpr double n = 7.5625, d = 2.75;
  if (t < 1.0 / d) return n * t * t;
  if (t < 2.0 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

// The in-out cases use two formulas that must agree at t = 0.5, where both halves give 0.5; a
// changed factor in one half would make the curve jump there.
double Evaluate(Ease e, double t) {
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0 - std::cos(t * std::numbers::pi / 2.0);
    case Ease::OutSine:
      return std::sin(t * std::numbers::pi / 2.0);
    case Ease::InOutSine:
      return -(std::cos(std::numbers::pi * t) - 1.0) / 2.0;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0 - (1.0 - t) * (1.0 - t);
    case Ease::InOutQuad:
      return t < 0.5 ? 2.0 * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 2.0) / 2.0;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.0 - std::pow(1.0 - t, 3.0);
    case Ease::InOutCubic:
      return t < 0.5 ? 4.0 * t * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 3.0) / 2.0;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      return 1.0 - std::pow(1.0 - t, 4.0);
    case Ease::InOutQuart:
      return t < 0.5 ? 8.0 * std::pow(t, 4.0) : 1.0 - std::pow(-2.0 * t + 2.0, 4.0) / 2.0;
    case Ease::InQuint:
      return std::pow(t, 5.0);
    case Ease::OutQuint:
      return 1.0 - std::pow(1.0 - t, 5.0);
    case Ease::InOutQuint:
      return t < 0.5 ? 16.0 * std::pow(t, 5.0) : 1.0 - std::pow(-2.0 * t + 2.0, 5.0) / 2.0;
    case Ease::InExpo:
      // The bare power would give 2^-10, not 0, at the start, hence the separate end value.
      return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * t - 10.0);
    case Ease::OutExpo:
      return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
    case Ease::InOutExpo:
      if (t <= 0.0) return 0.0;
      if (t >= 1.0) return 1.0;
      return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
    case Ease::InCirc:
      return 1.0 - std::sqrt(1.0 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
    case Ease::InOutCirc:
      return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                     : (std::sqrt(1.0 - std::pow(-2.0 * t + 2.0, 2.0)) + 1.0) / 2.0;
    case Ease::InBack:
      return (kBack + 1.0) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      // The same cubic as InBack, taken from the far end, so it passes 1 before settling there.
      double u = t - 1.0;
      return 1.0 + (kBack + 1.0) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack:
      return t < 0.5 ? (std::pow(2.0 * t, 2.0) * ((kBackInOut + 1.0) * 2.0 * t - kBackInOut)) / 2.0
                     : (std::pow(2.0 * t - 2.0, 2.0) * ((kBackInOut + 1.0) * (t * 2.0 - 2.0) + kBackInOut) + 2.0) / 2.0;
    case Ease::InElastic: {
      if (t <= 0.0 || t >= 1.0) return t <= 0.0 ? 0.0 : 1.0;
      constexpr double c = 2.0 * std::numbers::pi / 3.0;
      // The phase shift of 10.75 makes the sine -1 at t = 1, so the curve arrives at 1: (10 -
      // 10.75) times 2 pi / 3 is -pi / 2.
      return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((t * 10.0 - 10.75) * c);
    }
    case Ease::OutElastic: {
      if (t <= 0.0 || t >= 1.0) return t <= 0.0 ? 0.0 : 1.0;
      constexpr double c = 2.0 * std::numbers::pi / 3.0;
      return std::pow(2.0, -10.0 * t) * std::sin((t * 10.0 - 0.75) * c) + 1.0;
    }
    case Ease::InOutElastic: {
      if (t <= 0.0 || t >= 1.0) return t <= 0.0 ? 0.0 : 1.0;
      constexpr double c = 2.0 * std::numbers::pi / 4.5;
      return t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10.0) * std::sin((20.0 * t - 11.125) * c)) / 2.0
                     : (std::pow(2.0, -20.0 * t + 10.0) * std::sin((20.0 * t - 11.125) * c)) / 2.0 + 1.0;
    }
    case Ease::InBounce:
      // An in-bounce is the out-bounce reversed in both time and value; the in-out form squeezes
      // one of each into half the range.
      return 1.0 - OutBounce(1.0 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
  }
  // Reached only for a value outside the enum, which then behaves as linear.
  return t;
}

constexpr const char* kNames[] = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",      "OutBack",
    "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce",
};
constexpr int kCount = static_cast<int>(sizeof(kNames) / sizeof(kNames[0]));
// Checks the number of names, not their order: two swapped entries would still compile and give
// the wrong name.
static_assert(kCount == static_cast<int>(Ease::InOutBounce) + 1);

}  // namespace

float EaseValue(Ease ease, float t) {
  // Written as a negated comparison because each ordinary comparison with NaN is false.
  if (!(t > 0.0f)) return 0.0f;  // also NaN
  if (t >= 1.0f) return 1.0f;
  return static_cast<float>(Evaluate(ease, static_cast<double>(t)));
}

const char* EaseName(Ease ease) {
  int i = static_cast<int>(ease);
  return i >= 0 && i < kCount ? kNames[i] : kNames[0];
}

// The match is exact and case-sensitive, so "outQuad" is not found.
bool ParseEase(const char* name, Ease& out) {
  if (name == nullptr) return false;
  for (int i = 0; i < kCount; ++i) {
    if (std::strcmp(name, kNames[i]) == 0) {
      out = static_cast<Ease>(i);
      return true;
    }
  }
  return false;
}

}  // namespace engine
