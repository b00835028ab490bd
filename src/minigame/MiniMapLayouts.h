#pragma once
// MiniMapLayouts: the geometry of the mini-game's maps as data (assets/minigame/maps.json), one
// entry per map index: lanes (point 0 at the loading end), the map's own turn lines, the main
// queue's stand points (index 0 at the head), its exit point and the loading spot; the sub queue's
// stand points and exit point serve every map. The board scene places its lanes, turn lines and
// points from it, and the level validator checks levels against it.
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/json/Fields.h"
#include "engine/json/MathFields.h"
#include "engine/math/Vector.h"

struct MiniMapLane {
  bool isForSubLine = false;
  std::vector<engine::Vector3> points;
  bool isSpecialExit = false;
  std::vector<engine::Vector3> exitPoints;
  bool isMinionOnRight = false;
  /// The lane's own loading spot, when hasRestPoint.
  bool hasRestPoint = false;
  engine::Vector3 restPoint;
  VELORIM_FIELDS(MiniMapLane, isForSubLine, points, isSpecialExit, exitPoints, isMinionOnRight, hasRestPoint, restPoint)
};

struct MiniMapTurn {
  engine::Vector3 position;
  /// Euler angles in degrees.
  engine::Vector3 rotation;
  float distance = 5;
  VELORIM_FIELDS(MiniMapTurn, position, rotation, distance)
};

struct MiniMapLayout {
  std::vector<MiniMapLane> lanes;
  std::vector<MiniMapTurn> turnLines;
  std::vector<engine::Vector3> standPoints;
  engine::Vector3 exitPoint;
  engine::Vector3 restPoint;
  engine::Vector3 bubblePoint;
  VELORIM_FIELDS(MiniMapLayout, lanes, turnLines, standPoints, exitPoint, restPoint, bubblePoint)
};

class MiniMapLayouts : public engine::ScriptableObject {
 public:
  std::vector<MiniMapLayout> maps;
  std::vector<engine::Vector3> subStandPoints;
  engine::Vector3 subExitPoint;
  engine::Vector3 subBubblePoint;
  /// Half length of a turn line a level adds (the turn-line template's value).
  float addedTurnLineDistance = 5;
  VELORIM_FIELDS(MiniMapLayouts, maps, subStandPoints, subExitPoint, subBubblePoint, addedTurnLineDistance)

  bool FromJson(const nlohmann::json& j) override;
};
