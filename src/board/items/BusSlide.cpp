/*
 * Moves a row of vehicles along the anchor points and lets them leave one at a time. FetchData
 * takes vehicles from the JunkPile and hangs them on the carriers, Update places the carriers and
 * advances the progress, and WantToMove stops the platform and detaches the tapped vehicle.
 * FollowUp then waits for IsBusDone before it starts the platform again. IsBusDone stays false
 * during an attempt and so blocks a second one, even if Running is called meanwhile.
 */
#include "board/items/BusSlide.h"

#include <algorithm>
#include <cmath>

#include "board/level/JunkPile.h"
#include "board/vehicles/Bus.h"
#include "engine/core/Debug.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "passengers/BusStation.h"

namespace Game::Scripts::Bus {

using engine::Ref;
using engine::Vector3;

int BusSlide::OFFSET() {
  static const int id = engine::Shader::PropertyToID("_Offset");
  return id;
}

void BusSlide::SetMovingPer(float value) {
  movingPer_ = value;
  if (slideMat) slideMat->SetFloat(OFFSET(), value);
}

void BusSlide::ShowCount() {
  if (countText) countText->text = std::to_string(remainNum);
}

void BusSlide::SetActive(bool isOn) {
  IsActive = isOn;
  if (slideObject) slideObject->SetActive(isOn);
}

void BusSlide::Update() {
  if (!IsPlatformMoving) return;
  PlaceCarriers(movingPer_);
  // At the default speed of 0.32 a carrier needs 1 / 0.32 = 3.125 s for one path segment.
  SetMovingPer(movingPer_ + engine::Time::deltaTime * movingSpeed);
}

void BusSlide::PlaceCarriers(float p) {
  if (ActiveMovingCount <= 0) return;
  for (size_t s = 0; s + 1 < anchorPosList.size(); ++s) {
    // Each segment s works out which carrier is on it. With 3 vehicles and p = 0.25, segment 0
    // gets carrier 0 and segment 1 carrier 1, both at t = 0.75, near the segment's far end. As p
    // grows t falls towards 0, and at p = 1 segment 0 passes to carrier 1 at t = 1. A carrier that
    // no segment picks keeps its last position.
    const float at = p + static_cast<float>(s);
    const float k = std::floor(at);
    const int c = static_cast<int>(static_cast<int64_t>(k) % ActiveMovingCount);
    const float t = std::clamp(k - at + 1, 0.0f, 1.0f);
    if (c < 0 || static_cast<size_t>(c) >= movingTransList.size() || !movingTransList[static_cast<size_t>(c)]) continue;
    const Vector3 a = anchorPosList[s], b = anchorPosList[s + 1];
    movingTransList[static_cast<size_t>(c)]->SetPosition(a + (b - a) * t);
  }
}

void BusSlide::FetchData(const std::vector<SlideBusData>& list) {
  ClearSlide();
  busDataList = list;
  // Counts every entry, even one whose vehicle could not be made: its carrier keeps its turn in
  // the row, while remainNum counts only the vehicles in busList.
  ActiveMovingCount = static_cast<int>(list.size());
  JunkPile* pile = JunkPile::ins.get();
  const Vector3 away{0, -500, 0};
  for (size_t i = 0; i < list.size(); ++i) {
    const SlideBusData& d = list[i];
    Bus* bus = nullptr;
    if (pile)
      bus = JunkPile::IsSpecialType(d.color) ? pile->GetSpecialBus(d.color, away, engine::Quaternion::identity())
                                             : pile->GetBus(d.busType, d.color, away, engine::Quaternion::identity());
    if (!bus) {
      engine::Debug::LogErrorFormat("[BusSlide] no vehicle for slide entry {}", i);
      continue;
    }
    busList.emplace_back(bus);
    bus->Weight = 999;
    if (i < movingTransList.size() && movingTransList[i]) {
      bus->transform()->SetParent(movingTransList[i].get(), false);
      bus->transform()->SetLocalPosition({});
      bus->transform()->SetLocalRotation(engine::Quaternion::identity());
    } else {
      engine::Debug::LogErrorFormat("[BusSlide] slide entry {} has no carrier", i);
    }
    bus->IsSlideBus = true;
  }
  if (BusStation* station = BusStation::cur.get())
    for (const auto& b : busList) {
      station->activeBus.push_back(b);
      if (!JunkPile::IsSpecialType(b->color)) station->groundBus.push_back(b);
    }
  remainNum = static_cast<int>(busList.size());
  ShowCount();
}

void BusSlide::ClearSlide() {
  busList.clear();
  IsPlatformMoving = false;
  IsBusDone = true;
  SetMovingPer(0);
  if (!anchorPosList.empty())
    for (auto& carrier : movingTransList)
      if (carrier) carrier->SetPosition(anchorPosList.front());
  // Ends a FollowUp still waiting on an old vehicle; it would otherwise find IsBusDone true and
  // restart the platform or lower the new count.
  StopAllCoroutines();
}

void BusSlide::ClearSlideOnEdit() {
  // The vehicles go back first, since ClearSlide drops the handles without returning them.
  if (JunkPile* pile = JunkPile::ins.get())
    for (auto& b : busList)
      if (b) pile->Push(b.get(), false);
  ClearSlide();
}

bool BusSlide::WantToMove(Bus* bus) {
  if (!bus || !IsPlatformMoving || !IsBusDone) return false;
  const float x = bus->transform()->position().x;
  if (!(x > touchableMinMaxX.x && x < touchableMinMaxX.y)) return false;
  IsPlatformMoving = false;
  // Must be false before FollowUp starts, or its wait would end at once.
  IsBusDone = false;

  const Vector3 center{x, checkBoxCenter.y, checkBoxCenter.z};
  debugCheckBoxCenter = center;
  const Vector3 from = bus->transform()->position();
  std::vector<std::pair<float, Ref<Bus>>> found;
  for (engine::Collider* col :
       engine::Physics::OverlapBox(center, checkBoxHalfExtent, engine::Quaternion::identity(), BUS_LAYER)) {
    Bus* other = Bus::GetBusFromCol(col);
    if (!other || other == bus || !other->IsStayOnBusZone) continue;
    const Vector3 near = other->boxCollider ? other->boxCollider->ClosestPoint(from) : other->transform()->position();
    found.emplace_back(Vector3::Distance(from, near), other);
  }
  // Farthest first, so the nearest blocker ends the list: distances 2, 5, 3 become 5, 3, 2. Equal
  // distances keep the order of the search.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  bus->nextNodeList.clear();
  for (auto& [distance, other] : found) bus->nextNodeList.push_back(other);

  Ref<engine::Transform> carrier = bus->transform()->parent();
  bus->transform()->SetParent(nullptr, true);
  bus->RootPosition = bus->transform()->position();
  StartCoroutine(FollowUp(bus, carrier));
  return true;
}

engine::Routine BusSlide::FollowUp(Ref<Bus> bus, Ref<engine::Transform> carrier) {
  Ref<BusSlide> self(this);
  engine::WaitUntil done([self] { return !self || self->IsBusDone; });
  co_await done;
  if (!self) co_return;
  IsPlatformMoving = true;
  // A vehicle still on the board rides on where it stands; any other, including one that no longer
  // exists, counts as gone.
  if (bus && bus->IsStayOnBusZone) {
    if (carrier) bus->transform()->SetParent(carrier.get(), true);
  } else {
    --remainNum;
    ShowCount();
  }
}

// Sums the entries, not busList, so the result stays the same when vehicles leave: a Car and a Bus
// give 4 + 10 = 14.
int BusSlide::GetMinionNum() const {
  int rows = 0;
  for (const SlideBusData& d : busDataList) rows += BusTypeRows(d.busType).value_or(0);
  return rows;
}

}  // namespace Game::Scripts::Bus
