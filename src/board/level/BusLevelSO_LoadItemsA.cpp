/*
 * Turns the level's mould, key and rope records into linked board items, then lowers colour moulds
 * that ask for too much. Records name vehicles by their position in the shared list, so that list
 * must keep the level's order and cover each stored index. Items come from the JunkPile pool, and
 * BusStation's ground list gives up locked and roped vehicles. CapColorMolds counts final colours
 * and contents, so it has to run after the board, tunnels and slide data are settled.
 */
#include "board/level/BusLevelSO_LoadItemsA.h"

#include <algorithm>

#include "board/items/ItemMold.h"
#include "board/items/ItemRope.h"
#include "board/level/JunkPile.h"
#include "board/vehicles/Bus.h"
#include "engine/core/Debug.h"
#include "passengers/BusStation.h"

namespace Game::Scripts::Bus {

using engine::Quaternion;
using engine::Ref;
using engine::Vector3;

void MoldKeyRopeSteps::BuildMolds(const BusLevelSO& level, const std::vector<Ref<Bus>>& list) {
  JunkPile* pile = JunkPile::ins.get();
  for (const ItemMoldData& data : level.itemMoldDataList) {
    ItemMold* mold = pile ? pile->GetItemMold() : nullptr;
    if (!mold) continue;
    mold->Setup(BusLevelSO::ConvertToBusList(list, data.indexList),
                BusLevelSO::ConvertToBusList(list, data.keyIndexList), data);
  }
}

void MoldKeyRopeSteps::BuildKeys(const BusLevelSO& level, const std::vector<Ref<Bus>>& list) {
  BusStation* station = BusStation::cur.get();
  for (const KeyData& k : level.keyDatas) {
    // The index is not bounds-checked and must lie inside the list; the test below covers only an
    // empty entry.
    Bus* bus = list[static_cast<size_t>(k.index)].get();
    if (!bus) continue;
    bus->keyType = k.keyType;
    bus->SetUpKey();
    if (IsLock(k.keyType) && station) station->RemoveGround(bus);
  }
}

namespace {
Vector3 AnchorOf(const Ref<engine::Transform>& anchor, const Bus& bus) {
  return anchor ? anchor->position() : bus.transform()->position();
}
}  // namespace

void MoldKeyRopeSteps::BuildRopes(const BusLevelSO& level, const std::vector<Ref<Bus>>& list) {
  JunkPile* pile = JunkPile::ins.get();
  BusStation* station = BusStation::cur.get();
  for (const ItemRopeData& r : level.itemRopeDatas) {
    Bus* towing = list[static_cast<size_t>(r.indexXeKeo)].get();
    Bus* towed = list[static_cast<size_t>(r.indexXeFollow)].get();
    if (!towing || !towed) continue;
    // Linking and leaving the ground list come before the rope is fetched, so a pair still tows
    // together when no rope can be drawn.
    towing->xeFollow = towed;
    towed->xeKeo = towing;
    if (station) {
      station->RemoveGround(towing);
      station->RemoveGround(towed);
    }
    if (!pile || !pile->ropePrefabs) {
      engine::Debug::LogError("[BusLevelSO] no rope template: the towed pair has no rope drawn");
      continue;
    }
    const Vector3 front = AnchorOf(towed->dauRope, *towed);
    const Vector3 rear = AnchorOf(towing->cuoiRope, *towing);
    const Quaternion facing = Quaternion::LookRotation(towing->transform()->forward(), Vector3::up());
    // The rope starts halfway between the two anchors: x of 2 and 4 gives 3. Its two ends are then
    // pinned to the anchors themselves.
    ItemRope* rope = pile->GetRope((front + rear) * 0.5f, facing);
    if (!rope) continue;
    const Quaternion ends = Quaternion::Euler(0, -90, -15) * facing;
    if (rope->tru1) {
      rope->tru1->SetParent(towed->dauRope ? towed->dauRope.get() : towed->transform(), true);
      rope->tru1->SetPosition(front);
      rope->tru1->SetRotation(ends);
    }
    if (rope->tru2) {
      rope->tru2->SetRotation(ends);
      rope->tru2->SetParent(towing->cuoiRope ? towing->cuoiRope.get() : towing->transform(), true);
      rope->tru2->SetPosition(rear);
    }
    towing->curRope = rope;
    towed->curRope = rope;
  }
}

void MoldKeyRopeSteps::CapColorMolds(const std::vector<Ref<Bus>>& list, const std::vector<TunnelDataPack>& tunnels,
                                     const std::vector<SlideBusData>& slide) {
  JunkPile* pile = JunkPile::ins.get();
  if (!pile) return;
  for (const auto& m : pile->activeItemMolds) {
    ItemMold* mold = m.get();
    if (!mold || mold->itemMoldType != ItemMoldType::RequireNumberOfColor || mold->IsReleased()) continue;
    // Counts target-coloured vehicles the mould does not cover. Board vehicles in its own busList
    // are left out because they cannot move while covered; tunnel and slide entries are plain data
    // and count by colour alone.
    int outside = 0;
    for (const auto& b : list)
      if (b && b->color == mold->targetColor &&
          std::find(mold->busList.begin(), mold->busList.end(), b) == mold->busList.end())
        ++outside;
    for (const TunnelDataPack& t : tunnels)
      outside += static_cast<int>(std::count_if(t.datas.begin(), t.datas.end(),
                                                [&](const TunnelBusData& d) { return d.color == mold->targetColor; }));
    outside += static_cast<int>(
        std::count_if(slide.begin(), slide.end(), [&](const SlideBusData& d) { return d.color == mold->targetColor; }));
    // The requirement is only ever lowered. With 5 wanted and 3 outside it becomes 3; with 2
    // wanted and 3 outside it stays 2.
    if (mold->busMoveRemain <= outside) continue;
    engine::Debug::LogWarningFormat(
        "[BusLevelSO] {}: a colour mould wants {} vehicles of {} but only {} stand outside it; it opens after {}",
        BusLevelSO::active ? BusLevelSO::active->name : std::string(), mold->busMoveRemain, EnumName(mold->targetColor),
        outside, outside);
    mold->busMoveRemain = outside;
    mold->UpdateNumber();
    // With nothing left outside, no later move could open the mould, so it is released at once.
    if (outside == 0) mold->ReleaseBus();
  }
}

}  // namespace Game::Scripts::Bus
