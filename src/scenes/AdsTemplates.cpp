// Templates of the advertising and pass screens: the no-advertisement notice above a rewarded
// button, and the notice shown after a VIP pass is bought.
#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "monetisation/CanvasNoAdsAvailableNoff.h"
#include "monetisation/CanvasVipNoffGift.h"
#include "scenes/Scenes.h"

namespace velorim::scenes {

using engine::GameObject;
using engine::RectTransform;

void RegisterAdsTemplates() {
  // A full-screen layer of the screen canvas's reference size, holding the notice; the notice
  // never takes a tap.
  engine::Templates::Register(kNoAdsNoffTemplate, [](GameObject& root) {
    auto* screen = root.AddComponent<CanvasNoAdsAvailableNoff>();
    screen->canvasObj = &root;
    GameObject* full = GameObject::CreateWith<RectTransform>("FullScreen", root.transform());
    auto* fullRect = full->GetComponent<RectTransform>();
    fullRect->SetSizeDelta({1080, 1920});
    screen->canvasRect = fullRect;
    GameObject* notice = GameObject::CreateWith<RectTransform>("Notice", full->transform());
    auto* noticeRect = notice->GetComponent<RectTransform>();
    noticeRect->SetSizeDelta({620, 120});
    notice->AddComponent<engine::Image>()->sprite = "Noff_NoAdsAvailable";
    auto* group = notice->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.0f;
    group->interactable = false;
    group->blocksRaycasts = false;
    screen->outOfSlotNoffObject = notice;
    screen->outOfSlotNoffRect = noticeRect;
    screen->outOfSlotCg = group;
    screen->outOfSlotMoveOffset = 60.0f;
  });

  // The VIP gift notice: a shaded full screen with one panel per pass and a close button.
  engine::Templates::Register(kVipNoffGiftTemplate, [](GameObject& root) {
    auto* c = root.AddComponent<engine::Canvas>();
    c->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    c->overrideSorting = true;
    c->sortingOrder = 45;
    GameObject* full = GameObject::CreateWith<RectTransform>("Full", root.transform());
    auto* fullRect = full->GetComponent<RectTransform>();
    fullRect->SetAnchors({0, 0}, {1, 1});
    fullRect->SetSizeDelta({0, 0});
    full->AddComponent<engine::Image>()->color = {0, 0, 0, 0.6f};
    auto* screen = root.AddComponent<CanvasVipNoffGift>();
    screen->canvasObj = &root;
    screen->canvas = c;
    screen->canvasGroup = root.AddComponent<engine::CanvasGroup>();
    for (const char* name : {"Gift3", "Gift7", "Gift15"}) {
      GameObject* panel = GameObject::CreateWith<RectTransform>(name, full->transform());
      panel->GetComponent<RectTransform>()->SetSizeDelta({880, 900});
      panel->AddComponent<engine::Image>()->sprite = std::string("Vip") + name;
      screen->gifPanel.emplace_back(panel);
    }
    GameObject* close = GameObject::CreateWith<RectTransform>("Close", full->transform());
    auto* closeRect = close->GetComponent<RectTransform>();
    closeRect->SetAnchoredPosition({0, -560});
    closeRect->SetSizeDelta({420, 140});
    close->AddComponent<engine::Image>()->color = {0.25f, 0.75f, 0.3f, 1};
    engine::Ref<CanvasVipNoffGift> self(screen);
    close->AddComponent<engine::Button>()->onClick += [self] {
      if (self) self->OnClickClose();
    };
  });
}

}  // namespace velorim::scenes
