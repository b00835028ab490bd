/*
 * Runs a level's passenger traffic with coroutines. TransportLoop matches rows in the conveyor's
 * output area to on-duty vehicles by colour, starts a BoardRow for each match and checks for the
 * end of the level once per pass, while LeaveRoutine sends off vehicles one by one. A win or loss
 * lowers IsGamePlaying first and opens its screen after some waits; a revive raises it again. The
 * coroutines hold a handle to this object and test it after each wait, since it may be gone by
 * then.
 */
#include "passengers/TransportCenter.h"

#include <algorithm>
#include <climits>

#include "board/EmojiPopping.h"
#include "board/LevelDataFragment.h"
#include "board/PlayerRecordDataFragment.h"
#include "board/level/BusLevelSO.h"
#include "board/level/Config.h"
#include "board/level/JunkPile.h"
#include "board/lot/ParkSlot.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "board/vehicles/BusDoubleDecker.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/EventChannels.h"
#include "framework/UIManager.h"
#include "monetisation/AdsManager.h"
#include "monetisation/CanvasIapShop.h"
#include "monetisation/CanvasOfferRemoveAdsPack.h"
#include "passengers/AgentRow.h"
#include "passengers/BusStation.h"
#include "passengers/Conveyor.h"
#include "passengers/Helicoptar.h"
#include "passengers/Minion.h"
#include "passengers/Tray.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasSetting.h"
#include "shell/GrandManager.h"
#include "shell/LevelEndScreens.h"

