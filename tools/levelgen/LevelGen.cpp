#include "levelgen/LevelGen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <random>
#include <set>

#include "board/LevelDataFragment.h"
#include "board/items/BusSlide.h"
#include "board/level/BusBodies.h"
#include "board/level/BusMapHardness.h"
#include "board/level/Config.h"
#include "board/level/LevelDerivation.h"
#include "board/level/LevelValidator.h"
#include "board/level/MapDictionary.h"
#include "board/level/TutorialRules.h"
#include "board/lot/BusTunnel.h"
#include "engine/assets/Resources.h"
#include "engine/math/Mathf.h"

namespace velorim::levelgen {

using namespace Game::Scripts::Bus;

namespace {

// Normal colours in the order levels take them up; Pink and Brown last (the clear and refresh
// tutorials use them on their own levels).
constexpr JunkColor kPalette[] = {JunkColor::Blue,   JunkColor::Red,  JunkColor::Green,  JunkColor::Yellow,
                                  JunkColor::Purple, JunkColor::Cyan, JunkColor::Orange, JunkColor::Black,
                                  JunkColor::White,  JunkColor::Pink, JunkColor::Brown};
constexpr int kPaletteSize = 11;
constexpr float kRowPitch = 0.85f;    // side rows, x s
constexpr float kColumnPitch = 0.9f;  // columns, x s
constexpr float kInset = 0.45f;       // inside the lot, x s
constexpr float kMinGap = 0.08f;      // between vehicles, x s

struct Placed {
  BusType type;
  float yawDeg;
  float cx, cz;  // body centre (world, fitted)
};

float BodyLength(BusType t) { return BusBody(t)->size.z; }
float BodyWidth(BusType t) { return BusBody(t)->size.x; }

engine::Quaternion Yaw(float deg) {
  const float r = deg * engine::Mathf::PI / 360.0f;
  auto round7 = [](float v) { return std::round(v * 1e7f) / 1e7f; };
  return engine::Quaternion(0, round7(std::sin(r)), 0, round7(std::cos(r)));
}

class Layout {
 public:
  /// `floor`: the lowest z a body may reach (the slide's band top on slide levels), or below the lot.
  Layout(const Band& band, float s, std::mt19937& rng, const LotGeometry& lot, float floor, float depth)
      : band_(band), s_(s), rng_(rng), depth_(std::clamp(depth, 0.0f, 1.0f)) {
    // A hair inside the inset, so rounding the stored positions never puts a body on it.
    const float inset = (kInset + 0.01f) * s;
    x0_ = lot.minPoint.x + inset;
    x1_ = lot.maxPoint.x - inset;
    z0_ = std::max(lot.minPoint.z + inset, floor + 0.01f * s);
    z1_ = lot.maxPoint.z - inset;
  }

  BusType DrawBody() {
    std::discrete_distribution<int> d({band_.car, band_.van, band_.bus});
    return static_cast<BusType>(d(rng_));
  }
  float Gap() { return std::uniform_real_distribution<float>(kMinGap + 0.01f, 0.25f)(rng_) * s_; }

  std::vector<Placed> Place(int n) {
    std::vector<Placed> out;
    const float total = band_.up + band_.side + band_.down;
    int nSide = static_cast<int>(std::lround(n * band_.side / total));
    int nDown = static_cast<int>(std::lround(n * band_.down / total));
    int nUp = n - nSide - nDown;
    // Side rows along the lower edge: left half leaves left, right half leaves right; at most
    // cap + 1 vehicles per half so the innermost stays within the cap.
    float rowsTop = z0_;
    for (int row = 0; nSide > 0; ++row) {
      const float zc = z0_ + kRowPitch * s_ * (static_cast<float>(row) + 0.5f);
      if (zc + kRowPitch * s_ / 2 > z1_ - 4 * s_) break;
      int placedInRow = 0;
      for (int half = 0; half < 2 && nSide > 0; ++half) {
        const bool right = half == 1;
        float cursor = right ? x1_ : x0_;  // the outer end of the next vehicle
        for (int k = 0; k <= band_.weightCap && nSide > 0; ++k) {
          BusType t = DrawBody();
          const float len = BodyLength(t) * s_;
          const float inner = right ? cursor - len : cursor + len;
          if (right ? inner < 0.05f * s_ : inner > -0.05f * s_) break;
          const float cx = right ? cursor - len / 2 : cursor + len / 2;
          out.push_back({t, right ? 90.0f : -90.0f, cx, zc});
          cursor = right ? inner - Gap() : inner + Gap();
          --nSide;
          ++placedInRow;
        }
      }
      if (placedInRow == 0) break;
      rowsTop = z0_ + kRowPitch * s_ * static_cast<float>(row + 1);
    }
    nUp += nSide;  // what found no room in the rows goes to the columns
    // Columns: up-facing from the upper edge down, down-facing from the foot up.
    const float widest = BodyWidth(BusType::Bus) * s_;
    const int columns = std::max(1, static_cast<int>((x1_ - x0_ - widest) / (kColumnPitch * s_)) + 1);
    struct Column {
      float x;
      float top, foot;  // free z range [foot, top]
      int up = 0, down = 0;
    };
    std::vector<Column> cols;
    const float foot = rowsTop + (rowsTop > z0_ ? 0.1f * s_ : 0.0f);
    for (int c = 0; c < columns; ++c)
      cols.push_back({(static_cast<float>(c) - static_cast<float>(columns - 1) / 2) * kColumnPitch * s_, z1_, foot});
    auto placeIn = [&](bool up) {
      std::vector<int> open;
      for (int c = 0; c < columns; ++c) {
        const Column& col = cols[static_cast<size_t>(c)];
        if ((up ? col.up : col.down) <= band_.weightCap &&
            col.top - col.foot > BodyLength(BusType::Bus) * s_ + kMinGap * s_)
          open.push_back(c);
      }
      if (open.empty()) return false;
      Column& col = cols[static_cast<size_t>(PickColumn(open, cols, up))];
      BusType t = DrawBody();
      const float len = BodyLength(t) * s_;
      if (up) {
        out.push_back({t, 0.0f, col.x, col.top - len / 2});
        col.top -= len + Gap();
        ++col.up;
      } else {
        out.push_back({t, 180.0f, col.x, col.foot + len / 2});
        col.foot += len + Gap();
        ++col.down;
      }
      return true;
    };
    for (int i = 0; i < nDown; ++i)
      if (!placeIn(false)) ++nUp;
    for (int i = 0; i < nUp; ++i)
      if (!placeIn(true)) break;
    return out;
  }

