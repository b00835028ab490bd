/*
 * Sizes an image to its sprite, joining the anchors first so that sizeDelta is the full size.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (rt == nullptr || spriteSize.x <= 0 || spriteSize.y <= 0) return;
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(spriteSize);
}

}  // namespace engine
