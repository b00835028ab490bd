#pragma once
// LineupArea: the holder of the side lineups (static cur), highest priority first (the order of
// equal priorities is not defined; it is insertion order here).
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
  /// Some lineup has room for a new row.
  bool IsEmptyRow() const;
  /// The first lineup with room, or null.
  Lineup* GetLineupHaveEmptyRow() const;
  const std::vector<engine::Ref<Lineup>>& GetLineups() const { return lineUps; }
};

}  // namespace Game::Scripts::Bus
