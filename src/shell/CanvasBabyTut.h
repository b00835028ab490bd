#pragma once
// CanvasBabyTut: the pointing hand of the very first level. The in-level screen opens it and
// drives it: Wait(bus) points at the vehicle the screen chose and reports DoneWaiting 0.32 s after
// that vehicle left the parking zone; ShowTut changes nothing visible (the boards stay hidden);
// FadeOut fades the overlay in 0.32 s and closes it.
#include <vector>

#include "board/vehicles/Bus.h"
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/UICanvasPrime.h"

class CanvasBabyTut : public UICanvasPrime {
 public:
  static inline engine::Ref<CanvasBabyTut> cur;

  bool DoneWaiting = false;
  engine::Ref<engine::GameObject> handObject;
  engine::Ref<engine::RectTransform> handRect;
  std::vector<engine::Ref<engine::GameObject>> tutBoardObjects;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Tween fadeTween;
  /// The vehicle the hand points at.
  engine::Ref<Game::Scripts::Bus::Bus> pointedBus;

  void Awake() override;
  void OnOpenCanvas() override;
  void Wait(Game::Scripts::Bus::Bus* bus);
  void ShowTut(int step);
  void FadeOut();

 private:
  engine::Routine WaitRoutine(engine::Ref<Game::Scripts::Bus::Bus> bus);
  engine::Coroutine waitRoutine_;
};
