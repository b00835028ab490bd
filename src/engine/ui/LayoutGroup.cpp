/*
 * Positions and sizes the children of row, column and grid groups, and fits an object to its
 * group's preferred size. LayoutChildren picks the children that take part, ChildSize measures
 * them for rows and columns, and PlaceTopLeft writes the result. The canvas layout pass calls
 * ApplyLayout on deeper objects first, so a group measures children that are already laid out.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::atomic<int> gLiveControllers{0};

std::vector<RectTransform*> LayoutChildren(const Component* group) {
  std::vector<RectTransform*> out;
  for (const auto& c : group->gameObject()->children()) {
    // Uses activeSelf, so a group under an inactive parent can still be measured.
    if (!c->IsAlive() || !c->activeSelf()) continue;
    auto* rt = dynamic_cast<RectTransform*>(c->transform());
    if (rt == nullptr) continue;
    if (auto* le = c->GetComponent<LayoutElement>(); le && le->isActiveAndEnabled() && le->ignoreLayout) continue;
    out.push_back(rt);
  }
  return out;
}

Vector2 ChildSize(RectTransform* rt) {
  Vector2 s = rt->rect().size();
  if (auto* le = rt->GetComponent<LayoutElement>(); le && le->isActiveAndEnabled()) {
    // A negative preferred size means unset and keeps the rect's size; zero is a real size.
    if (le->preferredWidth >= 0) s.x = le->preferredWidth;
    if (le->preferredHeight >= 0) s.y = le->preferredHeight;
  }
  return s;
}

/// 0, 0.5 or 1 for the horizontal (axis 0) or vertical (axis 1, from the top) part of an anchor.
float AlignFraction(TextAnchor a, int axis) {
  // The values run row by row in a 3x3 table: 5 gives column 2 and row 1, so 1.0 across and 0.5
  // down.
  int i = static_cast<int>(a);
  return axis == 0 ? (i % 3) * 0.5f : (i / 3) * 0.5f;
}

/// Puts a child's top-left corner at (x, -y) from the parent's top-left corner, with `size`.
void PlaceTopLeft(RectTransform* rt, float x, float y, Vector2 size) {
  // With both anchors on the parent's top-left corner, sizeDelta is the full size and
  // anchoredPosition is measured from that corner.
  if (!(rt->anchorMin() == Vector2{0, 1}) || !(rt->anchorMax() == Vector2{0, 1})) rt->SetAnchors({0, 1}, {0, 1});
  if (!(rt->sizeDelta() == size)) rt->SetSizeDelta(size);
  Vector2 p = rt->pivot();
  // For x 10, y 20, size 100x40 and a centred pivot this gives (60, -40).
  Vector2 pos{x + size.x * p.x, -y - size.y * (1.0f - p.y)};
  if (!(rt->anchoredPosition() == pos)) rt->SetAnchoredPosition(pos);
}

RectTransform* Self(const Component* c) { return dynamic_cast<RectTransform*>(c->transform()); }

}  // namespace

LayoutController::LayoutController() { gLiveControllers.fetch_add(1, std::memory_order_relaxed); }
// Copies must count too, because the destructor subtracts for every instance; otherwise liveCount
// could reach zero early and layout would stop.
LayoutController::LayoutController(const LayoutController& o) : MonoBehaviour(o) {
  gLiveControllers.fetch_add(1, std::memory_order_relaxed);
}
LayoutController::~LayoutController() { gLiveControllers.fetch_sub(1, std::memory_order_relaxed); }
int LayoutController::liveCount() { return gLiveControllers.load(std::memory_order_relaxed); }

Vector2 HorizontalOrVerticalLayoutGroup::preferredSize() const {
  auto kids = LayoutChildren(this);
  const int axis = vertical_ ? 1 : 0;
  float along = 0, across = 0;
  for (size_t i = 0; i < kids.size(); ++i) {
    Vector2 s = ChildSize(kids[i]);
    // Spacing goes only between children: three of length 50 with spacing 10 take 170 before
    // padding.
    along += s[axis] + (i > 0 ? spacing : 0.0f);
    across = std::max(across, s[1 - axis]);
  }
  Vector2 out;
  out[axis] = along + (vertical_ ? padding.top + padding.bottom : padding.left + padding.right);
  out[1 - axis] = across + (vertical_ ? padding.left + padding.right : padding.top + padding.bottom);
  return out;
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
  RectTransform* self = Self(this);
  if (self == nullptr) return;
  const Rect r = self->rect();
  const float innerW = r.width - padding.left - padding.right;
  const float innerH = r.height - padding.top - padding.bottom;
  float cursor = vertical_ ? padding.top : padding.left;
  for (RectTransform* rt : LayoutChildren(this)) {
    Vector2 s = ChildSize(rt);
    // The control flags stretch children only across the group's direction; along it they keep
    // their ChildSize.
    if (childControlWidth && vertical_) s.x = innerW;
    if (childControlHeight && !vertical_) s.y = innerH;
    if (vertical_) {
      float x = padding.left + (innerW - s.x) * AlignFraction(childAlignment, 0);
      PlaceTopLeft(rt, x, cursor, s);
      cursor += s.y + spacing;
    } else {
      float y = padding.top + (innerH - s.y) * AlignFraction(childAlignment, 1);
      PlaceTopLeft(rt, cursor, y, s);
      cursor += s.x + spacing;
    }
  }
}

int GridLayoutGroup::Columns(int n) const {
  const int count = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) return count;
  // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
  if (constraint == Constraint::FixedRowCount) return std::max(1, (n + count - 1) / count);
  RectTransform* self = Self(this);
  float w = self ? self->rect().width - padding.left - padding.right : cellSize.x;
  // The last column needs no spacing after it, so one spacing is added to the width: 320 with
  // cells of 100 and spacing 10 gives 330 / 110 = 3. The small term absorbs rounding, and the
  // minimum of 1 keeps callers from dividing by zero.
  return std::max(1, static_cast<int>((w + spacing.x + 1e-3f) / (cellSize.x + spacing.x)));
}

Vector2 GridLayoutGroup::preferredSize() const {
  const int n = static_cast<int>(LayoutChildren(this).size());
  const int cols = Columns(n);
  // Two children in a five-column grid ask for two columns of width; an empty grid still asks for
  // one cell.
  const int usedCols = std::min(cols, std::max(n, 1));
  const int rows = std::max(1, (n + cols - 1) / cols);
  return {padding.left + padding.right + usedCols * cellSize.x + (usedCols - 1) * spacing.x,
          padding.top + padding.bottom + rows * cellSize.y + (rows - 1) * spacing.y};
}

void GridLayoutGroup::ApplyLayout() {
  auto kids = LayoutChildren(this);
  const int cols = Columns(static_cast<int>(kids.size()));
  for (size_t i = 0; i < kids.size(); ++i) {
    // Cells fill row by row: with 3 columns, child 4 lands in column 1 of row 1.
    const int c = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
    PlaceTopLeft(kids[i], padding.left + c * (cellSize.x + spacing.x), padding.top + row * (cellSize.y + spacing.y),
                 cellSize);
  }
}

void ContentSizeFitter::ApplyLayout() {
  RectTransform* self = Self(this);
  auto* group = GetComponent<LayoutGroup>();
  // The preferred size comes from a group on the same object, so without an enabled one nothing is
  // resized.
  if (self == nullptr || group == nullptr || !group->isActiveAndEnabled()) return;
  Vector2 pref = group->preferredSize();
  if (horizontalFit == FitMode::PreferredSize && !Mathf::Approximately(self->rect().width, pref.x))
    self->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, pref.x);
  if (verticalFit == FitMode::PreferredSize && !Mathf::Approximately(self->rect().height, pref.y))
    self->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, pref.y);
}

}  // namespace engine
