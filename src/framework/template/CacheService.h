#pragma once
// CacheService: one stored value per type argument T (not per the value's own type).
// - Set<T>(v) replaces; TryGet<T>(out) is true only when a T is stored under T; Get<T>(def)
//   gives the value or `def`; GetOrSet<T>(factory) calls the factory once, while the value stays
//   stored; Remove<T>() and Clear() forget. Never fails. Main thread only.
#include <any>
#include <typeindex>
#include <unordered_map>

#include "framework/template/ICacheService.h"

namespace Marrowick::Scripts::Utilities {

class CacheService : public ICacheService {
 public:
  CacheService() = default;

  template <class T>
  void Set(T value) {
    SetAny(typeid(T), std::any(std::move(value)));
  }
  template <class T>
  bool TryGet(T& value) const {
    const std::any* stored = Find(typeid(T));
    if (const T* v = stored ? std::any_cast<T>(stored) : nullptr) {
      value = *v;
      return true;
    }
    value = T{};
    return false;
  }
  template <class T>
  T Get(T defaultValue = T{}) const {
    T v{};
    return TryGet(v) ? v : defaultValue;
  }
  template <class T, class F>
  T GetOrSet(F&& factory) {
    T v{};
    if (TryGet(v)) return v;
    v = factory();
    Set<T>(v);
    return v;
  }
  template <class T>
  void Remove() {
    RemoveAny(typeid(T));
  }
  void Clear() override { _cache.clear(); }
  size_t Count() const { return _cache.size(); }

 protected:
  void SetAny(std::type_index type, std::any value) override { _cache[type] = std::move(value); }
  const std::any* Find(std::type_index type) const override {
    auto it = _cache.find(type);
    return it == _cache.end() ? nullptr : &it->second;
  }
  void RemoveAny(std::type_index type) override { _cache.erase(type); }

 private:
  std::unordered_map<std::type_index, std::any> _cache;
};

}  // namespace Marrowick::Scripts::Utilities
