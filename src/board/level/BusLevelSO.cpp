/*
 * Turns a level's vehicle and tunnel records into oriented boxes and works out the uniform scale
 * and shift that fit them into a target rectangle over x and z. CalculateFit measures what
 * CollectBoxes returns and leaves the result in scaleSetting, which ApplyFitTo then applies to
 * single positions; ApplyFit does the same for boxes. Position heights are shifted but not scaled.
 * Slide vehicles are not measured.
 */
#include "board/level/BusLevelSO.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "board/level/BusBodies.h"
#include "engine/assets/AssetFields.h"
#include "engine/core/Debug.h"

namespace Game::Scripts::Bus {

using engine::Vector3;

bool BusLevelSO::FromJson(const nlohmann::json& j) { return engine::FillAssetFields(j, *this); }

Vector3 BusLevelSO::ApplyFitTo(const FitResult& fit, const Vector3& p) {
  if (!HasFit(fit)) return p;
  return {p.x * fit.scale + fit.offset.x, p.y + fit.offset.y, p.z * fit.scale + fit.offset.z};
}

int BusLevelSO::GetAmbulanceNum(int busIndex) const {
  for (const AmbulanceCountData& a : ambulanceCountDatas)
    if (a.index == busIndex) return a.countNum;
  return 10;
}

std::vector<BoxData> BusLevelSO::CollectBoxes() const {
  std::vector<BoxData> boxes;
  for (const BusPosData& b : busPosDatas) {
    auto body = BusBody(b.type);
    if (!body) continue;  // not a body: nothing to fit (the validator refuses such a file)
    // The centre offset turns with the vehicle: a Bus turned half round about y has its centre
    // 0.0202 ahead in z, not behind.
    boxes.push_back({b.position + b.rotation * body->center, b.rotation, body->size});
  }
  for (const TunnelDataPack& t : tunnelDataPacks)
    boxes.push_back({t.position + t.rotation * kTunnelBody.center, t.rotation, kTunnelBody.size});
  return boxes;
}

void BusLevelSO::CalculateFit(const engine::Vector2& targetSize, const Vector3& targetCenter) {
  std::vector<BoxData> boxes = CollectBoxes();
  if (boxes.empty()) {
    // Scale 1 passes HasFit, so LoadLevel then uses 1 and not the pile's own factor.
    scaleSetting = FitResult{{0, 0, 0}, 1};
    return;
  }
  bool first = true;
  Vector3 lo, hi;
  for (const BoxData& b : boxes) {
    Vector3 h = b.size * 0.5f;
    for (int c = 0; c < 8; ++c) {
      // The bits of c pick the signs: c = 5 gives +x, -y, +z.
      Vector3 corner{(c & 1) ? h.x : -h.x, (c & 2) ? h.y : -h.y, (c & 4) ? h.z : -h.z};
      Vector3 p = b.position + b.rotation * corner;
      if (first) {
        lo = hi = p;
        first = false;
      } else {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
      }
    }
  }
  Vector3 center = (lo + hi) * 0.5f;
  Vector3 extent = (hi - lo) * 0.5f;
  float sx = extent.x > 0 ? targetSize.x / (2 * extent.x) : INFINITY;
  float sz = extent.z > 0 ? targetSize.y / (2 * extent.z) : INFINITY;
  // The smaller ratio fits both axes: 10 by 8 into 9 by 12 gives min(0.9, 1.5) = 0.9. Below 0.5
  // the clamp wins and the board overhangs the target.
  float s = std::clamp(std::min(sx, sz), 0.5f, 1.22f);
  // The offset is added after scaling: centre 2, scale 0.5 and target 3 give 3 - 1 = 2.
  scaleSetting = FitResult{{targetCenter.x - center.x * s, 0, targetCenter.z - center.z * s}, s};
}

void BusLevelSO::ApplyFit(std::vector<BoxData>& boxes, const FitResult& fit) {
  for (BoxData& b : boxes) {
    b.position = {fit.offset.x + fit.scale * b.position.x, fit.offset.y + b.position.y,
                  fit.offset.z + fit.scale * b.position.z};
    b.size = b.size * fit.scale;
  }
}

void BusLevelSO::LogHighWeightConfigJson() const {
  engine::Debug::Log("[BusLevelSO] highWeightConfig json:\n" +
                     engine::JsonConvert::SerializeObject(highWeightConfig, true));
}

}  // namespace Game::Scripts::Bus
