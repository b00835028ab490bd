/*
 * Keeps the side lineups sorted by descending priority and answers questions about room and slots
 * by walking them in that order, skipping null handles.
 */
#include "passengers/LineupArea.h"

#include <algorithm>

#include "passengers/Lineup.h"

namespace Game::Scripts::Bus {

void LineupArea::AddLineup(Lineup* lineup) {
  lineUps.push_back(lineup);
  std::stable_sort(lineUps.begin(), lineUps.end(), [](const engine::Ref<Lineup>& a, const engine::Ref<Lineup>& b) {
    // A null handle sorts as priority 0. Adding priorities 2, 5, 5 gives 5, 5, 2.
    int pa = a ? a->priority : 0, pb = b ? b->priority : 0;
    return pa > pb;
  });
}

void LineupArea::RecallAll(bool recallTrays) {
  for (auto& l : lineUps)
    if (l) l->RecallAll(recallTrays);
}

int LineupArea::GetMaxStandPos() const {
  int n = 0;
  for (const auto& l : lineUps)
    if (l) n += static_cast<int>(l->cachedTrays.size());
  return n;
}

bool LineupArea::IsEmptyRow() const { return GetLineupHaveEmptyRow() != nullptr; }

Lineup* LineupArea::GetLineupHaveEmptyRow() const {
  for (const auto& l : lineUps)
    if (l && l->IsEmptyRow()) return l.get();
  return nullptr;
}

}  // namespace Game::Scripts::Bus
