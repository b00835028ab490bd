// The jigsaw event's scene parts: the board screen with its shape template, the intro pop-up, and
// the home screen's Puzzle Break button with its badge.
#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "engine/media/Animator.h"
#include "engine/media/Particles.h"
#include "engine/media/Skeletal.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "features/CPBItemIcon.h"
#include "features/CPBPuzzlePiece.h"
#include "features/CPBTimeCounter.h"
#include "features/CanvasBeginPuzzleBreak.h"
#include "features/CanvasPuzzleBreak.h"
#include "features/UIHappyBirthDayNoff.h"
#include "features/UIHappyPackCountdown.h"
#include "scenes/Scenes.h"
#include "scenes/TemplateNodes.h"
#include "shell/CanvasHome.h"

namespace velorim::scenes {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr Vector2 kMid{0.5f, 0.5f};
/// The unscaled board's side; every puzzle's slots tile it.
constexpr float kBoardSide = 840.0f;
// Paired by index with kHandScales, and the Slots calls in BuildBoardArea repeat the same sides by
// hand, so a new puzzle size means changing all three.
const int kSides[] = {3, 4, 5, 6, 7};
/// A shape's scale in the hand, per puzzle (smaller shapes are shown larger there).
const float kHandScales[] = {0.7f, 0.85f, 1.0f, 1.15f, 1.3f};
// Order matters: BuildChests picks by index, and the last entry also serves as the fallback for a
// prize kind it doesn't recognise.
const char* const kPrizeSprites[] = {"pb_item_gold", "pb_item_refresh", "pb_item_clear", "pb_item_sort"};

RectTransform* Rect(GameObject* g) { return g->GetComponent<RectTransform>(); }

engine::ParticleSystem* Effect(const char* name, GameObject* parent) {
  auto* p = Node(name, parent, kMid, {0, 0}, {100, 100})->AddComponent<engine::ParticleSystem>();
  p->main.playOnAwake = false;
  return p;
}

/// Slot centres of an n x n puzzle on the unscaled board, row by row from the top left.
PuzzlePiecePositionHolder Slots(int n) {
  PuzzlePiecePositionHolder h;
  // For n = 3 a cell is 280, so the first centre is (-280, 280), index 4 is (0, 0) and the last is
  // (280, -280). Slot (r, c) is at index r * n + c; the row offset is subtracted because y grows
  // upwards.
  const float cell = kBoardSide / static_cast<float>(n);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      h.anchorPositionList.push_back({-kBoardSide / 2 + cell * (static_cast<float>(c) + 0.5f),
                                      kBoardSide / 2 - cell * (static_cast<float>(r) + 0.5f)});
  return h;
}

/// The shape every new shape copies: an inactive node under the shapes' parent.
CPBPuzzlePiece* BuildPieceTemplate(GameObject* parent) {
  GameObject* g = Node("PieceTemplate", parent, kMid, {0, 0}, {120, 120});
  auto* hit = g->AddComponent<engine::Image>();  // the shape's press area
  // Fully transparent, so only the child picture is seen, while the press area keeps its own rect
  // whatever is done to the picture's.
  hit->color = {1, 1, 1, 0};
  auto* piece = g->AddComponent<CPBPuzzlePiece>();
  piece->rect = Rect(g);
  GameObject* picture = Picture("Picture", g, {0, 0}, {120, 120}, "");
  piece->image = picture->GetComponent<engine::Image>();
  piece->imageRect = Rect(picture);
  piece->followSpeed = 24.0f;
  g->SetActive(false);
  return piece;
}

void BuildBoardArea(CanvasPuzzleBreak* s, GameObject* full) {
  GameObject* board = Node("Board", full, kMid, {0, 230}, {kBoardSide, kBoardSide});
  s->boardRect = Rect(board);
  s->boardStartImage = PictureImage("EmptyBoard", board, {0, 0}, {kBoardSide, kBoardSide}, "");
  GameObject* final = Picture("FinalImage", board, {0, 0}, {kBoardSide, kBoardSide}, "");
  s->boardImageObject = final;
  s->boardImage = final->GetComponent<engine::Image>();
  s->boardImageRect = Rect(final);
  final->SetActive(false);
  // The frame hangs on the full screen, not on the board, so its position repeats the board's (0,
  // 230) and the two must be moved together. Being 60 larger, it shows a rim of 30 on each side.
  s->boardFrameRect = Rect(Picture("Frame", full, {0, 230}, {kBoardSide + 60, kBoardSide + 60}, "pb_board_frame"));
  s->puzzlePieceLocalPos_1 = Slots(3);
  s->puzzlePieceLocalPos_2 = Slots(4);
  s->puzzlePieceLocalPos_3 = Slots(5);
  s->puzzlePieceLocalPos_4 = Slots(6);
  s->puzzlePieceLocalPos_5 = Slots(7);
  // Index 0 to 4 in these lists stands for the same puzzle as the fields ending in _1 to _5 above.
  // The hand scales even out the cell sizes: 280 * 0.7 = 196 for 3 x 3 and 120 * 1.3 = 156 for 7 x
  // 7, both within the 240 wide hand slots.
  for (size_t i = 0; i < std::size(kSides); ++i) {
    s->boardLocalScale.push_back(1.0f);
    s->frameLocalScale.push_back(1.0f);
    s->puzzlePieceLocalScale.push_back(kHandScales[i]);
  }
  GameObject* hand = Node("Hand", full, kMid, {0, -430}, {900, 260});
  s->handBoardRect = Rect(hand);
  for (float x : {-300.0f, 0.0f, 300.0f})
    s->handTrans.emplace_back(Rect(Node("HandSlot", hand, kMid, {x, 0}, {240, 240})));
  GameObject* pieces = Node("Pieces", full, kMid, {0, 0}, {0, 0});
  // Node takes a single anchor point, so the stretch is applied afterwards; with zero size the
  // node then covers all of `full`.
  Rect(pieces)->SetAnchors({0, 0}, {1, 1});
  s->pieceParentRect = Rect(pieces);
  s->pieceTemplate = BuildPieceTemplate(pieces);
  // One limit for all five puzzles, although their cells shrink from 280 to 120 units.
  s->maxQualifyDistance = 80.0f;
}

// Adds one entry per chest to each of the parallel lists, so index i means the same chest in the
// animations, tags, open buttons and ticks, and in the claim handler.
void BuildChests(CanvasPuzzleBreak* s, GameObject* full) {
  engine::SkeletonDataAsset* skeleton =
      engine::SkeletonDataAsset::Create("PuzzleBreakChest", {{"idle", 1.0f}, {"open", 0.8f}});
  s->normalChestTagSprite = "pb_chest_tag";
  s->currentChestTagSprite = "pb_chest_tag_current";
  engine::Ref<CanvasPuzzleBreak> ref(s);
  // The layout and the choice of item list below are written for five chests: centres run from
  // -400 to 400 in steps of 200, and an index of 4 or more falls into `itemForChest_5`.
  for (int i = 0; i < PuzzleBreakDataFragment::PUZZLE_COUNT; ++i) {
    const std::string name = "Chest" + std::to_string(i + 1);
    GameObject* chest = Node(name.c_str(), full, kMid, {-400.0f + 200.0f * static_cast<float>(i), -720}, {180, 180});
    auto* anim = chest->AddComponent<engine::SkeletonGraphic>();
    anim->skeletonDataAsset = skeleton;
    s->chestAnims.emplace_back(anim);
    // Tag, open button and tick share the spot under the chest, and all three are left active
    // here, so which of them is seen has to be settled after the build.
    GameObject* tag = Picture("Tag", chest, {0, -110}, {160, 50}, "pb_chest_tag");
    s->chestTagObjects.emplace_back(tag);
    s->chestTagImages.emplace_back(tag->GetComponent<engine::Image>());
    GameObject* open = ButtonNode("OpenChest", chest, kMid, {0, -110}, {160, 60}, "PUZZLE_BREAK_OPEN", kGreen);
    // `i` is captured by value, so each button keeps its own chest; it counts from 0, while the
    // node names count from 1.
    OnClick(open, [ref, i] {
      if (ref) ref->OnClickClaimChest(i);
    });
    s->openButtonObjects.emplace_back(open);
    s->tickObjects.emplace_back(Picture("Tick", chest, {0, -110}, {60, 60}, "pb_chest_tick"));
    auto& icons = i == 0   ? s->itemForChest_1
                  : i == 1 ? s->itemForChest_2
                  : i == 2 ? s->itemForChest_3
                  : i == 3 ? s->itemForChest_4
                           : s->itemForChest_5;
    // The cast relies on PuzzleBreakType values running from 0 in chest order. The list is kept in
    // a local because `kind` refers into it.
    const auto prize = PuzzleBreakDataFragment::ChestPrize(static_cast<PuzzleBreakType>(i));
    for (size_t k = 0; k < prize.size(); ++k) {
      const std::string& kind = prize[k].first;
      const char* sprite = kind == "TICKET"    ? kPrizeSprites[0]
                           : kind == "REFRESH" ? kPrizeSprites[1]
                           : kind == "CLEAR"   ? kPrizeSprites[2]
                                               : kPrizeSprites[3];
      // Prizes sit 30 apart from x = -45, so four of them are centred (-45, -15, 15, 45) and fewer
      // lean to the left.
      GameObject* g = Picture("Prize", chest, {-45.0f + 30.0f * static_cast<float>(k), 60}, {80, 80}, sprite);
      auto* icon = g->AddComponent<CPBItemIcon>();
      icon->rectransform = Rect(g);
      icon->canvasGroup = g->AddComponent<engine::CanvasGroup>();
      // Falls from 1 at time 0 to 0 at time 1, so the icon fades out along it.
      icon->alphaCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
      Label("Amount", g, kMid, {0, -40}, {100, 40}, nullptr, 30)->text = "x" + std::to_string(prize[k].second);
      g->SetActive(false);
      icons.emplace_back(icon);
    }
  }
}

// Hands back two things: the step's object through `object` and its group as the result. The text
// ignores presses, so it doesn't block a drag on a shape beneath it.
engine::CanvasGroup* TutStep(GameObject* parent, const char* name, const char* term, Vector2 pos,
                             engine::Ref<GameObject>& object) {
  GameObject* g = Node(name, parent, kMid, pos, {900, 200});
  Label("Text", g, kMid, {0, 0}, {860, 180}, term, 44)->raycastTarget = false;
  object = g;
  g->SetActive(false);
  return g->AddComponent<engine::CanvasGroup>();
}

void BuildTutorial(CanvasPuzzleBreak* s, GameObject* full) {
  GameObject* mask = Node("TutMask", full, kMid, {0, 0}, {4000, 4000});
  auto* dim = mask->AddComponent<engine::Image>();
  dim->color = kShade;
  dim->raycastTarget = false;  // the player drags the shape through it
  s->maskObject = mask;
  s->maskCg = mask->AddComponent<engine::CanvasGroup>();
  mask->SetActive(false);
  s->tutCg_1 = TutStep(full, "TutStep1", "PUZZLE_BREAK_TUT_1", {0, -150}, s->tutObject_1);
  s->tutCg_2 = TutStep(full, "TutStep2", "PUZZLE_BREAK_TUT_2", {0, -150}, s->tutObject_2);
  s->tutCg_3 = TutStep(full, "TutStep3", "PUZZLE_BREAK_TUT_3", {0, -520}, s->tutObject_3);
  GameObject* hand = Picture("TutHand", full, {0, 0}, {120, 120}, "tut_hand");
  s->handObject = hand;
  s->handRect = Rect(hand);
  s->handCg = hand->AddComponent<engine::CanvasGroup>();
  hand->SetActive(false);
  s->handTutCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  s->handAlphaCurve = engine::AnimationCurve::Linear(0, 0, 0.2f, 1);
}

void BuildPuzzleBreak(GameObject& root) {
  GameObject* full = nullptr;
  auto* s = ScreenRoot<CanvasPuzzleBreak>(root, 42, full);
  full->AddComponent<engine::Image>()->color = kPanel;
  s->canvasRect = Rect(full);
  Label("Title", full, {0.5f, 1}, {0, -120}, {800, 100}, "PUZZLE_BREAK_TITLE", 60);
  auto* counter = Label("TimeLeft", full, {0.5f, 1}, {0, -210}, {600, 60}, nullptr, 40)->gameObject();
  auto* countdown = counter->AddComponent<CPBTimeCounter>();
  countdown->timeText = counter->GetComponent<engine::Text>();
  engine::Ref<CanvasPuzzleBreak> ref(s);
  // IsOpening is checked so that an expiry while the screen isn't open doesn't call Close.
  countdown->onEventExpired += [ref] {  // the event is over: the board closes
    if (ref && ref->IsOpening()) ref->Close();
  };
  BuildBoardArea(s, full);
  GameObject* count = Picture("PieceCount", full, {0, -600}, {220, 80}, "pb_piece_count");
  s->pieceNumTagCanvas = SubLayer(count, 43);
  s->pieceNumTagCanvas->overrideSorting = false;
  s->pieceNumText = Label("Count", count, kMid, {30, 0}, {140, 80}, nullptr, 44);
  BuildChests(s, full);
  s->noMovesLeftEffect = Effect("NoPieces", full);
  s->confettiEffect = Effect("Confetti", full);
  GameObject* info = ButtonNode("PuzzleBreakInfo", full, {0, 1}, {90, -90}, {110, 110}, nullptr, kBlue);
  s->infoButtonRect = Rect(info);
  OnClick(info, [ref] {
    if (ref) ref->OnClickTut();
  });
  GameObject* exit = ButtonNode("PuzzleBreakExit", full, {1, 1}, {-90, -90}, {110, 110}, nullptr, kRed);
  s->exitButtonRect = Rect(exit);
  OnClick(exit, [ref] {
    if (ref) ref->OnClickClose();
  });
  // This node is itself a button far larger than the board, so a tap on the shade closes it. The
  // help page is `tutObject`; the guided steps are `tutObject_1` to `tutObject_3`, made in
  // BuildTutorial.
  GameObject* help = Node("Help", full, kMid, {0, 0}, {4000, 4000});
  help->AddComponent<engine::Image>()->color = kShade;
  Label("HelpText", help, kMid, {0, 0}, {860, 400}, "PUZZLE_BREAK_TUT_1", 48);
  help->AddComponent<engine::Button>()->onClick += [ref] {
    if (ref) ref->OnClickCloseTut();
  };
  s->tutObject = help;
  help->SetActive(false);
  BuildTutorial(s, full);
  // Invisible, but unlike the tutorial's mask it isn't taken out of raycasts, so while active it
  // catches the presses.
  GameObject* block = Node("BlockInput", full, kMid, {0, 0}, {4000, 4000});
  block->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
  s->blockInputGameObject = block;
  block->SetActive(false);
}

void BuildBeginPuzzleBreak(GameObject& root) {
  GameObject* full = nullptr;
  auto* s = ScreenRoot<CanvasBeginPuzzleBreak>(root, 43, full);
  full->AddComponent<engine::Image>()->color = kShade;
  GameObject* panel = Node("Panel", full, kMid, {0, 0}, {900, 1000});
  panel->AddComponent<engine::Image>()->color = kPanel;
  // The animator is on the panel, so the shade, which belongs to the parent, stays out of its
  // animation.
  s->anim = panel->AddComponent<engine::Animator>();
  Label("Title", panel, {0.5f, 1}, {0, -80}, {800, 100}, "PUZZLE_BREAK_TITLE", 60);
  Label("Body", panel, kMid, {0, 100}, {800, 200}, "PUZZLE_BREAK_TUT_3", 44);
  GameObject* go =
      ButtonNode("PuzzleBreakContinue", panel, {0.5f, 0}, {0, 120}, {420, 140}, "PUZZLE_BREAK_CONTINUE", kGreen);
  engine::Ref<CanvasBeginPuzzleBreak> ref(s);
  // Continue is the only control wired on this pop-up; there is no close button.
  OnClick(go, [ref] {
    if (ref) ref->OnClickContinue();
  });
}

}  // namespace

