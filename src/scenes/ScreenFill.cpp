/*
 * Resizes the node to the root canvas's rect through a chain of null checks, and writes anchors or
 * size just where they differ, so repeated calls change nothing further.
 */
#include "scenes/ScreenFill.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace velorim::scenes {

void ScreenFill::Fit() {
  auto* rt = dynamic_cast<engine::RectTransform*>(transform());
  engine::Canvas* canvas = rt ? engine::FindCanvas(rt) : nullptr;
  engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
  engine::RectTransform* rootRect = root ? root->rectTransform() : nullptr;
  // Under a RectTransform parent the node keeps its own anchors and size.
  if (!rootRect || rootRect == rt || dynamic_cast<engine::RectTransform*>(rt->parent())) return;
  const engine::Rect r = rootRect->rect();
  const engine::Vector2 size{r.width, r.height};
  if (rt->anchorMin().x != rt->anchorMax().x || rt->anchorMin().y != rt->anchorMax().y)
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  if ((rt->sizeDelta() - size).sqrMagnitude() > 1e-4f) rt->SetSizeDelta(size);
}

}  // namespace velorim::scenes
