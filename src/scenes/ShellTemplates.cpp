// The shell's screen templates (the top bar, home, the transition and blocker layers, the
// no-connection screen, the in-level screen, the lives dialogs) and the lobby scene that the
// loading screen loads additively: it makes the home screen, the top bar and the transition screen
// while the progress bar runs, so arriving home builds nothing.
#include "engine/core/Core.h"
#include "engine/i18n/Localize.h"
#include "engine/media/Particles.h"
#include "engine/media/Skeletal.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CountUpText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/HoldButtonSupreme.h"
#include "framework/LocalizeStringFormatter.h"
#include "framework/UIManager.h"
#include "monetisation/IAPButtonPro.h"
#include "monetisation/IAPPrime.h"
#include "player/CanvasFreeLive.h"
#include "player/CanvasGetMoreLives.h"
#include "player/CanvasMoreLiveIngame.h"
#include "player/CanvasMoreLiveSetting.h"
#include "player/LivesRect.h"
#include "scenes/ParticleLooks.h"
#include "scenes/Scenes.h"
#include "scenes/TemplateNodes.h"
#include "shell/CanvasBabyTut.h"
#include "shell/CanvasBlockage.h"
#include "shell/CanvasEmergencyBooster.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/CanvasGamePlay.h"
#include "shell/CanvasHome.h"
#include "shell/CanvasInet.h"
#include "shell/CanvasLose.h"
#include "shell/CanvasOfferAdsSlot.h"
#include "shell/CanvasTransit.h"
#include "shell/CanvasVictory.h"
#include "shell/CanvasWarning.h"
#include "shell/PopupEffect.h"
#include "shell/UIHomePLayButtonSwitcher.h"

