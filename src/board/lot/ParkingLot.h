#pragma once
// ParkingLot: the lot of the puzzle (static cur): its rectangle and passenger line (scene
// values), the eight park slots, the layout and presence flags a level load writes, the level's
// hardness and passenger count, the special-passenger schedules, and every path a vehicle or
// passenger follows (ParkingLot_Paths.cpp).
// Planes and the exit point are derived from the corners in Awake, before the lot's first frame.
//
// Slots: index 0 is the VIP slot (always reads taken), 1-4 normal, 5-7 ads slots until unlocked
// for the rest of the level (offer, revive, or VIP passes at every level start: one pass opens
// slot 5, two or more also slot 6; slot 7 never). The free-slot search hands out the lowest free
// index that is not an ads slot; with none it reports slot 0 and true.
#include <array>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "board/level/BusMapHardness.h"
#include "board/level/JunkColor.h"
#include "engine/core/Core.h"
#include "engine/math/Ray.h"
#include "engine/ui/Text.h"

namespace Game::Scripts::Bus {

class AgentRow;
class Bus;
class BusLevelSO;
class Lineup;
class Minion;
class ParkSlot;
struct BusColorData;

enum class ExitDirection : int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

struct LotPath {
  std::vector<engine::Vector3> points;  // in driving order, without the start
  float length = 0;
  std::vector<bool> curveFlags;  // one per point: the segment ending there is part of a corner
};

/// One special-passenger schedule: the row positions at which the kind's rows join the stream.
struct SpecialSchedule {
  static constexpr int32_t kNoTarget = 999999;
  std::vector<int32_t> showIndexes;
  int32_t countIndex = 0;
  int32_t pointer = 0;
  int32_t target = 0;
  int32_t bound = 0;
  void Reset() { *this = SpecialSchedule(); }
};

class ParkingLot : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<ParkingLot> cur;
  static constexpr float MINION_GROUND_OFFSET = 0.046f;

  // Scene values.
  engine::Vector3 minPoint{-4.4f, 0, -18.4f};
  engine::Vector3 maxPoint{4.4f, 0, -6.4f};
  engine::Vector3 minionRunAwayLinePoint{0, 0, -3.6f};
  engine::Vector3 endOfMinionLinePoint{4.4f, 0, -3.6f};
  std::vector<engine::Ref<ParkSlot>> parkSlots;
  std::vector<engine::Vector3> minionsStandPos;
  std::vector<engine::Vector3> firstStandPosLine, secondStandPosLine, thirdStandPosLine;
  int maxMinionLineIndex = 0;
  int minionStandPosMaxIndex = 0;
  engine::Ref<engine::GameObject> lightObject;
  // Screen anchors of the special-vehicle overlays: the tutorial panels' height and the
  // fire-truck countdown's place (scene values).
  engine::Ref<engine::Transform> babyTutRefPoint, specialCarIngameNoffRefPoint;
  engine::Ref<engine::Text> minionCountText, minionMultiCountText;
  std::vector<engine::Ref<engine::GameObject>> barrierObjects;       // lines 0-2
  std::vector<engine::Ref<engine::GameObject>> barrierLightObjects;  // (turn, other) per line
  std::vector<engine::Ref<engine::GameObject>> barrierCountObjects;  // lines 0-2
  std::vector<engine::Ref<engine::Text>> barrierCountTexts;          // lines 0-2
  std::vector<engine::Ref<engine::GameObject>> barrierTextObjects;   // (counter, alternative) per line
  std::vector<engine::Ref<engine::GameObject>> hideObjects;
  engine::Ref<engine::GameObject> singleLineObject, subSingleLineObject, lunarSubSingleLineObject, multiLineObject;
  engine::Ref<engine::GameObject> stopBoardObject;
  engine::Ref<engine::GameObject> showLevelTextObject;
  engine::Ref<engine::Text> currentLevelText;
  engine::Ref<engine::Transform> playCamRestPoint, playCamTabletPoint;
  engine::Ref<engine::Transform> beastTrans;  // a decoration placed by device shape (SetupMap)
  engine::Vector3 beastPhonePos, beastTabletPos;
  bool isTablet = false;  // AdsManager::IsTabletOrSame when the lot was created
  // Anchor read by the in-level screen.
  engine::Ref<engine::Transform> onRoadPoint;

