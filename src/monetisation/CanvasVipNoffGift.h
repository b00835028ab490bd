#pragma once
// CanvasVipNoffGift: the notice shown after a VIP pass is bought (static cur). Setup shows only the
// bought pass's panel. On open the screen fades in from transparent over 0.32 s and takes taps
// once the fade is done; Close (the button) plays the click sound and closes it.
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/UICanvasPrime.h"
#include "monetisation/IapShopVipBox.h"

class CanvasVipNoffGift : public UICanvasPrime {
 public:
  static inline engine::Ref<CanvasVipNoffGift> cur;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  /// One panel per pass type (index = VipType).
  std::vector<engine::Ref<engine::GameObject>> gifPanel;

  void Awake() override;
  void OnOpenCanvas() override;
  void Setup(IapShopVipBox::VipType type);
  void OnClickClose();
};
