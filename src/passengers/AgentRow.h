#pragma once
// AgentRow: a row of passengers of one colour, the unit in which passengers wait, ride and board.
// Its stand points (child objects set in the template) are its places: stand point i holds
// passenger i. A row lists its passengers and is their parent while they stand on it; it never owns
// them (they come from and go back to JunkPile). A conveyor tray owns one row object for life and
// refills it; a side lineup's rows are WaitingRows from its pool.
//
// Init(minion) fills the row: the given passenger at stand point 0 (IDLE, forced) and a new pooled
// passenger of its colour at every further point. Moves: MoveTo is a straight move of duration
// distance / speed clamped to [0.01, 10] s (0.3 s without a speed or target); MoveAlongPath runs
// linearly from the path distance closest to the row to the target distance, duration clamped the
// same way (completes at once on a missing or empty path). A row has at most one move.
#include <functional>
#include <vector>

#include "board/level/JunkColor.h"
#include "engine/core/Core.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "framework/template/GameUnit.h"

namespace Game::Scripts::Bus {

class ConveyorPath;
class Minion;

class AgentRow : public Marrowick::GameUnit {
 public:
  using Minions = std::vector<engine::Ref<Minion>>;

  Minions agents;
  std::vector<engine::Ref<engine::Transform>> agentStandPos;
  JunkColor rowColor = JunkColor::Blue;
  engine::Tween moveTween;
  engine::Color debugColor{1, 1, 1, 1};

  /// Fills the row from `minion` (never null); `minions` = &agents (the live list).
  void Init(Minion* minion, Minions*& minions);
  /// Every passenger recoloured (JunkPile::ChangeColor, PopOnColorChange), then rowColor, also for
  /// an empty row. The conveyor's colour index is not touched.
  void ChangeColor(JunkColor targetColor);
  void PlayAnim(int anim, bool isForceAnim);
  void StopMove();
  void MoveTo(engine::Transform* pos, float speed, std::function<void()> onComplete = {});
  void MoveAlongPath(ConveyorPath* path, float targetDistance, float speed, std::function<void()> onComplete = {});
  /// Forgets the passengers (they are not touched).
  void Release() { agents.clear(); }
  bool IsHoldingAgents() const { return !agents.empty(); }
  bool IsMinionExist() const { return !agents.empty(); }
  JunkColor Color() const { return rowColor; }
  void SetColor(JunkColor c) { rowColor = c; }
  /// The row at pos's position (the callback is not run).
  void SetPos(engine::Transform* pos, const std::function<void()>& onComplete = {});
  /// Passengers of the row that still exist.
  int PresentCount() const;
};

}  // namespace Game::Scripts::Bus

// A row lists its passengers by handle; copying a row needs the whole type.
#include "passengers/Minion.h"  // IWYU pragma: export
