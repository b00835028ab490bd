/*
 * Runs the coroutines that move passengers from the queues into vehicles and full vehicles off the
 * board. InitializeMap stops whatever the last attempt left running and hands over to MinionEnter,
 * whose routine walks the queues in before play opens. StartMinionTransport then feeds a line's
 * on-duty queue, TransportRoutine boards passengers into the vehicle at its front, and
 * RequireLeavePermit passes vehicles on to LeaveRoutine. A running flag per line keeps boarding
 * and leaving to one routine each. Waits span frames, so the routines check after them that this
 * object still exists.
 */
#include "minigame/CountryPatrol.h"

#include <vector>

#include "board/level/Config.h"
#include "minigame/HighwayPort.h"
#include "minigame/MiniBus.h"
#include "minigame/MiniBusLevelSo.h"
#include "minigame/MiniBusStation.h"
#include "minigame/MiniMinion.h"
#include "minigame/MiniUFO.h"
#include "minigame/PoppingMinionNumNoti.h"

using engine::Ref;

namespace {

// The passengers walk in faster than they step while boarding.
constexpr float kWalkInSpeed = 1.42f;

HighwayPort* Port() { return HighwayPort::cur.get(); }

}  // namespace

// The stops come first because old routines would otherwise go on boarding passengers and sending
// vehicles off while the new queues fill. StopAllCoroutines also ends the walk-in, win, loss and
// revive routines, for which no handle is kept.
void CountryPatrol::InitializeMap() {
  StopMinionTransport();
  StopMinionTransportForSub();
  StopBusLeavingProcess();
  StopBusLeavingProcessForSub();
  StopAllCoroutines();
  MiniBusStation* station = MiniBusStation::cur.get();
  if (station) {
    station->StopAllCoroutines();
    station->IsFetchMinionData = false;
    station->IsSandboxForLevelDesign = false;
  }
  if (MiniUFO::cur) MiniUFO::cur->Reposition();
  // MinionEnter closes play again for the walk-in; it stays open when there is no main queue to
  // walk in.
  IsGamePlaying = IsTransportPermitted = IsSubTransportPermitted = true;
  if (Port()) Port()->SetupMap();
  for (int i = 0; i < 3; ++i) Callout();
  if (Port()) {
    Port()->MoveQueue(1);
    Port()->MoveQueueForSub(1);
  }
  if (PoppingMinionNumNoti::cur) PoppingMinionNumNoti::cur->Nuke();
  // Must be set before MinionEnter, which reads it to decide whether the sub line walks in too.
  IsSubLineEnable = MiniBusLevelSo::active && MiniBusLevelSo::active->mapFlag == MiniBusLevelSo::kSubLineMap;
  MinionEnter();
}

// Fetches the next colours for both lines, but only while the main line has none waiting; the sub
// line's backlog is not consulted. Of the three calls in InitializeMap, those that find main
// colours already waiting do nothing.
void CountryPatrol::Callout() {
  HighwayPort* port = Port();
  MiniBusStation* station = MiniBusStation::cur.get();
  if (!port || !station || !port->AwaitMinions.empty()) return;
  std::vector<Game::Scripts::Bus::JunkColor> main, sub;
  if (!station->CallOfDuty(main, sub)) return;
  port->AddMinionToQueue(main);
  port->AddMinionToQueueForSub(sub);
}

void CountryPatrol::MinionEnter() {
  HighwayPort* port = Port();
  if (!port || port->MinionsQueue.empty()) return;
  IsGamePlaying = false;
  // Pushes the passengers back beyond the last stand point. With 10 stand points the last index is
  // 9 and the shift is 11, so the head goes from index 0 to 11 and the one behind it from 1 to 12.
  // The sub line uses the same shift, so both lines start equally far back.
  const int32_t shift = port->minionStandPosMaxIndex + 2;
  for (auto& m : port->MinionsQueue)
    if (m) m->AddQueueIndex(shift);
  port->MoveQueue(0);
  if (IsSubLineEnable) {
    for (auto& m : port->SubMinionsQueue)
      if (m) m->AddQueueIndex(shift);
    port->MoveQueueForSub(0);
  }
  StartCoroutine(EnterRoutine());
}

