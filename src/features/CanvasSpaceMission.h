#pragma once
// CanvasSpaceMission: the space mission screen. This unit holds the field of a new mission:
// SetUpBotData seats the player (the profile's own avatar, frame and name, never dropping out)
// and the mission's rivals (2, 3, 4): one strong seat at Advanced, Expert, Master with a drawn
// drop-out score (1..7, 2..8, 3..9), the others below it, of which the first never drops out and
// the rest draw one too; none from mission 3. Names, avatars and frames are drawn as the car
// race's.
#include <cstdint>

#include "framework/UICanvasPrime.h"

class CanvasSpaceMission : public UICanvasPrime {
 public:
  /// Builds the field of the current mission in the mission store (nothing without a store).
  static void SetUpBotData();
  /// Stores a new racer at `index` (0..4) of the mission store's field.
  static void CreateUser(int index, int level, int spacePlayerType, int deathScore);
};
