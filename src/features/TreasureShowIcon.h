#pragma once
// TreasureShowIcon: one flying prize icon of the treasure show (and of the screens that reuse it)
// with its amount label: "30m" on a lives icon, the bare number on a gold icon, "x2" otherwise.
// It pops in place, out of a chest towards a formation slot, away, or onto the home screen's Play
// button (CanvasHome::playButtonRect), where it hides and plays the module's splash.
#include "engine/core/MonoBehaviour.h"
#include "engine/media/Particles.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class TreasureShowIcon : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::RectTransform> rect;
  bool isGoldItem = false;
  bool isLiveItem = false;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Text> itemNumText;
  engine::Ref<engine::ParticleSystem> splashEffect;

  bool IsGoldItem() const { return isGoldItem; }
  bool IsLiveItem() const { return isLiveItem; }
  void SetEnable(bool enable);
  void SetNum(int n);
  void SetPos(float x, float y);
  engine::Vector2 GetCanvasPos() const;
  void PopNormal();
  void PopFromChest(float x, float y, float rotX, float rotY, float rotZ);
  void PopDisappear();
  void PopFromShowToPlay();

 private:
  void KillTweens();
  engine::Tween move_, scale_, rotate_, fade_;
};
