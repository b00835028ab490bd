#pragma once
// MiniBusStation: the weekly mini-game's station (one scene object; static cur, set when it is
// created). This unit holds the moved and remaining vehicle counters of an attempt, which the
// challenge-end analytics event reports: each vehicle that reaches the loading spot moves one from
// remaining to moved.
#include <cstdint>
#include <utility>

#include "engine/core/Core.h"

class MiniBusStation : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<MiniBusStation> cur;
  /// Vehicles that reached the loading spot, vehicles not yet there.
  int32_t movedBusNum = 0;
  int32_t remainBusNum = 0;

  void Awake() override { cur = this; }
  /// A vehicle reached the loading spot: moved + 1, remaining - 1.
  void OnBusOutCounting() {
    movedBusNum += 1;
    remainBusNum -= 1;
  }
  /// (moved, remaining).
  std::pair<int32_t, int32_t> GetBusMovedAndRemain() const { return {movedBusNum, remainBusNum}; }
  void ResetBusOutCounting(int32_t busNum) {
    movedBusNum = 0;
    remainBusNum = busNum;
  }
};
