#pragma once
// The records of a map layout (MapConfig), field by field; the names are the file's keys.
// ApplyTo builds the layout into the scene objects of the dispatch (belt, path, lineups);
// CopyFrom captures it back (the map tool).
//
// Paths bake from their control points; a path's splines (when the record has any) go into a
// spline container among the path's children, whose transform takes each record's local pose.
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/spline/Spline.h"

namespace Game::Scripts::Bus {

class Conveyor;
class ConveyorPath;
class Lineup;

struct SerializableKnotData {
  engine::Vector3 position;
  engine::Vector3 tangentIn;
  engine::Vector3 tangentOut;
  engine::Quaternion rotation;
  VELORIM_FIELDS(SerializableKnotData, position, tangentIn, tangentOut, rotation)

  SerializableKnotData() = default;
  explicit SerializableKnotData(const engine::BezierKnot& k)
      : position(k.position), tangentIn(k.tangentIn), tangentOut(k.tangentOut), rotation(k.rotation) {}
  engine::BezierKnot ToKnot() const { return {position, tangentIn, tangentOut, rotation}; }
};

struct SerializableSplineData {
  std::vector<SerializableKnotData> knots;
  bool closed = false;
  engine::Vector3 localPosition;
  engine::Quaternion localRotation;
  engine::Vector3 localScale{1, 1, 1};
  VELORIM_FIELDS(SerializableSplineData, knots, closed, localPosition, localRotation, localScale)

  void ApplyTo(engine::Spline& spline, engine::Transform* containerTransform) const;
  void CopyFrom(const engine::Spline& spline, const engine::Transform* containerTransform);
};

struct ConveyorPathData {
  std::vector<engine::Vector3> controlPoints;
  bool isLoop = true;
  int32_t resolution = 20;
  float splineFitErrorThreshold = 0.01f;
  std::vector<SerializableSplineData> splines;
  VELORIM_FIELDS(ConveyorPathData, controlPoints, isLoop, resolution, splineFitErrorThreshold, splines)

  /// Copies the settings, replaces the control points by "CP_<k>" objects and bakes.
  void ApplyTo(ConveyorPath* path) const;
  void CopyFrom(const ConveyorPath& path);
};

struct ZoneMapData {
  std::string name;
  engine::Vector3 checkinPos;
  engine::Vector3 checkoutPos;
  VELORIM_FIELDS(ZoneMapData, name, checkinPos, checkoutPos)
};

struct ConveyorMapData {
  ConveyorPathData pathData;
  int32_t trayCount = 12;
  float trayMoveSpeed = 1;
  float spacing = 0.3127f;
  std::vector<ZoneMapData> zones;
  VELORIM_FIELDS(ConveyorMapData, pathData, trayCount, trayMoveSpeed, spacing, zones)

  void ApplyTo(Conveyor* conveyor) const;
  void CopyFrom(const Conveyor& conveyor);
};

struct LineupMapData {
  std::string name = "Lineup";
  ConveyorPathData pathData;
  int32_t slotCount = 8;
  engine::Vector2 offset;
  int32_t priority = 0;
  VELORIM_FIELDS(LineupMapData, name, pathData, slotCount, offset, priority)

  void ApplyTo(Lineup* lineup) const;
  void CopyFrom(const Lineup& lineup);
};

}  // namespace Game::Scripts::Bus
