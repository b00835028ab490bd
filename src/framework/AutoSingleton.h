#pragma once
// Self-creating component singletons.
//
// AutoSingleton<T>::ins(): the registered instance; when empty, the first live T found in the
// loaded scenes, or else a new object "__<ShortName> (Singleton)" with a T (not kept across
// scene loads). OnCreateIns() runs each time the slot is refilled.
//
// Marrowick::Singleton<T>::Ins(): the same without the hook; a created object is named after the
// namespace-qualified type name + " (Singleton)", after its T was added.
//
// Singleton<T>, SingleTonNonmono<T>: plain-object singletons created on first read; Singleton<T>
// ::ResetKey() replaces the instance with a new one.
#include <memory>

#include "engine/core/Core.h"

class Singlemono : public engine::MonoBehaviour {
 public:
  virtual void OnCreateIns() = 0;
};

template <class T>
class AutoSingleton : public Singlemono {
 public:
  static T* ins() {
    if (slot_) return slot_.get();
    T* found = engine::Object::FindObjectOfType<T>();
    if (!found) {
      engine::GameObject* g = engine::GameObject::Create("__" + engine::ShortTypeName<T>() + " (Singleton)");
      found = g->AddComponent<T>();
    }
    slot_ = found;
    found->OnCreateIns();
    return slot_.get();
  }
  void OnCreateIns() override {}

 private:
  static inline engine::Ref<T> slot_;
};

namespace Plugins::Marrowick::Scripts::Data {
// The template framework's pair is the same design as the game's.
using Singlemono = ::Singlemono;
template <class T>
using AutoSingleton = ::AutoSingleton<T>;
}  // namespace Plugins::Marrowick::Scripts::Data

namespace Marrowick {

template <class T>
class Singleton : public engine::MonoBehaviour {
 public:
  static T* Ins() {
    if (m_Ins) return m_Ins.get();
    if (T* found = engine::Object::FindObjectOfType<T>()) {
      m_Ins = found;
      return found;
    }
    auto* g = engine::GameObject::Create();
    m_Ins = g->AddComponent<T>();
    g->name = engine::FullTypeName<T>() + " (Singleton)";
    return m_Ins.get();
  }

 protected:
  static inline engine::Ref<T> m_Ins;
};

}  // namespace Marrowick

template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (!instance_) instance_ = std::make_unique<T>();
    return *instance_;
  }
  static void ResetKey() { instance_ = std::make_unique<T>(); }

 private:
  static inline std::unique_ptr<T> instance_;
};

template <class T>
class SingleTonNonmono {
 public:
  static T& Instance() {
    if (!instance_) instance_ = std::make_unique<T>();
    return *instance_;
  }

 private:
  static inline std::unique_ptr<T> instance_;
};
