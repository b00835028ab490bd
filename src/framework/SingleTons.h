#pragma once
// Singleton bases of the long-lived managers.
//
// SingleTons<T>: the first T created registers itself in `ins` (kept across scene loads when
// isDontDesTroyOnLoad is set); a later one destroys its own object at once or, with
// isDestroyOldInstance, destroys the registered one at once and takes its place (without the
// keep-across-loads marking, even if its flag is set). Subclasses that override Awake call the
// base Awake first. `ins` reads empty once its component is destroyed; it is only ever refilled.
//
// SingleTonsMono<T>: the same idea; a duplicate destroys its object at the end of the frame.
#include "engine/core/Core.h"

template <class T>
class SingleTons : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<T> ins;
  bool isDontDesTroyOnLoad = false;
  bool isDestroyOldInstance = false;

  void Awake() override {
    T* self = static_cast<T*>(this);
    if (!ins) {
      ins = self;
      if (isDontDesTroyOnLoad) DontDestroyOnLoad(gameObject());
      return;
    }
    if (isDestroyOldInstance) {
      DestroyImmediate(ins->gameObject());
      ins = self;
      return;
    }
    DestroyImmediate(gameObject());
  }
};

template <class T>
class SingleTonsMono : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<T> ins;
  bool isDontDesTroyOnLoad = false;

  void Awake() override {
    if (ins) {
      Destroy(gameObject());
      return;
    }
    ins = static_cast<T*>(this);
    if (isDontDesTroyOnLoad) DontDestroyOnLoad(gameObject());
  }
};
