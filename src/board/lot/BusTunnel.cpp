/*
 * Runs a tunnel's queue through a level: FetchData poses the tunnel and copies the queue,
 * OnBusMoveOutParkZone starts Release, and Release takes the front record, gets a vehicle from
 * JunkPile, registers it with BusStation and animates it out. HandOutData marks records taken
 * while they wait, and Release passes that mark on to the vehicle. isSignalAccepted is the lock
 * between the event and the routine. OnInit must run before FetchData, which appends to
 * linkedBusList without clearing it.
 */
#include "board/lot/BusTunnel.h"

#include <algorithm>

#include "board/level/JunkPile.h"
#include "board/vehicles/Bus.h"
#include "board/vehicles/BusHollow.h"
#include "engine/core/Debug.h"
#include "passengers/BusStation.h"
#include "shell/CameraCon.h"

namespace Game::Scripts::Bus {

using engine::Ref;
using engine::Tweens;
using engine::Vector3;

namespace {

int IndexIn(const std::vector<Ref<Bus>>& list, const Bus* bus) {
  auto it = std::find_if(list.begin(), list.end(), [bus](const Ref<Bus>& b) { return b.get() == bus; });
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

int BusTunnel::GetSeatNum(BusType type) {
  if (auto rows = BusTypeRows(type)) return *rows;
  engine::Debug::LogErrorFormat("[BusTunnel] a queued vehicle has no body {}", static_cast<int32_t>(type));
  return 0;
}

void BusTunnel::ShowCount() {
  if (numLeftText) numLeftText->text = std::to_string(AwaitDataCount());
}

// BusStation::cur must exist and its activeBus must already be filled, since the pack names
// vehicles by position in that list; a position outside it is read as no vehicle.
void BusTunnel::FetchData(const TunnelDataPack& pack) {
  const float s = JunkPile::ins ? JunkPile::ins->ScaleFactor : 1.0f;
  transform()->SetPositionAndRotation(pack.position, pack.rotation);
  transform()->SetLocalScale({s, s, s});
  if (badgeTrans && rootBadgeTrans) {
    const Vector3 forward = CameraCon::ins ? CameraCon::ins->transform()->forward() : Vector3::forward();
    badgeTrans->SetPosition(rootBadgeTrans->position() - forward * 0.86f);
    if (CameraCon::ins) badgeTrans->SetRotation(CameraCon::ins->transform()->rotation());
  }
  const auto& active = BusStation::cur->activeBus;
  auto at = [&active](int32_t i) -> Bus* {
    return i >= 0 && i < static_cast<int32_t>(active.size()) ? active[static_cast<size_t>(i)].get() : nullptr;
  };
  CurrentLockBus = at(pack.lockBusIndex);
  if (busHollow && CurrentLockBus) busHollow->SetCollider(CurrentLockBus->busType);
  awaitBuses = pack.datas;
  ShowCount();
  for (int32_t i : pack.blockBusIndexList) {
    Bus* bus = at(i);
    if (!bus) continue;
    if (busHollow) busHollow->SneakInBus(bus);
    linkedBusList.emplace_back(bus);
  }
  IsOutOfData = false;
}

// With three records and the first taken, a full search hands out the second, while
// isTakeFirstOnly gives {0, 0} and leaves IsOutOfData false. Once that flag is set, every call
// returns {0, 0} until FetchData clears it.
BusColorData BusTunnel::HandOutData(bool isTakeFirstOnly) {
  if (awaitBuses.empty() || IsOutOfData) {
    IsOutOfData = true;
    return {0, static_cast<JunkColor>(0)};
  }
  auto hand = [](TunnelBusData& d) {
    d.isTaken = true;
    return BusColorData{GetSeatNum(d.busType), d.color};
  };
  if (isTakeFirstOnly) {
    if (awaitBuses.front().isTaken) return {0, static_cast<JunkColor>(0)};
    return hand(awaitBuses.front());
  }
  for (TunnelBusData& d : awaitBuses)
    if (!d.isTaken) return hand(d);
  IsOutOfData = true;
  return {0, static_cast<JunkColor>(0)};
}

int BusTunnel::GetTotalMinionNum() const {
  int sum = 0;
  for (const TunnelBusData& d : awaitBuses) sum += GetSeatNum(d.busType);
  return sum;
}

void BusTunnel::OnBusMoveOutParkZone() {
  if (isSignalAccepted || !CurrentLockBus || CurrentLockBus->IsStayOnBusZone) return;
  StartCoroutine(Release());
}

engine::Routine BusTunnel::Release() {
  Ref<BusTunnel> self(this);
  isSignalAccepted = true;
  // Runs once per release, including the last one with an empty queue: with 2 vehicles queued, a
  // linked vehicle can lose 1 weight three times, and this loop does not take it below 0.
  for (auto& b : linkedBusList)
    if (b && b->Weight > 0) --b->Weight;
  if (awaitBuses.empty()) {
    // The last vehicle has gone: the mouth blocks nothing any more and the tunnel stays idle.
    CurrentLockBus = nullptr;
    // isSignalAccepted is left true on this path, so later events are ignored until OnInit.
    if (busHollow) busHollow->SetDetectableByBus(false);
    co_return;
  }
  barrierTween.Kill();
  if (barrierTrans)
    barrierTween = Tweens::LocalRotate(barrierTrans.get(), targetBarrierRotate, 0.28f).SetEase(engine::Ease::Linear);
  // The wait outlasts the 0.28 s opening by 0.04 s, so the barrier is open before a vehicle
  // appears. The tunnel may be gone by the end of it, hence the test of self.
  engine::WaitForSeconds opening(0.32f);
  co_await opening;
  if (!self) co_return;

  // Copied, because the erase on the next line would leave a reference to the front naming another
  // record or none.
  const TunnelBusData record = awaitBuses.front();
  awaitBuses.erase(awaitBuses.begin());
  JunkPile* pile = JunkPile::ins.get();
  BusStation* station = BusStation::cur.get();
  const bool special = JunkPile::IsSpecialType(record.color);
  Bus* bus = nullptr;
  if (pile)
    bus = special ? pile->GetSpecialBus(record.color, Vector3{}, engine::Quaternion::identity())
                  : pile->GetBus(record.busType, record.color, Vector3{}, engine::Quaternion::identity());
  // The record is already out of the queue, so the next event goes on with the following one.
  if (!bus) {
    engine::Debug::LogErrorFormat("[BusTunnel] the factory gave no vehicle for a body {} colour {}",
                                  static_cast<int32_t>(record.busType), static_cast<int32_t>(record.color));
    ShowCount();
    isSignalAccepted = false;
    co_return;
  }
  bus->Weight = 0;
  bus->IsBusTaken = record.isTaken;
  bus->IsOutOfTunnel = true;
  if (busHollow) busHollow->SetCollider(bus->busType);
  if (station) {
    station->activeBus.emplace_back(bus);
    if (!special) station->groundBus.emplace_back(bus);
  }
  // The new vehicle must inherit the list before CurrentLockBus is replaced, as the old vehicle is
  // reached only through that member here.
  if (CurrentLockBus) bus->nextNodeList = CurrentLockBus->nextNodeList;
  CurrentLockBus = bus;

  const float s = pile ? pile->ScaleFactor : 1.0f;
  const Vector3 full = bus->RootScale * s;
  if (busInitTrans) bus->transform()->SetPositionAndRotation(busInitTrans->position(), busInitTrans->rotation());
  // Starts at full width and length but 12% of its height, so the scale tween raises only the
  // height.
  bus->transform()->SetLocalScale({full.x, full.y * 0.12f, full.z});
  bus->IsTouchable = false;
  const Vector3 park = busParkTrans ? busParkTrans->position() : bus->transform()->position();
  moveBusTween = Tweens::Move(bus->transform(), park, 0.32f).SetEase(engine::Ease::OutSine);
  Ref<Bus> released(bus);
  scaleBusTween =
      Tweens::Scale(bus->transform(), full, 0.24f).SetEase(engine::Ease::OutSine).OnComplete([released, park] {
        if (!released) return;
        released->IsTouchable = true;
        // Its place on the board is the park point, which it reaches 0.08 s after it became
        // touchable: a bump returns it there, not to where the growth ended.
        released->RootPosition = park;
      });

  ShowCount();
  isSignalAccepted = false;
  // Closing starts about 0.18 s into the 0.32 s move, while the vehicle is still on its way.
  // Counted from the start of the release, the barrier begins to close at about 0.50 s and is shut
  // at about 0.86 s.
  engine::WaitForSeconds settle(0.18f);
  co_await settle;
  if (!self) co_return;
  barrierTween.Kill();
  if (barrierTrans)
    barrierTween = Tweens::LocalRotate(barrierTrans.get(), rootBarrierRotate, 0.36f).SetEase(engine::Ease::Linear);
}

void BusTunnel::OnInit() {
  barrierTween.Kill();
  if (barrierTrans) barrierTrans->SetLocalEulerAngles(rootBarrierRotate);
  linkedBusList.clear();
  isSignalAccepted = false;
}

void BusTunnel::OnPush() {
  moveBusTween.Kill();
  scaleBusTween.Kill();
  barrierTween.Kill();
}

// A vehicle not found in activeBus is written as -1, which FetchData reads as none.
TunnelDataPack BusTunnel::ExtractDataPack() {
  const auto& active = BusStation::cur->activeBus;
  blockBusList = CurrentLockBus ? CurrentLockBus->directBackNodeList : std::vector<Ref<Bus>>{};
  TunnelDataPack pack;
  pack.datas = awaitBuses;
  pack.position = transform()->position();
  pack.rotation = transform()->rotation();
  pack.lockBusIndex = IndexIn(active, CurrentLockBus.get());
  for (const auto& b : blockBusList) pack.blockBusIndexList.push_back(IndexIn(active, b.get()));
  return pack;
}

}  // namespace Game::Scripts::Bus
