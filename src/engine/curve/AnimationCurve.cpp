/*
 * Builds keyframe curves from code or JSON and evaluates them. The constructors, presets and JSON
 * reader all hand their keys to SetKeys, which sorts them and drops duplicate times; AddKey and
 * MoveKey keep that order. Evaluation relies on it: Evaluate first folds a time outside the range
 * back into it by the wrap mode, then EvaluateInside finds the enclosing pair of keys by binary
 * search. JSON input is all or nothing, since one bad entry discards the whole curve for the
 * fallback.
 */
#include "engine/curve/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Debug.h"

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  // The sort is stable and unique keeps the first of equal neighbours, so among keys with the same
  // time the one listed first wins.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  keys.erase(
      std::unique(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
      keys.end());
  keys_ = std::move(keys);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero in the slope, so a single key holding v0 is returned.
  if (t0 == t1) return AnimationCurve{Keyframe(t0, v0)};
  float slope = (v1 - v0) / (t1 - t0);
  // From (0, 1) to (2, 5) the slope is 2. With both inner tangents equal to it the cubic reduces
  // to a straight line; the outer two tangents belong to no piece here.
  return AnimationCurve{Keyframe(t0, v0, 0, slope), Keyframe(t1, v1, slope, 0)};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve{Keyframe(t0, v0)};
  return AnimationCurve{Keyframe(t0, v0, 0, 0), Keyframe(t1, v1, 0, 0)};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  if (t0 == t1) return AnimationCurve{Keyframe(t0, value)};
  return AnimationCurve{Keyframe(t0, value, 0, 0), Keyframe(t1, value, 0, 0)};
}

