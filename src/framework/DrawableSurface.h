#pragma once
// DrawableSurface: a wipe-clean surface. The object shows a dirt texture through a mask; dragging
// a finger over it stamps a brush into the mask (with extra stamps in between, no further apart
// than maxBrushDistOnDragPercent of the brush height, so a fast stroke leaves no gaps). With
// checking on, a copy of the mask kept in main memory tracks the dirt left, and checkDelay seconds
// after the last drag the surface is tested for clean: OnCompleteDraw when clean (checking then
// ends), OnDrawCheckFail otherwise (checking stays on). Placed in scenes and driven by the pointer
// events and the frame loop; a derived component may override the two hooks.
//
// - Bake: creates the mask (the dirt texture's size, no depth buffer), blits the dirt into it, shows
//   it through the renderer's material ("_MainTex"), sets the stamp material's values ("_MainTex"
//   the brush, "_BrushWidth"/"_BrushHeight" the brush size over the object's local scale,
//   "_DirtWidth"/"_DirtHeight" the mask size) and, while checking is on, builds the main-memory
//   copies: dirtBaked from the dirt's red channel, brushBaked from the brush's (column i from the
//   left, row j from the bottom).
// - StartCheck turns checking on and builds the copies when the bake left none.
// - A stamp at texture coordinate c (0..1) draws the in-between stamps and the final one into the
//   mask (pass 0 of blitMat, "_Pos" the centre in mask pixels) and, while checking, multiplies the
//   copy by the brush at the final stamp only (cells outside the mask clamp to its border, so a
//   border cell is multiplied once per brush pixel beyond it). A new stroke draws one stamp. A
//   brush height or gap fraction of 0 draws only the final stamp.
// - A drag that misses the surface ends the stroke; the first miss stamps once where the line
//   through the last two coordinates leaves the unit square, ahead of the newer one.
// - The clean test sums the copy: clean below mask width x 0.000062 x mask height.
#include <limits>
#include <vector>

#include "engine/core/Core.h"
#include "engine/input/EventHandlers.h"
#include "engine/media/Rendering.h"
#include "engine/render/Camera.h"

class DrawableSurface : public engine::MonoBehaviour, public engine::IDragHandler, public engine::IPointerDownHandler {
 public:
  /// A main-memory grid of reals, indexed [column][row].
  struct Grid {
    int width = 0;
    int height = 0;
    std::vector<float> cells;  // column-major: cells[x * height + y]
    void Resize(int w, int h, float fill = 0.0f);
    float& at(int x, int y) { return cells[static_cast<size_t>(x) * height + y]; }
    float at(int x, int y) const { return cells[static_cast<size_t>(x) * height + y]; }
    bool empty() const { return cells.empty(); }
    double Sum() const;
  };

  static constexpr int kSurfaceLayerMask = 128;  // layer 7
  static constexpr float kCleanFraction = 0.000062f;

  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::Texture2D> brushTex;
  engine::Ref<engine::RenderTexture> dirtMask;
  engine::Ref<engine::Texture2D> dirtTex;
  engine::Ref<engine::Mesh> meshToDraw;
  engine::Ref<engine::Renderer> rend;
  bool isAutoBake = false;
  Grid brushBaked;
  Grid dirtBaked;
  int offsetX = 0;
  int offsetY = 0;
  float dirtMaskWidth = 0.0f;
  float dirtMaskHeight = 0.0f;
  float brushWidth = 0.0f;
  float brudhHeight = 0.0f;
  int boundX = 0;
  int boundY = 0;
  float timePoint = std::numeric_limits<float>::max();
  bool isCheck = false;
  bool isDrawOnDrag = true;
  float checkDelay = 0.62f;
  engine::Ref<engine::Material> blitMat;
  float maxBrushDistOnDragPercent = 0.25f;
  float maxDragDist = 0.0f;
  engine::Vector2 lastPos{0, 0};
  bool isSetLAstPos = false;
  engine::Vector2 curCoord{0, 0};
  engine::Vector2 lastCoord{0, 0};

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  virtual void OnCompleteDraw() {}
  virtual void OnDrawCheckFail() {}

  void SetUpBake(engine::Texture2D* tex);
  void Bake();
  void StartCheck();

  /// Casts through `screenPoint` and stamps where the surface is hit (see the contract above).
  void DrawAtScreenPoint(engine::Vector2 screenPoint);
  /// One stamp at a texture coordinate.
  void DrawAtCoord(engine::Vector2 coord);

  /// Where the line from (x2, y2) through (x1, y1), continued past (x1, y1), leaves the box;
  /// false when it does not (both points beyond one edge, a stroke of zero length).
  static bool AABBContainsSegment(float x1, float y1, float x2, float y2, float minX, float minY, float maxX,
                                  float maxY, engine::Vector2& result);

 private:
  /// Builds dirtBaked and brushBaked from the textures; false (logged) when they cannot be read.
  bool BuildCopies();
  void SetPos(engine::Vector2 p);
};
