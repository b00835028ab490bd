// Templates of the offer pop-ups over the home screen: a shaded full screen, one main panel that
// slides in and out, the packs' price buttons and a close button; and the home screen's offer
// buttons with the remove-ads and starter variants and their sale countdowns.
#include <functional>

#include "engine/core/Core.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "monetisation/CanvasHappyBirthdayOffer.h"
#include "monetisation/CanvasOfferHalloween.h"
#include "monetisation/CanvasOfferNeverGiveUp.h"
#include "monetisation/CanvasOfferRemoveAdsBundle.h"
#include "monetisation/CanvasOfferRemoveAdsPack.h"
#include "monetisation/CanvasOfferStarter.h"
#include "monetisation/HomeNGUButtonNukeTimer.h"
#include "monetisation/IAPButtonPro.h"
#include "monetisation/IAPPrime.h"
#include "monetisation/RemoveAdsSaleCountdownDisplay.h"
#include "monetisation/StarterOfferSaleCountDownDisplay.h"
#include "scenes/Scenes.h"
#include "scenes/TemplateNodes.h"
#include "shell/CanvasHome.h"

namespace velorim::scenes {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Templates;
using engine::Vector2;

constexpr Vector2 kCentre{0.5f, 0.5f};

/// The shared frame: shade, fading group, main panel with a picture and a close button.
template <class T>
T* OfferRoot(GameObject& root, const char* sprite, GameObject*& panel) {
  GameObject* full = nullptr;
  auto* screen = ScreenRoot<T>(root, 40, full);
  full->AddComponent<engine::Image>()->color = kShade;
  // The group goes on the root, above both the shade and the panel, so one alpha value covers the
  // whole pop-up; on the panel it would leave the shade at full strength.
  screen->canvasGroup = root.AddComponent<engine::CanvasGroup>();
  panel = Node("MainPanel", full, kCentre, {0, 0}, {900, 1200});
  auto* image = panel->AddComponent<engine::Image>();
  image->sprite = sprite;
  image->color = kPanel;
  screen->mainPanelObject = panel;
  screen->mainPanelRect = panel->GetComponent<RectTransform>();
  GameObject* close = ButtonNode("Close", panel, {1, 1}, {-60, -60}, {100, 100}, nullptr, kRed);
  // The lambda lives on in the button after this function returns, so it keeps a Ref by value and
  // tests it at each tap rather than using the raw screen pointer.
  engine::Ref<T> self(screen);
  close->GetComponent<engine::Button>()->onClick += [self] {
    if (self) self->OnClickExit();
  };
  return screen;
}

/// A price button of one product; a tap calls `onTap` with the button.
IAPButtonPro* PriceButton(const char* name, GameObject* parent, Vector2 pos, const char* productId,
                          std::function<void(IAPButtonPro*)> onTap) {
  GameObject* buy = ButtonNode(name, parent, {0.5f, 0.5f}, pos, {520, 140}, nullptr, kGreen);
  auto* price = buy->AddComponent<IAPButtonPro>();
  price->id = productId;
  price->priceText = Label("Price", buy, kCentre, {0, 0}, {480, 120}, nullptr, 48);
  engine::Ref<IAPButtonPro> ref(price);
  // Both captures are copies, since `onTap` is a parameter that ends with this call. An empty
  // function is tolerated and makes a tap do nothing.
  buy->GetComponent<engine::Button>()->onClick += [ref, onTap] {
    if (ref && onTap) onTap(ref.get());
  };
  return price;
}

/// A panel of a panel group (hidden until the pop-up picks it).
GameObject* Variant(const char* name, GameObject* parent, const char* sprite) {
  // The middle of a variant is 100 above the panel's, so a child at y -300 ends up at -200 in the
  // panel. Nodes placed straight on the panel, such as the mini button at -480, don't get this
  // shift.
  GameObject* g = Node(name, parent, kCentre, {0, 100}, {860, 700});
  g->AddComponent<engine::Image>()->sprite = sprite;
  g->SetActive(false);
  return g;
}

/// A countdown label: its term's translation holds "{0}" where the clock goes.
engine::Text* CountdownLabel(const char* name, GameObject* parent, Vector2 pos) {
  engine::Text* t = Label(name, parent, kCentre, pos, {700, 80}, "OFFER_SALE_ENDS_IN", 44);
  t->gameObject()->SetActive(false);
  return t;
}

// Binds a screen and one of its member functions into the plain callback that PriceButton wants. T
// is deduced from both arguments, so the handler has to be declared in the screen's own class: one
// inherited from a base has the base's member pointer type and won't compile here.
template <class T>
std::function<void(IAPButtonPro*)> Tap(T* screen, void (T::*handler)(IAPButtonPro*)) {
  engine::Ref<T> self(screen);
  return [self, handler](IAPButtonPro* b) {
    if (self) (self.get()->*handler)(b);
  };
}

// The normal and flash sale variants lie on the same spot of the panel and both start hidden. The
// mini button belongs to the panel itself, so switching variants doesn't touch it and it is
// switched off separately.
void BuildStarter(GameObject& root) {
  GameObject* panel = nullptr;
  auto* s = OfferRoot<CanvasOfferStarter>(root, "offer_starter", panel);
  GameObject* normal = Variant("Normal", panel, "offer_starter_normal");
  GameObject* flash = Variant("FlashSale", panel, "offer_starter_flash_sale");
  s->normalPanelObject = normal;
  // The position in this list identifies the variant: 0 is normal, 1 is flash sale.
  // `starter_panels` on the home button is filled in the same order, so change both together.
  s->go_panels = {normal, flash};
  auto tap = Tap(s, &CanvasOfferStarter::OnClickIapButton);
  s->normalIapButtonPro = PriceButton("BuyStarter", normal, {0, -300}, IAPPrime::STARTER_PACK, tap);
  PriceButton("BuyFlashSale", flash, {0, -300}, IAPPrime::STARTER_PACK_FLASHSALE, tap);
  s->miniIapButtonPro = PriceButton("BuyMini", panel, {0, -480}, IAPPrime::STARTER_PACK_MINI, tap);
  s->miniIapButtonPro->gameObject()->SetActive(false);
  s->txt_flashSale = CountdownLabel("FlashSaleCountdown", flash, {0, 300});
  s->timeLeftText = Label("MiniTimeLeft", panel, kCentre, {0, -560}, {500, 60}, nullptr, 36);
  // The old price and the slash share the point (0, -190), so the 6 high line runs through the
  // middle of the 60 high text. The label ends at -220, 10 above the top of the buy button at
  // -230.
  s->slashedText = Label("OldPrice", flash, kCentre, {0, -190}, {300, 60}, nullptr, 36);
  s->slashRect = Node("Slash", flash, kCentre, {0, -190}, {300, 6})->GetComponent<RectTransform>();
  s->minSlashWidth = 20.0f;
  s->saleCountdownDisplay = root.AddComponent<StarterOfferSaleCountDownDisplay>();
}

void BuildNeverGiveUp(GameObject& root) {
  GameObject* panel = nullptr;
  auto* s = OfferRoot<CanvasOfferNeverGiveUp>(root, "offer_never_give_up", panel);
  s->timeLeftText = Label("TimeLeft", panel, kCentre, {0, 360}, {600, 80}, nullptr, 48);
  s->iapButtonPro =
      PriceButton("Buy", panel, {0, -300}, IAPPrime::NEVER_GIVE_UP, Tap(s, &CanvasOfferNeverGiveUp::OnClickIapButton));
}

void BuildRemoveAdsPack(GameObject& root) {
  GameObject* panel = nullptr;
  auto* s = OfferRoot<CanvasOfferRemoveAdsPack>(root, "offer_remove_ads", panel);
  auto tap = Tap(s, &CanvasOfferRemoveAdsPack::OnClickIapButton);
  GameObject* normal = Variant("Normal", panel, "offer_remove_ads_normal");
  GameObject* sale = Variant("Sale", panel, "offer_remove_ads_sale");
  GameObject* super = Variant("Supersale", panel, "offer_remove_ads_super_sale");
  // Same order as `removeAds_panels` on the home button: 0 normal, 1 sale, 2 super sale. Each
  // variant has a button for its own product, so the panel that is shown decides which product a
  // tap is for.
  s->go_panels = {normal, sale, super};
  s->iapButtonPro = PriceButton("Buy", normal, {0, -300}, IAPPrime::REMOVE_ADS, tap);
  PriceButton("BuySale", sale, {0, -300}, IAPPrime::REMOVE_ADS_SALE, tap);
  PriceButton("BuySuperSale", super, {0, -300}, IAPPrime::REMOVE_ADS_SUPER_SALE, tap);
  s->txt_sale = CountdownLabel("SaleCountdown", sale, {0, 300});
  s->txt_superSale = CountdownLabel("SuperSaleCountdown", super, {0, 300});
  s->saleCountdownDisplay = root.AddComponent<RemoveAdsSaleCountdownDisplay>();
}

void BuildRemoveAdsBundle(GameObject& root) {
  GameObject* panel = nullptr;
  auto* s = OfferRoot<CanvasOfferRemoveAdsBundle>(root, "offer_remove_ads_bundle", panel);
  s->iapButtonPro = PriceButton("Buy", panel, {0, -300}, IAPPrime::REMOVE_ADS_BUNDLE,
                                Tap(s, &CanvasOfferRemoveAdsBundle::OnClickIapButton));
}

// Nine offers in three groups of three. A step is visible only when its own object and its group's
// panel are both active, and both levels start hidden, so showing an offer takes two activations.
void BuildHalloween(GameObject& root) {
  GameObject* panel = nullptr;
  auto* s = OfferRoot<CanvasOfferHalloween>(root, "offer_event", panel);
  auto tap = Tap(s, &CanvasOfferHalloween::OnClickIapButton);
  s->mainEventPanelObject = Variant("EventPanel", panel, "offer_event_main");
  s->defaultEventPanelObject = Variant("DefaultPanel", panel, "offer_event_default");
  s->subDefaultEventPanelObject = Variant("SubDefaultPanel", panel, "offer_event_sub_default");
  // Holds pointers to the screen's vectors, not copies, so that the loop below fills the screen's
  // own lists. `ids` gives the order of the steps within the group.
  struct Group {
    GameObject* parent;
    std::vector<engine::Ref<GameObject>>* panels;
    std::vector<engine::Ref<IAPButtonPro>>* buttons;
    const char* ids[3];
  };
  const Group groups[] = {
      {s->mainEventPanelObject.get(),
       &s->offerPanelObjects,
       &s->offerIapButtons,
       {IAPPrime::EVENT_1, IAPPrime::EVENT_2, IAPPrime::EVENT_3}},
      {s->defaultEventPanelObject.get(),
       &s->defaultEventPanelObjects,
       &s->defaultEventIapButtons,
       {IAPPrime::DEFAULT_EVENT_1, IAPPrime::DEFAULT_EVENT_2, IAPPrime::DEFAULT_EVENT_3}},
      {s->subDefaultEventPanelObject.get(),
       &s->subDefaultEventPanelObjects,
       &s->subDefaultEventIapButtons,
       {IAPPrime::DEFAULT_EVENT_4, IAPPrime::DEFAULT_EVENT_5, IAPPrime::DEFAULT_EVENT_6}},
  };
  for (const Group& g : groups)
    for (const char* id : g.ids) {
      // The two lists of a group stay parallel: DEFAULT_EVENT_2, for instance, ends at index 1 of
      // both `defaultEventPanelObjects` and `defaultEventIapButtons`. The steps of a group lie on
      // the same spot, so two active ones would overlap.
      GameObject* step = Node(id, g.parent, kCentre, {0, 0}, {860, 700});
      step->SetActive(false);
      g.panels->emplace_back(step);
      g.buttons->emplace_back(PriceButton("Buy", step, {0, -300}, id, tap));
    }
}

// The three single packs sit on the panel and stay whichever variant is shown; the button for the
// whole set exists twice, once in each variant, with its own product and handler.
void BuildHappyBirthday(GameObject& root) {
  GameObject* panel = nullptr;
  auto* s = OfferRoot<CanvasHappyBirthdayOffer>(root, "offer_puzzle_break", panel);
  s->normalPanelObject = Variant("Normal", panel, "offer_puzzle_break_normal");
  s->discountPanelObject = Variant("Discount", panel, "offer_puzzle_break_discount");
  // The discount panel must exist before this line, since the countdown, the old price and the
  // slash are made its children and so appear and vanish with it.
  s->timeLeftText = Label("TimeLeft", s->discountPanelObject.get(), kCentre, {0, 300}, {600, 80}, nullptr, 44);
  s->slashedText = Label("OldPrice", s->discountPanelObject.get(), kCentre, {0, -190}, {300, 60}, nullptr, 36);
  s->slashRect =
      Node("Slash", s->discountPanelObject.get(), kCentre, {0, -190}, {300, 6})->GetComponent<RectTransform>();
  s->minSlashWidth = 20.0f;
  using Handler = void (CanvasHappyBirthdayOffer::*)(IAPButtonPro*);
  const struct {
    const char* name;
    GameObject* parent;
    Vector2 pos;
    const char* id;
    Handler handler;
  } buttons[] = {
      {"BuyPack1",
       panel,
       {-280, -420},
       IAPPrime::HAPPY_ST_BIRTHDAY_1,
       &CanvasHappyBirthdayOffer::OnClickBuyHappyPack_1},
      {"BuyPack2", panel, {0, -420}, IAPPrime::HAPPY_ST_BIRTHDAY_2, &CanvasHappyBirthdayOffer::OnClickBuyHappyPack_2},
      {"BuyPack3", panel, {280, -420}, IAPPrime::HAPPY_ST_BIRTHDAY_3, &CanvasHappyBirthdayOffer::OnClickBuyHappyPack_3},
      {"BuyAll",
       s->normalPanelObject.get(),
       {0, -300},
       IAPPrime::HAPPY_ST_BIRTHDAY_ALL,
       &CanvasHappyBirthdayOffer::OnClickBuyHappyPack_All},
      {"BuyAllSale",
       s->discountPanelObject.get(),
       {0, -300},
       IAPPrime::HAPPY_ST_BIRTHDAY_SALE,
       &CanvasHappyBirthdayOffer::OnClickBuyHappyPack_All_Sale},
  };
  // Row order becomes list order: the single packs are at 0 to 2, the whole set at 3 and its sale
  // version at 4, so inserting a row shifts the ones after it.
  for (const auto& b : buttons)
    s->allIapButtonProList.emplace_back(PriceButton(b.name, b.parent, b.pos, b.id, Tap(s, b.handler)));
}

}  // namespace

