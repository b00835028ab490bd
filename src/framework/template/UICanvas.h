#pragma once
// Plugins::Marrowick::Scripts::UI::UICanvas: base of the template screens, made by the template
// UIManager from the templates under "UI/". Open activates the screen and runs InitUI; the close
// steps take it off the back stack, deactivate it (destroying it when IsDestroyOnClose, or always
// for CloseImmediately) and then run OnClose. Setup puts the screen on the back stack and
// registers BackKey as its back action. Main thread only.
#include "engine/core/Core.h"
#include "engine/media/Animator.h"
#include "engine/ui/RectTransform.h"

namespace Plugins::Marrowick::Scripts::UI {

class UICanvas : public engine::MonoBehaviour {
 public:
  bool IsDestroyOnClose = false;
  engine::Ref<engine::RectTransform> m_RectTransform;
  engine::Ref<engine::Animator> m_Animator;
  engine::Event<> OnClose;

  void Start() override;

  virtual void Setup();
  virtual void InitUI() {}
  virtual void BackKey() {}
  virtual void Open();
  virtual void CloseDirectly();
  virtual void CloseImmediately();
  /// CloseDirectly after `delayTime` seconds of scaled time.
  virtual void Close(float delayTime);

 private:
  static engine::Routine CloseLater(engine::Ref<UICanvas> self, float delayTime);
};

}  // namespace Plugins::Marrowick::Scripts::UI