// Steps both lines together until the main head is at index 0 or the main line has no head; the
// sub line's position does not end the loop.
engine::Routine CountryPatrol::EnterRoutine() {
  Ref<CountryPatrol> self(this);
  for (;;) {
    HighwayPort* port = Port();
    if (!port) co_return;
    port->JustMoveMinion(kWalkInSpeed);
    port->JustMoveMinionForSub(kWalkInSpeed);
    engine::WaitWhile mainStepping([] { return HighwayPort::cur && HighwayPort::cur->IsMinionQueueMoving; });
    co_await mainStepping;
    // The waits run one after the other, yet the loop goes on only when both lines have stopped. A
    // step asked for on a line still moving would be ignored.
    engine::WaitWhile subStepping([] { return HighwayPort::cur && HighwayPort::cur->IsSubMinionQueueMoving; });
    co_await subStepping;
    if (!self || !Port()) co_return;
    MiniMinion* head = Port()->GetCurrentMinion();
    if (!head || head->QueueIndex == 0) break;
  }
  Port()->MoveQueue(1);
  Port()->MoveQueueForSub(1);
  self->IsGamePlaying = true;
  if (PoppingMinionNumNoti* bubble = PoppingMinionNumNoti::cur.get()) {
    bubble->PopNumAndColor();
    if (self->IsSubLineEnable) bubble->PopNumAndColorForSub();
  }
  co_yield nullptr;
}

// The vehicle is queued before boarding starts, because the routine ends as soon as it finds no
// fitting vehicle at the front. If the line is already boarding, the start does nothing and the
// vehicle waits its turn.
void CountryPatrol::StartMinionTransport(MiniBus* bus) {
  if (!bus) return;
  (bus->IsForSubLine ? SubBusOnDutyQueue : BusOnDutyQueue).emplace_back(bus);
  StartTransport(bus->IsForSubLine);
}

void CountryPatrol::StartTransport(bool isSub) {
  bool& running = isSub ? IsSubMinionTransporting : IsMinionTransporting;
  if (running) return;
  // Set before the coroutine starts: set afterwards, it would overwrite the false left by a
  // routine that had already ended.
  running = true;
  (isSub ? subMinionTransportCor : minionTransportCor) = StartCoroutine(TransportRoutine(isSub));
  if (PoppingMinionNumNoti* bubble = PoppingMinionNumNoti::cur.get()) {
    if (isSub)
      bubble->ShrinkForSub();
    else
      bubble->Shrink();
  }
}

namespace {

// Looks at the front vehicle only. With a red vehicle in front and a green one behind it, a green
// passenger gets false, even though the second vehicle has seats. On false, bus is null.
bool Fits(const std::deque<Ref<MiniBus>>& onDuty, const MiniMinion* minion, MiniBus*& bus) {
  bus = nullptr;
  if (!minion || onDuty.empty() || !onDuty.front()) return false;
  MiniBus* first = onDuty.front().get();
  if (first->color != minion->Color || first->CurrentMinionNum >= first->maxMinions) return false;
  bus = first;
  return true;
}

}  // namespace

bool CountryPatrol::GetFittingBus(const MiniMinion* minion, MiniBus*& bus) const {
  return Fits(BusOnDutyQueue, minion, bus);
}

bool CountryPatrol::GetFittingBusForSub(const MiniMinion* minion, MiniBus*& bus) const {
  return Fits(SubBusOnDutyQueue, minion, bus);
}

engine::Routine CountryPatrol::TransportRoutine(bool isSub) {
  Ref<CountryPatrol> self(this);
  for (;;) {
    // A pause does not end the routine: the running flag stays on, so StartTransport cannot start
    // a second one and ReviveRoutine can wait for this one to finish. After the pause everything
    // is tested again, since the queues may have changed.
    if (!(isSub ? self->IsSubTransportPermitted : self->IsTransportPermitted)) {
      if (Port()) isSub ? Port()->MoveQueueForSub(1) : Port()->MoveQueue(1);
      engine::WaitUntil permitted(
          [self, isSub] { return !self || (isSub ? self->IsSubTransportPermitted : self->IsTransportPermitted); });
      co_await permitted;
      if (!self) co_return;
      continue;
    }
    HighwayPort* port = Port();
    if (!port) co_return;
    MiniMinion* head = isSub ? port->GetCurrentMinionForSub() : port->GetCurrentMinion();
    MiniBus* bus = nullptr;
    if (!head || !(isSub ? self->GetFittingBusForSub(head, bus) : self->GetFittingBus(head, bus))) break;
    // The head was read above and must leave the queue before the release below, which steps the
    // remaining passengers into the gap.
    isSub ? port->PopMinionForSub() : port->PopMinion();
    bus->MinionOnBoard(head, nullptr);
    isSub ? port->ReleaseMinionPostHandleForSub() : port->ReleaseMinionPostHandle();
    engine::WaitWhile stepping([isSub] {
      return HighwayPort::cur &&
             (isSub ? HighwayPort::cur->IsSubMinionQueueMoving : HighwayPort::cur->IsMinionQueueMoving);
    });
    co_await stepping;
    if (!self) co_return;
    self->Callout();
  }
  (isSub ? self->IsSubMinionTransporting : self->IsMinionTransporting) = false;
  if (Port()) isSub ? Port()->MoveQueueForSub(1) : Port()->MoveQueue(1);
  // The running flag is already off at this point. With the sub line enabled the end test reads
  // it, and would otherwise take this line as still boarding and reach no verdict.
  self->CheckEndGameStatus();
  if (PoppingMinionNumNoti* bubble = PoppingMinionNumNoti::cur.get()) {
    if (isSub)
      bubble->PopNumAndColorForSub();
    else
      bubble->PopNumAndColor();
  }
}

