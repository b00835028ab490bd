// The special-vehicle overlays of a level: the tutorial panels with their pointing hand, and the
// fire-truck countdown. Panels are pictures (their sprites name the explanation they show) with
// their text on a strip under them.
#include <iterator>

#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/Scenes.h"
#include "scenes/TemplateNodes.h"
#include "shell/CanvasSpecialCarIngameNoff.h"
#include "shell/CanvasSpecialCarTut.h"

namespace velorim::scenes {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Templates;
using engine::Vector2;

/// An introduction's panel: its picture and, on a strip under it, its text (`term`).
GameObject* Panel(const char* name, GameObject* parent, const char* sprite, const char* term) {
  GameObject* g = Node(name, parent, {0.5f, 0.5f}, {0, 0}, {860, 400});  // inside a tall phone's width
  auto* image = g->AddComponent<engine::Image>();
  image->sprite = sprite;
  image->raycastTarget = false;  // the board under a panel stays tappable
  // Hangs from the panel's bottom edge with its centre 80 below it: at 150 high, the strip runs
  // from 5 to 155 under the picture and so never covers it.
  GameObject* strip = Node("Caption", g, {0.5f, 0}, {0, -80}, {860, 150});
  auto* back = strip->AddComponent<engine::Image>();
  back->color = kPanel;
  back->raycastTarget = false;
  engine::Text* text = Label("Text", strip, {0.5f, 0.5f}, {0, 0}, {820, 140}, term, 44);
  text->raycastTarget = false;
  g->SetActive(false);
  return g;
}

// Each panel is built on the same centre spot and starts inactive, so whoever shows one has to
// hide the one before it, or the two overlap.
void BuildSpecialCarTut(GameObject& root) {
  GameObject* full = nullptr;
  auto* screen = ScreenRoot<CanvasSpecialCarTut>(root, 26, full);
  screen->canvasGroup = root.AddComponent<engine::CanvasGroup>();
  static constexpr const char* kVehiclePanels[] = {"tut_ambulance", "tut_police",  "tut_fire_truck", "tut_vip",
                                                   "tut_key",       "tut_rope",    "tut_military",   "tut_school",
                                                   "tut_leader",    "tut_auto_bus"};
  static constexpr const char* kVehicleTerms[] = {"TUT_AMBULANCE", "TUT_POLICE",  "TUT_FIRE_TRUCK", "TUT_VIP",
                                                  "TUT_KEY",       "TUT_ROPE",    "TUT_MILITARY",   "TUT_SCHOOL",
                                                  "TUT_LEADER",    "TUT_AUTO_BUS"};
  // Picture i goes with term i: index 3 pairs tut_vip with TUT_VIP. The assert catches a missing
  // entry, but not two entries in a different order.
  static_assert(std::size(kVehiclePanels) == std::size(kVehicleTerms));
  for (size_t i = 0; i < std::size(kVehiclePanels); ++i) {
    const char* sprite = kVehiclePanels[i];
    GameObject* panel = Panel(sprite, full, sprite, kVehicleTerms[i]);
    // Both lists grow together, so one index gives a vehicle's panel and its rect.
    screen->tutObjects.push_back(panel);
    screen->tutRects.push_back(panel->GetComponent<RectTransform>());
  }
  // These five have fields of their own and stay out of tutObjects, so they don't shift the
  // vehicle indices.
  screen->colorLinkTutPanelObject = Panel("ColorLinkPanel", full, "tut_color_link", "TUT_COLOR_LINK");
  screen->multiDirTutPanelObject = Panel("MultiDirPanel", full, "tut_multi_direction", "TUT_MULTI_DIRECTION");
  screen->doubleDeckerTutObject = Panel("DoubleDeckerPanel", full, "tut_double_decker", "TUT_DOUBLE_DECKER");
  screen->itemMoldTutObject = Panel("ItemMoldPanel", full, "tut_item_mold", "TUT_ITEM_MOLD");
  screen->multiLineTutPanelObject = Panel("MultiLinePanel", full, "tut_multi_line", "TUT_MULTI_LINE");
  // Made after the panels: later siblings draw on top, so the hand stays visible over a shown
  // panel.
  GameObject* hand = HandNode("Hand", full, {100, 100});
  hand->SetActive(false);
  screen->handObject = hand;
  screen->handTutRect = hand->GetComponent<RectTransform>();
}

// Order 18 puts this canvas under the tutorial's, which sorts at 26, so a tutorial panel covers
// the countdown where they meet.
void BuildSpecialCarIngameNoff(GameObject& root) {
  GameObject* full = nullptr;
  auto* screen = ScreenRoot<CanvasSpecialCarIngameNoff>(root, 18, full);
  root.AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;  // the board stays tappable
  GameObject* timer = Node("FireTruckTimer", full, {0.5f, 0.5f}, {0, 0}, {220, 110});
  auto* timerImage = timer->AddComponent<engine::Image>();
  timerImage->sprite = "ui_fire_truck_timer";
  timerImage->raycastTarget = false;
  timer->SetActive(false);
  screen->timerObject = timer;
  screen->timerTrans = timer->GetComponent<RectTransform>();
  // As a child of the timer, the text hides and moves with it. Its raycastTarget can keep its
  // default because the group on the root already stops the whole canvas from taking taps.
  GameObject* label = Node("Time", timer, {0.5f, 0.5f}, {0, 0}, {200, 100});
  auto* text = label->AddComponent<engine::Text>();
  text->fontSize = 56;
  text->alignment = engine::TextAnchor::MiddleCenter;
  screen->timerText = text;
}

}  // namespace

// Hands over the builders without running them. Each expects a root without a canvas, since
// ScreenRoot adds the canvas and the screen component itself.
void RegisterSpecialCarTemplates() {
  Templates::Register("CanvasSpecialCarTut", BuildSpecialCarTut);
  Templates::Register("CanvasSpecialCarIngameNoff", BuildSpecialCarIngameNoff);
}

}  // namespace velorim::scenes
