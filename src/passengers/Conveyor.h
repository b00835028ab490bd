#pragma once
// Conveyor: the belt of the single-line layout (static cur). A train of trays rides its baked path
// at distances 0, spacing, 2 x spacing ...; output zones mark where parked vehicles board; each
// side lineup has a checkpoint, the belt distance nearest its marked position.
// This unit holds what the map layout and level loading call: laying out trays (pooled), zones,
// lineup checkpoints and the recall. Tray motion, rows and boarding come with the dispatch.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Core.h"

namespace Game::Scripts::Bus {

class ConveyorPath;
class LineupArea;
class Lineup;
class Tray;

class Conveyor : public engine::MonoBehaviour {
 public:
  struct OutputZone {
    std::string name;
    engine::Ref<engine::Transform> checkinTF;
    engine::Ref<engine::Transform> checkoutTF;
    engine::Vector3 checkinPoint;
    engine::Vector3 checkoutPoint;
    bool distancesValid = false;
  };

  static inline engine::Ref<Conveyor> cur;

  engine::Ref<ConveyorPath> conveyorPath;
  std::vector<engine::Ref<Tray>> trays;
  engine::Ref<Tray> trayPrefab;
  engine::Ref<engine::Transform> itemParent;
  float trayMoveSpeed = 1;
  float traySpacing = 0.3127f;
  std::vector<OutputZone> outputZones;
  engine::Ref<LineupArea> lineupArea;
  bool lineupCheckpointsDirty = true;
  bool isSpeedUpEndGame = false;
  bool isMoving = true;

  void Awake() override;

  /// Lays out `amount` trays from distance 0 (an open path stops at its end); logs the count.
  void SpawnTrayOnConveyor(int amount);
  /// Every tray goes back to the pool.
  void ClearTrayOnConveyor();
  /// Rebuilds the (lineup, distance) checkpoints, ascending by distance; clears the dirty flag.
  void RefreshLineupCheckpoints();
  const std::vector<std::pair<engine::Ref<Lineup>, float>>& LineupCheckpoints() const { return checkpoints_; }
  /// The end game: the belt runs Config.speedUpEndGameMultiply times faster until the recall.
  void SpeedUpEndGame();
  /// Frees every tray (rows are released); with recallTrays the trays are taken off too.
  void RecallAll(bool recallTrays);

 private:
  Tray* GetTray();
  void PushTray(Tray* tray);
  std::vector<engine::Ref<Tray>> trayPool_;
  std::vector<std::pair<engine::Ref<Lineup>, float>> checkpoints_;
  float baseTrayMoveSpeed_ = 1;
};

}  // namespace Game::Scripts::Bus
