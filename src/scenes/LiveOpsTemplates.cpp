// The competitive events' screens: the Rovi Zodod event screen with its six sections, the board's
// figure and pillars, the tutorial, and the home screen's Rovi Zodod button.
#include <functional>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/media/Animator.h"
#include "engine/media/Skeletal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "framework/TextLocalizeAutoSwitchContent.h"
#include "liveops/lavaquest/ButtonLavaQuest.h"
#include "liveops/lavaquest/CanvasLavaQuest.h"
#include "liveops/lavaquest/DefeatSection.h"
#include "liveops/lavaquest/FindPlayerSection.h"
#include "liveops/lavaquest/FinishSection.h"
#include "liveops/lavaquest/GrandPrizeAmount.h"
#include "liveops/lavaquest/InprogressSection.h"
#include "liveops/lavaquest/LavaQuestProgress.h"
#include "liveops/lavaquest/LavaQuestSettings.h"
#include "liveops/lavaquest/LavaQuestTimer.h"
#include "liveops/lavaquest/LavaQuestTutorial.h"
#include "liveops/lavaquest/ReplayTimer.h"
#include "liveops/lavaquest/StartSection.h"
#include "liveops/lavaquest/TutorialBox.h"
#include "liveops/lavaquest/TutorialSection.h"
#include "liveops/lavaquest/VictorySection.h"
#include "liveops/oceanodyssey/ButtonOceanOdyssey.h"
#include "scenes/Scenes.h"
#include "scenes/TemplateNodes.h"
#include "shell/CanvasHome.h"