  /// The depth lever: with a chance of |2 depth - 1| the open column holding the most (depth above
  /// 0.5) or the fewest vehicles facing that way (ties at random), else any open column.
  template <class Column>
  int PickColumn(const std::vector<int>& open, const std::vector<Column>& cols, bool up) {
    const float extreme = std::abs(2 * depth_ - 1);
    if (std::uniform_real_distribution<float>(0, 1)(rng_) >= extreme)
      return open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(rng_)];
    auto count = [&](int c) { return up ? cols[static_cast<size_t>(c)].up : cols[static_cast<size_t>(c)].down; };
    int want = count(open.front());
    for (int c : open) want = depth_ > 0.5f ? std::max(want, count(c)) : std::min(want, count(c));
    std::vector<int> best;
    for (int c : open)
      if (count(c) == want) best.push_back(c);
    return best[std::uniform_int_distribution<size_t>(0, best.size() - 1)(rng_)];
  }

 private:
  const Band& band_;
  float s_;
  std::mt19937& rng_;
  float depth_;
  float x0_, x1_, z0_, z1_;
};

BusPosData ToData(const Placed& p, float s) {
  BusPosData d;
  d.type = p.type;
  d.rotation = Yaw(p.yawDeg);
  // The body centre sits BusBody().center.z (negative: behind) from the pivot along forward.
  const float th = p.yawDeg * engine::Mathf::PI / 180.0f;
  const float back = BusBody(p.type)->center.z * s;
  const float px = p.cx - std::sin(th) * back;
  const float pz = p.cz - std::cos(th) * back;
  auto round4 = [](float v) { return std::round(v * 1e4f) / 1e4f; };
  d.position = engine::Vector3(round4(px / s), 0, round4(pz / s));
  return d;
}

/// A random elimination by the derived lists: the order a player might dig the board in.
std::vector<int> DigOrder(const DerivedBlocking& d, std::mt19937& rng) {
  const size_t n = d.nodeIndexList.size();
  std::vector<char> gone(n, 0);
  std::vector<int> order;
  while (order.size() < n) {
    std::vector<int> free;
    for (size_t v = 0; v < n; ++v) {
      if (gone[v]) continue;
      bool blocked = false;
      for (int u : d.nodeIndexList[v]) blocked |= !gone[static_cast<size_t>(u)];
      if (!blocked) free.push_back(static_cast<int>(v));
    }
    if (free.empty()) break;  // a cycle; the validator refuses it
    const int pick = free[std::uniform_int_distribution<size_t>(0, free.size() - 1)(rng)];
    gone[static_cast<size_t>(pick)] = 1;
    order.push_back(pick);
  }
  return order;
}

bool Colour(BusLevelSO& level, int k, int windowColours, std::mt19937& rng, bool tutorial) {
  auto& v = level.busPosDatas;
  std::map<JunkColor, int> rows, count;
  for (size_t i = 0; i < v.size(); ++i) {
    if (tutorial) {
      v[i].color = kPalette[i % 2];
      continue;
    }
    const size_t window = i / 6;
    const int start = static_cast<int>((window * 2 + static_cast<size_t>(rng() % 2)) % static_cast<size_t>(k));
    JunkColor best = kPalette[start];
    int bestRows = 1 << 30;
    for (int j = 0; j < windowColours; ++j) {
      JunkColor c = kPalette[(start + j) % k];
      if (rows[c] < bestRows) {
        bestRows = rows[c];
        best = c;
      }
    }
    v[i].color = best;
    rows[best] += BusTypeRows(v[i].type).value_or(0);
    ++count[best];
  }
  if (tutorial) return true;
  if (static_cast<int>(count.size()) != k) return false;
  int totalRows = 0;
  for (auto& [c, r] : rows) totalRows += r;
  const float mean = static_cast<float>(totalRows) / static_cast<float>(k);
  for (auto& [c, r] : rows)
    if (count[c] < 2 || r < 0.6f * mean || r > 1.5f * mean) return false;
  std::map<JunkColor, int> freeColours;
  for (const BusPosData& d : v)
    if (d.nodeIndexList.empty()) ++freeColours[d.color];
  return static_cast<int>(freeColours.size()) >= std::min(k, 3);
}

void Reorder(BusLevelSO& level, const std::vector<int>& order) {
  std::vector<BusPosData> sorted;
  for (int i : order) sorted.push_back(level.busPosDatas[static_cast<size_t>(i)]);
  level.busPosDatas = std::move(sorted);
  for (TunnelDataPack& t : level.tunnelDataPacks)
    t.lockBusIndex = static_cast<int32_t>(std::find(order.begin(), order.end(), t.lockBusIndex) - order.begin());
}

/// Takes the vehicles `off` (indexes, any order) off the board, keeping tunnel fronts on their
/// vehicles.
void TakeOff(BusLevelSO& level, std::vector<int> off) {
  std::sort(off.begin(), off.end());
  off.erase(std::unique(off.begin(), off.end()), off.end());
  for (auto it = off.rbegin(); it != off.rend(); ++it) {
    level.busPosDatas.erase(level.busPosDatas.begin() + *it);
    for (TunnelDataPack& t : level.tunnelDataPacks)
      if (t.lockBusIndex > *it) --t.lockBusIndex;
  }
}

/// The slide's band along the lot's lower edge: from below the lot up to the fronts of the slide's
/// vehicles (the longest body on the belt, at scale 1) and a gap. Board vehicles stay above it.
GroundRect SlideBand(const LotGeometry& lot) {
  constexpr float kBeltZ = -17.6f;  // the scene's value, when no scene is built
  const float belt =
      BusSlide::cur && !BusSlide::cur->anchorPosList.empty() ? BusSlide::cur->anchorPosList.front().z : kBeltZ;
  const float top = belt + std::max(BodyLength(BusType::Car), BodyLength(BusType::Van)) / 2 + kMinGap;
  const float bottom = lot.minPoint.z - 1;
  GroundRect band;
  band.center = {(lot.minPoint.x + lot.maxPoint.x) / 2, (top + bottom) / 2};
  band.right = {1, 0};
  band.forward = {0, 1};
  band.halfWidth = (lot.maxPoint.x - lot.minPoint.x) / 2 + 1;
  band.halfLength = (top - bottom) / 2;
  return band;
}

float SlideBandTop(const LotGeometry& lot) {
  const GroundRect band = SlideBand(lot);
  return band.center.y + band.halfLength;
}

/// The strip of the lot the slide's vehicles drive up through: centred on x = 0, the slide's
/// search box (half width, world units) and room either side for the box to find it clear.
GroundRect SlideLane(const LotGeometry& lot) {
  const float box = BusSlide::cur ? BusSlide::cur->checkBoxHalfExtent.x : 0.4f;  // the scene's value
  GroundRect lane;
  lane.center = {0, (lot.minPoint.z + lot.maxPoint.z) / 2};
  lane.right = {1, 0};
  lane.forward = {0, 1};
  lane.halfWidth = box + 0.45f;
  lane.halfLength = (lot.maxPoint.z - lot.minPoint.z) / 2 + 1;
  return lane;
}

/// The slide's vehicles need their band and a way up: every vehicle standing on the band or the
/// lane leaves the board (the layout already keeps above the band).
void ClearSlideGround(BusLevelSO& level, const LotGeometry& lot) {
  const DerivedBlocking d = LevelDerivation::Derive(level, lot);
  const GroundRect lane = SlideLane(lot), band = SlideBand(lot);
  std::vector<int> off;
  for (size_t v = 0; v < d.geometry.size(); ++v)
    if (d.geometry[v].footprint.Overlaps(lane) || d.geometry[v].footprint.Overlaps(band))
      off.push_back(static_cast<int>(v));
  TakeOff(level, off);
}

/// The body of a tunnel whose front vehicle has its pivot at `pivot` facing `forward` (fitted).
GroundRect TunnelBody(engine::Vector2 pivot, engine::Vector2 forward, float s) {
  GroundRect body;
  body.forward = forward;
  body.right = {forward.y, -forward.x};
  const float back = BusTunnel::kParkDistance * s - kTunnelBody.center.z * s;
  body.center = {pivot.x - forward.x * back, pivot.y - forward.y * back};
  body.halfWidth = kTunnelBody.size.x * s / 2;
  body.halfLength = kTunnelBody.size.z * s / 2;
  return body;
}

/// A tunnel behind an up-facing vehicle, its front (free at the introduction): the body stands
/// inside the inset lot (off the slide's lane and band when the level has a slide), and the vehicles on it,
/// too near it or driving through it leave the board; the spot that takes off the fewest wins, ties
/// by the seed. The vehicles inside are 2 at the introduction, 2-4 later, of bodies no larger than
/// the front's (which stands for them all); their colours come with the other kinds.
bool PlaceTunnel(BusLevelSO& level, const LotGeometry& lot, std::mt19937& rng, bool intro, bool slide,
                 std::string& why) {
  const float s = level.scaleFactor;
  const DerivedBlocking d = LevelDerivation::Derive(level, lot);
  const int n = static_cast<int>(level.busPosDatas.size());
  const float inset = kInset * s;
  const GroundRect lane = SlideLane(lot), band = SlideBand(lot);
  std::vector<std::pair<int, std::vector<int>>> best;
  for (int v = 0; v < n; ++v) {
    const VehicleGeometry& g = d.geometry[static_cast<size_t>(v)];
    if (!g.exitFound || g.forward.y < 0.999f || (intro && d.weight[static_cast<size_t>(v)] != 0)) continue;
    const GroundRect body = TunnelBody(g.pivot, g.forward, s);
    bool inside = true;
    for (float a : {-1.0f, 1.0f})
      for (float b : {-1.0f, 1.0f}) {
        const float x = body.center.x + a * body.right.x * body.halfWidth + b * body.forward.x * body.halfLength;
        const float z = body.center.y + a * body.right.y * body.halfWidth + b * body.forward.y * body.halfLength;
        inside &= x > lot.minPoint.x + inset && x < lot.maxPoint.x - inset && z > lot.minPoint.z + inset &&
                  z < lot.maxPoint.z - inset;
      }
    if (!inside || (slide && (body.Overlaps(lane) || body.Overlaps(band)))) continue;
    GroundRect room = body;
    room.halfWidth += kMinGap * s;
    room.halfLength += kMinGap * s;
    std::vector<int> off;
    for (int u = 0; u < n; ++u) {
      const VehicleGeometry& gu = d.geometry[static_cast<size_t>(u)];
      if (u != v && (gu.footprint.Overlaps(room) || (gu.exitFound && gu.Corridor().Overlaps(body)))) off.push_back(u);
    }
    if (!best.empty() && off.size() > best.front().second.size()) continue;
    if (!best.empty() && off.size() < best.front().second.size()) best.clear();
    best.emplace_back(v, std::move(off));
  }
  if (best.empty()) {
    why = "no place for a tunnel";
    return false;
  }
  const auto& [front, off] = best[std::uniform_int_distribution<size_t>(0, best.size() - 1)(rng)];
  TunnelDataPack t;
  t.lockBusIndex = front;
  const BusType body = level.busPosDatas[static_cast<size_t>(front)].type;
  const int inside = intro ? 2 : std::uniform_int_distribution<int>(2, 4)(rng);
  for (int k = 0; k < inside; ++k)
    t.datas.push_back(
        {static_cast<BusType>(std::uniform_int_distribution<int>(0, static_cast<int>(body))(rng)), JunkColor::Blue});
  level.tunnelDataPacks = {t};
  TakeOff(level, off);
  return true;
}

void ResetFields(BusLevelSO& level, float s) {
  level.busMapHardness = BusMapHardness::Easy;
  level.mapType = MapType::SingleLine;
  level.loopType = static_cast<MapLoopType>(1);
  level.mapIndex = 1;
  level.scaleFactor = s;
  level.busPosDatas.clear();
  level.tunnelDataPacks.clear();
  level.totalMinionNum = 0;
  level.anchorPoints = {};
  level.busSlideAnchorPoints = {};
  level.grayBusIndexes.clear();
  level.busSlideDataList.clear();
  level.keyDatas.clear();
  level.itemRopeDatas.clear();
  level.colorLinkDatas.clear();
  level.policeCarIndex = {};
  level.militaryIndex = {};
  level.schoolIndex = {};
  level.leaderBusIndex = {};
  level.leaderMinionIndex = {};
  level.itemMoldDataList.clear();
  level.ambulanceCountDatas.clear();
  level.ambulanceIndex.clear();
  level.busMultiDirectionIndexList = {};
  level.doubleDeckDataList.clear();
  level.busAutoMoveIndexList = {};
  level.highWeightConfig = HighWeightConfig{10, 6, 1};
  level.triggerNerfUser = false;
  level.hardnessConfig = HardnessConfig{};
  level.scaleSetting = FitResult{engine::Vector3(0, 0, 0), s};
}

/// The refresh tutorial paints the station's 30th ground vehicle (busPosDatas[29]): a late entry
/// of the dig order that is a blocked Car or Van (weight 2 or more) takes that place.
void PrepareRefreshVehicle(BusLevelSO& level, const LotGeometry& lot, int assetIndex) {
  auto& v = level.busPosDatas;
  constexpr size_t kPainted = 29;
  if (v.size() <= kPainted) return;
  auto fits = [](const BusPosData& b) { return (b.type == BusType::Car || b.type == BusType::Van) && b.weight >= 2; };
  if (fits(v[kPainted])) return;
  for (size_t d = 1; d < v.size(); ++d)
    for (size_t i : {kPainted + d, kPainted - std::min(kPainted, d)})
      if (i < v.size() && i != kPainted && fits(v[i])) {
        std::swap(v[i], v[kPainted]);
        LevelDerivation::WriteDerived(level, lot, assetIndex);
        return;
      }
}

using TutorialRules::Introduction;
using TutorialRules::Kind;

bool IsTutorialLevel(int assetIndex) {
  return assetIndex <= 4 || assetIndex == Config::VipBusTutLevel() || assetIndex == Config::SwapMinionTutLevel();
}

/// The Hard (or SuperHard) position that reuses an introduction: the first after it that is no
/// tutorial's (the sort tutorial's level takes no fire truck).
int ReusePosition(const Introduction& intro) {
  for (int j = intro.level + 1;; ++j)
    if ((j + 1) % 5 == 0 && !IsTutorialLevel(j)) return j;
}

bool IsIntroductionOf(Kind kind, int assetIndex) {
  const auto& timeline = TutorialRules::Introductions();
  return std::any_of(timeline.begin(), timeline.end(),
                     [&](const Introduction& i) { return i.kind == kind && i.level == assetIndex; });
}

constexpr float kKindRate = 0.15f;  // per introduced kind on a later level, at the neutral mechanics lever
constexpr int kMostKinds = 4;
constexpr uint32_t kPlanSeed = 0x5eedu;  // the mechanics plan's draws, with the asset index

}  // namespace

