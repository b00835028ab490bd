#pragma once
// CanvasDailyReward: the daily reward screen: a free gold gift every 3 hours and a chain of four
// prizes, each paid for a rewarded advertisement ("DAILY_1" .. "DAILY_4") and offered only after
// the one before it; claiming the first starts the chain's 12-hour window.
//
// - Amounts come from DailyRewardDataFragment::GetConfig. Every gift is credited at once (wallet
//   placement "DAILY_REWARD", "reward_claim" with type "DAILY_REWARD" and the gift's fixed id,
//   "NORMAL_GOLD_5" for the free gift whatever its amount) and the stores are saved.
// - An ad that fails or is closed early changes nothing.
// - While open, the screen refreshes the free button and the window's countdown once a second.
#include <vector>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/TextLocalizeAutoSwitchContent.h"
#include "framework/UICanvasPrime.h"

class CanvasDailyReward : public UICanvasPrime {
 public:
  using Objects = std::vector<engine::Ref<engine::GameObject>>;

  engine::Ref<engine::GameObject> oneButton;
  engine::Ref<engine::Text> oneCountDownText, freeText;
  Objects buttonObjectList, tickObjects, freeTextObjects, rewardObjects, baseDotObjects, emptyDotObjects,
      lineTickObjects, lineObjects;
  engine::Ref<engine::Image> progressBarImage;
  engine::Ref<engine::GameObject> timeLeftObject;
  engine::Ref<TextLocalizeAutoSwitchContent> textLocalizeAutoSwitchContent;
  engine::Ref<engine::RectTransform> mainPanelRect;
  engine::Tween popTween;

  void OnDestroy() override { popTween.Kill(); }
  void OnOpenCanvas() override;
  void OnCloseCanvas() override;
  void OnClickFirstButton();
  void OnClickReward(int index);
  void OnCLickExit();
  void RefreshAll();
  /// The free button and its countdown.
  void RefreshFreeButton();

 private:
  static void GrantChain(int index);
  static engine::Routine ScreenRoutine(engine::Ref<CanvasDailyReward> self);
  engine::Coroutine screenCor_;
};
