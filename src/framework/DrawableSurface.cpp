/*
 * Stamps a brush into a render texture along the pointer's path and, while checking is on, mirrors
 * the wiping in a main-memory grid whose sum decides whether the surface is clean. Bake has to
 * come before stamping, because it creates the mask and derives the sizes, offsets and bounds that
 * stamps use. A drag turns a screen point into a texture coordinate, then into mask pixels, and
 * moves the deadline that Update polls. The flag isSetLAstPos links the events: while it is set,
 * the next stamp begins a new stroke.
 */
#include "framework/DrawableSurface.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"

#ifdef __FAST_MATH__
#error "DrawableSurface relies on IEEE infinities and NaN (the stroke exit test): build without fast-math"
#endif

using engine::Vector2;

namespace {

const int kMainTex = engine::Shader::PropertyToID("_MainTex");
const int kBrushWidth = engine::Shader::PropertyToID("_BrushWidth");
const int kBrushHeight = engine::Shader::PropertyToID("_BrushHeight");
const int kDirtWidth = engine::Shader::PropertyToID("_DirtWidth");
const int kDirtHeight = engine::Shader::PropertyToID("_DirtHeight");
const int kPos = engine::Shader::PropertyToID("_Pos");

/// The red channel of every pixel, [column][row]; false for an unreadable texture.
bool RedChannel(const engine::Texture2D& tex, DrawableSurface::Grid& grid) {
  if (!tex.isReadable) return false;
  const std::vector<engine::Color> pixels = tex.GetPixels();
  const int w = tex.width(), h = tex.height();
  grid.Resize(w, h);
  // Pixels arrive row by row while the grid is column-major, so this reorders them: in a 4 by 3
  // texture, pixel (1, 2) moves from pixels[9] to cells[5].
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) grid.at(x, y) = pixels[static_cast<size_t>(y) * w + x].r;
  return true;
}

}  // namespace

// Negative sizes become 0, which leaves the grid empty; old contents are overwritten, not kept.
void DrawableSurface::Grid::Resize(int w, int h, float fill) {
  width = std::max(w, 0);
  height = std::max(h, 0);
  cells.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
}

double DrawableSurface::Grid::Sum() const {
  // Summed in double, since a large float total would lose the contribution of small cells.
  double s = 0.0;
  for (float c : cells) s += c;
  return s;
}

void DrawableSurface::Start() {
  if (isAutoBake) Bake();
}

void DrawableSurface::SetUpBake(engine::Texture2D* tex) {
  dirtTex = tex;
  Bake();
}

void DrawableSurface::Bake() {
  // The largest float means that no test is pending, so a bake cancels a scheduled one even when
  // it fails below.
  timePoint = std::numeric_limits<float>::max();
  if (!dirtTex || !brushTex) {
    engine::Debug::LogErrorFormat("DrawableSurface on {}: cannot bake without a dirt and a brush texture", name());
    return;
  }
  const int w = dirtTex->width(), h = dirtTex->height();
  if (dirtMask) dirtMask->Release();
  dirtMask = engine::RenderTexture::Create(w, h, 0, name() + " dirt mask");
  // Remembered so that the blit leaves the caller's active target in place.
  engine::RenderTexture* previous = engine::RenderTexture::active();
  engine::Graphics::Blit(dirtTex.get(), dirtMask.get());
  engine::RenderTexture::SetActive(previous);
  if (rend) {
    if (engine::Material* m = rend->material()) m->SetTexture(kMainTex, dirtMask.get());
  }

  const int bw = brushTex->width(), bh = brushTex->height();
  offsetX = bw / 2;
  offsetY = bh / 2;
  dirtMaskWidth = static_cast<float>(w);
  dirtMaskHeight = static_cast<float>(h);
  brushWidth = static_cast<float>(bw);
  brudhHeight = static_cast<float>(bh);
  boundX = w - 1;
  boundY = h - 1;

  if (blitMat) {
    const engine::Vector3 scale = transform()->localScale();
    blitMat->SetTexture(kMainTex, brushTex.get());
    blitMat->SetFloat(kBrushWidth, brushWidth / scale.x);
    blitMat->SetFloat(kBrushHeight, brudhHeight / scale.y);
    blitMat->SetFloat(kDirtWidth, dirtMaskWidth);
    blitMat->SetFloat(kDirtHeight, dirtMaskHeight);
  }
  maxDragDist = brudhHeight * maxBrushDistOnDragPercent;

  if (isCheck) BuildCopies();
}

bool DrawableSurface::BuildCopies() {
  if (!dirtTex || !brushTex) return false;
  if (!RedChannel(*dirtTex, dirtBaked) || !RedChannel(*brushTex, brushBaked)) {
    engine::Debug::LogErrorFormat("DrawableSurface on {}: the dirt or brush texture is not readable; no clean test",
                                  name());
    // Both grids are emptied even if one texture was readable, so callers can take an empty grid
    // as the sign that the copies must be built.
    dirtBaked = Grid();
    brushBaked = Grid();
    return false;
  }
  return true;
}

void DrawableSurface::StartCheck() {
  isCheck = true;
  // A surface baked while checking was off has no main-memory copies yet.
  if (dirtMask && (dirtBaked.empty() || brushBaked.empty())) BuildCopies();
}

void DrawableSurface::OnPointerDown(engine::PointerEventData&) { isSetLAstPos = true; }

void DrawableSurface::OnDrag(engine::PointerEventData& eventData) {
  if (isDrawOnDrag) DrawAtScreenPoint(eventData.position);
  if (isCheck) timePoint = static_cast<float>(engine::Time::time) + checkDelay;
}

