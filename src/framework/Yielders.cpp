/*
 * Caches wait objects by delay.
 */
#include "framework/Yielders.h"

std::unordered_map<float, std::unique_ptr<engine::WaitForSeconds>>& Yielders::Map() {
  // Never deleted, so returned references stay usable during static destruction.
  static auto* map = [] {
    auto* m = new std::unordered_map<float, std::unique_ptr<engine::WaitForSeconds>>();
    m->reserve(100);
    return m;
  }();
  return *map;
}

const engine::WaitForSeconds& Yielders::Get(float seconds) {
  auto& map = Map();
  auto it = map.find(seconds);
  // The unique_ptr keeps each wait's address fixed when the map rehashes.
  if (it == map.end()) it = map.emplace(seconds, std::make_unique<engine::WaitForSeconds>(seconds)).first;
  return *it->second;
}
