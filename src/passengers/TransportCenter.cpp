#include "passengers/TransportCenter.h"

#include "board/vehicles/Bus.h"
#include "passengers/BusStation.h"

namespace Game::Scripts::Bus {

void TransportCenter::InitializeMap() {
  StopAllCoroutines();
  if (BusStation* station = BusStation::cur.get()) {
    station->StopAllCoroutines();
    station->AwaitForFetchDataBus.clear();
    station->PenaltyColorData.clear();
    station->AwaitBusDatas.clear();
    station->CurrentVipBus = nullptr;
    station->IsVipBus = false;
    station->MovedBus = 0;
  }
  IsGamePlaying = true;
  isAllowTransport = true;
  barrierIndex = 0;
  xeMacKet = nullptr;
  IsMinionTransporting = false;
}

}  // namespace Game::Scripts::Bus
