#pragma once
// Designers' aids for maps and levels; the game never calls them.
// - MapBaseLine: a guide grid over the map, drawn to the debug overlay (engine::DebugDraw) while
//   isDraw is on; the V key toggles it while playing. Two line families along A and B (the
//   forward direction turned by offsetAngle and then by upLeftDir / upRightDir), res lines each
//   side of the root, width apart, 40 long.
// - LineupCreator: ClearAgentSlot destroys the slots cached by the lineup on the same object at
//   once and empties that list.
// - SplineDataAsset: the splines of a spline container stored as an asset and put back
//   (Capture, Apply, CreateAndApply), each with the container's transform.
// - SwapLevelTool: no behaviour in the game.
#include <string>
#include <vector>

#include "board/level/MapRecords.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/spline/SplineContainerComponent.h"

namespace Game::Scripts::Bus {

class MapBaseLine : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Transform> root;
  engine::Quaternion upLeftDir = engine::Quaternion::Euler(0, -60, 0);
  engine::Quaternion upRightDir = engine::Quaternion::Euler(0, 30, 0);
  float offsetAngle = 0;
  engine::Color gridColor{1, 1, 1, 0.5f};
  int res = 12;
  float width = 0.96f;
  bool isDraw = false;

  void Update() override;
  /// The grid's lines this frame (nothing without a root or while isDraw is off).
  void Draw() const;
};

class LineupCreator : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::GameObject> playerSlotPrefab;
  float spacing = 0;
  engine::Ref<engine::Transform> startTF;
  float offsetY = 0.32f;
  float baseScaleZ = 0.5f;
  void ClearAgentSlot();
};

class SplineDataAsset : public engine::ScriptableObject {
 public:
  std::vector<SerializableSplineData> storedSplines;
  engine::Ref<engine::SplineContainerComponent> targetContainer;
  VELORIM_FIELDS(SplineDataAsset, storedSplines)

  bool FromJson(const nlohmann::json& j) override;
  void Capture();
  void Apply();
  void CreateAndApply();
};

class SwapLevelTool : public engine::MonoBehaviour {};

}  // namespace Game::Scripts::Bus
