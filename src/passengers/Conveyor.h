#pragma once
// Conveyor: the belt of the single-line layout (static cur). A train of trays rides its baked path
// at one speed (Config.conveyorSpeed x conveyorSpeedMultiply); each tray carries one row. Rows
// arrive on the first free tray in spawn order (AddMinionRow, from the parking lot) or from a side
// lineup when an empty tray crosses the lineup's checkpoint (the head row chases the tray and its
// passengers move onto the tray's row; a lineup gives at most one row per frame). Output zones are
// stretches of the path where parked vehicles board: the transport centre reads the trays in them.
//
// Per frame: the hold boost (also while paused); then, while moving: checkpoints rebuilt when
// dirty, every tray moved and its crossed checkpoints reported in ascending order (a move that
// wraps past the start reports (previous, L] then [0, current]), zones updated, pending
// attachments advanced.
// Speed: a finger held on the board (not over UI or a blocked layer) doubles it until that finger
// lifts (other fingers pressed meanwhile are ignored), unless the button boost is on or the speed is not 1x; the button
// toggles 1x/2x; the end game sets Config.speedUpEndGameMultiply and freezes both until RecallAll. SetUp returns to 1x.
// traysDic (colour -> trays) tells the out-of-slot test which colours ride; it is kept by hand
// (rows added, boarded, recall, the sort booster's rebuild).
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/level/JunkColor.h"
#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "passengers/AgentRow.h"
#include "passengers/Tray.h"

namespace Game::Scripts::Bus {

class ConveyorPath;
class LineupArea;
class Lineup;
class Minion;
class MoveItem;

class Conveyor : public engine::MonoBehaviour {
 public:
  struct OutputZone {
    std::string name = "Output Zone";
    engine::Ref<engine::Transform> checkinTF;
    engine::Ref<engine::Transform> checkoutTF;
    engine::Vector3 checkinPoint;
    engine::Vector3 checkoutPoint;
    std::vector<engine::Ref<Tray>> traysInZone;
    std::set<const Tray*> traysInZoneLookup;
    float startDistance = 0;
    float endDistance = 0;
    bool distancesValid = false;
    engine::Vector3 lastStartPos, lastEndPos;
  };
  struct LineupCheckpoint {
    engine::Ref<Lineup> lineup;
    float distance = 0;
  };
  struct PendingAttachRowState {
    engine::Ref<Lineup> lineup;
    std::set<const Lineup*>* transferSet = nullptr;
    int remain = 0;
  };
  struct PendingAttachAgent {
    engine::Ref<engine::GameObject> agent;
    engine::Ref<Tray> tray;
    int standIndex = 0;
    float delayRemaining = 0;
    std::shared_ptr<PendingAttachRowState> rowState;
  };
  static constexpr int kNoPointer = -2147483647 - 1;

  static inline engine::Ref<Conveyor> cur;
  static inline float conveyorSpeedMultiply = 1;

  engine::Ref<ConveyorPath> conveyorPath;
  std::vector<engine::Ref<Tray>> trays;
  engine::Ref<Tray> trayPrefab;
  engine::Ref<engine::Transform> itemParent;
  float trayMoveSpeed = 1;
  float traySpacing = 0.3127f;
  bool isMoving = true;
  float speed = 3;
  std::vector<OutputZone> outputZones;
  bool zoneUseForwardDirectionOnLoop = true;
  float zoneDistanceEpsilon = 0.001f;
  bool enablePassLineupLog = true;
  engine::Ref<LineupArea> lineupArea;
  std::vector<LineupCheckpoint> lineupCheckpoints;
  bool lineupCheckpointsDirty = true;
  std::set<const Lineup*> lineupsInTransfer;
  std::map<JunkColor, std::vector<engine::Ref<Tray>>> traysDic;
  float manualBoostMultiplier = 2;
  bool isManualBoosting = false;
  bool manualHoldApplied = false;
  bool isSpeedToggledByButton = false;
  int manualHoldPointerId = kNoPointer;
  engine::LayerMask blockManualBoostLayers;
  engine::Ref<engine::Camera> inputCamera;
  bool isSpeedUpEndGame = false;
  std::vector<PendingAttachAgent> pendingAttachAgents;
  float attachMoveSpeed = 6;
  bool debugZoneDrawGizmos = true, debugZoneLogEnterExit = false, debugZoneDrawAllTrays = true,
       debugZoneDrawSolidBoxes = false;

