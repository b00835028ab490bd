#pragma once
// The game scene on the harness with the stadium belt (20 trays, three lineups of 8 slots) and a
// single-line lot, for the belt, lineup and feed tests.
#include <vector>

#include "board/BoardScene.h"
#include "passengers/AgentRow.h"
#include "passengers/Conveyor.h"
#include "passengers/ConveyorPath.h"
#include "passengers/Lineup.h"
#include "passengers/LineupArea.h"
#include "passengers/Minion.h"
#include "passengers/Tray.h"
#include "passengers/WaitingRow.h"

namespace passtest {

using namespace Game::Scripts::Bus;

struct PassengerScene : boardtest::BoardScene {
  Conveyor* belt = nullptr;
  LineupArea* area = nullptr;
  PassengerScene() {
    belt = Conveyor::cur.get();
    area = LineupArea::cur.get();
    lot->isSingleLine = true;
  }
  float Length() const { return belt->conveyorPath->TotalLength(); }
  Lineup* LineupAt(size_t i) const { return area->lineUps[i].get(); }
  /// A waiting row of `color` in lineup i (through the feed, so it is listed like any other).
  bool RowInLineup(size_t i, JunkColor color) {
    AgentRow::Minions* minions = nullptr;
    Minion* m = JunkPile::ins->GetMinion(color);
    AgentRow* row = LineupAt(i)->InitMinionRow(m, minions);
    return row && minions && minions->size() == 4;
  }
  /// Only these checkpoints, kept (no rebuild).
  void Checkpoints(std::vector<Conveyor::LineupCheckpoint> list) {
    belt->lineupCheckpoints = std::move(list);
    belt->lineupCheckpointsDirty = false;
  }
  int OccupiedTrays(JunkColor color) const {
    int n = 0;
    for (auto& t : belt->trays)
      if (t && t->IsOccupied && t->currentRow && t->currentRow->rowColor == color) ++n;
    return n;
  }
};

}  // namespace passtest
