#pragma once
// MiniBusLevelValidator: whether a mini-game level can be built on the map layouts. A level is
// refused (the loader builds nothing) when:
// - its mapFlag is not an index of the layouts (every per-map list of the board has one entry per
//   layout), or that map has fewer than two main stand points;
// - it has sub-line vehicles on a map other than the sub-line map, or sub-line vehicles while the
//   sub queue has fewer than two stand points;
// - a vehicle has a type other than Car, Van or Bus, or a colour outside the normal colours;
// - a blockedIndex is outside the joined vehicle list (main then sub) or names the vehicle itself;
// - a vehicle's forward ray does not reach a lane directly or after at most two turns, over the
//   map's own turn lines and the level's added ones.
// Each refusal is one line naming the level and the vehicle.
#include <string>
#include <vector>

#include "minigame/MiniBusLevelSo.h"
#include "minigame/MiniMapLayouts.h"

class MiniBusLevelValidator {
 public:
  /// The refusals; empty when the level is sound.
  static std::vector<std::string> Validate(const MiniBusLevelSo& level, const MiniMapLayouts& layouts);
  /// Whether the ray (origin, direction) reaches a lane of `map` within two turns.
  static bool ReachesLane(const MiniMapLayout& map, const std::vector<MiniMapTurn>& turns, engine::Vector3 origin,
                          engine::Vector3 direction);
};
