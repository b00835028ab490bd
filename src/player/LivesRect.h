#pragma once
// LivesRect: the lives widget of the top bar: the lives count (or the unlimited-lives icon), the
// time to the next life, and a "+" button that opens the get-more-lives dialog. The top bar calls
// UpdateDisplay after every change of lives and every 0.25 s.
//
// UpdateDisplay(data) (nothing without a wallet): infinity icon iff unlimited lives are active,
// the count text otherwise; "+" shown (and the widget at rectWithPlusSize) while not unlimited and
// lives < 5, else rectBaseSize; countdown = the wallet's cooldown text, or empty.
// Btn_GetMoreLives: nothing while lives are full or unlimited; else click sound and the dialog.
#include "engine/core/Core.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class ResourcesDataFragment;

class LivesRect : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Text> txt_amount;
  engine::Ref<engine::Text> txt_coolDown;
  engine::Ref<engine::GameObject> obj_addLives;
  engine::Ref<engine::RectTransform> rt;
  engine::Vector2 rectWithPlusSize{340, 110};
  engine::Vector2 rectBaseSize{280, 110};
  engine::Ref<engine::GameObject> img_infinity;

  void Awake() override;
  void UpdateDisplay(ResourcesDataFragment* data);
  void SetPlusIcon(bool isOn);
  void Btn_GetMoreLives();
};
