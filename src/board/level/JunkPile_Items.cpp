// JunkPile: the moulds and the tow ropes. Each is a new copy of its template, listed (activeItemMolds,
// activeRopes) and destroyed by RecallAll: a mould with its key locks, a rope with its two ends.
#include "board/items/ItemMold.h"
#include "board/items/ItemRope.h"
#include "board/level/JunkPile.h"
#include "engine/core/Debug.h"

namespace Game::Scripts::Bus {

ItemMold* JunkPile::GetItemMold() {
  if (!itemMoldPrefab) {
    engine::Debug::LogError("[JunkPile] no mould template");
    return nullptr;
  }
  ItemMold* mold = engine::Instantiate(itemMoldPrefab.get());
  if (!mold) return nullptr;
  activeItemMolds.emplace_back(mold);
  return mold;
}

void JunkPile::RecallItemMolds() {
  for (auto& m : activeItemMolds)
    if (m) engine::Object::Destroy(m->gameObject());
  activeItemMolds.clear();
}

ItemRope* JunkPile::GetRope(const engine::Vector3& position, const engine::Quaternion& rotation) {
  if (!ropePrefabs) {
    engine::Debug::LogError("[JunkPile] no rope template");
    return nullptr;
  }
  ItemRope* rope = engine::Instantiate(ropePrefabs.get(), position, rotation);
  if (!rope) return nullptr;
  activeRopes.emplace_back(rope);
  return rope;
}

void JunkPile::RecallRopes() {
  for (auto& r : activeRopes)
    if (ItemRope* rope = r.get()) {
      rope->gameObject()->SetActive(false);  // no longer drawn from now; the objects go at the end of the frame
      rope->DestroyWithEnds();
    }
  activeRopes.clear();
}

}  // namespace Game::Scripts::Bus
