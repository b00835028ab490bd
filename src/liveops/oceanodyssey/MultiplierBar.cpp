/*
 * Places the highlight frame over the slot of a streak multiplier, either at once or with a
 * delayed slide. Refresh takes both multipliers from the store's record, and SetMultiplier turns
 * each into a slot index and moves the frame. One tween is held at a time, so a new request
 * replaces a slide still running.
 */
#include "liveops/oceanodyssey/MultiplierBar.h"

#include "engine/tween/Tweens.h"
#include "liveops/oceanodyssey/EventConfig.h"

namespace LiveOps::OceanOdyssey {

int MultiplierBar::GetMultiplierListIndex(MultiplierType multiplierType) {
  switch (multiplierType) {
    case MultiplierType::x5:
      return 1;
    case MultiplierType::x10:
      return 2;
    case MultiplierType::x20:
      return 3;
    case MultiplierType::x100:
      return 4;
    default:
      return 0;
  }
}

engine::RectTransform* MultiplierBar::FrameRt() const {
  return _frame ? dynamic_cast<engine::RectTransform*>(_frame->transform()) : nullptr;
}

void MultiplierBar::Refresh() {
  if (!OceanOdysseyDataFragment::cur) return;
  auto& d = OceanOdysseyDataFragment::cur->data();
  // Must come before MultiplierChanged, which overwrites prevMultiplier with the current value and
  // would lose the slide's starting slot.
  SetMultiplier(d.prevMultiplier, false);
  bool up = false;
  const bool changed = d.MultiplierChanged(up);
  SetMultiplier(d.multiplier, changed, up);
}

void MultiplierBar::SetMultiplier(MultiplierType multiplierType, bool isSlide, bool isUp) {
  engine::RectTransform* frame = FrameRt();
  const auto index = static_cast<size_t>(GetMultiplierListIndex(multiplierType));
  if (!frame || index >= _multipliers.size() || !_multipliers[index]) return;
  const engine::Vector2 from = frame->anchoredPosition();
  // Only x follows the slot; the frame keeps its own height.
  const engine::Vector2 to{_multipliers[index]->anchoredPosition().x, from.y};
  // Killed even for a jump, or the old slide would go on pulling the frame away.
  if (slide_.IsActive()) slide_.Kill();
  if (!isSlide) {
    frame->SetAnchoredPosition(to);
    return;
  }
  const EventConfig& cfg = EventConfig::Current();
  slide_ = engine::Tweens::AnchorPos(frame, to, cfg.slideMultiplierDuration).SetDelay(cfg.delayAnimation);
  if (isUp && cfg.slideMultiplierCurve)
    slide_.SetEase(*cfg.slideMultiplierCurve);
  else if (cfg.slideProgressBarCurve)
    slide_.SetEase(*cfg.slideProgressBarCurve);
  // The callback runs after the delay and slide, when the bar may be gone, hence the check on
  // self.
  engine::Ref<MultiplierBar> self(this);
  slide_.OnComplete([self, index] {
    if (!self) return;
    if (index < self->_multiplierTexts.size() && self->_multiplierTexts[index])
      engine::Tweens::PunchScale(self->_multiplierTexts[index]->transform(), engine::Vector3(0.3f, 0.3f, 0.3f), 0.3f,
                                 10, 1.0f);
    if (self->particle) self->particle->Play();
  });
}

}  // namespace LiveOps::OceanOdyssey