std::vector<Kind> KindsFor(int assetIndex, float mechanics) {
  std::vector<Kind> out;
  if (IsTutorialLevel(assetIndex)) return out;
  for (const Introduction& intro : TutorialRules::Introductions())
    if (assetIndex == intro.level) return {intro.kind};  // an introduction brings its kind alone
  for (const Introduction& intro : TutorialRules::Introductions())
    if (assetIndex == ReusePosition(intro)) out.push_back(intro.kind);
  if (mechanics < 0) mechanics = MechanicsFor(assetIndex);
  const float rate = kKindRate * 2 * std::clamp(mechanics, 0.0f, 1.0f);
  std::mt19937 rng(kPlanSeed + static_cast<uint32_t>(assetIndex) * 2654435761u);
  // The introduced kinds are drawn in an order of the level's, so the cap starves none; every
  // kind draws its chance whatever the rate, so a higher rate only adds kinds.
  std::vector<Introduction> drawn = TutorialRules::Introductions();
  std::shuffle(drawn.begin(), drawn.end(), rng);
  for (const Introduction& intro : drawn) {
    const float chance = std::uniform_real_distribution<float>(0, 1)(rng);
    if (intro.level >= assetIndex || static_cast<int>(out.size()) >= kMostKinds) continue;
    if (std::find(out.begin(), out.end(), intro.kind) != out.end()) continue;
    if (chance < rate) out.push_back(intro.kind);
  }
  return out;
}

