/*
 * Runs the whole start-up as one static coroutine, while Update only feeds a shader clock. The
 * bar's position lives in i: SetProgress writes it together with the material, Animate tweens it,
 * and the coroutine reads it to decide when the game scene may activate. The coroutine tests its
 * reference to the screen after every wait, because the screen may be destroyed in between.
 */
#include "shell/CanvasLoading.h"

#include "board/LevelDataFragment.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/UnbiasedTime.h"
#include "framework/Variables.h"
#include "monetisation/AdsManager.h"
#include "passengers/TransportCenter.h"
#include "player/DataManager.h"
#include "scenes/SceneNames.h"
#include "services/FirebaseManager.h"
#include "shell/GrandManager.h"

namespace {
const int kUnScaleTimeId = engine::Shader::PropertyToID("_UnScaleTime");
}

void CanvasLoading::Awake() {
  UICanvasPrime::Awake();
  // The game scene later loads as the only scene, which would otherwise destroy this screen
  // halfway through its own routine.
  DontDestroyOnLoad(gameObject());
}

void CanvasLoading::Start() { StartCoroutine(StartRoutine(engine::Ref<CanvasLoading>(this))); }

void CanvasLoading::Update() {
  engine::Shader::SetGlobalFloat(kUnScaleTimeId, static_cast<float>(engine::Time::unscaledTime));
}

void CanvasLoading::SetProgress(float value) {
  i = value;
  if (mat) mat->SetFloat(Variables::FLOAT, value);
}

void CanvasLoading::Animate(float to, float duration, engine::Ease ease) {
  // Stops the previous run, so two tweens never write i at once. The new one starts from the
  // current value: a bar at 0.7 goes from 0.7 to 1.
  progressTween_.Kill();
  engine::Ref<CanvasLoading> self(this);
  progressTween_ = engine::Tweens::Float(i, to, duration, [self](float v) {
                     if (self) self->SetProgress(v);
                   }).SetEase(ease);
}

engine::Routine CanvasLoading::StartRoutine(engine::Ref<CanvasLoading> self) {
  // The key test keeps the first stored value on all later launches.
  if (!engine::PlayerPrefs::HasKey(kLoadTimeKey))
    engine::PlayerPrefs::SetFloat(kLoadTimeKey, static_cast<float>(UnbiasedTime::TrueDateTime().Second()));
  self->mat = self->fillMaterial;
  self->SetProgress(0.0f);

  engine::WaitUntil saved([] { return DataManager::ins && DataManager::ins->IsDoneLoadData(); });
  co_await saved;
  if (!self) co_return;
  for (int k = 0; k < 3; ++k) {
    engine::NextFrame frame;
    co_await frame;
    if (!self) co_return;
  }

  self->SetProgress(0.0f);
  engine::SceneManager::LoadSceneAsync(velorim::scenes::kLobbyScene, engine::LoadSceneMode::Additive);
  self->Animate(1.0f, 8.62f, engine::Ease::OutSine);

  engine::WaitUntil booted([] { return AdsManager::Ins && AdsManager::Ins->IsAdsSetupDone(); });
  co_await booted;
  if (!self) co_return;

  self->Animate(1.0f, 0.62f, engine::Ease::InSine);
  std::shared_ptr<engine::SceneLoadOperation> game =
      engine::SceneManager::LoadSceneAsync(velorim::scenes::kGameScene, engine::LoadSceneMode::Single);
  // Holds the loaded scene back so that the switch cannot happen before the bar is nearly full.
  game->allowSceneActivation = false;
  // Also ends when the screen is gone, since i would then never reach the mark.
  engine::WaitUntil full([self] { return !self || self->i > 0.99f; });
  co_await full;
  if (!self) co_return;
  game->allowSceneActivation = true;

  engine::WaitUntil managers(
      [] { return GrandManager::ins && Game::Scripts::Bus::TransportCenter::cur && LevelDataFragment::cur; });
  co_await managers;
  if (!self) co_return;
  engine::NextFrame first;
  co_await first;
  if (!self) co_return;
  if (AdsManager::Ins) AdsManager::Ins->DropAOA();
  for (int k = 0; k < 2; ++k) {
    engine::NextFrame frame;
    co_await frame;
    if (!self) co_return;
  }

  // Example: started at 12.0 s, the wait gives up at the first check after 14.0 s, so an invalid
  // clock cannot block the start for good.
  const double limit = engine::Time::time + 2.0;
  engine::WaitUntil clock([limit] { return UnbiasedTime::IsValidTime() || engine::Time::time > limit; });
  co_await clock;
  if (!self) co_return;

  if (GrandManager::ins) {
    // Without level data the player goes to the home screen.
    if (LevelDataFragment::cur && LevelDataFragment::cur->IsBabySitLevel())
      GrandManager::ins->InitLevel();
    else
      GrandManager::ins->InitHome();
  }
  if (FirebaseManager::Ins) FirebaseManager::Ins->OnSetUserProperty();
  engine::NextFrame last;
  co_await last;
  if (!self) co_return;
  IsDoneLoading = true;
  engine::Debug::Log("Loading done");
  Destroy(self->gameObject());
}
