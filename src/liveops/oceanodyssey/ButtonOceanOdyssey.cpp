/*
 * Drives the home button from the saved event data: CheckState picks the face and ChangeState
 * shows it, while CheckRewardNoti fills in the rank and the badge. ShowUI reads the same store
 * again to choose the page to open, so it does not depend on the face. PlayAddScoreAnim starts a
 * coroutine that spawns the reward objects and ends in ShowUpgradeMultiplier. Callbacks and
 * coroutines hold a Ref to the button and test it, because they can outlive it.
 */
#include "liveops/oceanodyssey/ButtonOceanOdyssey.h"

#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "framework/UIManager.h"
#include "liveops/oceanodyssey/CanvasOceanOdyssey.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"

namespace LiveOps::OceanOdyssey {

void ButtonOceanOdyssey::Awake() {
  // The pool starts with 5 objects, parented to this button.
  if (rewardObjectPrefab) rewardObjectPool.OnInit(rewardObjectPrefab.get(), 5, transform());
}

void ButtonOceanOdyssey::CheckState() {
  OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  if (!store) return;
  // Starts from the present face, so when none of the conditions below holds the button keeps it.
  ButtonState state = _currentState;
  if (!store->data().hasStartedEvent) state = ButtonState::Start;
  if (store->IsEventInprogress()) state = ButtonState::Inprogress;
  if (store->IsEventFinished() || store->IsRewardable()) state = ButtonState::Open;
  ChangeState(state);
  CheckRewardNoti();
}

void ButtonOceanOdyssey::ChangeState(ButtonState state) {
  _currentState = state;
  // All faces go off first, so at most one stays lit. The enum value is the index into the list; a
  // missing entry leaves the button without a face.
  for (auto& face : objs_buttonState)
    if (face) face->SetActive(false);
  const auto index = static_cast<size_t>(state);
  if (index < objs_buttonState.size() && objs_buttonState[index]) objs_buttonState[index]->SetActive(true);
}

void ButtonOceanOdyssey::CheckRewardNoti() {
  OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  if (!store) return;
  if (txt_rank) txt_rank->text = std::to_string(store->data().CurrentPlayerData().rank);
  const int claimable = store->data().TotalClaimableReward();
  if (obj_rewardNoti) obj_rewardNoti->SetActive(claimable > 0);
  // The number is written only when the badge is visible; at 0 the old text stays behind the
  // hidden badge.
  if (txt_rewardNoti && claimable > 0) txt_rewardNoti->text = std::to_string(claimable);
}

void ButtonOceanOdyssey::ShowUI() {
  OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  if (!store) return;
  using State = CanvasOceanOdyssey::SectionState;
  std::optional<State> page;
  if (!store->data().hasStartedEvent)
    page = State::Start;
  else if (store->IsEventInprogress() || store->IsEventFinished() || store->IsRewardable())
    page = State::InProgress;
  // An enrolled player whose event is neither running, finished nor rewardable has no page, so the
  // tap opens nothing.
  if (!page) return;
  if (CanvasOceanOdyssey* screen = UIManager::OpenUI<CanvasOceanOdyssey>()) screen->ChangeSection(*page);
}

void ButtonOceanOdyssey::PlayAddScoreAnim(int amount) {
  StartCoroutine(AddScore(engine::Ref<ButtonOceanOdyssey>(this), amount));
}

// Static with its own Ref, so the coroutine never relies on a live `this` after a wait. The loop
// stops once the button is gone. An amount of 3 spawns at about 0, 0.15 and 0.3 s, and the
// multiplier step follows at about 1.45 s; an amount of 0 goes straight to the 1 s wait.
engine::Routine ButtonOceanOdyssey::AddScore(engine::Ref<ButtonOceanOdyssey> self, int amount) {
  engine::Debug::Log("Start rewards object");
  for (int i = 0; i < amount && self; ++i) {
    // The object gets its button here because a pooled object has to know whom to report to.
    if (RewardObject* obj = self->rewardObjectPool.Spawn()) obj->button = self;
    engine::WaitForSeconds gap(0.15f);
    co_await gap;
  }
  engine::WaitForSeconds settle(1.0f);
  co_await settle;
  if (self) self->ShowUpgradeMultiplier();
}

void ButtonOceanOdyssey::PlayParticle() {
  if (particle) particle->Play();
  if (!button) return;
  // Objects can arrive faster than the 0.3 s punch ends. Killing the old tween and restoring scale
  // 1 keeps each punch starting from the true size, so the button does not drift larger or
  // smaller.
  engine::Tweens::Kill(button.get());
  button->SetLocalScale(engine::Vector3::one());
  engine::Tweens::PunchScale(button.get(), engine::Vector3(0.15f, 0.15f, 0.15f), 0.3f, 10, 1.0f);
}

// Plays about 2.3 s in all: 0.5 out, 0.3 pause, 0.5 pulse, 0.5 hold and 0.5 back, after which the
// label is hidden.
void ButtonOceanOdyssey::ShowUpgradeMultiplier() {
  OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  if (!store || !store->IsLastUpgradeMultiplier() || !rt_multiplier || !txt_multiplier) return;
  const auto& d = store->data();
  txt_multiplier->text = MultiplierText(d.prevMultiplier);
  rt_multiplier->gameObject()->SetActive(true);
  txt_multiplier->transform()->SetLocalScale(engine::Vector3::one());
  // Without a marker the label's own present position is used, so that leg of the flight does not
  // move it. Both positions are read before any tween starts.
  const engine::Vector2 target = rt_targetPos ? rt_targetPos->anchoredPosition() : rt_multiplier->anchoredPosition();
  const engine::Vector2 root = rt_rootPos ? rt_rootPos->anchoredPosition() : rt_multiplier->anchoredPosition();
  engine::Ref<ButtonOceanOdyssey> self(this);
  // A sequence still running would move the same label and hide it in the middle of the new one.
  if (multiplierSequence_.IsActive()) multiplierSequence_.Kill();
  multiplierSequence_ = engine::Tweens::NewSequence();
  multiplierSequence_.Append(engine::Tweens::AnchorPos(rt_multiplier.get(), target, 0.5f).SetEase(ac_showCurve));
  multiplierSequence_.AppendInterval(0.3f);
  engine::Tween pulse = engine::Tweens::Float(0.0f, 1.0f, 0.5f, [self](float t) {
    if (!self || !self->txt_multiplier || !OceanOdysseyDataFragment::cur) return;
    self->txt_multiplier->text = MultiplierText(OceanOdysseyDataFragment::cur->data().multiplier);
    // The curve value is added to scale 1, so 0.2 on the curve shows the text at 1.2 times its
    // size.
    self->txt_multiplier->transform()->SetLocalScale(engine::Vector3::one() * (1.0f + self->ac_punchCurve.Evaluate(t)));
  });
  pulse.OnStart([self] {
    if (self && self->pi_explode) self->pi_explode->Play();
  });
  multiplierSequence_.Append(pulse);
  multiplierSequence_.AppendInterval(0.5f);
  multiplierSequence_.Append(engine::Tweens::AnchorPos(rt_multiplier.get(), root, 0.5f));
  multiplierSequence_.AppendCallback([self] {
    if (self && self->rt_multiplier) self->rt_multiplier->gameObject()->SetActive(false);
  });
}

void ButtonOceanOdyssey::TryCheckYesterdayEventState() {
  OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  if (!store) return;
  engine::Ref<ButtonOceanOdyssey> self(this);
  store->TryGetYesterdayReward(
      [self](const OceanOdysseyDataFragment::ResponseJoinOceanOdyssey* table) {
        // No table, or one without rows, leaves the button's visibility and face as they are.
        if (!self || !table || table->pArr.empty()) return;
        self->gameObject()->SetActive(true);
        self->ChangeState(ButtonState::Open);
      },
      nullptr);
}

}  // namespace LiveOps::OceanOdyssey
