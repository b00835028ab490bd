#pragma once
// ConveyorBelt and ItemOnConveyor: a waypoint belt with rounded corners and the items riding it.
// No scene of the game carries them; they act only where a scene does. Each frame the belt moves
// every live item `speed` x frame time along its waypoints, then forgets items that are gone.
// A segment from waypoint a to b (the closing one too on a loop) has corner radius
// r = min(cornerRadius, 0.4 d) for its straight length d; a start or end corner counts when
// r > 0.01 and the turn there is between 10 and 170 degrees. A counted start corner is run as a
// quadratic Bezier arc (from r before the waypoint to r after it, the waypoint as control point),
// then the segment runs straight to its end cut. An open belt destroys an item on arrival; a loop
// wraps it around.
#include <optional>
#include <vector>

#include "engine/core/Core.h"

namespace Game::Scripts::Bus {

class ItemOnConveyor : public engine::MonoBehaviour {
 public:
  float totalDistanceTraveled = 0;
  std::optional<float> totalPathLength;

  void MoveAlongPath(const std::vector<engine::Ref<engine::GameObject>>& waypoints, float distance, bool isLoop,
                     float cornerRadius);
  void SetStartWaypoint(int /*index*/) { ResetProgress(); }
  void ResetProgress() {
    totalDistanceTraveled = 0;
    totalPathLength.reset();
  }
  static engine::Vector3 QuadraticBezier(const engine::Vector3& p0, const engine::Vector3& p1,
                                         const engine::Vector3& p2, float t);
  static engine::Vector3 QuadraticBezierDerivative(const engine::Vector3& p0, const engine::Vector3& p1,
                                                   const engine::Vector3& p2, float t);
  /// The belt's path length over these waypoints (rounded corners included).
  static float PathLength(const std::vector<engine::Vector3>& points, bool isLoop, float cornerRadius);
};

class ConveyorBelt : public engine::MonoBehaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> waypoints;
  engine::Ref<engine::Transform> root;
  float speed = 2;
  bool isLoop = true;
  float cornerRadius = 0.5f;
  bool showPath = true;
  engine::Color pathColor{1, 0.92156863f, 0.015686275f, 1};
  engine::Ref<engine::GameObject> itemPrefab;
  engine::Ref<engine::Transform> itemRoot;
  std::vector<engine::Ref<ItemOnConveyor>> items;

  void Update() override;
  /// The path on the debug overlay while showPath is on: corner arcs as 10-step curves, the
  /// straight parts as lines, and a 0.2-radius cross at every waypoint.
  void DrawPath() const;
  void SpawnItem();
  void AddItem(engine::GameObject* item);
  static engine::Vector3 QuadraticBezier(const engine::Vector3& p0, const engine::Vector3& p1,
                                         const engine::Vector3& p2, float t) {
    return ItemOnConveyor::QuadraticBezier(p0, p1, p2, t);
  }
};

}  // namespace Game::Scripts::Bus
