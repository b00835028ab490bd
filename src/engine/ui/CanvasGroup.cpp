/*
 * Folds the enabled groups from a component's object upwards into one alpha or flag; with no
 * groups, or a null component, the results are 1 and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

template <class F>
void ForGroups(const Component* c, F&& fn) {
  for (GameObject* g = c ? c->gameObject() : nullptr; g != nullptr; g = g->parentObject()) {
    bool stop = false;
    for (CanvasGroup* cg : g->GetComponents<CanvasGroup>()) {
      if (!cg->isActiveAndEnabled()) continue;
      fn(*cg);
      // The stop takes effect only after this object's remaining groups are applied, so component
      // order does not matter.
      stop = stop || cg->ignoreParentGroups;
    }
    if (stop) return;
  }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const Component* c) {
  float a = 1.0f;
  ForGroups(c, [&](const CanvasGroup& g) { a *= g.alpha; });
  return a;
}

bool CanvasGroup::EffectiveInteractable(const Component* c) {
  bool v = true;
  ForGroups(c, [&](const CanvasGroup& g) { v = v && g.interactable; });
  return v;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const Component* c) {
  bool v = true;
  ForGroups(c, [&](const CanvasGroup& g) { v = v && g.blocksRaycasts; });
  return v;
}

}  // namespace engine
