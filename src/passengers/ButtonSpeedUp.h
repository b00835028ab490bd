#pragma once
// ButtonSpeedUp: the in-level screen's belt speed button (static cur). Its label shows the belt
// multiplier ("1x", "2x"), kept current through Conveyor::OnSpeedMultiplierChanged (subscribed
// exactly once while enabled). A click toggles 1x/2x unless the end-game speed-up is on.
#include "engine/core/Core.h"
#include "engine/media/Animator.h"
#include "engine/ui/Text.h"

namespace Game::Scripts::Bus {

class ButtonSpeedUp : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<ButtonSpeedUp> cur;
  engine::Ref<engine::Animator> buttonAnim;
  engine::Ref<engine::Text> txt_speed;

  void Awake() override { cur = this; }
  void OnEnable() override { HookConveyor(); }
  void OnDisable() override;
  void Init() { HookConveyor(); }
  void HookConveyor();
  void ChangeSpeedText(float multiplier);
  /// The button's click.
  void SpeedUpConveyor();

 private:
  uint64_t handler_ = 0;
  bool hooked_ = false;
};

}  // namespace Game::Scripts::Bus
