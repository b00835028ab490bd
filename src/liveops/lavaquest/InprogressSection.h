#pragma once
// LiveOps::LavaQuest::InprogressSection: the Rovi Zodod elimination board: a start platform and
// seven pillars over lava, the player's figure, the named competitors' figures, a milestone
// counter "{0}/7" and a field counter "{0}/100".
//
// The first time the board shows a run (CreateNewGame) it makes the run's plan and writes it into
// the store: the field's drops per milestone (a split of 100 minus the drawn survivors over the
// pillars), and the named figures' drops (GeneratePlayerDropsPerMilestone). Whenever the board is
// shown later (LoadFromData) it stands the figures where the last shown milestone left them and,
// when a milestone has happened since, replays it once: the figures jump on, the eliminated ones
// (and the player after a defeat) fall into the lava, the pillar left breaks, the counter runs
// down. The replay marks itself shown and saves before it starts. A plan cut short (a milestone
// index past its lists) drops no one there and logs.
#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/MiniPool.h"
#include "liveops/EventSection.h"
#include "liveops/PlayerInfo.h"
#include "liveops/lavaquest/InprogressPlayer.h"
#include "liveops/lavaquest/MilestonePillar.h"

class LavaQuestTutorial;

namespace LiveOps::LavaQuest {

class InprogressSection : public EventSection {
 public:
  static constexpr int MAX_MILESTONE = 7;
  static constexpr int kPoolSize = 30;
  static constexpr int MAX_USER_DROP_PER_MILESTONE = 5;

  std::vector<engine::Ref<MilestonePillar>> milestonePillars;
  engine::Ref<MilestonePillar> startPillars;
  engine::Ref<InprogressPlayer> playerPrefab;
  engine::Ref<engine::Transform> playerRoot;
  engine::Ref<LavaQuestTutorial> tutorial;
  std::vector<engine::Ref<InprogressPlayer>> inprogressPlayers;
  int totalPlayers = 100;
  MiniPool<InprogressPlayer> playerPool;
  engine::Ref<InprogressPlayer> user;
  int currentPillarIndex = -1;
  int finalSurvivorCount = 0;
  std::vector<int> dropsPerMilestone;
  std::vector<int> survivorsAfterMilestone;
  std::vector<int> dropsPlayerPerMilestone;
  engine::Ref<engine::Text> playerRemains;
  engine::Ref<engine::Text> currentMilestone;
  engine::Ref<engine::GameObject> panel_inprogress;
  engine::Ref<engine::GameObject> panel_defeat;
  engine::Ref<engine::GameObject> btn_continue;
  engine::Ref<engine::GameObject> btn_closeDirectly;
  engine::Ref<engine::GameObject> btn_close;
  engine::Ref<engine::GameObject> btn_info;
  std::vector<engine::Ref<InprogressPlayer>> preservePlayers;

  void Init(LiveOpsUICanvas* canvas) override;
  void Setup() override;
  void ResetUI() override;
  void Begin() override;
  void Exit() override;

  void Btn_Continue();
  void Btn_CloseDirecly();
  void ShowContinueButton();
  void ShowCloseDireclyButton();

  int GetCurrentSurvivorCount() const;
  MilestonePillar* GetNextPillar() const;
  MilestonePillar* GetCurrentPillar() const;
  int GetFinalSurvivorCount() const { return finalSurvivorCount; }
  const std::vector<int>& GetDropsPerMilestone() const { return dropsPerMilestone; }
  const std::vector<int>& GetSurvivorsAfterMilestone() const { return survivorsAfterMilestone; }
  void ShowStartPillar();
  void RemovePlayer(InprogressPlayer* player);

  // ---- the plan (static so that tables can drive it) ----
  /// `milestoneCount` entries adding up to totalDrops: the gaps between sorted uniform cut points
  /// in [0, totalDrops]; all zeros when either is 0 or less.
  static std::vector<int> GenerateDropsPerMilestone(int totalDrops, int milestoneCount);
  /// One named drop to each milestone with field drops (largest first) while drops last, then the
  /// rest by weight of the field drops, at most `cap` per milestone; what finds no open milestone
  /// is not given.
  static std::vector<int> GeneratePlayerDropsPerMilestone(int totalPlayerDrops, const std::vector<int>& fieldDrops,
                                                          int cap = MAX_USER_DROP_PER_MILESTONE);
  /// The fillers shown falling at a milestone of `fieldDrops` with `namedDrops` named falls.
  static int FillerCount(int fieldDrops, int namedDrops);
  /// Figures moving together when `standing` figures go to the next pillar.
  static int MoveBatchSize(int standing) { return standing > 15 ? 2 : 1; }

  // ---- the board (InprogressSection_Board.cpp) ----
  void CreateNewGame();
  void LoadFromData();
  void UpdateUIBoard(int targetLevel, int prevPlayers, int targetPlayers, bool isForceUpdate);
  /// Plays the milestone after the current pillar; `onFinish` at its end.
  void UpgradeNextMilestone(std::function<void()> onFinish);

 private:
  void GenerateDropDistribution();
  void GeneratePlayerDropDistribution();
  void PlacePlayersOnStart();
  void SpawnPlayersOnPillar(std::vector<PlayerInfo>& records, MilestonePillar* pillar, bool trim);
  void SpawnFillers(int count, MilestonePillar* pillar);
  void InitUser(MilestonePillar* pillar);
  void ShowMilestonePillar(int fromIndex);
  void LogDistribution() const;
  void EndStep();
  void RecomputeSurvivors();
  /// Entry `i` of `list`, or 0 with a log line when the plan is cut short.
  static int PlanAt(const std::vector<int>& list, int i, const char* what);
  static engine::Routine Milestone(engine::Ref<InprogressSection> self, std::function<void()> onFinish);
  engine::Tween counterTween_;
};

}  // namespace LiveOps::LavaQuest
