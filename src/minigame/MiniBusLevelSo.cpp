/*
 * Turns a level record into a board in play, and a board in play back into a record. Loading
 * validates first, then clears what the last attempt left, builds vehicles and turn lines from the
 * pool, hands them to the station and the highway port, and starts the attempt last, once all it
 * reads is in place. Both directions depend on one numbering, main vehicles followed by sub
 * vehicles.
 */
#include "minigame/MiniBusLevelSo.h"

#include "engine/assets/AssetFields.h"
#include "engine/core/Debug.h"
#include "minigame/CanvasGameplayMinigame.h"
#include "minigame/CountryPatrol.h"
#include "minigame/HighwayPort.h"
#include "minigame/MapTurnLine.h"
#include "minigame/MiniBus.h"
#include "minigame/MiniBusLevelValidator.h"
#include "minigame/MiniBusPool.h"
#include "minigame/MiniBusStation.h"
#include "minigame/MiniMapLayouts.h"

using engine::Ref;

bool MiniBusLevelSo::FromJson(const nlohmann::json& j) { return engine::FillAssetFields(j, *this); }

namespace {

// Keeps one entry per record, an empty one where the pool gave no vehicle. Skipping it would shift
// later positions, and blockedIndex would then point at the wrong vehicles.
std::vector<Ref<MiniBus>> TakeBuses(const std::vector<MiniBusPosData>& records, bool isSub) {
  std::vector<Ref<MiniBus>> out;
  MiniBusPool* pool = MiniBusPool::cur.get();
  for (const MiniBusPosData& r : records) {
    MiniBus* bus = pool ? pool->GetBus(r.type, r.color, r.position, r.rotation) : nullptr;
    if (bus) bus->IsForSubLine = isSub;
    out.emplace_back(bus);
  }
  return out;
}

}  // namespace

// Validation comes before the first change, so a refused level leaves `active` and the board as
// they were.
bool MiniBusLevelSo::LoadLevel() {
  if (const MiniMapLayouts* layouts = engine::Resources::Load<MiniMapLayouts>("minigame/maps")) {
    const std::vector<std::string> refusals = MiniBusLevelValidator::Validate(*this, *layouts);
    if (!refusals.empty()) {
      for (const std::string& r : refusals) engine::Debug::LogError(r);
      engine::Debug::LogError("MiniBusLevelSo: level " + name + " refused; nothing is built");
      return false;
    }
  }
  // Set before the rest because CallOfDuty builds the passenger lists from `active`.
  active = this;
  if (HighwayPort::cur) HighwayPort::cur->ResetAll();
  if (MiniBusPool::cur) MiniBusPool::cur->RecallAll();
  std::vector<Ref<MiniBus>> main = TakeBuses(miniBusPosDatas, false);
  std::vector<Ref<MiniBus>> sub = TakeBuses(subMiniBusPosDatas, true);
  std::vector<Ref<MiniBus>> all = main;
  all.insert(all.end(), sub.begin(), sub.end());
  // Blockers are linked in a second pass because a record may name a vehicle further down the
  // list. With 3 main and 2 sub vehicles, i = 4 reads sub record 1.
  for (size_t i = 0; i < all.size(); ++i) {
    const MiniBusPosData& r = i < main.size() ? miniBusPosDatas[i] : subMiniBusPosDatas[i - main.size()];
    if (all[i]) all[i]->BlockedBuses = ConvertToBusList(all, r.blockedIndex);
  }
  std::vector<Ref<MapTurnLine>> turns;
  // These lines must be requested after RecallAll, which destroys every turn line the pool has
  // listed.
  for (const MapTurnLineDataPack& pack : mapTurnLineDatas) {
    MapTurnLine* line = MiniBusPool::cur ? MiniBusPool::cur->GetMapTurnLine() : nullptr;
    if (!line) continue;
    line->transform()->SetPositionAndRotation(pack.position, engine::Quaternion::Euler(pack.rotation));
    turns.emplace_back(line);
  }
  if (HighwayPort::cur) HighwayPort::cur->FetchMapTurnLines(turns);
  if (MiniBusStation* station = MiniBusStation::cur.get()) {
    station->activeBus = main;
    station->groundBus = main;
    station->subActiveBus = sub;
    station->subGroundBus = sub;
    station->movedBusNum = 0;
    station->remainBusNum = static_cast<int32_t>(all.size());
  }
  if (HighwayPort::cur) HighwayPort::cur->FetchMinionsNUm(totalMinionNum);
  if (CountryPatrol::cur) CountryPatrol::cur->InitializeMap();
  if (CanvasGameplayMinigame::cur)
    CanvasGameplayMinigame::cur->CountDownTime(playTime, [] {
      if (CountryPatrol::cur) CountryPatrol::cur->CheckEndGameStatus();
    });
  return true;
}

void MiniBusLevelSo::SaveLevel() {
  MiniBusStation* station = MiniBusStation::cur.get();
  if (!station) return;
  std::vector<Ref<MiniBus>> all = station->activeBus;
  all.insert(all.end(), station->subActiveBus.begin(), station->subActiveBus.end());
  auto records = [&all](const std::vector<Ref<MiniBus>>& list) {
    std::vector<MiniBusPosData> out;
    for (const auto& bus : list) {
      if (!bus) continue;
      MiniBusPosData d;
      d.color = bus->color;
      d.type = bus->busType;
      d.position = bus->transform()->position();
      d.rotation = bus->transform()->rotation();
      // A blocker that has already been dropped from the active lists is not found in `all`, so it
      // gets no index.
      d.blockedIndex = ConvertToIndexList(all, bus->BlockedBuses);
      out.push_back(std::move(d));
    }
    return out;
  };
  miniBusPosDatas = records(station->activeBus);
  subMiniBusPosDatas = records(station->subActiveBus);
  mapTurnLineDatas.clear();
  if (!HighwayPort::cur) return;
  // The call below receives a copy of the port's list, not the list itself.
  std::vector<Ref<MapTurnLine>> added = HighwayPort::cur->mapTurnLines;
  HighwayPort::cur->DisposeDefaultTurnLine(added);
  for (const auto& line : added)
    if (line) mapTurnLineDatas.push_back({line->transform()->position(), line->transform()->eulerAngles()});
}
