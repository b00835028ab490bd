/*
 * Schedules a single destruction whose callback holds its own reference, not this component.
 */
#include "framework/AutoDestroyComp.h"

#include "framework/Timer.h"

void AutoDestroyComp::Awake() {
  engine::Ref<engine::GameObject> victim = target;
  Timer::ScheduleSupreme(delayTime, [victim] {
    if (victim) engine::Object::DestroyImmediate(victim.get());
  });
}
