// The two daily races' scene parts: the car race screen with its five lanes, the space mission
// screen with its rocket lanes, the race chest frame, and the home screen's two race buttons with
// their rank, gain effect and notice.
#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "engine/media/Particles.h"
#include "engine/media/Skeletal.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "features/ButtonRaceHome.h"
#include "features/ButtonSpaceHome.h"
#include "features/CanvasCarGrand.h"
#include "features/CanvasSpaceMission.h"
#include "features/CarRaceDataFragment.h"
#include "features/FrameClaimChest.h"
#include "features/SpaceMissionDataFragment.h"
#include "features/TreasureChestGiftAnim.h"
#include "features/UICarRaceContentSwitcher.h"
#include "framework/LocalizeStringFormatter.h"
#include "scenes/Scenes.h"
#include "scenes/TemplateNodes.h"
#include "shell/CanvasHome.h"

namespace velorim::scenes {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Assembles the object trees of three templates, plus two home buttons, in code and wires them to
// their feature components. A builder gets its component and full-screen parent from ScreenRoot,
// creates nodes under that parent, and stores references to them in the component's fields, which
// is how the feature code later reaches them. Click handlers capture an engine::Ref to the
// component and test it before calling, so a click does nothing once that Ref is empty. Parts that
// belong to a later state are built at once but left inactive. RegisterRaceTemplates hands the
// three screen builders to the engine by name, while AddHomeRaceButtons works directly on a home
// screen that already exists.
constexpr Vector2 kMid{0.5f, 0.5f};

RectTransform* Rect(GameObject* g) { return g->GetComponent<RectTransform>(); }

// Returns its argument so that it can wrap a creation expression: the node is built, switched off
// and stored in a field in one statement.
GameObject* Hidden(GameObject* g) {
  g->SetActive(false);
  return g;
}

/// A modal pop-up: a shade over the screen with a panel, a text and one button.
GameObject* Popup(const char* name, GameObject* parent, const char* term, const char* buttonTerm,
                  std::function<void()> onClick) {
  // The child order is relied on outside this function: Panel is the first child of the shade and
  // Text the first child of Panel, and BuildSpaceMission finds its lose text by those two indices.
  // Anything new has to be added after them.
  GameObject* shade = Node(name, parent, kMid, {0, 0}, {4000, 4000});
  shade->AddComponent<engine::Image>()->color = kShade;
  GameObject* panel = Node("Panel", shade, kMid, {0, 0}, {860, 600});
  panel->AddComponent<engine::Image>()->color = kPanel;
  Label("Text", panel, kMid, {0, 80}, {780, 300}, term, 44);
  OnClick(ButtonNode("Button", panel, {0.5f, 0}, {0, 110}, {380, 130}, buttonTerm, kGreen), std::move(onClick));
  // The shade is the pop-up's root, so switching this one object shows or hides the shade, panel,
  // text and button together.
  return Hidden(shade);
}

// Gives back two things: the Text goes into the caller's field through the reference, and its
// object is returned so that the caller can also hide it. Callers that ignore the result leave the
// countdown visible. The position is measured from the parent's top centre, so a negative y goes
// down.
GameObject* Countdown(GameObject* parent, Vector2 pos, engine::Ref<engine::Text>& text) {
  text = Label("Time", parent, {0.5f, 1}, pos, {600, 60}, nullptr, 40);
  return text->gameObject();
}

LineCarRace* BuildCarLane(GameObject* parent, int i) {
  const std::string name = "Lane" + std::to_string(i);
  // Lanes are stacked from the top around the parent's centre: i = 0 gives y = 360, i = 2 gives 0
  // and i = 4 gives -360. With a height of 160 and a step of 180, 20 units stay free between
  // neighbours.
  GameObject* g = Node(name.c_str(), parent, kMid, {0, 360.0f - 180.0f * static_cast<float>(i)}, {1000, 160});
  auto* lane = g->AddComponent<LineCarRace>();
  lane->childrenRect = Rect(g);
  lane->img_avatar = Node("AvatarPic", g, kMid, {-440, 0}, {100, 100})->AddComponent<engine::Image>();
  lane->img_frame = Node("Frame", g, kMid, {-440, 0}, {110, 110})->AddComponent<engine::Image>();
  lane->txt_name = Label("Name", g, kMid, {-440, -64}, {200, 40}, nullptr, 26);
  // These three small nodes are position markers without a picture. Start has the same x as the
  // car created below (-320), so the car stands on its marker as built; if one is moved, move the
  // other too. Win lies 120 beyond End.
  lane->startPos = Rect(Node("Start", g, kMid, {-320, 0}, {10, 10}));
  lane->endPos = Rect(Node("End", g, kMid, {300, 0}, {10, 10}));
  lane->winPos = Rect(Node("Win", g, kMid, {420, 0}, {10, 10}));
  // Lane 0 gets the player's car picture and every other lane the bot's, so the index order of the
  // lanes carries meaning.
  lane->carTrans = Rect(Picture("Car", g, {-320, 0}, {120, 80}, i == 0 ? "race_car_player" : "race_car_bot"));
  // The three place labels share one position and start hidden, so showing more than one would
  // draw them over each other. Index r is zero-based while names and digits start at 1:
  // obj_tops[0] is "Top1" and reads "1".
  for (int r = 0; r < 3; ++r) {
    const std::string top = "Top" + std::to_string(r + 1);
    lane->obj_tops.emplace_back(
        Rect(Hidden(Label(top.c_str(), g, kMid, {-60, 0}, {60, 60}, nullptr, 30)->gameObject())));
    lane->obj_tops.back()->GetComponent<engine::Text>()->text = std::to_string(r + 1);
  }
  lane->fx_win = Hidden(Node("FxWin", g, kMid, {0, 0}, {200, 200}));
  // With playOnAwake off, making the object active is not meant to start the effect; it has to be
  // played explicitly.
  lane->fx_win->AddComponent<engine::ParticleSystem>()->main.playOnAwake = false;
  static const char* const kPlaceTerms[] = {"You finished first!", "You finished second!", "You finished third!"};
  engine::Ref<LineCarRace> ref(lane);
  // Builds two parallel lists for the same three places, a claim button and a plain number badge,
  // both hidden and both at the same spot. Entry p of either list stands for place p + 1.
  for (int p = 0; p < 3; ++p) {
    const std::string user = "Claim" + std::to_string(p + 1);
    GameObject* button = ButtonNode(user.c_str(), g, kMid, {0, -6}, {220, 110}, kPlaceTerms[p], kOrange);
    // Here p is captured by value and is zero-based: the first-place button calls
    // Btn_claimUser(0). The cheat buttons count from 1 instead.
    OnClick(button, [ref, p] {
      if (ref) ref->Btn_claimUser(p);
    });
    lane->obj_buttonUser.emplace_back(Rect(Hidden(button)));
    const std::string bot = "Place" + std::to_string(p + 1);
    GameObject* badge = Label(bot.c_str(), g, kMid, {0, -6}, {120, 80}, nullptr, 40)->gameObject();
    badge->GetComponent<engine::Text>()->text = std::to_string(p + 1);
    lane->obj_buttonBot.emplace_back(Rect(Hidden(badge)));
  }
  return lane;
}

// Both the opening button and the panel end up hidden, so neither can be seen until other code
// activates it through obj_buttonCheat or obj_panelCheat.
void BuildCarCheat(CanvasCarGrand* s, GameObject* full) {
  engine::Ref<CanvasCarGrand> ref(s);
  GameObject* cheat = ButtonNode("RaceCheat", full, {0, 0}, {90, 300}, {110, 110}, nullptr, kBlue);
  OnClick(cheat, [ref] {
    if (ref) ref->Btn_openCheat();
  });
  s->obj_buttonCheat = Hidden(cheat);
  GameObject* panel = Node("RaceCheatPanel", full, kMid, {0, 0}, {700, 800});
  panel->AddComponent<engine::Image>()->color = kPanel;
  for (int top = 1; top <= 3; ++top) {
    const std::string name = "RaceCheatTop" + std::to_string(top);
    // The places passed to Btn_cheatTop run from 1 to 3, unlike the zero-based claim index. The
    // buttons land at y = 150, 0 and -150, which leaves -300 for the lose button below them.
    OnClick(ButtonNode(name.c_str(), panel, kMid, {0, 300.0f - 150.0f * static_cast<float>(top)}, {500, 120}, nullptr,
                       kGreen),
            [ref, top] {
              if (ref) ref->Btn_cheatTop(top);
            });
  }
  OnClick(ButtonNode("RaceCheatLose", panel, kMid, {0, -300}, {500, 120}, nullptr, kRed), [ref] {
    if (ref) ref->Btn_cheatPlayerLose();
  });
  s->obj_panelCheat = Hidden(panel);
}

void BuildCarGrand(GameObject& root) {
  GameObject* full = nullptr;
  // ScreenRoot sets full, which is null before this call, so no node can be parented to it
  // earlier.
  auto* s = ScreenRoot<CanvasCarGrand>(root, 44, full);
  GameObject* bg = Node("Background", full, kMid, {0, 0}, {0, 0});
  // With the anchors at opposite corners of the parent, the zero size given above means no
  // difference from the parent's size, so the background fills the screen. With the centre anchors
  // it was created with, it would have no area.
  Rect(bg)->SetAnchors({0, 0}, {1, 1});
  bg->AddComponent<engine::Image>()->color = kPanel;
  s->img_bg = Rect(bg);
  GameObject* panel = Node("Panel", full, kMid, {0, 0}, {1080, 1900});
  s->mainPanelRect = Rect(panel);
  engine::Ref<CanvasCarGrand> ref(s);
  Label("Title", panel, {0.5f, 1}, {0, -80}, {900, 100}, "CAR_RACE_TITLE", 60);
  Countdown(panel, {0, -170}, s->txt_time);
  GameObject* bar = Node("Progress", panel, {0.5f, 1}, {0, -260}, {600, 40});
  s->img_processRace = bar->AddComponent<engine::Image>();
  // The Filled type lets the bar show progress through its fill amount instead of by resizing the
  // rect.
  s->img_processRace->type = engine::Image::Type::Filled;
  s->progressCar = Rect(Picture("Marker", bar, {0, 0}, {60, 40}, "race_car_player"));
  GameObject* lanes = Node("Lanes", panel, kMid, {0, 0}, {1000, 900});
  // The position in lineCarRaces equals the lane number, so entry 0 is the lane with the player's
  // car picture.
  for (int i = 0; i < CarRaceDataFragment::RACERS; ++i) s->lineCarRaces.emplace_back(BuildCarLane(lanes, i));
  GameObject* start = Node("Start", panel, {0.5f, 0}, {0, 260}, {900, 360});
  // The start group stays active while the launch countdown below is hidden, so the screen as
  // built shows the state before a race.
  s->obj_popupStart = start;
  // The field holds the formatter rather than the Text, hence the step from the label to its
  // object, where the formatter is added beside the Text it belongs to.
  s->missionText = Label("Target", start, kMid, {0, 100}, {800, 80}, "CAR_RACE_TARGET", 44)
                       ->gameObject()
                       ->AddComponent<LocalizeStringFormatter>();
  s->startDesText = Label("Rules", start, kMid, {0, 20}, {800, 80}, "CAR_RACE_START_DES", 36);
  GameObject* canRace = ButtonNode("RaceStart", start, kMid, {0, -100}, {380, 130}, "CAR_RACE_START", kGreen);
  OnClick(canRace, [ref] {
    if (ref) ref->Btn_Start();
  });
  s->obj_canRace = canRace;
  // Anchored to the top of the 1900-high panel, y = -1780 puts this countdown 120 above the bottom
  // edge. It has its own Text field, as do the countdowns at the top of the screen and in the
  // ended pop-up, so all three need updating separately.
  s->obj_popupLaunch = Hidden(Countdown(panel, {0, -1780}, s->txt_time1));
  s->obj_popupEnded = Popup("Ended", full, "CAR_RACE_ENDED", "RACE_OK", [ref] {
    if (ref) ref->Btn_ClosePopupEnded();
  });
  Countdown(s->obj_popupEnded.get(), {0, -300}, s->txt_time2);
  s->obj_popupLose = Popup("Lose", full, "CAR_RACE_LOSE", "RACE_OK", [ref] {
    if (ref) ref->Btn_ClosePopupLose();
  });
  s->obj_tut = Popup("Rules", full, "CAR_RACE_RULES", "RACE_OK", [ref] {
    if (ref) ref->Btn_closeTut();
  });
  s->closeTutButtonRect = Rect(s->obj_tut.get());
  GameObject* info = ButtonNode("RaceInfo", full, {0, 1}, {90, -90}, {110, 110}, nullptr, kBlue);
  s->infoButtonRect = Rect(info);
  OnClick(info, [ref] {
    if (ref) ref->Btn_showInfo();
  });
  GameObject* close = ButtonNode("RaceClose", full, {1, 1}, {-90, -90}, {110, 110}, nullptr, kRed);
  s->closeButtonRect = Rect(close);
  s->obj_buttonClose = close;
  OnClick(close, [ref] {
    if (ref) ref->Btn_close();
  });
  BuildCarCheat(s, full);
}

LineSpaceMission* BuildRocketLane(GameObject* parent, int i, engine::SkeletonDataAsset* rocketSkeleton) {
  const std::string name = "Rocket" + std::to_string(i);
  // Rocket lanes stand side by side: i = 0 gives x = -400, i = 2 gives 0 and i = 4 gives 400. A
  // width of 180 with a step of 200 leaves 20 units between them.
  GameObject* g = Node(name.c_str(), parent, kMid, {-400.0f + 200.0f * static_cast<float>(i), 0}, {180, 1000});
  auto* lane = g->AddComponent<LineSpaceMission>();
  // The group sits on the lane's root, so its alpha affects the whole lane: avatar, name and
  // rocket.
  lane->canvasGroup = g->AddComponent<engine::CanvasGroup>();
  lane->img_avatar = Node("Avatar", g, {0.5f, 0}, {0, 60}, {100, 100})->AddComponent<engine::Image>();
  lane->img_frame = Node("Frame", g, {0.5f, 0}, {0, 60}, {110, 110})->AddComponent<engine::Image>();
  lane->txt_name = Label("Name", g, {0.5f, 0}, {0, 0}, {180, 40}, nullptr, 24);
  lane->startPos = Rect(Node("Start", g, kMid, {0, -300}, {10, 10}));
  lane->endPos = Rect(Node("End", g, kMid, {0, 350}, {10, 10}));
  lane->winPos = Rect(Node("Win", g, kMid, {0, 460}, {10, 10}));
  // Ship is the node to move, and it starts on the Start marker at y = -300. Body, score frame and
  // leader mark are its children and travel with it, while avatar, frame and name belong to the
  // lane and stay at the bottom.
  GameObject* rocket = Node("Ship", g, kMid, {0, -300}, {120, 200});
  lane->rocket = Rect(rocket);
  GameObject* body = Node("Body", rocket, kMid, {0, 0}, {120, 200});
  lane->skeletonRocket = body->AddComponent<engine::SkeletonGraphic>();
  // The lanes share one skeleton data asset, which the caller creates once, so a change to the
  // asset reaches all the rockets.
  lane->skeletonRocket->skeletonDataAsset = rocketSkeleton;
  GameObject* score = Node("ScoreFrame", rocket, kMid, {0, -130}, {80, 50});
  lane->obj_frameScore = score;
  lane->txt_score = Label("Score", score, kMid, {0, 0}, {80, 50}, nullptr, 32);
  lane->obj_top1 = Hidden(Picture("Leader", rocket, {0, 130}, {60, 60}, "space_leader"));
  // Placed at y = 460, the same height as the Win marker; keep the two together if either changes.
  lane->fx_win = Hidden(Node("FxWin", g, kMid, {0, 460}, {200, 200}));
  lane->fx_win->AddComponent<engine::ParticleSystem>()->main.playOnAwake = false;
  return lane;
}

void BuildSpaceCheat(CanvasSpaceMission* s, GameObject* full) {
  engine::Ref<CanvasSpaceMission> ref(s);
  GameObject* cheat = ButtonNode("SpaceCheat", full, {0, 0}, {90, 300}, {110, 110}, nullptr, kBlue);
  OnClick(cheat, [ref] {
    if (ref) ref->Btn_openCheat();
  });
  s->obj_cheat = Hidden(cheat);
  GameObject* panel = Node("SpaceCheatPanel", full, kMid, {0, 0}, {700, 600});
  panel->AddComponent<engine::Image>()->color = kPanel;
  OnClick(ButtonNode("SpaceCheatWin", panel, kMid, {0, 120}, {500, 120}, nullptr, kGreen), [ref] {
    if (ref) ref->Btn_cheatPlayerWin();
  });
  OnClick(ButtonNode("SpaceCheatLose", panel, kMid, {0, -60}, {500, 120}, nullptr, kRed), [ref] {
    if (ref) ref->Btn_cheatPlayerLose();
  });
  OnClick(ButtonNode("SpaceCheatLanguage", panel, kMid, {0, -220}, {500, 120}, nullptr, kBlue), [ref] {
    if (!ref) return;
    // Steps through indices 0 to 13 and wraps: 13 becomes 14 % 14 = 0. TestLanguage takes no
    // argument, so the index has to be advanced before the call.
    ref->languageIndex = (ref->languageIndex + 1) % 14;
    ref->TestLanguage();
  });
  s->obj_cheatPanel = Hidden(panel);
}

void BuildSpaceMission(GameObject& root) {
  GameObject* full = nullptr;
  auto* s = ScreenRoot<CanvasSpaceMission>(root, 44, full);
  GameObject* bg = Node("Background", full, kMid, {0, 0}, {0, 0});
  Rect(bg)->SetAnchors({0, 0}, {1, 1});
  bg->AddComponent<engine::Image>()->color = {0.05f, 0.06f, 0.2f, 1};
  s->img_bg = Rect(bg);
  // The theme pictures are children of the background, so they lie behind the panel and go with
  // the background. They all start hidden, and index m maps to the number m + 1: entry 0 is
  // "Theme1" with sprite "space_theme_01". The fixed "0" in the name only suits single-digit
  // numbers.
  for (int m = 0; m < 3; ++m) {
    const std::string theme = "Theme" + std::to_string(m + 1);
    const std::string sprite = "space_theme_0" + std::to_string(m + 1);
    s->img_themes.emplace_back(Hidden(Picture(theme.c_str(), bg, {0, 0}, {1080, 2340}, sprite.c_str())));
  }
  GameObject* panel = Node("Panel", full, kMid, {0, 0}, {1080, 1900});
  s->mainPanelRect = Rect(panel);
  engine::Ref<CanvasSpaceMission> ref(s);
  // Groups the titles, countdowns, progress bar, lanes and start group so that one switch hides
  // them all. The pop-ups and the info and close buttons are parented to full instead and stay
  // independent of it.
  GameObject* playable = Node("Playable", panel, kMid, {0, 0}, {1080, 1900});
  s->obj_popupCanPlay = playable;
  // Uses the same zero-based index as the theme pictures, with one hidden badge for each.
  for (int m = 0; m < 3; ++m) {
    const std::string title = "TitleBadge" + std::to_string(m + 1);
    s->obj_titles.emplace_back(Hidden(Node(title.c_str(), playable, {0.5f, 1}, {0, -60}, {300, 60})));
  }
  s->txt_title = Label("Title", playable, {0.5f, 1}, {0, -120}, {900, 90}, nullptr, 56);
  s->txt_plane = Label("Planet", playable, {0.5f, 1}, {0, -200}, {600, 60}, nullptr, 40);
  Countdown(playable, {0, -260}, s->txt_time);
  GameObject* bar = Node("Progress", playable, {0.5f, 1}, {0, -320}, {600, 30});
  s->img_progress_tut = bar->AddComponent<engine::Image>();
  s->img_progress_tut->type = engine::Image::Type::Filled;
  GameObject* lanes = Node("Lanes", playable, kMid, {0, -80}, {1000, 1000});
  // Created once outside the loop so that the lanes share it instead of each making its own.
  engine::SkeletonDataAsset* rocket = engine::SkeletonDataAsset::Create("SpaceRocket", {{"animation", 1.0f}});
  for (int i = 0; i < SpaceMissionDataFragment::RACERS; ++i)
    s->lineSpaceMissions.emplace_back(BuildRocketLane(lanes, i, rocket));
  GameObject* start = Node("Start", playable, {0.5f, 0}, {0, 220}, {900, 360});
  s->obj_popupStart = start;
  s->txt_description = Label("Rules", start, kMid, {0, 60}, {860, 160}, nullptr, 34);
  OnClick(ButtonNode("SpaceStart", start, kMid, {0, -110}, {380, 130}, "SPACE_MISSION_START", kGreen), [ref] {
    if (ref) ref->Btn_Start();
  });
  s->obj_popupLaunch = Hidden(Countdown(playable, {0, -1780}, s->txt_time1));
  // No term is given because the text is set later through txt_lose, unlike the ended and rules
  // pop-ups, whose wording is fixed here.
  GameObject* lose = Popup("Lose", full, nullptr, "RACE_OK", [ref] {
    if (ref) ref->Btn_ClosePopupLose();
  });
  // Popup returns only the shade, so the text is reached by position: shade, first child Panel,
  // first child Text. Inserting a node ahead of either in Popup would make this pick up the wrong
  // object.
  s->txt_lose = lose->transform()->GetChild(0)->GetChild(0)->gameObject()->GetComponent<engine::Text>();
  s->obj_popupLose = lose;
  s->obj_popupEnded = Popup("Ended", full, "SPACE_MISSION_ENDED", "RACE_OK", [ref] {
    if (ref) ref->Btn_ClosePopupEnd();
  });
  Countdown(s->obj_popupEnded.get(), {0, -300}, s->txt_time2);
  s->obj_tut = Popup("Rules", full, "SPACE_MISSION_RULES", "RACE_OK", [ref] {
    if (ref) ref->Btn_closeTut();
  });
  GameObject* info = ButtonNode("SpaceInfo", full, {0, 1}, {90, -90}, {110, 110}, nullptr, kBlue);
  s->button_1 = Rect(info);
  OnClick(info, [ref] {
    if (ref) ref->Btn_showInfo();
  });
  GameObject* close = ButtonNode("SpaceClose", full, {1, 1}, {-90, -90}, {110, 110}, nullptr, kRed);
  s->button_2 = Rect(close);
  OnClick(close, [ref] {
    if (ref) ref->Btn_close();
  });
  BuildSpaceCheat(s, full);
}

void BuildFrameClaimChest(GameObject& root) {
  GameObject* full = nullptr;
  auto* s = ScreenRoot<FrameClaimChest>(root, 60, full);
  // The image sits on the full-screen object itself and starts with alpha 0, so nothing is
  // darkened until its colour is changed.
  s->img_bg = full->AddComponent<engine::Image>();
  s->img_bg->color = {0, 0, 0, 0};
  GameObject* title = Node("Title", full, {0.5f, 1}, {0, -400}, {900, 140});
  // The field holds the title's parent node, so moving or scaling it carries the text along.
  s->title_trans = title->transform();
  s->txt_des = Label("Text", title, kMid, {0, 0}, {900, 140}, nullptr, 56);
  GameObject* chest = Node("Chest", full, kMid, {0, 0}, {260, 260});
  auto* item = chest->AddComponent<TreasureItem>();
  item->rect = Rect(chest);
  // The views are stacked on one spot and all hidden; entry i of treasureChestGiftAnims is the
  // object "Chest" + i. Exactly one should be shown at a time, or they overlap.
  for (int i = 0; i < TreasureItem::CHEST_VIEW_COUNT; ++i) {
    const std::string view = "Chest" + std::to_string(i);
    GameObject* v = Hidden(Node(view.c_str(), chest, kMid, {0, 0}, {260, 260}));
    auto* anim = v->AddComponent<TreasureChestGiftAnim>();
    anim->anim = v->AddComponent<engine::SkeletonGraphic>();
    item->treasureChestGiftAnims.emplace_back(anim);
  }
  s->itemTreasureItem = item;
  // Makes a centred row of empty marker nodes 300 above the middle, 220 apart. For four points x
  // is -330, -110, 110 and 330; for one it is 0. The halving is done in floats on purpose: for two
  // points it gives -110 and 110, whereas integer division would give 0 and 220 and shift the row
  // to the right.
  const auto formation = [full](const char* name, int count) {
    std::vector<engine::Ref<engine::Transform>> points;
    for (int i = 0; i < count; ++i) {
      const std::string point = std::string(name) + std::to_string(i);
      const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * 220.0f;
      points.emplace_back(Node(point.c_str(), full, kMid, {x, 300}, {10, 10})->transform());
    }
    return points;
  };
  s->chestFormation_1 = formation("One", 1);
  s->chestFormation_2 = formation("Two", 2);
  s->chestFormation_3 = formation("Three", 3);
  s->chestFormation_4 = formation("Four", 4);
  static const char* const kIcons[] = {"pb_item_gold", "pb_item_refresh", "pb_item_clear", "pb_item_sort"};
  // Each string serves as both object name and sprite name. The order matters, since only entry 0
  // is flagged as gold, and the loop bound of 4 has to follow the length of kIcons.
  for (int k = 0; k < 4; ++k) {
    GameObject* g = Hidden(Picture(kIcons[k], full, {0, 0}, {140, 140}, kIcons[k]));
    auto* icon = g->AddComponent<TreasureShowIcon>();
    icon->rect = Rect(g);
    icon->isGoldItem = k == 0;
    icon->canvasGroup = g->AddComponent<engine::CanvasGroup>();
    icon->itemNumText = Label("Amount", g, {0.5f, 0}, {0, 10}, {160, 60}, nullptr, 40);
    s->treasureShowIcons.emplace_back(icon);
  }
  GameObject* tap =
      Label("TapToContinue", full, {0.5f, 0}, {0, 300}, {800, 80}, "TREASURE_TAP_TO_CONTINUE", 44)->gameObject();
  s->tapToContinueRect = tap->transform();
  // The label stays active but is scaled to zero, so it is invisible until its scale is raised.
  // Calling SetActive(true) on it would change nothing.
  tap->transform()->SetLocalScale({0, 0, 0});
}

// Works for any component type that has txt_rank, obj_noti and obj_fxAdd. The button object goes
// into the home screen's slot, and the component is returned so that the caller can fill in fields
// only one type has.
template <class Button>
Button* HomeRaceButton(const char* name, GameObject* full, Vector2 pos, engine::Ref<GameObject>& slot,
                       std::function<void()> onClick) {
  GameObject* g = ButtonNode(name, HomeColumn(full, true), {0, 0.5f}, pos, {180, 180}, nullptr, kOrange);
  OnClick(g, std::move(onClick));
  auto* button = g->AddComponent<Button>();
  button->txt_rank = Label("Rank", g, kMid, {0, -110}, {160, 50}, nullptr, 34);
  GameObject* badge = Hidden(Picture("Noff", g, {60, 60}, {50, 50}, "noff_badge"));
  badge->GetComponent<engine::Image>()->color = kRed;
  button->obj_noti = badge;
  button->obj_fxAdd = Hidden(Node("FxAdd", g, kMid, {0, 80}, {120, 60}));
  // The button is hidden separately from its badge and gain effect, which were hidden above.
  // Activating the slot therefore shows the button and rank alone; badge and effect need their own
  // switch.
  slot = Hidden(g);
  return button;
}

}  // namespace