namespace velorim::scenes {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Templates;
using engine::Vector2;

const engine::Color kGold{1, 0.78f, 0.2f, 1};
// Boxes behind the top bar's counters and the home backdrop (white texts stay readable on them).
const engine::Color kCounterBox{0.1f, 0.12f, 0.2f, 0.85f};
const engine::Color kHomeSky{0.42f, 0.68f, 0.93f, 1};

// The order matters: the counters come first, then the effects, and then the looks of the effects,
// because the flight looks need transforms inside the counters as their targets.
void BuildTopBar(GameObject& root) {
  GameObject* full = nullptr;
  auto* bar = ScreenRoot<CanvasFloatingStuff>(root, 20, full);
  bar->canvasGroup = root.AddComponent<engine::CanvasGroup>();
  // The top row spans the screen's width; from the left: the gold box (its left edge stays put
  // when the plus icon widens it), the lives box, and the settings button on the right. The row
  // is 810 units long, so it fits the narrowest phone (21:9, 823 units wide).
  GameObject* top = Node("Top", full, {0.5f, 1}, {0, -90}, {0, 180});
  bar->topRect = top->GetComponent<RectTransform>();
  bar->topRect->SetAnchors({0, 1}, {1, 1});
  constexpr float kMargin = 24, kGap = 16;
  bar->goldRectNormalSize = {270, 110};
  bar->goldRectPlusSize = {320, 110};
  bar->goldHomePos = bar->goldIngamePos = bar->goldInShopPos = {kMargin, 0};

  GameObject* goldCanvasObj = Node("GoldCounter", top, {0, 0.5f}, bar->goldHomePos, bar->goldRectNormalSize);
  // With the pivot in the middle of the left edge, the margin of 24 is where the box begins, and a
  // change of width from 270 to 320 moves just its right edge, from 294 to 344.
  goldCanvasObj->GetComponent<RectTransform>()->SetPivot({0, 0.5f});
  bar->goldCanvas = goldCanvasObj->AddComponent<engine::Canvas>();
  bar->goldRect = goldCanvasObj->GetComponent<RectTransform>();
  auto* goldBox = goldCanvasObj->AddComponent<engine::Image>();
  goldBox->sprite = "ui_gold_box";
  goldBox->color = kCounterBox;
  bar->goldText = Label("GoldText", goldCanvasObj, {0.5f, 0.5f}, {-10, 0}, {180, 90}, nullptr, 52);
  bar->goldText->gameObject()->AddComponent<engine::CountUpText>();  // gold credited counts up
  GameObject* plus = ButtonNode("GoldPlus", goldCanvasObj, {1, 0.5f}, {-40, 0}, {70, 70}, nullptr, kGreen);
  // The icon and the button are one node, so hiding the plus icon takes the button away with it.
  bar->goldPlusIconObject = plus;
  bar->goldButton = plus;

  // Starts from the widest gold box, so the lives box stays clear of it when the plus icon shows:
  // 24 + 320 + 16 = 360. The 300 wide box then ends at 660, and the settings button begins 134
  // from the right edge, so with another gap of 16 the row needs 660 + 16 + 134 = 810 units.
  const float livesX = kMargin + bar->goldRectPlusSize.x + kGap;
  GameObject* livesObj = Node("Lives", top, {0, 0.5f}, {livesX, 0}, {300, 110});
  livesObj->GetComponent<RectTransform>()->SetPivot({0, 0.5f});
  bar->liveCanvas = livesObj->AddComponent<engine::Canvas>();
  auto* livesBox = livesObj->AddComponent<engine::Image>();
  livesBox->sprite = "ui_lives_box";
  livesBox->color = kCounterBox;
  auto* lives = livesObj->AddComponent<LivesRect>();
  // The count and the infinity sign below have the same place and size along the row, so showing
  // both at once would draw one over the other. The cooldown has its own place beside them.
  lives->txt_amount = Label("Count", livesObj, {0, 0.5f}, {55, 0}, {80, 90}, nullptr, 52);
  lives->txt_coolDown = Label("Cooldown", livesObj, {0.5f, 0.5f}, {15, 0}, {140, 90}, nullptr, 40);
  lives->img_infinity = Node("Infinity", livesObj, {0, 0.5f}, {55, 0}, {80, 80});
  lives->img_infinity->AddComponent<engine::Image>()->sprite = "ui_infinity";
  lives->obj_addLives = ButtonNode("AddLives", livesObj, {1, 0.5f}, {-30, 0}, {60, 60}, nullptr, kGreen);
  bar->livesRect = lives;

  bar->settingButton = ButtonNode("Setting", top, {1, 0.5f}, {-kMargin - 55, 0}, {110, 110}, nullptr, kBlue);
  // Home and the in-level screen each carry their own settings button at this corner: the top
  // bar's stays hidden so a screen shows one gear.
  bar->settingButton->SetActive(false);

  // The lives burst is made as a child of this node, so moving goldNoffRect moves both bursts. The
  // gain text further down is a sibling with a rect of its own and doesn't follow.
  GameObject* noff = Node("GoldNoff", full, {0.5f, 0.5f}, {0, 0}, {100, 100});
  bar->goldNoffRect = noff->GetComponent<RectTransform>();
  bar->golfNoffEffect = noff->AddComponent<engine::ParticleSystem>();
  bar->liveNoffEffect =
      Node("LiveNoff", noff, {0.5f, 0.5f}, {0, 0}, {100, 100})->AddComponent<engine::ParticleSystem>();
  bar->goldGainEffect =
      Node("GoldGain", goldCanvasObj, {0, 0.5f}, {40, 0}, {80, 80})->AddComponent<engine::ParticleSystem>();
  bar->liveGainEffect =
      Node("LiveGain", livesObj, {0, 0.5f}, {40, 0}, {80, 80})->AddComponent<engine::ParticleSystem>();
  bar->sparkEffect = Node("Spark", full, {0.5f, 0.5f}, {0, 0}, {80, 80})->AddComponent<engine::ParticleSystem>();
  GameObject* vip = Node("VipMoney", full, {0.5f, 0.5f}, {0, 0}, {80, 80});
  bar->vipMoneyRect = vip->GetComponent<RectTransform>();
  bar->vipMoneyEffect = vip->AddComponent<engine::ParticleSystem>();
  // The order is fixed by the indexes used below: 0 is gold, 1 to 3 are the boosters' splashes and
  // 4 is lives. A name put in between would shift the looks onto the wrong effects.
  for (const char* n : {"GoldSplash", "RefreshSplash", "ClearSplash", "SortSplash", "LivesSplash"})
    bar->popParticles.push_back(Node(n, full, {0.5f, 0.5f}, {0, 0}, {80, 80})->AddComponent<engine::ParticleSystem>());
  // Rewards fly to their counters: gold to the gold box's coin, lives to the lives box; the
  // boosters' splashes pop where they are.
  engine::Transform* coin = bar->goldGainEffect->transform();
  engine::Transform* heart = bar->liveGainEffect->transform();
  const engine::Color kHeart{0.95f, 0.3f, 0.35f, 1}, kSpark{1, 0.95f, 0.6f, 1};
  // Coin and heart are the transforms of the gain effects inside the two boxes, so a flight's
  // target goes wherever its counter goes. Splashes 0 and 4 and the two noff effects get a flight;
  // the gain effects and the spark just pop.
  RewardFlightLook(*bar->popParticles[0], kGold, coin, 16);
  for (size_t i = 1; i < 4; ++i) PopLook(*bar->popParticles[i], {0.55f, 0.8f, 1, 1}, 14);
  RewardFlightLook(*bar->popParticles[4], kHeart, heart, 10);
  RewardFlightLook(*bar->golfNoffEffect, kGold, coin, 9);
  RewardFlightLook(*bar->liveNoffEffect, kHeart, heart, 6);
  PopLook(*bar->goldGainEffect, kGold, 8);
  PopLook(*bar->liveGainEffect, kHeart, 8);
  PopLook(*bar->sparkEffect, kSpark, 10);

  engine::Text* gain = Label("GoldNoffText", full, {0.5f, 0.5f}, {0, 0}, {300, 90}, nullptr, 56);
  bar->goldNoffText = gain;
  bar->goldNoffTextRect = gain->GetComponent<RectTransform>();

  GameObject* toast = Node("MoneyShortage", full, {0.5f, 0.5f}, {0, 0}, {560, 110});
  toast->AddComponent<engine::Image>()->color = kShade;
  Label("Text", toast, {0.5f, 0.5f}, {0, 0}, {540, 100}, "NOT_ENOUGH_GOLD", 44);
  bar->popTextObject = toast;
  bar->popTextRect = toast->GetComponent<RectTransform>();
  bar->popTextCg = toast->AddComponent<engine::CanvasGroup>();
  toast->SetActive(false);
}

}  // namespace

