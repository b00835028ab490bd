// The weekly mini-game's in-play screen: the top bar (countdown, gold, settings), the booster
// button and its guide, the toast, the wrong-tap effect, the money-shortage text and the overlay
// with its revive, lose, win and booster panels. Buttons are named after their actions; the screen
// wires them when it is created.
#include "engine/core/Core.h"
#include "engine/media/Particles.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigame/CanvasGameplayMinigame.h"
#include "scenes/Scenes.h"
#include "scenes/TemplateNodes.h"

namespace velorim::scenes {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Shared by the three buttons that deal with gold: GoldButton in the top bar, ReviveGold and
// BoosterGold.
inline const engine::Color kGoldColor{1, 0.8f, 0.2f, 1};

// The node is a mere 10 by 10 point at the parent's centre; the returned component is what the
// screen stores.
engine::UIParticleBurst* Burst(const char* name, GameObject* parent) {
  return Node(name, parent, {0.5f, 0.5f}, {0, 0}, {10, 10})->AddComponent<engine::UIParticleBurst>();
}

// Makes an 880 by 900 panel centred on the overlay, with `title` passed on as a text term. The
// panel is returned active, so the caller has to hide it once its buttons are in place.
GameObject* Panel(const char* name, GameObject* overlay, const char* title) {
  GameObject* panel = Node(name, overlay, {0.5f, 0.5f}, {0, 0}, {880, 900});
  panel->AddComponent<engine::Image>()->color = kPanel;
  // Narrow enough to stay clear of the corner buttons (close, give up).
  Label("Title", panel, {0.5f, 1}, {0, -90}, {600, 120}, title, 52);
  return panel;
}

// Fills the screen's panel fields and leaves the panels and the overlay itself switched off.
// Showing a panel therefore takes two steps, switching on the overlay and the panel. The paired
// buttons sit 200 either side of the middle and are 360 wide, so they span -380 to -20 and 20 to
// 380, inside the panel's half width of 440.
void BuildOverlay(CanvasGameplayMinigame* screen, GameObject* full) {
  GameObject* overlay = Node("ExternPanel", full, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // The node was made with size 0 by 0, so anchoring it to the parent's corners makes the shade
  // cover exactly the whole screen area.
  overlay->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
  overlay->AddComponent<engine::Image>()->color = kShade;
  screen->externPanel = overlay;
  // One group on the overlay lets the shade and whichever panel is open fade together.
  screen->externPanelCg = overlay->AddComponent<engine::CanvasGroup>();
  GameObject* revive = Panel("RevivePanel", overlay, "LOSE_REVIVE");
  ButtonNode("ReviveAds", revive, {0.5f, 0}, {-200, 160}, {360, 140}, "LOSE_REVIVE", kBlue);
  GameObject* reviveGold = ButtonNode("ReviveGold", revive, {0.5f, 0}, {200, 160}, {360, 140}, nullptr, kGoldColor);
  // The price is plain text set here, not a term. The same figure is written again on BoosterGold
  // and, as -50, in MoneyShortage, so the three should stay in step.
  Label("Price", reviveGold, {0.5f, 0.5f}, {0, 0}, {340, 120}, nullptr, 48)->text = "50";
  screen->playGoldButtonRect = reviveGold->GetComponent<RectTransform>();
  ButtonNode("ReviveGiveUp", revive, {1, 1}, {-90, -70}, {160, 100}, "LOSE_GIVE_UP", kShade);
  screen->revivePanel = revive;
  GameObject* lose = Panel("LosePanel", overlay, "LOSE_FINAL");
  ButtonNode("Restart", lose, {0.5f, 0}, {-200, 160}, {360, 140}, "LOSE_RETRY", kGreen);
  ButtonNode("LoseHome", lose, {0.5f, 0}, {200, 160}, {360, 140}, "LOSE_HOME", kBlue);
  screen->losePanel = lose;
  GameObject* win = Panel("WinPanel", overlay, "VICTORY_TITLE");
  ButtonNode("Next", win, {0.5f, 0}, {0, 160}, {400, 140}, "VICTORY_NEXT", kGreen);
  screen->winPanel = win;
  GameObject* booster = Panel("BoosterPanel", overlay, "BOOSTER_PICK_VEHICLE");
  ButtonNode("BoosterAds", booster, {0.5f, 0}, {-200, 160}, {360, 140}, "BOOSTER_FREE", kBlue);
  GameObject* boosterGold = ButtonNode("BoosterGold", booster, {0.5f, 0}, {200, 160}, {360, 140}, nullptr, kGoldColor);
  Label("Price", boosterGold, {0.5f, 0.5f}, {0, 0}, {340, 120}, nullptr, 48)->text = "50";
  screen->boosterGoldButtonRect = boosterGold->GetComponent<RectTransform>();
  screen->boosterPanelGoldText = Label("Gold", booster, {0.5f, 0.5f}, {0, 40}, {400, 80}, nullptr, 48);
  ButtonNode("BoosterClose", booster, {1, 1}, {-70, -70}, {110, 110}, nullptr, kRed);
  screen->boosterPanel = booster;
  // The overlay is switched off last, after its children, so that switching it on later brings up
  // the bare shade and no panel.
  for (GameObject* g : {revive, lose, win, booster, overlay}) g->SetActive(false);
}

void BuildMinigameScreen(GameObject& root) {
  GameObject* full = nullptr;
  // `full` is an out parameter: it is null until ScreenRoot fills it, so nothing can be parented
  // to it before this call.
  auto* screen = ScreenRoot<CanvasGameplayMinigame>(root, 20, full);
  screen->canvasRect = full->GetComponent<RectTransform>();
  // Centred 90 below the top edge and 180 tall, the bar sits flush with the edge. Across its 1080
  // width the gold button takes 50 to 350, the time 340 to 740 and the settings button 935 to
  // 1045.
  GameObject* top = Node("Top", full, {0.5f, 1}, {0, -90}, {1080, 180});
  screen->topRect = top->GetComponent<RectTransform>();
  screen->timeText = Label("Time", top, {0.5f, 0.5f}, {0, 0}, {400, 120}, nullptr, 72);
  GameObject* gold = ButtonNode("GoldButton", top, {0, 0.5f}, {200, 0}, {300, 110}, nullptr, kGoldColor);
  screen->goldText = Label("Gold", gold, {0.5f, 0.5f}, {0, 0}, {280, 100}, nullptr, 48);
  ButtonNode("Setting", top, {1, 0.5f}, {-90, 0}, {110, 110}, nullptr, kBlue);
  screen->boosterButtonObject = ButtonNode("BoosterButton", full, {0.5f, 0}, {0, 200}, {200, 200}, nullptr, kOrange);
  screen->boosterGuideObject =
      Label("BoosterGuide", full, {0.5f, 0}, {0, 300}, {900, 100}, "BOOSTER_PICK_VEHICLE", 44)->gameObject();
  screen->boosterGuideObject->SetActive(false);
  // The toast and the money-shortage text lie over the board and stay on (faded out) after they
  // have shown: they never take a tap meant for a vehicle.
  GameObject* toast = Node("Toast", full, {0.5f, 0.5f}, {0, 0}, {800, 110});
  auto* toastBack = toast->AddComponent<engine::Image>();
  toastBack->color = kShade;
  toastBack->raycastTarget = false;
  screen->outOfSlotNoffObject = toast;
  screen->outOfSlotNoffRect = toast->GetComponent<RectTransform>();
  screen->outOfSlotCg = toast->AddComponent<engine::CanvasGroup>();
  screen->outOfSlotText = Label("Text", toast, {0.5f, 0.5f}, {0, 0}, {780, 100}, nullptr, 44);
  // The backing picture and the text are separate graphics, so each needs the flag off; either one
  // left on would still catch the tap.
  screen->outOfSlotText->raycastTarget = false;
  toast->SetActive(false);
  screen->wrongEffect = Burst("WrongEffect", full);
  screen->wrongEffectRect = screen->wrongEffect->GetComponent<RectTransform>();
  GameObject* pop = Node("MoneyShortage", full, {0.5f, 0.5f}, {0, 0}, {600, 90});
  screen->popTextObject = pop;
  screen->popTextRect = pop->GetComponent<RectTransform>();
  screen->popTextCg = pop->AddComponent<engine::CanvasGroup>();
  engine::Text* popText = Label("Text", pop, {0.5f, 0.5f}, {0, 0}, {600, 90}, nullptr, 44);
  popText->text = "-50";
  popText->raycastTarget = false;
  pop->SetActive(false);
  // The order of the names is the order of popParticles: index 0 is the gold splash, 4 the lives
  // splash. Add new ones at the end, or the indexes shift.
  for (const char* name : {"GoldSplash", "RefreshSplash", "ClearSplash", "SortSplash", "LivesSplash"})
    screen->popParticles.push_back(Burst(name, full));
  // Built after everything else so that the overlay is the last child of `full` and lies over the
  // bar, the board texts and the effects.
  BuildOverlay(screen, full);
}

}  // namespace

// The builder is private to this file; registering it under this name is what makes it reachable.
// RegisterMinigameTemplates calls this along with its own registrations.
void RegisterMinigameScreen() { engine::Templates::Register("CanvasGameplayMinigame", BuildMinigameScreen); }

}  // namespace velorim::scenes
