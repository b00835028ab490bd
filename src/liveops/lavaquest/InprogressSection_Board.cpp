// The Rovi Zodod board's run: the plan of a new run, the board of a saved run and the replay of
// its latest milestone.
#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "framework/Timer.h"
#include "liveops/RandomPlayers.h"
#include "liveops/lavaquest/CanvasLavaQuest.h"
#include "liveops/lavaquest/InprogressSection.h"
#include "liveops/lavaquest/LavaQuestDataFragment.h"
#include "liveops/lavaquest/LavaQuestEvent.h"
#include "liveops/lavaquest/LavaQuestHelper.h"
#include "liveops/lavaquest/LavaQuestTutorial.h"
#include "player/ProfileDataFragment.h"

namespace LiveOps::LavaQuest {

namespace {

LavaQuestDataFragment* Store() { return LavaQuestDataFragment::cur.get(); }

void SetCounter(engine::Text* label, int value, int of) {
  if (label) label->text = std::to_string(value) + "/" + std::to_string(of);
}

}  // namespace

// Subtracts the drops one after another from totalPlayers: with 100 players and drops 10, 0, 25
// the entries are 90, 90, 65. The list gets one entry per pillar even when the saved drops are
// shorter; a missing drop counts as 0.
void InprogressSection::RecomputeSurvivors() {
  survivorsAfterMilestone.assign(milestonePillars.size(), 0);
  int left = totalPlayers;
  for (size_t i = 0; i < survivorsAfterMilestone.size(); ++i) {
    left -= i < dropsPerMilestone.size() ? dropsPerMilestone[i] : 0;
    survivorsAfterMilestone[i] = left;
  }
}

// Draws the survivor count first, because the drops to split are totalPlayers minus it: 12
// survivors out of 100 leave 88 to spread over the pillars. Both lists go to the store, where the
// data fragment later reads the last survivors entry for the reward.
void InprogressSection::GenerateDropDistribution() {
  finalSurvivorCount = LavaQuestHelper::GetFinalSurvivorCount();
  dropsPerMilestone =
      GenerateDropsPerMilestone(totalPlayers - finalSurvivorCount, static_cast<int>(milestonePillars.size()));
  RecomputeSurvivors();
  if (LavaQuestDataFragment* store = Store()) {
    store->gameData.dropPerMilestone = dropsPerMilestone;
    store->gameData.survivorsAfterMilestone = survivorsAfterMilestone;
  }
}

// Needs the named figures already placed and finalSurvivorCount already drawn. With 20 placed and
// 12 survivors the total is 9, which leaves 11 named figures, or 12 with the player's own. The cap
// per milestone may let fewer be given.
void InprogressSection::GeneratePlayerDropDistribution() {
  const int placed = static_cast<int>(inprogressPlayers.size());
  const int total = std::max(placed - finalSurvivorCount, 0) + 1;
  dropsPlayerPerMilestone = GeneratePlayerDropsPerMilestone(total, dropsPerMilestone);
  if (LavaQuestDataFragment* store = Store()) store->gameData.dropPlayersPerMilestone = dropsPlayerPerMilestone;
}

// Places one figure per record, in order, up to the number of otherStandPos places or until the
// pool gives none. With trim the caller's own list is cut to the places: PlacePlayersOnStart
// passes the store's remainPlayers, so this shortens the saved field, while LoadFromData passes a
// copy.
void InprogressSection::SpawnPlayersOnPillar(std::vector<PlayerInfo>& records, MilestonePillar* pillar, bool trim) {
  inprogressPlayers.clear();
  if (!pillar) return;
  const size_t places = pillar->otherStandPos.size();
  const size_t count = std::min(records.size(), places);
  for (size_t i = 0; i < count; ++i) {
    InprogressPlayer* figure = playerPool.Spawn();
    if (!figure) break;
    figure->Init(records[i]);
    figure->SetInfo(records[i]);
    if (engine::Transform* at = pillar->otherStandPos[i].get()) figure->transform()->SetPosition(at->position());
    figure->transform()->SetAsLastSibling();
    inprogressPlayers.emplace_back(figure);
  }
  if (trim && records.size() > places) records.resize(places);
}

// Fillers go into preservePlayers and not inprogressPlayers, so the replay makes them fall but
// never draws them as named falls or moves them on. An exception is logged and leaves the replay
// without fillers to drop.
void InprogressSection::SpawnFillers(int count, MilestonePillar* pillar) {
  preservePlayers.clear();
  if (count <= 0 || !pillar) return;
  try {
    std::vector<PlayerInfo> fillers = RandomPlayers::GenerateRandomPlayers(count);
    const size_t n = std::min(fillers.size(), pillar->otherStandPos.size());
    for (size_t i = 0; i < n; ++i) {
      InprogressPlayer* figure = playerPool.Spawn();
      if (!figure) break;
      figure->Init(fillers[i]);
      figure->SetInfo(fillers[i]);
      if (engine::Transform* at = pillar->GetRandomPos()) figure->transform()->SetPosition(at->position());
      figure->transform()->SetAsFirstSibling();
      preservePlayers.emplace_back(figure);
    }
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("exception ") + e.what());
    preservePlayers.clear();
  }
}

