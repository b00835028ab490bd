#pragma once
// LineCarRace: one lane of the car race screen, showing racer `index` of the race record.
//
// - SetUpPos: below the target the car stands along startPos -> endPos in proportion to the score;
//   at or past it the car and the rank badges hide and the racer's podium place shows as a badge
//   (the player's claim buttons on lane 0, a rival's badges elsewhere); no place shows none.
// - SetUpProfile: a rival's avatar, frame and name from the record; the player's own from the
//   profile (an index outside the profile's pictures shows picture 0).
// - Btn_claimUser(place) opens the chest frame with the place's title, chest view 9..11 and the
//   prizes of the race just run; its callback hides the race screen and reopens it while the day
//   runs.
// - HandleOnClaim records the player's finish at place `index` (0 first, 1 second, 2 third, -1
//   none): the race is over (no reward pending, not running, the race index one higher, at most
//   20) and the place reward of the race just run is credited at once with the placement
//   "car_race" (SORT before CLEAR when two boosters), saved with the index in one step:
//     race 0: SORT / REFRESH / 10 gold;  race 1: CLEAR / SORT / 15 gold;
//     later:  SORT and CLEAR / SORT / REFRESH.
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/PlayerDataRace.h"
#include "features/RewardChestBundle.h"

class LineCarRace : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Image> img_avatar, img_frame;
  engine::Ref<engine::Text> txt_name;
  engine::Ref<engine::RectTransform> carTrans;
  engine::Ref<engine::RectTransform> startPos, endPos, winPos;
  engine::Ref<engine::RectTransform> childrenRect;
  /// Rank badges 1st, 2nd, 3rd shown during the race.
  std::vector<engine::Ref<engine::RectTransform>> obj_tops;
  engine::Ref<engine::GameObject> fx_win;
  /// The player's three place buttons (first to third) and a rival's three place badges.
  std::vector<engine::Ref<engine::RectTransform>> obj_buttonUser, obj_buttonBot;

  void SetUpProfile(const PlayerDataRace& racer);
  void SetUpPos(int curScore, int index);
  void Reset();
  void Btn_claimUser(int index);

  static void HandleOnClaim(int index);
  /// The prizes shown for place `index` when the race index has become `raceIndexNow`.
  static std::vector<RewardChestBundle> PrizesShown(int raceIndexNow, int index);
};