void AddHomePuzzleBreakButton(CanvasHome* home, GameObject* full) {
  GameObject* g =
      ButtonNode("PuzzleBreakButton", HomeColumn(full, false), {1, 0.5f}, {-110, 200}, {180, 180}, nullptr, kOrange);
  engine::Ref<CanvasHome> ref(home);
  OnClick(g, [ref] {
    if (ref) ref->OnClickPuzzleBreak();
  });
  GameObject* badge = Picture("Noff", g, {60, 60}, {50, 50}, "noff_badge");
  badge->GetComponent<engine::Image>()->color = kRed;
  // The component sits on the button, not on the badge it controls, because the badge is switched
  // off below and the button is the object that carries it.
  auto* noff = g->AddComponent<UIHappyBirthDayNoff>();
  noff->noffObject = badge;
  noff->noffRect = Rect(badge);
  badge->SetActive(false);
  auto* label = Label("TimeLeft", g, kMid, {0, -110}, {220, 50}, nullptr, 30)->gameObject();
  auto* countdown = label->AddComponent<CPBTimeCounter>();
  countdown->timeText = label->GetComponent<engine::Text>();
  engine::Ref<GameObject> button(g);
  countdown->onEventExpired += [button] {  // the event is over: the button goes
    if (button) button->SetActive(false);
  };
  // Starts hidden, and the countdown handler above can only hide it again, so showing it is left
  // to the holder of `puzzleBreakButtonObject`.
  g->SetActive(false);
  home->puzzleBreakButtonObject = g;
  // The jigsaw pack button goes once its pack stops being on offer.
  if (GameObject* pack = home->happyBirthdayButtonObject.get())
    pack->AddComponent<UIHappyPackCountdown>()->targetObject = pack;
}

// The registered names equal the screen classes that the two builders pass to ScreenRoot.
void RegisterPuzzleBreakTemplates() {
  engine::Templates::Register("CanvasPuzzleBreak", BuildPuzzleBreak);
  engine::Templates::Register("CanvasBeginPuzzleBreak", BuildBeginPuzzleBreak);
}

}  // namespace velorim::scenes