namespace {

constexpr int kSlideSegments = 6;  // the game scene's slide, when no scene is built

/// The normal colour of the level's vehicles with the fewest rows over the board, the tunnels and
/// the slide (the first such in palette order).
JunkColor FewestRows(const BusLevelSO& level) {
  std::map<JunkColor, int> rows;
  for (const BusPosData& b : level.busPosDatas)
    if (IsNormalColor(b.color)) rows[b.color] += BusTypeRows(b.type).value_or(0);
  auto add = [&](JunkColor c, BusType t) {
    if (auto it = rows.find(c); it != rows.end()) it->second += BusTypeRows(t).value_or(0);
  };
  for (const TunnelDataPack& t : level.tunnelDataPacks)
    for (const TunnelBusData& b : t.datas) add(b.color, b.busType);
  for (const SlideBusData& b : level.busSlideDataList) add(b.color, b.busType);
  JunkColor best = JunkColor::Blue;
  int fewest = 1 << 30;
  for (JunkColor c : kPalette)
    if (auto it = rows.find(c); it != rows.end() && it->second < fewest) {
      fewest = it->second;
      best = c;
    }
  return best;
}

/// Places the special kinds on the level's vehicles, one placer per kind. Each placer returns the
/// vehicle it placed its kind on (the one an introduction's tutorial names), or -1 when the level
/// has no vehicle for it. A vehicle a placer takes is claimed: no later kind takes it.
struct KindPlacer {
  BusLevelSO& level;
  std::vector<BusPosData>& v;  // dig-ordered, derived
  const int n;
  std::mt19937& rng;
  std::set<int>& claimed;
  std::vector<int> rowsBefore;  // the rows of the vehicles before each in the dig order, and all of them last

  KindPlacer(BusLevelSO& l, std::mt19937& r, std::set<int>& c)
      : level(l), v(l.busPosDatas), n(static_cast<int>(l.busPosDatas.size())), rng(r), claimed(c) {
    rowsBefore.assign(static_cast<size_t>(n) + 1, 0);
    for (int i = 0; i < n; ++i)
      rowsBefore[static_cast<size_t>(i) + 1] =
          rowsBefore[static_cast<size_t>(i)] + BusTypeRows(v[static_cast<size_t>(i)].type).value_or(0);
  }

  /// A vehicle of a normal colour no kind claimed, of `body` (any when none) and a weight in
  /// minWeight ... maxWeight, drawn and claimed; -1 when there is none.
  int Pick(std::optional<BusType> body, int minWeight, int maxWeight) {
    std::vector<int> c;
    for (int i = 0; i < n; ++i) {
      const BusPosData& b = v[static_cast<size_t>(i)];
      if (claimed.count(i) || !IsNormalColor(b.color) || (body && b.type != *body)) continue;
      if (b.weight < minWeight || b.weight > maxWeight) continue;
      c.push_back(i);
    }
    if (c.empty()) return -1;
    const int i = c[std::uniform_int_distribution<size_t>(0, c.size() - 1)(rng)];
    claimed.insert(i);
    return i;
  }

  /// Row positions of a kind's `rows` rows: about when the dig order reaches `vehicle` (the rows of
  /// the vehicles before it, a few more), then one row after another with up to `slack` between.
  std::vector<int32_t> Schedule(int vehicle, int rows, int slack) {
    std::vector<int32_t> at;
    int p = rowsBefore[static_cast<size_t>(vehicle)] + std::uniform_int_distribution<int>(2, 6)(rng);
    for (int k = 0; k < rows; ++k) {
      at.push_back(p);
      p += 1 + std::uniform_int_distribution<int>(0, slack)(rng);
    }
    const int last = rowsBefore.back() - 2;  // totalMinionNum - 2 before a double-decker adds its rows
    if (at.back() > last) {
      const int shift = at.back() - last;
      for (int32_t& a : at) a -= shift;
    }
    return at;
  }

