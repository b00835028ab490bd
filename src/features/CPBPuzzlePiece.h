#pragma once
// CPBPuzzlePiece: one draggable shape of the jigsaw board (CanvasPuzzleBreak). A press while
// touchable and with a piece owned picks it up (it floats 242 units above the finger and grows to
// TargetScale in 0.28 s); with no piece owned the press only plays the board's no-pieces effect.
// On release it snaps into its own slot when within the board's radius, else flies back to its
// hand slot in 0.32 x clamp(d / 280 x 0.48 + 0.52, 0, 1) s and becomes touchable on arrival.
#include "engine/core/Core.h"
#include "engine/input/EventHandlers.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class CPBPuzzlePiece : public engine::MonoBehaviour, public engine::IPointerDownHandler {
 public:
  engine::Ref<engine::RectTransform> rect;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::RectTransform> imageRect;
  int Index = 0;
  bool IsTouchable = false;
  engine::Vector2 RootPos;
  float RootScale = 1.0f;
  float TargetScale = 1.0f;
  bool isFollowTarget = false;
  float followSpeed = 24.0f;
  engine::Vector2 touchOffset;
  engine::Tween scaleTween, moveTween;

  void OnPointerDown(engine::PointerEventData& e) override;
  void Update() override;
  void OnDestroy() override;
  void SetFollow(bool isFollow) { isFollowTarget = isFollow; }
  /// The return flight's duration from distance d to the hand slot.
  static float ReturnDuration(float distance);
  /// Moves (anchored) and scales to the hand slot, touchable on arrival.
  void ReturnToHand();
};
