#pragma once
// CanvasPuzzleBreak: the jigsaw event's board (static cur, set when it wakes). It shows the current
// puzzle with its placed shapes, a hand of up to three shapes to drag, the pieces owned, the five
// chests and the event countdown; the store PuzzleBreakDataFragment keeps everything it shows.
// Opened by the home screen's Puzzle Break button; the hidden cheat panel adds pieces
// (AddPieceEditor) and places one on a shake (PlacePiece).
//
// - Positions live in the screen rectangle (`canvasRect`, whose centre is 0): a shape's slot on
//   screen is its slot position x the board's scale + the board's anchored position; a hand slot
//   is its rectangle's anchored position + the hand area's.
// - A placement spends a piece and blocks input until the shape lands (0.28 s); a completed
//   puzzle blocks it through the reveal: 0.32 s, the picture's "_Float" 1 -> 0 in 1.92 s, then
//   (before the last puzzle) 1.32 s, the board shrinks (0.32 s), the next puzzle grows in (0.32 s).
// - The first opening of a record runs the three-step tutorial; its second step waits for a
//   real placement (which needs a piece), and closing the board ends it for that record.
#include <string>
#include <vector>

#include "engine/curve/AnimationCurve.h"
#include "engine/media/Particles.h"
#include "engine/media/Rendering.h"
#include "engine/media/Skeletal.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/CPBItemIcon.h"
#include "features/CPBPuzzlePiece.h"
#include "features/PuzzleBreakDataFragment.h"
#include "framework/UICanvasPrime.h"

class CanvasPuzzleBreak : public UICanvasPrime {
 public:
  static inline engine::Ref<CanvasPuzzleBreak> cur;
  static int TEXT_2D();
  static int FLOAT();

  engine::Ref<engine::RectTransform> canvasRect, pieceParentRect;
  engine::Ref<engine::GameObject> blockInputGameObject;
  engine::Ref<engine::RectTransform> handBoardRect;
  std::vector<engine::Ref<engine::RectTransform>> handTrans;
  std::vector<engine::Ref<CPBPuzzlePiece>> pieceList, handPieceList;
  /// The shape copied for every new shape.
  engine::Ref<CPBPuzzlePiece> pieceTemplate;
  float maxQualifyDistance = 60.0f;
  PuzzlePiecePositionHolder puzzlePieceLocalPos_1, puzzlePieceLocalPos_2, puzzlePieceLocalPos_3, puzzlePieceLocalPos_4,
      puzzlePieceLocalPos_5;
  std::vector<float> puzzlePieceLocalScale, boardLocalScale, frameLocalScale;
  engine::Ref<engine::RectTransform> boardRect;
  engine::Ref<engine::Image> boardStartImage, boardImage;
  engine::Ref<engine::GameObject> boardImageObject;
  engine::Ref<engine::RectTransform> boardImageRect, boardFrameRect;
  engine::Ref<engine::Material> boardImageMaterial;
  std::vector<engine::Ref<engine::SkeletonGraphic>> chestAnims;
  std::string idleAnim = "idle", openAnim = "open";
  std::vector<engine::Ref<engine::GameObject>> chestTagObjects, openButtonObjects, tickObjects;
  std::vector<engine::Ref<engine::Image>> chestTagImages;
  std::string normalChestTagSprite, currentChestTagSprite;
  std::vector<engine::Ref<CPBItemIcon>> itemForChest_1, itemForChest_2, itemForChest_3, itemForChest_4, itemForChest_5;
  engine::Ref<engine::Text> pieceNumText;
  engine::Ref<engine::Canvas> pieceNumTagCanvas;
  engine::Ref<engine::ParticleSystem> noMovesLeftEffect, confettiEffect;
  engine::Ref<engine::GameObject> tutObject;
  engine::Ref<engine::RectTransform> infoButtonRect, exitButtonRect;
  engine::Ref<engine::GameObject> maskObject;
  engine::Ref<engine::CanvasGroup> maskCg;
  engine::Ref<engine::GameObject> tutObject_1, tutObject_2, tutObject_3;
  engine::Ref<engine::CanvasGroup> tutCg_1, tutCg_2, tutCg_3;
  engine::Ref<engine::GameObject> handObject;
  engine::Ref<engine::CanvasGroup> handCg;
  engine::Ref<engine::RectTransform> handRect;
  engine::AnimationCurve handTutCurve, handAlphaCurve;
  bool placedPieceFlag = false;
  bool isFirstTryFill = true;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnOpenCanvas() override;
  void OnCloseCanvas() override;

  /// Every shape rebuilt from the record: the placed ones on the board, then the hand.
  void FetchPuzzlePiece();
  /// A new untouchable shape of the current puzzle showing piece `index`.
  CPBPuzzlePiece* GetPiece(int index);
  /// Spends a piece and sends the shape to its slot; the completion check runs when it lands.
  void PuzzlePieceInPlaceHandle(CPBPuzzlePiece* piece);
  /// True when `position` (screen rectangle) is within the snap radius of shape index's slot.
  bool CheckPosition(engine::Vector2 position, int index) const;
  engine::Vector2 ScreenSlot(int index) const;
  engine::Vector2 BoardSlot(int index) const;
  engine::Vector2 HandSlot(int i) const;
  float BoardScale() const;
  float HandScale() const;
  bool IsInputBlocked() const;
  void BlockInput();
  void ReleaseInput();
  void SetChestState(engine::SkeletonGraphic* anim, bool isOpen, bool isFastToEnd);
  void CheckChest();
  void CheckChestButton();
  void CheckChestTagSprite();
  void CheckBoard();
  /// The finished-picture layer shown in front with puzzle type's picture at "_Float" 1.
  void ShowCurrentFinalImage();
  void ShowCurrentFinalImage(PuzzleBreakType type);
  /// Draws into the hand until it is full or the pool is empty; with isAddPiece each drawn shape
  /// is shown sliding in.
  void TryToFillHand(bool isAddPiece);
  void CheckIsDonePuzzle();
  void CheckTut();
  void OnClickTut();
  void OnClickCloseTut();
  void OnClickClose();
  void OnClickClaimChest(int index);
  void PopNoMovesLeft();
  void AddPieceEditor();
  void PlacePiece();
  const std::vector<engine::Ref<CPBItemIcon>>& ItemsOfChest(int index) const;
  bool IsCompleting() const { return completing_.IsRunning(); }
  bool IsTutRunning() const { return tut_.IsRunning() || tutRest_.IsRunning(); }

 private:
  const PuzzlePiecePositionHolder& SlotPositions(PuzzleBreakType type) const;
  void AddNewPieceToHand(int index);
  void ShowHandPiece(CPBPuzzlePiece* piece, int slot);
  void ResetTut();
  void ShowPieceCount();
  static engine::Routine DonePuzzleRoutine(engine::Ref<CanvasPuzzleBreak> self);
  static engine::Routine TutRoutine(engine::Ref<CanvasPuzzleBreak> self);
  static engine::Routine TutFinish(engine::Ref<CanvasPuzzleBreak> self);
  static engine::Routine KeepUntouchable(engine::Ref<CPBPuzzlePiece> piece);
  bool started_ = false;
  engine::Coroutine completing_, tut_, tutRest_;
  engine::Tween boardTween_, floatTween_, handMoveTween_, handAlphaTween_;
  std::vector<engine::Tween> fades_;
};
