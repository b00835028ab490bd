#pragma once
// Easing functions: the standard Penner set (in, out and in-out of sine, quad, cubic, quart, quint,
// expo, circ, back, elastic, bounce) plus linear. EaseValue maps a normalised time t (0 at the start,
// 1 at the end) to a normalised progress; every ease gives exactly 0 at t = 0 and 1 at t = 1, and
// back and elastic overshoot in between. t outside [0, 1] is clamped.
//
// Tweens default to Ease::OutQuad. A tween may use an AnimationCurve as its ease instead
// (Tween::SetEase(const AnimationCurve&)).
namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Progress of `ease` at normalised time t.
float EaseValue(Ease ease, float t);
/// Name of the ease as written in asset data ("OutQuad"); "Linear" for an unknown value.
const char* EaseName(Ease ease);
/// Parses an ease name; false (and `out` untouched) for an unknown name.
bool ParseEase(const char* name, Ease& out);

}  // namespace engine
