/*
 * Holds the state of a run and decides when the event is open, how a win or defeat moves it on,
 * which named players drop and what the player earns. Milestones count from -1, before the first,
 * to 6, the last. OnUserWin and OnUserDefeat copy currentEventMilestone to prevEventMilestone,
 * advance it, then move the planned number of players from remainPlayers to droppedPlayers and
 * save. The board and OpenLavaQuestPanel read the gap between the two indices as a milestone still
 * to show. The plan itself comes from the board, so the board has to start a run before a result
 * counts.
 */
#include "liveops/lavaquest/LavaQuestDataFragment.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "board/LevelDataFragment.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UIManager.h"
#include "framework/UnbiasedTime.h"
#include "liveops/EventOpenDays.h"
#include "liveops/lavaquest/CanvasLavaQuest.h"
#include "liveops/lavaquest/LavaQuestHelper.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasHome.h"
#include "shell/GrandManager.h"

// Clears one run but leaves isUnlock, isShowTutorial and totalEventWins as they are, whereas
// ResetData replaces the whole record. All three milestone indices go back to -1 together, so no
// milestone counts as pending.
void LavaQuestDataFragment::Data::ResetEvent() {
  engine::Debug::Log("Reset event");
  shouldDefeatOnKillApp = false;
  isShownDefeatPanel = false;
  isShowEventOnNewSession = false;
  isEventStarted = false;
  isShownFinishedPanel = false;
  isEventFinished = false;
  isClaimReward = false;
  isUserDefeat = false;
  prevEventMilestone = -1;
  currentUserMilestone = -1;
  currentEventMilestone = -1;
  cooldownReplayTimeEnd = 0;
  remainTimeToPlay = engine::TimeSpan();
  dropPerMilestone.clear();
  survivorsAfterMilestone.clear();
  dropPlayersPerMilestone.clear();
  remainPlayers.clear();
  droppedPlayers.clear();
}

bool LavaQuestDataFragment::FromJson(const nlohmann::json& j) {
  if (!DataFragment::FromJson(j)) return false;
  LiveOps::ReadOpenDays(j, openDays);
  return true;
}

void LavaQuestDataFragment::OnLoaded() { cur = this; }

void LavaQuestDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  // A repeated Load does not add the resume handler a second time.
  if (!resumeHooked_) {
    resumeHooked_ = true;
    engine::Engine::Get().onPause.Add(this, [this](bool paused) {
      if (!paused) OnResume();
    });
  }
  ResetProperty();
}

void LavaQuestDataFragment::ResetData() {
  gameData = Data();
  engine::Debug::Log("Reset LavaQuest Event");
}

void LavaQuestDataFragment::ResetProperty() {
  countDownStarted = false;
  countReplayStarted = false;
  // A run loaded with this flag still set and in progress counts as lost. The test needs the
  // loaded data, hence the call at the end of Load.
  if (gameData.shouldDefeatOnKillApp && IsUserInprogress()) {
    OnUserDefeat();
    gameData.shouldDefeatOnKillApp = false;
  }
}

bool LavaQuestDataFragment::IsUnlock() {
  const LevelDataFragment* levels = LevelDataFragment::cur.get();
  const int level = levels ? levels->gameData.level : 0;
  // Runs once, while kUnlockKey is absent, and only with level data, so a missing fragment does
  // not use up the first check at level 0.
  if (levels && !engine::PlayerPrefs::HasKey(kUnlockKey)) {
    engine::PlayerPrefs::SetInt(kUnlockKey, 2710);
    gameData.isUnlock = level > kFirstCheckUnlockLevel;
  }
  // isUnlock is kept by the or, so a later rise of the configured level does not lock the event
  // again.
  if (GrandManager::ins && levels)
    gameData.isUnlock =
        gameData.isUnlock || level >= GrandManager::ins->eventUnlockLevelConfigData.lavaQuestUnlockLevelIndex;
  return gameData.isUnlock;
}

