#pragma once
// Device-clock and list helpers shared by the game.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Core.h"

class GameHelper {
 public:
  /// Whole seconds from 1970-01-01 00:00 to the device's local wall-clock time (not UTC, not
  /// the trusted clock), truncated toward zero. 64-bit: it does not overflow in 2038.
  static int64_t CurrentTimeInSecond();
  /// CurrentTimeInSecond / 86400, remainder dropped.
  static int GetDayNow();
  /// Fisher-Yates: for n from the count down to 2, swap element n-1 with a uniformly drawn k in
  /// [0, n-1]. Fewer than two elements: unchanged, no draw.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (size_t n = list.size(); n >= 2; --n) {
      int k = rng().Next(static_cast<int>(n));
      using std::swap;
      swap(list[static_cast<size_t>(k)], list[n - 1]);
    }
  }
  /// The shared generator (the platform's own kind, seeded once per run).
  static engine::SystemRandom& rng();
};

class TimeSupport {
 public:
  static int64_t CurrentTimeInSecond() { return GameHelper::CurrentTimeInSecond(); }
  static int GetDayCurrent() { return GameHelper::GetDayNow(); }
};
