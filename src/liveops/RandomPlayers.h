#pragma once
// RandomPlayers: the generator of simulated opponents: records numbered from 0 with an avatar,
// a frame and a name drawn uniformly (independently, with repetition) from the player profile's
// tables on the engine's generator. An empty name table names them "Player_<i>"; an empty
// picture table gives index 0. No profile: logged, no opponents.
#include <vector>

#include "liveops/PlayerInfo.h"

class RandomPlayers {
 public:
  static std::vector<PlayerInfo> GenerateRandomPlayers(int count);
};
