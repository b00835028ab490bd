#pragma once
// UITravelOfferItem: one row of the travel offer's ladder (row i = milestone i).
//
// - Setup(i): full size, alpha 1. A claimed row is hidden; otherwise it shows its gold, the claim
//   look once its target is reached (normal look before), the padlock while the pack is not bought
//   (idle animation) and its win target.
// - SetProgressBar: the bar shows min(wins, target) / target, at once or counted up over a
//   duration; a counted-up bar that reaches its target switches the row to its claim look with the
//   pop sound and effect.
// - Disappear: one 0.32 s tween of scale, height and alpha to 0, the list layout rebuilt at each
//   step.
// - Unlock: the padlock's open animation, then the padlock shrinks to 0 in 0.32 s.
#include <string>

#include "engine/core/Core.h"
#include "engine/media/Particles.h"
#include "engine/media/Skeletal.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/LocalizeStringFormatter.h"

class UITravelOfferItem : public engine::MonoBehaviour {
 public:
  int ItemIndex = 0;
  engine::Ref<engine::GameObject> itemObject;
  engine::Ref<engine::RectTransform> rectTransform;
  float rootHeight = 0.0f;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Text> goldText;
  engine::Ref<engine::GameObject> lockObject;
  engine::Ref<engine::RectTransform> lockRect;
  float lockScale = 1.0f;
  engine::Ref<engine::Image> progressBarImage;
  engine::Ref<engine::Text> progressBarText;
  engine::Tween progressBarTween;
  engine::Ref<LocalizeStringFormatter> winText;
  engine::Ref<engine::GameObject> normalStateObject;
  engine::Ref<engine::GameObject> claimStateObject;
  engine::Ref<engine::Image> bgImage;
  std::string normalBgSprite;
  std::string claimBgSprite;
  engine::Ref<engine::ParticleSystem> popEffect;
  engine::Ref<engine::SkeletonGraphic> lockAnim;
  std::string lockIdleAnim = "idle";
  std::string lockOpenAnim = "open";
  engine::Ref<engine::RectTransform> popRectPoint;
  engine::Ref<engine::RectTransform> goldPopRectPoint;
  engine::Tween fadeTween;

  void Setup(int i);
  bool IsClaimed() const;
  bool IsClaimable() const;
  void SetProgressBar(bool animated, float duration);
  /// Text 0 and the target, fill 0, the normal look.
  void EmptyProgressBar();
  void Disappear();
  void Unlock();

 private:
  void SetLook(bool reached, bool withEffect);
  int Target() const;
};