  // Layout flags (MapType).
  bool isSingleLine = false;
  bool isThirdLineOpen = false;
  bool isBarrier = false;
  bool isCountMinion = false;

  // Presence flags.
  bool IsSpecialCarPresent = false;
  bool IsPoliceCarPresent = false;
  bool IsAmbulancePresent = false;
  bool IsFireTruckPresent = false;
  bool IsFireTruckHaveBeenShutDown = false;
  bool IsMilitaryPresent = false;
  bool IsSchoolPresent = false;
  bool IsLeaderBusPresent = false;

  BusMapHardness MapHardness = BusMapHardness::Easy;
  bool isEverNotifyOneSpaceLeft = false;

  // Derived in Awake.
  engine::Plane upPlane, downPlane, leftPlane, rightPlane, MinionPlane;
  engine::Vector3 BusExitPoint;

  // Schedules.
  SpecialSchedule police, military, school, ambulance, leaderBus;
  std::vector<JunkColor> leaderMinionColors;

  void Awake() override;
  void DerivePlanes();

  bool IsCanTriggerDifficultyAdjuster() const { return isCanTriggerDifficultyAdjuster_; }
  /// Stores value OR Config.triggerNerfUserEveryLevels.
  void SetIsCanTriggerDifficultyAdjuster(bool value);

  int MinionsLeft() const { return minionsLeft_; }
  int maxMinions() const { return maxMinions_; }
  /// The level's passengers: rows x 4.
  void FetchMinionsNUm(int rows);
  /// The state of a fresh level: slots released and reset (1-4 normal, 5-7 ads), flags cleared.
  void ResetAll();
  void ClearLayoutFlags();
  void ClearPresenceFlags();

  // ---- park slots ----
  /// True when no slot is free; `slot` is the lowest free non-ads slot, else slot 0.
  bool IsAllSlotTaken(ParkSlot*& slot) const;
  ParkSlot* GetVipSlot() const { return SlotAt(0); }
  bool IsAnyAdsSlotLeft() const;
  bool IsOneSlotLeft() const;
  /// False while some taken non-ads slot's vehicle is still driving in.
  bool IsAllBusArrive() const;
  /// Stops every blink; when exactly one normal slot is free it blinks and the result is the
  /// one-space-left decision (always up to level counter 4, once per level for 5-14, never after).
  bool CheckIfNeedToNotifyOneSpaceLeft();
  /// Opens the lowest ads slot as a normal slot (shown first if hidden); nothing when none is left.
  void UnlockPossibleAdsParkSlot();
  /// Active VIP passes open their slots: one pass slot 5, two or more also slot 6.
  void CheckVipPackSlot();
  /// A VIP pass was just granted during play.
  void UnlockSlotAfterBuyingVipPack() { CheckVipPackSlot(); }

  /// Level start: the layout's scenery, barrier lights and counters, the level label; the
  /// difficulty trigger cache is emptied.
  void SetupMap();
  engine::Transform* GetCamRestPoint() const { return isTablet ? playCamTabletPoint.get() : playCamRestPoint.get(); }

  // ---- counters and barrier lights ----
  int LineCount() const { return isThirdLineOpen ? 3 : 2; }
  void SetupLight(bool isOn);
  void SetLight(int index);
  void SetMinionCountText(int count, int index);
  void UpdateMinionLeftText();
  /// 1 - MinionsLeft / maxMinions; 1 for a level without passengers.
  float GetCompletePercent() const;
  void HideUI();

  // ---- difficulty trigger cache ----
  std::map<JunkColor, std::vector<engine::Ref<Bus>>> _cachedTriggerBuses;
  /// A vehicle arrived at its slot and goes on duty: on a level that may trigger the assist, its
  /// colour is held back (the vehicle joins the cache of its colour, again if already there) when
  /// fewer rows of that colour wait in PriorityRowQueue than the on-duty vehicles still need
  /// (TransportCenter::TotalRemainColor); ambulance, police, military and school never are.
  void CheckTriggerDifficultyBus(Bus* bus);
  /// The vehicle leaves the cache of its colour; an emptied colour goes.
  void CheckUnTriggerDifficultyBus(Bus* bus);
  /// Called whenever the on-duty vehicles change; the cache is only emptied at level start.
  void InvalidateDifficultyTriggerCache() {}

