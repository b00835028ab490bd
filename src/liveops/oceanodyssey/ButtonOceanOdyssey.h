#pragma once
// ButtonOceanOdyssey: the Doduz Orezuva button of the home screen. Its face follows the store
// (CheckState): Start while the player is not enrolled, Inprogress while the event runs, Open for
// a finished or rewardable result (checked in that order, the last that holds wins); it shows the
// player's rank and a badge with the number of claimable milestone prizes (hidden at 0).
// After a counted win the home screen plays PlayAddScoreAnim(lastGainScore): one reward object per
// point of base score flies in, 0.15 s apart; a second later the multiplier label flies out showing
// the previous multiplier, turns into the current one with a pulse and flies back (only when the
// two differ; the label leaves the previous value to the event screen's multiplier bar).
#include <vector>

#include "engine/core/Core.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/media/Particles.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/MiniPool.h"
#include "liveops/oceanodyssey/RewardObject.h"

namespace LiveOps::OceanOdyssey {

class ButtonOceanOdyssey : public engine::MonoBehaviour {
 public:
  enum class ButtonState : int32_t { Start = 0, Inprogress = 1, Open = 2 };

  engine::Ref<engine::ParticleSystem> particle;
  /// The button picture, punched when a reward object arrives.
  engine::Ref<engine::Transform> button;
  engine::Ref<RewardObject> rewardObjectPrefab;
  engine::Ref<engine::GameObject> obj_rewardNoti;
  engine::Ref<engine::Text> txt_rewardNoti;
  std::vector<engine::Ref<engine::GameObject>> objs_buttonState;
  MiniPool<RewardObject> rewardObjectPool;
  engine::Ref<engine::RectTransform> rt_multiplier;
  engine::Ref<engine::Text> txt_multiplier;
  engine::Ref<engine::RectTransform> rt_targetPos, rt_rootPos;
  engine::AnimationCurve ac_showCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::AnimationCurve ac_punchCurve = engine::AnimationCurve::Linear(0, 0, 1, 0);
  engine::Ref<engine::ParticleSystem> pi_explode;
  engine::Ref<engine::Text> txt_rank;

  void Awake() override;
  void OnEnable() override { CheckRewardNoti(); }

  void CheckState();
  void ChangeState(ButtonState state);
  ButtonState CurrentState() const { return _currentState; }
  void CheckRewardNoti();
  void Btn_OpenCanvas() { ShowUI(); }
  void ShowUI();
  void PlayAddScoreAnim(int amount);
  void PlayParticle();
  void DespawnRewardObject(RewardObject* obj) { rewardObjectPool.Despawn(obj); }
  void ShowUpgradeMultiplier();
  /// Asks the game server for the previous day's result; a previous table with rows shows the
  /// button with its Open face.
  void TryCheckYesterdayEventState();

 private:
  static engine::Routine AddScore(engine::Ref<ButtonOceanOdyssey> self, int amount);
  ButtonState _currentState = ButtonState::Start;
  engine::Sequence multiplierSequence_;
};

}  // namespace LiveOps::OceanOdyssey
