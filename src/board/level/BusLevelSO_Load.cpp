// BusLevelSO::LoadLevel: one level asset into a playable board, in the order the board's parts
// rely on. The file is validated first: a refused file is logged, the previous board is cleared
// and nothing of the new one is built.
//
// Key to the numbered steps of LoadLevel (the numbers stand at the end of their lines):
//  1 this asset becomes BusLevelSO::active          18 multi-direction vehicles cast their blockers
//  2 the lot's hardness from the asset index        19 the fresh kinds leave the ground list
//  3 a working copy of the vehicle records          20 leader vehicles turned, lot flag set
//  4 the previous board cleared                     21 keys and locks handed out
//  5 the map layout for the player's level          22 tow ropes between towing and towed vehicles
//  6 the pile's scale factor (the fit or its own)   23 colour links
//  7 the lot's presence flags cleared               24 special vehicles: counts, presence flags,
//  8 working copies of the tunnels and the slide       off the ground list
//  9 the colour cast, from the ads threshold level  25 grey vehicles
// 10 one vehicle a record from the pile, weighted   26 tunnels (their passengers leave the count)
// 11 multi-direction vehicles replace plain ones    27 the slide
// 12 double-deckers replace plain ones              28 the station's anchor points, weight config
// 13 auto-move vehicles replace plain ones, revving 29 the difficulty nerf flag
// 14 each vehicle's next and back-track lists       30 the map settings (SettingMap)
// 15 moulds                                         31 the passengers to feed, tunnels' cut off
// 16 the station's active and ground lists          32 the lot's special-vehicle indexes
// 17 one physics step, so casts see the board       33 the station's super-level colour mix
//                                                   34 the dispatch centre starts on the new map
#include <algorithm>
#include <cmath>

#include "board/LevelDataFragment.h"
#include "board/PlayerRecordDataFragment.h"
#include "board/items/BusSlide.h"
#include "board/level/BusLevelSO.h"
#include "board/level/BusLevelSO_LoadItemsA.h"
#include "board/level/JunkPile.h"
#include "board/level/LevelValidator.h"
#include "board/level/MapLoader.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "board/vehicles/BusAmbulance.h"
#include "board/vehicles/BusAutoMove.h"
#include "board/vehicles/BusDoubleDecker.h"
#include "board/vehicles/BusMultiDirection.h"
#include "engine/core/Debug.h"
#include "framework/ExtensionMethodUltimate.h"
#include "monetisation/AdsManager.h"
#include "passengers/BusStation.h"
#include "passengers/Conveyor.h"
#include "passengers/LineupArea.h"
#include "passengers/TrafficRecord.h"
#include "passengers/TransportCenter.h"
#include "shell/GrandManager.h"

namespace Game::Scripts::Bus {

using engine::Debug;

namespace {

int PlayerLevel() { return LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : 0; }
int AssetIndex() { return LevelDataFragment::cur ? LevelDataFragment::cur->GetLevelIndex() : 0; }

void ClearBoard() {
  if (JunkPile::ins) JunkPile::ins->RecallAll();
  if (TrafficRecord::cur) TrafficRecord::cur->Clear();
  if (ParkingLot::cur) ParkingLot::cur->ResetAll();
  if (BusStation* s = BusStation::cur.get()) {
    s->activeBus.clear();
    s->groundBus.clear();
    s->GrayBuses.clear();
    s->anchorPoints.clear();
    s->activeTunnels.clear();
  }
  if (TransportCenter::cur) TransportCenter::cur->IsGamePlaying = false;
}

// The two map callbacks, made once: a new map recalls rows and trays, the same map rows only.
void RecallRows(bool recallTrays) {
  if (LineupArea::cur) LineupArea::cur->RecallAll(recallTrays);
  if (Conveyor::cur) Conveyor::cur->RecallAll(recallTrays);
}
const MapLoader::Callback& OnNewMap() {
  static const MapLoader::Callback cb = [] { RecallRows(true); };
  return cb;
}
const MapLoader::Callback& OnSameMap() {
  static const MapLoader::Callback cb = [] { RecallRows(false); };
  return cb;
}

}  // namespace

std::vector<AnchorPoint> BusLevelSO::GetAnchorPoints() const {
  std::vector<AnchorPoint> pairs;
  const auto& active = BusStation::cur->activeBus;
  for (const AnchorPointData& a : anchorPoints)
    if (a.busIndex >= 0 && a.busIndex < static_cast<int>(active.size()))
      pairs.push_back({active[static_cast<size_t>(a.busIndex)], a.anchorPoint});
  if (BusSlide* slide = BusSlide::cur.get())
    for (const AnchorPointData& a : busSlideAnchorPoints)
      if (a.busIndex >= 0 && a.busIndex < static_cast<int>(slide->busList.size()))
        pairs.push_back({slide->busList[static_cast<size_t>(a.busIndex)], a.anchorPoint});
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const AnchorPoint& a, const AnchorPoint& b) { return a.anchorPoint < b.anchorPoint; });
  int k = GetTruncateNumber();
  pairs.erase(pairs.begin(), pairs.begin() + std::min<size_t>(static_cast<size_t>(std::max(k, 0)), pairs.size()));
  return pairs;
}