  // ---- passenger feed: waiting colours and special rows ----
  /// Colours handed over that are not rows yet (one entry, one row of four).
  std::deque<JunkColor> AwaitMinions;
  /// Colours set aside by the difficulty trigger.
  std::deque<JunkColor> BackfillAwaitMinions;
  /// The station's early call of a heavy vehicle: data.num copies of data.color at the front.
  void AddMinionToAwaitQueue(const BusColorData& data);
  /// Every held-back colour to the end of AwaitMinions, in order.
  void RefillColorFromBackFill();
  /// Removes every element equal to the item, keeping the order of the others.
  template <class T>
  static void Remove(std::deque<T>& queue, const T& itemToRemove) {
    std::erase(queue, itemToRemove);
  }

  // ---- passenger feed: rows (ParkingLot_Feed.cpp) ----
  // Passengers of the single line wait in rows of four of one colour, on conveyor trays or in side
  // lineups; every colour handed over stands for one row. MinionsQueue lists every passenger of
  // those rows not yet sent to board (the level is won when it is empty); it never exceeds
  // trays x 4 through AddMinionToQueue, which is what guarantees a free tray for a new row.
  // On multi-line layouts every feed call returns at once and the line queues stay empty.
  using MinionList = std::vector<engine::Ref<Minion>>;
  using RowList = std::vector<engine::Ref<AgentRow>>;
  const MinionList& MinionsQueue() const { return minionsQueue_; }
  RowList MinionRowQueue;
  RowList rowList;
  const RowList& PriorityRowQueue() const { return priorityRowQueue_; }
  std::deque<engine::Ref<Minion>> FirstMinionQueue, SecondMinionQueue, ThirdMinionQueue;
  bool IsMinionQueueMoving() const { return false; }
  bool IsFirstMinionQueueMoving() const { return false; }
  bool IsSecondMinionQueueMoving() const { return false; }
  bool IsThirdMinionQueueMoving() const { return false; }

  /// The station's colours: a row per colour on the conveyor while MinionsQueue is below the
  /// capacity, scheduled special rows in their places, the rest waiting in AwaitMinions; then,
  /// when asked, empty lineup rows are filled from AwaitMinions.
  void AddMinionToQueue(const std::vector<JunkColor>& colors, bool immediatelySpawnMinionRow);
  /// One row headed by `minion` on the first free tray, into the row lists (a null passenger is
  /// logged and ignored).
  void AddMinionToQueue(Minion* minion);
  /// One waiting colour (or the special row due) into a lineup; the head colour leaves
  /// AwaitMinions only on success. A special row without room goes back to the front of
  /// AwaitMinions, so it is placed at the next chance.
  bool EnqueueAwaitingMinions(int backfillAttempt);
  /// After a lineup's head row moved onto a tray: an empty row at its back, then one waiting
  /// colour into a lineup.
  void FillMinionToLineup(Lineup* lineUp);
  /// Waiting colours at the front of AwaitMinions (the heavy rows) are fed at once: rows onto the
  /// conveyor from the front while there is room, then empty lineup rows filled.
  void FeedFromAwaitQueue();
  bool AddMinionToLineup(Minion* minion);
  void TryAddPriorityRow(AgentRow* row);
  void PruneRowQueues();
  void PopMinionRow(AgentRow* row);
  /// The passenger is sent to board: out of MinionsQueue, one passenger fewer left.
  void PopMinion(Minion* minion);

  /// Rows holding passengers: on trays (tray order), then every lineup's (lineup, row order).
  std::vector<AgentRow*> GetMinionRowOnMap() const;
  std::vector<AgentRow*> GetMinionOnConveyor() const;
  std::vector<std::vector<AgentRow*>> GetMinionOnLineup() const;
  int GetStandPosNum() const;
  int GetMultiLineStandPosNum() const { return maxMinionLineIndex + 1; }
  bool IsFirstLineHasSlot() const;
  bool IsSecondLineHasSlot() const;
  bool IsThirdLineHasSlot() const;
  bool IsAnyLineHasSlot() const;
  bool IsAllLineEmpty() const;
  /// Called once at level start; does nothing.
  void MoveQueue(float /*per*/, int /*flag*/) {}
  /// Cheat panel: the stand-position limit = tray count - 1.
  void UpdateSingleLineMaxIndex();

