/*
 * Turns the saved contest flags into one of three looks, and reuses the chosen look on a tap to
 * pick the screen's page. The flags decide at once; the server's answer about a previous contest
 * comes later and can only switch the look to Open. Both reward callbacks and the token routine
 * hold a Ref to the button and test it before use, since the button may be gone when they resume.
 */
#include "liveops/kingcup/ButtonKingCup.h"

#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "framework/UIManager.h"
#include "liveops/kingcup/CanvasKingCup.h"
#include "liveops/kingcup/KingCupDataFragment.h"
#include "liveops/kingcup/RewardObject.h"

using engine::Ref;

void ButtonKingCup::Awake() {
  // Without a prefab the flag stays false, so a later call can still fill the pool; once filled,
  // it is not set up again.
  if (pooled_ || !rewardObjectPrefab) return;
  pooled_ = true;
  rewardObjectPool.OnInit(rewardObjectPrefab.get(), 5, transform());
}

void ButtonKingCup::Start() {
  // Nothing refreshes the button until King Cup's own screens run the home checks: until then it
  // shows while the event is open.
  if (refreshed_) return;
  const KingCupDataFragment* store = KingCupDataFragment::cur.get();
  gameObject()->SetActive(store && store->IsEventOpen());
}

void ButtonKingCup::OnEnable() {
  if (particle) particle->gameObject()->SetActive(false);
}

void ButtonKingCup::OnDisable() { rewardObjectPool.Collect(); }

void ButtonKingCup::CheckState() {
  refreshed_ = true;
  KingCupDataFragment* store = KingCupDataFragment::cur.get();
  if (!store) return;
  // Later matches win over earlier ones. A started contest on a closed day matches none of the
  // three, so the look stays as it was until the reward answer.
  if (!store->gameData.hasStartedEvent) ChangeState(ButtonState::Start);
  if (store->IsEventInprogress()) ChangeState(ButtonState::Inprogress);
  if (store->IsEventFinished()) ChangeState(ButtonState::Open);
  Ref<ButtonKingCup> self(this);
  store->TryGetYesterdayReward(
      [self](std::optional<KingCupDataFragment::Table> d) {
        if (self && d && !d->pArr.empty()) self->ChangeState(ButtonState::Open);
      },
      nullptr);
}

void ButtonKingCup::ChangeState(ButtonState state) {
  _currentState = state;
  for (auto& look : objs_buttonState)
    if (look) look->SetActive(false);
  // The bounds test allows a shorter list or an empty slot: then every look stays hidden, while
  // the state is still kept for the tap.
  const auto at = static_cast<size_t>(state);
  if (at < objs_buttonState.size() && objs_buttonState[at]) objs_buttonState[at]->SetActive(true);
}

void ButtonKingCup::TryCheckYesterdayEventState() {
  refreshed_ = true;
  KingCupDataFragment* store = KingCupDataFragment::cur.get();
  if (!store) return;
  Ref<ButtonKingCup> self(this);
  store->TryGetYesterdayReward(
      [self](std::optional<KingCupDataFragment::Table> d) {
        if (!self || !d || d->pArr.empty()) return;
        self->gameObject()->SetActive(true);
        self->ChangeState(ButtonState::Open);
      },
      nullptr);
}

void ButtonKingCup::ShowKingCupUI() {
  CanvasKingCup* canvas = UIManager::OpenUI<CanvasKingCup>();
  if (!canvas) return;
  switch (_currentState) {
    case ButtonState::Start:
      canvas->ChangeSection(CanvasKingCup::SectionState::Start);
      break;
    case ButtonState::Inprogress:
    case ButtonState::Open:
      canvas->ChangeSection(CanvasKingCup::SectionState::InProgress);
      break;
  }
}

void ButtonKingCup::PlayAddScoreAnim(int amount) {
  engine::Debug::Log("Start rewards object");
  StartCoroutine(SpawnTokens(Ref<ButtonKingCup>(this), amount));
}

engine::Routine ButtonKingCup::SpawnTokens(Ref<ButtonKingCup> self, int amount) {
  // Tests self again after each wait, so the loop ends if the button goes away. An amount of 3
  // gives three tokens 0.15 s apart; zero or less gives none.
  for (int i = 0; i < amount && self; ++i) {
    if (RewardObject* token = self->rewardObjectPool.Spawn()) token->button = self;
    engine::WaitForSeconds gap(0.15f);
    co_await gap;
  }
}

void ButtonKingCup::PlayParticle() {
  if (particle) {
    particle->gameObject()->SetActive(false);
    particle->gameObject()->SetActive(true);
  }
  if (!button) return;
  engine::Transform* t = button->transform();
  // Tokens can land faster than the 0.3 s punch ends. Stopping the running tween and restoring
  // scale one keeps each punch starting from full size, so leftovers do not add up.
  engine::Tweens::Kill(t);
  t->SetLocalScale(engine::Vector3::one());
  engine::Tweens::PunchScale(t, engine::Vector3::one() * 0.15f, 0.3f, 10, 1.0f);
}

void ButtonKingCup::DespawnRewardObject(RewardObject* obj) { rewardObjectPool.Despawn(obj); }
