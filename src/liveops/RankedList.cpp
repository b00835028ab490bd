/*
 * Presents a ranked table: Reveal shows the rows one by one, Pin and Unpin move the player's
 * visuals between the row and a fixed spot, and ScrollTo brings the player's row into view. The
 * row object itself stays in the list; only its visuals change parent.
 */
#include "liveops/RankedList.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/LayoutGroup.h"

using engine::GameObject;
using engine::Ref;
using engine::Transform;

// World positions are compared because the row and the pin may have different parents. Equal
// heights count as not below.
bool RankedList::IsBelow(const Transform* a, const Transform* b) { return a->position().y < b->position().y; }

void RankedList::PlaceUnder(Transform* visual, Transform* parent) {
  if (visual->parent() == parent && visual->localPosition() == engine::Vector3::zero()) return;
  visual->SetParent(parent, false);
  visual->SetLocalPosition(engine::Vector3::zero());
}

void RankedList::Pin(GameObject* playerRow, Transform* playerVisual, Transform* fixedPos) {
  if (!playerRow || !playerVisual || !fixedPos || !playerRow->activeInHierarchy()) return;
  PlaceUnder(playerVisual, IsBelow(playerRow->transform(), fixedPos) ? fixedPos : playerRow->transform());
}

void RankedList::Unpin(GameObject* playerRow, Transform* playerVisual) {
  if (playerRow && playerVisual) PlaceUnder(playerVisual, playerRow->transform());
}

// Rows and references are taken by value because the coroutine outlives the call that starts it.
engine::Routine RankedList::Reveal(std::vector<Ref<GameObject>> rows, Ref<GameObject> playerRow,
                                   Ref<Transform> playerVisual, Ref<Transform> fixedPos, float interval) {
  for (auto& row : rows)
    if (row) row->SetActive(false);
  bool playerShown = false;
  for (auto& row : rows) {
    if (!row) continue;
    if (playerShown && row == playerRow) continue;
    row->SetActive(true);
    engine::WaitForSeconds gap(interval);
    co_await gap;
    // Objects may be destroyed during the wait, so each is tested again here. The row just shown
    // can be the player's own, which is then pinned as well.
    if (playerShown || !playerRow || !row || !fixedPos || !IsBelow(row->transform(), fixedPos.get())) continue;
    playerShown = true;
    playerRow->SetActive(true);
    if (playerVisual) PlaceUnder(playerVisual.get(), fixedPos.get());
  }
}

engine::ScrollRect* RankedList::FindScrollAbove(Transform* t) {
  return t ? t->gameObject()->GetComponentInParent<engine::ScrollRect>(true) : nullptr;
}

engine::Routine RankedList::ScrollTo(Ref<engine::ScrollRect> scroll, Ref<engine::RectTransform> row) {
  if (!scroll || !row) co_return;
  engine::WaitForEndOfFrame endOfFrame;
  co_await endOfFrame;
  if (!scroll || !row || !scroll->content) co_return;
  engine::RectTransform* content = scroll->content.get();
  // Row positions and content height are read below, so the layout must be current first.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
  scroll->StopMovement();
  // With anchored y -500, height 100 and pivot 0.5 the row's top is at 500 - 50 = 450; content
  // 1000 high in a 600 viewport limits that to 400.
  const float y = std::fabs(row->anchoredPosition().y) - row->rect().height * (1.0f - row->pivot().y);
  engine::RectTransform* view = scroll->viewRect();
  const float viewHeight = view ? view->rect().height : 0.0f;
  const float max = std::max(0.0f, content->rect().height - viewHeight);
  const engine::Vector2 at = content->anchoredPosition();
  content->SetAnchoredPosition({at.x, std::clamp(y, 0.0f, max)});
  scroll->SetEnabled(false);
}
