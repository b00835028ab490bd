/*
 * Swaps the level number while its icon is shrunk to nothing, then lets the icon grow back to the
 * scale saved in Awake.
 */
#include "features/UITreasureLevelHomePopping.h"

#include "engine/tween/Tweens.h"
#include "framework/AssetHolder.h"
#include "framework/AudioManager.h"

void UITreasureLevelHomePopping::Awake() {
  if (iconRect) rootIconScale = iconRect->localScale();
}

void UITreasureLevelHomePopping::OnEnable() {
  // Undoes a shrink that was cut short, so the icon is at full size when shown again.
  if (iconRect) iconRect->SetLocalScale(rootIconScale);
}

void UITreasureLevelHomePopping::SetLevel(int level) {
  if (levelText) levelText->text = std::to_string(level);
}

engine::Routine UITreasureLevelHomePopping::PopMorphing(engine::Ref<UITreasureLevelHomePopping> self, int level) {
  if (!self->iconRect) co_return;
  self->tween_.Kill();
  self->tween_ = engine::Tweens::Scale(self->iconRect.get(), 0.0f, 0.42f);
  if (AssetHolder::ins) self->tween_.SetEase(AssetHolder::ins->treasurePopDisplayCurve);
  engine::WaitForSeconds shrink(0.42f);
  co_await shrink;
  // The object or its icon may have been destroyed during the wait.
  if (!self || !self->iconRect) co_return;
  if (self->popExplodeEffect) self->popExplodeEffect->Play();
  if (AudioManager::ins) {
    AudioManager::ins->PlaySound(SoundType::ClaimStuff);
    AudioManager::ins->MakeVibrate(HapticTypes::MediumImpact);
  }
  self->SetLevel(level);
  self->iconRect->SetLocalScale({0, 0, 0});
  self->tween_ = engine::Tweens::Scale(self->iconRect.get(), self->rootIconScale, 0.24f);
  if (AssetHolder::ins) self->tween_.SetEase(AssetHolder::ins->treasurePopShowOnDisplayCurve);
  // The routine ends 0.48 s after it began, the same wait TreasureItem::PopMorphing returns, and
  // the growth runs on for another 0.18 s.
  engine::WaitForSeconds rest(0.06f);
  co_await rest;
}