  // ---- fire truck and special vehicles ----
  void CheckForSpecial();
  void CheckNewSpecialRowAdded(JunkColor newAddedColor);
  void ShutDownFireTruck();
  /// A non-ads slot holds a vehicle of that colour with at least one passenger aboard.
  bool CheckIfSpecialCarOnParkSlot(JunkColor color) const;

  /// Schedule steps: each counts one row (ambulance: one, or its block of 6 when it fires) and
  /// fires when the count before the step has reached the kind's next position. A kind without
  /// its presence flag never counts.
  bool CheckPoliceIndex();
  bool CheckMilitaryIndex();
  bool CheckSchoolIndex();
  bool CheckAmbulanceIndex();
  /// As the others; `color` is the leader colour of the firing row (Blue otherwise). A position
  /// without a leader colour fires nothing (logged).
  bool CheckLeaderBusIndex(JunkColor& color);
  /// The special row due now, consulting police, military, school, leader, ambulance in that
  /// order: the first that fires decides, the later ones do not count this row.
  bool ConsultSpecialOrder(JunkColor& color);

  void SetPoliceIndex();
  void SetMilitaryIndex();
  void SetSchoolIndex();
  void SetAmbulanceIndex();
  void SetLeaderBusIndex();

  // ---- Lot paths (ParkingLot_Paths.cpp) ----
  std::pair<engine::Vector3, ExitDirection> FirstEdgePoint(const engine::Vector3& p, const engine::Vector3& f) const;
  /// From a vehicle's current pose to the slot.
  LotPath GeneratePath(const ParkSlot& slot, const Bus& bus) const;
  LotPath GeneratePath(const ParkSlot& slot, const engine::Vector3& position, const engine::Vector3& forward) const;
  LotPath GenerateExitPath(const ParkSlot& slot) const;
  engine::Vector3 GetEnterPoint(const ParkSlot& slot) const;
  static std::pair<std::vector<engine::Vector3>, std::vector<bool>> RoundPathCorners(
      const std::vector<engine::Vector3>& points, float cornerRadius, int segmentsPerCorner);
  std::array<engine::Vector3, 4> GetMinionPath(const engine::Vector3& busPosition, const engine::Vector3& busForward,
                                               const engine::Vector3& exitPoint) const;
  /// The boarding walk of a passenger into `bus`; the line flag and the leader's seat offset name
  /// the seat but every seat shares the vehicle's one seat point, so the walk is the same.
  std::array<engine::Vector3, 4> GetMinionPath(const Bus& bus, const engine::Vector3& exitPoint, int flag,
                                               int indexOffsetForLeader) const;
  static engine::Vector3 GetSeatPos(const engine::Vector3& busPosition) {
    return busPosition + engine::Vector3::up() * MINION_GROUND_OFFSET;
  }
  std::pair<engine::Vector3, engine::Vector3> GetStandPointPair(int index, int flag) const;
  /// The ray test of the lot: hits ahead only, |n . u| at least 8 x the smallest float.
  static bool RayHit(const engine::Plane& plane, const engine::Vector3& origin, const engine::Vector3& dir,
                     engine::Vector3& hit);

 private:
  void SetSchedule(SpecialSchedule& s, const std::vector<int32_t>& list, int cap, const char* kind);
  ParkSlot* SlotAt(size_t i) const;
  bool isCanTriggerDifficultyAdjuster_ = false;
  bool CheckIfSpecialPresent(JunkColor color) const;
  bool SpawnRow(JunkColor color);
  /// One colour's turn on the conveyor: false (colour untouched) when MinionsQueue is at capacity;
  /// else the special rows due are placed first and the colour's row last.
  bool PlaceColorOnConveyor(JunkColor color);
  /// A special row could not be placed after its schedule advanced: its colours go back to the
  /// front of AwaitMinions.
  void PutBackSpecial(JunkColor color, int rows);
  int Capacity() const;
  MinionList minionsQueue_;
  RowList priorityRowQueue_;
  int minionsLeft_ = 0;
  int maxMinions_ = 0;
};

}  // namespace Game::Scripts::Bus
