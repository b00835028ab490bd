// Templates of the advertising screens: the no-advertisement notice above a rewarded button.
#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "monetisation/CanvasNoAdsAvailableNoff.h"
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
}

}  // namespace velorim::scenes
