#pragma once
// EventSection: one page of a competitive event's screen (start page, lobby, running event,
// victory, ...). The owning LiveOpsUICanvas shows exactly one section at a time (ChangeSection).
//
// Steps, in the order they can run:
// - Setup(): once, when the section's object first comes to life (Awake).
// - ResetUI(): each time the section's object becomes active (OnEnable), so before Begin.
// - Init(canvas): once per opening of the owning screen, before any switch.
// - Begin(): each switch to this section.
// - Exit(): for every section when the owning screen closes normally.
#include "engine/core/Core.h"

class LiveOpsUICanvas;

class EventSection : public engine::MonoBehaviour {
 public:
  virtual void Begin() = 0;
  virtual void Init(LiveOpsUICanvas* canvas) = 0;
  virtual void Setup() {}
  virtual void ResetUI() {}
  virtual void Exit() {}

  void Awake() override { Setup(); }
  void OnEnable() override { ResetUI(); }

 protected:
  /// The owning screen, kept by the sections that switch.
  engine::Ref<LiveOpsUICanvas> canvasBase;
};
