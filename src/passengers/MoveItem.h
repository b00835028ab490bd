#pragma once
// MoveItem: base of the moving units of the passenger layout (the passenger derives from it through
// MoveAgent). CurrentSlot is the slot holding it when one does; the move settings are designer
// values kept with the template.
#include <functional>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/template/GameUnit.h"

namespace Game::Scripts::Bus {

class AgentSlot;
class Tray;

class MoveItem : public Marrowick::GameUnit {
 public:
  float conveyorMoveDuration = 0.3f;
  float lineupMoveDuration = 0.3f;
  bool playOnAwake = false;
  float moveSpeed = 1;
  engine::Ease moveEase = engine::Ease::Linear;
  float agentDistance = 0.65f;
  engine::Event<MoveItem*> OnMovingComplete;
  engine::Tween moveTween;

  AgentSlot* CurrentSlot() const;
  void SetCurrentSlot(AgentSlot* slot);
  bool IsMovingForward() const { return isMovingForward_; }
  void SetIsMovingForward(bool v) { isMovingForward_ = v; }

  /// The container holds this item (SetHolder).
  void Init(Tray* container);

 private:
  engine::Ref<AgentSlot> currentSlot_;
  bool isMovingForward_ = false;
};

}  // namespace Game::Scripts::Bus

// An item holds its slot by handle; copying one needs the whole type.
#include "passengers/AgentSlot.h"  // IWYU pragma: export
