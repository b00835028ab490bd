#pragma once
// DragSupreme: a panel dragged by the finger that springs back to where it started.
// - Start: rootPos = the panel's anchored position; IsDragable set.
// - Press (when draggable): offset = anchored position - press point in parentRect's local space
//   (when the point converts), then onClickEvent.
// - Drag (when draggable): dragEvent, then the panel follows the pointer (dragPos + offset).
// - Release (when draggable and isBackPos): the running spring-back is killed and a new one tweens
//   the anchored position to rootPos, out-sine, over 0.245 s when it is less than backMinDist away,
//   else over min(d, backMaxDist) / backMaxDist * 0.42 s.
#include "engine/core/Core.h"
#include "engine/input/EventHandlers.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

class DragSupreme : public engine::MonoBehaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IDragHandler {
 public:
  static constexpr float backMinDist = 420.0f;
  static constexpr float backMaxDist = 720.0f;

  engine::Ref<engine::RectTransform> parentRect;
  engine::Ref<engine::RectTransform> rect;
  bool IsDragable = false;
  bool isBackPos = true;
  engine::Event<> dragEvent;
  engine::Event<> onClickEvent;
  engine::Vector2 offset;
  engine::Vector2 rootPos;
  engine::Vector2 dragPos;
  engine::Tween curBackPosTween;

  /// Seconds the spring-back takes from `distance` away.
  static float BackDuration(float distance);

  void Start() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;

 private:
  bool ToParent(const engine::PointerEventData& e, engine::Vector2& out) const;
};
