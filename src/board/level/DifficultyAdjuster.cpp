/*
 * Compares the rows queued in a colour with the rows a vehicle still needs. Both overloads share
 * the ignore list and the row count, and the list version recounts the queue for each vehicle it
 * tests.
 */
#include "board/level/DifficultyAdjuster.h"

#include <algorithm>

#include "board/vehicles/Bus.h"
#include "passengers/AgentRow.h"

namespace Game::Scripts::Bus {

bool DifficultyAdjuster::IsIgnoredBusColor(JunkColor color) {
  return color == JunkColor::Ambulance || color == JunkColor::PoliceCar || color == JunkColor::Military ||
         color == JunkColor::School;
}

int DifficultyAdjuster::CountRowsForColor(const RowList& queue, JunkColor color) {
  return static_cast<int>(
      std::count_if(queue.begin(), queue.end(), [color](const auto& row) { return row && row->rowColor == color; }));
}

bool DifficultyAdjuster::IsShowTriggerDifficulty(JunkColor color, int needed, const RowList& queue) {
  return !IsIgnoredBusColor(color) && CountRowsForColor(queue, color) < needed;
}

bool DifficultyAdjuster::IsShowTriggerDifficulty(const RowList* queue, const BusList& onDuty, BusList& outBuses,
                                                 std::vector<JunkColor>& outColors) {
  outBuses.clear();
  outColors.clear();
  if (!queue || queue->empty() || onDuty.empty()) return false;
  for (const auto& bus : onDuty) {
    if (!bus || IsIgnoredBusColor(bus->color)) continue;
    // Each vehicle is measured against the whole colour count, not a share of it. With 4 rows
    // queued, vehicles needing 3 and 6 are judged separately: the first passes, the second is
    // reported.
    if (CountRowsForColor(*queue, bus->color) >= bus->CurrentRowNum) continue;
    // Keeps one vehicle per colour, so outBuses and outColors stay parallel by index.
    if (std::find(outColors.begin(), outColors.end(), bus->color) != outColors.end()) continue;
    outBuses.push_back(bus);
    outColors.push_back(bus->color);
  }
  return !outBuses.empty();
}

}  // namespace Game::Scripts::Bus