int BusLevelSO::GetTruncateNumber() const {
  const int current = static_cast<int>(anchorPoints.size());
  const int trigger = CampaignTriggerNumber();
  const bool iap = GrandManager::ins && GrandManager::ins->IsIapCamp();
  LevelDataFragment* levels = LevelDataFragment::cur.get();
  PlayerRecordDataFragment* records = PlayerRecordDataFragment::cur.get();
  if (!iap && levels) {
    const auto& listed = levels->GetTriggerTruncateConfigData().triggerTruncateLevels;
    if (std::find(listed.begin(), listed.end(), AssetIndex()) != listed.end()) {
      const float f = levels->GetTriggerPercentAfterHardnessPenalty(0);
      const int kept = KeptAfterPenalty(f, trigger);
      Debug::LogFormat("HARDNESS PENALTY {} {} {} {}", levels->gameData.hardnessPenaltyCount, f, trigger, kept);
      if (records) records->SetPreAndPostTriggerNum(std::max(trigger, 0), std::max(kept, 0));
      return static_cast<int>(std::max<int64_t>(int64_t{current} - kept, 0));
    }
  }
  if (records) records->SetPreAndPostTriggerNum(trigger, trigger);
  return static_cast<int>(std::max<int64_t>(int64_t{current} - trigger, 0));
}

HighWeightConfig BusLevelSO::GetHighWeightConfig() const {
  HighWeightConfig remote;
  if (GrandManager::ins && GrandManager::ins->TryGetHighWeightConfig(AssetIndex(), remote)) return remote;
  return highWeightConfig;
}

bool BusLevelSO::GetTriggerNerfUser() const {
  return GrandManager::ins && GrandManager::ins->TryGetTriggerNerfUser(AssetIndex());
}

void BusLevelSO::SettingMap() {
  ParkingLot* lot = ParkingLot::cur.get();
  MapTypeFlags f = MapTypeFlags::Of(mapType);
  lot->isSingleLine = f.isSingleLine;
  lot->isThirdLineOpen = f.isThirdLineOpen;
  lot->isBarrier = f.isBarrier;
  lot->isCountMinion = f.isCountMinion;
}

void BusLevelSO::SaveLevel() {
  if (!BusStation::cur) return;
  const auto& all = BusStation::cur->activeBus;
  busPosDatas.clear();
  grayBusIndexes.clear();
  keyDatas.clear();
  for (size_t i = 0; i < all.size(); ++i) {
    const Bus* b = all[i].get();
    if (!b) continue;
    // Slide and tunnel vehicles come after the board's; the slide and the tunnels hold their data.
    if (b->IsSlideBus || b->IsOutOfTunnel) continue;
    BusPosData d;
    d.color = b->color;
    d.type = b->busType;
    d.position = b->transform()->position();
    d.rotation = b->transform()->rotation();
    d.nodeIndexList = ConvertToIndexList(all, b->nextNodeList);
    d.backTrackList = ConvertToIndexList(all, b->backTrackNodeList);
    d.weight = b->Weight;
    busPosDatas.push_back(d);
    if (b->IsGrayBus) grayBusIndexes.push_back(static_cast<int32_t>(i));
    if (b->keyType != KeyType::none) keyDatas.push_back({static_cast<int32_t>(i), b->keyType});
  }
  SaveTunnelsAndSlide();
}

