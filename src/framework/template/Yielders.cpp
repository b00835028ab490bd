/*
 * Keeps wait objects in one map by delay and hands out references to them.
 */
#include "framework/template/Yielders.h"

namespace Marrowick::Scripts::Utilities {

std::unordered_map<float, std::unique_ptr<engine::WaitForSeconds>>& Yielders::Map() {
  // Never deleted, so references from Get stay valid even during static destruction.
  static auto* map = new std::unordered_map<float, std::unique_ptr<engine::WaitForSeconds>>();
  return *map;
}

const engine::WaitForSeconds& Yielders::Get(float seconds) {
  auto& map = Map();
  auto it = map.find(seconds);
  if (it == map.end()) it = map.emplace(seconds, std::make_unique<engine::WaitForSeconds>(seconds)).first;
  return *it->second;
}

}  // namespace Marrowick::Scripts::Utilities