void InprogressSection::InitUser(MilestonePillar* pillar) {
  InprogressPlayer* figure = playerPool.Spawn();
  if (!figure) return;
  // A pooled figure may have stood for a named competitor before, so its old record is cleared.
  figure->playerInfo.reset();
  if (pillar && pillar->userStandPos) figure->transform()->SetPosition(pillar->userStandPos->position());
  user = figure;
  if (const ProfileDataFragment* profile = ProfileDataFragment::cur.get()) {
    auto [avatar, frame] = profile->GetAvatarAndFrame(profile->gameData.idAvatar, profile->gameData.idFrame);
    figure->SetVisual(avatar, frame);
  }
  figure->transform()->SetAsLastSibling();
}

void InprogressSection::PlacePlayersOnStart() {
  inprogressPlayers.clear();
  if (LavaQuestDataFragment* store = Store())
    SpawnPlayersOnPillar(store->gameData.remainPlayers, startPillars.get(), true);
  InitUser(startPillars.get());
}

void InprogressSection::ShowMilestonePillar(int fromIndex) {
  for (int i = 0; i < static_cast<int>(milestonePillars.size()); ++i)
    if (MilestonePillar* p = milestonePillars[static_cast<size_t>(i)].get()) p->gameObject()->SetActive(i >= fromIndex);
}

void InprogressSection::LogDistribution() const {
  std::string text =
      engine::String::Format("[LavaQuest] Distribution generated — Final survivors: {0}\n", finalSurvivorCount);
  for (size_t i = 0; i < dropsPerMilestone.size(); ++i)
    text += engine::String::Format("  Milestone {0}: drop {1}, remaining {2}\n", static_cast<int>(i) + 1,
                                   dropsPerMilestone[i],
                                   i < survivorsAfterMilestone.size() ? survivorsAfterMilestone[i] : 0);
  text += engine::String::Format("[LavaQuest] Distribution generated — Final survivors: {0}\n", finalSurvivorCount);
  int named = static_cast<int>(inprogressPlayers.size());
  for (size_t i = 0; i < dropsPlayerPerMilestone.size(); ++i) {
    named -= dropsPlayerPerMilestone[i];
    text += engine::String::Format("  Milestone {0}: drop {1}, remainingPlayers {2}\n", static_cast<int>(i) + 1,
                                   dropsPlayerPerMilestone[i], named);
  }
  engine::Debug::Log(text);
}

// The order matters: the field drops set finalSurvivorCount, placing the figures fixes how many
// named ones there are, and the named drops need both. Without a store the board still shows but
// names no competitors and marks nothing as started.
void InprogressSection::CreateNewGame() {
  GenerateDropDistribution();
  PlacePlayersOnStart();
  GeneratePlayerDropDistribution();
  currentPillarIndex = -1;
  UpdateUIBoard(0, totalPlayers, totalPlayers, true);
  ShowMilestonePillar(0);
  if (panel_inprogress) panel_inprogress->SetActive(true);
  if (panel_defeat) panel_defeat->SetActive(false);
  LogDistribution();
  LavaQuestDataFragment* store = Store();
  if (!store) return;
  // From here on Begin takes the LoadFromData path, so the plan is not drawn again for this run.
  store->gameData.isEventStarted = true;
  LavaQuestEvent::RaiseChangeState();
  if (!store->gameData.isShowTutorial && tutorial) {
    // Set before the tutorial starts, so later runs skip it.
    store->gameData.isShowTutorial = true;
    tutorial->gameObject()->SetActive(true);
    tutorial->StartTutorial();
  }
}

