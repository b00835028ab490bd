#pragma once
// The level loader's steps for moulds, vehicle keys and tow ropes (BusLevelSO::LoadLevel calls them
// in its order), and the cap it applies to colour moulds once the whole board is built.
#include <vector>

#include "board/level/BusLevelSO.h"
#include "engine/core/Core.h"

namespace Game::Scripts::Bus {

class Bus;

struct MoldKeyRopeSteps {
  /// Step 15: one mould per ItemMoldData, in order, set up with its covered and key vehicles.
  static void BuildMolds(const BusLevelSO& level, const std::vector<engine::Ref<Bus>>& list);
  /// Step 21: each KeyData's vehicle gets its key type and marker; a lock leaves the ground list.
  static void BuildKeys(const BusLevelSO& level, const std::vector<engine::Ref<Bus>>& list);
  /// Step 22: one rope per ItemRopeData between the towing vehicle's rear and the towed vehicle's
  /// front anchor; both vehicles linked and out of the ground list.
  static void BuildRopes(const BusLevelSO& level, const std::vector<engine::Ref<Bus>>& list);
  /// After the board is built: a colour mould cannot require more vehicles of its target colour
  /// than stand outside it (on the board, in the tunnels, on the slide); a larger requirement,
  /// which would never be met (colour casting can take vehicles away from a target), is lowered to
  /// that number and logged.
  static void CapColorMolds(const std::vector<engine::Ref<Bus>>& list, const std::vector<TunnelDataPack>& tunnels,
                            const std::vector<SlideBusData>& slide);
};

}  // namespace Game::Scripts::Bus
