#pragma once
// Layout of rows and grids, run by the canvas layout pass (see Canvas.h): at each object, deepest
// first, a ContentSizeFitter sizes the object from its layout group's preferred size, then the
// layout group places the children.
//
// Layout groups place their active children with a RectTransform (a child with a LayoutElement
// whose ignoreLayout is set is left alone), in sibling order, from the top-left corner inside the
// padding. Each child is anchored to the group's top-left corner; its size is its own rect size
// (or the LayoutElement's preferred size when set), or the free width (vertical groups) / height
// (horizontal groups) when childControlWidth / childControlHeight is set. Along the cross axis the
// child sits by childAlignment's horizontal or vertical part.
// Preferred size: padding + the children's sizes + spacing between them (along the axis); padding +
// the largest child (across).
// GridLayoutGroup: cells of cellSize with spacing, filled row by row from the upper left; columns
// = constraintCount (FixedColumnCount), rows = constraintCount (FixedRowCount: columns follow),
// or as many as fit the width (Flexible, at least one).
#include <atomic>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace engine {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// Overrides of one child's layout size.
class LayoutElement : public MonoBehaviour {
 public:
  bool ignoreLayout = false;
  /// Negative: not set.
  float preferredWidth = -1.0f;
  float preferredHeight = -1.0f;
};

/// Base of the components the canvas layout pass runs.
class LayoutController : public MonoBehaviour {
 public:
  LayoutController();
  ~LayoutController() override;
  LayoutController(const LayoutController& o);  // copies (Instantiate) count as well
  LayoutController& operator=(const LayoutController&) = delete;
  /// Layout controllers alive in the process (the layout pass has no tree to walk without one).
  static int liveCount();

  /// 0: sizes its own object; 1: places the children.
  virtual int layoutStage() const = 0;
  virtual void ApplyLayout() = 0;
};

class LayoutGroup : public LayoutController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  int layoutStage() const override { return 1; }
  /// Preferred size of the content (see the header contract).
  virtual Vector2 preferredSize() const = 0;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childControlWidth = false;
  bool childControlHeight = false;
  void ApplyLayout() override;
  Vector2 preferredSize() const override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
  void ApplyLayout() override;
  Vector2 preferredSize() const override;

 private:
  int Columns(int childCount) const;
};

class ContentSizeFitter : public LayoutController {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  int layoutStage() const override { return 0; }
  void ApplyLayout() override;
};

/// Runs the layout pass on `rect`'s tree now.
class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
};

}  // namespace engine
