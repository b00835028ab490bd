/*
 * Renders a planner state as one line of text, so that two states can be compared as strings, and
 * finds the model's position for a vehicle named by a plan. What depends on the order in which
 * vehicles were listed is sorted or counted first, while lineups and waiting rows keep their
 * order. Equal text does not prove equal states: weights, moulds and the duty order are left out.
 */
#include "levelcheck/PlanTrace.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace velorim::levelcheck {

std::string DescribeState(const PlannerLevel& level, const PlannerState& s) {
  std::vector<int> board;
  for (size_t i = 0; i < level.vehicles.size(); ++i)
    if (s.onBoard[i]) board.push_back(level.vehicles[i].busIndex);
  std::sort(board.begin(), board.end());
  std::string out = "board";
  for (int b : board) out += fmt::format(" {}", b);
  std::vector<std::pair<int, int>> parked;
  for (const PlanSlot& p : s.slots)
    if (p.vehicle >= 0) parked.push_back({level.vehicles[static_cast<size_t>(p.vehicle)].busIndex, p.filled});
  std::sort(parked.begin(), parked.end());
  out += " | slots";
  for (const auto& [b, filled] : parked) out += fmt::format(" {}:{}", b, filled);
  // Counting by colour drops the belt order: Blue, Red, Blue is written as Blue*2 and Red*1.
  std::map<JunkColor, int> belt;
  for (JunkColor c : s.belt) ++belt[c];
  out += " | belt";
  for (const auto& [c, n] : belt) out += fmt::format(" {}*{}", Game::Scripts::Bus::EnumName(c), n);
  out += " | lineups";
  for (const auto& l : s.lineups) {
    out += " [";
    for (size_t k = 0; k < l.size(); ++k) out += (k ? " " : "") + std::string(Game::Scripts::Bus::EnumName(l[k]));
    out += "]";
  }
  out += " | waiting";
  for (JunkColor c : s.await) out += " " + std::string(Game::Scripts::Bus::EnumName(c));
  int untaken = 0;
  for (int b : s.activeBus) untaken += s.taken[static_cast<size_t>(b)] ? 0 : 1;
  out += fmt::format(" | station {} listed, {} uncalled, {} set aside, {} moved", s.activeBus.size(), untaken,
                     s.fetch.size(), s.movedBus);
  const char* outcome = s.outcome == PlannerState::Outcome::Won    ? "won"
                        : s.outcome == PlannerState::Outcome::Lost ? "lost"
                                                                   : "playing";
  return out + " | " + outcome;
}

// Needed because plans carry busIndex, while PlannerModel::Tap and the state's vectors use
// positions in level.vehicles.
int PositionOf(const PlannerLevel& level, int planIndex) {
  for (size_t i = 0; i < level.vehicles.size(); ++i)
    if (level.vehicles[i].busIndex == planIndex) return static_cast<int>(i);
  return -1;
}

}  // namespace velorim::levelcheck
