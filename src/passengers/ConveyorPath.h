#pragma once
// ConveyorPath: a path through a few control points, baked into a dense polyline with cumulative
// distances. The conveyor moves its trays by distance along one, each side lineup lays its slots
// on its own, and rows follow them when they move. The map layout places the control points
// (named "CP_<k>"), copies the settings and bakes.
//
// Baking: resolution samples per segment (a closed path of n points has n segments, an open one
// n - 1; an open path adds its end sample), over the engine's FitSpline through the points; when the
// fit returns nothing, straight segments with the same sample count. Fewer than 2 usable points
// give an empty path of length 0, which every caller treats as no path. On a closed path
// totalLength includes the closing stretch from the last sample back to the first.
// A path asking for more than kMaxSamples samples (a corrupt resolution) is logged and stays empty.
// Distance look-ups take constant time: baking also keeps, for equal steps of distance, the last
// sample at or before each step, and a query walks on from its step's sample (the same sample
// as a binary search over the whole path, which is what a path with unordered distances uses).
// Queries wrap the distance on a closed path and clamp it on an open one; on an empty path they
// answer the component's own position and forward direction, and distance 0.
#include <cstdint>
#include <vector>

#include "engine/core/Core.h"
#include "engine/math/Color.h"

namespace Game::Scripts::Bus {

class ConveyorPath : public engine::MonoBehaviour {
 public:
  static constexpr int64_t kMaxSamples = 1 << 20;

  std::vector<engine::Ref<engine::Transform>> controlPoints;
  engine::Ref<engine::Transform> controlPointParent;
  bool isLoop = true;
  int resolution = 20;
  float splineFitErrorThreshold = 0.01f;
  bool showGizmos = true;
  engine::Color pathColor{0, 1, 1, 1};
  engine::Color pointColor{1, 0.92156863f, 0.015686275f, 1};

  void BakePath();

  const std::vector<engine::Vector3>& BakedPoints() const { return bakedPoints; }
  const std::vector<float>& BakedDistances() const { return bakedDistances; }
  float TotalLength() const { return totalLength; }
  int PointCount() const { return static_cast<int>(bakedPoints.size()); }

  engine::Vector3 GetPositionAtDistance(float distance) const;
  engine::Vector3 GetDirectionAtDistance(float distance) const;
  engine::Quaternion GetRotationAtDistance(float distance) const;
  /// GetPositionAtDistance and GetRotationAtDistance of one distance together (the same values),
  /// looking the position up once.
  void GetPoseAtDistance(float distance, engine::Vector3& position, engine::Quaternion& rotation) const;
  /// The distance of the baked sample nearest to `point` (the first of equals).
  float GetClosestDistanceOnPath(const engine::Vector3& point) const;
  engine::Vector3 GetPositionAtT(float t) const { return GetPositionAtDistance(totalLength * t); }
  /// The last sample whose distance is <= distance (0 below every distance).
  int FindDistanceIndex(float distance) const;

 private:
  float Normalise(float d) const;
  engine::Vector3 OwnForward() const;
  /// GetDirectionAtDistance on a closed path, given the position at d.
  engine::Vector3 LoopDirection(float d, const engine::Vector3& at) const;
  /// The rotation that looks along dir (the own forward direction, then world forward, for a
  /// direction too short to look along).
  engine::Quaternion LookAlong(engine::Vector3 dir) const;
  /// The binary search over every sample (FindDistanceIndex's answer).
  int SearchDistanceIndex(float distance) const;
  void BuildStepIndex();

  std::vector<engine::Vector3> bakedPoints;
  std::vector<float> bakedDistances;
  float totalLength = 0;
  /// stepStart[k]: the last sample whose distance is <= k x (1 / stepScale); empty: no index.
  std::vector<int> stepStart;
  float stepScale = 0;
};

}  // namespace Game::Scripts::Bus
