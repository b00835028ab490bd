#pragma once
// Plugins::Marrowick::Scripts::UI::UIManager (a Marrowick::Singleton): the template screen
// manager. Screens are found by type among the templates registered under "UI/" (loaded once),
// made once under the overlay or camera-space parent and kept.
//
// - OpenUI<T>() opens at once only while no screen is open and the queue is idle; otherwise it
//   queues the open and returns nullptr.
// - The open queue is worked by one routine at a time: it waits until no screen is open, takes
//   the first open, waits 0.2 s (scaled), runs it, waits a frame; when more opens wait and the
//   screen just opened is still open, the routine ends and that screen's close restarts it (the
//   hook is added once per screen and removed when it fires); otherwise it goes on. When the
//   queue runs dry it waits 1 s and clears isProcessingQueue (or goes on when opens arrived).
//   An open that produced no screen (no template) does not stall the queue.
// - Back key: in the late step of every frame in which the back key is held, the back action of
//   the top screen of the back stack runs.
// Main thread only.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "framework/AutoSingleton.h"
#include "framework/template/UICanvas.h"

namespace Plugins::Marrowick::Scripts::UI {

class UIManager : public ::Marrowick::Singleton<UIManager> {
 public:
  static constexpr const char* kResourcesFolder = "UI/";

  std::map<std::type_index, engine::Ref<UICanvas>> uiCanvasPrefab;
  std::deque<std::function<void()>> uiQueue;
  std::vector<engine::Ref<UICanvas>> uiResources;
  bool isProcessingQueue = false;
  std::map<std::type_index, engine::Ref<UICanvas>> uiCanvas;
  engine::Ref<engine::Transform> screenOverlayTF;
  engine::Ref<engine::Transform> screenCameraTF;
  engine::Ref<engine::RectTransform> canvasTF;
  float screenWidth = 0.0f;
  float screenHeight = 0.0f;
  std::vector<std::pair<engine::Ref<UICanvas>, std::function<void()>>> BackActionEvents;
  std::vector<engine::Ref<UICanvas>> backCanvas;

  template <class T>
  T* OpenUI(bool isOverlay = false) {
    if (IsAnyUIOpened() || isProcessingQueue) {
      QueueOpenUI<T>(isOverlay);
      return nullptr;
    }
    return OpenUIInternal<T>(isOverlay);
  }
  template <class T>
  T* OpenUIInternal(bool isOverlay = false) {
    T* ui = GetUI<T>(isOverlay);
    if (!ui) return nullptr;
    ui->Setup();
    ui->Open();
    return ui;
  }
  template <class T>
  void QueueOpenUI(bool isOverlay = false) {
    engine::Ref<UIManager> self(this);
    uiQueue.push_back([self, isOverlay] {
      if (!self) return;
      if (T* ui = self->template OpenUIInternal<T>(isOverlay)) self->HookClose(ui);
    });
    if (!isProcessingQueue) ProcessQueue();
  }
  void QueueActionOpenUI(std::function<void()> action);
  void ProcessQueue();
  void ResetQueue() { uiQueue.clear(); }

  bool IsAnyUIOpened() const;
  template <class T>
  bool IsLoaded() const {
    auto it = uiCanvas.find(typeid(T));
    return it != uiCanvas.end() && it->second;
  }
  template <class T>
  bool IsOpened() const {
    return IsLoaded<T>() && uiCanvas.at(typeid(T))->gameObject()->activeInHierarchy();
  }
  template <class T>
  T* GetUI(bool isOverlay = false) {
    if (!IsLoaded<T>()) {
      T* prefab = GetUIPrefab<T>();
      if (!prefab) {
        engine::Debug::LogErrorFormat("UIManager: no screen template of {} under \"{}\"", engine::ShortTypeName<T>(),
                                      kResourcesFolder);
        return nullptr;
      }
      engine::Transform* parent = isOverlay ? screenOverlayTF.get() : screenCameraTF.get();
      T* made = engine::Instantiate(prefab, parent);
      if (!made) return nullptr;
      uiCanvas[typeid(T)] = made;
    }
    return dynamic_cast<T*>(uiCanvas[typeid(T)].get());
  }
  template <class T>
  T* GetUIPrefab() {
    auto it = uiCanvasPrefab.find(typeid(T));
    if (it != uiCanvasPrefab.end() && it->second) return dynamic_cast<T*>(it->second.get());
    LoadResources();
    for (const auto& r : uiResources)
      if (T* t = dynamic_cast<T*>(r.get())) {
        uiCanvasPrefab[typeid(T)] = r;
        return t;
      }
    return nullptr;
  }
  template <class T>
  void CloseUI() {
    if (IsOpened<T>()) uiCanvas[typeid(T)]->CloseDirectly();
  }
  template <class T>
  void CloseUI(float delayTime) {
    if (IsOpened<T>()) uiCanvas[typeid(T)]->Close(delayTime);
  }
  void CloseAll();
  void CloseAllOverlay();
  void CloseAllScreen();

  UICanvas* BackTopUI() const;
  void AddBackUI(UICanvas* canvas);
  void RemoveBackUI(UICanvas* canvas);
  void PushBackAction(UICanvas* canvas, std::function<void()> action);
  void ClearBackKey() { backCanvas.clear(); }
  void Oninit();

  void LateUpdate() override;

 private:
  void LoadResources();
  void HookClose(UICanvas* ui);
  void CloseWhere(const std::function<bool(UICanvas*)>& keep);
  static engine::Routine QueueRoutine(engine::Ref<UIManager> self);

  bool resourcesLoaded_ = false;
  engine::Coroutine queueRoutine_;
  std::vector<engine::Ref<UICanvas>> hooked_;  // screens whose close restarts the queue
  engine::Ref<UICanvas> lastOpened_;
};

}  // namespace Plugins::Marrowick::Scripts::UI
