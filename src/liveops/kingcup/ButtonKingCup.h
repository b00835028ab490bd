#pragma once
// ButtonKingCup: the home screen's King Cup button. It shows one of three looks (start, in
// progress, a result waiting), opens the King Cup screen at the matching page, asks the game
// server whether a previous contest's reward is waiting ("rdc"), and plays tokens flying into it
// after a pushed win (PlayAddScoreAnim). It reads the store (KingCupDataFragment) and never
// changes it; the home screen refreshes it (CanvasHome::CheckKingCupEvent / CheckKingCupButton).
//
// Looks: not started -> Start; started and in progress -> Inprogress; a finished contest or a
// previous contest's rows in the "rdc" answer -> Open. A failed or unreadable answer changes
// nothing. Before its first refresh the button shows while the event is open.
//
// Tokens: 5 made ahead under the button; each arrival (RewardObject::PlayAnim) restarts the
// particle burst and punches the button's scale by 0.15 over 0.3 s. Every active token returns to
// the pool when the button becomes inactive; the particle is hidden when it becomes active.
#include <vector>

#include "engine/core/Core.h"
#include "engine/media/Particles.h"
#include "engine/media/Skeletal.h"
#include "engine/routine/Routine.h"
#include "framework/MiniPool.h"

class RewardObject;

class ButtonKingCup : public engine::MonoBehaviour {
 public:
  enum class ButtonState : int { Start = 0, Inprogress = 1, Open = 2 };

  engine::Ref<engine::ParticleSystem> particle;
  engine::Ref<engine::SkeletonGraphic> button;
  engine::Ref<RewardObject> rewardObjectPrefab;
  /// One look per ButtonState value, in value order.
  std::vector<engine::Ref<engine::GameObject>> objs_buttonState;
  MiniPool<RewardObject> rewardObjectPool;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void CheckState();
  void ChangeState(ButtonState state);
  ButtonState currentState() const { return _currentState; }
  /// Shows the button with the Open look when the previous contest's rows are waiting.
  void TryCheckYesterdayEventState();
  /// The button's tap: opens the King Cup screen at the look's page.
  void ShowKingCupUI();
  void PlayAddScoreAnim(int amount);
  void PlayParticle();
  void DespawnRewardObject(RewardObject* obj);

 private:
  static engine::Routine SpawnTokens(engine::Ref<ButtonKingCup> self, int amount);
  ButtonState _currentState = ButtonState::Start;
  bool refreshed_ = false;
  bool pooled_ = false;
};