// Has to run before AddHomePuzzleBreakButton, which reads `happyBirthdayButtonObject` and silently
// skips the pack's countdown when it is null.
void AddHomeOfferButtons(CanvasHome* home, GameObject* parent) {
  GameObject* column = Node("OfferButtons", parent, {0, 0.5f}, {110, -30}, {180, 1200});
  MakeHomeColumn(column);
  // `slot` points at the home screen's own field, so the loop fills the fields that the rest of
  // this function then uses; the code after the loop can't move above it.
  const struct {
    const char* name;
    engine::Ref<GameObject>* slot;
  } buttons[] = {
      {"NoAdsOffer", &home->noAdsButtonObject},
      {"StarterOffer", &home->starterPackButtonObject},
      {"RemoveAdsBundle", &home->removeAdsBundleButtonObject},
      {"NeverGiveUp", &home->neverGiveUpButtonObject},
      {"EventPack", &home->halloweenPackButtonObject},
      {"PuzzleBreakPack", &home->happyBirthdayButtonObject},
  };
  // Centres go 500, 310, 120, -70, -260 and -450. A step of 190 leaves 30 between buttons 160
  // high, and the last one ends at -530, inside the column's lower edge at -600.
  float y = 500;
  for (const auto& b : buttons) {
    GameObject* g = ButtonNode(b.name, column, {0.5f, 0.5f}, {0, y}, {160, 160}, nullptr, kOrange);
    g->SetActive(false);
    *b.slot = g;
    y -= 190;
  }
  home->neverGiveUpButtonObject->AddComponent<HomeNGUButtonNukeTimer>();
  for (int i = 0; i < 3; ++i)
    home->eventIconObject.emplace_back(
        Node("Icon", home->halloweenPackButtonObject.get(), kCentre, {0, 0}, {120, 120}));
  // The remove-ads and starter variants on their buttons, each with its sale countdown.
  for (const char* name : {"Normal", "Sale", "Supersale"})
    home->removeAds_panels.emplace_back(Node(name, home->noAdsButtonObject.get(), kCentre, {0, 0}, {160, 160}));
  for (const char* name : {"Normal", "FlashSale"})
    home->starter_panels.emplace_back(Node(name, home->starterPackButtonObject.get(), kCentre, {0, 0}, {160, 160}));
  auto* removeAds = home->noAdsButtonObject->AddComponent<RemoveAdsSaleCountdownDisplay>();
  removeAds->anyOfferCountdownText = CountdownLabel("SaleCountdown", home->noAdsButtonObject.get(), {0, -95});
  // Despite its general name this field holds the remove-ads display; the starter's goes to
  // `starterCountdownDisplay`.
  home->saleCountdownDisplay = removeAds;
  auto* starter = home->starterPackButtonObject->AddComponent<StarterOfferSaleCountDownDisplay>();
  starter->saleCountdownText = CountdownLabel("SaleCountdown", home->starterPackButtonObject.get(), {0, -95});
  home->starterCountdownDisplay = starter;
}

// The builders are private to this file, so these names are the way to reach them. Each name
// equals the screen class its builder gives to OfferRoot, and a new offer needs both a builder and
// a line here.
void RegisterOfferTemplates() {
  Templates::Register("CanvasOfferStarter", BuildStarter);
  Templates::Register("CanvasOfferNeverGiveUp", BuildNeverGiveUp);
  Templates::Register("CanvasOfferRemoveAdsPack", BuildRemoveAdsPack);
  Templates::Register("CanvasOfferRemoveAdsBundle", BuildRemoveAdsBundle);
  Templates::Register("CanvasOfferHalloween", BuildHalloween);
  Templates::Register("CanvasHappyBirthdayOffer", BuildHappyBirthday);
}

}  // namespace velorim::scenes
