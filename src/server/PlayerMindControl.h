#pragma once
// PlayerMindControl: the player's game-server session (a single scene object; static cur, set when
// it is created). This unit holds the cloud-save trigger that the profile screens and the older
// hearts store call after a change, and the server player id that the leaderboard store reads.
// - TrySaveData(): the cloud-save trigger; it sends nothing (the cloud copy is never sent).
// - PlayerId(): the server player id; "" until the session start has obtained one.
#include <string>

#include "engine/core/Core.h"

class PlayerMindControl : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<PlayerMindControl> cur;
  /// The server player id ("" until known).
  std::string playerId;

  void Awake() override { cur = this; }
  const std::string& PlayerId() const { return playerId; }
  static void TrySaveData();
};
