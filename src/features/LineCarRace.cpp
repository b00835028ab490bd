#include "features/LineCarRace.h"

#include <algorithm>

#include "features/CarRaceDataFragment.h"
#include "player/DataFragment.h"
#include "player/ResourcesDataFragment.h"

void LineCarRace::HandleOnClaim(int index) {
  CarRaceDataFragment* store = CarRaceDataFragment::cur.get();
  if (!store) return;
  const SavePoint point;  // the prize and the race index are committed together
  CarRaceDataFragment::Data& d = store->gameData;
  const int32_t before = d.raceIndex;
  d.chuaNhanThuong = false;
  d.startedRace = false;
  d.raceIndex = std::min(before + 1, CarRaceDataFragment::MAX_RACE_INDEX);
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  const std::string placement = CarRaceDataFragment::PLACEMENT;
  if (wallet) {
    if (index == 0) {
      if (before == 0) wallet->AddSort(1, placement, false);
      if (before == 1) wallet->AddClear(1, placement, false);
      if (before >= 2) {
        wallet->AddSort(1, placement, false);
        wallet->AddClear(1, placement, false);
      }
    } else if (index == 1) {
      if (before == 0)
        wallet->AddRefresh(1, placement, false);
      else
        wallet->AddSort(1, placement, false);
    } else if (index == 2) {
      if (before == 0) wallet->AddGold(10, placement, false);
      if (before == 1) wallet->AddGold(15, placement, false);
      if (before >= 2) wallet->AddRefresh(1, placement, false);
    }
  }
  store->Save();
  if (wallet) wallet->Save();
}