namespace {

// The play button is made here; the shop, the offers, the profile and the events add theirs
// through helpers that are handed the same component and the same full node. ScreenRoot therefore
// has to run before any of them.
void BuildHome(GameObject& root) {
  GameObject* full = nullptr;
  auto* home = ScreenRoot<CanvasHome>(root, 10, full);
  auto* backdrop = full->AddComponent<engine::Image>();
  backdrop->sprite = "home_background";
  backdrop->color = kHomeSky;
  GameObject* buttons = Node("HomeButtons", full, {0.5f, 0}, {0, 360}, {1080, 520});
  home->homeButtonsRect = buttons->GetComponent<RectTransform>();
  GameObject* play = ButtonNode("PlayButton", buttons, {0.5f, 0.5f}, {0, 40}, {560, 200}, nullptr, kGreen);
  home->playButton = play->GetComponent<engine::Button>();
  home->playButtonRect = play->GetComponent<RectTransform>();
  home->canvasRect = full->GetComponent<RectTransform>();
  auto* style = play->AddComponent<UIHomePLayButtonSwitcher>();
  // The three looks have the button's size and lie on one another. They are left active here, so
  // the one that applies has to be picked by hiding the other two.
  style->normalButton = Node("Normal", play, {0.5f, 0.5f}, {0, 0}, {560, 200});
  style->hardButton = Node("Hard", play, {0.5f, 0.5f}, {0, 0}, {560, 200});
  style->superHardButton = Node("SuperHard", play, {0.5f, 0.5f}, {0, 0}, {560, 200});
  style->playText = Label("PlayText", play, {0.5f, 0.5f}, {0, 30}, {500, 90}, "Play", 72);
  // One text serves two owners: the switcher gets the Text and home gets the formatter on the same
  // node. That lookup relies on a label made with a term carrying a LocalizeStringFormatter.
  engine::Text* level = Label("LevelText", play, {0.5f, 0.5f}, {0, -50}, {500, 70}, "HOME_LEVEL", 44);
  style->levelText = level;
  home->playLevelText = level->GetComponent<LocalizeStringFormatter>();
  style->normalMaterial = engine::Material::Create("PlayText_Normal");
  style->hardMaterial = engine::Material::Create("PlayText_Hard");
  style->superHardMaterial = engine::Material::Create("PlayText_SuperHard");
  style->subNormalMaterial = engine::Material::Create("LevelText_Normal");
  style->subHardMaterial = engine::Material::Create("LevelText_Hard");
  style->subSuperHardMaterial = engine::Material::Create("LevelText_SuperHard");
  AddHomeShopButtons(home, full);
  AddHomeOfferButtons(home, full);
  BuildHomeProfileAndSettingButtons(home, full);
  AddHomeLavaQuestButton(home, full);
  AddHomeKingCupButton(home, full);
  AddHomeOceanOdysseyButton(home, full);
  AddHomeTreasureModule(home, full);
  AddHomeWinstreakModule(home, full);
  AddHomePuzzleBreakButton(home, full);
  AddHomeMinigameButton(home, full);
  AddHomeLeaderboardButton(home, full);
  AddHomeDailyButtons(home, full);
  AddHomeRaceButtons(home, full);
}

// The background is opaque, so nothing behind it shows through. The tips share one place and are
// all hidden at the start, ready for one at a time to be switched on; a tip's term serves as its
// node's name too.
void BuildTransit(GameObject& root) {
  GameObject* full = nullptr;
  auto* transit = ScreenRoot<CanvasTransit>(root, 90, full);
  full->AddComponent<engine::Image>()->color = {0.13f, 0.42f, 0.78f, 1};
  Label("Loading", full, {0.5f, 0.3f}, {0, 0}, {800, 90}, "LOADING", 56);
  for (const char* term : {"TIP_1", "TIP_2", "TIP_3", "TIP_4"}) {
    engine::Text* tip = Label(term, full, {0.5f, 0.55f}, {0, 0}, {900, 300}, term, 48);
    tip->gameObject()->SetActive(false);
    transit->tutorials.push_back(tip->gameObject());
  }
}

void BuildBlockage(GameObject& root) {
  GameObject* full = nullptr;
  ScreenRoot<CanvasBlockage>(root, 95, full);
  full->AddComponent<engine::Image>()->color = {0, 0, 0, 0};  // invisible, catches every tap
}

// Two texts and no button: the player has nothing to close this screen with, so it has to be taken
// away by code.
void BuildInet(GameObject& root) {
  GameObject* full = nullptr;
  ScreenRoot<CanvasInet>(root, 99, full);
  full->AddComponent<engine::Image>()->color = kShade;
  GameObject* panel = Node("Panel", full, {0.5f, 0.5f}, {0, 0}, {860, 520});
  panel->AddComponent<engine::Image>()->color = kPanel;
  Label("Title", panel, {0.5f, 1}, {0, -80}, {800, 90}, "NO_CONNECTION_TITLE", 60);
  Label("Body", panel, {0.5f, 0.5f}, {0, -30}, {780, 240}, "NO_CONNECTION_BODY", 44);
}

// The parts are made in this order: the level text and notices, the booster bar, the nodes of the
// booster tutorials and last the toast. The notices, the tutorial nodes and the toast are hidden
// once their components are stored in the screen, so the level opens without them.
void BuildGamePlay(GameObject& root) {
  GameObject* full = nullptr;
  auto* screen = ScreenRoot<CanvasGamePlay>(root, 10, full);
  GameObject* holder = Node("LevelHolder", full, {0.5f, 1}, {0, -260}, {360, 90});
  screen->levelTextHolder = holder;
  screen->levelTextParentRect = holder->GetComponent<RectTransform>();
  screen->levelText = Label("LevelText", holder, {0.5f, 0.5f}, {0, 0}, {360, 90}, "HOME_LEVEL", 56)
                          ->GetComponent<LocalizeStringFormatter>();
  // Both notices have the same place and start hidden, so at most one should be switched on at a
  // time.
  screen->hardLevelNoffObject =
      Label("HardLevel", full, {0.5f, 0.6f}, {0, 0}, {800, 120}, "HARD_LEVEL", 72)->gameObject();
  screen->superHardLevelNoffObject =
      Label("SuperHardLevel", full, {0.5f, 0.6f}, {0, 0}, {800, 120}, "SUPER_HARD_LEVEL", 72)->gameObject();
  screen->hardLevelNoffObject->SetActive(false);
  screen->superHardLevelNoffObject->SetActive(false);
  GameObject* bar = Node("BoosterBar", full, {0.5f, 0}, {0, 0}, {1080, 240});
  screen->boosterParentRect = bar->GetComponent<RectTransform>();
  screen->boosterParentRect->SetPivot({0.5f, 0});  // stands on the bottom edge (raised by a banner)
  // Names and sprites are matched by index, and the same index runs through the booster arrays of
  // the screen: 0 is refresh, 1 is clear, 2 is sort. BuildEmergencyBooster lists its texts in the
  // same order, so a change of order has to be made in both builders.
  const char* names[3] = {"BoosterRefresh", "BoosterClear", "BoosterSort"};
  const char* sprites[3] = {"ui_booster_refresh", "ui_booster_clear", "ui_booster_sort"};
  for (int i = 0; i < 3; ++i) {
    const float x = -320.0f + 320.0f * static_cast<float>(i);
    // Each booster on its own layer, which its tutorial raises above the dimming.
    GameObject* layer = Node((std::string(names[i]) + "Layer").c_str(), bar, {0.5f, 0.5f}, {x, 0}, {200, 200});
    screen->boosterLayers[static_cast<size_t>(i)] = SubLayer(layer, 10);
    screen->boosterSprites[static_cast<size_t>(i)] = sprites[i];
    // The locked look and the button are made at the same place and both left active, so the
    // screen has to show one of the two. The same goes for the count badge and the plus button,
    // which share the button's top right corner.
    GameObject* locked = Node((std::string(names[i]) + "Locked").c_str(), layer, {0.5f, 0.5f}, {0, 0}, {200, 200});
    auto* lockedLook = locked->AddComponent<engine::Image>();
    lockedLook->color = {0.5f, 0.5f, 0.5f, 1};
    lockedLook->sprite = "ui_lock";
    lockedLook->preserveAspect = true;
    lockedLook->raycastTarget = false;  // the locked look takes no tap
    screen->lockBoosterButtons[static_cast<size_t>(i)] = locked;
    GameObject* button = ButtonNode(names[i], layer, {0.5f, 0.5f}, {0, 0}, {200, 200}, nullptr, kBlue);
    screen->unlockBoosterButtons[static_cast<size_t>(i)] = button;
    auto* icon = Node("Icon", button, {0.5f, 0.5f}, {0, 0}, {160, 160})->AddComponent<engine::Image>();
    icon->sprite = sprites[i];  // the booster's own picture on its button
    icon->raycastTarget = false;
    GameObject* count = Node("Count", button, {1, 1}, {-30, -30}, {70, 70});
    count->AddComponent<engine::Image>()->color = kGold;
    screen->boosterNumObjects[static_cast<size_t>(i)] = count;
    screen->boosterNumTexts[static_cast<size_t>(i)] = Label("Num", count, {0.5f, 0.5f}, {0, 0}, {70, 70}, nullptr, 40);
    screen->boosterPlusObjects[static_cast<size_t>(i)] =
        ButtonNode("Plus", button, {1, 1}, {-30, -30}, {70, 70}, nullptr, kGreen);
  }
  screen->settingButton = ButtonNode("GamePlaySetting", full, {1, 1}, {-80, -260}, {110, 110}, nullptr, kBlue);
  screen->vipBusUsageObject =
      Label("VipBusUsage", full, {0.5f, 0}, {0, 300}, {900, 100}, "BOOSTER_PICK_VEHICLE", 44)->gameObject();
  screen->clearUsageLayer = SubLayer(screen->vipBusUsageObject.get(), 10);
  screen->vipBusUsageObject->SetActive(false);
  // The booster tutorials' layer: the dimming (under the raised booster), the hand, the blocker,
  // the unlocking booster's picture and its burst.
  GameObject* dim = Node("TutDim", full, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // The node is made with zero size and then stretched, which makes it cover full whatever the
  // screen's shape. Its colour starts clear, so switching the node on changes nothing in the
  // picture until the alpha is raised.
  auto* dimRect = dim->GetComponent<RectTransform>();
  dimRect->SetAnchors({0, 0}, {1, 1});
  screen->dimImage = dim->AddComponent<engine::Image>();
  screen->dimImage->color = {0, 0, 0, 0};
  screen->dimPanel = dim;
  GameObject* hand = HandNode("TutHand", full, {100, 100});
  screen->handLayer = SubLayer(hand, 10);
  screen->hand = hand;
  GameObject* blocker = Node("TutBlocker", full, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // Stretched like the dimming, with a clear image: it can't be seen, but while it is active it
  // takes the taps that fall on it. It has to be hidden again for the level to take input.
  blocker->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
  blocker->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
  SubLayer(blocker, 70);
  screen->tutBlocker = blocker;
  GameObject* picture = Node("BoosterPicture", full, {0.5f, 0.5f}, {0, 0}, {260, 260});
  screen->boosterPictureImage = picture->AddComponent<engine::Image>();
  screen->boosterPictureImage->raycastTarget = false;
  screen->boosterPicture = picture;
  GameObject* burst = Node("UnlockBurst", full, {0.5f, 0.5f}, {0, 0}, {10, 10});
  screen->unlockBurst = burst->AddComponent<engine::ParticleSystem>();
  // The burst isn't in the loop below that hides the other tutorial nodes, so its node is active
  // from the start. With playOnAwake on, it would go off as the screen opens. With loop off, a
  // play emits for 0.8 seconds and ends.
  screen->unlockBurst->main.playOnAwake = false;
  screen->unlockBurst->main.loop = false;
  screen->unlockBurst->main.duration = 0.8f;
  for (GameObject* g : {dim, hand, blocker, picture}) g->SetActive(false);
  GameObject* toast = Node("Toast", full, {0.5f, 0.5f}, {0, 0}, {800, 110});
  toast->AddComponent<engine::Image>()->color = kShade;
  screen->outOfSlotNoffObject = toast;
  screen->outOfSlotNoffRect = toast->GetComponent<RectTransform>();
  screen->outOfSlotCg = toast->AddComponent<engine::CanvasGroup>();
  // The texts share one place, and their index in the list follows this order: 0 is out of slot, 7
  // is the late fire truck. Both a text and the toast around it start hidden, so showing a message
  // means switching on both and hiding the text shown before.
  for (const char* term :
       {"TOAST_OUT_OF_SLOT", "TOAST_ONE_SPACE_LEFT", "TOAST_NO_CAR_TO_SORT", "TOAST_CANT_MOVE_THIS_CAR",
        "TOAST_CANT_REFRESH_NOW", "TOAST_VIP_SLOT_TAKEN", "TOAST_AMBULANCE_LATE", "TOAST_FIRE_TRUCK_LATE"}) {
    GameObject* t = Label(term, toast, {0.5f, 0.5f}, {0, 0}, {780, 100}, term, 44)->gameObject();
    t->SetActive(false);
    screen->outOfSlotNoffTextObjects.push_back(t);
  }
  toast->SetActive(false);
}

/// A shaded screen with a white panel that pops in; returns the panel.
GameObject* PopupPanel(GameObject* full, Vector2 size) {
  full->AddComponent<engine::Image>()->color = kShade;
  GameObject* panel = Node("Panel", full, {0.5f, 0.5f}, {0, 0}, size);
  panel->AddComponent<engine::Image>()->color = kPanel;
  // The effect sits on the panel and is given the panel's own transform, so the shade on full
  // stays still while the panel pops in.
  panel->AddComponent<PopupEffect>()->panel = panel->transform();
  return panel;
}

// The next and double-reward buttons are built on the same point in the middle of the bottom row;
// the root positions stored further down are what sets them apart.
void BuildVictory(GameObject& root) {
  GameObject* full = nullptr;
  auto* screen = ScreenRoot<CanvasVictory>(root, 30, full);
  screen->canvasGroup = root.AddComponent<engine::CanvasGroup>();
  GameObject* panel = PopupPanel(full, {880, 900});
  Label("Title", panel, {0.5f, 1}, {0, -80}, {800, 100}, "VICTORY_TITLE", 64);
  // The well-done stars on the panel's top edge: a skeleton view whose picture the window draws.
  GameObject* wellDone = Node("WellDone", panel, {0.5f, 1}, {0, 60}, {360, 180});
  auto* stars = wellDone->AddComponent<engine::Image>();
  stars->sprite = "victory_well_done";
  stars->raycastTarget = false;
  screen->wellDoneAnim = wellDone->AddComponent<engine::SkeletonGraphic>();
  screen->wellDoneAnim->skeletonDataAsset = engine::SkeletonDataAsset::Create("VictoryWellDone", {{"basic", 1.0f}});
  // Has to be the name of an animation in the asset made above, which has just this one.
  screen->wellDoneBasic = "basic";
  screen->levelText =
      Label("Level", panel, {0.5f, 1}, {0, -180}, {600, 80}, "HOME_LEVEL", 48)->GetComponent<LocalizeStringFormatter>();
  GameObject* board = Node("RewardBoard", panel, {0.5f, 0.5f}, {0, 60}, {500, 160});
  auto* boardBox = board->AddComponent<engine::Image>();
  boardBox->sprite = "ui_gold_box";
  boardBox->color = kCounterBox;
  screen->normalRewardBoardObject = board;
  screen->rewardText = Label("Reward", board, {0.5f, 0.5f}, {0, 0}, {400, 120}, nullptr, 72);
  screen->rewardText->gameObject()->AddComponent<engine::CountUpText>()->fromZero = true;
  GameObject* next = ButtonNode("VictoryNext", panel, {0.5f, 0}, {0, 140}, {380, 140}, "VICTORY_NEXT", kGreen);
  screen->nextButtonObject = next;
  screen->nextButtonRect = next->GetComponent<RectTransform>();
  GameObject* more = ButtonNode("VictoryMoreReward", panel, {0.5f, 0}, {0, 140}, {380, 140}, "VICTORY_DOUBLE", kBlue);
  screen->moreRewardButtonObject = more;
  screen->moreRewardButtonRect = more->GetComponent<RectTransform>();
  screen->adsButtonText = Label("Amount", more, {0.5f, 0}, {0, 20}, {300, 50}, nullptr, 36);
  screen->adsButtonText->gameObject()->AddComponent<engine::CountUpText>()->fromZero = true;
  // Both buttons slide along the panel's bottom row, inside its edge.
  screen->nextRootPos = {-200, 140};
  // The root positions put the buttons side by side: 380 wide at -200 and 200, they span -390 to
  // -10 and 10 to 390, inside the panel's half width of 440. Both targets are the middle of the
  // row, so a button can stand there alone, with the other hidden.
  screen->nextTargetPos = {0, 140};
  screen->moreRootPos = {200, 140};
  screen->moreTargetPos = {0, 140};
  // The remove-ads offer on the panel, between the reward board and the buttons' row: below the
  // panel a level's booster bar would lie under it.
  screen->noAdsOfferObject = Node("NoAdsOffer", panel, {0.5f, 0.5f}, {0, -130}, {600, 130});
  {
    // The offer around this button spans -195 to -65 from the panel's centre, the reward board
    // ends at -20 and the buttons' row begins at -240. A taller offer or a moved board needs this
    // sum done again.
    GameObject* buy =
        ButtonNode("BuyNoAds", screen->noAdsOfferObject.get(), {0.5f, 0.5f}, {0, 0}, {560, 120}, nullptr, kGreen);
    auto* price = buy->AddComponent<IAPButtonPro>();
    // The id picks the product this button sells. The price label below has no term, since a price
    // isn't a fixed translated text.
    price->id = IAPPrime::REMOVE_ADS;
    Label("Title", buy, {0.5f, 0.5f}, {-100, 0}, {320, 100}, "SHOP_NO_ADS", 44);
    price->priceText = Label("Price", buy, {0.5f, 0.5f}, {165, 0}, {200, 100}, nullptr, 48);
    screen->normalIapButtonPro = price;
  }
  screen->noAdsOfferObject->SetActive(false);
}

/// The warning rows, one per WarningResourceType.
std::vector<engine::Ref<GameObject>> WarningRows(GameObject* panel) {
  std::vector<engine::Ref<GameObject>> rows;
  // The list's type is spelled out because string literals and nullptr together give the compiler
  // no single type to deduce. The third entry has no term, but still gets a row named Warning, so
  // that the ocean odyssey row stays at index 3. All rows lie in one place and start hidden.
  for (const char* term :
       std::initializer_list<const char*>{"WARNING_LIVES", "WARNING_UNLIMITED", nullptr, "WARNING_OCEAN_ODYSSEY"}) {
    GameObject* row = Label(term ? term : "Warning", panel, {0.5f, 0.5f}, {0, 40}, {780, 120}, term, 44)->gameObject();
    row->SetActive(false);
    rows.push_back(row);
  }
  return rows;
}

// One panel holds two pages of its own size: the first offers the revive, the second, hidden at
// the start, offers home or retry. The title, the level and the eye button belong to the panel and
// so stay through both pages.
void BuildLose(GameObject& root) {
  GameObject* full = nullptr;
  auto* screen = ScreenRoot<CanvasLose>(root, 30, full);
  screen->grandCg = root.AddComponent<engine::CanvasGroup>();
  GameObject* panel = PopupPanel(full, {880, 1000});
  Label("Title", panel, {0.5f, 1}, {0, -80}, {800, 100}, "LOSE_TITLE", 64);
  screen->txt_Level =
      Label("Level", panel, {0.5f, 1}, {0, -180}, {600, 80}, "HOME_LEVEL", 48)->GetComponent<LocalizeStringFormatter>();
  GameObject* first = Node("FirstPanel", panel, {0.5f, 0.5f}, {0, 0}, {880, 1000});
  screen->firstPanelObject = first;
  screen->normalLoseBoard =
      Label("LoseBoard", first, {0.5f, 0.5f}, {0, 120}, {780, 120}, "LOSE_REVIVE", 52)->gameObject();
  screen->warningResources = WarningRows(first);
  GameObject* ads = ButtonNode("ReviveAds", first, {0.5f, 0}, {-200, 140}, {360, 140}, "LOSE_REVIVE", kBlue);
  screen->adsReviveButtonObject = ads;
  GameObject* gold = ButtonNode("ReviveGold", first, {0.5f, 0}, {200, 140}, {360, 140}, nullptr, kGold);
  screen->goldReviveButtonObject = gold;
  screen->moneyButtonRect = gold->GetComponent<RectTransform>();
  // The root position repeats where the gold button was built. The target is the middle of the
  // row, which is free once the ads button is hidden: at 360 wide that one spans -380 to -20, and
  // a gold button at 0 would begin at -180.
  screen->moneyButtonRootPos = {200, 140};
  screen->moneyButtonTargetPos = {0, 140};
  screen->reviveGoldText = Label("Price", gold, {0.5f, 0.5f}, {0, 0}, {340, 120}, nullptr, 48);
  screen->exitButtonObject = ButtonNode("LoseGiveUp", first, {1, 1}, {-90, -70}, {160, 100}, "LOSE_GIVE_UP", kShade);
  screen->go_AddSlotOnRevive = Node("AddSlotBadge", first, {0.5f, 0}, {0, 420}, {120, 120});
  GameObject* look = Node("LoseLookBoard", panel, {0, 1}, {90, -70}, {140, 100});
  look->AddComponent<engine::Image>()->sprite = "ui_eye";
  look->AddComponent<HoldButtonSupreme>();
  screen->lookBoardObject = look;
  // The revive-pack offer sits in the first panel, between the revive buttons and the badge.
  screen->packObject = Node("RevivePack", first, {0.5f, 0}, {0, 285}, {700, 120});
  {
    // The show position stored next has to repeat the place the pack is built at. Measured from
    // the panel's bottom edge, the revive buttons reach up to 210, the pack spans 225 to 345 and
    // the badge begins at 360, so 15 units are free on either side.
    screen->basePackRect = screen->packObject->GetComponent<RectTransform>();
    screen->offerShowPos = {0, 285};
    screen->offerCanvasGroup = screen->packObject->AddComponent<engine::CanvasGroup>();
    GameObject* buy =
        ButtonNode("BuyRevivePack", screen->packObject.get(), {0.5f, 0.5f}, {0, 0}, {560, 110}, nullptr, kGreen);
    auto* price = buy->AddComponent<IAPButtonPro>();
    price->id = IAPPrime::REVIVE_PACK;
    price->priceText = Label("Price", buy, {0.5f, 0.5f}, {0, 0}, {520, 120}, nullptr, 48);
    screen->normalPackIapButton = price;
  }
  screen->packObject->SetActive(false);
  GameObject* second = Node("SecondPanel", panel, {0.5f, 0.5f}, {0, 0}, {880, 1000});
  screen->secondPanelObject = second;
  Label("Failed", second, {0.5f, 0.5f}, {0, 100}, {780, 120}, "LOSE_FINAL", 56);
  GameObject* home = ButtonNode("LoseHome", second, {0.5f, 0}, {-200, 140}, {360, 140}, "LOSE_HOME", kBlue);
  screen->homeButtonObject = home;
  GameObject* retry = ButtonNode("LoseRetry", second, {0.5f, 0}, {200, 140}, {360, 140}, "LOSE_RETRY", kGreen);
  screen->retryButtonObject = retry;
  screen->retryButtonRect = retry->GetComponent<RectTransform>();
  screen->retryRootPos = {200, 140};
  screen->retryTargetPos = {0, 140};
  second->SetActive(false);
}

// The two titles have the same place and are both left active, so the one that doesn't fit has to
// be hidden: index 0 is quitting, index 1 is retrying. The warning rows start hidden, so the one
// that applies has to be switched on.
void BuildWarning(GameObject& root) {
  GameObject* full = nullptr;
  auto* screen = ScreenRoot<CanvasWarning>(root, 35, full);
  GameObject* panel = PopupPanel(full, {880, 800});
  for (const char* term : {"WARNING_QUIT_TITLE", "WARNING_RETRY_TITLE"})
    screen->warningObjects.push_back(Label(term, panel, {0.5f, 1}, {0, -80}, {800, 100}, term, 60)->gameObject());
  screen->warningResources = WarningRows(panel);
  screen->quitButtonObject =
      ButtonNode("WarningQuit", panel, {0.5f, 0}, {-200, 140}, {360, 140}, "WARNING_QUIT", kBlue);
  screen->retryButtonObject =
      ButtonNode("WarningRestart", panel, {0.5f, 0}, {200, 140}, {360, 140}, "WARNING_RESTART", kGreen);
}

// The panel has two bottoms in one place: the normal one, with the gold and ads buttons, and the
// tutorial one, with just a claim button and hidden at the start.
void BuildEmergencyBooster(GameObject& root) {
  GameObject* full = nullptr;
  auto* screen = ScreenRoot<CanvasEmergencyBooster>(root, 40, full);
  GameObject* panel = PopupPanel(full, {880, 900});
  const char* names[3] = {"BOOSTER_REFRESH", "BOOSTER_CLEAR", "BOOSTER_SORT"};
  const char* infos[3] = {"BOOSTER_REFRESH_INFO", "BOOSTER_CLEAR_INFO", "BOOSTER_SORT_INFO"};
  // A booster's name and info text share its index. The three names lie on one another, as do the
  // three info texts, and none is hidden here, so the screen has to leave one of each showing.
  for (size_t i = 0; i < 3; ++i) {
    screen->boosterNameTextObjects[i] =
        Label(names[i], panel, {0.5f, 1}, {0, -80}, {800, 100}, names[i], 64)->gameObject();
    screen->boosterInfoBoards[i] =
        Label(infos[i], panel, {0.5f, 0.5f}, {0, 80}, {780, 200}, infos[i], 44)->gameObject();
  }
  GameObject* norm = Node("NormalBottom", panel, {0.5f, 0}, {0, 160}, {880, 200});
  screen->normBottomObject = norm;
  GameObject* gold = ButtonNode("BoosterBuyGold", norm, {0.5f, 0.5f}, {200, 0}, {360, 140}, nullptr, kGold);
  screen->goldButtonObject = gold;
  screen->goldButtonRect = gold->GetComponent<RectTransform>();
  // These are relative to the NormalBottom node, whose buttons sit on its centre line, so y is 0
  // here where rows built straight on a panel have 140.
  screen->goldButtonRootPos = {200, 0};
  screen->goldButtonTargetPos = {0, 0};
  screen->priceText = Label("Price", gold, {0.5f, 0.5f}, {0, 0}, {340, 120}, nullptr, 48);
  screen->adsButtonObject =
      ButtonNode("BoosterBuyAds", norm, {0.5f, 0.5f}, {-200, 0}, {360, 140}, "BOOSTER_FREE", kBlue);
  screen->exitButtonObject =
      ButtonNode("BoosterExit", panel, {1, 1}, {-60, -60}, {90, 90}, nullptr, {0.9f, 0.3f, 0.3f, 1});
  GameObject* tut = Node("TutBottom", panel, {0.5f, 0}, {0, 160}, {880, 200});
  screen->tutBottomObject = tut;
  screen->claimButtonObject = ButtonNode("BoosterClaim", tut, {0.5f, 0.5f}, {0, 0}, {400, 140}, "CLAIM", kGreen);
  tut->SetActive(false);
}

void BuildOfferAdsSlot(GameObject& root) {
  GameObject* full = nullptr;
  auto* screen = ScreenRoot<CanvasOfferAdsSlot>(root, 40, full);
  screen->canvasGroup = root.AddComponent<engine::CanvasGroup>();
  GameObject* panel = PopupPanel(full, {880, 760});
  Label("Title", panel, {0.5f, 1}, {0, -80}, {800, 100}, "SLOT_OFFER_TITLE", 60);
  Label("Body", panel, {0.5f, 0.5f}, {0, 60}, {780, 200}, "SLOT_OFFER_BODY", 44);
  GameObject* gold = ButtonNode("SlotBuyGold", panel, {0.5f, 0}, {200, 140}, {360, 140}, nullptr, kGold);
  // The amount is plain text and isn't tied to any price value, so a change of the price charged
  // needs a change here as well.
  Label("Price", gold, {0.5f, 0.5f}, {0, 0}, {340, 120}, nullptr, 48)->text = "<sprite=0> 150";
  screen->goldButtonObject = gold;
  screen->goldButtonRect = gold->GetComponent<RectTransform>();
  screen->goldButtonRootPos = {200, 140};
  screen->goldButtonTargetPos = {0, 140};
  screen->adsButtonObject = ButtonNode("SlotBuyAds", panel, {0.5f, 0}, {-200, 140}, {360, 140}, "BOOSTER_FREE", kBlue);
  screen->exitButtonObject =
      ButtonNode("SlotExit", panel, {1, 1}, {-60, -60}, {90, 90}, nullptr, {0.9f, 0.3f, 0.3f, 1});
  // The VIP pass offers: one price button each, shown by the designers' choice (hidden here).
  const std::pair<const char*, const char*> vips[] = {
      {"OfferVip3", IAPPrime::VIP_PASS_3}, {"OfferVip7", IAPPrime::VIP_PASS_7}, {"OfferVip15", IAPPrime::VIP_PASS_15}};
  // Matched by index with the names and ids above and the price buttons below: entry 1 is
  // offerVip_7_Object with VIP_PASS_7. The arrays hold the addresses of the screen's fields, so
  // the loop can fill three differently named members.
  engine::Ref<GameObject>* objects[] = {&screen->offerVip_3_Object, &screen->offerVip_7_Object,
                                        &screen->offerVip_15_Object};
  engine::Ref<IAPButtonPro>* buttons[] = {&screen->vip_3_IapButton, &screen->vip_7_PackIapButton,
                                          &screen->vip_15_PackIapButton};
  for (int i = 0; i < 3; ++i) {
    // The three offers have the same place, under the panel: the centre is 120 below its lower
    // edge at a height of 140, so the top is 50 below that edge. At most one should be switched on
    // at a time.
    GameObject* offer = ButtonNode(vips[i].first, panel, {0.5f, 0}, {0, -120}, {600, 140}, nullptr, kGreen);
    auto* price = offer->AddComponent<IAPButtonPro>();
    price->id = vips[i].second;
    price->priceText = Label("Price", offer, {0.5f, 0.5f}, {0, 0}, {560, 120}, nullptr, 48);
    *objects[i] = offer;
    *buttons[i] = price;
    offer->SetActive(false);
  }
}

void BuildBabyTut(GameObject& root) {
  GameObject* full = nullptr;
  auto* screen = ScreenRoot<CanvasBabyTut>(root, 25, full);
  screen->canvasGroup = root.AddComponent<engine::CanvasGroup>();
  // Lets taps through to what lies under the hand, so the player can do what the tutorial shows.
  screen->canvasGroup->blocksRaycasts = false;
  GameObject* hand = HandNode("Hand", full, {100, 100});
  screen->handObject = hand;
  screen->handRect = hand->GetComponent<RectTransform>();
  hand->SetActive(false);
}

/// The get-more-lives dialog and its variants share one layout.
template <class T>
T* BuildLivesDialog(GameObject& root) {
  // T has to have the members used below, from doubleButtonHeight to rt_goldButton; a type without
  // them fails to compile. ScreenRoot comes first because the panel's height is read from the
  // component. The dialog is returned so that a variant can add nodes of its own, as
  // CanvasMoreLiveSetting's builder does.
  GameObject* full = nullptr;
  T* dialog = ScreenRoot<T>(root, 40, full);
  full->AddComponent<engine::Image>()->color = kShade;
  GameObject* panel = Node("Panel", full, {0.5f, 0.5f}, {0, 0}, {880, dialog->doubleButtonHeight});
  panel->AddComponent<engine::Image>()->color = kPanel;
  panel->AddComponent<PopupEffect>()->panel = panel->transform();
  dialog->img_background = panel->GetComponent<RectTransform>();
  dialog->rt_canvas = full->GetComponent<RectTransform>();
  Label("Title", panel, {0.5f, 1}, {0, -70}, {800, 90}, "MORE_LIVES_TITLE", 60);
  dialog->txt_amount = Label("Lives", panel, {0.5f, 1}, {0, -190}, {200, 120}, nullptr, 96);
  dialog->txt_coolDown = Label("Cooldown", panel, {0.5f, 1}, {0, -290}, {600, 70}, nullptr, 44);
  dialog->btn_Free = ButtonNode("Free", panel, {0.5f, 0}, {0, 130}, {600, 140}, "MORE_LIVES_FREE", kGreen);
  dialog->btn_Ads = ButtonNode("Ads", panel, {0.5f, 0}, {0, 300}, {600, 140}, "MORE_LIVES_AD", kBlue);
  // The gold button is built on the same spot as the free one, 130 above the bottom edge, with the
  // ads button 170 higher, so free and gold can't be shown together.
  GameObject* coin = ButtonNode("Gold", panel, {0.5f, 0}, {0, 130}, {600, 140}, "MORE_LIVES_REFILL", kGold);
  dialog->btn_Coin = coin;
  dialog->rt_goldButton = coin->GetComponent<RectTransform>();
  return dialog;
}

// Has one claim button and no close button, so claiming is the one way out that this builder gives
// the player.
void BuildFreeLive(GameObject& root) {
  GameObject* full = nullptr;
  auto* screen = ScreenRoot<CanvasFreeLive>(root, 45, full);
  full->AddComponent<engine::Image>()->color = kShade;
  GameObject* panel = Node("Panel", full, {0.5f, 0.5f}, {0, 0}, {860, 640});
  panel->AddComponent<engine::Image>()->color = kPanel;
  panel->AddComponent<PopupEffect>()->panel = panel->transform();
  Label("Title", panel, {0.5f, 1}, {0, -80}, {800, 90}, "FREE_LIVE_TITLE", 60);
  Label("Body", panel, {0.5f, 0.5f}, {0, 20}, {780, 200}, "FREE_LIVE_BODY", 44);
  screen->claimButton = ButtonNode("Claim", panel, {0.5f, 0}, {0, 120}, {500, 140}, "CLAIM", kGreen);
}

// The returned screens aren't needed: the calls are made for their effect, which is to have the
// three screens built before they are first shown. Their templates have to be registered by then.
void BuildLobby() {
  UIManager::GetUICanvas<CanvasFloatingStuff>();
  UIManager::GetUICanvas<CanvasHome>();
  UIManager::GetUICanvas<CanvasTransit>();
}

}  // namespace

// A key is spelled like the screen class its builder hands to ScreenRoot; a new screen needs its
// line here.
void RegisterShellTemplates() {
  Templates::Register("CanvasFloatingStuff", BuildTopBar);
  Templates::Register("CanvasHome", BuildHome);
  Templates::Register("CanvasTransit", BuildTransit);
  Templates::Register("CanvasBlockage", BuildBlockage);
  Templates::Register("CanvasInet", BuildInet);
  Templates::Register("CanvasGamePlay", BuildGamePlay);
  // The lambda picks the class for the shared layout and drops the pointer that BuildLivesDialog
  // returns, since the plain builders return nothing.
  Templates::Register("CanvasGetMoreLives", [](GameObject& r) { BuildLivesDialog<CanvasGetMoreLives>(r); });
  Templates::Register("CanvasMoreLiveIngame", [](GameObject& r) { BuildLivesDialog<CanvasMoreLiveIngame>(r); });
  Templates::Register("CanvasMoreLiveSetting", [](GameObject& r) {
    auto* d = BuildLivesDialog<CanvasMoreLiveSetting>(r);
    // Goes on the panel, which the shared layout stored as img_background, so the button keeps to
    // the panel's corner and pops in with it.
    d->btn_Close = ButtonNode("Close", d->img_background->gameObject(), {1, 1}, {-60, -60}, {90, 90}, nullptr,
                              {0.9f, 0.3f, 0.3f, 1});
  });
  Templates::Register("CanvasFreeLive", BuildFreeLive);
  Templates::Register("CanvasVictory", BuildVictory);
  Templates::Register("CanvasLose", BuildLose);
  Templates::Register("CanvasWarning", BuildWarning);
  Templates::Register("CanvasBabyTut", BuildBabyTut);
  Templates::Register("CanvasEmergencyBooster", BuildEmergencyBooster);
  Templates::Register("CanvasOfferAdsSlot", BuildOfferAdsSlot);
  engine::SceneManager::RegisterScene(kLobbyScene, BuildLobby);
}

}  // namespace velorim::scenes
