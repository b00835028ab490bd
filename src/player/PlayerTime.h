#pragma once
// PlayerTime: the trusted clock as the player state reads it, in one place.
// - TrueNow(): trusted local now (UnbiasedTime::TrueDateTime).
// - IsValidTime(): the trusted offset comes from a successful check (UnbiasedTime::IsValidTime).
// - RootSeconds(): seconds from the root date 2020-01-01 00:00 (Variables::rootDate) to TrueNow(),
//   as a double.
#include "engine/text/DateTime.h"

class PlayerTime {
 public:
  static engine::DateTime TrueNow();
  static bool IsValidTime();
  static double RootSeconds();
};
