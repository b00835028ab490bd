/*
 * Appends each feedback or vibration request to the engine's HapticsLog in call order, so the
 * lists double as a history that Count can query; nothing here drives a device or removes an
 * entry.
 */
#include "engine/media/Haptics.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

namespace {
void AddCall(VibratorCall call) {
  // Replaces the 0.0 that the Vibrator methods pass, which keeps the time stamping in one place.
  call.time = Time::unscaledTime;
  HapticsLog::Get().vibrator.push_back(std::move(call));
}
}  // namespace

int HapticsLog::Count(HapticTypes kind) const {
  return static_cast<int>(
      std::count_if(haptics.begin(), haptics.end(), [kind](const auto& h) { return h.kind == kind; }));
}

void Haptics::Initialize() { HapticsLog::Get().initialized = true; }

void Haptics::Play(HapticTypes kind) { HapticsLog::Get().haptics.push_back(HapticRecord{Time::unscaledTime, kind}); }

void Vibrator::Vibrate() { AddCall(VibratorCall{0.0, VibratorCall::Kind::Vibrate, 0, {}, -1}); }

void Vibrator::Vibrate(int64_t milliseconds) {
  AddCall(VibratorCall{0.0, VibratorCall::Kind::VibrateMilliseconds, milliseconds, {}, -1});
}

void Vibrator::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
  AddCall(VibratorCall{0.0, VibratorCall::Kind::VibratePattern, 0, pattern, repeat});
}

void Vibrator::Cancel() { AddCall(VibratorCall{0.0, VibratorCall::Kind::Cancel, 0, {}, -1}); }

}  // namespace engine
