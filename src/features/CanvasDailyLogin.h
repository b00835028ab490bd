#pragma once
// CanvasDailyLogin: the seven-day login calendar (IsOpen between opening and closing).
//
// - Claim: today's gift of the current step is credited at once (wallet placement "DAILY_LOGIN",
//   "reward_claim" with type "DAILY_LOGIN"), the day marked claimed and the stores saved; a step
//   outside 0..6 grants nothing. The screen keeps a claim from being offered twice (the claim
//   button hides, the tile is no longer interactable).
// - Leaving the screen with today unclaimed claims it.
// - Tiles: days before the step are done; the step's tile is current (done mark while claimed);
//   later days show their gift. The seventh tile uses the wide sprites.
// - While open the day is checked once a second (after the trusted clock is valid).
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "framework/UICanvasPrime.h"

class CanvasDailyLogin : public UICanvasPrime {
 public:
  static constexpr int kDays = 7;
  static inline bool IsOpen = false;

  bool isNeedUpdate = true;
  engine::Ref<engine::RectTransform> mainPanelRect;
  engine::Tween popTween;
  engine::Ref<engine::GameObject> claimButtonObject;
  std::vector<engine::Ref<engine::GameObject>> tickObjects, prizeObject;
  std::vector<engine::Ref<engine::Image>> bgImages;
  std::vector<engine::Ref<engine::Button>> rewardButtons;
  std::string claimedSprite = "login_tile_claimed", currentSprite = "login_tile_current",
              neutralSprite = "login_tile_neutral";
  std::string wideClaimedSprite = "login_tile_wide_claimed", wideCurrentSprite = "login_tile_wide_current",
              wideNeutralSprite = "login_tile_wide_neutral";

  void OnDestroy() override { popTween.Kill(); }
  void OnOpenCanvas() override;
  void OnCloseCanvas() override;
  void OnClickClaim();
  void OnCLickExit();
  void SetClaimButton();
  void RefreshItem();

 private:
  static engine::Routine DayRoutine(engine::Ref<CanvasDailyLogin> self);
  engine::Coroutine dayCor_;
};
