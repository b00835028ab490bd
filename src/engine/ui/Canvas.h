#pragma once
// Canvas: the root of a UI tree, on an object with a RectTransform.
//
// Render modes:
// - ScreenSpaceOverlay: the canvas rect covers the screen; world units are screen pixels (the
//   canvas sits at (width/2, height/2, 0) with scale = scaleFactor), so an element's world
//   position is its screen point.
// - ScreenSpaceCamera: the canvas faces `worldCamera` at `planeDistance` in front of it, scaled
//   so that it covers exactly the camera's view; without a camera it behaves as an overlay.
// - WorldSpace: the canvas's own RectTransform places it; events use `worldCamera`, else the
//   main camera.
// Scale factor: ConstantPixelSize uses `constantScaleFactor`; ScaleWithScreenSize blends the
// width and height ratios to `referenceResolution` in log space by `matchWidthOrHeight`
// (0: match width, 1: match height). The rect of a screen-space canvas is screen size / scale.
//
// Drawing order: overlay canvases above camera and world canvases; among those, by sorting
// order (a nested canvas with overrideSorting uses its own, otherwise its parent's), then in the
// order the canvases come in the hierarchy; within a canvas, in hierarchy order (later siblings
// on top). A disabled Canvas hides its tree.
//
// Canvases are laid out again when they are enabled, when the screen changes, once per frame
// after the tweens and before hit testing, and on ForceUpdateCanvases; layout groups and
// content size fitters run in the same pass, deepest first. The per-frame pass lays out only what
// may have changed since the last pass: a screen-space canvas without a camera is placed again
// only when the screen, its own settings or its rect's values changed, and the tree is walked
// only while some layout controller exists. Forced passes (enable, screen change,
// ForceUpdateCanvases, Refresh) always do the whole work.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera;
class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100.0f;
  int sortingOrder = 0;
  bool overrideSorting = false;

  ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
  float constantScaleFactor = 1.0f;
  Vector2 referenceResolution{800, 600};
  float matchWidthOrHeight = 0.0f;

  /// Scale of screen-space canvases (the root canvas's for a nested one).
  float scaleFactor() const;
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  /// The sorting order in effect (own when root or overriding, else the parent canvas's).
  int renderOrder() const;
  RectTransform* rectTransform() const;
  /// Camera that converts screen points for this canvas: nullptr for overlays.
  Camera* eventCamera() const;

  /// Lays out this canvas (when root) and its tree now.
  void Refresh();
  /// Lays out every canvas now.
  static void ForceUpdateCanvases();
  /// Visible graphics of every canvas, back to front.
  static std::vector<Graphic*> GraphicsInDrawOrder();
  /// Enabled canvases on active objects, in order of creation.
  static std::vector<Canvas*> allCanvases();

  void Awake() override;
  void OnEnable() override;

  /// The per-frame pass over every canvas (see the header contract).
  static void UpdateChangedCanvases();

 private:
  /// What the placement of a screen-space canvas without a camera depends on.
  struct PlacementInputs {
    uint64_t screenVersion = 0;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
    float constantScaleFactor = 0;
    Vector2 referenceResolution;
    float matchWidthOrHeight = 0;
    bool operator==(const PlacementInputs&) const = default;
  };
  /// The rect's values the last placement left.
  struct PlacedRect {
    Vector2 anchorMin, anchorMax, pivot, sizeDelta;
    Vector3 localScale, position;
    Quaternion rotation;
  };
  void Refresh(bool force);
  bool PlacementUnchanged(const RectTransform& rt) const;
  void Place(RectTransform& rt);

  bool placed_ = false;
  PlacementInputs placedInputs_;
  PlacedRect placedRect_;
};

/// The canvas a component draws into: the nearest enabled Canvas on it or its parents.
Canvas* FindCanvas(const Component* c);

}  // namespace engine
