// The win streak's scene parts: the home icon (with the three flying gift icons) and the board,
// season pop-up and level-exit warnings (listed in assets/ui/UIRefSO.json).
#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "engine/i18n/Localize.h"
#include "engine/media/Animator.h"
#include "engine/media/Particles.h"
#include "engine/media/Rendering.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "features/CanvasWinstreak.h"
#include "features/CanvasWinstreakLoseNoff.h"
#include "features/CanvasWinstreakStart.h"
#include "features/HomeWinstreakModule.h"
#include "features/TreasureShowIcon.h"
#include "features/WinstreakChest.h"
#include "framework/TextLocalizeAutoSwitchContent.h"
#include "scenes/Scenes.h"
#include "scenes/TemplateNodes.h"
#include "shell/CanvasHome.h"

namespace velorim::scenes {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

/// Checkpoints of the shipped ladder; block j is checkpoint j + 1.
constexpr int kCheckpoints = 10;
constexpr float kLadderHeight = 1100;
const engine::Color kStreak{0.55f, 0.3f, 0.85f, 1};

// Null when the object has no RectTransform; callers store or use the result without a test, so
// they pass UI nodes only.
RectTransform* Rect(GameObject* g) { return g->GetComponent<RectTransform>(); }

// Adds an effect node centred on its parent. With playOnAwake off it stays still when its object
// becomes active, so the code that holds the returned pointer has to start it.
engine::ParticleSystem* Particle(const char* name, GameObject* parent) {
  auto* p = Node(name, parent, {0.5f, 0.5f}, {0, 0}, {100, 100})->AddComponent<engine::ParticleSystem>();
  p->main.playOnAwake = false;
  return p;
}

/// A translated label whose {0} the screen fills through TextLocalizeAutoSwitchContent.
TextLocalizeAutoSwitchContent* Formatted(const char* name, GameObject* parent, Vector2 pos, Vector2 size,
                                         const char* term, float fontSize) {
  // The label gets no term here because this function adds its own Localize below, whose target is
  // the Text of this same object.
  engine::Text* label = Label(name, parent, {0.5f, 0.5f}, pos, size, nullptr, fontSize);
  auto* localize = label->gameObject()->AddComponent<engine::Localize>();
  // The target is set before SetTerm, so a translation handed out by that call already has a
  // receiver. The Ref is tested at each delivery, because the callback can outlive the Text.
  localize->target = [text = engine::Ref<engine::Text>(label)](const std::string& translated) {
    if (text) text->text = translated;
  };
  localize->SetTerm(term);
  auto* f = label->gameObject()->AddComponent<TextLocalizeAutoSwitchContent>();
  // Runs last, when the Text, the Localize and its term are all in place on the object.
  f->Reset();
  return f;
}

// Height of a checkpoint in panel coordinates, with the ladder centred on 0. The float height
// keeps the division from truncating: checkpoint 0 gives -550, checkpoint 3 gives -550 + 1100 * 3
// / 9 = -183.3, and checkpoint 9 gives 550. The divisor means kCheckpoints must be at least 2.
float BlockY(int checkpoint) { return -kLadderHeight / 2 + kLadderHeight * checkpoint / (kCheckpoints - 1); }

// Builds a tappable chest at the centre of its parent, with a bubble 260 to its right. The caller
// moves the chest if it belongs elsewhere.
WinstreakChest* BuildChest(const char* name, GameObject* parent) {
  GameObject* g = ButtonNode(name, parent, {0.5f, 0.5f}, {0, 0}, {140, 140}, nullptr, kOrange);
  auto* chest = g->AddComponent<WinstreakChest>();
  chest->rect = Rect(g);
  GameObject* pop = Node("Bubble", g, {0.5f, 0.5f}, {260, 0}, {340, 200});
  pop->AddComponent<engine::Image>()->color = kPanel;
  chest->popObject = pop;
  chest->popRect = Rect(pop);
  // One gift picture for each checkpoint after the start, nine in all, stacked at the same spot
  // and hidden. The list counts from 0 while the names count from 1, so entry 0 is Gifts1 and
  // entry 8 is Gifts9.
  for (int i = 1; i < kCheckpoints; ++i) {
    const std::string gifts = "Gifts" + std::to_string(i);
    GameObject* row = Picture(gifts.c_str(), pop, {0, 0}, {300, 160}, "winstreak_gifts", kTakesTaps);
    row->SetActive(false);
    chest->chestRewardBubbleObjects.emplace_back(row);
  }
  // The bubble and its rows are hidden separately, so showing gifts takes two steps: activate the
  // bubble and activate one row.
  pop->SetActive(false);
  engine::Ref<WinstreakChest> ref(chest);
  // The handler keeps a Ref and tests it at the tap, so a tap that arrives after the chest is gone
  // does nothing.
  OnClick(g, [ref] {
    if (ref) ref->OnClickChest();
  });
  return chest;
}

// Fills the ladder fields of the screen: backgrounds, bar, blocks, elevator and chests. Start and
// end positions are stored as data next to the parts they belong to; nothing moves here.
void BuildLadder(CanvasWinstreak* s, GameObject* panel) {
  s->backgroundRect = Rect(Picture("Background", panel, {0, 0}, {1000, 2400}, "winstreak_bg", kTakesTaps));
  s->subBackgroundRect = Rect(Picture("SubBackground", panel, {0, 0}, {1000, 2400}, "winstreak_bg_sub", kTakesTaps));
  s->backgroundStartPos = {0, 0};
  s->backgroundEndPos = {0, -600};
  s->cloudMat = engine::Material::Create("WinstreakCloud");
  s->subCloudMat = engine::Material::Create("WinstreakCloudSub");
  engine::Image* bar =
      PictureImage("LadderBar", panel, {-300, 0}, {40, kLadderHeight}, "winstreak_ladder_bar", kTakesTaps);
  s->progressBar = bar;
  // The three lists run in parallel and are indexed by checkpoint, including the start at 0. For k
  // = 3 the entries are 0.333 of the bar, a step of 0.111 and the point (-160, -183.3). Keep their
  // lengths equal when changing the loop.
  for (int k = 0; k < kCheckpoints; ++k) {
    s->percentCheckpoints.push_back(static_cast<float>(k) / (kCheckpoints - 1));
    // The start has no tile below it, so its step is 0; the other nine steps of 1/9 add up to the
    // full bar.
    s->percentPerTiles.push_back(k == 0 ? 0.0f : 1.0f / (kCheckpoints - 1));
    // The points lie 140 to the right of the bar and blocks (x -300) but share their heights
    // through BlockY.
    s->blockPointPoses.push_back({-160, BlockY(k)});
  }
  s->normalBlockSprite = "winstreak_block";
  s->doneBlockSprite = "winstreak_block_done";
  // The start has no block, so these lists have nine entries against ten in the lists above. Index
  // j stands for checkpoint j + 1: entry 0 is Block1 at BlockY(1), about -427.8. Mixing up the two
  // index bases shifts the ticks by one rung.
  for (int j = 0; j + 1 < kCheckpoints; ++j) {
    const std::string name = "Block" + std::to_string(j + 1);
    engine::Image* block =
        PictureImage(name.c_str(), panel, {-300, BlockY(j + 1)}, {90, 90}, "winstreak_block", kTakesTaps);
    s->blockPointImages.emplace_back(block);
    s->numTextObjects.emplace_back(
        Label("Number", block->gameObject(), {0.5f, 0.5f}, {0, 0}, {90, 90}, nullptr, 36)->gameObject());
    GameObject* tick = Picture("Tick", block->gameObject(), {0, 0}, {70, 70}, "winstreak_tick", kTakesTaps);
    // Blocks begin in the not-done look: plain sprite, number visible, tick hidden.
    tick->SetActive(false);
    s->tickObjects.emplace_back(tick);
  }
  // The elevator travels along the bar's own x, from the start at -550 to the last checkpoint at
  // 550, so its ends match the ends of the bar.
  s->elevatorStartPos = {-300, BlockY(0)};
  s->elevatorEndPos = {-300, BlockY(kCheckpoints - 1)};
  s->elevatorRect = Rect(Picture("Elevator", panel, s->elevatorStartPos, {110, 110}, "winstreak_elevator", kTakesTaps));
  // The grand chest is built at its start position; the end position is 400 lower.
  s->grandChestStartPos = {200, 700};
  s->grandChestEndPos = {200, 300};
  s->grandChestRect =
      Rect(Picture("GrandChest", panel, s->grandChestStartPos, {260, 260}, "winstreak_grand_chest", kTakesTaps));
  s->winstreakChest = BuildChest("Chest", panel);
  s->subWinstreakChest = BuildChest("SubChest", panel);
  // BuildChest puts both chests at the centre, so the second one is moved away here; the first
  // stays where it was built.
  Rect(s->subWinstreakChest->gameObject())->SetAnchoredPosition({300, -700});
}

// Builds the small panel with the streak number and the segment bar. The panel is created at its
// target position, with the root 200 higher and the middle halfway between them.
void BuildStreakPanel(CanvasWinstreak* s, GameObject* panel) {
  GameObject* sub = Picture("StreakPanel", panel, {200, -600}, {420, 260}, "winstreak_streak_panel", kTakesTaps);
  s->subBgRect = Rect(sub);
  s->subBgRootPos = {200, -400};
  s->subBgTargetPos = {200, -600};
  s->subBgMiddlePos = {200, -500};
  engine::Text* streak = Label("Streak", sub, {0.5f, 0.5f}, {0, 40}, {300, 120}, nullptr, 96);
  s->currentStreakText = streak;
  s->streakTextRect = Rect(streak->gameObject());
  s->streakTextEffect = Particle("StreakEffect", sub);
  engine::Image* segment = PictureImage("SegmentBar", sub, {0, -70}, {360, 40}, "winstreak_segment_bar", kTakesTaps);
  s->subProgressBar = segment;
  s->textLocalizeAutoSwitchContent = Formatted("SegmentCost", sub, {0, -110}, {400, 50}, "WIN_STREAK_SEGMENT", 32);
}

// Builds the claim pop-up and the slots its gifts use. The pop-up hangs on the full-screen node,
// not on the main panel, so moving or scaling the panel leaves it alone.
void BuildClaimPopup(CanvasWinstreak* s, GameObject* full) {
  GameObject* claim = Node("ClaimPopup", full, {0.5f, 0.5f}, {0, 0}, {800, 700});
  claim->AddComponent<engine::Image>()->color = kPanel;
  s->claimPopObject = claim;
  s->claimPopRect = Rect(claim);
  // Nine chest pictures share one spot and start hidden; entry i - 1 holds ClaimChest i, the same
  // offset as in the gift bubbles.
  for (int i = 1; i < kCheckpoints; ++i) {
    const std::string name = "ClaimChest" + std::to_string(i);
    GameObject* chest = Picture(name.c_str(), claim, {0, 120}, {260, 260}, "winstreak_claim_chest", kTakesTaps);
    chest->SetActive(false);
    s->claimItemObjects.emplace_back(chest);
  }
  // The loop includes both ends, so the number of bundles can be used directly as the index. The
  // width grows by 120 a bundle: 500 for none, 860 for three.
  for (int n = 0; n <= WinstreakDataFragment::MAX_BUNDLES_PER_CHECKPOINT; ++n) {
    s->claimPos.push_back({0, 0});
    s->claimPopSize.push_back({500.0f + 120.0f * static_cast<float>(n), 700});
  }
  // Makes a row of empty nodes 180 apart and centred on x 0. One slot gives 0; four give -270,
  // -90, 90 and 270. The slots are children of the full-screen node, so they stay active while the
  // pop-up is hidden, and their positions count from the screen's centre.
  auto formation = [full](int count) {
    std::vector<engine::Ref<RectTransform>> slots;
    for (int i = 0; i < count; ++i) {
      const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f) * 180.0f;
      const std::string name = "GiftSlot" + std::to_string(count) + "_" + std::to_string(i);
      slots.emplace_back(Rect(Node(name.c_str(), full, {0.5f, 0.5f}, {x, -80}, {10, 10})));
    }
    return slots;
  };
  s->chestFormation_1 = formation(1);
  s->chestFormation_2 = formation(2);
  s->chestFormation_3 = formation(3);
  s->chestFormation_4 = formation(4);
  engine::Ref<CanvasWinstreak> self(s);
  OnClick(ButtonNode("Claim", claim, {0.5f, 0}, {0, 110}, {380, 130}, "CLAIM", kGreen), [self] {
    if (self) self->OnClickClaimPopup();
  });
  // Placed outside the pop-up, so hiding the pop-up does not cut the effect off.
  s->confettiEffect = Particle("Confetti", full);
  claim->SetActive(false);
}

