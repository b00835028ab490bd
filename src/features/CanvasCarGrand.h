#pragma once
// CanvasCarGrand: the car race screen. This unit holds the field of a new race: SetUpBotData
// seats the player (id 0, the profile's own avatar, frame and name) and four rivals whose levels
// depend on the race (one strong seat at Advanced, Expert, Master for races 0, 1, 2; the others
// below it; none from race 3), each joining at the trusted now with score 0. A rival's name is,
// 9 times in 10, one of the profile's opponent names, else "User" and an eight-digit number; its
// avatar and frame are drawn over the profile's sprite arrays.
#include <cstdint>

#include "framework/UICanvasPrime.h"

class CanvasCarGrand : public UICanvasPrime {
 public:
  /// The race index the screen last laid out.
  static inline int32_t CachedRaceIndex = 0;

  /// Builds the field of the current race in the race store (nothing without a store).
  static void SetUpBotData();
  /// Stores a new racer at `index` (0..4) of the race store's field.
  static void CreateUser(int index, int level, int racePlayerType, int id);
};
