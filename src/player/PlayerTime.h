#pragma once
// PlayerTime: the trusted clock as the player state reads it, in one place.
// - TrueNow(): trusted local now.
// - IsValidTime(): the trusted offset comes from a successful check.
// - RootSeconds(): seconds from the root date 2020-01-01 00:00 to TrueNow(), as a double.
// Until the framework's trusted clock is part of the build these read the device's local clock,
// and validity is `fallbackValidTime` (true unless a test clears it).
#include "engine/text/DateTime.h"

class PlayerTime {
 public:
  static engine::DateTime TrueNow();
  static bool IsValidTime();
  static double RootSeconds();

  static inline bool fallbackValidTime = true;
};
