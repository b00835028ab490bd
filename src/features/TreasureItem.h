#pragma once
// TreasureItem: one prize or chest view of the treasure hunt (the home module's objective count and
// current prize; the race chest frame reuses it). It shows a prize picture with its amount tag
// (the pictures, sizes and positions are the home module's arrays, indexed by reward type) or one
// of its twelve chest views (index reward type - 5: Chest_1 .. Gift_3 at 0 .. 5, the race frame's
// chests at 6 .. 11), and plays the pop animations of the show. Each pop starts its tweens and
// returns how long its caller waits for it, in seconds of scaled time.
//
// Positions: SetAnchorPos and the moves place the view at a target rect's position expressed in
// the view's parent space (PositionIn), so targets may hang anywhere under the home canvas.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/media/Particles.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/TreasureChestGiftAnim.h"
#include "features/TreasureDataFragment.h"

class TreasureItem : public engine::MonoBehaviour {
 public:
  using RewardBundle = TreasureDataFragment::RewardBundle;
  enum class ShowPosition : int32_t { HomeDisplay = 0, HomeShow = 1 };
  static constexpr int CHEST_VIEW_COUNT = 12;

  engine::Ref<engine::RectTransform> rect;
  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::RectTransform> itemImageRect;
  engine::Ref<engine::Text> itemText;
  engine::Ref<engine::GameObject> normalItemObject;
  engine::Ref<engine::GameObject> tagObject;
  int curIndex = 0;
  engine::Ref<engine::ParticleSystem> bgEffect;
  std::vector<engine::Ref<TreasureChestGiftAnim>> treasureChestGiftAnims;
  engine::Ref<TreasureChestGiftAnim> currentTreasureChestGiftAnim;
  engine::Ref<engine::ParticleSystem> popExplodeEffect;
  engine::Ref<engine::Text> objectText;
  engine::Ref<engine::Image> objectiveImage;
  std::vector<std::string> objectiveSprites;

  /// The home module's picture, size and position arrays (empty without a module).
  static const std::vector<std::string>& ItemSprites();
  static const std::vector<engine::Vector2>& ImageSize();
  static const std::vector<engine::Vector2>& ImagePos();
  /// Where `target` lies in the parent space of `self` (its anchored position there).
  static engine::Vector2 PositionIn(const engine::RectTransform* self, const engine::RectTransform* target);

  void SetAnchorPos(const engine::RectTransform* target);
  void SetupItemIcon(const RewardBundle& bundle);
  void SetupForObject(int amount, TreasureDataFragment::TreasureType type);
  void SetEffect(bool on);
  void NukeChestAnim();
  void SetSize(ShowPosition position, bool isPop);
  void SetupChestWithAnim(const RewardBundle& bundle);
  void SetupChestWithAnim(int index, bool isSpace);
  void PlayAnim(bool isIdle, bool isSpace);
  void SetExploreEffect(bool on);

  // ---- Pop animations (return the caller's wait) ----
  float PopMorphing(const RewardBundle& next);
  float PopOutOnlyMorphing(const RewardBundle& next);
  float PopBackToDisPlayForObject();
  float PopOnShow();
  float PopDisappear();
  float PopBackToDisPlayForItem();
  float PopFromDisplayToShowMain();
  float PopFromDisplayToShowMainChest();
  float PopFromShowToPlay();

  static engine::Vector3 SizeOf(ShowPosition position);

 private:
  void KillTweens();
  void JumpTo(const engine::RectTransform* target, float height, float duration);
  engine::Tween move_, scale_, fade_, punch_;
};
