#pragma once
// MapTunLineListHolder: the turn lines a mini-game map owns; SetActive switches every member's object.
#include <vector>

#include "minigame/MapTurnLine.h"

struct MapTunLineListHolder {
  std::vector<engine::Ref<MapTurnLine>> list;
  void SetActive(bool isOn) const {
    for (const auto& line : list) {
      if (line) line->gameObject()->SetActive(isOn);
    }
  }
};