namespace Game::Scripts::Bus {

namespace {
void EraseBus(std::vector<engine::Ref<Bus>>& list, const Bus* bus) {
  list.erase(std::remove_if(list.begin(), list.end(), [bus](const engine::Ref<Bus>& b) { return b.get() == bus; }),
             list.end());
}
bool Contains(const std::vector<engine::Ref<Bus>>& list, const Bus* bus) {
  return std::any_of(list.begin(), list.end(), [bus](const engine::Ref<Bus>& b) { return b.get() == bus; });
}
// Without a Config the three delays below fall back to fixed values in seconds.
const Config* Cfg() { return Config::cur.get(); }
float DelayBetweenRows() { return Cfg() ? Cfg()->delayBetweenRows : 0.03f; }
float DelayBetweenMinions() { return Cfg() ? Cfg()->delayBetweenMinions : 0.08f; }
float DelayBetweenBusLeave() { return Cfg() ? Cfg()->delayBetweenBusLeave : 0.72f; }
// A leader colour is a normal colour shifted up by 100: base 3 has leader 103. Values from 100 +
// kNormalColorCount on are not leader colours.
bool IsLeaderColor(JunkColor c) {
  auto v = static_cast<int32_t>(c);
  return v >= 100 && v < 100 + kNormalColorCount;
}
JunkColor BaseColorOf(JunkColor leader) { return static_cast<JunkColor>(static_cast<int32_t>(leader) - 100); }
JunkColor LeaderColorOf(JunkColor base) { return static_cast<JunkColor>(static_cast<int32_t>(base) + 100); }
int LevelRows() {
  if (BusLevelSO::active) return BusLevelSO::active->totalMinionNum;
  // The division turns the lot's maximum into rows and drops any remainder; without a lot the
  // result is 0.
  return ParkingLot::cur ? ParkingLot::cur->maxMinions() / Bus::seatMultiply : 0;
}
constexpr const char* kRatingKey = "RATING_END_LEVEL";
constexpr float kVictoryDelay = 2.48f;
constexpr float kAfterReviewDelay = 0.64f;
constexpr float kLoseDelay = 0.38f;
}  // namespace

// ---- level start ------------------------------------------------------------------------------

void TransportCenter::InitializeMap() {
  // Old routines end before the state below is reset, so none resumes in the new level with
  // vehicles or counters of the last one. StopAllCoroutines is needed besides the two stops,
  // because boarding, win, lose and revive routines are started without keeping their handles.
  StopMinionTransport();
  StopBusLeavingProcess();
  StopAllCoroutines();
  BusStation* station = BusStation::cur.get();
  if (station) station->StopAllCoroutines();

  IsGamePlaying = true;
  IsTransportPermitted = true;

  if (station) {
    station->AwaitForFetchDataBus.clear();
    station->PenaltyColorData.clear();
    station->AwaitBusDatas.clear();
    station->CurrentVipBus = nullptr;
    station->IsVipBus = false;
    station->MovedBus = 0;
    station->SeedGenerator(engine::Random::Range(0, INT_MAX));
  }

  if (Helicoptar::cur) Helicoptar::cur->Reposition();
  tempClearBus = nullptr;
  tempSortBus.clear();
  // Runs ahead of the callouts, so the tutorial's rows are requested before the regular ones.
  CheckTutScenario();

  // Asks for up to nine rows; a call adds nothing when minions still wait in AwaitMinions or the
  // station has no colours to give.
  for (int i = 0; i < 9; ++i) Callout(true);

  if (ParkingLot* lot = ParkingLot::cur.get()) {
    lot->MoveQueue(1, -1);
    lot->SetupMap();
  }
  if (Conveyor::cur) Conveyor::cur->SetUp();

  // Reset before SetCount, which picks the line to count from this index.
  barrierIndex = 0;
  SetCount();
  xeMacKet = nullptr;
}

void TransportCenter::Callout(bool immediatelySpawnMinionRow) {
  ParkingLot* lot = ParkingLot::cur.get();
  BusStation* station = BusStation::cur.get();
  if (!lot || !station || !lot->AwaitMinions.empty()) return;
  std::vector<JunkColor> colors;
  if (station->CallOfDuty(colors)) lot->AddMinionToQueue(colors, immediatelySpawnMinionRow);
}

// ---- on duty ------------------------------------------------------------------------------------

void TransportCenter::StartMinionTransport(Bus* bus) {
  isPaused = false;
  if (bus) {
    RegisterBusOnDuty(bus, false);
    if (ParkingLot::cur) ParkingLot::cur->CheckTriggerDifficultyBus(bus);
  }
  // Two guards keep a second loop from starting. The flag alone would not do, because BoardRow
  // lowers it while the loop is still running; the kept handle then holds. A vehicle arriving
  // meanwhile has already been registered above, and the running loop finds it in the colour
  // lists.
  if (IsMinionTransporting || !transportRoutines.empty()) return;
  IsMinionTransporting = true;
  // In the multi-line layouts only the flag is raised and no loop is started here.
  if (!ParkingLot::cur || !ParkingLot::cur->isSingleLine) return;
  transportRoutines.push_back(StartCoroutine(TransportLoop()));
}

void TransportCenter::RegisterBusOnDuty(Bus* bus, bool isFirstIndex) {
  if (!bus) return;
  if (!Contains(BusOnDutyQueue, bus)) BusOnDutyQueue.emplace_back(bus);
  auto& list = busOnDutyByColor[bus->color];
  if (!Contains(list, bus)) {
    // GetFittingBus scans from the front, so a vehicle inserted there is served first: C added to
    // A, B gives C, A, B. One already listed keeps its place whatever the flag says.
    if (isFirstIndex)
      list.insert(list.begin(), engine::Ref<Bus>(bus));
    else
      list.emplace_back(bus);
  }
  if (ParkingLot::cur) ParkingLot::cur->InvalidateDifficultyTriggerCache();
}

void TransportCenter::UnregisterBusOnDuty(Bus* bus) {
  if (!bus) return;
  EraseBus(BusOnDutyQueue, bus);
  // The vehicle is listed under its current colour; look in every list so a recoloured vehicle
  // never stays behind.
  for (auto it = busOnDutyByColor.begin(); it != busOnDutyByColor.end();) {
    EraseBus(it->second, bus);
    // erase returns the following entry, so the walk continues correctly after an emptied list is
    // removed from the map.
    it = it->second.empty() ? busOnDutyByColor.erase(it) : std::next(it);
  }
  if (ParkingLot::cur) ParkingLot::cur->InvalidateDifficultyTriggerCache();
}

void TransportCenter::ClearOnDutyBuses() {
  BusOnDutyQueue.clear();
  busOnDutyByColor.clear();
}

void TransportCenter::StopMinionTransport() {
  // Only the loop is held in transportRoutines. Rows already boarding run on after this, unless
  // StopAllCoroutines follows as it does in InitializeMap and NukeMap.
  for (auto& r : transportRoutines) StopCoroutine(r);
  transportRoutines.clear();
  isPaused = false;
  IsMinionTransporting = false;
  CurrentTransportingRow = 0;
  ClearOnDutyBuses();
}

// Unlike StopMinionTransport this keeps the loop and the on-duty vehicles: the loop idles frame by
// frame until isPaused is lowered, and rows already handed over finish boarding.
void TransportCenter::PauseMinionTransport() {
  IsGamePlaying = false;
  isPaused = true;
}

void TransportCenter::NukeMap() {
  IsGamePlaying = false;
  StopMinionTransport();
  StopBusLeavingProcess();
  StopAllCoroutines();
}

// ---- boarding -----------------------------------------------------------------------------------

int TransportCenter::GetRemainingSeatsForColor(const Bus* bus, JunkColor color) {
  if (!bus) return 0;
  int capacity = bus->maxMinions * Bus::seatMultiply;
  // The limit of a double-decker depends on which deck has the asked colour, but is measured
  // against one FakeCurrentNum for the whole vehicle. Counted in units of seatMultiply, with 6
  // taken the first deck's colour has 0 left and the second deck's has 6. A colour on neither deck
  // gets 0.
  if (const auto* dd = dynamic_cast<const BusDoubleDecker*>(bus)) {
    if (dd->secondDeckColor == color)
      capacity = 12 * Bus::seatMultiply;
    else if (dd->firstDeckColor == color)
      capacity = 6 * Bus::seatMultiply;
    else
      capacity = 0;
  }
  return std::max(capacity - bus->FakeCurrentNum, 0);
}

// Takes the first vehicle in list order with room for the whole row, so rows are not split: one
// with 2 seats left is passed over for a row of 4. On failure bus is null.
bool TransportCenter::GetFittingBus(JunkColor color, int requiredSeats, Bus*& bus) const {
  bus = nullptr;
  if (auto it = busOnDutyByColor.find(color); it != busOnDutyByColor.end()) {
    for (const auto& b : it->second) {
      if (b && GetRemainingSeatsForColor(b.get(), color) >= requiredSeats) {
        bus = b.get();
        return true;
      }
    }
  }
  // A leader row rides to the leader vehicle of its base colour that still waits for its leader.
  if (IsLeaderColor(color)) {
    JunkColor base = BaseColorOf(color);
    if (auto it = busOnDutyByColor.find(base); it != busOnDutyByColor.end()) {
      for (const auto& b : it->second) {
        if (b && b->IsLeaderBus && !b->IsLeaderOnBoard && GetRemainingSeatsForColor(b.get(), base) >= requiredSeats) {
          bus = b.get();
          return true;
        }
      }
    }
  }
  return false;
}

bool TransportCenter::GetFittingBus(const Minion* minion, Bus*& bus) const {
  bus = nullptr;
  return minion && GetFittingBus(minion->Color(), 1, bus);
}

bool TransportCenter::IsBoardable(const Tray* tray) {
  if (!tray || !tray->IsOccupied || !tray->currentRow) return false;
  return Conveyor::cur && Conveyor::cur->IsTrayInOutputArea(tray);
}

engine::Routine TransportCenter::TransportLoop() {
  engine::Ref<TransportCenter> self(this);
  for (;;) {
    while (self->isPaused) {
      co_yield nullptr;
      if (!self) co_return;
    }
    // The trays are copied as handles because the loop below waits between rows, and the belt can
    // change during a wait. For the same reason each tray is tested again with IsBoardable just
    // before it is used.
    std::vector<engine::Ref<Tray>> snapshot;
    if (Conveyor::cur)
      for (Tray* t : Conveyor::cur->GetTraysInOutputArea())
        if (t && t->IsOccupied) snapshot.emplace_back(t);
    for (auto& tray : snapshot) {
      if (self->isPaused) break;
      if (!IsBoardable(tray.get())) continue;
      const AgentRow& row = *tray->currentRow;
      int requiredSeats = 0;
      // Only passengers present need seats: a row with one empty stand point out of 4 asks for 3.
      for (const auto& m : row.agents)
        if (m) ++requiredSeats;
      if (requiredSeats == 0) continue;
      Bus* fitting = nullptr;
      // A row without a fitting vehicle stays on its tray and is tried again in a later pass.
      if (!self->GetFittingBus(row.rowColor, requiredSeats, fitting)) continue;
      // Raised until the gap after the handover is over; IsTimeForBooster refuses while it is
      // above zero.
      ++self->CurrentTransportingRow;
      // Boarding runs as its own routine, so the next row can be handed over after the short row
      // gap while these passengers are still walking.
      self->StartCoroutine(self->BoardRow(tray, engine::Ref<Bus>(fitting), requiredSeats));
      engine::WaitForSeconds rowGap(DelayBetweenRows());
      co_await rowGap;
      if (!self) co_return;
      // A handed-over row leaves room in the queue, so the next one is called for.
      self->Callout(true);
      --self->CurrentTransportingRow;
    }
    co_yield nullptr;
    if (!self) co_return;
    self->CheckEndGameStatus();
  }
}

engine::Routine TransportCenter::BoardRow(engine::Ref<Tray> tray, engine::Ref<Bus> bus, int amount) {
  engine::Ref<TransportCenter> self(this);
  if (!bus || !tray || !tray->currentRow) co_return;
  if (bus->FakeCurrentNum >= bus->Seats()) {
    engine::Debug::LogError("Bus is full! This should not happen if GetFittingBus works correctly.");
    co_return;
  }
  engine::Ref<AgentRow> row = tray->currentRow;
  std::vector<engine::Ref<Minion>> passengers = row->agents;  // released with the tray below
  if (IsLeaderColor(row->rowColor)) bus->IsLeaderOnBoard = true;
  // The belt and the lot are told while the tray is still linked to its row; Release comes after
  // them.
  if (Conveyor::cur) Conveyor::cur->RemoveTrayToColorDic(tray.get());
  if (ParkingLot::cur) ParkingLot::cur->PopMinionRow(row.get());
  tray->Release();

  ++bus->CurrentRowNum;
  // All seats of the row are booked before the first wait, so the next GetFittingBus already sees
  // them as gone. With 12 seats and 4 booked, a row of 4 leaves 4 free at once, though nobody has
  // sat down yet.
  bus->FakeCurrentNum += amount;
  for (auto& m : passengers) {
    if (!m) continue;
    if (ParkingLot::cur) ParkingLot::cur->PopMinion(m.get());
    // Detached, so that the walk to the vehicle is not carried along by a parent's movement.
    m->transform()->SetParent(nullptr);
    if (bus) bus->MinionOnBoard(m.get(), {});
    engine::WaitForSeconds minionGap(DelayBetweenMinions());
    co_await minionGap;
    if (!self) co_return;
  }
  self->IsMinionTransporting = false;
}

// ---- leaving ------------------------------------------------------------------------------------

void TransportCenter::RequireLeavePermit(Bus* bus) {
  if (!bus) return;
  // Taken off duty at once, so that no further row is matched to it while it waits its turn to
  // leave.
  UnregisterBusOnDuty(bus);
  BusLeaveQueue.emplace_back(bus);
  // One routine serves the whole queue; a vehicle added while it runs is simply picked up later.
  if (!IsBusLeaving) {
    IsBusLeaving = true;
    leaveRoutine_ = StartCoroutine(LeaveRoutine());
  }
}

void TransportCenter::StopBusLeavingProcess() {
  if (IsBusLeaving) StopCoroutine(leaveRoutine_);
  BusLeaveQueue.clear();
  IsBusLeaving = false;
}

engine::Routine TransportCenter::LeaveRoutine() {
  engine::Ref<TransportCenter> self(this);
  while (self && !self->BusLeaveQueue.empty()) {
    // The gap comes before each departure, the first included: at 0.72 s, three vehicles queued
    // together leave after about 0.72, 1.44 and 2.16 s.
    engine::WaitForSeconds gap(DelayBetweenBusLeave());
    co_await gap;
    if (!self) co_return;
    // Looked at again after the wait, because front() on an empty queue is undefined.
    if (self->BusLeaveQueue.empty()) break;
    engine::Ref<Bus> bus = self->BusLeaveQueue.front();
    self->BusLeaveQueue.pop_front();
    if (bus) bus->LeaveTheCity();
  }
  if (self) self->IsBusLeaving = false;
}

// ---- the end of the level -----------------------------------------------------------------------

void TransportCenter::CheckEndGameStatus() {
  if (!IsGamePlaying) return;
  ParkingLot* lot = ParkingLot::cur.get();
  if (!lot) return;
  if (lot->isSingleLine) {
    if (lot->MinionsQueue().empty()) {
      WinHandle();
      return;
    }
    Conveyor* belt = Conveyor::cur.get();
    // While a tray is free, another row can still get onto the belt, so the level is not stuck.
    if (!belt || belt->ContainFreeTray()) return;
    std::vector<JunkColor> trayColors = belt->trayColors();
    auto rides = [&](JunkColor c) { return std::find(trayColors.begin(), trayColors.end(), c) != trayColors.end(); };
    for (const auto& slot : lot->parkSlots) {
      if (!slot || slot->IsAdsSlot) continue;
      if (slot->IsSlotTaken && !slot->IsBusArrive) return;
      // Tested before the free-slot line below, or an empty VIP slot would count as room for an
      // ordinary vehicle and put off the loss.
      if (slot->IsVipSlot() && !slot->AssignedBus) continue;
      if (!slot->IsSlotTaken) return;
      Bus* bus = slot->AssignedBus.get();
      if (!bus) continue;
      if (rides(bus->color)) return;
      // A vehicle still waiting for its leader can also be served by a leader row: for colour 3, a
      // tray colour of 103 keeps the level going.
      if (bus->IsLeaderBus && !bus->IsLeaderOnBoard && IsNormalColor(bus->color) && rides(LeaderColorOf(bus->color)))
        return;
      // A vehicle without an empty seat, or whose rows are all handed over, is about to leave.
      if (!bus->IsEmptySeat() || bus->IsBusFull()) return;
    }
    LoseHandle("OUT OF SLOT", false);
    return;
  }
  if (lot->IsAllLineEmpty()) {
    WinHandle();
    return;
  }
  const bool lines[3] = {!lot->FirstMinionQueue.empty(), !lot->SecondMinionQueue.empty(),
                         !lot->ThirdMinionQueue.empty()};
  for (int i = 0; i < 3; ++i) {
    if (!lines[i]) continue;
    // With a barrier, only the line it currently admits is examined.
    if (lot->isBarrier && i != GetTrueIndex()) continue;
    for (const auto& slot : lot->parkSlots) {
      if (!slot || slot->IsAdsSlot) continue;
      if (slot->IsSlotTaken && !slot->IsBusArrive) return;
      if (slot->IsVipSlot() && !slot->AssignedBus) continue;
      if (!slot->IsSlotTaken) return;
      Bus* bus = slot->AssignedBus.get();
      if (bus && (!bus->IsEmptySeat() || bus->IsBusFull())) return;
    }
  }
  LoseHandle("OUT OF SLOT", false);
}

void TransportCenter::WinHandle() {
  if (!IsGamePlaying) return;
  // Lowered before the routine starts, so the loop's next end check returns early and no second
  // WinRoutine begins.
  IsGamePlaying = false;
  EmojiPopping::Activate(false);
  StartCoroutine(WinRoutine());
}

engine::Routine TransportCenter::WinRoutine() {
  engine::Ref<TransportCenter> self(this);
  // Vehicles still in the leave queue drive off before the victory delay starts.
  engine::WaitWhile leaving([self] { return self && self->IsBusLeaving; });
  co_await leaving;
  if (!self) co_return;
  engine::WaitForSeconds victoryDelay(kVictoryDelay);
  co_await victoryDelay;
  if (!self) co_return;
  const LevelDataFragment* store = LevelDataFragment::cur.get();
  const int ratingLevel = AdsManager::Ins ? AdsManager::Ins->RatingLevel : 5;
  if (!engine::PlayerPrefs::HasKey(kRatingKey) && store && store->gameData.level == ratingLevel) {
    // Stored before the review is called, so it is asked for once even if the review is cut short.
    // Here only the key's presence is tested, not its value.
    engine::PlayerPrefs::SetInt(kRatingKey, 2710);
    UIManager::CloseUI<CanvasIapShop>();
    UIManager::CloseUI<CanvasOfferRemoveAdsPack>();
    UIManager::CloseUI<CanvasSetting>();
    if (GrandManager* gm = GrandManager::ins.get()) {
      gm->CallReview();
      // The wait also ends when GrandManager disappears, so the victory screen is not held up by
      // it.
      engine::WaitWhile reviewing([] { return GrandManager::ins && GrandManager::ins->isReviewing; });
      co_await reviewing;
      if (!self) co_return;
    }
    engine::WaitForSeconds afterReview(kAfterReviewDelay);
    co_await afterReview;
    if (!self) co_return;
  }
  UIManager::OpenUI<CanvasVictory>();
}

void TransportCenter::LoseHandle(const std::string& loseText, bool thuaLuon) {
  if (!IsGamePlaying) return;
  IsGamePlaying = false;
  IsTransportPermitted = false;
  EmojiPopping::Activate(false);
  // Set now, so that it is in place when LoseRoutine opens the screen after its waits.
  CanvasLose::LoseType = loseText;
  StartCoroutine(LoseRoutine(thuaLuon));
}

engine::Routine TransportCenter::LoseRoutine(bool thuaLuon) {
  engine::Ref<TransportCenter> self(this);
  engine::WaitForSeconds loseDelay(kLoseDelay);
  co_await loseDelay;
  if (!self) co_return;
  // Vehicles on their way to a slot arrive before the screen opens; a missing lot ends the wait at
  // once.
  engine::WaitUntil arrived([] { return !ParkingLot::cur || ParkingLot::cur->IsAllBusArrive(); });
  co_await arrived;
  if (!self) co_return;
  co_yield nullptr;
  if (!self) co_return;
  CanvasLose* screen = UIManager::OpenUI<CanvasLose>();
  if (screen && thuaLuon) screen->PopSecond();
}

void TransportCenter::ReviveTransport() {
  if (LevelDataFragment* store = LevelDataFragment::cur.get()) store->IsUsedAnyBooster = true;
  if (PlayerRecordDataFragment* record = PlayerRecordDataFragment::cur.get()) record->MarkLastUsedBoosterLevelIndex();
  ParkingLot* lot = ParkingLot::cur.get();
  if (lot) {
    ParkSlot* free = nullptr;
    // A towed vehicle stuck at the enter line needs a slot, or its drive would wait forever.
    const bool stuckWithoutSlot = xeMacKet && lot->IsAllSlotTaken(free);
    if ((AdsManager::Ins && AdsManager::Ins->addSlotOnRevive) || stuckWithoutSlot) lot->UnlockPossibleAdsParkSlot();
  }
  EmojiPopping::Activate(true);
  StartCoroutine(ReviveRoutine());
}

engine::Routine TransportCenter::ReviveRoutine() {
  engine::Ref<TransportCenter> self(this);
  self->IsTransportPermitted = true;
  co_yield nullptr;
  if (!self) co_return;
  if (engine::Ref<Bus> towed = self->xeMacKet) {
    // The drive runs on the vehicle itself and is awaited here; xeMacKet is let go only once it
    // has finished.
    engine::Coroutine drive = towed->StartCoroutine(towed->MoveAfterRevive());
    co_await drive;
    if (!self) co_return;
    self->xeMacKet = nullptr;
  }
  co_yield nullptr;
  if (!self) co_return;
  // Raised only after the towed vehicle's drive, so CheckEndGameStatus cannot declare a new loss
  // while it is still under way.
  self->IsGamePlaying = true;
  // A vehicle on duty the sort can serve: the rows are sorted for it, free of charge (the wallet
  // is never asked).
  if (!self->IsNoCarOnDuty())
    if (BusStation* station = BusStation::cur.get()) station->BoosterMinionsMix();
  const LevelDataFragment* store = LevelDataFragment::cur.get();
  if (FirebaseManager* fb = FirebaseManager::Ins.get())
    fb->g_gameplay_booster(store ? store->GetFireBaseLevel() : 1, "REVIVE");
  VoidEventChannelSO::TriggerEvent(VoidEventType::OnRevive);
}

// ---- queries ------------------------------------------------------------------------------------

int TransportCenter::TotalRemainColor(JunkColor color) const {
  auto it = busOnDutyByColor.find(color);
  if (it == busOnDutyByColor.end()) return 0;
  int sum = 0;
  for (const auto& b : it->second)
    if (b) sum += b->LeftRowNum();
  return sum;
}

bool TransportCenter::IsTimeForBooster() const {
  if (!IsGamePlaying) return false;
  if (Conveyor::cur && Conveyor::cur->isSpeedUpEndGame) return false;
  if (BusStation::cur && BusStation::cur->CurrentVipBus) return false;
  if (ParkingLot::cur)
    for (const auto& s : ParkingLot::cur->parkSlots)
      if (s && s->IsSlotTaken && s->AssignedBus && !s->IsBusArrive) return false;
  return CurrentTransportingRow <= 0;
}

// True means that no vehicle on duty is one the sort can serve, which is wider than an empty
// queue: leader vehicles waiting at their last slot and the four special colours are passed over.
bool TransportCenter::IsNoCarOnDuty() const {
  for (const auto& b : BusOnDutyQueue) {
    if (!b) continue;
    if (b->IsLeaderBus && b->IsLastSlot() && !b->IsLeaderOnBoard) continue;
    switch (b->color) {
      case JunkColor::Ambulance:
      case JunkColor::PoliceCar:
      case JunkColor::Military:
      case JunkColor::School:
        continue;
      default:
        return false;
    }
  }
  return true;
}

// ---- booster tutorials --------------------------------------------------------------------------

void TransportCenter::CheckTutScenario() {
  const LevelDataFragment* store = LevelDataFragment::cur.get();
  int index = -1;
  if (!store || !store->CheckTutLevel(index)) return;
  JunkPile* factory = JunkPile::ins.get();
  ParkingLot* lot = ParkingLot::cur.get();
  BusStation* station = BusStation::cur.get();
  if (!factory || !lot || !station) return;
  auto putRows = [&](JunkColor color, int rows) {
    for (int i = 0; i < rows; ++i) lot->AddMinionToQueue(factory->GetMinion(color));
  };
  switch (index) {
    case 0: {
      // Index 29 needs at least 30 entries, and that entry may itself be null; in both cases the
      // level is left unchanged.
      if (station->groundBus.size() < 30 || !station->groundBus[29]) {
        engine::Debug::LogWarningFormat(
            "TransportCenter: the refresh tutorial needs 30 ground vehicles, the level has {}",
            station->groundBus.size());
        return;
      }
      Bus* bus = station->groundBus[29].get();
      factory->ChangeColor(bus, JunkColor::Brown);
      bus->IsBusTaken = true;
      putRows(JunkColor::Brown, bus->GetTrueMinionNum());
      break;
    }
    case 1: {
      TestClear();
      if (Bus* bus = tempClearBus.get()) {
        int rows = bus->GetTrueMinionNum();
        // The added vehicle brings rows of its own, so the total grows with it: 100 level rows and
        // a vehicle of 4 make 104.
        lot->FetchMinionsNUm(LevelRows() + rows);
        putRows(JunkColor::Pink, rows);
      }
      break;
    }
    case 2:
      TestSort();
      break;
    default:
      break;
  }
}

void TransportCenter::TestClear() {
  JunkPile* factory = JunkPile::ins.get();
  if (!factory) return;
  Bus* bus =
      factory->GetBus(BusType::Car, JunkColor::Pink, {0.22f, 0, -17.33f}, engine::Quaternion::Euler(0, -273.15f, 0));
  if (!bus) return;
  tempClearBus = bus;
  bus->IsBusTaken = true;
}

void TransportCenter::TestSort() {
  JunkPile* factory = JunkPile::ins.get();
  ParkingLot* lot = ParkingLot::cur.get();
  // Slot 0 is left out and slots 1 to 4 are used, hence the minimum of 5.
  if (!factory || !lot || lot->parkSlots.size() < 5) return;
  const JunkColor colors[4] = {JunkColor::Blue, JunkColor::Red, JunkColor::Green, JunkColor::Yellow};
  tempSortBus.clear();
  for (int i = 0; i < 4; ++i) {
    ParkSlot* slot = lot->parkSlots[static_cast<size_t>(i + 1)].get();
    if (!slot) continue;
    engine::Transform* tf = slot->transform();
    Bus* bus = factory->GetBus(BusType::Car, colors[i], tf->position(), tf->rotation());
    if (!bus) continue;
    slot->PreParkTheBus(bus);
    // Set by hand because the car is placed and never drives in; a taken slot without it reads as
    // still awaiting its vehicle, which holds back both the end check and the boosters.
    slot->IsBusArrive = true;
    bus->SetOnParkScale();
    bus->SetBusOpenOrHide(false);
    bus->IsStayOnBusZone = false;
    RegisterBusOnDuty(bus, false);
    if (BusStation::cur) BusStation::cur->AwaitForFetchDataBus.push_back(bus->GetColorDataWithBackTrack());
    tempSortBus.emplace_back(bus);
  }
  // The first car's row count is taken for each of the four: at 4 rows, the total grows by 16.
  if (!tempSortBus.empty() && tempSortBus.front())
    lot->FetchMinionsNUm(LevelRows() + 4 * tempSortBus.front()->GetTrueMinionNum());
}

// ---- barrier counters ---------------------------------------------------------------------------

int TransportCenter::GetTrueIndex() const {
  const bool third = ParkingLot::cur && ParkingLot::cur->isThirdLineOpen;
  return barrierIndex % (third ? 3 : 2);
}

void TransportCenter::SetCount() {
  ParkingLot* lot = ParkingLot::cur.get();
  if (!lot) return;
  int index = GetTrueIndex();
  size_t length = index == 0   ? lot->FirstMinionQueue.size()
                  : index == 1 ? lot->SecondMinionQueue.size()
                               : lot->ThirdMinionQueue.size();
  // The counter is capped at 15: a line of 40 starts at 15, a line of 7 at 7.
  countNumber = static_cast<int>(std::min<size_t>(length, 15));
  lot->SetMinionCountText(countNumber, barrierIndex);
}

void TransportCenter::IncreaseBarrier() {
  // Raised first, because the light and the new count both depend on it.
  ++barrierIndex;
  if (ParkingLot::cur) ParkingLot::cur->SetLight(barrierIndex);
  SetCount();
}

bool TransportCenter::IsEndCount() {
  // Each call counts one down, so this is not a plain query. Starting from 15, the fifteenth call
  // is the first to return true; starting from 0, the first call does.
  --countNumber;
  if (ParkingLot::cur) ParkingLot::cur->SetMinionCountText(countNumber, barrierIndex);
  return countNumber <= 0;
}

}  // namespace Game::Scripts::Bus
