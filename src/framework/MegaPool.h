#pragma once
// MegaPool: a class-keyed pool of board objects, set up from the scene's settings when created.
//
// Contract (registries are per engine, shared by every MegaPool of it, never cleared):
// - InitPool (Awake) walks poolItems in order. A setting whose template is not an IMegaPoolItem is
//   skipped. Every other setting is registered under its template's exact class unless that class
//   has one already (the first wins), whether or not an earlier setting was unpooled. A class whose
//   registered setting has isPooled gets an empty stack.
// - Get<T>(): the top live item of T's stack, else a copy of T's template (a root of the active
//   scene; a class without a stack always gets a new copy); then OnInit, IsPushed cleared, listed
//   in activeList. nullptr (logged) for a class without a setting.
// - Push(item): nothing when IsPushed is set. Else IsPushed is set and the item leaves activeList;
//   an item is returned under its own (runtime) class: pooled, OnPush and onto the stack; otherwise
//   (unpooled or unregistered) OnDestroyItem and its object destroyed at the end of the frame.
// - PushAll(): Push for every listed item, then activeList is empty.
// Items are not activated or deactivated by the pool: their hooks do what they need.
#include <map>
#include <typeindex>
#include <vector>

#include "engine/core/Core.h"
#include "framework/IMegaPoolItem.h"

class MegaPool : public engine::MonoBehaviour {
 public:
  struct PoolItemSetting {
    engine::Ref<engine::Component> prefab;  // the template copied by Get
    bool isPooled = false;
  };

  std::vector<PoolItemSetting> poolItems;

  static std::map<std::type_index, PoolItemSetting>& poolItemSettingReferenceDictionary();
  static std::map<std::type_index, std::vector<engine::Ref<engine::Component>>>& itemPoolReferenceDictionary();
  static std::vector<engine::Ref<engine::Component>>& activeList();

  void Awake() override { InitPool(); }
  void InitPool();

  template <class T>
  static T* Get() {
    static_assert(std::is_base_of_v<engine::Component, T> && std::is_base_of_v<IMegaPoolItem, T>);
    return dynamic_cast<T*>(GetOfClass(typeid(T)));
  }
  template <class T>
  static void Push(T* item) {
    PushItem(item);
  }
  static void PushAll();

 private:
  static engine::Component* GetOfClass(std::type_index type);
  static void PushItem(engine::Component* item);
};
