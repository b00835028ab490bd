/*
 * Runs a scene change as one coroutine, which ChangeScene starts unless isLoadingNewScene is set.
 * LoadCurrentScene sends the active scene's name down the same path. The routine holds activation
 * until the load is nearly done, then waits for the new scene to report itself loaded before it
 * stores the name.
 */
#include "framework/template/SceneController.h"

namespace Marrowick::Scripts::Utilities {

void SceneController::ChangeScene(const std::string& sceneName, std::function<void()> OnComplete,
                                  std::function<void()> OnLoading) {
  if (isLoadingNewScene) return;
  StartCoroutine(
      ChangeRoutine(engine::Ref<SceneController>(this), sceneName, std::move(OnComplete), std::move(OnLoading)));
}

void SceneController::LoadCurrentScene(std::function<void()> OnComplete) {
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  std::string name = active ? active->name() : std::string();
  ChangeScene(name, std::move(OnComplete));
  currentSceneName = name;
}

// Parameters taken by value live in the coroutine frame, so the name and callbacks outlast the
// caller's arguments across the waits.
engine::Routine SceneController::ChangeRoutine(engine::Ref<SceneController> self, std::string sceneName,
                                               std::function<void()> OnComplete, std::function<void()> OnLoading) {
  if (OnLoading) OnLoading();
  self->isLoadingNewScene = true;
  auto op = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Single);
  if (!op) {
    engine::Debug::LogErrorFormat("SceneController: the scene '{}' cannot be loaded", sceneName);
    self->isLoadingNewScene = false;
    co_return;
  }
  op->allowSceneActivation = false;
  engine::WaitUntil ready([op] { return op->progress() >= 0.9f; });
  co_await ready;
  // The controller can be destroyed during a wait, so self is tested again after each one.
  if (!self) co_return;
  op->allowSceneActivation = true;
  engine::OperationAwaiter loaded{op};
  co_await loaded;
  if (!self) co_return;
  engine::WaitUntil valid([sceneName] {
    engine::Scene* s = engine::SceneManager::GetSceneByName(sceneName);
    return s != nullptr && s->isLoaded();
  });
  co_await valid;
  if (!self) co_return;
  self->currentSceneName = sceneName;
  // The flag is still set here, so a ChangeScene made inside OnComplete is ignored.
  if (OnComplete) OnComplete();
  self->isLoadingNewScene = false;
}

}  // namespace Marrowick::Scripts::Utilities
