#pragma once
// PopChatBox: a chat bubble. Enabled: its tween killed and the bubble hidden. Pop: click sound,
// shown, scaled 0 to 1 in 0.24 s (out-sine); at the next press of the primary pointer button
// anywhere it scales back to 0 in 0.24 s and hides. OnClickChest pops it.
#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"

class PopChatBox : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::GameObject> popObject;
  engine::Ref<engine::RectTransform> popRect;

  void OnEnable() override;
  void Pop();
  void OnClickChest() { Pop(); }
  /// The bubble is showing.
  bool IsShowing() const { return popObject && popObject->activeSelf(); }

 private:
  void KillTween();
};