bool LavaQuestDataFragment::IsEventOpen() {
  const engine::DayOfWeek today = UnbiasedTime::TrueDateTime().DayOfWeek();
  // The day is tested first, so on a closed day IsUnlock is not called and its flags do not
  // change.
  return std::find(openDays.begin(), openDays.end(), today) != openDays.end() && IsUnlock();
}

bool LavaQuestDataFragment::IsUserInprogress() {
  return IsEventOpen() && gameData.isEventStarted && !gameData.isEventFinished && !gameData.isUserDefeat;
}

bool LavaQuestDataFragment::IsUserRewardable() const {
  const Data& d = gameData;
  return d.isEventFinished && !d.isClaimReward && d.currentUserMilestone == 6 && !d.isUserDefeat;
}

bool LavaQuestDataFragment::IsUserFinished() const {
  return gameData.isEventFinished && gameData.isClaimReward && !gameData.isShownFinishedPanel;
}

bool LavaQuestDataFragment::IsEventClosed() const {
  return gameData.isEventFinished && gameData.isClaimReward && gameData.isShownFinishedPanel;
}

int LavaQuestDataFragment::GetFinalSurvivor() const {
  return gameData.survivorsAfterMilestone.empty() ? 0 : gameData.survivorsAfterMilestone.back();
}

int LavaQuestDataFragment::GetFinalReward() const {
  if (gameData.currentUserMilestone != 6 || gameData.isUserDefeat) return 0;
  const int n = GetFinalSurvivor();
  if (n <= 0) return 0;
  // Rounds the share up to a multiple of 5: a pot of 1000 among 7 is 142.86, divided by 5 is
  // 28.57, rounded up 29, so 145. The casts avoid integer division.
  const float share = static_cast<float>(DEFAULT_EVENT_REWARD) / static_cast<float>(n) / 5.0f;
  return static_cast<int>(std::ceil(share)) * 5;
}

int LavaQuestDataFragment::PlannedDropsAtCurrentMilestone() const {
  const int m = gameData.currentEventMilestone;
  const auto& plan = gameData.dropPlayersPerMilestone;
  if (m < 0 || m >= static_cast<int>(plan.size())) {
    engine::Debug::LogWarningFormat("Rovi Zodod: milestone {} is outside the saved plan of {}; no one drops", m,
                                    plan.size());
    return 0;
  }
  return plan[static_cast<size_t>(m)];
}

// The first win turns the user and event indices from -1 to 0 and leaves prevEventMilestone at -1.
// The drops are taken after the increment, because PlannedDropsAtCurrentMilestone reads the new
// index.
void LavaQuestDataFragment::OnUserWin() {
  if (!IsUserInprogress()) return;
  Data& d = gameData;
  const int u = d.currentUserMilestone;
  d.prevEventMilestone = d.currentEventMilestone;
  d.currentUserMilestone = u + 1;
  ++d.currentEventMilestone;
  if (FirebaseManager::Ins) {
    FirebaseManager::Ins->g_lava_quest_complete(u + 1, 0, "");
    FirebaseManager::Ins->g_lava_quest_start(u + 2);
  }
  if (d.currentUserMilestone == 6) {
    d.isEventFinished = true;
    ++d.totalEventWins;
  }
  SaveDroppedPlayers(RemoveRandomPlayer(PlannedDropsAtCurrentMilestone()));
  Save();
}

// currentUserMilestone stays behind, marking the last milestone the player passed, while the field
// moves on. Setting isUserDefeat ends IsUserInprogress, so a second call changes nothing.
void LavaQuestDataFragment::OnUserDefeat() {
  if (!IsUserInprogress()) return;
  Data& d = gameData;
  d.prevEventMilestone = d.currentEventMilestone;
  ++d.currentEventMilestone;
  engine::Debug::Log("User Defeat");
  d.isUserDefeat = true;
  d.cooldownReplayTimeEnd = TrustedNowSeconds() + REPLAY_COOLDOWN_SECONDS;
  replayTimeLeft = REPLAY_COOLDOWN_SECONDS;
  StartReplayCountdown();
  SaveDroppedPlayers(RemoveRandomPlayer(PlannedDropsAtCurrentMilestone()));
  Save();
  if (FirebaseManager::Ins) FirebaseManager::Ins->g_lava_quest_fail(d.currentUserMilestone + 1);
}