// Steps 11-13: the listed vehicles are replaced by the kinds made fresh for the level (same pose
// and weight); the plain vehicle goes back to its pool. Auto-move vehicles start revving.
bool BusLevelSO::ReplaceFreshKinds(const std::vector<BusPosData>& vehicles, std::vector<engine::Ref<Bus>>& list) const {
  JunkPile* pile = JunkPile::ins.get();
  auto replace = [&](int32_t index, Bus* fresh) {
    auto i = static_cast<size_t>(index);
    if (!fresh) {
      Debug::LogErrorFormat("[BusLevelSO] {}: the factory gave no special kind for vehicle {}", name, index);
      return false;
    }
    fresh->Weight = vehicles[i].weight;
    Bus* plain = list[i].get();
    list[i] = fresh;
    if (plain) pile->Push(plain, false);
    return true;
  };
  for (int32_t i : busMultiDirectionIndexList) {
    const BusPosData& b = vehicles[static_cast<size_t>(i)];
    if (!replace(i, pile->GetBusMultiDirection(b.type, b.color, b.position, b.rotation))) return false;
  }
  for (const DoubleDeckData& d : doubleDeckDataList) {
    const BusPosData& b = vehicles[static_cast<size_t>(d.index)];
    if (!replace(d.index, pile->GetBusDoubleDecker(d.firstDeckColor, d.secondDeckColor, b.position, b.rotation)))
      return false;
  }
  for (int32_t i : busAutoMoveIndexList) {
    const BusPosData& b = vehicles[static_cast<size_t>(i)];
    BusAutoMove* fresh = pile->GetBusAutoMove(b.type, b.color, b.position, b.rotation);
    if (!replace(i, fresh)) return false;
    fresh->BeAggressive();
  }
  return true;
}

// Steps 18-19: the multi-direction vehicles cast their backward blockers (the physics scene is up to
// date); every fresh kind leaves the station's ground list.
void BusLevelSO::TakeFreshKindsOffGround(const std::vector<engine::Ref<Bus>>& list) const {
  BusStation* station = BusStation::cur.get();
  for (int32_t i : busMultiDirectionIndexList)
    if (auto* multi = dynamic_cast<BusMultiDirection*>(list[static_cast<size_t>(i)].get())) {
      multi->GetAdditionalList();
      station->RemoveGround(multi);
    }
  for (const DoubleDeckData& d : doubleDeckDataList)
    if (auto* dd = dynamic_cast<BusDoubleDecker*>(list[static_cast<size_t>(d.index)].get())) station->RemoveGround(dd);
  for (int32_t i : busAutoMoveIndexList)
    if (auto* a = dynamic_cast<BusAutoMove*>(list[static_cast<size_t>(i)].get())) station->RemoveGround(a);
}

bool BusLevelSO::CanLoad(int levelIndex, std::string& errors) const {
  ValidationContext ctx;
  ctx.lot = LotGeometry::FromScene();
  ctx.dictionary = MapLoader::cur ? MapLoader::cur->mapDic : nullptr;
  ctx.assetIndex = levelIndex;
  ctx.playerLevel = PlayerLevel();
  LevelReport report = LevelValidator::Validate(*this, ctx);
  errors = report.Errors();
  return report.ok();
}