// Needs a valid home, because the two slots are written through it straight away; only the later
// clicks go through the Ref.
void AddHomeRaceButtons(CanvasHome* home, GameObject* full) {
  engine::Ref<CanvasHome> ref(home);
  HomeRaceButton<ButtonRaceHome>("CarRaceButton", full, {110, -200}, home->obj_buttonCarRace, [ref] {
    if (ref) ref->OnClickCarRace();
  });
  auto* space =
      HomeRaceButton<ButtonSpaceHome>("SpaceMissionButton", full, {110, -400}, home->obj_buttonSpaceMission, [ref] {
        if (ref) ref->OnClickSpaceMission();
      });
  // Only the space mission button has a gain text. It is added after HomeRaceButton returns, since
  // obj_fxAdd is created there, and as a child of that hidden node it appears and disappears with
  // the effect.
  space->txt_diem = Label("Gain", space->obj_fxAdd.get(), kMid, {0, 0}, {120, 60}, nullptr, 34);
}

// The strings are the keys the templates are registered under. The header says these screens are
// listed in assets/ui/UIRefSO.json, so a rename has to be made there as well.
void RegisterRaceTemplates() {
  engine::Templates::Register("CanvasCarGrand", BuildCarGrand);
  engine::Templates::Register("CanvasSpaceMission", BuildSpaceMission);
  engine::Templates::Register("FrameClaimChest", BuildFrameClaimChest);
}

}  // namespace velorim::scenes