  int Place(Kind kind, bool intro) {
    switch (kind) {
      case Kind::FireTruck:
        return PlaceFireTruck(intro);
      case Kind::Vip:
        return PlaceVip(intro);
      case Kind::Ambulance:
        return PlaceAmbulance(intro);
      case Kind::Police:
      case Kind::Military:
      case Kind::School:
        return PlaceScheduledSpecial(kind, intro);
      case Kind::MultiDirection:
        return PlaceMultiDirection(intro);
      case Kind::DoubleDecker:
        return PlaceDoubleDecker();
      case Kind::Key:
        return PlaceKey(intro);
      case Kind::Rope:
        return PlaceRope(intro);
      case Kind::CountMould:
      case Kind::KeyMould:
      case Kind::ColourMould:
        return PlaceMould(kind, intro);
      case Kind::ColorLink:
        return PlaceColorLink(intro);
      case Kind::Tunnel:
        return PlaceTunnels();
      case Kind::Slide:
        return PlaceSlide(intro);
      case Kind::AutoMove:
        return PlaceAutoMove(intro);
      case Kind::Leader:
        return PlaceLeader(intro);
    }
    return -1;
  }

  /// A bus, free at the introduction and at most lightly blocked later.
  int PlaceFireTruck(bool intro) {
    const int chosen = Pick(BusType::Bus, 0, intro ? 0 : 1);
    if (chosen >= 0) v[static_cast<size_t>(chosen)].color = JunkColor::FireTruck;
    return chosen;
  }

  /// A van, free at the introduction.
  int PlaceVip(bool intro) {
    const int chosen = Pick(BusType::Van, 0, intro ? 0 : 99);
    if (chosen >= 0) v[static_cast<size_t>(chosen)].color = JunkColor::VipProMax;
    return chosen;
  }

  /// A van, at most lightly blocked, with its row about when the dig order reaches it and its countdown.
  int PlaceAmbulance(bool intro) {
    const int light = intro ? 0 : 2;
    const int chosen = Pick(BusType::Van, 0, light);
    if (chosen < 0) return -1;
    v[static_cast<size_t>(chosen)].color = JunkColor::Ambulance;
    const int at = std::clamp(rowsBefore[static_cast<size_t>(chosen)] + std::uniform_int_distribution<int>(0, 4)(rng),
                              0, rowsBefore.back() - 7);
    level.ambulanceIndex.push_back(at);
    std::sort(level.ambulanceIndex.begin(), level.ambulanceIndex.end());
    level.ambulanceCountDatas.push_back({chosen, std::uniform_int_distribution<int>(intro ? 12 : 10, 15)(rng)});
    return chosen;
  }

  /// A police car, military van or school bus with its rows scheduled.
  int PlaceScheduledSpecial(Kind kind, bool intro) {
    const BusType body = kind == Kind::Police ? BusType::Car : kind == Kind::Military ? BusType::Van : BusType::Bus;
    const int chosen = Pick(body, 0, intro ? 0 : 99);
    if (chosen < 0) return -1;
    const JunkColor c = kind == Kind::Police     ? JunkColor::PoliceCar
                        : kind == Kind::Military ? JunkColor::Military
                                                 : JunkColor::School;
    v[static_cast<size_t>(chosen)].color = c;
    auto& list = kind == Kind::Police     ? level.policeCarIndex
                 : kind == Kind::Military ? level.militaryIndex
                                          : level.schoolIndex;
    const std::vector<int32_t> at = Schedule(chosen, BusTypeRows(body).value_or(0), 1);
    list.assign(at.begin(), at.end());
    return chosen;
  }

  /// Two vehicles at the introduction, one or two later.
  int PlaceMultiDirection(bool intro) {
    int chosen = -1;
    const int count = intro ? 2 : std::uniform_int_distribution<int>(1, 2)(rng);
    for (int k = 0; k < count; ++k)
      if (int i = Pick(std::nullopt, 0, 99); i >= 0) {
        level.busMultiDirectionIndexList.push_back(i);
        chosen = i;
      }
    std::sort(level.busMultiDirectionIndexList.begin(), level.busMultiDirectionIndexList.end());
    return chosen;
  }

  /// A bus whose upper deck takes another normal colour of the level.
  int PlaceDoubleDecker() {
    const int chosen = Pick(BusType::Bus, 0, 99);
    if (chosen < 0) return -1;
    const JunkColor first = v[static_cast<size_t>(chosen)].color;
    std::vector<JunkColor> others;
    for (const BusPosData& b : v)
      if (IsNormalColor(b.color) && b.color != first &&
          std::find(others.begin(), others.end(), b.color) == others.end())
        others.push_back(b.color);
    const JunkColor second =
        others.empty() ? first : others[std::uniform_int_distribution<size_t>(0, others.size() - 1)(rng)];
    level.doubleDeckDataList.push_back({chosen, first, second});
    return chosen;
  }

  /// The key vehicle (free at the introduction), then its lock: a vehicle later in the dig order
  /// that does not block the key. Pairs use the next free key number.
  int PlaceKey(bool intro) {
    const int chosen = Pick(std::nullopt, 0, intro ? 0 : 99);
    if (chosen < 0) return -1;
    std::vector<int> locks;
    for (int i = chosen + 1; i < n; ++i) {
      const BusPosData& b = v[static_cast<size_t>(i)];
      const auto& behind = b.backTrackList;
      if (claimed.count(i) || !IsNormalColor(b.color)) continue;
      if (std::find(behind.begin(), behind.end(), chosen) != behind.end()) continue;
      locks.push_back(i);
    }
    if (locks.empty()) return -1;
    const int lock = locks[std::uniform_int_distribution<size_t>(0, locks.size() - 1)(rng)];
    claimed.insert(lock);
    const int pair = static_cast<int>(level.keyDatas.size()) / 2;  // 0 ... 3
    level.keyDatas.push_back({chosen, static_cast<KeyType>(1 + 2 * pair)});
    level.keyDatas.push_back({lock, static_cast<KeyType>(2 + 2 * pair)});
    return chosen;
  }

  /// A tower and the vehicle right behind it facing the same way, whose other blockers all block
  /// the tower too (the tower free at the introduction).
  int PlaceRope(bool intro) {
    std::vector<std::pair<int, int>> pairs;
    for (int t = 0; t < n; ++t) {
      const BusPosData& tower = v[static_cast<size_t>(t)];
      if (claimed.count(t) || !IsNormalColor(tower.color) || (intro && tower.weight != 0)) continue;
      for (int f = 0; f < n; ++f) {
        const BusPosData& towed = v[static_cast<size_t>(f)];
        if (f == t || claimed.count(f) || !IsNormalColor(towed.color)) continue;
        if (std::abs(towed.rotation.y - tower.rotation.y) > 1e-4f ||
            std::abs(towed.rotation.w - tower.rotation.w) > 1e-4f)
          continue;
        const auto& by = towed.nodeIndexList;
        if (std::find(by.begin(), by.end(), t) == by.end()) continue;
        bool covered = true;
        for (int u : by)
          if (u != t &&
              std::find(tower.nodeIndexList.begin(), tower.nodeIndexList.end(), u) == tower.nodeIndexList.end())
            covered = false;
        if (covered && (!intro || by.size() == 1)) pairs.emplace_back(t, f);
      }
    }
    if (pairs.empty()) return -1;
    const auto [t, f] = pairs[std::uniform_int_distribution<size_t>(0, pairs.size() - 1)(rng)];
    claimed.insert(t);
    claimed.insert(f);
    level.itemRopeDatas.push_back({t, f});
    return t;
  }

