#pragma once
// TransportCenter: the flow of one level once the board stands (static cur).
//
// Level start (InitializeMap, the last step of every level load): everything the last level left
// running stops, the station's call state is reset and its generator seeded from the engine's,
// the booster tutorials place their vehicles, nine passenger calls are made, the lot and the belt
// are set up.
//
// Vehicles on duty: a parked vehicle that waits for passengers is registered once, in the queue
// and in the list of its colour. The first arrival starts the boarding loop (single line only),
// which runs until the level is left. One pass: the occupied trays in the belt's output zones
// (a snapshot, zone by zone); for each, the first vehicle on duty under the row's colour with
// room for the whole row takes it (a row is never split), 0.03 s apart, each hand-over making one
// passenger call; then one frame and the end-of-game decision.
//
// Fitting: remaining seats = capacity - FakeCurrentNum (never below 0); capacity = maxMinions x 4,
// a double-decker 48 for its second deck's colour, 24 for its first deck's only, else 0. A leader
// row (base colour + 100) fits the on-duty vehicle of its base colour that is a leader vehicle
// without its leader aboard and has the row's seats free.
//
// Leaving: a full vehicle asks to leave (RequireLeavePermit), goes off duty and joins the leave
// queue; one vehicle leaves every Config.delayBetweenBusLeave seconds, the first one waiting too.
//
// End of game (CheckEndGameStatus, while playing): won when no passenger is left (single line;
// on the other layouts when the three line queues are empty). Lost "OUT OF SLOT" when no tray is
// free and no slot gives hope: locked ads slots and an empty VIP slot are skipped; a free slot, a
// vehicle still driving in, a parked vehicle whose colour rides a tray, a vehicle without an
// empty seat or one whose seats are all assigned each mean not lost.
// Win: victory screen 2.48 s after the last vehicle stopped leaving (at the review level, once
// per installation, the store review first and 0.64 s after it). Loss: the lose screen 0.38 s
// after the decision, once every reserved slot's vehicle has arrived, one frame later.
// Revive: play resumes; a towed vehicle stuck without a slot is driven into one first (a locked
// ads slot is opened for it when no slot is free); then, when a vehicle on duty can be served, the
// sort booster's recolouring plays free of charge.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "board/level/JunkColor.h"
#include "engine/core/Core.h"
#include "engine/routine/Routine.h"

namespace Game::Scripts::Bus {

class Bus;
class Minion;
class Tray;

class TransportCenter : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<TransportCenter> cur;
  /// The clear-booster tutorial's pre-placed car and the sort tutorial's four parked cars.
  static inline engine::Ref<Bus> tempClearBus;
  static inline std::vector<engine::Ref<Bus>> tempSortBus;

  bool IsGamePlaying = false;
  bool IsTransportPermitted = false;
  bool IsMinionTransporting = false;
  bool isPaused = false;
  bool IsBusLeaving = false;
  int CurrentTransportingRow = 0;
  int barrierIndex = 0;
  int countNumber = 0;
  /// The towed vehicle that reached the enter line and found no park slot: set by that vehicle
  /// (Bus, as it hands the level to the "OUT OF SLOT" loss), driven on by the revive (ReviveRoutine
  /// runs its MoveAfterRevive, then clears it; ReviveTransport opens an ads slot for it first).
  /// Cleared when a map is set up. Empty while no vehicle waits.
  engine::Ref<Bus> xeMacKet;
  std::vector<engine::Ref<Bus>> BusOnDutyQueue;
  std::map<JunkColor, std::vector<engine::Ref<Bus>>> busOnDutyByColor;
  std::deque<engine::Ref<Bus>> BusLeaveQueue;
  std::vector<engine::Coroutine> transportRoutines;

  void Awake() override { cur = this; }
  void InitializeMap();
  /// A row's worth of colours from the station when the lot has no waiting colours left.
  void Callout(bool immediatelySpawnMinionRow);

  /// A vehicle reached its slot (or a booster resumes with none): not paused; the vehicle goes on
  /// duty; the boarding loop starts once.
  void StartMinionTransport(Bus* bus);
  void RegisterBusOnDuty(Bus* bus, bool isFirstIndex);
  void UnregisterBusOnDuty(Bus* bus);
  void RequireLeavePermit(Bus* bus);
  void StopMinionTransport();
  void ClearOnDutyBuses();
  /// Empties the leave queue and stops the leave routine.
  void StopBusLeavingProcess();
  void PauseMinionTransport();
  /// Leaving the level for home.
  void NukeMap();

  // ---- fitting ----
  bool GetFittingBus(JunkColor color, int requiredSeats, Bus*& bus) const;
  bool GetFittingBus(JunkColor color, Bus*& bus) const { return GetFittingBus(color, 1, bus); }
  bool GetFittingBus(const Minion* minion, Bus*& bus) const;
  static int GetRemainingSeatsForColor(const Bus* bus, JunkColor color);

  // ---- the end of the level ----
  void CheckEndGameStatus();
  void WinHandle();
  void LoseHandle(const std::string& loseText, bool thuaLuon);
  void ReviveTransport();

  /// Rows the on-duty vehicles of that colour still wait for.
  int TotalRemainColor(JunkColor color) const;
  /// Playing, no end-game speed-up, no clear-booster pick pending, no vehicle driving into a taken
  /// slot and no row being handed over.
  bool IsTimeForBooster() const;
  /// No vehicle on duty the sort booster could serve.
  bool IsNoCarOnDuty() const;

  // ---- booster tutorials ----
  void CheckTutScenario();
  void TestSort();
  void TestClear();

  // ---- barrier counters ----
  int GetTrueIndex() const;
  void SetCount();
  void IncreaseBarrier();
  bool IsEndCount();
  int GetCount() const { return countNumber; }

 private:
  engine::Routine LeaveRoutine();
  engine::Routine TransportLoop();
  engine::Routine BoardRow(engine::Ref<Tray> tray, engine::Ref<Bus> bus, int amount);
  engine::Routine WinRoutine();
  engine::Routine LoseRoutine(bool thuaLuon);
  engine::Routine ReviveRoutine();
  /// The row could board now: occupied, carrying passengers, still in the output area.
  static bool IsBoardable(const Tray* tray);
  engine::Coroutine leaveRoutine_;
};

}  // namespace Game::Scripts::Bus