  engine::Event<Tray*, Lineup*> OnTrayPassedLineup;
  engine::Event<float> OnSpeedMultiplierChanged;

  /// cur, Tray::conveyor, multiplier 1; listens to its own OnTrayPassedLineup while enabled.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // ---- set-up and clearing ----
  /// Lays out `amount` trays from distance 0 (an open path stops at its end); logs the count.
  void SpawnTrayOnConveyor(int amount);
  void ClearTrayOnConveyor();
  LineupArea* GetLineupArea() const { return lineupArea.get(); }
  void SetLineupArea(LineupArea* area);
  /// Rebuilds the checkpoints (lineup, closest belt distance to its marked position), ascending.
  void RefreshLineupCheckpoints();
  const std::vector<LineupCheckpoint>& LineupCheckpoints() const { return lineupCheckpoints; }
  /// Level start: 1x, hold and button state cleared; the speed button hooked.
  void SetUp();
  /// Empties the belt: index cleared, end game off, moving; every tray's row leaves the feed's
  /// lists and the tray is released; the feed prunes. With recallTrays the trays go to the pool.
  void RecallAll(bool recallTrays);

  // ---- rows ----
  /// The first free tray in spawn order holds a row started from `minion` (RUN, colour index);
  /// null (minions null) when no tray is free.
  AgentRow* AddMinionRow(Minion* minion, AgentRow::Minions*& minions);

  // ---- boarding ----
  /// The trays of every zone, zone after zone, each in order of entry, each tray once.
  std::vector<Tray*> GetTraysInOutputArea() const;
  bool IsTrayInOutputArea(const Tray* tray) const;
  bool ContainFreeTray() const;
  std::vector<JunkColor> trayColors() const;
  void AddTrayToColorDic(Tray* tray);
  void RemoveTrayToColorDic(Tray* tray);
  void RefreshTrayDic();

  // ---- speed ----
  void ChangeSpeed(float multiply);
  void ToggleSpeed(float& outSpeed);
  void SpeedUpEndGame();
  bool IsSpeedUpEndGame() const { return isSpeedUpEndGame; }
  float Speed() const { return speed; }
  float CurrentSpeedMultiplier() const { return conveyorSpeedMultiply; }
  void Pause();
  void Resume();

  // ---- zone arithmetic (public for the tools and tests) ----
  bool IsDistanceInZone(float d, float start, float end) const;

  // ---- authoring aids ----
  /// The zone points from their markers.
  void BakeZonePoints();
  void LogDistanceBetweenTrays() const;
  float GetPathLength() const;

  // ---- without callers ----
  std::vector<Minion*> GetMinionsInOutputArea() const;
  bool IsAllTrayOccupied() const;
  Tray* GetNearestTrayToMoveItem(const MoveItem* item, const Tray* exclude) const;
  engine::Vector3 GetLineupMarker(const Lineup* lineup) const;
  void NotifyTrayPassedLineup(Tray* tray, Lineup* lineup) { OnTrayPassedLineup.Invoke(tray, lineup); }
  void TakeMinion(Minion*) {}

  // ---- frame steps (public for tests) ----
  void HandleManualSpeedBoost();
  void MoveAllTrays(float dt);
  void NotifyPassedLineupsForTray(Tray* tray);
  void UpdateTraysInZone();
  void UpdatePendingAttachAgents(float dt);

 private:
  Tray* GetTray();
  void PushTray(Tray* tray);
  void ReportRange(Tray* tray, float from, float to);
  void HandleTrayPassedLineupLog(Tray* tray, Lineup* lineup);
  void RecalculateZoneDistancesIfNeeded(OutputZone& zone);
  bool IsPressBlocked(int pointerId, const engine::Vector2& screen) const;
  engine::Routine UnlockLineupNextFrame(engine::Ref<Lineup> lineup);
  std::vector<engine::Ref<Tray>> trayPool_;
  uint64_t passedLineupHandler_ = 0;
};

}  // namespace Game::Scripts::Bus
