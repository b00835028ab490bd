// The jigsaw board on the booted game: shapes dragged with the pointer (the snap radius, the
// return flight, no drag without pieces), the completion sequence with input blocked, the
// chests, the home badge and button, and the first-open tutorial waiting for a placement.
#include <gtest/gtest.h>

#include "features/CanvasBeginPuzzleBreak.h"
#include "features/CanvasPuzzleBreak.h"
#include "features/PuzzleBreakDataFragment.h"
#include "features/UIHappyBirthDayNoff.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/UIManager.h"
#include "shell/CanvasHome.h"
#include "shell/ShellGame.h"
#include "support/InputDriver.h"
#include "support/Pointers.h"

namespace {

using shell_test::ShellGame;
using T = PuzzleBreakType;
using velorim::test::InputDriver;

// Runs the jigsaw event on the booted game with the clock set inside the event's dates. The tests
// write the puzzle record, open the board, which builds its shapes from that record, and drop
// shapes by pointer at positions computed from the board's own slots. They then step through the
// animations by exact times, checking the record as well as the picture, since the record changes
// at the drop while the animation still blocks input. Dragging relies on Open having raised the
// shapes' follow speed.
class PuzzleBoard : public ShellGame {
 protected:
  void SetUp() override {
    StartAt(30);
    h->SetDeviceUtc(2026, 3, 20, 12, 0, 0);  // the event runs
    store().gameData.isUnlock = true;        // (the first run's check found level 0)
    UnbiasedTime::SetIsValidTime(true);
    h->RunFor(2);  // the home's arrival pop-ups open, then go, so nothing covers the board
    UIManager::CloseAllUIExcept({&typeid(CanvasHome)});
    h->RunFrames(2);
  }
  PuzzleBreakDataFragment& store() { return *PuzzleBreakDataFragment::cur; }
  // The tutorial flag is written first because the opening reads it. The speed change needs the
  // shapes to exist, hence the wait before it. It does not reach shapes built later, so a board
  // opened another way has to repeat the loop before a drag.
  CanvasPuzzleBreak& Open(bool skipTutorial = true) {
    store().gameData.isEverShowTutInCanvas = skipTutorial;
    CanvasPuzzleBreak* board = UIManager::OpenUI<CanvasPuzzleBreak>();
    EXPECT_TRUE(board);
    h->RunFor(0.5);  // the shapes are built and grow into the hand
    for (auto& p : board->pieceList)
      if (p) p->followSpeed = 1e6f;  // a shape sits exactly under the finger plus its lift
    return *board;
  }
  /// The screen point of a position in the board's screen rectangle, from two known points: the
  /// board's centre and the first hand slot.
  engine::Vector2 ToScreen(CanvasPuzzleBreak& board, engine::Vector2 p) {
    engine::Vector2 a, b;
    EXPECT_TRUE(InputDriver::ScreenPointOfUI(board.boardRect->gameObject(), a));
    EXPECT_TRUE(InputDriver::ScreenPointOfUI(board.handTrans[0]->gameObject(), b));
    // Each axis is interpolated on its own: a point a quarter of the way from the centre to the
    // hand slot maps to a quarter of the way between their screen points. The two known points
    // must differ in both x and y, or the division is by zero.
    const engine::Vector2 ca = board.boardRect->anchoredPosition(), cb = board.HandSlot(0);
    return {a.x + (p.x - ca.x) * (b.x - a.x) / (cb.x - ca.x), a.y + (p.y - ca.y) * (b.y - a.y) / (cb.y - ca.y)};
  }
  /// Drags the hand shape in slot `slot` so that it is dropped at `drop` (screen rectangle).
  CPBPuzzlePiece* DragTo(CanvasPuzzleBreak& board, size_t slot, engine::Vector2 drop) {
    CPBPuzzlePiece* piece = board.handPieceList.at(slot).get();
    InputDriver in(*h);
    const engine::Vector2 from = ToScreen(board, piece->rect->anchoredPosition());
    // The finger aims 242 units below the target to make up for the lift: for a drop at y 500 it
    // goes to 258.
    const engine::Vector2 to = ToScreen(board, drop - engine::Vector2{0, 242});  // the shape floats above
    in.Down(from);
    in.Move(to);
    // The shape follows the finger during a frame, so one must pass between the move and the
    // release or the drop would happen at the old place.
    h->RunFrames(1);
    in.Up(to);
    return piece;
  }
  /// A puzzle one shape short of complete, the last shape alone in the hand.
  void OneShapeLeft(T type) {
    // The type is set before InitPuzzle, and the lists are overwritten after it. Each index ends
    // up in exactly one list: for 16 pieces, 1 to 15 are placed, 0 is in the hand and the pool is
    // empty. Call it before Open.
    store().gameData.currentPuzzleType = type;
    store().InitPuzzle();
    auto& d = store().gameData;
    const int n = PuzzleBreakDataFragment::PieceCountOf(type);
    d.placedPuzzlePieceIndexes.clear();
    for (int i = 1; i < n; ++i) d.placedPuzzlePieceIndexes.push_back(i);
    d.handPuzzlePieceIndexes = {0};
    d.pieceIndexPoolList.clear();
  }
};

TEST_F(PuzzleBoard, AShapeSnapsOnlyWithinTheRadiusAndNeverWithoutPieces) {
  CanvasPuzzleBreak& board = Open();
  ASSERT_EQ(board.handPieceList.size(), 3u);
  CPBPuzzlePiece* shape = board.handPieceList[1].get();
  // The targets below are slot 4 of the board, so the test depends on this shape being in hand
  // slot 1.
  ASSERT_EQ(shape->Index, 4);
  const engine::Vector2 rest = shape->RootPos;
  const int effects = board.noMovesLeftEffect->playCount;
  // Dropped exactly on its slot, so only the lack of a puzzle piece can be the reason for refusal.
  DragTo(board, 1, board.ScreenSlot(4));
  EXPECT_EQ(board.noMovesLeftEffect->playCount, effects + 1) << "no piece: only the no-pieces effect";
  EXPECT_EQ(shape->rect->anchoredPosition(), rest);
  EXPECT_TRUE(shape->IsTouchable);

  store().gameData.puzzlePieceNum = 1;
  const float r = board.maxQualifyDistance;
  // One unit outside the radius here and one unit inside it further down bracket the limit. A miss
  // costs no piece.
  DragTo(board, 1, board.ScreenSlot(4) + engine::Vector2{r + 1, 0});
  EXPECT_FALSE(shape->IsTouchable) << "flying back";
  // 0.29 seconds is just short of the 0.32 second flight; the further 0.05 makes 0.34 and is past
  // it.
  h->RunFor(0.29);  // 665 units from its hand slot: the longest flight, 0.32 s
  EXPECT_FALSE(shape->IsTouchable);
  h->RunFor(0.05);
  EXPECT_TRUE(shape->IsTouchable);
  EXPECT_EQ(shape->rect->anchoredPosition(), rest);
  EXPECT_EQ(store().gameData.puzzlePieceNum, 1);

  // The piece is spent, the index placed and the hand refilled at the drop itself; only the
  // shape's move into its slot takes time, and input is blocked for that long.
  DragTo(board, 1, board.ScreenSlot(4) + engine::Vector2{r - 1, 0});
  EXPECT_TRUE(board.IsInputBlocked());
  EXPECT_EQ(store().gameData.puzzlePieceNum, 0);
  EXPECT_EQ(board.pieceNumText->text, "0");
  EXPECT_EQ(store().gameData.placedPuzzlePieceIndexes, std::vector<int32_t>{4});
  EXPECT_EQ(store().gameData.handPuzzlePieceIndexes.size(), 3u) << "the hand is refilled from the pool";
  h->RunFor(0.3);
  EXPECT_FALSE(board.IsInputBlocked());
  EXPECT_EQ(shape->rect->anchoredPosition(), board.BoardSlot(4)) << "on the board, in its slot";
}

TEST_F(PuzzleBoard, CompletingAPuzzleRevealsItThenGrowsTheNextWithInputBlocked) {
  OneShapeLeft(T::Chest_1);
  store().gameData.puzzlePieceNum = 1;
  CanvasPuzzleBreak& board = Open();
  ASSERT_EQ(board.handPieceList.size(), 1u);
  DragTo(board, 0, board.ScreenSlot(0));
  // Times count from the drop. At 0.2 seconds the shape is still settling, at 1.6 the record has
  // already moved to the second puzzle, and at 4.0 the old board is shrinking.
  struct Step {
    double at;
    bool blocked;
    T puzzle;
  } steps[] = {{0.2, true, T::Chest_1},
               {0.28 + 0.32 + 1.0, true, T::Chest_2},
               {0.28 + 0.32 + 1.92 + 1.32 + 0.16, true, T::Chest_2}};
  double clock = 0;
  for (const Step& s : steps) {
    // RunFor takes a duration, so the time already run is subtracted: the steps run 0.2, then 1.4,
    // then 2.4 seconds.
    h->RunFor(s.at - clock);
    clock = s.at;
    EXPECT_EQ(board.IsInputBlocked(), s.blocked) << s.at;
    EXPECT_EQ(store().gameData.currentPuzzleType, s.puzzle) << s.at;
  }
  EXPECT_TRUE(board.boardImageObject->activeSelf()) << "the old board shrinks with its picture";
  EXPECT_LT(board.boardRect->localScale().x, board.BoardScale());
  // The full sequence lasts 4.48 seconds. With the 0.1 margin the target is 4.58, so 0.58 seconds
  // remain to run from 4.0.
  h->RunFor(0.28 + 0.32 + 1.92 + 1.32 + 0.64 + 0.1 - clock);
  EXPECT_FALSE(board.IsInputBlocked());
  EXPECT_FALSE(board.boardImageObject->activeSelf());
  EXPECT_FLOAT_EQ(board.boardRect->localScale().x, board.BoardScale());
  EXPECT_EQ(board.handPieceList.size(), 3u) << "the 4x4 puzzle's hand";
  EXPECT_TRUE(board.openButtonObjects[0]->activeSelf());
  EXPECT_FALSE(board.openButtonObjects[1]->activeSelf());

  const int refresh = wallet().gameData.swapCarNum;
  // The two claims follow each other with no frame between, so the first must record itself at
  // once.
  board.OnClickClaimChest(0);
  board.OnClickClaimChest(0);
  EXPECT_EQ(wallet().gameData.swapCarNum, refresh + 1) << "a chest pays once";
  EXPECT_TRUE(board.tickObjects[0]->activeSelf());
  EXPECT_TRUE(board.itemForChest_1[0]->gameObject()->activeSelf()) << "its prize rises";
}

TEST_F(PuzzleBoard, AChestPaysOnceAndItsPrizesRiseOneAfterAnother) {
  // Being on the fifth puzzle is what marks the four before it as finished. Chest arrays count
  // from 0, so index 3 is the fourth chest.
  store().gameData.currentPuzzleType = T::Chest_5;  // chests 1 to 4 are finished
  store().InitPuzzle();
  CanvasPuzzleBreak& board = Open();
  EXPECT_TRUE(board.openButtonObjects[3]->activeSelf());
  EXPECT_TRUE(board.chestTagObjects[4]->activeSelf()) << "the fifth is not finished";
  const int gold = wallet().Gold(), refresh = wallet().gameData.swapCarNum;
  // Clears what earlier steps recorded, so the two reward events counted below belong to this
  // claim, which pays two kinds of prize.
  analytics().ClearRecords();
  board.OnClickClaimChest(3);
  EXPECT_EQ(wallet().Gold() - gold, 250);
  EXPECT_EQ(wallet().gameData.swapCarNum - refresh, 2);
  EXPECT_EQ(analytics().EventsNamed("puzzle_break_reward").size(), 2u);
  EXPECT_EQ(board.chestAnims[3]->animationState()->GetCurrent(0)->animationName, board.openAnim);
  const auto& icons = board.itemForChest_4;
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_TRUE(icons[0]->gameObject()->activeSelf());
  EXPECT_FALSE(icons[1]->gameObject()->activeSelf());
  h->RunFor(0.3);
  EXPECT_TRUE(icons[1]->gameObject()->activeSelf()) << "0.28 s later";
  h->RunFor(2);
  EXPECT_FALSE(icons[0]->gameObject()->activeSelf()) << "faded out and hidden";
  EXPECT_TRUE(board.tickObjects[3]->activeSelf());
  board.OnClickClaimChest(3);
  EXPECT_EQ(wallet().Gold() - gold, 250) << "claimed once";
}

TEST_F(PuzzleBoard, TheBoardClosesWhenTheEventEndsAndThePackButtonGoesWithItsOffer) {
  CanvasPuzzleBreak& board = Open();
  // One second after the event's end, with just over a second of play for the countdown to notice
  // it.
  h->SetDeviceUtc(2026, 3, 29, 0, 0, 1);
  h->RunFor(1.1);
  EXPECT_FALSE(board.IsOpening()) << "the countdown ran out";

  // The clock goes back into the event so that the pack button can be on offer again.
  h->SetDeviceUtc(2026, 3, 20, 12, 0, 0);
  CanvasHome::CheckHappyPackStatic();
  engine::GameObject* pack = CanvasHome::cur->happyBirthdayButtonObject.get();
  ASSERT_TRUE(pack->activeSelf());
  // Recording the purchase is enough: the button goes within 1.1 seconds without another call to
  // the check.
  store().MarkEventPackBuyTime();
  h->RunFor(1.1);
  EXPECT_FALSE(pack->activeSelf());
}

TEST_F(PuzzleBoard, TheIntroPopupPlaysItsTwoAnimations) {
  CanvasBeginPuzzleBreak* intro = UIManager::OpenUI<CanvasBeginPuzzleBreak>();
  ASSERT_TRUE(intro);
  EXPECT_EQ(intro->anim->currentState(), intro->startAnimName);
  intro->OnClickContinue();
  EXPECT_EQ(intro->anim->currentState(), intro->endAnimName);
}

TEST_F(PuzzleBoard, TheLastPuzzleStaysOnItsFinishedPictureAcrossARestart) {
  OneShapeLeft(T::Chest_5);
  store().gameData.puzzlePieceNum = 1;
  CanvasPuzzleBreak& board = Open();
  DragTo(board, 0, board.ScreenSlot(0));
  // There is no next puzzle to grow, so the sequence stops after the reveal: 0.28 + 0.32 + 1.92 =
  // 2.52 seconds, plus a margin.
  h->RunFor(0.28 + 0.32 + 1.92 + 0.1);
  EXPECT_FALSE(board.IsInputBlocked());
  EXPECT_EQ(store().gameData.currentPuzzleType, T::Chest_5);
  EXPECT_TRUE(board.openButtonObjects[4]->activeSelf());
  EXPECT_FLOAT_EQ(board.boardImageMaterial->GetFloat("_Float"), 0.0f);

  gm().IntoHomeHandle();  // saves
  // Boots the game again on the saved record. The clock and the unlock flag are set again, as in
  // SetUp, before the board is opened.
  Start();
  h->SetDeviceUtc(2026, 3, 20, 12, 0, 0);
  store().gameData.isUnlock = true;
  UIManager::CloseAllUIExcept({&typeid(CanvasHome)});
  CanvasPuzzleBreak& again = Open();
  EXPECT_TRUE(again.pieceList.empty()) << "no shapes on a finished last puzzle";
  EXPECT_TRUE(again.boardImageObject->activeSelf());
  EXPECT_FLOAT_EQ(again.boardImageMaterial->GetFloat("_Float"), 0.0f);
}

TEST_F(PuzzleBoard, TheHomeShowsTheButtonWhileTheEventRunsAndTheBadgeWhileSomethingWaits) {
  CanvasHome::CheckPuzzleBreakStatic();
  ASSERT_TRUE(CanvasHome::cur->puzzleBreakButtonObject->activeSelf());
  UIHappyBirthDayNoff& badge = *UIHappyBirthDayNoff::cur;
  // The badge shows for a piece to place or for a finished chest not yet claimed. The second
  // puzzle being current means chest 0 is finished, so its claim state decides the last two rows.
  struct Case {
    const char* what;
    int pieces;
    T puzzle;
    bool claimed;
    bool shown;
  } cases[] = {
      {"nothing to do", 0, T::Chest_1, false, false},
      {"a piece to place", 2, T::Chest_1, false, true},
      {"a chest to open, no piece", 0, T::Chest_2, false, true},
      {"the chest opened", 0, T::Chest_2, true, false},
  };
  for (const Case& c : cases) {
    store().gameData.puzzlePieceNum = c.pieces;
    store().gameData.currentPuzzleType = c.puzzle;
    store().InitPuzzle();
    // Written after InitPuzzle so that the row's value is the one the badge reads.
    store().gameData.claimState[0] = c.claimed;
    badge.UpdateNoff();
    EXPECT_EQ(badge.noffObject->activeSelf(), c.shown) << c.what;
  }
  h->SetDeviceUtc(2026, 3, 29, 0, 0, 1);
  CanvasHome::CheckPuzzleBreakStatic();
  EXPECT_FALSE(CanvasHome::cur->puzzleBreakButtonObject->activeSelf()) << "the event is over";
}

TEST_F(PuzzleBoard, TheTutorialWaitsForAPlacementAndEndsWithTheBoard) {
  CanvasPuzzleBreak& board = Open(false);
  EXPECT_TRUE(board.IsTutRunning());
  // The flag is set when the tutorial starts, not when it ends, so closing the board halfway uses
  // it up.
  EXPECT_TRUE(store().gameData.isEverShowTutInCanvas);
  h->RunFor(5);
  EXPECT_TRUE(board.tutObject_1->activeSelf()) << "no piece: step one waits";
  EXPECT_TRUE(board.handObject->activeSelf());
  board.Close();
  UIManager::OpenUI<CanvasPuzzleBreak>();
  h->RunFor(1);
  EXPECT_FALSE(board.IsTutRunning()) << "once per record";
  EXPECT_FALSE(board.tutObject_1->activeSelf());
  EXPECT_FALSE(board.maskObject->activeSelf());

  board.Close();
  store().gameData.isEverShowTutInCanvas = false;
  store().gameData.puzzlePieceNum = 1;
  UIManager::OpenUI<CanvasPuzzleBreak>();
  h->RunFor(1);
  // This board was opened without Open, so the follow speed has to be raised here for the drop to
  // land exactly.
  for (auto& p : board.pieceList)
    if (p) p->followSpeed = 1e6f;
  DragTo(board, 1, board.ScreenSlot(4));
  h->RunFor(0.7);
  EXPECT_FALSE(board.tutObject_1->activeSelf()) << "a placement moves the tutorial on";
  EXPECT_TRUE(board.tutObject_2->activeSelf());
}

class PuzzleBoardTap : public PuzzleBoard, public ::testing::WithParamInterface<int> {};

TEST_P(PuzzleBoardTap, AfterThePlacementTheCountAndTheChestStepsEachWaitForAPress) {
  store().gameData.puzzlePieceNum = 1;
  CanvasPuzzleBreak& board = Open(false);
  DragTo(board, 1, board.ScreenSlot(4));
  h->RunFor(0.7);
  ASSERT_TRUE(board.tutObject_2->activeSelf());
  // The steps are pressed through in order. Each must outlast two idle seconds and then go after
  // one press, and the third must have appeared after the second was dismissed.
  for (engine::GameObject* step : {board.tutObject_2.get(), board.tutObject_3.get()}) {
    h->RunFor(2);
    EXPECT_TRUE(step->activeSelf()) << step->name << " waits for a press";
    InputDriver(*h).Tap({20, 20}, GetParam());
    h->RunFor(0.5);
    EXPECT_FALSE(step->activeSelf()) << step->name;
  }
  EXPECT_FALSE(board.tutObject_3->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(ByPointer, PuzzleBoardTap, velorim::test::kPrimaryPointers, velorim::test::PointerName);

}  // namespace
