#pragma once
// CanvasBeginPuzzleBreak: the jigsaw event's intro pop-up. Opening plays startAnimName with the
// win sound; Continue plays the claim sound and endAnimName. Nothing in the game opens it yet.
#include <string>

#include "engine/media/Animator.h"
#include "framework/UICanvasPrime.h"

class CanvasBeginPuzzleBreak : public UICanvasPrime {
 public:
  engine::Ref<engine::Animator> anim;
  std::string startAnimName = "start", endAnimName = "end";

  void OnOpenCanvas() override;
  void OnClickContinue();
  void PieceToIcon() {}
};