// A stopped coroutine never reaches the code that clears its flag, so the flag is cleared here;
// left on, it would make StartTransport refuse every later start.
void CountryPatrol::StopMinionTransport() {
  if (minionTransportCor) StopCoroutine(minionTransportCor);
  minionTransportCor = {};
  IsMinionTransporting = false;
  BusOnDutyQueue.clear();
}

void CountryPatrol::StopMinionTransportForSub() {
  if (subMinionTransportCor) StopCoroutine(subMinionTransportCor);
  subMinionTransportCor = {};
  IsSubMinionTransporting = false;
  SubBusOnDutyQueue.clear();
}

// ---- leaving ----

void CountryPatrol::RequireLeavePermit(MiniBus* bus) {
  if (!bus) return;
  const bool isSub = bus->IsForSubLine;
  auto& onDuty = isSub ? SubBusOnDutyQueue : BusOnDutyQueue;
  // A vehicle that is not found on duty still joins the leave queue below.
  for (auto it = onDuty.begin(); it != onDuty.end(); ++it)
    if (it->get() == bus) {
      onDuty.erase(it);
      break;
    }
  (isSub ? SubBusLeaveQueue : BusLeaveQueue).emplace_back(bus);
  bool& leaving = isSub ? IsSubBusLeaving : IsBusLeaving;
  // One routine serves the whole leave queue: a vehicle added while it waits is picked up on a
  // later pass.
  if (!leaving) {
    leaving = true;
    (isSub ? subLeaveCor_ : leaveCor_) = StartCoroutine(LeaveRoutine(isSub));
  }
  // The next vehicle on duty was waiting behind this one: board it now.
  if (!onDuty.empty()) StartTransport(isSub);
}

engine::Routine CountryPatrol::LeaveRoutine(bool isSub) {
  Ref<CountryPatrol> self(this);
  for (;;) {
    auto& list = isSub ? self->SubBusLeaveQueue : self->BusLeaveQueue;
    if (list.empty()) break;
    // The gap comes before each departure, the first included. With the fallback of 0.72, two
    // waiting vehicles leave about 0.72 s and 1.44 s after the routine starts.
    engine::WaitForSeconds gap(Game::Scripts::Bus::Config::cur ? Game::Scripts::Bus::Config::cur->delayBetweenBusLeave
                                                               : 0.72f);
    co_await gap;
    if (!self) co_return;
    auto& after = isSub ? self->SubBusLeaveQueue : self->BusLeaveQueue;
    if (after.empty()) break;
    // Copied before the pop, which destroys the queue's own element.
    Ref<MiniBus> bus = after.front();
    after.pop_front();
    if (bus) bus->LeaveTheCity();
  }
  (isSub ? self->IsSubBusLeaving : self->IsBusLeaving) = false;
}

void CountryPatrol::StopBusLeavingProcess() {
  if (leaveCor_) StopCoroutine(leaveCor_);
  leaveCor_ = {};
  BusLeaveQueue.clear();
  IsBusLeaving = false;
}

void CountryPatrol::StopBusLeavingProcessForSub() {
  if (subLeaveCor_) StopCoroutine(subLeaveCor_);
  subLeaveCor_ = {};
  SubBusLeaveQueue.clear();
  IsSubBusLeaving = false;
}