  /// One vehicle under a mould (free at the introduction). A count mould opens after 2-3
  /// move-outs (2-5 later), a colour mould after 2-3 of another colour of the level, a key mould
  /// when its key, a free vehicle, has left; the validator's elimination refuses a count the board
  /// cannot reach.
  int PlaceMould(Kind kind, bool intro) {
    const int chosen = Pick(std::nullopt, 0, intro ? 0 : 99);
    if (chosen < 0) return -1;
    int key = -1;
    if (kind == Kind::KeyMould && (key = Pick(std::nullopt, 0, 0)) < 0) return -1;
    std::vector<JunkColor> targets;
    for (const BusPosData& b : v)
      if (IsNormalColor(b.color) && b.color != v[static_cast<size_t>(chosen)].color &&
          std::find(targets.begin(), targets.end(), b.color) == targets.end())
        targets.push_back(b.color);
    if (kind == Kind::ColourMould && targets.empty()) return -1;
    const BusPosData& b = v[static_cast<size_t>(chosen)];
    const float s = level.scaleFactor;
    const float yaw = 2.0f * std::atan2(b.rotation.y, b.rotation.w) * 180.0f / engine::Mathf::PI;
    ItemMoldData m;
    m.itemMoldType = kind == Kind::CountMould ? ItemMoldType::RequireNumberOfCar
                     : kind == Kind::KeyMould ? ItemMoldType::RequireKey
                                              : ItemMoldType::RequireNumberOfColor;
    m.indexList = {chosen};
    if (kind == Kind::KeyMould) {
      m.keyIndexList = {key};
      m.numberOfBus = 1;
    } else {
      m.numberOfBus = std::uniform_int_distribution<int>(2, intro || kind == Kind::ColourMould ? 3 : 5)(rng);
    }
    if (kind == Kind::ColourMould)
      m.targetColor = targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(rng)];
    m.coverPosition = engine::Vector3(b.position.x * s, 0, b.position.z * s);
    m.coverRotation = engine::Vector3(0, yaw, 0);
    m.coverScale = engine::Vector3(s, s, s);
    level.itemMoldDataList.push_back(m);
    return chosen;
  }

  /// Two vehicles of one body in two normal colours (both free at the introduction).
  int PlaceColorLink(bool intro) {
    const int chosen = Pick(std::nullopt, 0, intro ? 0 : 99);
    if (chosen < 0) return -1;
    const BusPosData& a = v[static_cast<size_t>(chosen)];
    std::vector<int> partners;
    for (int i = 0; i < n; ++i) {
      const BusPosData& b = v[static_cast<size_t>(i)];
      if (i == chosen || claimed.count(i) || !IsNormalColor(b.color) || b.type != a.type || b.color == a.color)
        continue;
      if (intro && b.weight != 0) continue;
      partners.push_back(i);
    }
    if (partners.empty()) return -1;
    const int partner = partners[std::uniform_int_distribution<size_t>(0, partners.size() - 1)(rng)];
    claimed.insert(partner);
    level.colorLinkDatas.push_back({std::min(chosen, partner), std::max(chosen, partner)});
    return chosen;
  }

  /// Tunnels are placed with the layout (PlaceTunnel); here their vehicles take their colours and
  /// each mouth its pose, kParkDistance behind the front on the front's yaw. Returns the last
  /// tunnel's front.
  int PlaceTunnels() {
    int chosen = -1;
    for (TunnelDataPack& t : level.tunnelDataPacks) {
      const BusPosData& front = v[static_cast<size_t>(t.lockBusIndex)];
      const float yaw = 2.0f * std::atan2(front.rotation.y, front.rotation.w);
      auto round4 = [](float x) { return std::round(x * 1e4f) / 1e4f; };
      t.rotation = front.rotation;
      t.position = engine::Vector3(round4(front.position.x - std::sin(yaw) * BusTunnel::kParkDistance), 0,
                                   round4(front.position.z - std::cos(yaw) * BusTunnel::kParkDistance));
      std::vector<BusType> bodies;
      for (const TunnelBusData& b : t.datas) bodies.push_back(b.busType);
      t.datas.clear();
      for (BusType body : bodies) t.datas.push_back({body, FewestRows(level), false});
      chosen = t.lockBusIndex;
    }
    return chosen;
  }

  /// One vehicle per segment of the scene's slide, Cars at the introduction, Cars and Vans later,
  /// each of the level's colour with the fewest rows so far.
  int PlaceSlide(bool intro) {
    const int segments = BusSlide::cur ? static_cast<int>(BusSlide::cur->anchorPosList.size()) - 1 : kSlideSegments;
    level.busSlideDataList.clear();
    for (int k = 0; k < segments; ++k) {
      const BusType body = intro ? BusType::Car : static_cast<BusType>(std::uniform_int_distribution<int>(0, 1)(rng));
      level.busSlideDataList.push_back({body, FewestRows(level)});
    }
    return segments > 0 ? 0 : -1;
  }

  /// A blocked vehicle (blocked once at the introduction).
  int PlaceAutoMove(bool intro) {
    const int chosen = Pick(std::nullopt, 1, intro ? 1 : 99);
    if (chosen >= 0) level.busAutoMoveIndexList.push_back(chosen);
    return chosen;
  }

  /// A vehicle (free at the introduction) with its leader row scheduled.
  int PlaceLeader(bool intro) {
    const int chosen = Pick(std::nullopt, 0, intro ? 0 : 99);
    if (chosen < 0) return -1;
    // The leader rows come in the order of leaderBusIndex: keep both sorted by row position.
    std::vector<std::pair<int32_t, int32_t>> leaders;
    for (size_t k = 0; k < level.leaderBusIndex.size(); ++k)
      leaders.emplace_back(level.leaderMinionIndex[k], level.leaderBusIndex[k]);
    leaders.emplace_back(Schedule(chosen, 1, 0).front(), chosen);
    std::sort(leaders.begin(), leaders.end());
    level.leaderBusIndex.clear();
    level.leaderMinionIndex.clear();
    for (auto [at, bus] : leaders) {
      level.leaderMinionIndex.push_back(at);
      level.leaderBusIndex.push_back(bus);
    }
    return chosen;
  }
};

