/*
 * Reuses vehicles and passengers: a request pops a free object or instantiates the template, then
 * dresses, lists and resets it, and Push switches it off and stacks it again. Two flags keep the
 * books straight: IsPushed stops an object from being stacked twice, IsInActiveList from being
 * listed twice. Turn lines are not reused; each is created on request and destroyed by the recall.
 */
#include "minigame/MiniBusPool.h"

#include <string>

#include "board/level/JunkPile.h"
#include "engine/core/Debug.h"
#include "minigame/MapTurnLine.h"
#include "minigame/MiniBus.h"
#include "minigame/MiniMinion.h"
#include "passengers/AnimMeshPlayer.h"

using Game::Scripts::Bus::BusType;
using Game::Scripts::Bus::JunkColor;

namespace {

// Takes the most recently returned object and discards empty references on the way. nullptr tells
// the caller to instantiate.
template <class T>
T* PopFree(std::vector<engine::Ref<T>>& stack) {
  while (!stack.empty()) {
    engine::Ref<T> top = stack.back();
    stack.pop_back();
    if (top) return top.get();
  }
  return nullptr;
}

// The colour's number is the index into the list. A colour without an entry gives nullptr, and the
// callers then leave the present material on.
engine::Material* At(const std::vector<engine::Ref<engine::Material>>& list, JunkColor c) {
  const auto i = static_cast<size_t>(c);
  return i < list.size() ? list[i].get() : nullptr;
}

}  // namespace

MiniBus* MiniBusPool::GetBus(BusType type, JunkColor junkColor, const engine::Vector3& position,
                             const engine::Quaternion& rotation) {
  std::vector<engine::Ref<MiniBus>>* stack = nullptr;
  MiniBus* prefab = nullptr;
  switch (type) {
    case BusType::Bus:
      stack = &busPool, prefab = busPrefab.get();
      break;
    case BusType::Van:
      stack = &vanPool, prefab = vanPrefab.get();
      break;
    case BusType::Car:
      stack = &carPool, prefab = carPrefab.get();
      break;
    default:
      engine::Debug::LogError("MiniBusPool: no vehicle template for type " + std::to_string(static_cast<int>(type)));
      return nullptr;
  }
  MiniBus* bus = PopFree(*stack);
  if (!bus && prefab) bus = engine::Instantiate(prefab);
  if (!bus) {
    engine::Debug::LogError("MiniBusPool: the vehicle template is missing");
    return nullptr;
  }
  bus->transform()->SetParent(nullptr);
  bus->transform()->SetPositionAndRotation(position, rotation);
  bus->gameObject()->SetActive(true);
  if (engine::Material* mat = At(busMats, junkColor))
    for (auto& r : bus->mainColorRend)
      if (r) r->setSharedMaterial(mat);
  bus->color = junkColor;
  bus->IsPushed = false;
  // A vehicle pushed back during the attempt stays listed with this flag set, so handing it out
  // again before a recall must not add a second entry.
  if (!bus->IsInActiveList) {
    bus->IsInActiveList = true;
    activeBuses.emplace_back(bus);
  }
  // Runs last because OnInit resets the vehicle at its current placement, which must already be
  // set.
  bus->OnInit();
  return bus;
}

MiniMinion* MiniBusPool::GetMinion(JunkColor junkColor, bool isForSubLine) {
  MiniMinion* m = PopFree(minionPool);
  if (!m && minionPrefab) m = engine::Instantiate(minionPrefab.get());
  if (!m) {
    engine::Debug::LogError("MiniBusPool: the passenger template is missing");
    return nullptr;
  }
  m->transform()->SetParent(nullptr);
  m->gameObject()->SetActive(true);
  // Each row of minionMats is the full material set for one colour, so the renderer's whole list
  // is replaced.
  const auto row = static_cast<size_t>(junkColor);
  if (m->rend && row < static_cast<size_t>(minionMats.GetLength(0))) {
    m->rend->sharedMaterials = minionMats[row];
  }
  m->Color = junkColor;
  m->IsPushed = false;
  m->IsForSubLine = isForSubLine;
  if (m->anim) m->anim->animFlag = 0;
  if (!m->IsInActiveList) {
    m->IsInActiveList = true;
    activeMinions.emplace_back(m);
  }
  m->OnInit();
  return m;
}

MapTurnLine* MiniBusPool::GetMapTurnLine() {
  MapTurnLine* line = mapTurnLinePrefab ? engine::Instantiate(mapTurnLinePrefab.get()) : nullptr;
  // Without a template, a bare object with the component serves instead, so callers still get a
  // line.
  if (!line) line = engine::GameObject::Create("MapTurnLine")->AddComponent<MapTurnLine>();
  activeMapTurnLines.emplace_back(line);
  return line;
}

void MiniBusPool::Push(MiniBus* bus) {
  if (!bus) return;
  // Switching off comes before the IsPushed test, so a repeated push still hides the vehicle.
  // Stacking it twice would let GetBus give one vehicle to two callers.
  bus->gameObject()->SetActive(false);
  if (bus->IsPushed) return;
  bus->IsPushed = true;
  // The stack follows the vehicle's own busType, so a template's busType has to agree with the
  // stack GetBus pops for it.
  switch (bus->busType) {
    case BusType::Bus:
      busPool.emplace_back(bus);
      break;
    case BusType::Van:
      vanPool.emplace_back(bus);
      break;
    default:
      carPool.emplace_back(bus);
      break;
  }
  bus->OnPush();
}

void MiniBusPool::Push(MiniMinion* minion) {
  if (!minion || minion->IsPushed) return;
  minion->IsPushed = true;
  minion->gameObject()->SetActive(false);
  // A move tween left running would keep acting on a passenger that is waiting on the stack or
  // already reused.
  minion->CurrentMoveToBusTween.Kill();
  minionPool.emplace_back(minion);
}

// The lists still hold objects pushed earlier in the attempt. For those, Push adds no second stack
// entry, but their IsInActiveList must be cleared or the next request would leave them unlisted.
void MiniBusPool::RecallAll() {
  for (auto& b : activeBuses)
    if (b) {
      b->IsInActiveList = false;
      Push(b.get());
    }
  for (auto& m : activeMinions)
    if (m) {
      m->IsInActiveList = false;
      Push(m.get());
    }
  for (auto& t : activeMapTurnLines)
    if (t) engine::Object::Destroy(t->gameObject());
  activeBuses.clear();
  activeMinions.clear();
  activeMapTurnLines.clear();
}

void MiniBusPool::RecallMinion() {
  for (auto& m : activeMinions)
    if (m) {
      m->IsInActiveList = false;
      Push(m.get());
    }
  activeMinions.clear();
}

// Changes the colour that passengers are matched against as well as the look; ChangeMaterial
// changes the look alone.
void MiniBusPool::ChangeColor(MiniBus* bus, JunkColor color) {
  if (!bus) return;
  bus->color = color;
  if (engine::Material* mat = At(busMats, color))
    for (auto& r : bus->mainColorRend)
      if (r) r->setSharedMaterial(mat);
}

void MiniBusPool::ChangeMaterial(MiniBus* bus, engine::Material* material) {
  if (!bus) return;
  for (auto& r : bus->mainColorRend)
    if (r) r->setSharedMaterial(material);
}

engine::Color MiniBusPool::GetColor(JunkColor junkColor) const {
  return Game::Scripts::Bus::JunkPile::ins ? Game::Scripts::Bus::JunkPile::ins->GetColor(junkColor) : engine::Color{};
}
