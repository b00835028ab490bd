// JunkPile: the moulds. Each is a new copy of its template, listed in activeItemMolds and
// destroyed (with its key locks) by RecallAll.
#include "board/items/ItemMold.h"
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

}  // namespace Game::Scripts::Bus
