// Templates of the shop and of the travel and welcome-back offers, and the home screen's shop and
// offer buttons.
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/media/Particles.h"
#include "engine/media/Skeletal.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "framework/LocalizeStringFormatter.h"
#include "monetisation/CanvasIapShop.h"
#include "monetisation/CanvasOfferWelcomeback.h"
#include "monetisation/CanvasTravelOffer.h"
#include "monetisation/CanvasWelcomebackReward.h"
#include "monetisation/IAPButtonPro.h"
#include "monetisation/IAPPrime.h"
#include "monetisation/IapShopVipBox.h"
#include "monetisation/InAppBox.h"
#include "monetisation/NoffTravelOffer.h"
#include "monetisation/PopChatBox.h"
#include "monetisation/RemoveAdsSaleCountdownDisplay.h"
#include "monetisation/StarterOfferSaleCountDownDisplay.h"
#include "monetisation/TravelOfferDataFragment.h"
#include "monetisation/UITravelOfferItem.h"
#include "scenes/Scenes.h"
#include "scenes/TemplateNodes.h"
#include "shell/CanvasHome.h"

namespace velorim::scenes {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Ref;
using engine::Templates;
using engine::Vector2;

// Shared background of the shop's boxes, the travel offer's rows and the travel chat bubble.
const engine::Color kBox{0.26f, 0.3f, 0.48f, 1};

// Starting width of a box. The shop list has childControlWidth on, so the layout group replaces it
// with the list's real width.
constexpr float kShopWidth = 1000;
// Base height of a shop box. VIP boxes add 60 to it (300) and the gold boxes take 60 off (180).
constexpr float kRowHeight = 240;

/// A node as wide as its parent (whose width is the screen's), `height` high, centred on it.
GameObject* Row(const char* name, GameObject* parent, float height) {
  GameObject* g = Node(name, parent, {0.5f, 0.5f}, {0, 0}, {0, height});
  // The anchors stretch along x and stay at mid-height along y. With a size of 0 in x the node is
  // exactly as wide as its parent, while y keeps the fixed height.
  g->GetComponent<RectTransform>()->SetAnchors({0, 0.5f}, {1, 0.5f});
  return g;
}

/// A price button for `productId` inside `parent`.
IAPButtonPro* PriceButton(const char* name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                          const char* productId, engine::Color color) {
  // The button gets no term of its own, because the price label added below covers its whole face.
  GameObject* g = ButtonNode(name, parent, anchor, pos, size, nullptr, color);
  auto* price = g->AddComponent<IAPButtonPro>();
  price->id = productId;
  price->priceText = Label("Price", g, {0.5f, 0.5f}, {0, 0}, size, nullptr, 44);
  return price;
}

/// The shop's buy handlers, by name.
using ShopHandler = void (CanvasIapShop::*)(IAPButtonPro*);

/// A shop box of `height` in the list, its label and one buy button bound to `handler`.
InAppBox* ShopBox(CanvasIapShop* shop, GameObject* content, const char* name, const char* term, float height,
                  const char* productId, ShopHandler handler) {
  // The position stays at zero because the list's vertical layout group places the box; what
  // counts here is the height.
  GameObject* g = Node(name, content, {0.5f, 1}, {0, 0}, {kShopWidth, height});
  g->AddComponent<engine::Image>()->color = kBox;
  auto* box = g->AddComponent<InAppBox>();
  box->boxObject = g;
  // VariantPanels reads this height back to size its panels, so it has to match the node's height
  // and be set before the box is returned.
  box->boxHeight = height;
  // Taking the pivot as centred, the title spans 40 to 540 from the left edge and the buy button
  // 330 to 30 from the right edge. The two would meet once the list is narrower than 870.
  Label("Title", g, {0, 0.5f}, {290, 0}, {500, 100}, term, 44);  // left of the buy button
  // A null product leaves the box without a button, for callers that add their own panels. A
  // product needs a non-null handler with it, since the click calls through that pointer without a
  // check.
  if (productId) {
    IAPButtonPro* price = PriceButton("Buy", g, {1, 0.5f}, {-180, 0}, {300, 120}, productId, kGreen);
    Ref<IAPButtonPro> button(price);
    // The handler receives the button that was clicked, and the button carries its product id.
    // That is how one handler can serve several products, as the variant panels need.
    OnClick(price->gameObject(), shop, [button, handler](CanvasIapShop* s) { (s->*handler)(button.get()); });
  }
  // Boxes are appended in the order they are built, VIP boxes included since VipBox goes through
  // here. BuildShop's product list follows the same order.
  shop->allInAppBox.emplace_back(box);
  return box;
}

/// One panel per offer variant inside `box`, each with its own product; the panels go to `panels`.
void VariantPanels(CanvasIapShop* shop, InAppBox* box, std::vector<Ref<GameObject>>& panels,
                   std::initializer_list<std::pair<const char*, const char*>> variants, ShopHandler handler) {
  for (const auto& [name, productId] : variants) {
    // Each panel covers the full box, so the variants and their buy buttons lie exactly on top of
    // one another and are meant as alternatives. Their index in `panels` follows the order of
    // `variants`.
    GameObject* panel = Row(name, box->gameObject(), box->boxHeight);
    IAPButtonPro* price = PriceButton("Buy", panel, {1, 0.5f}, {-180, 0}, {300, 120}, productId, kGreen);
    Ref<IAPButtonPro> button(price);
    OnClick(price->gameObject(), shop, [button, handler](CanvasIapShop* s) { (s->*handler)(button.get()); });
    panels.emplace_back(panel);
  }
}

/// A sale countdown label under the title of `box`, hidden until a countdown shows it; its term's
/// translation holds "{0}" where the clock goes.
engine::Text* CountdownLabel(InAppBox* box) {
  // Offset to clear the title: that one reaches 50 below the box's middle, and this label covers
  // 55 to 115 below it. In a box of 240 the lower edge is at 120, so 5 units remain.
  engine::Text* t =
      Label("SaleCountdown", box->gameObject(), {0, 0.5f}, {290, -85}, {500, 60}, "OFFER_SALE_ENDS_IN", 34);
  t->gameObject()->SetActive(false);
  return t;
}

// Picks the chest picture for a pass. Vip_15 has no case of its own and shares the default with
// any other value.
const char* GiftSprite(IapShopVipBox::VipType type) {
  switch (type) {
    case IapShopVipBox::VipType::Vip_3:
      return "VipGift3";
    case IapShopVipBox::VipType::Vip_7:
      return "VipGift7";
    default:
      return "VipGift15";
  }
}

/// A VIP pass box: the buy panel, the running pass with its countdown and daily claim, the chest's
/// info bubble.
void VipBox(CanvasIapShop* shop, GameObject* content, const char* name, const char* term, IapShopVipBox::VipType type,
            const char* productId) {
  // No product is passed, because the purchase must go to the IapShopVipBox component and not to a
  // handler of the shop. The box is 300 high while the rows inside it are 240.
  InAppBox* box = ShopBox(shop, content, name, term, kRowHeight + 60, nullptr, nullptr);
  GameObject* g = box->gameObject();
  // The title sits between the pass's gift and its price.
  if (auto* title = dynamic_cast<RectTransform*>(g->transform()->Find("Title"))) {
    title->SetAnchoredPosition({350, 0});
    title->SetSizeDelta({390, 100});
  }
  auto* vip = g->AddComponent<IapShopVipBox>();
  vip->vipType = type;
  // Lock and Unlock fill the same strip of the box, and Buy, Claim and Claimed share one position
  // and size. Which of them is seen depends on what is switched on through the fields set here.
  GameObject* lock = Row("Lock", g, kRowHeight);
  IAPButtonPro* price = PriceButton("Buy", lock, {1, 0.5f}, {-180, 0}, {300, 120}, productId, kGreen);
  Ref<IAPButtonPro> button(price);
  OnClick(price->gameObject(), vip, [button](IapShopVipBox* v) { v->OnClickBuyPack(button.get()); });
  vip->lockPanelObject = lock;
  GameObject* unlock = Row("Unlock", g, kRowHeight);
  vip->unlockPanelObject = unlock;
  // The countdown hangs on the box itself and not on the Unlock row, so switching that row off
  // does not hide it.
  vip->timeLeftText = Label("TimeLeft", g, {0.5f, 0}, {0, 40}, {400, 60}, nullptr, 36);
  GameObject* claim = ButtonNode("Claim", unlock, {1, 0.5f}, {-180, 0}, {300, 120}, "VIP_CLAIM", kOrange);
  OnClick(claim, vip, [](IapShopVipBox* v) { v->OnClaimDaily(); });
  vip->claimDailyButtonObject = claim;
  vip->dummyClaimButtonObject = ButtonNode("Claimed", unlock, {1, 0.5f}, {-180, 0}, {300, 120}, "VIP_CLAIMED", kPanel);
  // The white tint leaves the gift sprite's own colours unchanged.
  GameObject* chest = ButtonNode("Chest", g, {0, 0.5f}, {90, 0}, {120, 120}, nullptr, {1, 1, 1, 1});
  chest->GetComponent<engine::Image>()->sprite = GiftSprite(type);
  chest->GetComponent<engine::Image>()->type = engine::Image::Type::Simple;
  OnClick(chest, vip, [](IapShopVipBox* v) { v->OnClickChest(); });
  // As a child of the chest the bubble moves with it. It starts 30 above the chest's top edge and
  // is 180 high, so it reaches 120 past the top of the 300-high box, over the one before it in the
  // list.
  GameObject* bubble = Node("Bubble", chest, {0.5f, 1}, {0, 120}, {480, 180});
  bubble->AddComponent<engine::Image>()->color = kPanel;
  vip->popObject = bubble;
  vip->popRect = bubble->GetComponent<RectTransform>();
}

// Builds the shop from the outside in: screen, frame, viewport, list, then the boxes. The order of
// the box calls sets both the order on screen and the order in allInAppBox.
void BuildShop(GameObject& root) {
  GameObject* full = nullptr;
  // ScreenRoot hands back the screen component and sets `full` to the node that the rest is built
  // under, so nothing may use `full` before this call.
  auto* shop = ScreenRoot<CanvasIapShop>(root, 30, full);
  full->AddComponent<engine::Image>()->color = kShade;
  shop->canvasRect = full->GetComponent<RectTransform>();
  GameObject* frame = Node("MainFrame", full, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* frameRect = frame->GetComponent<RectTransform>();
  // With anchors at opposite corners and a size of zero, the frame fills its parent whatever the
  // screen's size.
  frameRect->SetAnchors({0, 0}, {1, 1});
  frame->AddComponent<engine::Image>()->color = kPanel;
  shop->mainFrameRect = frameRect;
  GameObject* exit = ButtonNode("Exit", frame, {1, 1}, {-80, -80}, {110, 110}, nullptr, kBlue);
  OnClick(exit, shop, [](CanvasIapShop* s) { s->OnClickExit(); });

  GameObject* view = Node("Viewport", frame, {0.5f, 0.5f}, {0, -40}, {0, 0});
  auto* viewRect = view->GetComponent<RectTransform>();
  viewRect->SetAnchors({0, 0}, {1, 1});
  // The viewport is 260 shorter than the frame and sits 40 lower, which leaves 170 free at the top
  // and 90 at the bottom. The exit button ends 135 below the top, so the list does not run under
  // it.
  viewRect->SetSizeDelta({0, -260});
  // The list is as wide as the screen (a tall phone's canvas is narrower than the designed
  // width): each box takes the list's width, its label hanging from its left edge and its
  // buttons from its right edge.
  GameObject* content = Node("Content", view, {0.5f, 1}, {0, 0}, {0, 0});
  auto* contentRect = content->GetComponent<RectTransform>();
  contentRect->SetAnchors({0, 1}, {1, 1});
  // With the pivot on the top edge, a change of height extends the list downwards and its first
  // box stays in place.
  contentRect->SetPivot({0.5f, 1});
  // The group places the boxes but does not size the content node itself. Unlike the travel
  // offer's list, this one has no ContentSizeFitter, so its height is not worked out here.
  auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
  layout->childAlignment = engine::TextAnchor::UpperCenter;
  layout->childControlWidth = true;
  auto* scroll = frame->AddComponent<engine::ScrollRect>();
  scroll->viewport = viewRect;
  scroll->content = contentRect;
  scroll->horizontal = false;
  shop->scrollRect = scroll;
  shop->contentRect = contentRect;
  shop->contentOffsetToBottom = 200;

  InAppBox* noAds = ShopBox(shop, content, "NoAdsPack", "SHOP_NO_ADS", kRowHeight, nullptr, nullptr);
  // The order fixes the indexes in removeAds_panels: 0 is Normal, 1 is Sale, 2 is SuperSale. Code
  // that picks a panel by index depends on it.
  VariantPanels(shop, noAds, shop->removeAds_panels,
                {{"Normal", IAPPrime::REMOVE_ADS},
                 {"Sale", IAPPrime::REMOVE_ADS_SALE},
                 {"SuperSale", IAPPrime::REMOVE_ADS_SUPER_SALE}},
                &CanvasIapShop::OnClickNoAdsPack);
  shop->noAdsPackInAppBox = noAds;
  // Both countdowns sit on their box (active while the box shows) and leave the shop open when
  // their sale ends.
  auto* removeAdsCountdown = noAds->gameObject()->AddComponent<RemoveAdsSaleCountdownDisplay>();
  removeAdsCountdown->anyOfferCountdownText = CountdownLabel(noAds);
  shop->saleCountdownDisplay = removeAdsCountdown;
  shop->removeAdsBundleInAppBox = ShopBox(shop, content, "NoAdsBundle", "SHOP_NO_ADS_BUNDLE", kRowHeight,
                                          IAPPrime::REMOVE_ADS_BUNDLE, &CanvasIapShop::OnClickNoAdsBundle);
  InAppBox* starter = ShopBox(shop, content, "Starter", "SHOP_STARTER", kRowHeight, nullptr, nullptr);
  // Index 0 is the normal pack and index 1 the flash sale; both buttons lead to the same handler.
  VariantPanels(shop, starter, shop->starter_panels,
                {{"Normal", IAPPrime::STARTER_PACK}, {"FlashSale", IAPPrime::STARTER_PACK_FLASHSALE}},
                &CanvasIapShop::OnClickStarter);
  shop->starterInAppBox = starter;
  auto* starterCountdown = starter->gameObject()->AddComponent<StarterOfferSaleCountDownDisplay>();
  starterCountdown->saleCountdownText = CountdownLabel(starter);
  shop->starterCountdownDisplay = starterCountdown;
  VipBox(shop, content, "Vip3", "SHOP_VIP_3", IapShopVipBox::VipType::Vip_3, IAPPrime::VIP_PASS_3);
  VipBox(shop, content, "Vip7", "SHOP_VIP_7", IapShopVipBox::VipType::Vip_7, IAPPrime::VIP_PASS_7);
  VipBox(shop, content, "Vip15", "SHOP_VIP_15", IapShopVipBox::VipType::Vip_15, IAPPrime::VIP_PASS_15);
  ShopBox(shop, content, "Professional", "SHOP_PROFESSIONAL", kRowHeight, IAPPrime::PROFESSIONAL_BUNDLE,
          &CanvasIapShop::OnClickProfessional);
  ShopBox(shop, content, "Master", "SHOP_MASTER", kRowHeight, IAPPrime::MASTER_BUNDLE, &CanvasIapShop::OnClickMaster);
  ShopBox(shop, content, "Mega", "SHOP_MEGA", kRowHeight, IAPPrime::MEGA_BUNDLE, &CanvasIapShop::OnClickMega);
  // Pairs each ticket product with its own handler. The row's position also gives the node's name,
  // so inserting a row in the middle renames the later nodes.
  const std::pair<const char*, ShopHandler> gold[] = {{IAPPrime::MINI_TICKETS, &CanvasIapShop::OnClickGold_1},
                                                      {IAPPrime::SMALL_TICKETS, &CanvasIapShop::OnClickGold_2},
                                                      {IAPPrime::MEDIUM_TICKETS, &CanvasIapShop::OnClickGold_3},
                                                      {IAPPrime::BIG_TICKETS, &CanvasIapShop::OnClickGold_4},
                                                      {IAPPrime::SUPER_TICKETS, &CanvasIapShop::OnClickGold_5},
                                                      {IAPPrime::MEGA_TICKETS, &CanvasIapShop::OnClickGold_6}};
  // Counts from 1 so that node names match the handlers: the first row becomes Gold_1 and calls
  // OnClickGold_1.
  int n = 1;
  for (const auto& [productId, handler] : gold) {
    const std::string name = "Gold_" + std::to_string(n++);
    ShopBox(shop, content, name.c_str(), "SHOP_GOLD", kRowHeight - 60, productId, handler);
  }
  // One id for each box, in the order the boxes were added: index 3 is VIP_PASS_3, the fourth box.
  // Boxes with variants are listed by their normal product, without the sale ids. A new box needs
  // its id at the matching place to keep the two lists in step.
  shop->allIapPackIdList = {IAPPrime::REMOVE_ADS,          IAPPrime::REMOVE_ADS_BUNDLE, IAPPrime::STARTER_PACK,
                            IAPPrime::VIP_PASS_3,          IAPPrime::VIP_PASS_7,        IAPPrime::VIP_PASS_15,
                            IAPPrime::PROFESSIONAL_BUNDLE, IAPPrime::MASTER_BUNDLE,     IAPPrime::MEGA_BUNDLE,
                            IAPPrime::MINI_TICKETS,        IAPPrime::SMALL_TICKETS,     IAPPrime::MEDIUM_TICKETS,
                            IAPPrime::BIG_TICKETS,         IAPPrime::SUPER_TICKETS,     IAPPrime::MEGA_TICKETS};
}

/// One ladder row of the travel offer.
UITravelOfferItem* TravelRow(CanvasTravelOffer* screen, GameObject* content, int i) {
  const std::string name = "Row_" + std::to_string(i);
  GameObject* g = Node(name.c_str(), content, {0.5f, 1}, {0, 0}, {900, 200});
  auto* row = g->AddComponent<UITravelOfferItem>();
  // Zero-based, and equal to the row's index in the screen's travelOfferItems.
  row->ItemIndex = i;
  row->itemObject = g;
  row->rectTransform = g->GetComponent<RectTransform>();
  // Repeats the node's height of 200; the screen's itemHeight also builds on it, so the three
  // change together.
  row->rootHeight = 200;
  row->canvasGroup = g->AddComponent<engine::CanvasGroup>();
  // The image covers the whole row and gives the Button on the same node an area to be hit, so a
  // tap anywhere on the row counts.
  auto* bg = g->AddComponent<engine::Image>();
  bg->color = kBox;
  row->bgImage = bg;
  row->normalBgSprite = "travel_row_normal";
  row->claimBgSprite = "travel_row_claim";
  g->AddComponent<engine::Button>();
  // The click passes the row itself, so one handler of the screen serves the whole ladder.
  OnClick(g, screen, [r = Ref<UITravelOfferItem>(row)](CanvasTravelOffer* s) { s->OnClickItem(r.get()); });
  row->goldText = Label("Gold", g, {0, 0.5f}, {150, 20}, {240, 80}, nullptr, 48);
  engine::Text* win = Label("Win", g, {0, 0.5f}, {150, -50}, {240, 60}, "TRAVEL_WIN_TARGET", 32);
  // The formatter is kept in place of the text, so that values can be put into the translated
  // sentence. This relies on Label having placed that component on the node.
  row->winText = win->GetComponent<LocalizeStringFormatter>();
  GameObject* bar = Node("Bar", g, {0.5f, 0.5f}, {120, 0}, {360, 50});
  auto* fill = bar->AddComponent<engine::Image>();
  fill->color = kGreen;
  // A Filled image draws just the part given by its fill amount, so progress can be shown without
  // resizing the bar.
  fill->type = engine::Image::Type::Filled;
  row->progressBarImage = fill;
  row->progressBarText = Label("BarText", bar, {0.5f, 0.5f}, {0, 0}, {360, 50}, nullptr, 32);
  // Normal, Claim and Lock are centred on the same point near the right edge. They are alternative
  // states of the row, not icons side by side.
  row->normalStateObject = Node("Normal", g, {1, 0.5f}, {-90, 0}, {140, 140});
  row->claimStateObject = Node("Claim", g, {1, 0.5f}, {-90, 0}, {140, 140});
  row->claimStateObject->AddComponent<engine::Image>()->color = kOrange;
  GameObject* lock = Node("Lock", g, {1, 0.5f}, {-90, 0}, {120, 120});
  row->lockObject = lock;
  row->lockRect = lock->GetComponent<RectTransform>();
  auto* lockAnim = lock->AddComponent<engine::SkeletonGraphic>();
  // The path is resolved while running, so a renamed or moved asset is not noticed by the
  // compiler.
  lockAnim->skeletonDataAsset = engine::Resources::Load<engine::SkeletonDataAsset>("monetisation/TravelOfferLock");
  row->lockAnim = lockAnim;
  row->popEffect = g->AddComponent<engine::ParticleSystem>();
  // Nodes of zero size that merely mark positions: this one 20 above the row's top edge, the next
  // at the centre of the gold label.
  row->popRectPoint = Node("PopPoint", g, {0.5f, 1}, {0, 20}, {0, 0})->GetComponent<RectTransform>();
  row->goldPopRectPoint = Node("GoldPoint", g, {0, 0.5f}, {150, 20}, {0, 0})->GetComponent<RectTransform>();
  return row;
}

// Builds the travel offer: header, purchase area, scrolling ladder, hint bubble and input blocker.
// Children added later to `full` are drawn over earlier ones, so the bubble and then the blocker
// must follow the panel.
void BuildTravelOffer(GameObject& root) {
  GameObject* full = nullptr;
  auto* screen = ScreenRoot<CanvasTravelOffer>(root, 35, full);
  full->AddComponent<engine::Image>()->color = kShade;
  screen->canvasRect = full->GetComponent<RectTransform>();
  GameObject* panel = Node("MainPanel", full, {0.5f, 0.5f}, {0, 0}, {980, 1600});
  panel->AddComponent<engine::Image>()->color = kPanel;
  screen->mainPanelRect = panel->GetComponent<RectTransform>();
  Label("Title", panel, {0.5f, 1}, {0, -70}, {800, 100}, "TRAVEL_OFFER", 60);
  screen->timeLeftText = Label("TimeLeft", panel, {0.5f, 1}, {0, -150}, {600, 60}, nullptr, 40);
  GameObject* exit = ButtonNode("Exit", panel, {1, 1}, {-70, -70}, {100, 100}, nullptr, kBlue);
  OnClick(exit, screen, [](CanvasTravelOffer* s) { s->OnCLickExit(); });

  // PreBought and PostBought take the same area of the panel. They go into separate lists so that
  // one group can be swapped for the other once the pack is bought.
  GameObject* pre = Node("PreBought", panel, {0.5f, 1}, {0, -270}, {900, 160});
  screen->saleOffText = Label("SaleOff", pre, {0.5f, 0.5f}, {-200, 0}, {400, 100}, "TRAVEL_SALE_OFF", 48)
                            ->GetComponent<LocalizeStringFormatter>();
  screen->unlockText = Label("Unlock", pre, {0.5f, 0.5f}, {200, 30}, {400, 60}, "TRAVEL_UNLOCK", 36)
                           ->GetComponent<LocalizeStringFormatter>();
  IAPButtonPro* price = PriceButton("Buy", pre, {0.5f, 0.5f}, {200, -40}, {320, 90}, IAPPrime::TRAVEL_OFFER_4, kGreen);
  // This handler is not given the button, unlike the shop's; the screen has its own reference in
  // iapButton.
  OnClick(price->gameObject(), screen, [](CanvasTravelOffer* s) { s->OnClickBuyPack(); });
  screen->iapButton = price;
  screen->preBoughtObjects.emplace_back(pre);
  GameObject* post = Label("PostBought", panel, {0.5f, 1}, {0, -270}, {900, 160}, "TRAVEL_BOUGHT", 44)->gameObject();
  screen->postBoughtObjects.emplace_back(post);
  screen->confettiEffect = panel->AddComponent<engine::ParticleSystem>();

  // Spans 30 to 1210 above the bottom of the 1600-high panel. The purchase area ends 350 below the
  // top, which leaves a gap of 40 between them.
  GameObject* view = Node("Viewport", panel, {0.5f, 0}, {0, 620}, {920, 1180});
  GameObject* content = Node("Content", view, {0.5f, 1}, {0, 0}, {920, 0});
  auto* contentRect = content->GetComponent<RectTransform>();
  contentRect->SetPivot({0.5f, 1});
  auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
  layout->childAlignment = engine::TextAnchor::UpperCenter;
  layout->spacing = 10;
  auto* fitter = content->AddComponent<engine::ContentSizeFitter>();
  // Sets the content's height from its rows and the spacing: six rows, for example, would give 6 *
  // 200 + 5 * 10 = 1250. The scroll range then follows the number of rows.
  fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = panel->AddComponent<engine::ScrollRect>();
  scroll->viewport = view->GetComponent<RectTransform>();
  scroll->content = contentRect;
  scroll->horizontal = false;
  screen->scrollRect = scroll;
  screen->contentRect = contentRect;
  // Distance from one row to the next: 200 for the row plus 10 of spacing. It must change with
  // either of them.
  screen->itemHeight = 210;
  // Repeats the viewport's height; at 210 a row, between five and six rows are in view.
  screen->showBoardHeight = 1180;
  // Rows are built in index order, so the position in travelOfferItems and ItemIndex agree, and
  // the ladder's length comes from the offer data's constant.
  for (int i = 0; i < TravelOfferDataFragment::CLAIM_COUNT; ++i)
    screen->travelOfferItems.emplace_back(TravelRow(screen, content, i));

  // The host is placed on the full screen, outside the scrolling list, so it does not move with
  // the rows. Host and bubble are separate nodes, so the screen can position one while PopChatBox
  // works on the other.
  GameObject* bubbleHost = Node("ChatBox", full, {0.5f, 0.5f}, {0, 0}, {520, 200});
  auto* chat = bubbleHost->AddComponent<PopChatBox>();
  GameObject* bubble = Node("Bubble", bubbleHost, {0.5f, 0.5f}, {0, 0}, {520, 200});
  bubble->AddComponent<engine::Image>()->color = kBox;
  chat->popObject = bubble;
  chat->popRect = bubble->GetComponent<RectTransform>();
  screen->popChatBox = chat;
  screen->popChatBoxRect = bubbleHost->GetComponent<RectTransform>();
  // Both hints fill the same area of the bubble, so they are meant to be shown one at a time. In
  // chatBoxTexts index 0 is the hint to buy and index 1 the hint to win.
  screen->chatBoxTexts.emplace_back(
      Label("HintBuy", bubble, {0.5f, 0.5f}, {0, 0}, {480, 160}, "TRAVEL_HINT_BUY", 36)->gameObject());
  engine::Text* more = Label("HintWin", bubble, {0.5f, 0.5f}, {0, 0}, {480, 160}, "TRAVEL_HINT_WIN", 36);
  screen->chatBoxTexts.emplace_back(more->gameObject());
  screen->winMoreLevelText = more->GetComponent<LocalizeStringFormatter>();

  GameObject* blocker = Node("LockInput", full, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* blockerRect = blocker->GetComponent<RectTransform>();
  blockerRect->SetAnchors({0, 0}, {1, 1});
  // Fully transparent, yet still an image that takes touches. While active it keeps input from the
  // controls beneath it without changing the picture.
  blocker->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
  // Starts switched off, as the screen would otherwise ignore taps from the moment it opens.
  blocker->SetActive(false);
  screen->lockInputPanelObject = blocker;
}

void BuildWelcomeback(GameObject& root) {
  GameObject* full = nullptr;
  auto* screen = ScreenRoot<CanvasOfferWelcomeback>(root, 36, full);
  full->AddComponent<engine::Image>()->color = kShade;
  // The group sits on the root and not on the panel, so its alpha covers the shade and the panel
  // together.
  screen->canvasGroup = root.AddComponent<engine::CanvasGroup>();
  GameObject* panel = Node("MainPanel", full, {0.5f, 0.5f}, {0, 0}, {900, 1100});
  panel->AddComponent<engine::Image>()->color = kPanel;
  screen->mainPanelObject = panel;
  screen->mainPanelRect = panel->GetComponent<RectTransform>();
  Label("Title", panel, {0.5f, 1}, {0, -90}, {800, 110}, "WELCOME_BACK", 60);
  Label("Contents", panel, {0.5f, 0.5f}, {0, 80}, {800, 300}, "WELCOME_BACK_PACK", 44);
  screen->timeLeftText = Label("TimeLeft", panel, {0.5f, 0}, {0, 300}, {600, 60}, nullptr, 40);
  IAPButtonPro* price = PriceButton("Buy", panel, {0.5f, 0}, {0, 160}, {460, 140}, IAPPrime::WELCOME_BACK, kGreen);
  OnClick(price->gameObject(), screen,
          [button = Ref<IAPButtonPro>(price)](CanvasOfferWelcomeback* s) { s->OnClickIapButton(button.get()); });
  screen->iapButtonPro = price;
  GameObject* exit = ButtonNode("Exit", panel, {1, 1}, {-70, -70}, {100, 100}, nullptr, kBlue);
  OnClick(exit, screen, [](CanvasOfferWelcomeback* s) { s->OnClickExit(); });
}

// Builds the reward screen, which has no exit button: Claim is the one control made here.
void BuildWelcomebackReward(GameObject& root) {
  GameObject* full = nullptr;
  auto* screen = ScreenRoot<CanvasWelcomebackReward>(root, 40, full);
  full->AddComponent<engine::Image>()->color = kShade;
  GameObject* panel = Node("Panel", full, {0.5f, 0.5f}, {0, 0}, {880, 900});
  panel->AddComponent<engine::Image>()->color = kPanel;
  Label("Title", panel, {0.5f, 1}, {0, -90}, {800, 110}, "WELCOME_BACK", 60);
  // Shares its term with the VIP boxes' claim button, so a changed translation shows in both
  // places.
  GameObject* claim = ButtonNode("Claim", panel, {0.5f, 0}, {0, 140}, {420, 140}, "VIP_CLAIM", kGreen);
  OnClick(claim, screen, [](CanvasWelcomebackReward* s) { s->OnClickClaim(); });
}

}  // namespace

// Adds the shop, travel offer and welcome-back buttons to the home screen and hands them over
// through the fields of `home`. Both pointers must be valid, as neither is checked.
void AddHomeShopButtons(CanvasHome* home, GameObject* full) {
  GameObject* right = Node("RightIcons", full, {1, 0.5f}, {-110, 200}, {180, 700});
  MakeHomeColumn(right);
  // The three buttons step down by 190 (90, 280, 470 below the top); at 160 high that leaves 30
  // between them.
  home->shopButtonObject = ButtonNode("ShopButton", right, {0.5f, 1}, {0, -90}, {160, 160}, nullptr, kOrange);
  GameObject* travel = ButtonNode("TravelOfferButton", right, {0.5f, 1}, {0, -280}, {160, 160}, nullptr, kBlue);
  home->travelOfferButtonObject = travel;
  GameObject* badgeHost = Node("Badge", travel, {1, 1}, {-20, -20}, {50, 50});
  // The component sits on a host node with the dot as its child. Hiding the dot therefore does not
  // switch off the component that controls it.
  auto* badge = badgeHost->AddComponent<NoffTravelOffer>();
  GameObject* dot = Node("Dot", badgeHost, {0.5f, 0.5f}, {0, 0}, {50, 50});
  dot->AddComponent<engine::Image>()->color = {0.9f, 0.15f, 0.15f, 1};
  badge->noffObject = dot;
  badge->noffRect = dot->GetComponent<RectTransform>();
  // Hidden until the offer is to be shown. The badge is a child of this button, so it stays
  // inactive along with it.
  travel->SetActive(false);
  GameObject* welcome = ButtonNode("WelcomeBackButton", right, {0.5f, 1}, {0, -470}, {160, 160}, nullptr, kGreen);
  home->welcomeBackButtonObject = welcome;
  welcome->SetActive(false);
}

// Ties each template name to its builder. It has to run before one of these screens is requested
// by name; the builders themselves are not called here.
void RegisterShopTemplates() {
  Templates::Register(kIapShopTemplate, BuildShop);
  Templates::Register(kTravelOfferTemplate, BuildTravelOffer);
  Templates::Register(kOfferWelcomebackTemplate, BuildWelcomeback);
  Templates::Register(kWelcomebackRewardTemplate, BuildWelcomebackReward);
}

}  // namespace velorim::scenes
