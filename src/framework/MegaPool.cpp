/*
 * Hands out and takes back components through registries keyed by runtime class. InitPool has to
 * register a class before GetOfClass can serve it. An item then moves between the active list and
 * its class's stack, with IsPushed telling which side it is on, or is destroyed on return when its
 * class has no stack.
 */
#include "framework/MegaPool.h"

#include <algorithm>

namespace {

// Held as an engine service, so the registries belong to the engine and not to a single MegaPool
// component.
struct MegaPoolState final : engine::EngineService {
  std::map<std::type_index, MegaPool::PoolItemSetting> settings;
  std::map<std::type_index, std::vector<engine::Ref<engine::Component>>> stacks;
  std::vector<engine::Ref<engine::Component>> active;
};

MegaPoolState& State() { return engine::Engine::Get().Service<MegaPoolState>(); }

}  // namespace

std::map<std::type_index, MegaPool::PoolItemSetting>& MegaPool::poolItemSettingReferenceDictionary() {
  return State().settings;
}

std::map<std::type_index, std::vector<engine::Ref<engine::Component>>>& MegaPool::itemPoolReferenceDictionary() {
  return State().stacks;
}

std::vector<engine::Ref<engine::Component>>& MegaPool::activeList() { return State().active; }

void MegaPool::InitPool() {
  auto& settings = poolItemSettingReferenceDictionary();
  auto& stacks = itemPoolReferenceDictionary();
  for (const PoolItemSetting& setting : poolItems) {
    engine::Component* templ = setting.prefab.get();
    if (!templ || !dynamic_cast<IMegaPoolItem*>(templ)) continue;
    const std::type_index type = typeid(*templ);
    // emplace keeps an entry that is already there, and the test below reads that kept entry
    // rather than the loop's setting. With an unpooled setting first and a pooled one second for
    // the same class, the class stays unpooled and gets no stack.
    auto [it, added] = settings.emplace(type, setting);
    (void)added;
    if (it->second.isPooled) stacks.try_emplace(type);
  }
}

// The lookup needs the exact class: asking for a base class does not find a setting registered
// under a derived one.
engine::Component* MegaPool::GetOfClass(std::type_index type) {
  auto& settings = poolItemSettingReferenceDictionary();
  auto setting = settings.find(type);
  if (setting == settings.end()) {
    engine::Debug::LogErrorFormat("MegaPool: no pool item setting for {}", type.name());
    return nullptr;
  }
  engine::Component* item = nullptr;
  auto& stacks = itemPoolReferenceDictionary();
  if (auto stack = stacks.find(type); stack != stacks.end()) {
    // A stacked item may have been destroyed meanwhile; its reference then yields null and is
    // dropped, and the search goes on downwards.
    while (!item && !stack->second.empty()) {
      item = stack->second.back().get();
      stack->second.pop_back();
    }
  }
  if (!item) {
    engine::Component* templ = setting->second.prefab.get();
    if (!templ) {
      engine::Debug::LogErrorFormat("MegaPool: the template of {} is gone", type.name());
      return nullptr;
    }
    item = engine::Instantiate(templ);
    if (!item) return nullptr;
  }
  auto* poolItem = dynamic_cast<IMegaPoolItem*>(item);
  // OnInit runs while a reused item still has IsPushed set, so pushing it from inside that hook
  // does nothing.
  poolItem->OnInit();
  poolItem->IsPushed = false;
  activeList().emplace_back(item);
  return item;
}

void MegaPool::PushItem(engine::Component* item) {
  auto* poolItem = dynamic_cast<IMegaPoolItem*>(item);
  if (!item || !item->IsAlive() || !poolItem || poolItem->IsPushed) return;
  // Set before the hooks below, so an OnPush or OnDestroyItem that pushes the same item again
  // returns early.
  poolItem->IsPushed = true;
  // Also sweeps out references to items destroyed without being pushed.
  std::erase_if(activeList(), [item](const engine::Ref<engine::Component>& r) { return !r || r.get() == item; });
  const std::type_index type = typeid(*item);
  auto& settings = poolItemSettingReferenceDictionary();
  auto setting = settings.find(type);
  auto& stacks = itemPoolReferenceDictionary();
  auto stack = stacks.find(type);
  if (setting != settings.end() && setting->second.isPooled && stack != stacks.end()) {
    poolItem->OnPush();
    stack->second.emplace_back(item);
    return;
  }
  poolItem->OnDestroyItem();
  if (engine::GameObject* g = poolItem->ItemGameObject()) engine::Object::Destroy(g);
}

void MegaPool::PushAll() {
  // PushItem erases from the active list, which would invalidate a loop running over it, so the
  // list is moved out first.
  auto items = std::move(activeList());
  activeList().clear();
  for (auto& r : items)
    if (engine::Component* c = r.get()) PushItem(c);
}