bool BusLevelSO::LoadLevel(int levelIndex) {
  if (std::string errors; !CanLoad(levelIndex, errors)) {
    Debug::LogErrorFormat("[BusLevelSO] {} refused, no board built: {}", name, errors);
    ClearBoard();
    return false;
  }
  if (!ParkingLot::cur || !JunkPile::ins || !BusStation::cur || !TransportCenter::cur) {
    Debug::LogErrorFormat("[BusLevelSO] {}: the game scene is not loaded, no board built", name);
    return false;
  }
  ParkingLot* lot = ParkingLot::cur.get();
  JunkPile* pile = JunkPile::ins.get();
  BusStation* station = BusStation::cur.get();

  active = this;                                        // 1
  lot->MapHardness = HardnessOfAssetIndex(levelIndex);  // 2
  std::vector<BusPosData> vehicles = busPosDatas;       // 3
  ClearBoard();                                         // 4
  if (MapLoader::cur)                                   // 5
    MapLoader::cur->LoadMapByType(PlayerLevel() + 1, loopType, OnNewMap(), OnSameMap());
  pile->ScaleFactor = HasFit(scaleSetting) ? scaleSetting.scale : pile->GetScaleFactor();  // 6
  lot->ClearPresenceFlags();                                                               // 7
  std::vector<TunnelDataPack> tunnels = tunnelDataPacks;                                   // 8
  std::vector<SlideBusData> slide = busSlideDataList;
  if (AdsManager::Ins && PlayerLevel() >= AdsManager::Ins->ChangeColorLevelThreshold)  // 9
    CastNewColor(vehicles, tunnels, slide);

  std::vector<engine::Ref<Bus>> list;  // 10
  for (BusPosData& b : vehicles) {
    b.position = ApplyFitTo(scaleSetting, b.position);
    Bus* bus = JunkPile::IsSpecialType(b.color) ? pile->GetSpecialBus(b.color, b.position, b.rotation)
                                                : pile->GetBus(b.type, b.color, b.position, b.rotation);
    if (!bus) {
      Debug::LogErrorFormat("[BusLevelSO] {}: the factory gave no vehicle for a body {} colour {}", name,
                            static_cast<int32_t>(b.type), static_cast<int32_t>(b.color));
      ClearBoard();
      return false;
    }
    bus->Weight = b.weight;
    list.push_back(bus);
  }
  if (!ReplaceFreshKinds(vehicles, list)) {  // 11-13
    ClearBoard();
    return false;
  }
  // Each vehicle is named after its place in the level ("Vehicle 0", ...), so that a script or a
  // test can tap a chosen one; the cheat panel's body-and-colour names win when it asks for them.
  if (!pile->IsRenameStuff)
    for (size_t i = 0; i < list.size(); ++i)
      if (Bus* bus = list[i].get()) bus->gameObject()->name = "Vehicle " + std::to_string(i);
  for (size_t i = 0; i < list.size(); ++i) {  // 14
    list[i]->nextNodeList = ConvertToBusList(list, vehicles[i].nodeIndexList);
    list[i]->backTrackNodeList = ConvertToBusList(list, vehicles[i].backTrackList);
  }
  MoldKeyRopeSteps::BuildMolds(*this, list);  // 15
  station->activeBus = list;                  // 16
  station->groundBus = list;
  ExtensionMethodUltimate::SimulatePhysics();  // 17
  TakeFreshKindsOffGround(list);               // 18-19
  if (!leaderBusIndex.empty()) {               // 20
    lot->IsLeaderBusPresent = true;
    for (int32_t i : leaderBusIndex) list[static_cast<size_t>(i)]->TurnToLeaderBus();
  }
  MoldKeyRopeSteps::BuildKeys(*this, list);   // 21
  MoldKeyRopeSteps::BuildRopes(*this, list);  // 22
  SetUpColorLinks(list);                      // 23
  for (size_t i = 0; i < list.size(); ++i) {  // 24
    Bus* bus = list[i].get();
    auto c = static_cast<int32_t>(bus->color);
    if (c <= 10) continue;
    if (auto* ambulance = dynamic_cast<BusAmbulance*>(bus)) {
      int count = GetAmbulanceNum(static_cast<int>(i));
      ambulance->TargetNum = count > 10 ? count : 10;
      ambulance->SetCount(ambulance->TargetNum);
    }
    lot->IsSpecialCarPresent = true;
    if (bus->color == JunkColor::Ambulance) lot->IsAmbulancePresent = true;
    if (bus->color == JunkColor::School) lot->IsSchoolPresent = true;
    if (bus->color == JunkColor::Military) lot->IsMilitaryPresent = true;
    if (bus->color == JunkColor::PoliceCar) lot->IsPoliceCarPresent = true;
    station->RemoveGround(bus);
  }
  station->GrayBuses = ConvertToBusList(list, grayBusIndexes);  // 25
  for (auto& g : station->GrayBuses) g->TurnToGray();
  const int tunnelCut = SetUpTunnels(tunnels);  // 26 (the station's activeTunnels of step 28)
  SetUpSlide(slide);                            // 27
  station->anchorPoints = GetAnchorPoints();    // 28
  station->highWeightConfig = GetHighWeightConfig();
  bool nerf = triggerNerfUser || GetTriggerNerfUser();  // 29
  lot->SetIsCanTriggerDifficultyAdjuster(nerf);
  station->IsTriggerNerfUser = nerf;
  MoldKeyRopeSteps::CapColorMolds(list, tunnels, slide);  // the board is built: colour moulds capped
  SettingMap();                                           // 30
  lot->FetchMinionsNUm(totalMinionNum - tunnelCut);       // 31
  lot->SetPoliceIndex();                                  // 32
  lot->SetAmbulanceIndex();
  lot->SetMilitaryIndex();
  lot->SetSchoolIndex();
  lot->SetLeaderBusIndex();
  station->IsSuperLevelMixColor = LevelDataFragment::cur && LevelDataFragment::cur->IsThisSuperLevelOrMayBeNot();  // 33
  Debug::LogFormat("LEVEL SUPER: {}", station->IsSuperLevelMixColor);
  std::string anchorsText;
  for (const AnchorPoint& a : station->anchorPoints) anchorsText += std::to_string(a.anchorPoint) + " ";
  Debug::LogFormat("LEVEL INFO {}", anchorsText);
  TransportCenter::cur->InitializeMap();  // 34
  return true;
}

}  // namespace Game::Scripts::Bus
