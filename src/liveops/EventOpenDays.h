#pragma once
// EventOpenDays: the weekdays a daily live-ops event runs on, as its asset lists them ("openDays":
// weekday numbers, Sunday 0 to Saturday 6). A list replaces the store's days, keeping only the
// numbers 0 to 6; a missing value, or one that is not a list, keeps the days the store has.
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/text/DateTime.h"

namespace LiveOps {

inline void ReadOpenDays(const nlohmann::json& asset, std::vector<engine::DayOfWeek>& openDays) {
  const auto it = asset.find("openDays");
  if (it == asset.end() || !it->is_array()) return;
  openDays.clear();
  for (const auto& d : *it)
    if (d.is_number_integer() && d.get<int>() >= 0 && d.get<int>() <= 6)
      openDays.push_back(static_cast<engine::DayOfWeek>(d.get<int>()));
}

}  // namespace LiveOps
