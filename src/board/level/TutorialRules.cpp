/*
 * Checks a level's data against what the tutorial at its player level and the introduction
 * timeline need, and adds the errors to the caller's LevelReport. Check is the entry: it runs at
 * most one tutorial check, chosen by player level, and then CheckIntroductions with the data
 * Progression finds. That pass walks Introductions, asking VehiclesOf for the vehicles of a kind
 * and Carries for its presence, and then holds the tutDatas entries against the level. The checks
 * go on after an error where they can, so one run can report several.
 */
#include "board/level/TutorialRules.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "board/LevelDataFragment.h"
#include "board/level/Config.h"
#include "board/level/LevelValidator.h"
#include "board/level/MapConfig.h"
#include "engine/assets/Resources.h"

namespace Game::Scripts::Bus::TutorialRules {

namespace {

constexpr int kHandTutorialLevel = 0;
constexpr int kIntroductionAmbulanceCount = 12;  // a gentle first countdown
constexpr int kRefreshVehicle = 29;              // the station's ground list entry the refresh tutorial paints

bool FacesUp(const engine::Quaternion& q) {
  // Yaw only: forward z = cos(theta) = 1 - 2 y^2.
  return 1 - 2 * q.y * q.y > 0.999f;
}

void HandTutorial(const BusLevelSO& level, LevelReport& r) {
  const auto& v = level.busPosDatas;
  if (v.size() > 8) r.Error("hand tutorial: more than 8 vehicles");
  if (v.size() < 4) r.Error("hand tutorial: fewer than 4 vehicles");
  for (size_t i = 0; i < v.size(); ++i) {
    if (!FacesUp(v[i].rotation)) r.Error("hand tutorial: vehicle " + std::to_string(i) + " does not face up");
    if (v[i].weight > 1) r.Error("hand tutorial: vehicle " + std::to_string(i) + " weighs more than 1");
  }
  for (size_t k = 0; k < std::min<size_t>(4, v.size()); ++k) {
    if (!IsNormalColor(v[k].color)) r.Error("hand tutorial: vehicle " + std::to_string(k) + " is not plain");
    // nodeIndexList holds the vehicles in the way of vehicle k, so each entry must lie in 0 to k -
    // 1. Vehicle 0 must therefore have an empty list, and a vehicle naming itself or a negative
    // index is reported as well.
    for (int32_t u : v[k].nodeIndexList)
      if (u < 0 || static_cast<size_t>(u) >= k)
        r.Error("hand tutorial: vehicle " + std::to_string(k) + " is blocked by a later vehicle");
  }
  bool alternates = true;
  // Each vehicle must differ from the one before it and match the one two places back. Pink, Blue,
  // Pink, Blue passes; Pink, Blue, Brown fails at k = 2 because Brown is not vehicle 0's colour.
  for (size_t k = 1; k < std::min<size_t>(4, v.size()); ++k)
    alternates &= v[k].color != v[k - 1].color && (k < 2 || v[k].color == v[k - 2].color);
  if (!alternates) r.Error("hand tutorial: vehicles 0-3 do not alternate two colours");
}

void RefreshTutorial(const BusLevelSO& level, LevelReport& r) {
  const auto& v = level.busPosDatas;
  if (v.size() < 32) r.Error("refresh tutorial: fewer than 32 vehicles");
  for (size_t i = 0; i < v.size(); ++i) {
    if (!IsNormalColor(v[i].color)) r.Error("refresh tutorial: vehicle " + std::to_string(i) + " is not plain");
    if (v[i].color == JunkColor::Brown) r.Error("refresh tutorial: vehicle " + std::to_string(i) + " is Brown");
  }
  // A gray vehicle stays off the station's ground list until it is free, which would shift entry 29.
  if (!level.grayBusIndexes.empty()) r.Error("refresh tutorial: the level has gray vehicles");
  // Entry 29 exists only from 30 vehicles up. Lists of 30 or 31 are already reported as too short
  // but still have that vehicle checked; shorter ones must stop before the index is used.
  if (v.size() <= kRefreshVehicle) return;
  const BusPosData& painted = v[kRefreshVehicle];
  if (painted.type != BusType::Car && painted.type != BusType::Van)
    r.Error("refresh tutorial: vehicle 29 is not a Car or Van");
  if (painted.weight < 2) r.Error("refresh tutorial: vehicle 29 weighs under 2");
  // A twin has the same body type and an empty blocker list. The address comparison keeps vehicle
  // 29 from counting as its own twin.
  const bool freeTwin = std::any_of(v.begin(), v.end(), [&](const BusPosData& b) {
    return b.type == painted.type && b.nodeIndexList.empty() && &b != &painted;
  });
  if (!freeTwin) r.Error("refresh tutorial: no free vehicle of vehicle 29's body");
}

void ClearTutorial(const BusLevelSO& level, LevelReport& r) {
  for (size_t i = 0; i < level.busPosDatas.size(); ++i)
    if (level.busPosDatas[i].color == JunkColor::Pink)
      r.Error("clear tutorial: vehicle " + std::to_string(i) + " is Pink");
  if (!level.anchorPoints.empty()) r.Error("clear tutorial: the level has anchors");
  if (!VehiclesOf(level, Kind::Ambulance).empty()) r.Error("clear tutorial: the level has an ambulance");
}

void SortTutorial(const BusLevelSO& level, const MapConfig* map, LevelReport& r) {
  for (size_t i = 0; i < level.busPosDatas.size(); ++i)
    if (level.busPosDatas[i].color == JunkColor::FireTruck)
      r.Error("sort tutorial: vehicle " + std::to_string(i) + " is a fire truck");
  if (!map) return;
  // Adds the conveyor's trays to the slots of every lineup: 10 trays and two lineups of 3 slots
  // make 16, which just passes.
  int rows = map->conveyor.trayCount;
  for (const LineupMapData& l : map->lineups) rows += l.slotCount;
  if (rows < 16) r.Error("sort tutorial: the map holds under 16 rows");
}

// Only VehiclesOf calls this, from its default branch, which is reached by just the six kinds
// listed here. A new Kind found by a list instead of a colour needs its own case in VehiclesOf, or
// it would be searched for as Blue.
JunkColor ColourOf(Kind kind) {
  switch (kind) {
    case Kind::FireTruck:
      return JunkColor::FireTruck;
    case Kind::Ambulance:
      return JunkColor::Ambulance;
    case Kind::Police:
      return JunkColor::PoliceCar;
    case Kind::Military:
      return JunkColor::Military;
    case Kind::School:
      return JunkColor::School;
    case Kind::Vip:
      return JunkColor::VipProMax;
    default:
      return JunkColor::Blue;  // not a colour kind
  }
}

// Index i must already be within busPosDatas; CheckIntroductions tests the range first. One
// matching source is enough, tried in the order colour, leader or auto-move list, keys, ropes.
bool HasVehicleTutorial(const BusLevelSO& level, int i, bool autoBusLevel) {
  const BusPosData& b = level.busPosDatas[static_cast<size_t>(i)];
  const int32_t c = static_cast<int32_t>(b.color);
  if (c >= 11 && c <= 16) return true;
  auto listed = [i](const auto& list) { return std::find(list.begin(), list.end(), i) != list.end(); };
  if (listed(level.leaderBusIndex) || (autoBusLevel && listed(level.busAutoMoveIndexList))) return true;
  for (const KeyData& k : level.keyDatas)
    if (k.index == i && k.keyType != KeyType::none) return true;
  for (const ItemRopeData& rope : level.itemRopeDatas)
    if (rope.indexXeKeo == i) return true;
  return false;
}

/// The progression asset with the tutorial data: the game's when loaded, else the asset folder's
/// (none in a folder without one).
const LevelDataFragment* Progression() {
  // The loaded asset wins over the file. The existence test comes before Load so that a folder
  // without the file yields null, which makes CheckIntroductions skip its progression checks.
  if (LevelDataFragment::cur) return LevelDataFragment::cur.get();
  if (!std::filesystem::exists(engine::Resources::Root() / "board" / "LevelDataFragment.json")) return nullptr;
  return engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
}

}  // namespace

const std::vector<Introduction>& Introductions() {
  // Built on the first call and shared by later ones, so the returned reference stays valid. The
  // third value decides whether CheckIntroductions demands a tutDatas entry for the kind at its
  // level.
  static const std::vector<Introduction> timeline = {
      {Kind::FireTruck, 13, true, "fire truck"},
      {Kind::Key, 16, true, "key"},
      {Kind::Rope, 21, true, "tow rope"},
      {Kind::Ambulance, 26, true, "ambulance"},
      {Kind::Tunnel, 31, false, "tunnel"},
      {Kind::CountMould, 36, false, "count mould"},
      {Kind::KeyMould, 38, false, "key mould"},
      {Kind::Police, 41, true, "police car"},
      {Kind::ColourMould, 42, false, "colour mould"},
      {Kind::ColorLink, 46, false, "colour link"},
      {Kind::MultiDirection, 51, false, "multi-direction"},
      {Kind::DoubleDecker, 56, false, "double-decker"},
      {Kind::AutoMove, 61, true, "auto-move"},
      {Kind::Slide, 66, false, "slide"},
      {Kind::Military, 71, true, "military vehicle"},
      {Kind::School, 76, true, "school bus"},
      {Kind::Vip, 81, true, "VIP vehicle"},
      {Kind::Leader, 86, true, "leader vehicle"},
  };
  return timeline;
}

// Each kind is read from its own record list, or by vehicle colour in the default branch. Indexes
// outside busPosDatas are dropped without an error, so callers may use the results as subscripts
// directly.
std::vector<int> VehiclesOf(const BusLevelSO& level, Kind kind) {
  std::vector<int> out;
  auto fromList = [&](const auto& list) {
    for (int32_t i : list)
      if (i >= 0 && static_cast<size_t>(i) < level.busPosDatas.size()) out.push_back(i);
  };
  switch (kind) {
    case Kind::MultiDirection:
      fromList(level.busMultiDirectionIndexList);
      break;
    case Kind::AutoMove:
      fromList(level.busAutoMoveIndexList);
      break;
    case Kind::Leader:
      fromList(level.leaderBusIndex);
      break;
    case Kind::Key:
      for (const KeyData& k : level.keyDatas)
        if (IsKey(k.keyType) && k.index >= 0 && static_cast<size_t>(k.index) < level.busPosDatas.size())
          out.push_back(k.index);
      break;
    case Kind::Rope:
      for (const ItemRopeData& r : level.itemRopeDatas)
        if (r.indexXeKeo >= 0 && static_cast<size_t>(r.indexXeKeo) < level.busPosDatas.size())
          out.push_back(r.indexXeKeo);
      break;
    case Kind::CountMould:
    case Kind::KeyMould:
    case Kind::ColourMould: {
      const ItemMoldType type = kind == Kind::CountMould ? ItemMoldType::RequireNumberOfCar
                                : kind == Kind::KeyMould ? ItemMoldType::RequireKey
                                                         : ItemMoldType::RequireNumberOfColor;
      for (const ItemMoldData& m : level.itemMoldDataList)
        if (m.itemMoldType == type) fromList(m.indexList);
      break;
    }
    case Kind::ColorLink:
      for (const ColorLinkData& l : level.colorLinkDatas) fromList(std::vector<int32_t>{l.index, l.subIndex});
      break;
    case Kind::Tunnel:
      for (const TunnelDataPack& t : level.tunnelDataPacks)
        if (t.lockBusIndex >= 0 && static_cast<size_t>(t.lockBusIndex) < level.busPosDatas.size())
          out.push_back(t.lockBusIndex);
      break;
    case Kind::Slide:
      break;
    case Kind::DoubleDecker:
      for (const DoubleDeckData& d : level.doubleDeckDataList)
        if (d.index >= 0 && static_cast<size_t>(d.index) < level.busPosDatas.size()) out.push_back(d.index);
      break;
    default:
      for (size_t i = 0; i < level.busPosDatas.size(); ++i)
        if (level.busPosDatas[i].color == ColourOf(kind)) out.push_back(static_cast<int>(i));
  }
  // std::unique removes only neighbouring duplicates, so the sort must come first. A vehicle in
  // two colour links may arrive as 5, 2, 5 and leaves as 2, 5.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// The tunnel and slide are judged by their own record lists, as VehiclesOf can be empty while they
// are present: it gives nothing for a slide, and nothing for a tunnel whose lockBusIndex names no
// vehicle.
bool Carries(const BusLevelSO& level, Kind kind) {
  if (kind == Kind::Tunnel) return !level.tunnelDataPacks.empty();
  if (kind == Kind::Slide) return !level.busSlideDataList.empty();
  return !VehiclesOf(level, kind).empty();
}

void CheckIntroductions(const BusLevelSO& level, int playerLevel, const LevelDataFragment* progression,
                        LevelReport& r) {
  std::vector<const LevelDataFragment::TutData*> entries;
  if (progression)
    for (const LevelDataFragment::TutData& t : progression->tutDatas)
      if (t.level == playerLevel) entries.push_back(&t);
  for (const Introduction& intro : Introductions()) {
    const std::vector<int> vehicles = VehiclesOf(level, intro.kind);
    const bool carried = Carries(level, intro.kind);
    // A kind is forbidden below its level, required on it and optional above it. A police car is
    // an error at level 40, must be there at 41, and is not looked at by this loop's tests from 42
    // on.
    if (playerLevel < intro.level && carried)
      r.Error(std::string(intro.name) + " before its introduction at level " + std::to_string(intro.level));
    if (playerLevel != intro.level) continue;
    if (!carried) r.Error(std::string("the ") + intro.name + "'s introduction has none");
    if (intro.kind == Kind::Ambulance)
      for (int i : vehicles)
        if (level.GetAmbulanceNum(i) < kIntroductionAmbulanceCount)
          r.Error("the ambulance's introduction counts from under " + std::to_string(kIntroductionAmbulanceCount));
    if (!intro.vehicleTutorial || !progression) continue;
    const bool named = std::any_of(entries.begin(), entries.end(), [&](const LevelDataFragment::TutData* t) {
      return std::find(vehicles.begin(), vehicles.end(), t->index) != vehicles.end();
    });
    if (!named) r.Error(std::string("no tutDatas entry names the ") + intro.name + " of its introduction");
  }
  if (!progression) return;
  const bool autoBusLevel = playerLevel == progression->autoBusTutLevel;
  // The reverse direction: each entry of this level must point at a vehicle that has something to
  // show. The range tests come first in the condition because HasVehicleTutorial indexes
  // busPosDatas without checking.
  for (const LevelDataFragment::TutData* t : entries)
    if (t->index < 0 || static_cast<size_t>(t->index) >= level.busPosDatas.size() ||
        !HasVehicleTutorial(level, t->index, autoBusLevel))
      r.Error("tutDatas: vehicle " + std::to_string(t->index) + " of level " + std::to_string(playerLevel) +
              " has no vehicle tutorial");
  const struct {
    int32_t tutLevel;
    Kind kind;
    const char* name;
  } mechanics[] = {{progression->multiDirTutLevel, Kind::MultiDirection, "multi-direction"},
                   {progression->doubleDeckerTutLevel, Kind::DoubleDecker, "double-decker"},
                   {progression->autoBusTutLevel, Kind::AutoMove, "auto-move"},
                   {progression->itemMoldTutLevel, Kind::CountMould, "mould"},
                   {progression->colorLinkTutLevel, Kind::ColorLink, "colour link"}};
  // The test for a positive level also keeps an unset 0 from matching player level 0, which would
  // demand the unset mechanics in the hand tutorial's level.
  for (const auto& m : mechanics)
    if (m.tutLevel > 0 && playerLevel == m.tutLevel && !Carries(level, m.kind))  // 0: not set
      r.Error(std::string("the ") + m.name + " tutorial's level has none");
}

void Check(const BusLevelSO& level, int playerLevel, const MapConfig* map, LevelReport& report) {
  if (playerLevel == kHandTutorialLevel)
    HandTutorial(level, report);
  else if (playerLevel == Config::SwapCarTutLevel())
    RefreshTutorial(level, report);
  else if (playerLevel == Config::VipBusTutLevel())
    ClearTutorial(level, report);
  else if (playerLevel == Config::SwapMinionTutLevel())
    SortTutorial(level, map, report);
  CheckIntroductions(level, playerLevel, Progression(), report);
}

}  // namespace Game::Scripts::Bus::TutorialRules
