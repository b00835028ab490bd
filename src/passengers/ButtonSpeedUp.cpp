/*
 * Keeps a belt speed label in step with the conveyor and turns clicks into speed toggles.
 * HookConveyor subscribes and then reads the current multiplier, so a change made before
 * subscribing still shows.
 */
#include "passengers/ButtonSpeedUp.h"

#include "engine/text/Format.h"
#include "framework/AudioManager.h"
#include "passengers/Conveyor.h"

namespace Game::Scripts::Bus {

void ButtonSpeedUp::OnDisable() {
  if (hooked_ && Conveyor::cur) Conveyor::cur->OnSpeedMultiplierChanged.Remove(handler_);
  hooked_ = false;
}

void ButtonSpeedUp::HookConveyor() {
  Conveyor* c = Conveyor::cur.get();
  if (!c) return;
  // Enabling and Init can both lead here, so the old handler is removed first; otherwise one speed
  // change would update the label twice.
  if (hooked_) c->OnSpeedMultiplierChanged.Remove(handler_);
  engine::Ref<ButtonSpeedUp> self(this);
  handler_ = c->OnSpeedMultiplierChanged.Add(this, [self](float m) {
    if (self) self->ChangeSpeedText(m);
  });
  hooked_ = true;
  ChangeSpeedText(c->CurrentSpeedMultiplier());
}

void ButtonSpeedUp::ChangeSpeedText(float multiplier) {
  if (txt_speed) txt_speed->text = engine::String::Format("{0}x", multiplier);
}

void ButtonSpeedUp::SpeedUpConveyor() {
  Conveyor* c = Conveyor::cur.get();
  if (!c || c->IsSpeedUpEndGame()) return;
  AudioManager::Click();
  float s = 1;
  c->ToggleSpeed(s);
  ChangeSpeedText(s);
  if (buttonAnim) buttonAnim->Play("Click");
}

}  // namespace Game::Scripts::Bus
