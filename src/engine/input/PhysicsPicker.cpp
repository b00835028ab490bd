/*
 * Runs one physics raycast per pick and reports a hit only when it yields a game object.
 */
#include "engine/input/PhysicsPicker.h"

#include "engine/physics/Physics.h"

namespace engine {

bool PhysicsPicker::Pick(const Ray& ray, GameObject*& hit, float& distance) {
  RaycastHit info;
  if (!Physics::Raycast(ray, info)) return false;
  hit = info.gameObject();
  distance = info.distance;
  return hit != nullptr;
}

}  // namespace engine
