#include "board/vehicles/Bus.h"

#include <algorithm>

#include "board/level/JunkPile.h"
#include "passengers/BusStation.h"

namespace Game::Scripts::Bus {

Bus* Bus::GetBusFromCol(const engine::Collider* collider) {
  if (!collider || !collider->IsAlive()) return nullptr;
  auto it = busColliderDict.find(collider->GetInstanceID());
  return it == busColliderDict.end() ? nullptr : it->second.get();
}

void Bus::Awake() {
  if (upperModelTrans) RootUpperRotation = upperModelTrans->localRotation();
  RootScale = transform()->localScale();
  if (boxCollider) busColliderDict[boxCollider->GetInstanceID()] = this;
}

void Bus::OnDestroy() {
  for (auto it = busColliderDict.begin(); it != busColliderDict.end();)
    if (!it->second || it->second.get() == this)
      it = busColliderDict.erase(it);
    else
      ++it;
}

void Bus::OnInit() {
  float s = JunkPile::ins ? JunkPile::ins->ScaleFactor : 1.0f;
  transform()->SetLocalScale(RootScale * s);
  if (upperModelTrans) upperModelTrans->SetLocalRotation(RootUpperRotation);
  RootPosition = transform()->position();
  IsTouchable = true;
  CurrentMinionNum = CurrentRowNum = FakeCurrentNum = 0;
  CurrentGrayMat = nullptr;
  IsStayOnBusZone = true;
  IsBusTaken = IsBusCarPartTaken = IsBusVanPartTaken = IsOutOfTunnel = IsGrayBus = IsSlideBus = false;
  IsLeaderBus = IsLeaderOnBoard = false;
  directBackNodeList.clear();
  backTrackNodeList.clear();
  nextNodeList.clear();
  xeFollow = nullptr;
  xeKeo = nullptr;
  keyType = KeyType::none;
}

void Bus::TurnToGray() {
  IsGrayBus = true;
  if (BusStation::cur) BusStation::cur->RemoveGround(this);
  if (JunkPile::ins) JunkPile::ins->ChangeToGray(this, color);
}

void Bus::TurnToLeaderBus() {
  IsLeaderBus = true;
  if (BusStation::cur) BusStation::cur->RemoveGround(this);
}

}  // namespace Game::Scripts::Bus
