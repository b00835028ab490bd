/*
 * Animates a prize icon by running move, scale, rotation and fade tweens side by side on one rect.
 * A pop that sets the icon up afresh kills all four and resets scale and rotation first, so an
 * icon can be reused after any earlier pop. The pops return no wait, so callers have to time their
 * sequence against the durations used here. Positions are converted with TreasureItem::PositionIn.
 */
#include "features/TreasureShowIcon.h"

#include "engine/tween/Tweens.h"
#include "features/HomeTreasureModule.h"
#include "features/TreasureItem.h"
#include "framework/AssetHolder.h"
#include "framework/AudioManager.h"
#include "shell/CanvasHome.h"

using engine::Tweens;

namespace {
void SoundAndHaptic(SoundType sound) {
  if (!AudioManager::ins) return;
  AudioManager::ins->PlaySound(sound);
  AudioManager::ins->MakeVibrate(HapticTypes::MediumImpact);
}
}  // namespace

void TreasureShowIcon::SetEnable(bool enable) { gameObject()->SetActive(enable); }

void TreasureShowIcon::SetNum(int n) {
  if (!itemNumText) return;
  const std::string s = std::to_string(n);
  // The lives flag is tested first, so it decides the format if both flags are set.
  itemNumText->text = isLiveItem ? s + "m" : isGoldItem ? s : "x" + s;
}

void TreasureShowIcon::SetPos(float x, float y) {
  if (rect) rect->SetAnchoredPosition({x, y});
}

engine::Vector2 TreasureShowIcon::GetCanvasPos() const {
  if (!rect) return {};
  const CanvasHome* home = CanvasHome::cur.get();
  engine::RectTransform* canvasRect = home ? home->canvasRect.get() : nullptr;
  // The result is in the space of the canvas rect's parent, since PositionIn converts into the
  // parent of its first argument. Without a home canvas the icon's own anchored position is
  // returned, which is relative to its own parent.
  return canvasRect ? TreasureItem::PositionIn(canvasRect, rect.get()) : rect->anchoredPosition();
}

void TreasureShowIcon::KillTweens() {
  move_.Kill();
  scale_.Kill();
  rotate_.Kill();
  fade_.Kill();
}

void TreasureShowIcon::PopNormal() {
  if (!rect) return;
  KillTweens();
  rect->SetLocalScale({0, 0, 0});
  // PopFromChest can leave the icon tilted, so an upright start has to be set explicitly.
  rect->SetLocalEulerAngles({0, 0, 0});
  if (canvasGroup) canvasGroup->alpha = 1.0f;
  scale_ = Tweens::Scale(rect.get(), 1.0f, 0.32f);
  if (AssetHolder::ins) scale_.SetEase(AssetHolder::ins->treasurePopShowOnDisplayCurve);
  if (canvasGroup) fade_ = Tweens::GroupFade(canvasGroup.get(), 1.0f, 0.18f).SetEase(engine::Ease::Linear);
  SoundAndHaptic(SoundType::PopMoney);
}

// The flight starts from wherever the icon is now, so place it at the chest before calling. It
// becomes opaque after 0.18 s and full size after 0.32 s, both before it lands at 0.38 s.
void TreasureShowIcon::PopFromChest(float x, float y, float rotX, float rotY, float rotZ) {
  if (!rect) return;
  KillTweens();
  rect->SetLocalScale({0, 0, 0});
  rect->SetLocalEulerAngles({0, 0, 0});
  if (canvasGroup) canvasGroup->alpha = 0.0f;
  engine::Ref<TreasureShowIcon> self(this);
  move_ = Tweens::AnchorPos(rect.get(), {x, y}, 0.38f).SetEase(engine::Ease::OutSine).OnComplete([self] {
    if (!self) return;
    if (self->splashEffect) self->splashEffect->Play();
    SoundAndHaptic(SoundType::PopChestGift);
  });
  // The extra 720 degrees are two whole turns, so they add spin without changing the final facing:
  // a rotZ of 15 gives 735, the same orientation as 15.
  rotate_ = Tweens::LocalRotate(rect.get(), {rotX, rotY, rotZ + 720.0f}, 0.38f).SetEase(engine::Ease::OutSine);
  scale_ = Tweens::Scale(rect.get(), 1.0f, 0.32f);
  if (canvasGroup) fade_ = Tweens::GroupFade(canvasGroup.get(), 1.0f, 0.18f).SetEase(engine::Ease::Linear);
}

// Stops only the scale tween and leaves the object active at zero size; hiding it is up to the
// caller.
void TreasureShowIcon::PopDisappear() {
  if (!rect) return;
  scale_.Kill();
  scale_ = Tweens::Scale(rect.get(), 0.0f, 0.36f).SetEase(engine::Ease::Linear);
}

void TreasureShowIcon::PopFromShowToPlay() {
  if (!rect) return;
  KillTweens();
  const CanvasHome* home = CanvasHome::cur.get();
  engine::RectTransform* play = home ? home->playButtonRect.get() : nullptr;
  // With no play button the icon stays where it is, yet the move still completes and hides it.
  const engine::Vector2 target = play ? TreasureItem::PositionIn(rect.get(), play) : rect->anchoredPosition();
  engine::Ref<TreasureShowIcon> self(this);
  move_ = Tweens::AnchorPos(rect.get(), target, 0.56f).OnComplete([self] {
    if (!self) return;
    self->gameObject()->SetActive(false);
    if (HomeTreasureModule::cur && HomeTreasureModule::cur->splashEffect) HomeTreasureModule::cur->splashEffect->Play();
    SoundAndHaptic(SoundType::PopItem);
  });
  if (AssetHolder::ins) move_.SetEase(AssetHolder::ins->treasurePopToPlayCurve);
  scale_ = Tweens::Scale(rect.get(), 0.72f, 0.48f).SetEase(engine::Ease::InSine);
}
