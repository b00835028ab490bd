// JunkPile: the tunnels' pool and the colour links made for each level.
#include "board/items/ColorLink.h"
#include "board/level/JunkPile.h"
#include "board/lot/BusTunnel.h"
#include "engine/core/Debug.h"
#include "passengers/BusStation.h"

namespace Game::Scripts::Bus {

BusTunnel* JunkPile::GetTunnel() {
  BusTunnel* tunnel = nullptr;
  while (!tunnel && !busTunnelPool.empty()) {
    tunnel = busTunnelPool.back().get();
    busTunnelPool.pop_back();
  }
  if (!tunnel) {
    if (!busTunnelPrefab) {
      engine::Debug::LogError("[JunkPile] no tunnel template");
      return nullptr;
    }
    tunnel = engine::Instantiate(busTunnelPrefab.get());
    if (!tunnel) return nullptr;
  }
  tunnel->transform()->SetParent(nullptr);
  tunnel->gameObject()->SetActive(true);
  tunnel->IsPushed = false;
  activeTunnels.emplace_back(tunnel);
  tunnel->OnInit();
  return tunnel;
}

void JunkPile::Push(BusTunnel* busTunnel) {
  if (!busTunnel || busTunnel->IsPushed) return;
  busTunnel->IsPushed = true;
  busTunnel->gameObject()->SetActive(false);
  busTunnel->OnPush();
  busTunnelPool.emplace_back(busTunnel);
}

ColorLink* JunkPile::GetColorLink() {
  if (!colorLinkPrefab) {
    engine::Debug::LogError("[JunkPile] no colour-link template");
    return nullptr;
  }
  ColorLink* link = engine::Instantiate(colorLinkPrefab.get());
  if (link) activeColorLinks.emplace_back(link);
  return link;
}

void JunkPile::RecallTunnelsAndLinks() {
  for (auto& t : activeTunnels)
    if (t) Push(t.get());
  for (auto& l : activeColorLinks)
    if (l) {
      l->gameObject()->SetActive(false);  // stops listening now; the object goes at the end of the frame
      engine::Object::Destroy(l->gameObject());
    }
  activeTunnels.clear();
  activeColorLinks.clear();
  // The station's tunnels are the factory's: pooled, they are no tunnels of the board any more.
  if (BusStation* station = BusStation::cur.get()) station->activeTunnels.clear();
}

}  // namespace Game::Scripts::Bus
