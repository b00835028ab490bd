#pragma once
// Haptics stand-in: the seven feedback kinds of the haptics library and the Android vibrator
// service's calls, recorded per engine (HapticsLog) with the unscaled time of each request.
//
// Contract:
// - Haptics::Play(kind) records the kind; Haptics::Initialize records that the library was set up
//   (requests are recorded either way, as the library ignores nothing on our side).
// - Vibrator: Vibrate(), Vibrate(milliseconds), Vibrate(pattern, repeat) and Cancel() are recorded
//   as calls of the service; HasVibrator() is true.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

/// In the library's order.
enum class HapticTypes { Selection = 0, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

struct HapticRecord {
  double time = 0.0;  // unscaled seconds
  HapticTypes kind = HapticTypes::Selection;
};

struct VibratorCall {
  enum class Kind { Vibrate, VibrateMilliseconds, VibratePattern, Cancel };
  double time = 0.0;
  Kind kind = Kind::Vibrate;
  int64_t milliseconds = 0;
  std::vector<int64_t> pattern;
  int repeat = -1;
};

class HapticsLog final : public EngineService {
 public:
  static HapticsLog& Get() { return Engine::Get().Service<HapticsLog>(); }
  bool initialized = false;
  std::vector<HapticRecord> haptics;
  std::vector<VibratorCall> vibrator;
  int Count(HapticTypes kind) const;
};

class Haptics {
 public:
  static void Initialize();
  static void Play(HapticTypes kind);
};

class Vibrator {
 public:
  static void Vibrate();
  static void Vibrate(int64_t milliseconds);
  static void Vibrate(const std::vector<int64_t>& pattern, int repeat);
  static void Cancel();
  static bool HasVibrator() { return true; }
};

}  // namespace engine