bool LavaQuestDataFragment::OpenLavaQuestPanel() {
  const Data& d = gameData;
  // A defeat also leaves a gap between the indices, so it is excluded here and handled by its own
  // flag.
  const bool milestoneToShow = d.isEventStarted && d.currentEventMilestone != d.prevEventMilestone && !d.isUserDefeat;
  const bool defeatToShow = d.isUserDefeat && !d.isShownDefeatPanel;
  const bool introToShow =
      !d.isEventStarted && !d.isShowEventOnNewSession && GrandManager::ins && GrandManager::ins->IsBackFromGame;
  if (!milestoneToShow && !defeatToShow && !introToShow) return false;
  UIManager::OpenUI<CanvasLavaQuest>();
  gameData.isShowEventOnNewSession = true;
  Save();
  return true;
}

void LavaQuestDataFragment::SavePlayers(const std::vector<PlayerInfo>& list) {
  gameData.remainPlayers.insert(gameData.remainPlayers.end(), list.begin(), list.end());
}

std::vector<PlayerInfo> LavaQuestDataFragment::RemoveRandomPlayer(int amount) {
  std::vector<PlayerInfo> result;
  auto& remain = gameData.remainPlayers;
  if (amount >= static_cast<int>(remain.size())) {
    result = std::move(remain);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    remain.clear();
    return result;
  }
  for (int i = 0; i < amount; ++i) {
    const int index = engine::Random::Range(0, static_cast<int>(remain.size()));
    result.push_back(remain[static_cast<size_t>(index)]);
    remain.erase(remain.begin() + index);
  }
  return result;
}

// Replaces the list, so it holds just the latest milestone's fallen, which LoadFromData puts back
// on the board.
void LavaQuestDataFragment::SaveDroppedPlayers(const std::vector<PlayerInfo>& list) { gameData.droppedPlayers = list; }

void LavaQuestDataFragment::FinishEvent() {
  // Has to come before isEventFinished is set, since OnUserDefeat does nothing once the run is
  // finished.
  if (gameData.currentUserMilestone <= 5) OnUserDefeat();
  gameData.isEventFinished = true;
}

void LavaQuestDataFragment::TestFinalSurvivor() {
  engine::Debug::LogFormat("Final survivor: {}", LavaQuestHelper::GetFinalSurvivorCount());
}

void LavaQuestDataFragment::RemovePlayer(const PlayerInfo& info) {
  auto& remain = gameData.remainPlayers;
  // Removes at most one record, the first that compares equal.
  if (auto it = std::find(remain.begin(), remain.end(), info); it != remain.end()) remain.erase(it);
}

std::vector<PlayerInfo> LavaQuestDataFragment::GetRandomPlayersAndRemoveUnessessary(int amount) {
  std::vector<PlayerInfo> picked;
  auto& remain = gameData.remainPlayers;
  if (remain.empty()) return picked;
  for (int i = 0; i < amount; ++i)
    picked.push_back(remain[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(remain.size())))]);
  remain.insert(remain.end(), picked.begin(), picked.end());
  return picked;
}

void LavaQuestDataFragment::CheckLavaQuestButton() {
  if (CanvasHome::cur) CanvasHome::cur->CheckLavaQuestButtonState();
}

void LavaQuestDataFragment::CloseEventScreenImmediately() {
  if (!CanvasLavaQuest::IsOpen) return;
  if (auto* screen = dynamic_cast<CanvasLavaQuest*>(UIManager::FindScreen(typeid(CanvasLavaQuest))))
    screen->CloseImmediately();
}
