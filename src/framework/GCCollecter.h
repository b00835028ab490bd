#pragma once
// GCCollecter: the periodic memory collector. Its object survives scene loads. Once per frame,
// when `timer` is below the scaled time since start, it asks for a collection and sets `timer` to
// that time + 30 s (so the first frame collects at once). Memory here is released when its owner
// goes, so the collection itself does nothing; the schedule is kept for the scenes that place it.
#include "engine/core/Core.h"

class GCCollecter : public engine::MonoBehaviour {
 public:
  float timer = 0.0f;
  /// Collections asked for so far.
  int collectCount = 0;

  void Awake() override { DontDestroyOnLoad(gameObject()); }
  void Update() override {
    const float now = static_cast<float>(engine::Time::time);
    if (timer < now) {
      ++collectCount;  // nothing to collect
      timer = now + 30.0f;
    }
  }
};