// Builds the board. ScreenRoot hands back the screen component and sets full, the node that the
// shade, panel, tutorial and claim pop-up hang on, so it has to come first.
void BuildWinstreak(GameObject& root) {
  GameObject* full = nullptr;
  auto* s = ScreenRoot<CanvasWinstreak>(root, 42, full);
  s->canvasGroup = full->AddComponent<engine::CanvasGroup>();
  GameObject* bg = Node("Shade", full, {0.5f, 0.5f}, {0, 0}, {4000, 4000});
  bg->AddComponent<engine::Image>()->color = kShade;
  // The shade has its own canvas group and is a sibling of the panel, so it can fade without the
  // panel. The group on full fades everything together.
  s->bgPanelCg = bg->AddComponent<engine::CanvasGroup>();
  GameObject* panel = Node("Panel", full, {0.5f, 0.5f}, {0, 0}, {1000, 1700});
  panel->AddComponent<engine::Image>()->color = kPanel;
  s->mainPanelRect = Rect(panel);
  BuildLadder(s, panel);
  BuildStreakPanel(s, panel);
  Label("Title", panel, {0.5f, 1}, {0, -70}, {800, 100}, "WIN_STREAK_TITLE", 60);
  s->timeLeftText = Label("TimeLeft", panel, {0.5f, 1}, {0, -150}, {600, 60}, nullptr, 40);
  engine::Ref<CanvasWinstreak> self(s);
  OnClick(ButtonNode("Close", panel, {1, 1}, {-70, -70}, {110, 110}, nullptr, kRed), [self] {
    if (self) self->OnClickExit();
  });
  OnClick(ButtonNode("Help", panel, {0, 1}, {70, -70}, {110, 110}, nullptr, kBlue), [self] {
    if (self) self->OnClickTut();
  });
  GameObject* tut = Node("Tutorial", full, {0.5f, 0.5f}, {0, 0}, {900, 900});
  tut->AddComponent<engine::Image>()->color = kPanel;
  Label("HelpText", tut, {0.5f, 0.5f}, {0, 60}, {800, 500}, "WIN_STREAK_HELP", 44);
  s->tutObject = tut;
  s->tutAnim = tut->AddComponent<engine::Animator>();
  OnClick(ButtonNode("CloseHelp", tut, {1, 1}, {-60, -60}, {90, 90}, nullptr, kRed), [self] {
    if (self) self->OnClickExitTut();
  });
  // Hidden once its contents are built; the Help button calls OnClickTut and the close button here
  // calls OnClickExitTut.
  tut->SetActive(false);
  BuildClaimPopup(s, full);
}

