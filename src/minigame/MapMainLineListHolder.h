#pragma once
// MapMainLineListHolder: the lanes of one mini-game map; SetActive switches every lane's object.
#include <vector>

#include "minigame/MapMainLine.h"

struct MapMainLineListHolder {
  std::vector<engine::Ref<MapMainLine>> list;
  void SetActive(bool isOn) const {
    for (const auto& lane : list) {
      if (lane) lane->SetActive(isOn);
    }
  }
};
