#pragma once
// FrameClaimChest: the full-screen frame that shows a daily race's prize chest. The prizes are
// credited before it opens; the frame only shows them.
//
// SetReward(bundles, indexChest, ngoaiHome) runs the sequence: the background fades in and the
// title pops (0.5 s), the chest view `indexChest` idles until a tap, opens (1.22 s), the prize
// icons (treasureShowIcons, by kind) fly out to the formation of their count (one to four
// bundles; none or more has no formation and shows no icons), and a second tap closes the frame:
// gold shows the top bar's gain effect, boosters fly to play (outside home) or vanish, and
// `callBack` runs once and is cleared. A tap counts only while the frame waits for it.
#include <functional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/RewardChestBundle.h"
#include "features/TreasureItem.h"
#include "features/TreasureShowIcon.h"
#include "framework/UICanvasPrime.h"

class FrameClaimChest : public UICanvasPrime {
 public:
  engine::Ref<engine::Image> img_bg;
  engine::Ref<engine::Transform> title_trans;
  engine::Ref<engine::Text> txt_des;
  engine::Ref<TreasureItem> itemTreasureItem;
  std::vector<engine::Ref<engine::Transform>> chestFormation_1, chestFormation_2, chestFormation_3, chestFormation_4;
  /// One per RewardChestType value, indexed by it.
  std::vector<engine::Ref<TreasureShowIcon>> treasureShowIcons;
  engine::Ref<engine::Transform> tapToContinueRect;
  engine::Tween tapToContinueTween;
  bool ngoaiHome = false;
  std::function<void()> callBack;

  /// A press of the primary pointer that begins in the current frame.
  static bool WaitForTap();

  void OnOpenCanvas() override { UICanvasPrime::OnOpenCanvas(); }
  void SetReward(std::vector<RewardChestBundle> rewardChestBundles, int indexChest, bool ngoaiHome);
  /// The formation of `count` icons; nullptr outside 1..4.
  const std::vector<engine::Ref<engine::Transform>>* FormationFor(size_t count) const;

 private:
  static engine::Routine ClaimSequence(engine::Ref<FrameClaimChest> self, std::vector<RewardChestBundle> bundles,
                                       int indexChest);
  void ShowTapHint();
  void HideTapHint();
  /// The world position as a point of the home screen's full-screen canvas.
  static engine::Vector2 ToHomeCanvas(const engine::Vector3& world);
  void Dismiss(const std::vector<RewardChestBundle>& bundles, const std::vector<TreasureShowIcon*>& shown);
  engine::Coroutine sequence_;
  engine::Tween bgTween_, titleTween_;
};
