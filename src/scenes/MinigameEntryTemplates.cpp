// The weekly mini-game's entry screen and restart confirmation (listed in assets/ui/UIRefSO.json),
// and the home screen's mini-game button.
#include <string>

#include "engine/core/Core.h"
#include "engine/media/Particles.h"
#include "engine/media/Skeletal.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "features/TreasureShowIcon.h"
#include "framework/LocalizeStringFormatter.h"
#include "framework/TextLocalizeAutoSwitchContent.h"
#include "minigame/CanvasMinigame.h"
#include "minigame/CanvasRestartMinigameConfirm.h"
#include "scenes/Scenes.h"
#include "scenes/TemplateNodes.h"
#include "shell/CanvasHome.h"

namespace velorim::scenes {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

RectTransform* Rect(GameObject* g) { return g->GetComponent<RectTransform>(); }

// Calls `handler` on `screen` at each click. The lambda holds a Ref and tests it first, so a click
// after the screen is gone does nothing. `button` must already carry an engine::Button, as the
// nodes from ButtonNode do, because the result of GetComponent is used unchecked.
template <class T>
void Wire(GameObject* button, T* screen, void (T::*handler)()) {
  button->GetComponent<engine::Button>()->onClick += [ref = engine::Ref<T>(screen), handler] {
    if (ref) (ref.get()->*handler)();
  };
}

/// A label of `term` whose {0} the screen fills.
TextLocalizeAutoSwitchContent* ContextLabel(const char* name, GameObject* parent, Vector2 pos, Vector2 size,
                                            const char* term, float fontSize) {
  // The term formatter keeps the placeholder in the translated text; the screen's value fills it.
  engine::Text* text = Label(name, parent, {0.5f, 0.5f}, pos, size, term, fontSize);
  text->GetComponent<LocalizeStringFormatter>()->param1 = "{0}";
  auto* context = text->gameObject()->AddComponent<TextLocalizeAutoSwitchContent>();
  context->Reset();
  return context;
}

// Builds the not-enough-gold message, hidden until it is activated. The rect and the canvas group
// are written straight into the caller's fields through the references, so the screen can move and
// fade the message as one piece.
GameObject* Toast(GameObject* parent, engine::Ref<RectTransform>& rect, engine::Ref<engine::CanvasGroup>& group) {
  GameObject* toast = Node("MoneyShortage", parent, {0.5f, 0.5f}, {0, 0}, {560, 110});
  toast->AddComponent<engine::Image>()->color = kShade;
  Label("Text", toast, {0.5f, 0.5f}, {0, 0}, {540, 100}, "NOT_ENOUGH_GOLD", 44)->raycastTarget = false;
  rect = Rect(toast);
  group = toast->AddComponent<engine::CanvasGroup>();
  toast->SetActive(false);
  return toast;
}

// Lays the gifts out in a row and fills the screen's parallel arrays: index i means the same gift
// in giftAnims, giftCloseObjects, giftOpenObjects and giftClaimedObjects, and is the number
// OnClickGift receives.
void BuildGifts(CanvasMinigame* screen, GameObject* panel) {
  engine::SkeletonDataAsset* skeleton =
      engine::SkeletonDataAsset::Create("MinigameGift", {{"idle", 1.0f}, {"open", 1.6f, {{"burst", 0.9f}}}});
  for (size_t i = 0; i < CanvasMinigame::kGiftCount; ++i) {
    const std::string name = "MinigameGift" + std::to_string(i);
    // The centres lie at x -280, 0 and 280 for i 0, 1 and 2; at 220 wide, neighbours stay 60
    // apart.
    GameObject* gift =
        Node(name.c_str(), panel, {0.5f, 0.5f}, {-280.0f + 280.0f * static_cast<float>(i), 250}, {220, 220});
    auto* anim = gift->AddComponent<engine::SkeletonGraphic>();
    anim->skeletonDataAsset = skeleton;
    screen->giftAnims[i] = anim;
    // The closed, ready and claimed looks lie on the same spot and none is hidden here; the screen
    // has to pick the one to show.
    GameObject* closed = Node("Closed", gift, {0.5f, 0.5f}, {0, 0}, {200, 200});
    closed->AddComponent<engine::Image>()->sprite = "minigame_gift_closed";
    screen->giftCloseObjects[i] = closed;
    // The ready look is the gift's button: only an earned, unopened gift takes the tap.
    const std::string open = name + "Open";
    GameObject* ready = ButtonNode(open.c_str(), gift, {0.5f, 0.5f}, {0, 0}, {200, 200}, nullptr, kOrange);
    // The index is captured by value, since the loop variable is gone by the time of a click.
    ready->GetComponent<engine::Button>()->onClick += [ref = engine::Ref<CanvasMinigame>(screen), i] {
      if (ref) ref->OnClickGift(static_cast<int>(i));
    };
    screen->giftOpenObjects[i] = ready;
    GameObject* claimed = Node("Claimed", gift, {0.5f, 0.5f}, {0, 0}, {200, 200});
    claimed->AddComponent<engine::Image>()->sprite = "minigame_gift_claimed";
    screen->giftClaimedObjects[i] = claimed;
    // One text per gift: with three entries here, kGiftCount must not go above 3 unless this list
    // grows with it.
    static const char* const kNeeds[] = {"1", "3", "5"};
    Label("Need", gift, {0.5f, 0}, {0, -30}, {200, 60}, nullptr, 36)->text = kNeeds[i];
  }
}

// Builds two alternatives on the same spot, 260 above the panel's bottom: the single play button,
// and the group with the ad and gold buttons. The group starts hidden so that they do not overlap;
// the screen can switch them through playButtonObject and adsPlayButtonGroupObject.
void BuildPlayArea(CanvasMinigame* screen, GameObject* panel) {
  GameObject* play = ButtonNode("MinigamePlay", panel, {0.5f, 0}, {0, 260}, {520, 180}, "MINIGAME_PLAY", kGreen);
  screen->playButtonObject = play;
  screen->playButton = play->GetComponent<engine::Button>();
  Wire(play, screen, &CanvasMinigame::OnClickPlay);
  screen->tlascWeekPlay = ContextLabel("Week", play, {0, -55}, {480, 50}, "MINIGAME_WEEK", 32);
  GameObject* free = Node("Free", play, {1, 1}, {-40, -10}, {180, 60});
  free->AddComponent<engine::Image>()->color = kBlue;
  screen->freeObject = free;
  screen->tlascFree = ContextLabel("FreeText", free, {0, 0}, {180, 60}, "MINIGAME_FREE", 30);
  GameObject* dark = Node("PlayDark", play, {0.5f, 0.5f}, {0, 0}, {520, 180});
  dark->AddComponent<engine::Image>()->color = kShade;
  // The shade covers the whole button but lets taps through, so darkening the button does not by
  // itself stop its clicks.
  dark->GetComponent<engine::Image>()->raycastTarget = false;
  screen->playDarkObject = dark;

  GameObject* group = Node("AdsAndGold", panel, {0.5f, 0}, {0, 260}, {900, 180});
  screen->adsPlayButtonGroupObject = group;
  GameObject* ads =
      ButtonNode("MinigamePlayAds", group, {0.5f, 0.5f}, {-220, 0}, {400, 180}, "MINIGAME_PLAY_AD", kBlue);
  Wire(ads, screen, &CanvasMinigame::OnClickPlayAds);
  screen->tlascWeekPlayAds = ContextLabel("Week", ads, {0, -55}, {380, 50}, "MINIGAME_WEEK", 32);
  GameObject* gold = ButtonNode("MinigamePlayGold", group, {0.5f, 0.5f}, {220, 0}, {400, 180}, nullptr, kOrange);
  // The price is plain text, not a term, and is repeated in BuildRestartMinigameConfirm; a new
  // price has to be put in both.
  Label("Price", gold, {0.5f, 0.5f}, {0, 0}, {380, 90}, nullptr, 60)->text = "100";
  screen->playGoldButtonRect = Rect(gold);
  Wire(gold, screen, &CanvasMinigame::OnClickPlayGold);
  group->SetActive(false);

  GameObject* warning =
      Label("UpdateWarning", panel, {0.5f, 0}, {0, 420}, {860, 90}, "MINIGAME_UPDATE", 36)->gameObject();
  screen->updateWarningObject = warning;
  warning->SetActive(false);
}

// Builds the prize display directly under `full` and not in the panel, so that moving or scaling
// mainPanelRect leaves it in place.
void BuildPrizeDisplay(CanvasMinigame* screen, GameObject* full) {
  GameObject* dark = Node("ThirdDark", full, {0.5f, 0.5f}, {0, 0}, {4000, 4000});
  screen->thirdDarkImage = dark->AddComponent<engine::Image>();
  // Fully transparent as well as inactive, so activating it darkens nothing until its alpha is
  // raised.
  screen->thirdDarkImage->color = {0, 0, 0, 0};
  screen->thirdDarkObject = dark;
  dark->SetActive(false);
  static const char* const kIcons[] = {"treasure_icon_gold", "treasure_icon_refresh", "treasure_icon_clear",
                                       "treasure_icon_sort"};
  for (size_t i = 0; i < std::size(kIcons); ++i) {
    GameObject* g = Node(kIcons[i], full, {0.5f, 0.5f}, {0, 0}, {140, 140});
    g->AddComponent<engine::Image>()->sprite = kIcons[i];
    auto* icon = g->AddComponent<TreasureShowIcon>();
    icon->rect = Rect(g);
    // Gold is recognised by its position, so it has to stay first in kIcons.
    icon->isGoldItem = i == 0;
    icon->canvasGroup = g->AddComponent<engine::CanvasGroup>();
    icon->itemNumText = Label("Amount", g, {0.5f, 0}, {0, 10}, {160, 60}, nullptr, 40);
    screen->treasureShowIcons.emplace_back(icon);
    g->SetActive(false);
  }
  std::vector<engine::Ref<RectTransform>>* formations[] = {&screen->multiFormation_1, &screen->multiFormation_2,
                                                           &screen->multiFormation_3, &screen->multiFormation_4};
  // Formation n is a row of n empty nodes, centred and 240 apart: n = 3 gives x -240, 0, 240 and n
  // = 4 gives -360, -120, 120, 360. The icons are 140 wide, so icons placed on neighbouring nodes
  // keep a gap of 100.
  for (size_t n = 1; n <= 4; ++n) {
    for (size_t j = 0; j < n; ++j) {
      const float x = (static_cast<float>(j) - static_cast<float>(n - 1) / 2.0f) * 240.0f;
      const std::string name = "Formation" + std::to_string(n) + "_" + std::to_string(j);
      formations[n - 1]->emplace_back(Rect(Node(name.c_str(), full, {0.5f, 0.5f}, {x, 0}, {10, 10})));
    }
  }
  engine::Text* tap = Label("TapToContinue", full, {0.5f, 0.5f}, {0, -500}, {700, 80}, "TREASURE_TAP_TO_CONTINUE", 44);
  tap->raycastTarget = false;
  screen->tapToContinueRect = Rect(tap->gameObject());
  // Hidden by its scale while the object stays active, so it is shown by raising the scale, not
  // with SetActive.
  screen->tapToContinueRect->SetLocalScale({0, 0, 0});
  auto* confetti = Node("Confetti", full, {0.5f, 0.5f}, {0, 0}, {100, 100})->AddComponent<engine::ParticleSystem>();
  // Keeps the confetti from going off as soon as the screen appears; it has to be started by a
  // call.
  confetti->main.playOnAwake = false;
  screen->confettiEffect = confetti;
}

// Assembles the entry screen. ScreenRoot has to set `full`, which is used right after it as the
// backdrop and the parent of the rest. BuildPrizeDisplay runs last, so its dark layer and icons
// come after the panel among the children of `full`.
void BuildMinigame(GameObject& root) {
  GameObject* full = nullptr;
  auto* screen = ScreenRoot<CanvasMinigame>(root, 42, full);
  full->AddComponent<engine::Image>()->color = kShade;
  screen->canvasRect = Rect(full);
  GameObject* panel = Node("Panel", full, {0.5f, 0.5f}, {0, 0}, {960, 1500});
  panel->AddComponent<engine::Image>()->color = kPanel;
  screen->mainPanelRect = Rect(panel);
  Label("Title", panel, {0.5f, 1}, {0, -80}, {800, 100}, "MINIGAME_TITLE", 60);
  Wire(ButtonNode("MinigameExit", panel, {1, 1}, {-60, -60}, {90, 90}, nullptr, kRed), screen,
       &CanvasMinigame::OnClickExit);
  screen->tlascLevelComplete = ContextLabel("LevelComplete", panel, {0, 500}, {800, 70}, "MINIGAME_PROGRESS", 40);
  auto* bar = Node("Progress", panel, {0.5f, 0.5f}, {0, 420}, {700, 50})->AddComponent<engine::Image>();
  bar->type = engine::Image::Type::Filled;
  bar->color = kGreen;
  bar->SetFillAmount(0);
  screen->progressImage = bar;
  GameObject* time = Node("TimeLeft", panel, {0.5f, 0.5f}, {0, -80}, {800, 120});
  screen->timeLeftObject = time;
  Label("NextWeek", time, {0.5f, 0.5f}, {0, 30}, {800, 60}, "MINIGAME_NEXT_WEEK", 36);
  screen->timeLeftText = Label("Time", time, {0.5f, 0.5f}, {0, -30}, {800, 60}, nullptr, 44);
  BuildGifts(screen, panel);
  BuildPlayArea(screen, panel);
  BuildPrizeDisplay(screen, full);
}

// Built like the entry screen, but the gold counter and the message hang under `full`, so they
// stay put when mainPanelRect moves or scales.
void BuildRestartMinigameConfirm(GameObject& root) {
  GameObject* full = nullptr;
  auto* screen = ScreenRoot<CanvasRestartMinigameConfirm>(root, 45, full);
  full->AddComponent<engine::Image>()->color = kShade;
  screen->canvasRect = Rect(full);
  GameObject* panel = Node("Panel", full, {0.5f, 0.5f}, {0, 0}, {900, 900});
  panel->AddComponent<engine::Image>()->color = kPanel;
  screen->mainPanelRect = Rect(panel);
  Label("Title", panel, {0.5f, 1}, {0, -80}, {800, 100}, "MINIGAME_RESTART_TITLE", 56);
  TextLocalizeAutoSwitchContent* week = ContextLabel("Week", panel, {0, 220}, {800, 70}, "MINIGAME_WEEK", 40);
  screen->textLocalizeAutoSwitchContent = week;
  // Both fields lead to the same label: the component that fills in the week, and the text it
  // works on.
  screen->weekText = week->text;
  GameObject* counter =
      ButtonNode("MinigameRestartGoldCounter", full, {0, 1}, {200, -90}, {300, 100}, nullptr, kOrange);
  screen->goldText = Label("Gold", counter, {0.5f, 0.5f}, {0, 0}, {280, 90}, nullptr, 48);
  Wire(counter, screen, &CanvasRestartMinigameConfirm::OnClickGoldButton);
  Wire(ButtonNode("MinigameRestartAds", panel, {0.5f, 0}, {-200, 200}, {360, 160}, "MINIGAME_PLAY_AD", kBlue), screen,
       &CanvasRestartMinigameConfirm::OnClickPlayAds);
  GameObject* gold = ButtonNode("MinigameRestartGold", panel, {0.5f, 0}, {200, 200}, {360, 160}, nullptr, kOrange);
  Label("Price", gold, {0.5f, 0.5f}, {0, 0}, {340, 90}, nullptr, 60)->text = "100";
  screen->playGoldButtonRect = Rect(gold);
  Wire(gold, screen, &CanvasRestartMinigameConfirm::OnClickPlayGold);
  Wire(ButtonNode("MinigameRestartExit", panel, {1, 1}, {-60, -60}, {90, 90}, nullptr, kRed), screen,
       &CanvasRestartMinigameConfirm::OnClickExit);
  screen->popTextObject = Toast(full, screen->popTextRect, screen->popTextCg);
}

}  // namespace

// Adds the button to the right of a home screen's column and hands the object to `home`, which can
// then show or hide it. The label ignores raycasts so that a tap on the words still reaches the
// button.
void AddHomeMinigameButton(CanvasHome* home, GameObject* full) {
  GameObject* button =
      ButtonNode("MinigameButton", HomeColumn(full, false), {1, 0.5f}, {-110, -260}, {160, 160}, nullptr, kBlue);
  Label("Text", button, {0.5f, 0}, {0, 20}, {200, 50}, "MINIGAME_BUTTON", 30)->raycastTarget = false;
  home->minigameButtonObject = button;
}

// Stores each builder under the name its screen is requested by and builds nothing itself, so it
// has to run before either screen is first asked for.
void RegisterMinigameEntryTemplates() {
  engine::Templates::Register("CanvasMinigame", BuildMinigame);
  engine::Templates::Register("CanvasRestartMinigameConfirm", BuildRestartMinigameConfirm);
}

}  // namespace velorim::scenes