/// Places the special kinds on vehicles of the level (dig-ordered, derived), each on a vehicle of
/// its body and a normal colour no other kind claimed. A kind the player meets first here stands
/// free (its tutorial points at it); the timed kinds (fire truck, ambulance) stand at most lightly
/// blocked. Schedules put the rows of a kind about when the dig order reaches its vehicle: the rows
/// of the vehicles before it, a few more, then one row after another. `tutorial` is the vehicle an
/// introduction's tutorial names (-1 for none).
bool AddSpecialKinds(BusLevelSO& level, int assetIndex, const std::vector<Kind>& kinds, std::mt19937& rng,
                     std::set<int>& claimed, int& tutorial, std::string& why) {
  tutorial = -1;
  KindPlacer placer(level, rng, claimed);
  for (Kind kind : kinds) {
    const auto& timeline = TutorialRules::Introductions();
    const auto introduced = std::find_if(timeline.begin(), timeline.end(), [&](const Introduction& i) {
      return i.kind == kind && i.level == assetIndex;
    });
    const bool intro = introduced != timeline.end();
    const int chosen = placer.Place(kind, intro);
    if (chosen < 0) {
      why = fmt::format("no vehicle for a {}",
                        std::find_if(TutorialRules::Introductions().begin(), TutorialRules::Introductions().end(),
                                     [&](const Introduction& i) { return i.kind == kind; })
                            ->name);
      return false;
    }
    if (intro && introduced->vehicleTutorial) tutorial = chosen;
  }
  return true;
}

/// The progression's tutorial entry of `assetIndex` names `vehicle` (none when -1), in memory: the
/// validator reads it; levelgen writes it to the progression file.
void SetTutorialEntry(int assetIndex, int vehicle) {
  LevelDataFragment* p = LevelDataFragment::cur.get();
  if (!p) p = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
  if (!p) return;
  auto& t = p->tutDatas;
  t.erase(
      std::remove_if(t.begin(), t.end(), [&](const LevelDataFragment::TutData& d) { return d.level == assetIndex; }),
      t.end());
  if (vehicle >= 0) {
    t.push_back({assetIndex, vehicle});
    std::sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.level < b.level; });
  }
}

constexpr int kGrayFromIndex = 10;
constexpr int kAnchorsFromIndex = 5;

/// Gray vehicles (their colour shows once their way out is free) from asset index 10: a few
/// blocked ones, one or two on the first levels, up to 2 + class later. Anchors from index 5
/// (none on the clear tutorial's level, whose lift counts as a move-out): 0-3 vehicles, each
/// called once about as many vehicles have moved out as stand before it in the dig order.
void AddGrayAndAnchors(BusLevelSO& level, int assetIndex, std::mt19937& rng, const std::set<int>& claimed) {
  const auto& v = level.busPosDatas;
  const int klass = static_cast<int>(HardnessOfAssetIndex(assetIndex));
  if (assetIndex >= kGrayFromIndex) {
    std::vector<int32_t> blocked;
    for (size_t i = 0; i < v.size(); ++i)
      if (!v[i].nodeIndexList.empty() && !claimed.count(static_cast<int>(i)))
        blocked.push_back(static_cast<int32_t>(i));
    std::shuffle(blocked.begin(), blocked.end(), rng);
    const int most = assetIndex < 30 ? 2 : 2 + klass;
    const int count = std::min(static_cast<int>(blocked.size()), std::uniform_int_distribution<int>(0, most)(rng));
    level.grayBusIndexes.assign(blocked.begin(), blocked.begin() + count);
    std::sort(level.grayBusIndexes.begin(), level.grayBusIndexes.end());
  }
  if (assetIndex >= kAnchorsFromIndex && assetIndex != Config::VipBusTutLevel() && v.size() > 6) {
    const int count = std::uniform_int_distribution<int>(0, 3)(rng);
    std::vector<int32_t> picks;
    for (int a = 0; a < count; ++a) {
      const auto p = std::uniform_int_distribution<int32_t>(4, static_cast<int32_t>(v.size()) - 1)(rng);
      if (std::find(picks.begin(), picks.end(), p) != picks.end() || claimed.count(p)) continue;
      picks.push_back(p);
      level.anchorPoints.push_back({p, std::max(1, p - std::uniform_int_distribution<int32_t>(0, 2)(rng))});
    }
  }
}

/// The slot-pressure lever on the band's body mix: below 0.5 up to 60 % of the Buses' share moves
/// to the Cars (the kinds on a Bus keep a body), above it up to 60 % of the Cars' share moves to
/// the Buses; a band without Buses keeps its mix.
Band WithSlotPressure(Band band, float pressure) {
  if (band.bus <= 0) return band;
  const float p = std::clamp(pressure, 0.0f, 1.0f);
  if (p < 0.5f) {
    const float moved = band.bus * 0.6f * (0.5f - p) * 2;
    band.bus -= moved;
    band.car += moved;
  } else {
    const float moved = band.car * 0.6f * (p - 0.5f) * 2;
    band.car -= moved;
    band.bus += moved;
  }
  return band;
}

}  // namespace

int BandNumberOf(int assetIndex) {
  if (assetIndex <= 0) return 0;
  if (assetIndex <= 3) return 1;
  if (assetIndex == 4) return 2;
  if (assetIndex <= 29) return 3;
  if (assetIndex <= 149) return 4;
  return 5;
}

Band BandFor(int bandNumber, int assetIndex) {
  Band b;
  switch (bandNumber) {
    case 0:
      break;
    case 1:
      b = {10, 16, 0.7f, 0.3f, 0, 0.9f, 0.1f, 0, 3, 3, 2, 1.15f, 1.22f};
      break;
    case 2:
      b = {32, 36, 0.6f, 0.4f, 0, 0.85f, 0.15f, 0, 4, 4, 3, 0.9f, 1.0f};
      break;
    case 3:
      b = {18, 32, 0.5f, 0.35f, 0.15f, 0.75f, 0.2f, 0.05f, 4, 6, 4, 0.95f, 1.1f};
      break;
    case 4:
      b = {28, 45, 0.4f, 0.35f, 0.25f, 0.65f, 0.25f, 0.1f, 5, 8, 6, 0.85f, 1.0f};
      break;
    default:
      b = {30, 50, 0.4f, 0.35f, 0.25f, 0.65f, 0.25f, 0.1f, 6, 9, 8, 0.8f, 1.0f};
      break;
  }
  const int add = static_cast<int>(HardnessOfAssetIndex(assetIndex));
  // The refresh tutorial's level (band 2) stands at a Hard position but plays in the tutorial
  // band: its class adds nothing.
  if (bandNumber > 0 && bandNumber != 2) {
    b.minColours = std::min(b.minColours + add, kPaletteSize);
    b.maxColours = std::min(b.maxColours + add, kPaletteSize);
    b.weightCap += add;
  }
  return b;
}