// Builds the season pop-up. Its one button is Continue, so OnClickContinue is the single way out
// that this layout offers.
void BuildWinstreakStart(GameObject& root) {
  GameObject* full = nullptr;
  auto* s = ScreenRoot<CanvasWinstreakStart>(root, 43, full);
  full->AddComponent<engine::Image>()->color = kShade;
  GameObject* panel = Node("Panel", full, {0.5f, 0.5f}, {0, 0}, {900, 900});
  panel->AddComponent<engine::Image>()->color = kPanel;
  s->mainPanelRect = Rect(panel);
  Label("Title", panel, {0.5f, 1}, {0, -80}, {800, 100}, "WIN_STREAK_TITLE", 60);
  Label("Body", panel, {0.5f, 0.5f}, {0, 120}, {800, 240}, "WIN_STREAK_START_BODY", 44);
  s->timeLeftText = Label("TimeLeft", panel, {0.5f, 0.5f}, {0, -80}, {600, 60}, nullptr, 40);
  engine::Ref<CanvasWinstreakStart> self(s);
  OnClick(ButtonNode("WinstreakContinue", panel, {0.5f, 0}, {0, 120}, {420, 140}, "TREASURE_START", kGreen), [self] {
    if (self) self->OnClickContinue();
  });
}

// Builds the level-exit warning, with one panel serving two events and two kinds of exit. The
// variable parts are stored in the screen's fields so that it can pick among them.
void BuildWinstreakLoseNoff(GameObject& root) {
  GameObject* full = nullptr;
  auto* s = ScreenRoot<CanvasWinstreakLoseNoff>(root, 44, full);
  full->AddComponent<engine::Image>()->color = kShade;
  GameObject* panel = Node("Panel", full, {0.5f, 0.5f}, {0, 0}, {900, 900});
  panel->AddComponent<engine::Image>()->color = kPanel;
  s->mainPanelRect = Rect(panel);
  // Each term serves as both node name and translation term. The order fixes the indexes in
  // loseEventPopups: 0 is the win streak, 1 the lava quest. Both texts share one place and start
  // hidden, so one of them has to be activated.
  for (const char* term : {"WIN_STREAK_LOSE_WARNING", "LAVA_QUEST_LOSE_WARNING"}) {
    GameObject* warning = Label(term, panel, {0.5f, 0.5f}, {0, 120}, {800, 300}, term, 44)->gameObject();
    warning->SetActive(false);
    s->loseEventPopups.emplace_back(warning);
  }
  engine::Ref<CanvasWinstreakLoseNoff> self(s);
  GameObject* home = ButtonNode("LoseNoffHome", panel, {0.5f, 0}, {0, 120}, {420, 140}, nullptr, kGreen);
  s->homeButtonObject = home;
  s->homeTextObject = Label("HomeText", home, {0.5f, 0.5f}, {0, 0}, {400, 120}, "LOSE_HOME", 48)->gameObject();
  OnClick(home, [self] {
    if (self) self->OnClickHome();
  });
  // Restart has the same position and size as Home, so the two must be shown one at a time.
  // Neither is hidden here. Each text is a child of its button and disappears with it.
  GameObject* restart = ButtonNode("LoseNoffRestart", panel, {0.5f, 0}, {0, 120}, {420, 140}, nullptr, kBlue);
  s->restartButtonObject = restart;
  s->restartTextObject =
      Label("RestartText", restart, {0.5f, 0.5f}, {0, 0}, {400, 120}, "LOSE_RETRY", 48)->gameObject();
  OnClick(restart, [self] {
    if (self) self->OnClickRestart();
  });
  OnClick(ButtonNode("Close", panel, {1, 1}, {-70, -70}, {110, 110}, nullptr, kRed), [self] {
    if (self) self->OnClickExit();
  });
}

