// BusLevelSO: the load steps that build colour links, tunnels and the slide.
#include <algorithm>
#include <string>

#include "board/LevelDataFragment.h"
#include "board/items/BusSlide.h"
#include "board/items/ColorLink.h"
#include "board/level/BusLevelSO.h"
#include "board/level/JunkPile.h"
#include "board/lot/BusTunnel.h"
#include "board/vehicles/Bus.h"
#include "engine/core/Debug.h"
#include "passengers/BusStation.h"
#include "shell/GrandManager.h"

namespace Game::Scripts::Bus {

using engine::Debug;

// Both indices of a record must be valid positions in the list. When the pile yields no link, that
// record is skipped and the rest still get theirs.
void BusLevelSO::SetUpColorLinks(const std::vector<engine::Ref<Bus>>& list) const {
  JunkPile* pile = JunkPile::ins.get();
  for (const ColorLinkData& d : colorLinkDatas) {
    ColorLink* link = pile->GetColorLink();
    if (!link) continue;
    link->Setup(list[static_cast<size_t>(d.index)].get(), list[static_cast<size_t>(d.subIndex)].get());
  }
}

// Trims each pack to the configured vehicle count, places its tunnel and returns the passenger
// rows removed over all tunnels. The caller's packs are changed in place, so later steps see the
// trimmed data.
int BusLevelSO::SetUpTunnels(std::vector<TunnelDataPack>& tunnels) const {
  JunkPile* pile = JunkPile::ins.get();
  BusStation* station = BusStation::cur.get();
  LevelIapTunnelData row;
  if (GrandManager* gm = GrandManager::ins.get()) {
    const int assetIndex = LevelDataFragment::cur ? LevelDataFragment::cur->GetLevelIndex() : 0;
    row = (gm->IsIapCamp() ? gm->GetIapTunnelConfig() : gm->GetNormalTunnelConfig()).GetTunnelData(assetIndex);
  }
  int cut = 0;
  std::vector<engine::Ref<BusTunnel>> made;
  for (size_t t = 0; t < tunnels.size(); ++t) {
    TunnelDataPack& pack = tunnels[t];
    std::vector<TunnelBusData> datas = pack.datas;
    const int length = static_cast<int>(datas.size());
    const int n = row.GetTunnelNum(static_cast<int>(t), length);
    BusTunnel* tunnel = pile->GetTunnel();
    // Clamped to 0..length, so a configured count above the length cuts nothing. With 5 vehicles
    // and a count of 3, the first 2 go; if they are a Car and a Van, cut grows by 4 + 6 = 10.
    const int drop = std::min(std::max(length - n, 0), length);
    for (int i = 0; i < drop; ++i) cut += BusTypeRows(datas[static_cast<size_t>(i)].busType).value_or(0);
    datas.erase(datas.begin(), datas.begin() + drop);
    pack.datas = std::move(datas);
    pack.position = ApplyFitTo(scaleSetting, pack.position);
    Debug::LogFormat("MINUS {}", cut);
    // The pack is already trimmed and counted here, so a missing tunnel object does not alter the
    // returned total.
    if (!tunnel) continue;
    tunnel->FetchData(pack);
    tunnel->transform()->SetLocalScale({scaleFactor, scaleFactor, scaleFactor});
    made.emplace_back(tunnel);
  }
  station->activeTunnels = std::move(made);
  return cut;
}

void BusLevelSO::SetUpSlide(const std::vector<SlideBusData>& slide) const {
  BusSlide* s = BusSlide::cur.get();
  if (!s) {
    if (!slide.empty()) Debug::LogErrorFormat("[BusLevelSO] {}: the scene has no slide for its vehicles", name);
    return;
  }
  if (!slide.empty()) {
    s->SetActive(true);
    // FetchData receives its own copy, which leaves the caller's list intact; the data must be in
    // place before Running starts the slide.
    s->FetchData(std::vector<SlideBusData>(slide));
    s->Running();
  } else {
    s->SetActive(false);
    s->ClearSlide();
  }
}

// Replaces the stored lists with the live board state. Clearing first keeps repeated saves from
// piling up packs, and a scene without a slide stores an empty list.
void BusLevelSO::SaveTunnelsAndSlide() {
  tunnelDataPacks.clear();
  for (const auto& t : BusStation::cur->activeTunnels)
    if (t) tunnelDataPacks.push_back(t->ExtractDataPack());
  busSlideDataList = BusSlide::cur ? BusSlide::cur->GetData() : std::vector<SlideBusData>{};
}

}  // namespace Game::Scripts::Bus
