/*
 * Shows the wallet's lives, countdown and plus button, and opens the get-more-lives dialog on a
 * click. Awake must find rt before UpdateDisplay can resize the widget, and Btn_GetMoreLives
 * checks the wallet again, since its state may have changed after the last redraw.
 */
#include "player/LivesRect.h"

#include "engine/ui/Selectable.h"
#include "framework/AudioManager.h"
#include "framework/UIManager.h"
#include "player/CanvasGetMoreLives.h"
#include "player/ResourcesDataFragment.h"

void LivesRect::Awake() {
  rt = GetComponent<engine::RectTransform>();
  engine::Ref<LivesRect> self(this);
  if (auto* b = obj_addLives ? obj_addLives->GetComponent<engine::Button>() : nullptr)
    b->onClick += [self] {
      if (self) self->Btn_GetMoreLives();
    };
}

void LivesRect::UpdateDisplay(ResourcesDataFragment* data) {
  if (!data) return;
  bool unlimited = data->IsUnlimitedLivesActive();
  if (img_infinity) img_infinity->SetActive(unlimited);
  if (txt_amount) {
    txt_amount->gameObject()->SetActive(!unlimited);
    txt_amount->text = std::to_string(data->Lives());
  }
  bool plus = !unlimited && data->Lives() < ResourcesDataFragment::MAX_LIVES;
  // Set here as well because SetPlusIcon is called only when rt was found.
  if (obj_addLives) obj_addLives->SetActive(plus);
  if (rt) SetPlusIcon(plus);
  std::string cooldown;
  // A false result gives empty text, which wipes an old countdown.
  if (txt_coolDown) txt_coolDown->text = data->TryGetLifeCooldownDisplay(cooldown) ? cooldown : std::string();
}

void LivesRect::SetPlusIcon(bool isOn) {
  if (rt) rt->SetSizeDelta(isOn ? rectWithPlusSize : rectBaseSize);
  if (obj_addLives) obj_addLives->SetActive(isOn);
}

void LivesRect::Btn_GetMoreLives() {
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  if (!wallet || wallet->IsLivesFull() || wallet->IsUnlimitedLivesActive()) return;
  AudioManager::Click();
  UIManager::OpenUI<CanvasGetMoreLives>();
}