bool GenerateOnce(int assetIndex, const Band& band, uint32_t seed, const LotGeometry& lot, BusLevelSO& level,
                  std::string& why, float tilt, int* tutorialOut, const Levers& levers) {
  std::mt19937 rng(seed);
  const bool tutorial = assetIndex == 0;
  // The tilt moves the draws to the crowded end of the band (above 0: more vehicles and colours,
  // a smaller fit, more room on the lot) or to its sparse end (below 0).
  const float t = std::clamp(tilt, -1.0f, 1.0f), up = std::max(t, 0.0f), down = std::max(-t, 0.0f);
  auto from = [up](int lo, int hi) { return lo + static_cast<int>(std::lround(up * static_cast<float>(hi - lo))); };
  auto to = [down](int lo, int hi) { return hi - static_cast<int>(std::lround(down * static_cast<float>(hi - lo))); };
  const float scaleRange = band.maxScale - band.minScale;
  float s =
      std::uniform_real_distribution<float>(band.minScale + down * scaleRange, band.maxScale - up * scaleRange)(rng);
  s = std::round(s * 100.0f) / 100.0f;
  const int n = std::uniform_int_distribution<int>(from(band.minVehicles, band.maxVehicles),
                                                   to(band.minVehicles, band.maxVehicles))(rng);
  int k = std::uniform_int_distribution<int>(from(band.minColours, band.maxColours),
                                             to(band.minColours, band.maxColours))(rng);
  ResetFields(level, s);
  const Band mix = WithSlotPressure(band, levers.slotPressure);
  // The tunnel and the slide take ground of their own before the dig order is drawn; the slide's
  // band is kept out of the layout.
  const std::vector<Kind> kinds = KindsFor(assetIndex, levers.mechanics);
  const bool slide = std::find(kinds.begin(), kinds.end(), Kind::Slide) != kinds.end();
  Layout layout(mix, s, rng, lot, slide ? SlideBandTop(lot) : lot.minPoint.z - 1, levers.depth);
  for (const Placed& p : layout.Place(n)) level.busPosDatas.push_back(ToData(p, s));
  // Heaviest vehicles out until every weight is within the cap.
  for (;;) {
    DerivedBlocking d = LevelDerivation::Derive(level, lot);
    if (!d.acyclic()) {
      why = "a blocking cycle";
      return false;
    }
    auto heaviest = std::max_element(d.weight.begin(), d.weight.end());
    if (heaviest == d.weight.end() || *heaviest <= band.weightCap) break;
    level.busPosDatas.erase(level.busPosDatas.begin() + (heaviest - d.weight.begin()));
  }
  if (slide) ClearSlideGround(level, lot);
  if (std::find(kinds.begin(), kinds.end(), Kind::Tunnel) != kinds.end() &&
      !PlaceTunnel(level, lot, rng, IsIntroductionOf(Kind::Tunnel, assetIndex), slide, why))
    return false;
  if (static_cast<int>(level.busPosDatas.size()) < std::max(2, band.minVehicles * 3 / 4)) {
    why = fmt::format("{} vehicles fit, wanted {}", level.busPosDatas.size(), n);
    return false;
  }
  Reorder(level, DigOrder(LevelDerivation::Derive(level, lot), rng));
  LevelDerivation::WriteDerived(level, lot, assetIndex);
  if (assetIndex == Config::SwapCarTutLevel()) PrepareRefreshVehicle(level, lot, assetIndex);
  k = std::min(k, static_cast<int>(level.busPosDatas.size()) / 2);
  // The order lever: every colour of the level in each window of the dig order at 0, 2 at 1.
  const int windowColours =
      std::clamp(k - static_cast<int>(std::lround(std::clamp(levers.order, 0.0f, 1.0f) * static_cast<float>(k - 2))),
                 std::min(k, 2), k);
  bool coloured = false;
  for (int attempt = 0; attempt < 20 && !coloured; ++attempt) coloured = Colour(level, k, windowColours, rng, tutorial);
  if (!coloured) {
    why = "no colouring met the balance rules";
    return false;
  }
  std::set<int> claimed;
  for (const TunnelDataPack& t : level.tunnelDataPacks) claimed.insert(t.lockBusIndex);
  int tutorialVehicle = -1;
  if (!AddSpecialKinds(level, assetIndex, kinds, rng, claimed, tutorialVehicle, why)) return false;
  // A kind that recolours its vehicle must leave every normal colour two vehicles or more.
  std::map<JunkColor, int> normal;
  for (const BusPosData& b : level.busPosDatas)
    if (IsNormalColor(b.color)) ++normal[b.color];
  for (const auto& [c, count] : normal)
    if (count < 2 && !tutorial) {
      why = "a special kind left a colour a single vehicle";
      return false;
    }
  LevelDerivation::WriteDerived(level, lot, assetIndex);  // a double-decker's rows
  SetTutorialEntry(assetIndex, tutorialVehicle);
  if (tutorialOut) *tutorialOut = tutorialVehicle;
  AddGrayAndAnchors(level, assetIndex, rng, claimed);
  ValidationContext ctx;
  ctx.playRules = true;
  ctx.lot = lot;
  ctx.assetIndex = assetIndex;
  ctx.playerLevel = assetIndex;
  ctx.dictionary = engine::Resources::Load<MapDictionary>("maps/MapDictionary");
  LevelReport report = LevelValidator::Validate(level, ctx);
  if (!report.ok()) {
    why = report.Errors();
    return false;
  }
  for (const LevelIssue& issue : report.issues)
    if (!issue.error) {  // shipped files carry no warnings either (two kinds on one row position)
      why = "warning: " + issue.what;
      return false;
    }
  return true;
}

GenerateResult Generate(const GenerateOptions& options, const LotGeometry& lot, BusLevelSO& level) {
  GenerateResult r;
  const int bandNumber = options.band >= 0 ? options.band : BandNumberOf(options.assetIndex);
  const Band band = BandFor(bandNumber, options.assetIndex);
  const float difficulty = options.difficulty >= 0 ? options.difficulty : DifficultyFor(options.assetIndex);
  Levers given = options.levers;
  if (given.mechanics < 0 && options.difficulty < 0) given.mechanics = MechanicsFor(options.assetIndex);
  const Levers levers = LeversFor(difficulty, given);
  const float tilt = options.tilt >= -1 ? options.tilt : TiltFor(options.assetIndex, difficulty);
  for (int attempt = 0; attempt < std::max(1, options.attempts); ++attempt) {
    const uint32_t seed = options.seed + static_cast<uint32_t>(attempt) * 7919u;
    r.attempts = attempt + 1;
    const bool made = GenerateOnce(options.assetIndex, band, seed, lot, level, r.why, tilt, &r.tutorialVehicle, levers);
    if (std::getenv("VELORIM_LEVELGEN_TRACE")) std::fprintf(stderr, "seed %u: %s\n", seed, made ? "ok" : r.why.c_str());
    if (made) {
      r.ok = true;
      r.seed = seed;
      r.why.clear();
      return r;
    }
  }
  return r;
}

}  // namespace velorim::levelgen