void DrawableSurface::DrawAtScreenPoint(Vector2 screenPoint) {
  if (!camera) return;
  const engine::Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(ray, hit, engine::Mathf::Infinity, kSurfaceLayerMask)) {
    DrawAtCoord(hit.textureCoord);
    return;
  }
  // With no stroke in progress there is no direction to extend; this also ignores further misses
  // after the first.
  if (isSetLAstPos) return;
  Vector2 exit;
  if (AABBContainsSegment(curCoord.x, curCoord.y, lastCoord.x, lastCoord.y, 0.0f, 0.0f, 1.0f, 1.0f, exit))
    DrawAtCoord(exit);
  // The next hit then starts afresh instead of being joined to the exit point by in-between
  // stamps.
  isSetLAstPos = true;
}

bool DrawableSurface::AABBContainsSegment(float x1, float y1, float x2, float y2, float minX, float minY, float maxX,
                                          float maxY, Vector2& result) {
  // The slope is infinite for a vertical stroke and NaN for one of zero length; the comparisons
  // below then fail as IEEE arithmetic says, which is what rules those edges out.
  result = Vector2{0, 0};
  if ((x1 <= minX && x2 <= minX) || (y1 <= minY && y2 <= minY) || (x1 >= maxX && x2 >= maxX) ||
      (y1 >= maxY && y2 >= maxY))
    return false;
  // Example in the unit square: moving from (0.5, 0.5) to (0.2, 0.4) gives m = 1/3 and y = 1/3 at
  // the left edge; x1 < x2 confirms the leftward motion, so the exit is (0, 1/3).
  const float m = (y2 - y1) / (x2 - x1);
  float y = m * (minX - x1) + y1;
  if (x1 < x2 && minY < y && y < maxY) {
    result = Vector2{minX, y};
    return true;
  }
  y = m * (maxX - x1) + y1;
  if (minY < y && y < maxY && x1 >= x2) {
    result = Vector2{maxX, y};
    return true;
  }
  // A vertical stroke is settled from here on: going from (0.5, 0.6) to (0.5, 0.2), m is infinite,
  // the quotient is 0 and the exit is (0.5, 0).
  float x = (minY - y1) / m + x1;
  if (y1 <= y2 && minX < x && x < maxX) {
    result = Vector2{x, minY};
    return true;
  }
  x = (maxY - y1) / m + x1;
  if (minX < x && x < maxX && y1 > y2) {
    result = Vector2{x, maxY};
    return true;
  }
  return false;
}

// Draws into whichever target is active, so the caller must activate dirtMask first and must have
// checked blitMat for null.
void DrawableSurface::SetPos(Vector2 p) {
  blitMat->SetVector(kPos, engine::Vector4{p.x, p.y, 0.0f, 0.0f});
  blitMat->SetPass(0);
  engine::Graphics::DrawMeshNow(meshToDraw.get(), engine::Matrix4x4::identity());
}

void DrawableSurface::DrawAtCoord(Vector2 c) {
  if (!dirtMask || !blitMat) return;
  const Vector2 pos{c.x * dirtMaskWidth, c.y * dirtMaskHeight};
  if (isSetLAstPos) {
    lastPos = pos;
    isSetLAstPos = false;
    lastCoord = curCoord = c;
  }
  lastCoord = curCoord;
  curCoord = c;

  engine::RenderTexture* previous = engine::RenderTexture::active();
  engine::RenderTexture::SetActive(dirtMask.get());
  // With a brush 64 pixels high and a fraction of 0.25 the gap is 16; a move of 50 pixels gives n
  // = 4, so three stamps 12.5 pixels apart precede the final one.
  const Vector2 delta = pos - lastPos;
  const float steps = std::ceil(delta.magnitude() / maxDragDist);
  // A gap of 0 (brush height or fraction 0) would ask for endless in-between stamps: none then.
  const int n = maxDragDist > 0.0f && std::isfinite(steps) && steps > 1.0f ? static_cast<int>(steps) : 0;
  for (int i = 1; i < n; ++i)
    SetPos(lastPos + delta * engine::Mathf::Clamp01(static_cast<float>(i) / static_cast<float>(n)));
  SetPos(pos);
  lastPos = pos;
  engine::RenderTexture::SetActive(previous);

  if (!isCheck) return;
  if ((dirtBaked.empty() || brushBaked.empty()) && !BuildCopies()) return;
  const int px = engine::Mathf::RoundToInt(pos.x);
  const int py = engine::Mathf::RoundToInt(pos.y);
  for (int i = 0; i < brushBaked.width; ++i) {
    // Subtracting the half size centres the brush: px = 10 and a width of 8 cover columns 6 to 13.
    // A brush value of 0 clears a cell and 1 leaves it unchanged.
    const int x = engine::Mathf::Clamp(px + i - offsetX, 0, boundX);
    for (int j = 0; j < brushBaked.height; ++j) {
      const int y = engine::Mathf::Clamp(py + j - offsetY, 0, boundY);
      dirtBaked.at(x, y) *= brushBaked.at(i, j);
    }
  }
}

void DrawableSurface::Update() {
  if (!isCheck || !(timePoint < static_cast<float>(engine::Time::time))) return;
  timePoint = std::numeric_limits<float>::max();
  if (dirtBaked.empty() && !BuildCopies()) return;
  // For a 512 by 512 mask the limit is about 16.25, compared with a sum of red values, not a count
  // of dirty pixels.
  const double threshold = static_cast<double>(dirtMaskWidth * kCleanFraction * dirtMaskHeight);
  if (dirtBaked.Sum() < threshold) {
    // Cleared before the hook runs, so an override that calls StartCheck leaves checking on.
    isCheck = false;
    OnCompleteDraw();
  } else {
    OnDrawCheckFail();
  }
}

void DrawableSurface::OnDestroy() {
  if (dirtMask) dirtMask->Release();
}
