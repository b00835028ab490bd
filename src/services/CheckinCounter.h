#pragma once
// CheckinCounter: how the first two sessions of a new player go. In the first and the second
// application start only, at 1, 3, 5, 7, 10, 20, 30 and 60 minutes of unscaled engine time since
// the application started, it sends the analytics event "checkin" with the ads seen so far and the
// four campaign-arrival flags. The counters and flags are static, in memory, fed by the ad wrapper
// (InterCount, BannerCount, AdsRewardIngameCount), the campaign handling (IsAfCallback,
// IsServerCallback) and the ads configuration (IsRemoteSet); they start at 0 / false with every
// run of the engine (ResetStatics, called when the component is created).
//
// Start routine: mark the session under "chekin_first_session" or "chekin_second_session"
// (2710), or end on a third start; wait for AdsManager's start-up, the game manager and the
// analytics manager, and the analytics SDK; then one check-in per mark as its time passes (an
// overdue mark goes out in the next frame), each also logged as "CHECKIN " with the values.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Core.h"

class CheckinCounter : public engine::MonoBehaviour {
 public:
  static constexpr const char* FirstSessionKey = "chekin_first_session";
  static constexpr const char* SecondSessionKey = "chekin_second_session";
  static constexpr std::array<int, 8> kMinuteMarks = {1, 3, 5, 7, 10, 20, 30, 60};

  static inline int32_t InterCount = 0;
  static inline int32_t BannerCount = 0;
  static inline int32_t AdsRewardIngameCount = 0;
  static inline bool IsAfCallback = false;
  static inline bool IsServerCallback = false;
  static inline bool IsClientSet = false;
  static inline bool IsRemoteSet = false;

  /// Every counter 0 and every flag false.
  static void ResetStatics();

  void Awake() override;
  void Start() override;

 private:
  static engine::Routine CheckinRoutine(engine::Ref<CheckinCounter> self, std::string label);
};
