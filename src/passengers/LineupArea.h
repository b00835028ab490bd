#pragma once
// LineupArea: the holder of the side lineups (static cur), highest priority first.
#include <vector>

#include "engine/core/Core.h"

namespace Game::Scripts::Bus {

class Lineup;

class LineupArea : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<LineupArea> cur;
  std::vector<engine::Ref<Lineup>> lineUps;

  void Awake() override { cur = this; }
  /// Appends the lineup and sorts the list by priority, highest first (stable).
  void AddLineup(Lineup* lineup);
  void RecallAll(bool recallTrays);
  /// The slots of all lineups.
  int GetMaxStandPos() const;
};

}  // namespace Game::Scripts::Bus
