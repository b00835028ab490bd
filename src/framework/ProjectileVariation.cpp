/*
 * Times an effect's return to the pool and remembers the scale to restore there. The activation
 * counter ties each scheduled return to the use that started it.
 */
#include "framework/ProjectileVariation.h"

#include "framework/ProjectileManager.h"
#include "framework/Timer.h"

ProjectileVariation* ProjectileVariation::SetScale(const engine::Vector3& scale) {
  transform()->SetLocalScale(scale);
  IsScaleChanged = true;
  return this;
}

void ProjectileVariation::Awake() {
  if (!tf) tf = transform();
  if (!go) go = gameObject();
  DontDestroyOnLoad(gameObject());
  RootScale = transform()->localScale();
}

void ProjectileVariation::OnEnable() {
  // Enabling and disabling both count up: a return scheduled at 1 finds 3 after a disable and
  // re-enable, and does nothing.
  ++activation_;
  if (!isAutoPush) return;
  const int activation = activation_;
  Timer::ScheduleSupreme(lifeTime, Timer::Task(this, [this, activation] {
                           if (activation != activation_ || !isActiveAndEnabled()) return;
                           if (ProjectileManager* manager = ProjectileManager::ins.get()) manager->Push(this);
                         }));
}

void ProjectileVariation::OnDisable() { ++activation_; }
