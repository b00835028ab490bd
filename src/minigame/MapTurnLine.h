#pragma once
// MapTurnLine: a turn line of a mini-game map (placed in the scene, or made from a template at
// level load for a level's own turn lines). A ray that meets it within `distance` of its origin
// bends there to the turn line's forward axis. Origin and Direction are the transform's position
// and forward axis, captured when the object first runs (Start) and kept from then on; an added
// turn line is placed before that, by the level loader.
#include "engine/core/Core.h"
#include "engine/math/Vector.h"

class MapTurnLine : public engine::MonoBehaviour {
 public:
  /// Half the usable length of the turn line.
  float distance = 5;
  engine::Vector3 Origin;
  engine::Vector3 Direction;

  void Start() override { Capture(); }
  /// Captures Origin and Direction from the transform unless already captured.
  void Capture();
  /// The ray against the plane through Origin whose normal is the current right axis. A hit needs
  /// a positive distance along the ray and a point strictly within `distance` of Origin; parallel
  /// or behind gives the zero vector as point.
  bool IsIntersectWithLine(engine::Vector3 origin, engine::Vector3 direction, engine::Vector3& point);

  /// The same test against a turn line given by its origin, right axis and half length.
  static bool HitTest(engine::Vector3 lineOrigin, engine::Vector3 lineRight, float halfLength, engine::Vector3 origin,
                      engine::Vector3 direction, engine::Vector3& point);

 private:
  bool captured_ = false;
};