int AnimationCurve::AddKey(const Keyframe& key) {
  // Finds the first key not earlier than the new one: either the key that already holds this time,
  // or the insertion point that keeps the order.
  auto it =
      std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == key.time) return -1;
  it = keys_.insert(it, key);
  return static_cast<int>(it - keys_.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= length()) return -1;
  // The collision test runs before the erase, so a refused move leaves the curve untouched and the
  // AddKey below cannot fail on a duplicate. Moving key 0 of times 0, 1, 2 to 1.5 returns index 1.
  for (int i = 0; i < length(); ++i)
    if (i != index && keys_[static_cast<size_t>(i)].time == key.time) return -1;
  keys_.erase(keys_.begin() + index);
  return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
  if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // A NaN or infinite time also ends here, before it can reach the wrap arithmetic. Past this line
  // there are at least two keys with distinct times, so span is above zero.
  if (keys_.size() == 1 || !std::isfinite(time)) return keys_.front().value;
  const float first = keys_.front().time, last = keys_.back().time;
  const float span = last - first;
  if (time < first || time > last) {
    WrapMode mode = time < first ? preWrapMode : postWrapMode;
    switch (mode) {
      case WrapMode::Clamp:
        return time < first ? keys_.front().value : keys_.back().value;
      case WrapMode::Loop:
        // With keys from 0 to 2, time 5 becomes 5 - floor(2.5) * 2 = 1; floor also brings times
        // before the first key into the range.
        time = first + (time - first) - std::floor((time - first) / span) * span;
        break;
      case WrapMode::PingPong: {
        // One full cycle is there and back, two spans. For keys 0 to 2, time 3 gives u = 3 and
        // plays at 4 - 3 = 1; time -1 gives fmod -1, shifted to 3, and also plays at 1.
        float u = std::fmod(time - first, 2.0f * span);
        if (u < 0) u += 2.0f * span;
        time = first + (u <= span ? u : 2.0f * span - u);
        break;
      }
    }
    // Rounding in the folding above can land just outside the range.
    time = std::clamp(time, first, last);
  }
  return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
  // The first key strictly later than time is the right end of the piece. A time exactly on a key
  // therefore starts the piece to its right, and the last key's time finds no right end and
  // returns its value.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  if (it == keys_.end()) return keys_.back().value;
  if (it == keys_.begin()) return keys_.front().value;
  const Keyframe& a = *(it - 1);
  const Keyframe& b = *it;
  // Has to come before the blend: at s = 0 an infinite tangent times a zero weight would give NaN.
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  const float dt = b.time - a.time;
  const float s = (time - a.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  // Hermite weights on s from 0 to 1; tangents are slopes per unit of time, so they are scaled by
  // dt. Values 0 and 4 with flat tangents give 0.15625 * 4 = 0.625 at s = 0.25.
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

namespace {

bool ReadWrap(const nlohmann::json& data, const char* key, WrapMode& out, std::string& error) {
  auto it = data.find(key);
  // An absent mode is no error and leaves out at its current value.
  if (it == data.end()) return true;
  if (it->is_number_integer()) {
    switch (it->get<int>()) {
      case 0:
      case 1:
      case 8:
        out = WrapMode::Clamp;
        return true;
      case 2:
        out = WrapMode::Loop;
        return true;
      case 4:
        out = WrapMode::PingPong;
        return true;
      default:
        break;
    }
  } else if (it->is_string()) {
    const std::string s = it->get<std::string>();
    if (s == "Clamp" || s == "ClampForever" || s == "Once" || s == "Default") {
      out = WrapMode::Clamp;
      return true;
    }
    if (s == "Loop") {
      out = WrapMode::Loop;
      return true;
    }
    if (s == "PingPong") {
      out = WrapMode::PingPong;
      return true;
    }
  }
  error = std::string("bad ") + key;
  return false;
}

bool ReadNumber(const nlohmann::json& key, const char* name, const char* alias, float& out, bool required) {
  auto it = key.find(name);
  if (it == key.end() && alias != nullptr) it = key.find(alias);
  // A missing optional number succeeds without touching out, so the tangent keeps its default of
  // 0.
  if (it == key.end()) return !required;
  if (it->is_number()) {
    out = it->get<float>();
    return !std::isnan(out);
  }
  // Infinite tangents (steps) are written as text in asset data.
  if (it->is_string()) {
    const std::string s = it->get<std::string>();
    if (s == "Infinity" || s == "inf") return (out = std::numeric_limits<float>::infinity()), true;
    if (s == "-Infinity" || s == "-inf") return (out = -std::numeric_limits<float>::infinity()), true;
  }
  return false;
}

}  // namespace

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& data, const AnimationCurve& fallback) {
  std::string error;
  AnimationCurve curve;
  if (!data.is_object()) {
    error = "not an object";
  } else if (auto keys = data.find("keys"); keys == data.end() || !keys->is_array()) {
    error = "no key list";
  } else {
    std::vector<Keyframe> list;
    for (const auto& k : *keys) {
      Keyframe f;
      // ReadNumber lets infinities through for the tangents, so time and value need their own
      // finite check.
      if (!k.is_object() || !ReadNumber(k, "time", nullptr, f.time, true) || !std::isfinite(f.time) ||
          !ReadNumber(k, "value", nullptr, f.value, true) || !std::isfinite(f.value) ||
          !ReadNumber(k, "inTangent", "inSlope", f.inTangent, false) ||
          !ReadNumber(k, "outTangent", "outSlope", f.outTangent, false)) {
        // Only good keys have been pushed so far, so the list size is the index of the bad one.
        error = "bad key " + std::to_string(list.size());
        break;
      }
      list.push_back(f);
    }
    if (error.empty()) {
      curve.SetKeys(std::move(list));
      if (ReadWrap(data, "preWrapMode", curve.preWrapMode, error))
        ReadWrap(data, "postWrapMode", curve.postWrapMode, error);
    }
  }
  if (!error.empty()) {
    Debug::LogErrorFormat("AnimationCurve: {}; using the default curve", error);
    return fallback;
  }
  return curve;
}

AnimationCurve AnimationCurve::FromJsonText(std::string_view text, const AnimationCurve& fallback) {
  // With exceptions switched off, a syntax error comes back as a discarded value.
  nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
  if (data.is_discarded()) {
    Debug::LogError("AnimationCurve: unreadable curve data; using the default curve");
    return fallback;
  }
  return FromJson(data, fallback);
}

}  // namespace engine
