#pragma once
// ProjectileVariation: one pooled effect instance (a spark or a burst on a bus).
//
// Contract:
// - Awake (creation): the object is kept across scene loads and its local scale is recorded in
//   RootScale; `tf` and `go` are filled when the template left them empty.
// - OnEnable: with isAutoPush, lifeTime seconds of unscaled time later the effect returns itself to
//   ProjectileManager::ins (Timer::ScheduleSupreme). A return scheduled by an earlier activation is
//   dropped when the effect was disabled meanwhile, so a reused effect is never cut short.
// - SetScale sets the local scale and marks IsScaleChanged; ProjectileManager::Push restores
//   RootScale.
#include "engine/core/Core.h"
#include "framework/ProjectileType.h"

class ProjectileVariation : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Transform> tf;
  engine::Ref<engine::GameObject> go;
  ProjectileType projectileType = ProjectileType::HitSpark;
  bool isAutoPush = false;
  float lifeTime = 1.0f;

  bool IsScaleChanged = false;
  engine::Vector3 RootScale{1, 1, 1};

  ProjectileVariation* SetScale(const engine::Vector3& scale);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int activation_ = 0;  // counts activations; a scheduled return only acts for its own
};
