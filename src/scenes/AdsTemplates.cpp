// Templates of the advertising and pass screens: the no-advertisement notice above a rewarded
// button, the notice shown after a VIP pass is bought, and the game's own consent pop-up.
#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "monetisation/CDPR_CCPA.h"
#include "monetisation/CanvasNoAdsAvailableNoff.h"
#include "monetisation/CanvasVipNoffGift.h"
#include "scenes/Scenes.h"
#include "scenes/ScreenFill.h"
#include "scenes/TemplateNodes.h"

namespace velorim::scenes {

using engine::GameObject;
using engine::RectTransform;

namespace {

// What one built panel hands back, so that the pop-up's GDPR and CCPA fields can be filled once
// both panels exist.
struct ConsentPanel {
  GameObject* panel;
  engine::Toggle* ageCheck;
  RectTransform* content;
};

// One consent panel: its title, the scrolling terms, the age check box and the three buttons.
ConsentPanel BuildConsentPanel(const char* name, const char* title, const char* terms, GameObject* parent,
                               engine::Ref<CDPR_CCPA> popup) {
  GameObject* panel = Node(name, parent, {0.5f, 0.5f}, {0, 0}, {940, 1500});
  panel->AddComponent<engine::Image>()->color = {1, 1, 1, 1};
  Label("Title", panel, {0.5f, 1}, {0, -90}, {860, 110}, nullptr, 64)->text = title;
  GameObject* scroll = Node("Terms", panel, {0.5f, 0.5f}, {0, 120}, {860, 900});
  scroll->AddComponent<engine::Image>()->color = {0.94f, 0.94f, 0.94f, 1};
  auto* scrollRect = scroll->AddComponent<engine::ScrollRect>();
  scrollRect->horizontal = false;
  GameObject* content = Node("Content", scroll, {0.5f, 1}, {0, 0}, {840, 2400});
  // With the pivot at its top edge the content hangs from the top of the 900-high box, so the
  // terms open at their first line. Being 2400 high, it leaves 1500 to scroll through.
  content->GetComponent<RectTransform>()->SetPivot({0.5f, 1});
  // The label is placed by its middle: 1200 below the top anchor with a height of 2400 makes it
  // cover the content from top to bottom.
  Label("Text", content, {0.5f, 1}, {0, -1200}, {820, 2400}, nullptr, 36)->text = terms;
  scrollRect->content = content->GetComponent<RectTransform>();
  GameObject* age = Node("AgeCheck", panel, {0.5f, 0}, {-330, 420}, {80, 80});
  age->AddComponent<engine::Image>()->color = {0.8f, 0.8f, 0.8f, 1};
  auto* toggle = age->AddComponent<engine::Toggle>();
  GameObject* mark = Node("Checkmark", age, {0.5f, 0.5f}, {0, 0}, {60, 60});
  auto* markImage = mark->AddComponent<engine::Image>();
  markImage->color = {0.2f, 0.6f, 0.3f, 1};
  toggle->graphic = markImage;
  Label("AgeText", panel, {0.5f, 0}, {60, 420}, {680, 80}, nullptr, 36)->text = "I am 16 years or older.";
  // Wires a button to one of the pop-up's member functions. The click holds a Ref and tests it, so
  // a tap after the pop-up is gone does nothing. Both panels bind the same three handlers on one
  // pop-up, so a handler is not told which panel was tapped.
  auto bind = [popup](GameObject* button, void (CDPR_CCPA::*handler)()) {
    button->GetComponent<engine::Button>()->onClick += [popup, handler] {
      if (popup) (popup.get()->*handler)();
    };
  };
  // The button stack is measured up from the panel's bottom edge: Agree covers 215 to 345, No
  // thanks 90 to 190 and the policy link 15 to 85. A taller button therefore needs its neighbours
  // moved.
  GameObject* agree = ButtonNode("Agree", panel, {0.5f, 0}, {0, 280}, {620, 130}, nullptr, {0.25f, 0.75f, 0.3f, 1});
  Label("Label", agree, {0.5f, 0.5f}, {0, 0}, {620, 130}, nullptr)->text = "AGREE";
  bind(agree, &CDPR_CCPA::Btn_Agree);
  GameObject* no = ButtonNode("NoThanks", panel, {0.5f, 0}, {0, 140}, {620, 100}, nullptr, {0.7f, 0.7f, 0.7f, 1});
  Label("Label", no, {0.5f, 0.5f}, {0, 0}, {620, 100}, nullptr, 40)->text = "No, thanks";
  bind(no, &CDPR_CCPA::BtnNoThanks);
  GameObject* policy = ButtonNode("PrivacyPolicy", panel, {0.5f, 0}, {0, 50}, {620, 70}, nullptr, {1, 1, 1, 0});
  Label("Label", policy, {0.5f, 0.5f}, {0, 0}, {620, 70}, nullptr, 34)->text = "Privacy policy";
  bind(policy, &CDPR_CCPA::Btn_Ruler2);
  panel->SetActive(false);
  // Filled by position, so the order must follow the members of ConsentPanel.
  return {panel, toggle, content->GetComponent<RectTransform>()};
}

}  // namespace

// Registers one builder per template name. The lambdas capture nothing and work on the root they
// are given, so two instances share no nodes or click handlers.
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
    // The group starts transparent, so the notice is not seen until its alpha is raised.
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
    // Lower than the consent pop-up's 95, so that pop-up draws over this one when both are open.
    c->sortingOrder = 45;
    GameObject* full = GameObject::CreateWith<RectTransform>("Full", root.transform());
    auto* fullRect = full->GetComponent<RectTransform>();
    // Anchors at opposite corners with a zero size delta stretch the shade to its parent's full
    // size, whatever that is; the no-ads notice above uses a fixed 1080 by 1920 layer instead.
    fullRect->SetAnchors({0, 0}, {1, 1});
    fullRect->SetSizeDelta({0, 0});
    full->AddComponent<engine::Image>()->color = {0, 0, 0, 0.6f};
    auto* screen = root.AddComponent<CanvasVipNoffGift>();
    screen->canvasObj = &root;
    screen->canvas = c;
    screen->canvasGroup = root.AddComponent<engine::CanvasGroup>();
    // The order sets the index in gifPanel: 0 is Gift3, 1 is Gift7 and 2 is Gift15, with sprites
    // named like VipGift3. The panels lie on the same spot and none is hidden here, so choosing
    // the visible one is left to the screen.
    for (const char* name : {"Gift3", "Gift7", "Gift15"}) {
      GameObject* panel = GameObject::CreateWith<RectTransform>(name, full->transform());
      panel->GetComponent<RectTransform>()->SetSizeDelta({880, 900});
      panel->AddComponent<engine::Image>()->sprite = std::string("Vip") + name;
      screen->gifPanel.emplace_back(panel);
    }
    GameObject* close = GameObject::CreateWith<RectTransform>("Close", full->transform());
    auto* closeRect = close->GetComponent<RectTransform>();
    // The panels reach down to -450 and this button's top edge lies at -490, which leaves a gap of
    // 40.
    closeRect->SetAnchoredPosition({0, -560});
    closeRect->SetSizeDelta({420, 140});
    close->AddComponent<engine::Image>()->color = {0.25f, 0.75f, 0.3f, 1};
    engine::Ref<CanvasVipNoffGift> self(screen);
    close->AddComponent<engine::Button>()->onClick += [self] {
      if (self) self->OnClickClose();
    };
  });

  // The consent pop-up: its first child is the pop-up itself (a shaded full screen holding the
  // GDPR and the CCPA panel, both hidden until the set-up picks one).
  engine::Templates::Register(kConsentPopupTemplate, [](GameObject& root) {
    auto* c = root.AddComponent<engine::Canvas>();
    c->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    c->overrideSorting = true;
    c->sortingOrder = 95;
    // The component is added before the panels because their buttons need a handle to it while
    // they are built.
    auto* popup = root.AddComponent<CDPR_CCPA>();
    GameObject* full = GameObject::CreateWith<RectTransform>("Popup", root.transform());
    auto* fullRect = full->GetComponent<RectTransform>();
    fullRect->SetAnchors({0, 0}, {1, 1});
    fullRect->SetSizeDelta({0, 0});
    full->AddComponent<ScreenFill>();
    full->AddComponent<engine::Image>()->color = {0, 0, 0, 0.6f};
    engine::Ref<CDPR_CCPA> self(popup);
    ConsentPanel gdpr = BuildConsentPanel(
        "GDPR", "Your privacy",
        "We and our partners use your device's identifiers to show you personalised advertisements and to "
        "measure how the game is played. You can change your choice at any time in the settings.",
        full, self);
    ConsentPanel ccpa = BuildConsentPanel(
        "CCPA", "Your California privacy rights",
        "California residents may ask us not to sell or share their personal information. Agree to allow "
        "personalised advertisements, or choose No, thanks to opt out.",
        full, self);
    // The panel, toggle and scroll content of one kind must come from the same ConsentPanel; mixed
    // up, the pop-up would hold the age check of a panel that is not on show.
    popup->GDPR = gdpr.panel;
    popup->CCPA = ccpa.panel;
    popup->toggleAgeGDPR = gdpr.ageCheck;
    popup->toggleAgeCCPA = ccpa.ageCheck;
    popup->transContentGDPR = gdpr.content;
    popup->transContentCCPA = ccpa.content;
  });
}

}  // namespace velorim::scenes
