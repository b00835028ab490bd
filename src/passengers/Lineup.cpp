#include "passengers/Lineup.h"

#include <algorithm>

#include "passengers/ConveyorPath.h"
#include "passengers/Tray.h"

namespace Game::Scripts::Bus {

void Lineup::PushSlot(Tray* slot) {
  if (!slot || slot->isPushed) return;
  slot->isPushed = true;
  slot->gameObject()->SetActive(false);
  slot->transform()->SetParent(nullptr);
  slotPool_.push_back(slot);
}

void Lineup::ClearSpawnedSlots() {
  for (auto it = cachedTrays.rbegin(); it != cachedTrays.rend(); ++it)
    if (*it) PushSlot(it->get());
  cachedTrays.clear();
}

void Lineup::SpawnSlotsOnLineup(int quantity) {
  if (quantity <= 0) {
    engine::Debug::LogWarning("Quantity must be > 0.");
    return;
  }
  if (!lineupPath) {
    engine::Debug::LogWarning("LineupPath is null.");
    return;
  }
  if (!(lineupPath->TotalLength() > 0)) lineupPath->BakePath();
  if (!slotPrefab) {
    engine::Debug::LogWarning("Slot prefab is null.");
    return;
  }
  if (lineupPath->resolution < minBakeResolutionForSpawn) {
    lineupPath->resolution = minBakeResolutionForSpawn;
    lineupPath->BakePath();
  }
  ClearSpawnedSlots();
  engine::Transform* parent = slotParent ? slotParent.get() : transform();
  for (int i = 0; i < quantity; ++i) {
    float d = lineupPath->TotalLength() - static_cast<float>(i) * traySpacing;
    if (!lineupPath->isLoop && d < 0) break;
    Tray* slot = nullptr;
    while (!slot && !slotPool_.empty()) {
      engine::Ref<Tray> t = slotPool_.back();
      slotPool_.pop_back();
      if (t) {
        slot = t.get();
        slot->transform()->SetParent(parent);
        slot->gameObject()->SetActive(true);
      }
    }
    if (!slot) slot = engine::Instantiate(slotPrefab.get(), parent);
    if (!slot) break;
    slot->isPushed = false;
    slot->transform()->SetPositionAndRotation(lineupPath->GetPositionAtDistance(d),
                                              lineupPath->GetRotationAtDistance(d));
    cachedTrays.push_back(slot);
  }
  if (reverseSlotOrderInList) std::reverse(cachedTrays.begin(), cachedTrays.end());
  engine::Debug::LogFormat("Spawned {0} slots on lineup path.", cachedTrays.size());
}

engine::Vector3 Lineup::GetMarkedPos() const {
  if (cachedTrays.empty() || !cachedTrays.front()) return {};
  engine::Transform* head = cachedTrays.front()->transform();
  return head->position() + head->forward() * offset.y + head->right() * offset.x;
}

void Lineup::RecallAll(bool recallTrays) {
  for (auto& s : cachedTrays)
    if (s) s->IsOccupied = false;
  if (recallTrays) ClearSpawnedSlots();
}

}  // namespace Game::Scripts::Bus
