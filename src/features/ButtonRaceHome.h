#pragma once
// ButtonRaceHome: the home screen's car race button (static cur, set when it wakes). It shows the
// player's rank (1 + the rivals scoring above the player while a race runs, else 1), a notice
// while a race can be started (unlocked, none running, fewer than three run today) and, when the
// player's score rose since the button last showed during a race, the gain effect for 1.5 s.
// It reads the race store and never changes it.
#include <cstdint>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class ButtonRaceHome : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<ButtonRaceHome> cur;
  /// The player's score when last seen; -1 before the first showing.
  int32_t oldScore = -1;
  engine::Ref<engine::GameObject> obj_fxAdd;
  engine::Ref<engine::Text> txt_rank;
  engine::Ref<engine::GameObject> obj_noti;

  void Awake() override { cur = this; }
  void OnEnable() override;
  void Update() override;
  /// Writes the player's rank.
  void TinhRank();
};
