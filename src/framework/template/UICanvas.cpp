/*
 * A screen registers with UIManager in Setup and is shown by Open; both direct closing paths take
 * it off the manager's back list before hiding it. CloseDirectly destroys the object only if
 * IsDestroyOnClose is set, CloseImmediately regardless.
 */
#include "framework/template/UICanvas.h"

#include "framework/template/UIManager.h"

namespace Plugins::Marrowick::Scripts::UI {

void UICanvas::Start() { m_RectTransform = dynamic_cast<engine::RectTransform*>(transform()); }

void UICanvas::Setup() {
  UIManager* m = UIManager::Ins();
  m->AddBackUI(this);
  engine::Ref<UICanvas> self(this);
  // The action may outlast the screen, so it checks a Ref instead of using a bare pointer.
  m->PushBackAction(this, [self] {
    if (self) self->BackKey();
  });
}

void UICanvas::Open() {
  gameObject()->SetActive(true);
  InitUI();
}

void UICanvas::CloseDirectly() {
  UIManager::Ins()->RemoveBackUI(this);
  gameObject()->SetActive(false);
  if (IsDestroyOnClose) Destroy(gameObject());
  OnClose();
}

void UICanvas::CloseImmediately() {
  UIManager::Ins()->RemoveBackUI(this);
  gameObject()->SetActive(false);
  Destroy(gameObject());
  OnClose();
}

engine::Routine UICanvas::CloseLater(engine::Ref<UICanvas> self, float delayTime) {
  engine::WaitForSeconds wait(delayTime);
  co_await wait;
  // The screen may have been destroyed during the wait.
  if (!self) co_return;
  self->CloseDirectly();
}

void UICanvas::Close(float delayTime) {
  // Run on the manager: a routine on the screen itself would not survive its own deactivation.
  UIManager::Ins()->StartCoroutine(CloseLater(engine::Ref<UICanvas>(this), delayTime));
}

}  // namespace Plugins::Marrowick::Scripts::UI
