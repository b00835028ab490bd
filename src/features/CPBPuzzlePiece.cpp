/*
 * Carries a piece from the hand to the finger, then to its slot or back. OnPointerDown only starts
 * the drag; Update moves the piece and, once the pointer is no longer held, asks the board whether
 * it landed. The code here leaves IsTouchable false from pick-up until a return flight completes,
 * so a moving piece is not picked up twice.
 */
#include "features/CPBPuzzlePiece.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "features/CanvasPuzzleBreak.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"

namespace {

engine::Vector2 ToBoard(engine::Vector2 screen) {
  CanvasPuzzleBreak* board = CanvasPuzzleBreak::cur.get();
  return ExtensionMethodUltimate::ToCanvasPosFromMousePos(screen, board ? board->canvasRect.get() : nullptr, true);
}

}  // namespace

// Nearer pieces return sooner, but distance 0 still takes 0.52 x 0.32 = 0.1664 s; 140 units take
// 0.76 x 0.32 = 0.2432 s, and 280 or more take the full 0.32 s.
float CPBPuzzlePiece::ReturnDuration(float distance) {
  return std::clamp(distance / 280.0f * 0.48f + 0.52f, 0.0f, 1.0f) * 0.32f;
}

void CPBPuzzlePiece::OnDestroy() {
  scaleTween.Kill();
  moveTween.Kill();
}

void CPBPuzzlePiece::OnPointerDown(engine::PointerEventData& e) {
  if (!IsTouchable || !rect) return;
  CanvasPuzzleBreak* board = CanvasPuzzleBreak::cur.get();
  PuzzleBreakDataFragment* store = PuzzleBreakDataFragment::cur.get();
  if (!board || !store) return;
  if (!store->IsAnyPieceLeft()) {
    board->PopNoMovesLeft();
    return;
  }
  IsTouchable = false;
  isFollowTarget = true;
  // Keeps the grip point: a piece at (100, 50) pressed at board point (90, 40) gets the offset
  // (10, 252).
  touchOffset = rect->anchoredPosition() - ToBoard(e.position) + engine::Vector2{0, 242};
  scaleTween.Kill();
  scaleTween = engine::Tweens::Scale(rect.get(), TargetScale, 0.28f).SetEase(engine::Ease::OutSine);
  rect->SetAsLastSibling();
}

void CPBPuzzlePiece::Update() {
  if (!isFollowTarget || !rect) return;
  engine::Vector2 screen;
  const bool held = engine::Input::GetPrimaryPointer(screen);
  const engine::Vector2 p = ToBoard(screen);
  engine::Vector2 pos = rect->anchoredPosition();
  // At 60 frames a second this closes 24 / 60 = 0.4 of the gap per frame; the clamp prevents
  // overshoot on frames longer than 1/24 s.
  pos += (p + touchOffset - pos) * std::clamp(engine::Time::deltaTime * followSpeed, 0.0f, 1.0f);
  rect->SetAnchoredPosition(pos);
  if (held) return;
  isFollowTarget = false;
  CanvasPuzzleBreak* board = CanvasPuzzleBreak::cur.get();
  // The eased position is tested, not the finger's, so a quick release can still fall short of the
  // slot.
  if (board && board->CheckPosition(pos, Index)) {
    board->PuzzlePieceInPlaceHandle(this);
    return;
  }
  ReturnToHand();
}

void CPBPuzzlePiece::ReturnToHand() {
  if (!rect) return;
  const float duration = ReturnDuration(engine::Vector2::Distance(rect->anchoredPosition(), RootPos));
  engine::Ref<CPBPuzzlePiece> self(this);
  moveTween.Kill();
  moveTween =
      engine::Tweens::AnchorPos(rect.get(), RootPos, duration).SetEase(engine::Ease::OutSine).OnComplete([self] {
        if (self) self->IsTouchable = true;
      });
  scaleTween.Kill();
  scaleTween = engine::Tweens::Scale(rect.get(), RootScale, duration).SetEase(engine::Ease::OutSine);
  if (AudioManager::ins) AudioManager::ins->PlaySound(SoundType::TextDown);
}
