#pragma once
// DifficultyAdjuster: the difficulty trigger's test, without state. On a level that may trigger
// the assist, the parking lot holds back a vehicle's colour in the passenger feed while fewer rows
// of that colour wait in its priority queue than the vehicle still needs. Ambulance, police car,
// military and school vehicles are never held back; fire trucks and VIP vehicles count like any
// colour.
#include <vector>

#include "board/level/JunkColor.h"
#include "engine/core/Object.h"

namespace Game::Scripts::Bus {

class AgentRow;
class Bus;

class DifficultyAdjuster {
 public:
  using RowList = std::vector<engine::Ref<AgentRow>>;
  using BusList = std::vector<engine::Ref<Bus>>;

  static bool IsIgnoredBusColor(JunkColor color);
  /// Rows of the queue that exist and have this row colour.
  static int CountRowsForColor(const RowList& queue, JunkColor color);
  /// The colour is not ignored and fewer of its rows are queued than `needed`.
  static bool IsShowTriggerDifficulty(JunkColor color, int needed, const RowList& queue);
  /// For every vehicle on duty (missing ones and ignored colours skipped), in order: the vehicle
  /// and its colour go to the outputs when fewer rows of its colour are queued than its current
  /// row count and the colour is not out yet. False with empty outputs for a missing or empty
  /// queue or no vehicle on duty; otherwise true when a vehicle went out.
  static bool IsShowTriggerDifficulty(const RowList* queue, const BusList& onDuty, BusList& outBuses,
                                      std::vector<JunkColor>& outColors);
};

}  // namespace Game::Scripts::Bus