// Builds one flying gift icon at the centre of its parent and leaves it hidden, with its rect,
// canvas group, amount text and splash effect ready for the component to use.
TreasureShowIcon* GiftIcon(const char* name, GameObject* parent, const char* sprite) {
  GameObject* g = Picture(name, parent, {0, 0}, {140, 140}, sprite, kTakesTaps);
  auto* icon = g->AddComponent<TreasureShowIcon>();
  icon->rect = Rect(g);
  icon->canvasGroup = g->AddComponent<engine::CanvasGroup>();
  icon->itemNumText = Label("Amount", g, {0.5f, 0}, {0, 10}, {160, 60}, nullptr, 40);
  icon->splashEffect = Particle("Splash", g);
  g->SetActive(false);
  return icon;
}

}  // namespace

// Builds the home icon and fills the module's fields. The taps go to the CanvasHome that is passed
// in, not to the module.
void AddHomeWinstreakModule(CanvasHome* home, GameObject* full) {
  // In the right-hand column. The module stays active while its icon is hidden, so that the home
  // check can show it again (its place in the column stays too).
  GameObject* root = Node("HomeWinstreak", HomeColumn(full, true), {1, 0.5f}, {-110, -300}, {180, 180});
  auto* m = root->AddComponent<HomeWinstreakModule>();
  GameObject* icon = ButtonNode("WinstreakButton", root, {0.5f, 0.5f}, {0, 0}, {180, 180}, nullptr, kStreak);
  m->iconObject = icon;
  GameObject* time = Node("Time", icon, {0.5f, 0.5f}, {0, -70}, {180, 50});
  m->iconTimeObject = time;
  m->timeLeftText = Label("TimeLeft", time, {0.5f, 0.5f}, {0, 0}, {180, 50}, nullptr, 28);
  // The unlock text takes the same place as the time left, so it starts hidden and the two should
  // not be visible together.
  m->unlockAutoSwitchText = Formatted("Unlock", icon, {0, -70}, {180, 50}, "TREASURE_UNLOCK_AT", 24);
  m->iconUnlockTextObject = m->unlockAutoSwitchText->gameObject();
  m->iconUnlockTextObject->SetActive(false);
  engine::Text* num = Label("StreakNum", icon, {0.5f, 0.5f}, {0, 10}, {160, 90}, nullptr, 64);
  m->streakNum = num;
  m->streakTextRect = Rect(num->gameObject());
  m->increaseStreakEffect = Particle("Rise", icon);
  m->decreaseStreakEffect = Particle("Drop", icon);
  // The field names do not match the pictures: swapCarTsi holds the refresh gift, vipTsi the clear
  // gift and swapMinionTsi the sort gift. The icons hang on full, so they can fly across the whole
  // screen and do not vanish with the streak icon.
  m->swapCarTsi = GiftIcon("GiftRefresh", full, "treasure_icon_refresh");
  m->vipTsi = GiftIcon("GiftClear", full, "treasure_icon_clear");
  m->swapMinionTsi = GiftIcon("GiftSort", full, "treasure_icon_sort");
  engine::Ref<CanvasHome> ref(home);
  OnClick(icon, [ref] {
    if (ref) ref->OnClickWinstreak();
  });
  icon->SetActive(false);
}

// Links each screen name to its builder, so it must run before one of these screens is created by
// name. The home icon is absent because it is built by a direct call to AddHomeWinstreakModule.
void RegisterWinstreakTemplates() {
  engine::Templates::Register("CanvasWinstreak", BuildWinstreak);
  engine::Templates::Register("CanvasWinstreakStart", BuildWinstreakStart);
  engine::Templates::Register("CanvasWinstreakLoseNoff", BuildWinstreakLoseNoff);
}

}  // namespace velorim::scenes
