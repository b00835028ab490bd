/*
 * Works off queued screen opens one at a time in a coroutine and answers the back key. Opens wait
 * in uiQueue, QueueRoutine takes them in order, and HookClose ties a screen's OnClose to
 * ProcessQueue so the routine can start again. While isProcessingQueue is set, OpenUI queues
 * instead of opening at once. For the back key, backCanvas decides which screen is on top and
 * BackActionEvents holds what that screen does.
 */
#include "framework/template/UIManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace Plugins::Marrowick::Scripts::UI {

void UIManager::LoadResources() {
  if (resourcesLoaded_) return;
  // Set before the loop, so templates are listed once even when none is found.
  resourcesLoaded_ = true;
  for (const std::string& name : engine::Templates::List(kResourcesFolder)) {
    engine::GameObject* prefab = engine::Templates::Prefab(name);
    if (auto* canvas = prefab ? prefab->GetComponent<UICanvas>() : nullptr) uiResources.emplace_back(canvas);
  }
}

bool UIManager::IsAnyUIOpened() const {
  return std::any_of(uiCanvas.begin(), uiCanvas.end(),
                     [](const auto& e) { return e.second && e.second->gameObject()->activeInHierarchy(); });
}

void UIManager::QueueActionOpenUI(std::function<void()> action) {
  uiQueue.push_back(std::move(action));
  if (!isProcessingQueue) {
    isProcessingQueue = true;
    ProcessQueue();
  }
}

void UIManager::ProcessQueue() {
  if (queueRoutine_.IsRunning()) return;  // one queue routine at a time
  queueRoutine_ = StartCoroutine(QueueRoutine(engine::Ref<UIManager>(this)));
}

void UIManager::HookClose(UICanvas* ui) {
  lastOpened_ = ui;
  for (const auto& h : hooked_)
    if (h.get() == ui) return;  // hooked once
  hooked_.emplace_back(ui);
  // Add returns the id only after the handler is built, so the handler reads it through this
  // shared pointer.
  auto id = std::make_shared<engine::Event<>::Id>();
  engine::Ref<UIManager> self(this);
  engine::Ref<UICanvas> screen(ui);
  *id = ui->OnClose.Add([self, screen, id] {
    if (screen) screen->OnClose.Remove(*id);  // unhooked when it fires
    if (!self) return;
    auto& h = self->hooked_;
    h.erase(std::remove_if(h.begin(), h.end(), [&](const auto& r) { return !r || r.get() == screen.get(); }), h.end());
    self->ProcessQueue();
  });
}

engine::Routine UIManager::QueueRoutine(engine::Ref<UIManager> self) {
  for (;;) {
    while (self->IsAnyUIOpened()) {
      engine::NextFrame frame;
      co_await frame;
      if (!self) co_return;
    }
    // A restart from a closing screen can find the flag cleared, so it is raised again here.
    self->isProcessingQueue = true;
    if (!self->uiQueue.empty()) {
      std::function<void()> action = std::move(self->uiQueue.front());
      // Taken out before the pause, so a ResetQueue during the 0.2 s no longer drops this open.
      self->uiQueue.pop_front();
      engine::WaitForSeconds pause(0.2f);
      co_await pause;
      if (!self) co_return;
      // Cleared so that only a screen hooked by this action counts below; without one, the loop
      // goes on and polls IsAnyUIOpened.
      self->lastOpened_ = {};
      if (action) action();
      engine::NextFrame frame;
      co_await frame;
      if (!self) co_return;
      if (!self->uiQueue.empty()) {
        // The close of the screen just opened goes on with the queue.
        if (self->lastOpened_ && self->lastOpened_->gameObject()->activeInHierarchy()) co_return;
        continue;
      }
    }
    // The flag stays set during this second, so an OpenUI call in it is queued and picked up by
    // the next turn of the loop.
    engine::WaitForSeconds tail(1.0f);
    co_await tail;
    if (!self) co_return;
    if (self->uiQueue.empty()) {
      self->isProcessingQueue = false;
      co_return;
    }
  }
}

void UIManager::CloseWhere(const std::function<bool(UICanvas*)>& match) {
  std::vector<engine::Ref<UICanvas>> live;
  for (const auto& [type, c] : uiCanvas)
    if (c && c->gameObject()->activeSelf() && match(c.get())) live.push_back(c);
  // Closing runs OnClose handlers that may change uiCanvas, hence the separate list; each Ref is
  // tested again because an earlier close may have destroyed it.
  for (const auto& c : live)
    if (c) c->CloseDirectly();
}

void UIManager::CloseAll() {
  CloseWhere([](UICanvas*) { return true; });
}

void UIManager::CloseAllOverlay() {
  CloseWhere([this](UICanvas* c) { return screenOverlayTF && c->transform()->parent() == screenOverlayTF.get(); });
}

void UIManager::CloseAllScreen() {
  CloseWhere([this](UICanvas* c) { return screenCameraTF && c->transform()->parent() == screenCameraTF.get(); });
}

UICanvas* UIManager::BackTopUI() const {
  for (auto it = backCanvas.rbegin(); it != backCanvas.rend(); ++it)
    if (*it) return it->get();
  return nullptr;
}

void UIManager::AddBackUI(UICanvas* canvas) {
  // A canvas already listed keeps its place and does not move to the top.
  for (const auto& c : backCanvas)
    if (c.get() == canvas) return;
  backCanvas.emplace_back(canvas);
}

void UIManager::RemoveBackUI(UICanvas* canvas) {
  backCanvas.erase(
      std::remove_if(backCanvas.begin(), backCanvas.end(), [canvas](const auto& c) { return !c || c.get() == canvas; }),
      backCanvas.end());
}

void UIManager::PushBackAction(UICanvas* canvas, std::function<void()> action) {
  BackActionEvents.erase(
      std::remove_if(BackActionEvents.begin(), BackActionEvents.end(), [](const auto& e) { return !e.first; }),
      BackActionEvents.end());
  // The first action registered for a canvas stays; a later one is dropped.
  for (const auto& e : BackActionEvents)
    if (e.first.get() == canvas) return;
  BackActionEvents.emplace_back(engine::Ref<UICanvas>(canvas), std::move(action));
}

void UIManager::Oninit() {
  if (!canvasTF) return;
  engine::Vector3 scale = canvasTF->localScale();
  // Pixels divided by scale give canvas units: 1080 pixels at scale 0.5 make 2160. A zero scale
  // leaves the former size.
  if (scale.x != 0.0f) screenWidth = static_cast<float>(engine::Screen::width()) / scale.x;
  if (scale.y != 0.0f) screenHeight = static_cast<float>(engine::Screen::height()) / scale.y;
}

void UIManager::LateUpdate() {
  if (!engine::Input::GetKey(engine::KeyCode::Escape)) return;
  UICanvas* top = BackTopUI();
  if (!top) return;
  // When the top screen has no entry, the key does nothing; lower screens are not tried.
  for (const auto& e : BackActionEvents)
    if (e.first.get() == top) {
      if (e.second) e.second();
      return;
    }
}

}  // namespace Plugins::Marrowick::Scripts::UI
