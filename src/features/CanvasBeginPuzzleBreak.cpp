/*
 * Plays the intro pop-up's start and end animations with their sounds; OnClickContinue starts the
 * end animation but does not itself close the canvas.
 */
#include "features/CanvasBeginPuzzleBreak.h"

#include "framework/AudioManager.h"

void CanvasBeginPuzzleBreak::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  if (anim) anim->Play(startAnimName);
  if (AudioManager::ins) AudioManager::ins->PlaySound(SoundType::Win);
}

void CanvasBeginPuzzleBreak::OnClickContinue() {
  if (AudioManager::ins) AudioManager::ins->PlaySound(SoundType::ClaimStuff);
  if (anim) anim->Play(endAnimName);
}
