#pragma once
// MapMainLine: one lane of a mini-game map (a component of a scene object switched on and off with
// its map). `points` is the lane's centre line in world space: point 0 is the end at the loading
// area, higher indices lie farther up the lane. A vehicle's forward ray meets the lane in the
// ground plane (x, z): a segment counts only when its two ends lie strictly on opposite sides of
// the ray and its far end lies ahead of the ray's origin, so a ray through a lane point crosses
// neither neighbouring segment. The leaving path is `exitPoints` for a special exit, else the
// straight run to ExitPoint.
#include <cstdint>
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/Vector.h"

class MapMainLine : public engine::MonoBehaviour {
 public:
  bool isForSubLine = false;
  std::vector<engine::Vector3> points;
  bool isSpecialExit = false;
  std::vector<engine::Vector3> exitPoints;
  float exitPathLength = 0;
  /// This lane's own loading spot; empty: the map's is used.
  engine::Ref<engine::Transform> restTrans;
  bool isMinionOnRight = false;

  /// Twelve units along the world forward axis beyond point 0 (the origin for a lane without points).
  engine::Vector3 ExitPoint() const;
  bool IsSpecialExit() const { return isSpecialExit; }
  const std::vector<engine::Vector3>& ExitPoints() const { return exitPoints; }
  float ExitPathLength() const { return exitPathLength; }
  bool IsMinionOnRight() const { return isMinionOnRight; }
  void SetActive(bool on);

  /// The ray (origin, direction) against the lane. On a hit, `point` is where the ray meets the
  /// vertical plane through the winning segment and `index` the segment's lower point index; the
  /// winning segment is the crossed one whose upper point is nearest the origin (the earlier on a
  /// tie). Not hit: `point` = points[0] (or zero), `index` = 0.
  bool IsIntersectThenGetIntersectPointAndPointIndex(engine::Vector3 origin, engine::Vector3 direction,
                                                     engine::Vector3& point, int32_t& index) const;
  /// The same test against any centre line (the level validator runs it on map layout data).
  static bool HitTest(const std::vector<engine::Vector3>& points, engine::Vector3 origin, engine::Vector3 direction,
                      engine::Vector3& point, int32_t& index);
  /// points[k] for k = min(index, last) down to 0 (empty for a negative index).
  std::vector<engine::Vector3> GetPointsUpToIndex(int32_t index) const;
};
