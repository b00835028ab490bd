#pragma once
// Designer curves: keyframes {time, value, inTangent, outTangent} joined by cubic Hermite pieces.
//
// Contract:
// - Keys are kept sorted by time; AddKey refuses (returns -1) a key at a time already used.
// - Evaluate(t) inside the key range interpolates the piece that holds t with the out tangent of
//   its left key and the in tangent of its right key (slopes in value per second). A piece where
//   either tangent is infinite holds the left key's value (a step).
// - Outside the key range the wrap modes apply: Clamp holds the first / last value, Loop repeats
//   the range, PingPong plays it back and forth. An empty curve evaluates to 0, a one-key curve
//   to that key's value.
// - Presets: Linear, EaseInOut (flat tangents), Constant.
// - FromJson reads asset data:
//     {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, ...],
//      "preWrapMode": "Clamp", "postWrapMode": "Loop"}
//   ("inSlope"/"outSlope" are accepted for the tangents; wrap modes by name or by the engine's
//   numbers: 0, 1, 8 clamp, 2 loop, 4 ping-pong). Malformed data logs one error line and gives
//   `fallback`; it never throws.
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  constexpr Keyframe() = default;
  constexpr Keyframe(float t, float v) : time(t), value(v) {}
  constexpr Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
};

enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  float Evaluate(float time) const;

  /// Index of the new key, or -1 when a key already sits at that time.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  /// Replaces key `index` (re-sorted); the new index, or -1 (unchanged) when the index is bad or the
  /// time is taken by another key.
  int MoveKey(int index, const Keyframe& key);
  void RemoveKey(int index);
  void ClearKeys() { keys_.clear(); }

  int length() const { return static_cast<int>(keys_.size()); }
  const std::vector<Keyframe>& keys() const { return keys_; }
  void SetKeys(std::vector<Keyframe> keys);
  const Keyframe& operator[](int i) const { return keys_[static_cast<size_t>(i)]; }

  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

  static AnimationCurve FromJson(const nlohmann::json& data, const AnimationCurve& fallback);
  static AnimationCurve FromJsonText(std::string_view text, const AnimationCurve& fallback);

 private:
  float EvaluateInside(float time) const;
  std::vector<Keyframe> keys_;
};

}  // namespace engine