namespace velorim::scenes {
namespace {

using engine::GameObject;
using engine::Vector2;
namespace LQ = LiveOps::LavaQuest;

// Shared by the lava band at the foot of the board and by both home event buttons, so a change
// here recolours the three together.
const engine::Color kLava{0.9f, 0.3f, 0.1f, 1};
// Fifteen places spaced 10 apart need 140 units, which fits the 200-wide pillar they are laid on.
// Raising the count means checking the spacing in Pillar as well.
constexpr int kStandPlaces = 15;
constexpr int kDropPoints = 6;
// The lobby lays its figures out four to a row, so twelve fill three full rows. A count that is
// not a multiple of four leaves the last row short on the right.
constexpr int kLobbyFigures = 12;
constexpr int kVictoryFigures = 8;

engine::SkeletonDataAsset* Skeleton(const char* name) {
  return engine::Resources::Load<engine::SkeletonDataAsset>(std::string("liveops/skeletons/") + name);
}

// Works for any view type with icon and frame fields; here it serves both InprogressPlayer and
// LoobyPlayer. The frame is a tenth larger than the icon, so a size of 140 gives a frame of 154
// and a rim of 7 on each side.
template <class T>
void Avatar(T* view, GameObject* g, float size) {
  auto* icon = Node("Icon", g, {0.5f, 0.5f}, {0, 0}, {size, size})->AddComponent<engine::Image>();
  auto* frame = Node("Frame", g, {0.5f, 0.5f}, {0, 0}, {size * 1.1f, size * 1.1f})->AddComponent<engine::Image>();
  // Neither picture takes raycasts, so an avatar does not swallow a tap meant for something
  // beneath it.
  icon->raycastTarget = false;
  frame->raycastTarget = false;
  view->icon = icon;
  view->frame = frame;
}

/// A section page: a node over the whole panel, inactive until its screen switches to it.
template <class T>
T* SectionNode(CanvasLavaQuest* screen, GameObject* full, const char* name) {
  GameObject* g = Node(name, full, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
  // The page is switched off before its section is added, so the section is attached to an
  // inactive object and the builder fills in its fields while the page is still hidden.
  g->SetActive(false);
  T* section = g->AddComponent<T>();
  // The list follows the order of the calls in BuildLavaQuest: Start is 0, FindPlayer 1,
  // InProgress 2, Defeat 3, Victory 4 and Finish 5. Moving one of those blocks changes the
  // indices, so check the code that reads the list first.
  screen->eventSections.emplace_back(section);
  return section;
}

// S is deduced from both the section and the handler, so the two must name the same class. A
// handler that the section merely inherits has the base class in its pointer type and does not
// compile here.
template <class S>
GameObject* SectionButton(S* section, GameObject* parent, const char* name, Vector2 pos, const char* term,
                          engine::Color color, void (S::*handler)()) {
  GameObject* b = ButtonNode(name, parent, {0.5f, 0.5f}, pos, {420, 130}, term, color);
  // The click handler keeps a Ref and tests it on every tap, rather than holding the raw section
  // pointer, so a tap does nothing once the Ref has become empty.
  engine::Ref<S> self(section);
  OnClick(b, [self, handler] {
    if (self) (self.get()->*handler)();
  });
  return b;
}

MilestonePillar* Pillar(GameObject* parent, const char* name, Vector2 pos) {
  GameObject* g = Node(name, parent, {0.5f, 0.5f}, pos, {200, 260});
  auto* pillar = g->AddComponent<MilestonePillar>();
  auto* anim = g->AddComponent<engine::SkeletonGraphic>();
  anim->skeletonDataAsset = Skeleton("LavaQuestPillar");
  pillar->pillarAnim = anim;
  // The player's own place is the middle of the pillar's top edge. The other places hang from the
  // same edge, 10 higher.
  pillar->userStandPos = Node("User", g, {0.5f, 1}, {0, 0}, {10, 10})->transform();
  // Places run from x -70 to 70: index 0 is at -70, index 7 at 0 and index 14 at 70. The name is
  // built in a temporary string that dies with the statement, so its pointer is valid just during
  // the call to Node.
  for (int i = 0; i < kStandPlaces; ++i)
    pillar->otherStandPos.emplace_back(
        Node(("Stand" + std::to_string(i)).c_str(), g, {0.5f, 1}, {-70.0f + 10.0f * i, 10}, {10, 10})->transform());
  // Six points 24 apart, from x -60 to 60, measured from the pillar's bottom edge and 200 below
  // it.
  for (int i = 0; i < kDropPoints; ++i)
    pillar->dropPos.emplace_back(
        Node(("Drop" + std::to_string(i)).c_str(), g, {0.5f, 0}, {-60.0f + 24.0f * i, -200}, {10, 10})->transform());
  return pillar;
}

// Builds the one figure that the board holds as its playerPrefab. It stays inactive and hangs
// under the page itself, not under the Figures node that becomes playerRoot.
InprogressPlayer* FigureTemplate(GameObject* parent) {
  GameObject* g = Node("LavaQuestFigure", parent, {0.5f, 0.5f}, {0, 0}, {90, 90});
  g->SetActive(false);
  auto* figure = g->AddComponent<InprogressPlayer>();
  Avatar(figure, g, 80);
  auto* skin = g->AddComponent<engine::SkeletonGraphic>();
  skin->skeletonDataAsset = Skeleton("LavaQuestPlayer");
  skin->material = engine::Material::Create("LavaQuestFigure", "UI");
  figure->skin = skin;
  // Ins is read while the screen is being built, so the settings must be loaded by then.
  // BuildLoading loads them in the first scene.
  figure->settings = LavaQuestSettings::Ins;
  return figure;
}

// Builds the steps in the order of the term list and appends them in that order, so reordering the
// terms reorders the tutorial. Each term serves twice, as the name of the step's node and as the
// text key of its box.
LavaQuestTutorial* Tutorial(GameObject* board) {
  GameObject* g = Node("Tutorial", board, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
  g->SetActive(false);
  auto* tutorial = g->AddComponent<LavaQuestTutorial>();
  engine::Ref<LavaQuestTutorial> self(tutorial);
  for (const char* term : {"LAVA_QUEST_TUT_1", "LAVA_QUEST_TUT_2", "LAVA_QUEST_TUT_3"}) {
    GameObject* stepObject = Node(term, g, {0.5f, 0.5f}, {0, -500}, {900, 300});
    auto* step = stepObject->AddComponent<TutorialStep>();
    GameObject* boxObject = Label("Box", stepObject, {0.5f, 0.5f}, {0, 0}, {880, 280}, term, 44)->gameObject();
    auto* box = boxObject->AddComponent<TutorialBox>();
    box->animator = boxObject->AddComponent<engine::Animator>();
    boxObject->SetActive(false);
    engine::Ref<TutorialBox> b(box);
    // A step does not touch its box directly: starting it shows the box and ending it puts the box
    // away, through these two actions. Both test their Ref first, so a missing box is skipped.
    step->startActions += [b] {
      if (b) b->Show();
    };
    step->endActions += [b] {
      if (b) b->DeActive();
    };
    // The button carries no step number. It just asks the tutorial to advance, so the current
    // position is kept in LavaQuestTutorial alone.
    OnClick(ButtonNode("Next", stepObject, {1, 0}, {-120, 60}, {200, 90}, "LAVA_QUEST_NEXT", kBlue), [self] {
      if (self) self->NextStep();
    });
    tutorial->tutorialSteps.emplace_back(step);
  }
  return tutorial;
}

// Later siblings are drawn over earlier ones, so the order of creation matters: lava first, then
// the pillars, then the Figures node, then texts and buttons. Creating the Figures node before the
// pillars would put the figures behind them.
void BuildBoard(CanvasLavaQuest* screen, GameObject* full) {
  auto* board = SectionNode<LQ::InprogressSection>(screen, full, "InProgress");
  GameObject* g = board->gameObject();
  Node("Lava", g, {0.5f, 0}, {0, 200}, {1080, 400})->AddComponent<engine::Image>()->color = kLava;
  board->startPillars = Pillar(g, "StartPillar", {0, -700});
  // The pillars climb to the right, 150 across and 120 up per index: index 0 is at (-450, -450),
  // index 3 at (0, -90) and index 6 at (450, 270). An index of 7 would be centred at x 600, past
  // the page's half width of 540, so a longer path needs a smaller step.
  for (int i = 0; i < LQ::InprogressSection::MAX_MILESTONE; ++i)
    board->milestonePillars.emplace_back(
        Pillar(g, ("Pillar" + std::to_string(i)).c_str(), {-450.0f + 150.0f * i, -450.0f + 120.0f * i}));
  GameObject* root = Node("Figures", g, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
  board->playerRoot = root->transform();
  board->playerPrefab = FigureTemplate(g);
  board->playerRemains = Label("PlayerRemains", g, {0.5f, 1}, {250, -200}, {300, 90}, nullptr, 52);
  board->currentMilestone = Label("CurrentMilestone", g, {0.5f, 1}, {-250, -200}, {300, 90}, nullptr, 52);
  // This panel and the defeat panel occupy the same place and neither is switched off here, so the
  // section has to choose which one shows.
  board->panel_inprogress =
      Label("PanelInprogress", g, {0.5f, 1}, {0, -320}, {900, 90}, "LAVA_QUEST_INPROGRESS", 44)->gameObject();
  board->panel_defeat = Label("PanelDefeat", g, {0.5f, 1}, {0, -320}, {900, 90}, "LAVA_QUEST_DEFEAT", 44)->gameObject();
  // Continue and CloseDirectly also share one position, and both leave this builder switched on.
  // They differ in the handler they call, so the one left visible decides how the board is left.
  board->btn_continue = SectionButton(board, g, "BoardContinue", {0, -820}, "LAVA_QUEST_CONTINUE", kGreen,
                                      &LQ::InprogressSection::Btn_Continue);
  board->btn_closeDirectly = SectionButton(board, g, "BoardCloseDirectly", {0, -820}, "LAVA_QUEST_CLOSE", kRed,
                                           &LQ::InprogressSection::Btn_CloseDirecly);
  // The corner button runs the same handler as Continue, so a change to Btn_Continue affects both
  // ways out.
  board->btn_close =
      SectionButton(board, g, "BoardClose", {420, 860}, nullptr, kRed, &LQ::InprogressSection::Btn_Continue);
  board->btn_info = ButtonNode("BoardInfo", g, {0.5f, 0.5f}, {-420, 860}, {110, 110}, nullptr, kBlue);
  board->tutorial = Tutorial(g);
  auto* timer = Node("DayTimer", g, {0.5f, 1}, {0, -120}, {600, 80})->AddComponent<LavaQuestTimer>();
  timer->txt_time = Label("Text", timer->gameObject(), {0.5f, 0.5f}, {0, 0}, {600, 80}, nullptr, 44);
}

void BuildLobby(CanvasLavaQuest* screen, GameObject* full) {
  auto* lobby = SectionNode<LQ::FindPlayerSection>(screen, full, "FindPlayer");
  GameObject* g = lobby->gameObject();
  Label("Title", g, {0.5f, 1}, {0, -260}, {900, 100}, "LAVA_QUEST_FINDING", 60);
  lobby->loobyPlayerText = Label("Count", g, {0.5f, 1}, {0, -380}, {400, 90}, nullptr, 56);
  lobby->settings = LavaQuestSettings::Ins;
  // Column is i % 4 and row is i / 4 in whole numbers, with rows going down. Index 5 is column 1,
  // row 1, at (-100, 100); index 11 is the last, at (300, -100).
  for (int i = 0; i < kLobbyFigures; ++i) {
    GameObject* f = Node(("Lobby" + std::to_string(i)).c_str(), g, {0.5f, 0.5f},
                         {-300.0f + 200.0f * (i % 4), 300.0f - 200.0f * (i / 4)}, {160, 160});
    auto* figure = f->AddComponent<LoobyPlayer>();
    Avatar(figure, f, 140);
    lobby->loobyPlayers.emplace_back(figure);
  }
  SectionButton(lobby, g, "LobbyContinue", {0, -700}, "LAVA_QUEST_CONTINUE", kGreen,
                &LQ::FindPlayerSection::Btn_Continue);
}

void BuildVictory(CanvasLavaQuest* screen, GameObject* full) {
  auto* victory = SectionNode<LQ::VictorySection>(screen, full, "Victory");
  GameObject* g = victory->gameObject();
  Label("Title", g, {0.5f, 1}, {0, -260}, {900, 100}, "LAVA_QUEST_VICTORY", 64);
  GameObject* u = Node("User", g, {0.5f, 0.5f}, {0, 420}, {220, 220});
  victory->user = u->AddComponent<LoobyPlayer>();
  // The user field is a Ref, while Avatar expects a plain pointer, hence the get().
  Avatar(victory->user.get(), u, 200);
  // Two rows of four, 240 apart across and 200 down: index 5 lands at (-120, -50) and index 7 at
  // (360, -50).
  for (int i = 0; i < kVictoryFigures; ++i) {
    GameObject* f = Node(("Other" + std::to_string(i)).c_str(), g, {0.5f, 0.5f},
                         {-360.0f + 240.0f * (i % 4), 150.0f - 200.0f * (i / 4)}, {160, 160});
    auto* figure = f->AddComponent<LoobyPlayer>();
    Avatar(figure, f, 140);
    victory->otherVictoryPlayers.emplace_back(figure);
  }
  victory->txt_rewardAmount = Label("RewardAmount", g, {0.5f, 0.5f}, {0, -250}, {500, 110}, nullptr, 72);
  engine::Text* sharing = Label("Sharing", g, {0.5f, 0.5f}, {0, -380}, {900, 90}, "LAVA_QUEST_SHARING", 44);
  // The sharing line and the RewardAll line below are placed on the same spot as alternatives, and
  // both are left switched on here. The section keeps their objects, not their texts, so that it
  // can show one and hide the other.
  victory->txt_sharingPlayers = sharing->gameObject();
  auto* context = sharing->gameObject()->AddComponent<TextLocalizeAutoSwitchContent>();
  // Reset is called by hand, once the component sits on the same object as the label it works
  // with.
  context->Reset();
  victory->textLocalizeAutoSwitchContent = context;
  victory->txt_rewardAll =
      Label("RewardAll", g, {0.5f, 0.5f}, {0, -380}, {900, 90}, "LAVA_QUEST_WIN_ALL", 44)->gameObject();
  SectionButton(victory, g, "VictoryClaim", {0, -620}, "LAVA_QUEST_CLAIM", kGreen,
                &LQ::VictorySection::Btn_ClaimReward);
  SectionButton(victory, g, "VictoryClose", {420, 860}, nullptr, kRed, &LQ::VictorySection::Btn_Close);
}

// The template's builder: it makes the screen and its shade, then the six section pages, then the
// tutorial panel on top of them. The sections are registered with the screen through SectionNode,
// and the buttons lead either to a section's handler or to the screen itself.
void BuildLavaQuest(GameObject& root) {
  GameObject* full = nullptr;
  // ScreenRoot hands the full-size panel back through its last argument, so full is null until
  // this call and everything below depends on it.
  auto* screen = ScreenRoot<CanvasLavaQuest>(root, 40, full);
  full->AddComponent<engine::Image>()->color = kShade;
  engine::Ref<CanvasLavaQuest> self(screen);

  auto* start = SectionNode<LQ::StartSection>(screen, full, "Start");
  Label("Title", start->gameObject(), {0.5f, 1}, {0, -260}, {900, 110}, "LAVA_QUEST_TITLE", 68);
  Label("Body", start->gameObject(), {0.5f, 0.5f}, {0, 200}, {900, 300}, "LAVA_QUEST_INTRO", 44);
  auto* prize = start->gameObject()->AddComponent<GrandPrizeAmount>();
  prize->txt_grandPrize = Label("GrandPrize", start->gameObject(), {0.5f, 0.5f}, {0, -100}, {500, 120}, nullptr, 80);
  SectionButton(start, start->gameObject(), "LavaQuestStart", {0, -500}, "LAVA_QUEST_START", kGreen,
                &LQ::StartSection::Btn_Start);
  SectionButton(start, start->gameObject(), "LavaQuestStartClose", {420, 860}, nullptr, kRed,
                &LQ::StartSection::Btn_Close);

  BuildLobby(screen, full);
  BuildBoard(screen, full);

  auto* defeat = SectionNode<DefeatSection>(screen, full, "Defeat");
  Label("Title", defeat->gameObject(), {0.5f, 1}, {0, -260}, {900, 110}, "LAVA_QUEST_DEFEAT", 60);
  auto* replay =
      Node("ReplayTimer", defeat->gameObject(), {0.5f, 0.5f}, {0, 0}, {600, 90})->AddComponent<ReplayTimer>();
  replay->txt_time = Label("Text", replay->gameObject(), {0.5f, 0.5f}, {0, 0}, {600, 90}, nullptr, 56);
  // Defeat and Finish close through the screen's Btn_Exit instead of a handler of their own
  // section, so these buttons are wired by hand and not with SectionButton.
  OnClick(ButtonNode("DefeatClose", defeat->gameObject(), {0.5f, 0.5f}, {420, 860}, {110, 110}, nullptr, kRed), [self] {
    if (self) self->Btn_Exit();
  });

  BuildVictory(screen, full);

  auto* finish = SectionNode<FinishSection>(screen, full, "Finish");
  Label("Title", finish->gameObject(), {0.5f, 1}, {0, -260}, {900, 110}, "LAVA_QUEST_FINISHED", 60);
  OnClick(ButtonNode("FinishClose", finish->gameObject(), {0.5f, 0.5f}, {420, 860}, {110, 110}, nullptr, kRed), [self] {
    if (self) self->Btn_Exit();
  });

  // Made last, so it is drawn over whichever section is showing. It is not in eventSections: the
  // screen holds it separately as tutorialPanel, and its OK button calls HideTutPanel.
  GameObject* panel = Node("TutorialPanel", full, {0.5f, 0.5f}, {0, 0}, {900, 600});
  panel->AddComponent<engine::Image>()->color = kPanel;
  Label("Text", panel, {0.5f, 0.5f}, {0, 60}, {860, 300}, "LAVA_QUEST_TUT_DONE", 44);
  OnClick(ButtonNode("TutorialPanelOk", panel, {0.5f, 0}, {0, 100}, {300, 110}, "LAVA_QUEST_OK", kGreen), [self] {
    if (self) self->HideTutPanel();
  });
  panel->SetActive(false);
  screen->tutorialPanel = panel;
  panel->AddComponent<TutorialSection>();
}

}  // namespace

// The caller passes a home screen whose full panel already exists, since the button goes into a
// column of that panel. The finished button is left hidden and handed to the home screen through
// btn_LavaQuest.
void AddHomeLavaQuestButton(CanvasHome* home, GameObject* full) {
  GameObject* g =
      ButtonNode("LavaQuestButton", HomeColumn(full, false), {0, 0.5f}, {110, 200}, {180, 180}, nullptr, kLava);
  auto* button = g->AddComponent<ButtonLavaQuest>();
  // Makes one text face of the button, switched off. The faces all lie on the same spot, so no
  // more than one should be shown at a time.
  auto look = [g](const char* name, const char* term) {
    GameObject* o = Label(name, g, {0.5f, 0.5f}, {0, -60}, {180, 60}, term, 30)->gameObject();
    o->SetActive(false);
    return o;
  };
  button->obj_noti = Node("Noti", g, {1, 1}, {-20, -20}, {40, 40});
  button->obj_noti->AddComponent<engine::Image>()->color = kRed;
  button->obj_noti->SetActive(false);
  button->obj_notStart = look("NotStart", "LAVA_QUEST_BUTTON_START");
  button->obj_waiting = look("Waiting", "LAVA_QUEST_BUTTON_WAIT");
  button->obj_open = look("Open", "LAVA_QUEST_BUTTON_OPEN");
  button->obj_finish = look("Finish", "LAVA_QUEST_BUTTON_FINISH");
  // This face is a plain node with the text as its child, so the face can be switched on and off
  // while text_progress is written separately.
  GameObject* inprogress = Node("Inprogress", g, {0.5f, 0.5f}, {0, -60}, {180, 60});
  button->text_progress = Label("Progress", inprogress, {0.5f, 0.5f}, {0, 0}, {180, 60}, nullptr, 34);
  inprogress->SetActive(false);
  button->obj_inprogress = inprogress;
  engine::Ref<CanvasHome> ref(home);
  // The tap goes to the home screen, not to the button's own component, unlike the Doduz Orezuva
  // button below.
  OnClick(g, [ref] {
    if (ref) ref->OnClickLavaQuest();
  });
  g->SetActive(false);
  home->btn_LavaQuest = button;
}

void AddHomeOceanOdysseyButton(CanvasHome* home, GameObject* full) {
  GameObject* g =
      ButtonNode("OceanOdysseyButton", HomeColumn(full, true), {0, 0.5f}, {110, -20}, {180, 180}, nullptr, kLava);
  g->SetActive(false);
  auto* button = g->AddComponent<LiveOps::OceanOdyssey::ButtonOceanOdyssey>();
  button->button = g->transform();
  // The position in this list is the state: 0 is Start, 1 is Inprogress and 2 is Open. A braced
  // list is evaluated from left to right, so the nodes are also created in that order. The rank
  // text below relies on index 1 being the Inprogress node.
  button->objs_buttonState = {
      Label("Start", g, {0.5f, 0.5f}, {0, -60}, {180, 60}, "OCEAN_ODYSSEY_BUTTON_START", 30)->gameObject(),
      Node("Inprogress", g, {0.5f, 0.5f}, {0, -60}, {180, 60}),
      Label("Open", g, {0.5f, 0.5f}, {0, -60}, {180, 60}, "OCEAN_ODYSSEY_BUTTON_OPEN", 30)->gameObject()};
  for (auto& face : button->objs_buttonState) face->SetActive(false);
  button->txt_rank = Label("Rank", button->objs_buttonState[1].get(), {0.5f, 0.5f}, {0, 0}, {180, 60}, nullptr, 34);
  button->obj_rewardNoti = Node("Noti", g, {1, 1}, {-20, -20}, {40, 40});
  button->obj_rewardNoti->AddComponent<engine::Image>()->color = kRed;
  button->txt_rewardNoti = Label("Count", button->obj_rewardNoti.get(), {0.5f, 0.5f}, {0, 0}, {40, 40}, nullptr, 24);
  button->obj_rewardNoti->SetActive(false);
  GameObject* label = Node("Multiplier", g, {0.5f, 0.5f}, {0, 0}, {120, 60});
  button->rt_multiplier = label->GetComponent<engine::RectTransform>();
  button->txt_multiplier = Label("Text", label, {0.5f, 0.5f}, {0, 0}, {120, 60}, nullptr, 34);
  label->SetActive(false);
  // Root and Target draw nothing and just mark positions, with Target 120 above Root.
  button->rt_rootPos = Node("Root", g, {0.5f, 0.5f}, {0, 0}, {1, 1})->GetComponent<engine::RectTransform>();
  button->rt_targetPos = Node("Target", g, {0.5f, 0.5f}, {0, 120}, {1, 1})->GetComponent<engine::RectTransform>();
  auto* rewardObject = Node("RewardObject", g, {0.5f, 0.5f}, {0, 0}, {60, 60});
  rewardObject->AddComponent<engine::Image>()->color = kOrange;
  // The object's flight lasts half a second, then it reaches the button.
  button->rewardObjectPrefab = rewardObject->AddComponent<LiveOps::OceanOdyssey::RewardObject>();
  rewardObject->SetActive(false);
  OnClick(g, [ref = engine::Ref<LiveOps::OceanOdyssey::ButtonOceanOdyssey>(button)] {
    if (ref) ref->Btn_OpenCanvas();
  });
  home->btn_OceanOdyssey = button;
}

// Hands over the builder under the name CanvasLavaQuest. RegisterAll calls this before it
// registers the first scene. The two home buttons are not templates; they are added directly to a
// home screen.
void RegisterLiveOpsTemplates() { engine::Templates::Register("CanvasLavaQuest", BuildLavaQuest); }

}  // namespace velorim::scenes
