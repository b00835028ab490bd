/*
 * Resolves a graphic's canvas and alpha through its parents, and hit tests a screen point against
 * its own rect, then the masks above, then the canvas groups.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
Canvas* Graphic::canvas() const { return FindCanvas(this); }
float Graphic::effectiveAlpha() const { return color.a * CanvasGroup::EffectiveAlpha(this); }

bool Graphic::Raycast(Vector2 screenPoint, Camera* eventCamera) const {
  RectTransform* rt = rectTransform();
  if (rt == nullptr) return false;
  if (!RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint, eventCamera)) return false;
  // The search starts at the parent, so a mask does not clip a graphic on its own object. It
  // climbs to the top of the hierarchy, past any canvas.
  for (GameObject* g = gameObject()->parentObject(); g != nullptr; g = g->parentObject())
    for (RectMask2D* m : g->GetComponents<RectMask2D>())
      if (m->isActiveAndEnabled())
        if (auto* mrt = dynamic_cast<RectTransform*>(g->transform()))
          if (!RectTransformUtility::RectangleContainsScreenPoint(mrt, screenPoint, eventCamera)) return false;
  return CanvasGroup::EffectiveBlocksRaycasts(this);
}

}  // namespace engine
