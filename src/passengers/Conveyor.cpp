#include "passengers/Conveyor.h"

#include <algorithm>

#include "board/level/Config.h"
#include "passengers/ConveyorPath.h"
#include "passengers/Lineup.h"
#include "passengers/LineupArea.h"
#include "passengers/Tray.h"

namespace Game::Scripts::Bus {

void Conveyor::Awake() { cur = this; }

Tray* Conveyor::GetTray() {
  while (!trayPool_.empty()) {
    engine::Ref<Tray> t = trayPool_.back();
    trayPool_.pop_back();
    if (!t) continue;
    t->gameObject()->SetActive(true);
    return t.get();
  }
  if (!trayPrefab) return nullptr;
  return engine::Instantiate(trayPrefab.get(), itemParent ? itemParent.get() : transform());
}

void Conveyor::PushTray(Tray* tray) {
  if (!tray || tray->isPushed) return;
  tray->isPushed = true;
  tray->gameObject()->SetActive(false);
  tray->transform()->SetParent(nullptr);
  trayPool_.push_back(tray);
}

void Conveyor::ClearTrayOnConveyor() {
  for (auto& t : trays)
    if (t) PushTray(t.get());
  trays.clear();
}

void Conveyor::SpawnTrayOnConveyor(int amount) {
  if (!conveyorPath || !(conveyorPath->TotalLength() > 0)) {
    engine::Debug::LogWarning("ConveyorPath not set or not baked!");
    return;
  }
  ClearTrayOnConveyor();
  for (int i = 0; i < amount; ++i) {
    float d = static_cast<float>(i) * traySpacing;
    if (!conveyorPath->isLoop && d >= conveyorPath->TotalLength()) break;
    Tray* t = GetTray();
    if (!t) break;
    t->transform()->SetParent(itemParent ? itemParent.get() : transform());
    t->isPushed = false;
    t->path = conveyorPath.get();
    t->currentDistance = t->previousDistance = d;
    t->UpdatePosition();
    trays.push_back(t);
  }
  engine::Debug::LogFormat("Spawned {0} trays on conveyor path", trays.size());
}

void Conveyor::RefreshLineupCheckpoints() {
  checkpoints_.clear();
  lineupCheckpointsDirty = false;
  if (!conveyorPath || !lineupArea || lineupArea->lineUps.empty()) return;
  for (auto& l : lineupArea->lineUps)
    if (l) checkpoints_.emplace_back(l, conveyorPath->GetClosestDistanceOnPath(l->GetMarkedPos()));
  std::stable_sort(checkpoints_.begin(), checkpoints_.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
}

void Conveyor::SpeedUpEndGame() {
  // Once per level: a second call would compound the speed, and the recall restores the base.
  if (isSpeedUpEndGame) return;
  isSpeedUpEndGame = true;
  baseTrayMoveSpeed_ = trayMoveSpeed;
  trayMoveSpeed *= Config::cur ? Config::cur->speedUpEndGameMultiply : 1.0f;
}

void Conveyor::RecallAll(bool recallTrays) {
  if (isSpeedUpEndGame) trayMoveSpeed = baseTrayMoveSpeed_;
  isSpeedUpEndGame = false;
  isMoving = true;
  for (auto& t : trays)
    if (t) t->Release();
  if (recallTrays) ClearTrayOnConveyor();
}

}  // namespace Game::Scripts::Bus
