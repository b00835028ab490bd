/*
 * Shows one panel out of a set, chosen by Setup, behind a fade that holds back input until it
 * completes.
 */
#include "monetisation/CanvasVipNoffGift.h"

#include "engine/tween/Tweens.h"
#include "framework/AudioManager.h"

void CanvasVipNoffGift::Awake() {
  UICanvasPrime::Awake();
  cur = this;
}

void CanvasVipNoffGift::OnOpenCanvas() {
  if (!canvasGroup) return;
  // Reopening during an earlier fade would otherwise leave two tweens driving the same alpha.
  engine::Tweens::Kill(canvasGroup.get());
  canvasGroup->interactable = false;
  canvasGroup->alpha = 0.0f;
  engine::Ref<engine::CanvasGroup> group = canvasGroup;
  engine::Tweens::GroupFade(canvasGroup.get(), 1.0f, 0.32f).SetEase(engine::Ease::Linear).OnComplete([group] {
    if (group) group->interactable = true;
  });
}

void CanvasVipNoffGift::Setup(IapShopVipBox::VipType type) {
  // The enum value is the panel's index, so the panel order must match VipType.
  const size_t shown = static_cast<size_t>(type);
  for (size_t i = 0; i < gifPanel.size(); ++i)
    if (gifPanel[i]) gifPanel[i]->SetActive(i == shown);
}

void CanvasVipNoffGift::OnClickClose() {
  AudioManager::Click();
  Close();
}