// Rebuilds the board as it stood after milestone prev, then replays the next one if it is pending.
// With prev 1 and currentEventMilestone 2, the figures stand on pillar 1, the counters show 2/7
// and survivorsAfterMilestone[1], and the drops come from entry 2.
void InprogressSection::LoadFromData() {
  LavaQuestDataFragment* store = Store();
  if (!store) return;
  LavaQuestDataFragment::Data& d = store->gameData;
  dropsPerMilestone = d.dropPerMilestone;
  dropsPlayerPerMilestone = d.dropPlayersPerMilestone;
  RecomputeSurvivors();
  const int prev = d.prevEventMilestone;
  const bool pending = prev != d.currentEventMilestone && d.currentEventMilestone >= 0;
  std::vector<PlayerInfo> records = d.remainPlayers;
  // The store moved the fallen out of remainPlayers when the milestone was decided, so they are
  // added back to stand here before they fall.
  if (pending) records.insert(records.end(), d.droppedPlayers.begin(), d.droppedPlayers.end());
  MilestonePillar* pillar = startPillars.get();
  if (prev >= 0) {
    if (prev < static_cast<int>(milestonePillars.size())) {
      pillar = milestonePillars[static_cast<size_t>(prev)].get();
    } else {
      engine::Debug::LogWarningFormat("Rovi Zodod board: milestone {} has no pillar; the last one is shown", prev);
      pillar = milestonePillars.empty() ? pillar : milestonePillars.back().get();
    }
  }
  SpawnPlayersOnPillar(records, pillar, true);
  preservePlayers.clear();
  // Beyond index 5 there is no further milestone among the seven, and PlanAt would only log.
  if (prev <= 5) {
    const int fieldDrops = PlanAt(dropsPerMilestone, prev + 1, "field drops");
    const int namedDrops = PlanAt(dropsPlayerPerMilestone, prev + 1, "named drops");
    SpawnFillers(FillerCount(fieldDrops, namedDrops), pillar);
  }
  InitUser(pillar);
  const int shownPlayers = prev < 0 ? totalPlayers : PlanAt(survivorsAfterMilestone, prev, "survivors");
  UpdateUIBoard(prev + 1, shownPlayers, shownPlayers, true);
  ShowMilestonePillar(std::max(prev, 0));
  if (panel_inprogress) panel_inprogress->SetActive(!d.isUserDefeat);
  if (panel_defeat) panel_defeat->SetActive(d.isUserDefeat);
  // Must be set before UpgradeNextMilestone, whose routine takes its next and left pillars from
  // this index.
  currentPillarIndex = prev;
  if (pending) {
    if (btn_close) btn_close->SetActive(false);
    if (btn_info) btn_info->SetActive(false);
    d.prevEventMilestone = d.currentUserMilestone;
    store->Save();
    engine::Ref<InprogressSection> self(this);
    UpgradeNextMilestone([self] {
      if (self) self->EndStep();
    });
  } else if (store->IsUserVictory()) {
    d.isEventFinished = true;
    if (canvasBase) canvasBase->ChangeSection(CanvasLavaQuest::SectionState::Victory);
  }
}

// Runs at the end of a replay and chooses how the player leaves the board: the Victory section,
// the direct close button after a defeat, or the continue button otherwise. Each waits 2 seconds,
// and the callbacks check self because the board may be gone by then.
void InprogressSection::EndStep() {
  LavaQuestDataFragment* store = Store();
  if (!store) return;
  engine::Ref<InprogressSection> self(this);
  if (store->IsUserVictory()) {
    if (btn_close) btn_close->SetActive(false);
    if (btn_info) btn_info->SetActive(false);
    Timer::SchedulePro(this, 2.0f, Timer::Task(this, [self] {
                         if (!self || !LavaQuestDataFragment::cur) return;
                         LavaQuestDataFragment::cur->gameData.isEventFinished = true;
                         if (self->canvasBase) self->canvasBase->ChangeSection(CanvasLavaQuest::SectionState::Victory);
                       }));
  } else if (store->gameData.isUserDefeat) {
    store->gameData.isShownDefeatPanel = true;
    Timer::SchedulePro(this, 2.0f, Timer::Task(this, [self] {
                         if (self) self->ShowCloseDireclyButton();
                       }));
  } else {
    Timer::SchedulePro(this, 2.0f, Timer::Task(this, [self] {
                         if (self) self->ShowContinueButton();
                       }));
  }
}

void InprogressSection::UpdateUIBoard(int targetLevel, int prevPlayers, int targetPlayers, bool isForceUpdate) {
  SetCounter(currentMilestone.get(), targetLevel, MAX_MILESTONE);
  // A tween still running would keep writing its own values over the new ones.
  if (counterTween_) counterTween_.Kill();
  if (isForceUpdate) {
    SetCounter(playerRemains.get(), targetPlayers, totalPlayers);
    return;
  }
  engine::Ref<engine::Text> label = playerRemains;
  const int of = totalPlayers;
  // Frames cut the fraction off: halfway from 90 to 65 the value 77.5 shows as 77. OnComplete
  // writes the exact target, so the end does not depend on rounding.
  counterTween_ = engine::Tweens::Float(
                      static_cast<float>(prevPlayers), static_cast<float>(targetPlayers), 0.5f,
                      [label, of](float v) { SetCounter(label.get(), static_cast<int>(v), of); }, this)
                      .SetEase(engine::Ease::Linear)
                      .OnComplete([label, of, targetPlayers] { SetCounter(label.get(), targetPlayers, of); });
}

// The routine outlives this call, so it gets its own reference to the board and takes over the
// callback.
void InprogressSection::UpgradeNextMilestone(std::function<void()> onFinish) {
  if (currentPillarIndex >= static_cast<int>(milestonePillars.size())) return;
  StartCoroutine(Milestone(engine::Ref<InprogressSection>(this), std::move(onFinish)));
}

}  // namespace LiveOps::LavaQuest
