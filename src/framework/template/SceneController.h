#pragma once
// Marrowick::Scripts::Utilities::SceneController (a Marrowick::Singleton): replaces the running
// scene by another, loaded in the background with its activation held until the load reaches
// 0.9, with a callback before (OnLoading) and after (OnComplete). A second change while one runs
// is ignored; an unknown scene name is logged and ends the change. The routine runs on this
// object: keep it across scene loads (DontDestroyOnLoad) for OnComplete to be reached.
#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "framework/AutoSingleton.h"

namespace Marrowick::Scripts::Utilities {

class SceneController : public ::Marrowick::Singleton<SceneController> {
 public:
  int ease = 0;
  engine::Ref<engine::Component> sceneTransition;
  std::string currentSceneName = "Loading";
  bool isLoadingNewScene = false;

  void ChangeScene(const std::string& sceneName, std::function<void()> OnComplete = nullptr,
                   std::function<void()> OnLoading = nullptr);
  void LoadCurrentScene(std::function<void()> OnComplete = nullptr);

 private:
  static engine::Routine ChangeRoutine(engine::Ref<SceneController> self, std::string sceneName,
                                       std::function<void()> OnComplete, std::function<void()> OnLoading);
};

}  // namespace Marrowick::Scripts::Utilities
