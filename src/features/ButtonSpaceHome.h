#pragma once
// ButtonSpaceHome: the home screen's space mission button (static cur, set when it wakes). It
// shows the player's rank among the mission's racers (1 + the rivals scoring above the player
// while a mission runs, else 1), a notice while a mission can be started (unlocked, none running,
// fewer than three won today) and, when the player's score changed since the button last showed
// during a mission, the difference with the gain effect for 1.5 s. It reads the mission store and
// never changes it.
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class ButtonSpaceHome : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<ButtonSpaceHome> cur;
  /// The player's score when last seen; -1 before the first showing.
  int32_t oldScore = -1;
  engine::Ref<engine::GameObject> obj_fxAdd;
  engine::Ref<engine::Text> txt_diem;
  engine::Ref<engine::Text> txt_rank;
  engine::Ref<engine::GameObject> obj_noti;

  void Awake() override { cur = this; }
  void OnEnable() override;
  void Update() override;
  /// Writes the player's rank.
  void TinhRank();
};
