// The treasure hunt's scene parts: the home module on the home screen's homeTreasureRect (its
// prize views, flying icons, formations and dimming layers) and the two treasure screens.
#include <string>

#include "engine/core/Core.h"
#include "engine/media/Particles.h"
#include "engine/media/Skeletal.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "features/CanvasTreasureShow.h"
#include "features/CanvasTreasureStart.h"
#include "features/HomeTreasureModule.h"
#include "features/TreasureChestGiftAnim.h"
#include "features/TreasureItem.h"
#include "features/TreasureShowIcon.h"
#include "framework/UIManager.h"
#include "scenes/ParticleLooks.h"
#include "scenes/Scenes.h"
#include "scenes/TemplateNodes.h"
#include "shell/CanvasHome.h"

namespace velorim::scenes {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Fully transparent: an image in this colour draws nothing but can still take taps, and the
// darkening layers start from it.
const engine::Color kDim{0, 0, 0, 0};
const engine::Color kBarTrack{0.16f, 0.18f, 0.26f, 1};
/// The reward kinds' pictures, indexed by reward type (Gold .. Vip_Gift_3).
const char* const kItemSprites[] = {"treasure_gold",        "treasure_refresh",     "treasure_clear",
                                    "treasure_sort",        "treasure_live",        "treasure_chest_1",
                                    "treasure_chest_2",     "treasure_chest_3",     "treasure_gift_1",
                                    "treasure_gift_2",      "treasure_gift_3",      "treasure_vip_chest_1",
                                    "treasure_vip_chest_2", "treasure_vip_chest_3", "treasure_vip_gift_1",
                                    "treasure_vip_gift_2",  "treasure_vip_gift_3"};
/// The flying icons: one per resource kind (the containers have none).
const char* const kIconSprites[] = {"treasure_icon_gold", "treasure_icon_refresh", "treasure_icon_clear",
                                    "treasure_icon_sort", "treasure_icon_live"};

// Null when `g` has no RectTransform; objects made by Node have one.
RectTransform* Rect(GameObject* g) { return g->GetComponent<RectTransform>(); }

/// A progress bar: a dark track and over it the bar filled from the left in green, so the white
/// count drawn on it reads at every fill.
GameObject* ProgressBar(GameObject* parent, Vector2 pos, Vector2 size) {
  // The track is made first so that the bar, its later sibling of the same place and size, covers
  // it as it fills.
  PictureImage("BarTrack", parent, pos, size, "treasure_bar", kTakesTaps)->color = kBarTrack;
  GameObject* bar = Picture("Bar", parent, pos, size, "treasure_bar", kTakesTaps);
  auto* fill = bar->GetComponent<engine::Image>();
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  fill->color = kGreen;
  // Starts empty; a filled image would otherwise show complete until the first progress update.
  fill->SetFillAmount(0);
  return bar;
}

engine::ParticleSystem* Particle(const char* name, GameObject* parent) {
  auto* p = Node(name, parent, {0.5f, 0.5f}, {0, 0}, {100, 100})->AddComponent<engine::ParticleSystem>();
  // Stays quiet until code plays it, so building or activating the parent sets off no effect.
  p->main.playOnAwake = false;
  return p;
}

engine::SkeletonDataAsset* ChestSkeleton() {
  return engine::SkeletonDataAsset::Create("TreasureChestGift", {{"idle1", 1.0f}, {"idle2", 1.2f}, {"open", 1.0f}});
}

/// A prize view; with chest views (the home's), twelve skeletal chests (a skeleton view is not
/// copied by Instantiate, so views of copied screens have none).
TreasureItem* BuildTreasureItem(const char* name, GameObject* parent, Vector2 pos, bool withChests) {
  GameObject* g = Node(name, parent, {0.5f, 0.5f}, pos, {220, 220});
  auto* item = g->AddComponent<TreasureItem>();
  item->rect = Rect(g);
  item->bgEffect = Particle("Glow", g);
  GlowLook(*item->bgEffect, {1, 0.85f, 0.35f, 1}, 125.0f);
  // One asset is made per call and shared by all the chest views of this item; a view without
  // chests makes none.
  engine::SkeletonDataAsset* skeleton = withChests ? ChestSkeleton() : nullptr;
  // The ordinary look, picture and amount tag, sits under one node so it can be switched as a
  // whole, apart from the chest views beside it.
  GameObject* normal = Node("Normal", g, {0.5f, 0.5f}, {0, 0}, {220, 220});
  item->normalItemObject = normal;
  GameObject* picture = Picture("Picture", normal, {0, 0}, {160, 160}, "", kTakesTaps);
  item->itemImage = picture->GetComponent<engine::Image>();
  item->itemImageRect = Rect(picture);
  GameObject* tag = Node("Tag", normal, {0.5f, 0}, {0, 20}, {160, 60});
  item->tagObject = tag;
  item->itemText = Label("Amount", tag, {0.5f, 0.5f}, {0, 0}, {160, 60}, nullptr, 40);
  // The flag is part of the loop condition: without chests the body never runs and
  // treasureChestGiftAnims stays empty.
  for (int i = 0; withChests && i < TreasureItem::CHEST_VIEW_COUNT; ++i) {
    const std::string viewName = "Chest" + std::to_string(i);
    GameObject* view = Node(viewName.c_str(), g, {0.5f, 0.5f}, {0, 0}, {220, 220});
    auto* anim = view->AddComponent<TreasureChestGiftAnim>();
    anim->anim = view->AddComponent<engine::SkeletonGraphic>();
    anim->anim->skeletonDataAsset = skeleton;
    // The chest views lie on the same spot, so they all start hidden and are shown as needed.
    view->SetActive(false);
    item->treasureChestGiftAnims.emplace_back(anim);
  }
  item->popExplodeEffect = Particle("Burst", g);
  // From here on the fields belong to the objective variant alone. Code that handles both kinds
  // has to expect objectText and objectiveImage to be unset on a view with chests.
  if (withChests) return item;  // the prize view: its chests, no objective count (an icon without a picture)
  item->objectText = Label("Objective", g, {0.5f, 0.5f}, {0, -80}, {200, 70}, nullptr, 48);
  item->objectiveImage = PictureImage("ObjectiveIcon", g, {0, 20}, {120, 120}, "", kTakesTaps);
  item->objectiveSprites = {"treasure_objective_minion", "treasure_objective_bus"};
  return item;
}

TreasureShowIcon* BuildIcon(const char* name, GameObject* parent, const char* sprite, bool gold, bool live) {
  GameObject* g = Picture(name, parent, {0, 0}, {140, 140}, sprite, kTakesTaps);
  auto* icon = g->AddComponent<TreasureShowIcon>();
  icon->rect = Rect(g);
  icon->isGoldItem = gold;
  icon->isLiveItem = live;
  // The group's alpha covers the picture and its amount text together, so the icon can fade as
  // one.
  icon->canvasGroup = g->AddComponent<engine::CanvasGroup>();
  icon->itemNumText = Label("Amount", g, {0.5f, 0}, {0, 10}, {160, 60}, nullptr, 40);
  icon->splashEffect = Particle("Splash", g);
  g->SetActive(false);
  return icon;
}

// Makes a layer much larger than the 1080x1920 stage so that it reaches past the edges of the
// screen. It starts both inactive and transparent: showing it takes activating the object and
// raising the alpha of the image, which is handed back through `image`.
GameObject* Dark(const char* name, GameObject* parent, engine::Ref<engine::Image>& image) {
  GameObject* g = Node(name, parent, {0.5f, 0.5f}, {0, 0}, {4000, 4000});
  image = g->AddComponent<engine::Image>();
  image->color = kDim;
  g->SetActive(false);
  return g;
}

// Spreads `count` places evenly around x = 0 on the line `y`, turning each by its distance from
// the middle, so the row fans out symmetrically. A count of 0 gives an empty formation.
HomeTreasureModule::Formation Row(int count, float y, float gap, float tilt) {
  HomeTreasureModule::Formation f;
  for (int i = 0; i < count; ++i) {
    // Dividing by 2.0f keeps the half steps an even count needs. Four places with gap 200 stand at
    // -300, -100, 100 and 300, and a tilt of 6 turns them by -9, -3, 3 and 9; a single place stays
    // at 0, upright.
    const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * gap;
    f.push_back({{x, y}, {0, 0, tilt * (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f)}});
  }
  return f;
}

// Chest rows lie at y = -420 and are tilted; the multi rows lie 100 lower and stay level. Two
// chests, for example, stand at x = -110 and 110, turned by -4 and 4.
void SetFormations(HomeTreasureModule* m) {
  m->chestFormation_1 = Row(1, -420, 0, 0);
  m->chestFormation_2 = Row(2, -420, 220, 8);
  m->chestFormation_3 = Row(3, -420, 220, 8);
  m->chestFormation_4 = Row(4, -420, 200, 6);
  m->chestFormation_5 = Row(4, -420, 200, 6);
  m->multiFormation_1 = Row(1, -520, 0, 0);
  m->multiFormation_2 = Row(2, -520, 240, 0);
  m->multiFormation_3 = Row(3, -520, 240, 0);
  m->multiFormation_4 = Row(4, -520, 220, 0);
  m->multiFormation_5 = Row(4, -520, 220, 0);
}

// Fills the module with what the prize show needs. Sibling order is drawing order here: the
// darkening layers come first, so the prize, icons and prompt made after them stay bright above
// the shade.
void BuildModuleStage(HomeTreasureModule* m, GameObject* module) {
  GameObject* stage = Node("ShowCase", module, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
  m->showCaseObject = stage;
  m->firstDarkObject = Dark("FirstDark", stage, m->firstDarkImage);
  m->secondDarkObject = Dark("SecondDark", stage, m->secondDarkImage);
  m->thirdDarkObject = Dark("ThirdDark", stage, m->thirdDarkImage);
  // Empty nodes that only mark positions. Three repeat the place of a visible node:
  // ObjectiveTarget the panel's objective icon at x = -195, ItemRest the prize at x = 165, and
  // SingleShow the objective count at y = -700. Move such a pair together, or whatever is sent to
  // the mark ends up beside its picture.
  m->objectiveIconRect = Rect(Node("ObjectiveTarget", module, {0.5f, 0.5f}, {-195, 0}, {80, 80}));
  m->itemRestRect = Rect(Node("ItemRest", module, {0.5f, 0.5f}, {165, 0}, {160, 160}));
  m->singleItemShowRect = Rect(Node("SingleShow", module, {0.5f, 0.5f}, {0, -700}, {300, 300}));
  m->chestShowRect = Rect(Node("ChestShow", module, {0.5f, 0.5f}, {0, -650}, {300, 300}));
  m->itemTreasureItem = BuildTreasureItem("Prize", module, {165, 0}, true);
  m->objectTreasureItem = BuildTreasureItem("ObjectiveCount", module, {0, -700}, false);
  // Hidden at first, unlike the prize above, which is left active.
  m->objectTreasureItem->gameObject()->SetActive(false);
  // The two flags follow from the order of kIconSprites: index 0 is the gold icon and index 4 the
  // live one. Reordering the pictures means changing these numbers too.
  for (size_t i = 0; i < std::size(kIconSprites); ++i)
    m->treasureShowIcons.emplace_back(BuildIcon(kIconSprites[i], module, kIconSprites[i], i == 0, i == 4));
  SetFormations(m);
  engine::Text* tap =
      Label("TapToContinue", module, {0.5f, 0.5f}, {0, -1050}, {700, 80}, "TREASURE_TAP_TO_CONTINUE", 44);
  tap->raycastTarget = false;  // a prompt: the blockage under it takes the tap
  m->tapToContinueRect = Rect(tap->gameObject());
  // Hidden by scale, not by SetActive: the object stays active, and it appears once its scale is
  // raised from zero.
  m->tapToContinueRect->SetLocalScale({0, 0, 0});
  m->objectiveEffect = Particle("ObjectiveEffect", module);
  m->splashEffect = Particle("Splash", module);
  // An invisible sheet that catches taps over the whole screen while active. It has to start
  // inactive, or it would block the home screen.
  GameObject* block = Node("Blockage", module, {0.5f, 0.5f}, {0, 0}, {4000, 4000});
  block->AddComponent<engine::Image>()->color = kDim;
  m->blockagePanelObject = block;
  block->SetActive(false);
}

}  // namespace

// Builds the module from back to front: the background on the module's own node, then the content,
// the unlock notice, the button and, last, the show stage, which therefore draws over the panel.
// `full` becomes the parent, and `home` gets the rect of the new module.
void AddHomeTreasureModule(CanvasHome* home, GameObject* full) {
  // Between the home's side columns of buttons (shop and offers on the left, settings on the right).
  GameObject* module = Node("HomeTreasure", full, {0.5f, 1}, {0, -520}, {500, 220});
  home->homeTreasureRect = Rect(module);
  auto* m = module->AddComponent<HomeTreasureModule>();
  m->backgroundImage = module->AddComponent<engine::Image>();
  m->backgroundSprite = {"treasure_panel_red", "treasure_panel_blue"};
  // Content and the unlock notice fill the same 500x220 area and are both left active here, so the
  // module has to pick which one shows.
  GameObject* content = Node("Content", module, {0.5f, 0.5f}, {0, 0}, {500, 220});
  m->contentObject = content;
  GameObject* bar = ProgressBar(content, {-15, -20}, {260, 50});
  m->barPro = bar->GetComponent<engine::Image>();
  // A child of the bar, made after its image, so the count is drawn on top of the fill.
  m->progressText = Label("Progress", bar, {0.5f, 0.5f}, {0, 0}, {260, 50}, nullptr, 36);
  m->timeLeftText = Label("TimeLeft", content, {0.5f, 0.5f}, {-15, 60}, {300, 50}, nullptr, 36);
  m->objectiveImage = PictureImage("ObjectiveIcon", content, {-195, 0}, {90, 90}, "", kTakesTaps);
  m->objectiveSprites = {"treasure_objective_minion", "treasure_objective_bus"};
  GameObject* unlock = Node("Unlock", module, {0.5f, 0.5f}, {0, 0}, {500, 220});
  m->unlockAtLevelObject = unlock;
  // Label adds the formatter only when it is given a term; with a null term this lookup would find
  // nothing.
  m->unlockAtLevelLocalize = Label("UnlockText", unlock, {0.5f, 0.5f}, {0, 0}, {460, 80}, "TREASURE_UNLOCK_AT", 36)
                                 ->GetComponent<LocalizeStringFormatter>();
  // The panel's button is a sibling of the show stage, so taps during the show never open the board.
  GameObject* button = Node("TreasureButton", module, {0.5f, 0.5f}, {0, 0}, {500, 220});
  // The button needs an image to be hit by taps; a transparent one leaves the panel's own picture
  // visible.
  button->AddComponent<engine::Image>()->color = kDim;
  // The handler holds a Ref, not a bare pointer, so a click that arrives after the module is
  // destroyed does nothing.
  button->AddComponent<engine::Button>()->onClick += [ref = engine::Ref<HomeTreasureModule>(m)] {
    if (ref) ref->OnClickTreasure();
  };
  m->barIncreaseCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  // Rises evenly from 0.3 to 1: an input of 0.5 gives 0.65. A small step of the bar is thus
  // quicker than a large one, but never instant.
  m->barIncreaseDurationCurve = engine::AnimationCurve::Linear(0, 0.3f, 1, 1.0f);
  // itemSprites, imageSize and imagePos are read by the same reward type, so all three get one
  // entry for each picture. A new reward kind needs its picture at the matching index of
  // kItemSprites; the other two then grow by themselves.
  for (const char* s : kItemSprites) m->itemSprites.emplace_back(s);
  m->imageSize.assign(std::size(kItemSprites), {120, 120});
  m->imagePos.assign(std::size(kItemSprites), {0, 10});
  BuildModuleStage(m, module);
}

namespace {

// Points at the lists of the screen that a board fills; it owns nothing, so the screen must
// outlive it. BuildBoard adds one entry to each list for every level, which makes index i mean the
// same row in all four.
struct BoardParts {
  std::vector<engine::Ref<GameObject>>* rewards;
  std::vector<engine::Ref<GameObject>>* ticks;
  std::vector<engine::Ref<engine::Image>>* badges;
  std::vector<engine::Ref<RectTransform>>* badgeRects;
};

// Builds one scrolling ladder of `levels` rows. The rows' parts go into the lists of `parts` and
// the scroller into `scroll`, while the board itself is returned.
GameObject* BuildBoard(const char* name, GameObject* panel, int levels, float itemHeight, BoardParts parts,
                       engine::Ref<engine::ScrollRect>& scroll) {
  GameObject* board = Node(name, panel, {0.5f, 0.5f}, {0, 0}, {900, 1300});
  GameObject* viewport = Node("Viewport", board, {0.5f, 0.5f}, {0, -100}, {900, 1000});
  // Exactly as tall as its rows together: 10 levels of 150 would make 1500, of which the
  // viewport's 1000 can show a part at a time.
  GameObject* rows = Node("Rows", viewport, {0.5f, 1}, {0, 0}, {900, itemHeight * static_cast<float>(levels)});
  scroll = board->AddComponent<engine::ScrollRect>();
  scroll->content = Rect(rows);
  scroll->viewport = Rect(viewport);
  scroll->horizontal = false;
  // Rows are anchored to the bottom edge and climb, so the first level is the lowest. At a height
  // of 150 the row centres are at 75, 225, 375 and so on; the added half row keeps the first one
  // inside the content.
  for (int i = 0; i < levels; ++i) {
    const std::string rowName = "Row" + std::to_string(i);
    GameObject* row =
        Node(rowName.c_str(), rows, {0.5f, 0}, {0, itemHeight * (static_cast<float>(i) + 0.5f)}, {900, itemHeight});
    GameObject* badge = Picture("Badge", row, {-340, 0}, {100, 100}, "", kTakesTaps);
    // Rows count from 0, the printed levels from 1.
    Label("Level", badge, {0.5f, 0.5f}, {0, 0}, {100, 100}, nullptr, 44)->text = std::to_string(i + 1);
    parts.badges->emplace_back(badge->GetComponent<engine::Image>());
    parts.badgeRects->emplace_back(Rect(badge));
    parts.rewards->emplace_back(Picture("Reward", row, {0, 0}, {120, 120}, "treasure_row_prize", kTakesTaps));
    parts.ticks->emplace_back(Picture("Tick", row, {300, 0}, {90, 90}, "treasure_tick", kTakesTaps));
  }
  return board;
}

// Sets up the screen with two boards, minion and bus, in the same place on one panel. Both are
// left active, so the screen has to choose which is visible.
void BuildTreasureShow(GameObject& root) {
  GameObject* full = nullptr;
  auto* screen = ScreenRoot<CanvasTreasureShow>(root, 40, full);
  full->AddComponent<engine::Image>()->color = kShade;
  GameObject* panel = Node("Panel", full, {0.5f, 0.5f}, {0, 0}, {960, 1600});
  panel->AddComponent<engine::Image>()->color = kPanel;
  screen->mainPanelRect = Rect(panel);
  Label("Title", panel, {0.5f, 1}, {0, -80}, {800, 100}, "TREASURE_TITLE", 60);
  // With no term and a square size, ButtonNode picks its picture by name: the ending "Exit" gives
  // the close icon.
  screen->exitButton = ButtonNode("TreasureExit", panel, {1, 1}, {-60, -60}, {90, 90}, nullptr, kRed);
  // Must be set before the loop below, which passes it to BuildBoard as the row height. The two
  // board heights repeat the 150 as a literal, so change all three together.
  screen->itemHeight = 150;
  // Equal to the height of the viewport in BuildBoard.
  screen->showBoardHeight = 1000;
  screen->minionBoardHeight = 150.0f * TreasureDataFragment::MINION_PRIZE_NUM;
  screen->busBoardHeight = 150.0f * TreasureDataFragment::BUS_PRIZE_NUM;
  screen->numbGreenSprite = "treasure_numb_green";
  screen->numbGraySprite = "treasure_numb_gray";
  screen->numbGraySpriteBlue = "treasure_numb_gray_blue";
  // Ties one board to its own set of screen fields. The members are references, so what the loop
  // assigns lands directly in the screen. The initialisers below are matched by position: swapping
  // two of the same type, such as `label` and `time`, would compile and fill the wrong fields.
  struct Half {
    const char* name;
    int levels;
    engine::Ref<GameObject>& panelObject;
    BoardParts parts;
    engine::Ref<engine::ScrollRect>& scroll;
    engine::Ref<engine::Image>& bar;
    engine::Ref<engine::Text>& label;
    engine::Ref<engine::Text>& time;
    engine::Ref<RectTransform>& shineRect;
    engine::Ref<engine::ParticleSystem>& shine;
    engine::Ref<TreasureItem>& prize;
  };
  Half halves[] = {
      {"MinionBoard",
       TreasureDataFragment::MINION_PRIZE_NUM,
       screen->minionPanelObject,
       {&screen->minionRewardObjects, &screen->minionTickObjects, &screen->minionNumbImages, &screen->minionNumbRects},
       screen->minionScrollRect,
       screen->minionProgressBar,
       screen->minionProgressText,
       screen->minionTimeText,
       screen->minionShinyEffectRect,
       screen->minionShinyEffect,
       screen->minionPrizeTreasureItem},
      {"BusBoard",
       TreasureDataFragment::BUS_PRIZE_NUM,
       screen->busPanelObject,
       {&screen->busRewardObjects, &screen->busTickObjects, &screen->busNumbImages, &screen->busNumbRects},
       screen->busScrollRect,
       screen->busProgressBar,
       screen->busProgressText,
       screen->busTimeText,
       screen->busShinyEffectRect,
       screen->busShinyEffect,
       screen->busPrizeTreasureItem}};
  // Runs for the minion board first, then the bus board. The order counts for progressBar, the one
  // list both share: index 0 is the minion ladder and index 1 the bus ladder.
  for (Half& h : halves) {
    GameObject* board = BuildBoard(h.name, panel, h.levels, screen->itemHeight, h.parts, h.scroll);
    h.panelObject = board;
    GameObject* bar = ProgressBar(board, {0, 520}, {600, 50});
    h.bar = bar->GetComponent<engine::Image>();
    h.label = Label("Progress", bar, {0.5f, 0.5f}, {0, 0}, {600, 50}, nullptr, 36);
    h.time = Label("TimeLeft", board, {0.5f, 0.5f}, {0, 590}, {600, 50}, nullptr, 36);
    GameObject* shine = Node("Shine", board, {0.5f, 0.5f}, {0, 0}, {140, 140});
    h.shineRect = Rect(shine);
    h.shine = shine->AddComponent<engine::ParticleSystem>();
    // Particle isn't used here because the rect differs in size, so the automatic start has to be
    // switched off by hand.
    h.shine->main.playOnAwake = false;
    // Built without chests, because skeleton views would be lost when this template is copied.
    h.prize = BuildTreasureItem("Prize", board, {320, 520}, false);
    screen->progressBar.emplace_back(
        PictureImage("LadderBar", board, {-420, 0}, {30, 1000}, "treasure_ladder_bar", kTakesTaps));
  }
}

// Order 41 places this screen just above the treasure board's 40, so it covers the board if both
// are open.
void BuildTreasureStart(GameObject& root) {
  GameObject* full = nullptr;
  auto* screen = ScreenRoot<CanvasTreasureStart>(root, 41, full);
  full->AddComponent<engine::Image>()->color = kShade;
  GameObject* panel = Node("Panel", full, {0.5f, 0.5f}, {0, 0}, {900, 1000});
  panel->AddComponent<engine::Image>()->color = kPanel;
  screen->mainPanelRect = Rect(panel);
  Label("Title", panel, {0.5f, 1}, {0, -80}, {800, 100}, "TREASURE_TITLE", 60);
  Label("Body", panel, {0.5f, 0.5f}, {0, 120}, {800, 200}, "TREASURE_START_BODY", 44);
  // The minion and bus panels share one spot and differ only in the time text they feed. Neither
  // is hidden here; that is left to the screen.
  GameObject* minion = Node("MinionPanel", panel, {0.5f, 0.5f}, {0, -80}, {800, 200});
  screen->minionPanelObject = minion;
  screen->minionTimeText = Label("TimeLeft", minion, {0.5f, 0.5f}, {0, 0}, {600, 60}, nullptr, 40);
  GameObject* bus = Node("BusPanel", panel, {0.5f, 0.5f}, {0, -80}, {800, 200});
  screen->busPanelObject = bus;
  screen->busTimeText = Label("TimeLeft", bus, {0.5f, 0.5f}, {0, 0}, {600, 60}, nullptr, 40);
  screen->startButton = ButtonNode("TreasureStart", panel, {0.5f, 0}, {0, 120}, {420, 140}, "TREASURE_START", kGreen);
}

}  // namespace

// The home module has no entry here: AddHomeTreasureModule builds it straight into the home
// screen. Both names are lookup keys, so a renamed screen has to change here as well.
void RegisterTreasureTemplates() {
  engine::Templates::Register("CanvasTreasureShow", BuildTreasureShow);
  engine::Templates::Register("CanvasTreasureStart", BuildTreasureStart);
}

}  // namespace velorim::scenes
