// LevelValidator: the checks of colour links, tunnels and the slide.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "board/items/BusSlide.h"
#include "board/level/BusBodies.h"
#include "board/level/LevelDerivation.h"
#include "board/level/LevelValidator.h"
#include "board/lot/BusTunnel.h"
#include "engine/math/Mathf.h"
#include "engine/math/Yaw.h"

namespace Game::Scripts::Bus {

using engine::Vector2;
using engine::Vector3;

namespace {

// Checks a level's colour links, tunnels and slide vehicles and writes each finding to the report
// without changing the level. Two index sets are gathered first, vehicles of other special kinds
// and tunnel fronts, so that a vehicle with two roles can be caught. Tunnels are also compared
// with geometry derived from the level: the front's parking pose, the list of blocked vehicles,
// and the ground the tunnel body covers. An entry is skipped with `continue` once its later checks
// would rest on a bad index or pose.
bool Normal(JunkColor c) {
  auto v = static_cast<int32_t>(c);
  return v >= 0 && v <= 10;
}

bool Plain(BusType t) { return BusTypeRows(t).has_value(); }

std::string V(int i) { return "vehicle " + std::to_string(i); }

/// The index sets of the other one-per-vehicle kinds.
std::set<int32_t> OtherKinds(const BusLevelSO& level) {
  // Colour links and tunnel fronts are left out, because the callers test exactly those vehicles
  // against this set. A vehicle whose colour is not normal counts as another kind even if no list
  // names it.
  std::set<int32_t> out(level.busMultiDirectionIndexList.begin(), level.busMultiDirectionIndexList.end());
  out.insert(level.busAutoMoveIndexList.begin(), level.busAutoMoveIndexList.end());
  for (const DoubleDeckData& d : level.doubleDeckDataList) out.insert(d.index);
  for (const KeyData& k : level.keyDatas)
    if (k.keyType != KeyType::none) out.insert(k.index);
  for (const ItemRopeData& r : level.itemRopeDatas) {
    out.insert(r.indexXeKeo);
    out.insert(r.indexXeFollow);
  }
  for (size_t i = 0; i < level.busPosDatas.size(); ++i)
    if (!Normal(level.busPosDatas[i].color)) out.insert(static_cast<int32_t>(i));
  return out;
}

// Accepts a unit quaternion turning about y only, within 0.001. A quarter turn, about (0, 0.707,
// 0, 0.707), passes; all zeros fails because its squared length is 0.
bool IsYaw(const engine::Quaternion& q) {
  if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w)) return false;
  float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
  return std::fabs(n - 1) < 1e-3f && std::fabs(q.x) < 1e-3f && std::fabs(q.z) < 1e-3f;
}

}  // namespace

