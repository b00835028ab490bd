/*
 * Hands out vehicles and passengers for a board and takes them back into pools, so that later
 * requests reuse them before a template is copied. GetBus and GetSpecialBus choose a pool and
 * template, let Take produce a posed, active vehicle, then set its state and call OnInit;
 * GetMinion follows a similar path for passengers. Push hides an object and pools it but leaves it
 * in its active list. RecallAll depends on that: it walks the active lists, pushes what they hold,
 * and only then empties them.
 */
#include "board/level/JunkPile.h"

#include <algorithm>

#include "board/LevelDataFragment.h"
#include "board/items/BusSlide.h"
#include "board/level/JunkColorHelper.h"
#include "board/vehicles/Bus.h"
#include "passengers/AnimMeshPlayer.h"
#include "passengers/Minion.h"
#include "passengers/TrafficRecord.h"

namespace Game::Scripts::Bus {

using engine::Debug;

// Shares the selection in PoolOf. Casting const away is valid because this overload runs on a
// non-const object that owns the pools.
std::vector<engine::Ref<Bus>>* JunkPile::Pool(JunkColor color, BusType type) {
  return const_cast<std::vector<engine::Ref<Bus>>*>(std::as_const(*this).PoolOf(color, type));
}

// The colour is tested before the body, so a School vehicle goes to schoolPool whatever its type.
// Leader colours are not special and fall through to the body: LeaderRed (101) with Van gives
// vanPool.
const std::vector<engine::Ref<Bus>>* JunkPile::PoolOf(JunkColor color, BusType type) const {
  switch (color) {
    case JunkColor::Ambulance:
      return &ambulancePool;
    case JunkColor::PoliceCar:
      return &policePool;
    case JunkColor::FireTruck:
      return &fireTruckPool;
    case JunkColor::VipProMax:
      return &vipProMaxPool;
    case JunkColor::Military:
      return &militaryPool;
    case JunkColor::School:
      return &schoolPool;
    default:
      break;
  }
  if (IsSpecialType(color)) return nullptr;
  switch (type) {
    case BusType::Car:
      return &carPool;
    case BusType::Van:
      return &vanPool;
    case BusType::Bus:
      return &busPool;
  }
  return nullptr;
}

// The unsigned cast turns a negative colour into a huge index, so one comparison rejects both
// ends. Leader colours start at index 100 and find a material only if the list is that long.
engine::Material* JunkPile::MatOf(const std::vector<engine::Ref<engine::Material>>& mats, JunkColor c) const {
  auto i = static_cast<size_t>(static_cast<uint32_t>(c));
  return i < mats.size() ? mats[i].get() : nullptr;
}

// A null material leaves the current one in place, so a failed MatOf lookup changes nothing
// visible.
void JunkPile::SetMaterial(Bus* bus, engine::Material* m) {
  if (!m) return;
  for (auto& r : bus->mainColorRend)
    if (r) r->setSharedMaterial(m);
}

// Pops from the back until it finds a non-null entry, dropping null ones on the way, and copies
// the template only when the pool runs out. The result is null only if there is no template or
// copying fails.
Bus* JunkPile::Take(std::vector<engine::Ref<Bus>>& pool, const engine::Ref<Bus>& prefab,
                    const engine::Vector3& position, const engine::Quaternion& rotation) {
  Bus* bus = nullptr;
  while (!bus && !pool.empty()) {
    bus = pool.back().get();
    pool.pop_back();
  }
  if (!bus) {
    if (!prefab) return nullptr;
    bus = engine::Instantiate(prefab.get());
    if (!bus) return nullptr;
  }
  // A pooled vehicle may still have a parent, so it is detached before the world pose is set.
  bus->transform()->SetParent(nullptr);
  bus->transform()->SetPositionAndRotation(position, rotation);
  bus->gameObject()->SetActive(true);
  return bus;
}

Bus* JunkPile::GetBus(BusType type, JunkColor color, const engine::Vector3& position,
                      const engine::Quaternion& rotation) {
  const engine::Ref<Bus>* prefab = nullptr;
  switch (type) {
    case BusType::Car:
      prefab = &carPrefab;
      break;
    case BusType::Van:
      prefab = &vanPrefab;
      break;
    case BusType::Bus:
      prefab = &busPrefab;
      break;
  }
  if (!prefab) {
    Debug::LogErrorFormat("[JunkPile] GetBus: {} is not a vehicle body", static_cast<int32_t>(type));
    return nullptr;
  }
  // Blue stands for any plain colour here and makes PoolOf choose by body. The switch above has
  // already rejected other body values, so the pool pointer is not null.
  Bus* bus = Take(*Pool(JunkColor::Blue, type), *prefab, position, rotation);
  if (!bus) return nullptr;
  SetMaterial(bus, MatOf(busMats, color));
  bus->color = color;
  bus->IsPushed = false;
  // Push leaves IsInActiveList set, so a vehicle pooled and reused on the same board is not listed
  // twice.
  if (!bus->IsInActiveList) {
    activeBuses.push_back(bus);
    bus->IsInActiveList = true;
  }
  if (IsRenameStuff) {
    bus->gameObject()->name = std::string(EnumName(type));
    const auto& kids = bus->gameObject()->children();
    if (!kids.empty()) kids.front()->name = std::string(EnumName(color));
  }
  bus->OnInit();
  return bus;
}

Bus* JunkPile::GetSpecialBus(JunkColor color, const engine::Vector3& position, const engine::Quaternion& rotation) {
  const engine::Ref<Bus>* prefab = nullptr;
  switch (color) {
    case JunkColor::Ambulance:
      prefab = &ambulancePrefabs;
      break;
    case JunkColor::PoliceCar:
      prefab = &policePrefab;
      break;
    case JunkColor::FireTruck:
      prefab = &fireTruckPrefab;
      break;
    case JunkColor::VipProMax:
      prefab = &vipProMaxPrefab;
      break;
    case JunkColor::Military:
      prefab = &militaryPrefab;
      break;
    case JunkColor::School:
      prefab = &schoolPrefab;
      break;
    default:
      return nullptr;
  }
  // The colour alone selects the pool for these six kinds; the Car argument has no effect.
  Bus* bus = Take(*Pool(color, BusType::Car), *prefab, position, rotation);
  if (!bus) return nullptr;
  bus->color = color;
  bus->IsPushed = false;
  if (!bus->IsInActiveList) {
    activeBuses.push_back(bus);
    bus->IsInActiveList = true;
  }
  bus->OnInit();
  return bus;
}

void JunkPile::Push(Bus* bus, bool isRecordCheck) {
  if (!bus) return;
  bus->gameObject()->SetActive(false);
  // A recorded vehicle is hidden but keeps IsPushed clear, so a later Push can still pool it.
  if (isRecordCheck && TrafficRecord::cur && TrafficRecord::cur->IsBusRecorded(bus)) return;
  if (bus->IsPushed) return;
  // Set even when the colour has no pool, so the release steps below run once per use. The pool
  // comes from the vehicle's current colour and body.
  bus->IsPushed = true;
  if (auto* pool = Pool(bus->color, bus->busType)) pool->push_back(bus);
  bus->OnPush();
  bus->RemoveLeaderTag();
}

void JunkPile::ChangeColor(Bus* bus, JunkColor color) {
  bus->color = color;
  SetMaterial(bus, MatOf(busMats, color));
}

void JunkPile::ChangeToRainBow(Bus* bus, JunkColor color) {
  if (auto* m = MatOf(busRainbowMats, color); m && !bus->mainColorRend.empty() && bus->mainColorRend[0])
    bus->mainColorRend[0]->setSharedMaterial(m);
}

void JunkPile::ChangeToGray(Bus* bus, JunkColor color) {
  engine::Material* source = MatOf(busGrayMats, color);
  if (!source) return;
  // The vehicle gets its own copy, so changing "_Float" on it leaves the shared gray material and
  // other vehicles untouched. CurrentGrayMat keeps the copy reachable.
  engine::Material* m = engine::Material::Instantiate(*source);
  bus->CurrentGrayMat = m;
  SetMaterial(bus, m);
  m->SetFloat("_Float", 0);
}

void JunkPile::ChangeMaterial(Bus* bus, engine::Material* material) { SetMaterial(bus, material); }

// White is the fallback for a colour outside the list, negative numbers included.
engine::Color JunkPile::GetColor(JunkColor color) const {
  auto i = static_cast<size_t>(static_cast<uint32_t>(color));
  return i < junkColorList.size() ? junkColorList[i] : engine::Color::white();
}

void JunkPile::RecallAll() {
  for (auto& b : activeBuses)
    if (b) {
      // Passing false skips the traffic record check, so recorded vehicles are pooled too.
      // Vehicles already pushed are not pooled again.
      Push(b.get(), false);
      // The flag must be cleared along with the list; otherwise the next GetBus would leave the
      // vehicle out of activeBuses and a later recall would miss it.
      b->IsInActiveList = false;
    }
  for (auto& m : activeMinions)
    if (m) {
      Push(m.get());
      m->IsInActiveList = false;
    }
  RecallTunnelsAndLinks();
  RecallFresh();
  RecallItemMolds();
  RecallRopes();
  activeBuses.clear();
  activeMinions.clear();
  // The slide's vehicles are back in their pools; the belt hides and stops with them.
  if (BusSlide* slide = BusSlide::cur.get()) {
    slide->SetActive(false);
    slide->ClearSlide();
  }
}

// ---- passengers ----

namespace {
// The animation flag of a colour: 1..6 for the special kinds 11..16, 0 for normal and leader
// colours; -1 for 17..99, which no passenger has.
int AnimFlagOf(JunkColor c) {
  auto v = static_cast<int32_t>(c);
  if (v >= 11 && v <= 16) return v - 10;
  if (JunkPile::IsSpecialType(c)) return -1;
  return 0;
}
}  // namespace

// Leaders share the materials of their base colour: 103 uses row 3, while Color_ still stores 103.
// The row is copied before the move, so the grid keeps its own handles.
void JunkPile::SetMinionColor(Minion* minion, JunkColor color) {
  auto row = static_cast<size_t>(static_cast<uint32_t>(JunkColorHelper::ConvertFromLeader(color)));
  if (minion->rend && row < minionMats.size()) {
    std::vector<engine::Ref<engine::Material>> mats = minionMats[row];
    minion->rend->sharedMaterials = std::move(mats);
  }
  minion->Color_ = color;
}

Minion* JunkPile::GetMinion(JunkColor junkColor) {
  // Checked before the pool is touched, so a rejected colour does not take a passenger out of it.
  int flag = AnimFlagOf(junkColor);
  if (flag < 0) {
    Debug::LogErrorFormat("[JunkPile] GetMinion: {} is not a passenger colour", static_cast<int32_t>(junkColor));
    return nullptr;
  }
  Minion* minion = nullptr;
  if (!minionPool.empty()) {
    minion = minionPool.back().get();
    minionPool.pop_back();
  }
  if (!minion) {
    if (!minionPrefab) return nullptr;
    minion = engine::Instantiate(minionPrefab.get());
    if (!minion) return nullptr;
    // Only newly made passengers are added here; reused ones were recorded when they were created.
    cachedMinions.emplace_back(minion);
  }
  minion->transform()->SetParent(nullptr);
  minion->gameObject()->SetActive(true);
  SetMinionColor(minion, junkColor);
  minion->IsPushed = false;
  if (minion->anim) minion->anim->animFlag = flag;
  if (!minion->IsInActiveList) {
    activeMinions.emplace_back(minion);
    minion->IsInActiveList = true;
  }
  minion->OnInit();
  // The leader tag is added after OnInit, and Push removes it, so a pooled passenger does not
  // carry it into its next use.
  if (IsLeaderColor(junkColor)) minion->SetLeader();
  if (IsRenameStuff) {
    const auto& kids = minion->gameObject()->children();
    if (!kids.empty()) kids.front()->name = std::string(EnumName(junkColor));
  }
  return minion;
}

void JunkPile::ChangeColor(Minion* minion, JunkColor color) {
  if (!minion) return;
  int flag = AnimFlagOf(color);
  if (flag < 0) {
    Debug::LogErrorFormat("[JunkPile] ChangeColor: {} is not a passenger colour", static_cast<int32_t>(color));
    return;
  }
  SetMinionColor(minion, color);
  if (minion->anim) minion->anim->animFlag = flag;
  if (IsLeaderColor(color))
    minion->SetLeader();
  else
    minion->RemoveLeaderTag();
}

void JunkPile::Push(Minion* minion) {
  // IsPushed guards against pooling the same passenger twice, which would let GetMinion hand it
  // out to two callers.
  if (!minion || minion->IsPushed) return;
  minion->IsPushed = true;
  minion->gameObject()->SetActive(false);
  minion->transform()->SetParent(transform(), true);
  minion->CurrentMoveToBusTween.Kill();
  minion->RemoveLeaderTag();
  // The row and target vehicle belong to the finished use and must not follow the passenger into
  // the next one.
  minion->currentRow = nullptr;
  minion->targetBus = nullptr;
  minionPool.emplace_back(minion);
}

// Both bounds are inclusive and the rows cover 0 to 97 without gaps: level 12 falls in 11..13 and
// gives 1.22, level 68 gives 1.09. Levels above 97 give 1.0 and negative ones 1.22.
float JunkPile::GetScaleFactor(int L) {
  struct Row {
    int from, to;
    float scale;
  };
  static constexpr Row kTable[] = {
      {0, 3, 1.22f},   {4, 4, 1.1f},    {5, 9, 1.22f},   {10, 10, 1.15f}, {11, 13, 1.22f}, {14, 14, 1.05f},
      {15, 15, 1.2f},  {16, 16, 1.15f}, {17, 17, 1.1f},  {18, 19, 1.2f},  {20, 21, 1.15f}, {22, 22, 1.05f},
      {23, 23, 1.15f}, {24, 24, 1.05f}, {25, 25, 1.0f},  {26, 26, 1.05f}, {27, 27, 1.1f},  {28, 61, 1.0f},
      {62, 62, 1.05f}, {63, 65, 1.0f},  {66, 66, 1.1f},  {67, 67, 1.0f},  {68, 68, 1.09f}, {69, 70, 1.0f},
      {71, 71, 1.05f}, {72, 94, 1.0f},  {95, 95, 1.05f}, {96, 96, 1.0f},  {97, 97, 1.1f},
  };
  for (const Row& r : kTable)
    if (L >= r.from && L <= r.to) return r.scale;
  return L < 0 ? 1.22f : 1.0f;
}

// Without a current level fragment, level 0 is used, which gives 1.22.
float JunkPile::GetScaleFactor() const {
  return GetScaleFactor(LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : 0);
}

}  // namespace Game::Scripts::Bus
