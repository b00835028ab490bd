#include "board/LevelDataFragment.h"

#include "monetisation/AdsManager.h"

namespace {
constexpr int kDefaultBabysitLevel = 4;  // the facade's default
}

void LevelDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
}

bool LevelDataFragment::IsBabySitLevel() const {
  int babysit = AdsManager::Ins ? AdsManager::Ins->Babysit_Level : kDefaultBabysitLevel;
  return gameData.level <= babysit;
}