void LevelValidator::ValidateLinksTunnelsSlide(const BusLevelSO& level, const ValidationContext& ctx, LevelReport& r) {
  const int n = static_cast<int>(level.busPosDatas.size());
  auto valid = [n](int32_t i) { return i >= 0 && i < n; };
  std::set<int32_t> others = OtherKinds(level);
  // Kept apart from `others`: merged into it, every front would be reported as a front of another
  // kind.
  std::set<int32_t> fronts;
  for (const TunnelDataPack& t : level.tunnelDataPacks)
    if (valid(t.lockBusIndex)) fronts.insert(t.lockBusIndex);

  // Colour links: one per vehicle, one body in two normal colours, no other kind.
  std::set<int32_t> linked;
  for (size_t k = 0; k < level.colorLinkDatas.size(); ++k) {
    const ColorLinkData& l = level.colorLinkDatas[k];
    const std::string what = "colour link " + std::to_string(k);
    if (!valid(l.index) || !valid(l.subIndex)) {
      r.Error(what + ": an index is not a vehicle");
      // Must come before the vehicles are looked up below, which index the list without a check.
      continue;
    }
    if (l.index == l.subIndex) {
      r.Error(what + ": links a vehicle with itself");
      continue;
    }
    for (int32_t i : {l.index, l.subIndex}) {
      // A failed insert means that an earlier link already holds the vehicle.
      if (!linked.insert(i).second) r.Error(V(i) + ": in two colour links");
      if (others.count(i) || fronts.count(i)) r.Error(V(i) + ": a colour link on a vehicle of another kind");
    }
    const BusPosData& a = level.busPosDatas[static_cast<size_t>(l.index)];
    const BusPosData& b = level.busPosDatas[static_cast<size_t>(l.subIndex)];
    if (a.type != b.type) r.Error(what + ": joins two bodies");
    if (!Normal(a.color) || !Normal(b.color) || a.color == b.color) r.Error(what + ": needs two normal colours");
  }

  // Tunnels.
  if (!level.tunnelDataPacks.empty() && n > 0) {
    // Derived once for all tunnels, and not at all for a level without tunnels or vehicles.
    const FitResult fit = LevelDerivation::EffectiveFit(level);
    const DerivedBlocking d = LevelDerivation::Derive(level, ctx.lot);
    std::set<int32_t> seenFronts;
    for (size_t k = 0; k < level.tunnelDataPacks.size(); ++k) {
      const TunnelDataPack& t = level.tunnelDataPacks[k];
      const std::string what = "tunnel " + std::to_string(k);
      // The contents are checked before the pose, so a bad pose does not hide errors inside the
      // tunnel.
      for (const TunnelBusData& b : t.datas) {
        if (!Plain(b.busType)) r.Error(what + ": a vehicle inside has no body");
        if (!Normal(b.color)) r.Error(what + ": a special colour inside");
      }
      if (!IsYaw(t.rotation) || !std::isfinite(t.position.x) || !std::isfinite(t.position.z) || t.position.y != 0) {
        r.Error(what + ": pose not on the ground or not a unit yaw");
        // The park point and the body rectangle are computed from this pose and would mean
        // nothing.
        continue;
      }
      if (!valid(t.lockBusIndex)) {
        r.Error(what + ": lockBusIndex is not a vehicle");
        continue;
      }
      if (!seenFronts.insert(t.lockBusIndex).second) r.Error(V(t.lockBusIndex) + ": in front of two tunnels");
      if (others.count(t.lockBusIndex)) r.Error(V(t.lockBusIndex) + ": a tunnel front of another kind");
      const BusPosData& front = level.busPosDatas[static_cast<size_t>(t.lockBusIndex)];
      const float yaw = YawOf(t.rotation);
      // The point lies kParkDistance ahead of the tunnel along its yaw: towards +z at yaw 0,
      // towards +x at a quarter turn. It is compared with the front in level coordinates, before
      // any fit.
      const Vector3 park{t.position.x + std::sin(yaw) * BusTunnel::kParkDistance, 0,
                         t.position.z + std::cos(yaw) * BusTunnel::kParkDistance};
      // Brings the difference into -PI ... PI, so equal headings written a full turn apart agree:
      // 3.14 and -3.14 differ by 6.28, which becomes about -0.003 and passes the 0.01 limit.
      const float turn = std::remainder(YawOf(front.rotation) - yaw, 2 * engine::Mathf::PI);
      if ((front.position - park).magnitude() > 0.02f || std::fabs(turn) > 0.01f)
        r.Error(what + ": its front vehicle is not on the park point of its mouth");
      // A sorted copy makes the order in the level irrelevant; only the set of entries has to
      // match.
      std::vector<int32_t> listed(t.blockBusIndexList.begin(), t.blockBusIndexList.end());
      std::sort(listed.begin(), listed.end());
      if (listed != LevelDerivation::TunnelBlocked(d, t.lockBusIndex))
        r.Error(what + ": blockBusIndexList is not the vehicles its front blocks");
      // Nothing stands on the body or drives through it.
      const Vector3 c = BusLevelSO::ApplyFitTo(fit, t.position);
      GroundRect body;
      // These are ground vectors: their `y` holds world z, which is why the centre below adds
      // `forward.y` to `c.z`.
      body.forward = {std::sin(yaw), std::cos(yaw)};
      body.right = {std::cos(yaw), -std::sin(yaw)};
      body.center = {c.x + body.forward.x * kTunnelBody.center.z * fit.scale,
                     c.z + body.forward.y * kTunnelBody.center.z * fit.scale};
      body.halfWidth = kTunnelBody.size.x * fit.scale / 2;
      body.halfLength = kTunnelBody.size.z * fit.scale / 2;
      for (int v = 0; v < n; ++v) {
        const VehicleGeometry& g = d.geometry[static_cast<size_t>(v)];
        // Rectangles are shrunk by 0.01 so that bare contact is not an overlap. A vehicle standing
        // on the body gets only that error, not the one about its way out. The front is exempt
        // from the second test alone, since it leaves from the mouth.
        if (g.footprint.Shrunk(0.01f).Overlaps(body))
          r.Error(V(v) + ": stands on " + what);
        else if (v != t.lockBusIndex && g.exitFound && g.Corridor().Overlaps(body.Shrunk(0.01f)))
          r.Error(V(v) + ": its way out crosses " + what);
      }
    }
  }

  // The slide.
  for (const SlideBusData& b : level.busSlideDataList) {
    if (!Plain(b.busType)) r.Error("slide: a vehicle has no body");
    if (!Normal(b.color)) r.Error("slide: a special colour");
  }
  const int slideCount = static_cast<int>(level.busSlideDataList.size());
  std::set<int32_t> slideAnchored;
  for (const AnchorPointData& a : level.busSlideAnchorPoints) {
    if (a.busIndex < 0 || a.busIndex >= slideCount) r.Error("busSlideAnchorPoints: index is not a slide vehicle");
    if (!slideAnchored.insert(a.busIndex).second) r.Error("busSlideAnchorPoints: index repeated");
    if (a.anchorPoint < 1) r.Error("busSlideAnchorPoints: anchor point below 1");
  }
  if (slideCount > 0)
    if (const BusSlide* slide = BusSlide::cur.get()) {
      // Anchors bound the segments, so 6 anchors take exactly 5 vehicles. The cast comes before
      // the subtraction, which makes an empty list give -1 instead of wrapping round. Without a
      // current slide this comparison is skipped.
      const int segments = static_cast<int>(slide->anchorPosList.size()) - 1;
      if (slideCount != segments || slideCount > static_cast<int>(slide->movingTransList.size()))
        r.Error("slide: " + std::to_string(slideCount) + " vehicles, the scene's slide takes " +
                std::to_string(segments));
    }
}

}  // namespace Game::Scripts::Bus
