/*
 * Switches the board between a new and a saved run, answers which pillar and survivor count are
 * current, and works out the random plan of who falls where. currentPillarIndex is shared by the
 * pillar and count lookups: -1 is the start platform and 0 the first pillar. Begin picks
 * CreateNewGame or LoadFromData by the store's isEventStarted flag. GenerateDropsPerMilestone has
 * to run before GeneratePlayerDropsPerMilestone, which weighs its picks by the field drops.
 */
#include "liveops/lavaquest/InprogressSection.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "liveops/lavaquest/CanvasLavaQuest.h"
#include "liveops/lavaquest/LavaQuestDataFragment.h"

namespace LiveOps::LavaQuest {

void InprogressSection::Init(LiveOpsUICanvas* canvas) { canvasBase = canvas; }

void InprogressSection::Setup() {
  if (playerPrefab) playerPool.OnInit(playerPrefab.get(), kPoolSize, playerRoot.get());
}

// LoadFromData hides the info and close buttons while a replay runs, so calling this during one
// would bring them back.
void InprogressSection::ResetUI() {
  if (btn_continue) btn_continue->SetActive(false);
  if (btn_closeDirectly) btn_closeDirectly->SetActive(false);
  if (btn_info) btn_info->SetActive(true);
  if (btn_close) btn_close->SetActive(true);
}

void InprogressSection::Begin() {
  const LavaQuestDataFragment* store = LavaQuestDataFragment::cur.get();
  if (store && store->gameData.isEventStarted)
    LoadFromData();
  else
    CreateNewGame();
}

void InprogressSection::Exit() {
  playerPool.Collect();
  inprogressPlayers.clear();
}

void InprogressSection::Btn_Continue() {
  if (canvasBase) canvasBase->Close();
}

void InprogressSection::Btn_CloseDirecly() {
  if (canvasBase) canvasBase->CloseImmediately();
}

void InprogressSection::ShowContinueButton() {
  if (btn_continue) btn_continue->SetActive(true);
}

void InprogressSection::ShowCloseDireclyButton() {
  if (btn_closeDirectly) btn_closeDirectly->SetActive(true);
}

// Gives the count before the drops of the current pillar, hence the index minus one: at pillar 2
// it reads entry 1. Pillar 0 and the start platform both give totalPlayers.
int InprogressSection::GetCurrentSurvivorCount() const {
  if (currentPillarIndex <= 0) return totalPlayers;
  return PlanAt(survivorsAfterMilestone, currentPillarIndex - 1, "survivors");
}

MilestonePillar* InprogressSection::GetNextPillar() const {
  if (milestonePillars.empty()) return nullptr;
  if (currentPillarIndex < 0) return milestonePillars[0].get();
  const int last = static_cast<int>(milestonePillars.size()) - 1;
  return milestonePillars[static_cast<size_t>(std::min(currentPillarIndex + 1, last))].get();
}

MilestonePillar* InprogressSection::GetCurrentPillar() const {
  if (currentPillarIndex < 0 || currentPillarIndex >= static_cast<int>(milestonePillars.size())) return nullptr;
  return milestonePillars[static_cast<size_t>(currentPillarIndex)].get();
}

void InprogressSection::ShowStartPillar() {
  if (startPillars) startPillars->gameObject()->SetActive(true);
  ShowMilestonePillar(0);
}

void InprogressSection::RemovePlayer(InprogressPlayer* player) {
  if (!player) return;
  playerPool.Despawn(player);
  std::erase_if(inprogressPlayers, [player](const auto& r) { return r.get() == player; });
}

int InprogressSection::PlanAt(const std::vector<int>& list, int i, const char* what) {
  if (i < 0 || i >= static_cast<int>(list.size())) {
    engine::Debug::LogWarningFormat("Rovi Zodod board: milestone {} is outside the saved {} ({}); 0 taken", i, what,
                                    list.size());
    return 0;
  }
  return list[static_cast<size_t>(i)];
}

std::vector<int> InprogressSection::GenerateDropsPerMilestone(int totalDrops, int milestoneCount) {
  if (milestoneCount <= 0) return {};
  std::vector<int> drops(static_cast<size_t>(milestoneCount), 0);
  if (totalDrops <= 0) return drops;
  // With 10 drops over 3 milestones, random cuts 7 and 4 sort to 0, 4, 7, 10 and give drops of 4,
  // 3 and 3. Equal cuts give a milestone without drops.
  std::vector<int> cuts{0, totalDrops};
  for (int i = 0; i < milestoneCount - 1; ++i) cuts.push_back(engine::Random::Range(0, totalDrops + 1));
  std::sort(cuts.begin(), cuts.end());
  for (int i = 0; i < milestoneCount; ++i)
    drops[static_cast<size_t>(i)] = cuts[static_cast<size_t>(i) + 1] - cuts[static_cast<size_t>(i)];
  return drops;
}

std::vector<int> InprogressSection::GeneratePlayerDropsPerMilestone(int totalPlayerDrops,
                                                                    const std::vector<int>& fieldDrops, int cap) {
  std::vector<int> playerDrops(fieldDrops.size(), 0);
  std::vector<int> candidates;
  for (int i = 0; i < static_cast<int>(fieldDrops.size()); ++i)
    if (fieldDrops[static_cast<size_t>(i)] > 0) candidates.push_back(i);
  if (candidates.empty()) return playerDrops;
  std::vector<int> byDrops = candidates;
  std::stable_sort(byDrops.begin(), byDrops.end(), [&fieldDrops](int a, int b) {
    return fieldDrops[static_cast<size_t>(a)] > fieldDrops[static_cast<size_t>(b)];
  });
  int given = 0;
  for (int m : byDrops) {
    if (given >= totalPlayerDrops) break;
    ++playerDrops[static_cast<size_t>(m)];
    ++given;
  }
  // Each pass gives one drop or breaks, so the loop ends at the latest when each candidate has
  // reached cap. With field drops 10 and 30 open, r = 12 passes the first running sum of 10 and
  // falls under 40, so the second gets the drop.
  while (given < totalPlayerDrops) {
    std::vector<int> open;
    for (int m : candidates)
      if (playerDrops[static_cast<size_t>(m)] < cap) open.push_back(m);
    if (open.empty()) break;
    float sum = 0.0f;
    for (int m : open) sum += static_cast<float>(fieldDrops[static_cast<size_t>(m)]);
    if (sum <= 0.0f) break;
    const float r = engine::Random::Range(0.0f, sum);
    // The last open milestone is taken when r equals sum and no running total exceeds it.
    int chosen = open.back();
    float running = 0.0f;
    for (int m : open) {
      running += static_cast<float>(fieldDrops[static_cast<size_t>(m)]);
      if (r < running) {
        chosen = m;
        break;
      }
    }
    ++playerDrops[static_cast<size_t>(chosen)];
    ++given;
  }
  return playerDrops;
}

// From 6 field drops on, named falls and fillers together make 5: 30 drops with 2 named falls give
// 3 fillers. Below that the fillers close the gap exactly, so 4 drops with 1 named fall also give
// 3.
int InprogressSection::FillerCount(int fieldDrops, int namedDrops) {
  if (fieldDrops >= 6) return std::max(MAX_USER_DROP_PER_MILESTONE - namedDrops, 0);
  if (namedDrops < fieldDrops) return fieldDrops - namedDrops;
  return 0;
}

}  // namespace LiveOps::LavaQuest
