/*
 * Keeps one event record and moves it from enrolment through scored wins to the claim and the
 * reset. A won level enters through OnUserWin, which enrols the player if needed, pushes points
 * into the player's row and, in the push's callback, fills the milestone track and raises the
 * multiplier for the next win. PrepareOceanOdysseyData builds the table once per event and later
 * brings it up to date, with IsNeedToFetchData deciding which callback the caller gets.
 * CurrentPlayerData() decides which copy of the player's row is live, so scores are added through
 * it.
 */
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "board/LevelDataFragment.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "framework/template/Utilities.h"
#include "liveops/EventOpenDays.h"
#include "server/PlayerMindControl.h"
#include "services/FirebaseManager.h"
#include "shell/GrandManager.h"

namespace LiveOps::OceanOdyssey {

// The enumerator's integer value is both the label here and the factor in OnUserWin, so each value
// has to equal the multiplier it names.
std::string MultiplierText(MultiplierType m) { return "x" + std::to_string(static_cast<int32_t>(m)); }

MultiplierType NextMultiplier(MultiplierType m) {
  switch (m) {
    case MultiplierType::x1:
      return MultiplierType::x5;
    case MultiplierType::x5:
      return MultiplierType::x10;
    case MultiplierType::x10:
      return MultiplierType::x20;
    default:
      return MultiplierType::x100;
  }
}

}  // namespace LiveOps::OceanOdyssey

// ---- the record ----

int64_t OceanOdysseyDataFragment::Data::DeviceNowSeconds() {
  return Marrowick::Utilities::GetTimeSpawnFrom1970(engine::DateTime::Now(), Marrowick::TimeUnit::Seconds);
}

OceanOdysseyDataFragment::PlayerResponseItemData* OceanOdysseyDataFragment::Data::FindPlayerRowInTable() {
  for (auto& row : cachedResponseJoinOceanOdyssey.arr)
    if (row.isPlayer) return &row;
  return nullptr;
}

// The reference may point into the table's vector, so adding rows or replacing the table can
// invalidate it; use it at once rather than keep it.
OceanOdysseyDataFragment::PlayerResponseItemData& OceanOdysseyDataFragment::Data::CurrentPlayerData() {
  if (PlayerResponseItemData* row = FindPlayerRowInTable()) return *row;
  return currentPlayerData;
}

std::vector<OceanOdysseyDataFragment::RewardState> OceanOdysseyDataFragment::Data::CreateDefaultRewardStates() {
  return std::vector<RewardState>(kRewardStateCount, RewardState::Lock);
}

void OceanOdysseyDataFragment::Data::EnsureRewardStatesInitialized() {
  if (rewardStates.empty()) rewardStates = CreateDefaultRewardStates();
}

std::vector<OceanOdysseyDataFragment::RewardState>& OceanOdysseyDataFragment::Data::RewardStates() {
  EnsureRewardStatesInitialized();
  return rewardStates;
}

void OceanOdysseyDataFragment::Data::SetRewardStates(std::optional<std::vector<RewardState>> states) {
  rewardStates = states ? std::move(*states) : CreateDefaultRewardStates();
  // Covers a caller that passes a list which is present but empty; it too becomes the default
  // list.
  EnsureRewardStatesInitialized();
}

void OceanOdysseyDataFragment::Data::ChangeRewardState(int index, RewardState state, bool save) {
  EnsureRewardStatesInitialized();
  if (index < 0 || index >= static_cast<int>(rewardStates.size())) {
    engine::Debug::LogWarningFormat("OceanOdyssey ChangeRewardState: index {} out of range (0..{})", index,
                                    static_cast<int>(rewardStates.size()) - 1);
    return;
  }
  rewardStates[static_cast<size_t>(index)] = state;
  // Saving goes through the store in cur, which writes its own record.
  if (save && cur) cur->Save();
}

int32_t OceanOdysseyDataFragment::Data::TotalClaimableReward() const {
  return static_cast<int32_t>(std::count(rewardStates.begin(), rewardStates.end(), RewardState::Claimable));
}

bool OceanOdysseyDataFragment::Data::MultiplierChanged(bool& up) {
  if (prevMultiplier == multiplier) {
    up = false;
    return false;
  }
  up = static_cast<int32_t>(prevMultiplier) < static_cast<int32_t>(multiplier);
  // Reading the change uses it up: with previous x5 and current x10 the first call returns true
  // with up set, and a second call returns false.
  prevMultiplier = multiplier;
  return true;
}

void OceanOdysseyDataFragment::Data::OnReset() {
  levelPlayed = 0;
  hasEndedEvent = hasStartedEvent = hasFinishedEvent = hasInitPlayerData = false;
  HasShowPopupOnNewSession = IsCanJoinEvent = hasReachedMaxMilestoneProgress = false;
  cachedResponseJoinOceanOdyssey = ResponseJoinOceanOdyssey();
  lastFakeScoreTickUtc = engine::DateTime::MinValue;
  // MinValue makes the table count as stale, so the next enrolment gets past the unchanged branch
  // of PrepareOceanOdysseyData.
  lastTimeFetchResponse = engine::DateTime::MinValue;
  fakePlayers.clear();
  timeEndEvent = DeviceNowSeconds();
  currentPlayerData = PlayerResponseItemData();
  rewardStates = CreateDefaultRewardStates();
  prevUserMilestone = prevUserMilestoneProgress = currentMilestone = currentMilestoneProgress = 0;
  prevMultiplier = multiplier = MultiplierType::x1;
}

// ---- asset, load and save ----

OceanOdysseyDataFragment::OceanOdysseyDataFragment() {
  randomValue = [] { return engine::Random::value(); };
}

bool OceanOdysseyDataFragment::FromJson(const nlohmann::json& j) {
  if (!DataFragment::FromJson(j)) return false;
  LiveOps::ReadOpenDays(j, openDays);
  auto flag = [&j](const char* name, bool& out) {
    if (auto it = j.find(name); it != j.end() && it->is_boolean()) out = it->get<bool>();
  };
  flag("IsAllwaysFetch", IsAllwaysFetch);
  flag("IsFakePlayerCanOvercomeUser", IsFakePlayerCanOvercomeUser);
  flag("isShowDebug", isShowDebug);
  if (auto it = j.find("setting"); it != j.end()) {
    // Read into a local first, so a setting that fails to parse leaves the present one untouched.
    Setting read;
    if (engine::JsonConvert::PopulateFromValue(*it, read) != engine::JsonStatus::Ok) {
      engine::Debug::LogError("OceanOdysseyDataFragment: the asset's setting does not read");
      return false;
    }
    setting = std::move(read);
  }
  return true;
}

OceanOdysseyDataFragment::Data& OceanOdysseyDataFragment::data() {
  if (!gameData) ResetData();
  return *gameData;
}

void OceanOdysseyDataFragment::Load() {
  Data loaded;
  if (LoadData(loaded, key))
    gameData = std::move(loaded);
  else
    ResetData();
  Data& d = data();
  // One player row: the table's row stands for the stored copy.
  if (const PlayerResponseItemData* row = d.FindPlayerRowInTable()) d.currentPlayerData = *row;
  d.EnsureRewardStatesInitialized();
  RefreshMaxMilestoneProgressFlag();
  // Load may run more than once; the flag keeps the pause handler from being added again, which
  // would call OnResume several times per resume.
  if (!resumeHooked_) {
    resumeHooked_ = true;
    engine::Engine::Get().onPause.Add(this, [this](bool paused) {
      if (!paused) OnResume();
    });
  }
  // Comes last because it needs the loaded flags to decide whether the streak is lost.
  ResetProperty();
}

void OceanOdysseyDataFragment::Save() {
  Data& d = data();
  d.EnsureRewardStatesInitialized();
  // With a player row in the table this refreshes the stored copy; without one,
  // CurrentPlayerData() is that very copy and nothing changes.
  d.currentPlayerData = d.CurrentPlayerData();
  SyncFakePlayersFromTable();
  d.totalClaimableRewardWritten = d.TotalClaimableReward();
  SaveData(d, key);
}

void OceanOdysseyDataFragment::ResetData() {
  gameData = Data();
  gameData->EnsureRewardStatesInitialized();
}

void OceanOdysseyDataFragment::ResetProperty() {
  countDownStarted = false;
  _isNeedToFetchData = false;
  StopFakePlayerScoreTicker();
  Data& d = data();
  // The kill flag is cleared only while the event is in progress; otherwise it stays set in the
  // record.
  if (d.shouldTakeLiveOnKillApp && IsEventInprogress()) {
    d.lastGainScore = 0;
    d.shouldTakeLiveOnKillApp = false;
    d.prevMultiplier = d.multiplier = MultiplierType::x1;
  }
}

void OceanOdysseyDataFragment::SyncFakePlayersFromTable() {
  Data& d = data();
  for (auto& rival : d.fakePlayers) {
    // An empty id would match the first table row that has no id either and copy the wrong row
    // over the rival.
    if (rival.id.empty()) continue;
    for (const auto& row : d.cachedResponseJoinOceanOdyssey.arr)
      if (row.id == rival.id) {
        // The whole row is replaced, rank and texts included, not just the score.
        rival = row;
        break;
      }
  }
}

// ---- gates ----

bool OceanOdysseyDataFragment::IsUnlock() {
  Data& d = data();
  const LevelDataFragment* levels = LevelDataFragment::cur.get();
  const int level = levels ? levels->gameData.level : 0;
  // Runs once per installation's preferences, and only when level data exists: it sets isUnlock
  // afresh from LEVEL_OPEN, so level 45 gives false and level 46 gives true.
  if (levels && !engine::PlayerPrefs::HasKey(kUnlockKey)) {
    engine::PlayerPrefs::SetInt(kUnlockKey, 2710);
    d.isUnlock = level > LEVEL_OPEN;
  }
  if (GrandManager::ins && levels)
    d.isUnlock = d.isUnlock || level >= GrandManager::ins->eventUnlockLevelConfigData.oceanOdysseyUnlockLevelIndex;
  return d.isUnlock;
}

bool OceanOdysseyDataFragment::IsNotInOpenday() const {
  const engine::DayOfWeek today = UnbiasedTime::TrueDateTime().DayOfWeek();
  return std::find(openDays.begin(), openDays.end(), today) == openDays.end();
}

// The weekday is tested first, so on a closed day IsUnlock does not run and its stored key and
// flag are not touched.
bool OceanOdysseyDataFragment::IsEventOpen() { return !IsNotInOpenday() && IsUnlock(); }

bool OceanOdysseyDataFragment::IsEventInprogress() {
  return data().hasStartedEvent && !data().hasFinishedEvent && IsEventOpen();
}

bool OceanOdysseyDataFragment::IsEventFinished() {
  return data().hasStartedEvent && data().hasFinishedEvent && IsEventOpen();
}

bool OceanOdysseyDataFragment::IsRewardable() {
  Data& d = data();
  return d.hasStartedEvent && d.hasFinishedEvent && d.CurrentPlayerData().rank <= 10;
}

// Unlike IsEventInprogress this ignores the weekday and the unlock, so it stays true for an
// unfinished event on a closed day.
bool OceanOdysseyDataFragment::IsEventNotEnded() { return data().hasStartedEvent && !data().hasFinishedEvent; }

bool OceanOdysseyDataFragment::IsInStreak() { return data().multiplier != MultiplierType::x1; }

bool OceanOdysseyDataFragment::IsLastUpgradeMultiplier() { return data().prevMultiplier != data().multiplier; }

int64_t OceanOdysseyDataFragment::GetCurrentUserLeaderboardScore() {
  Data& d = data();
  int64_t score = d.CurrentPlayerData().sc;
  if (PlayerMindControl::cur) {
    const std::string& id = PlayerMindControl::cur->PlayerId();
    for (const auto& row : d.cachedResponseJoinOceanOdyssey.arr)
      if (row.isPlayer || (!id.empty() && row.id == id)) {
        // Takes the larger of the two scores and stops at the first row that matches by flag or by
        // player id.
        score = std::max(score, row.sc);
        break;
      }
  }
  return score;
}

// ---- enrolment and scoring ----

void OceanOdysseyDataFragment::CheckJoinOceanOdessey() {
  if (IsEventOpen()) data().IsCanJoinEvent = true;
}

void OceanOdysseyDataFragment::TryJoinOceanOdyssey() {
  if (IsEventOpen() && !data().hasInitPlayerData && !data().hasStartedEvent)
    PrepareOceanOdysseyData(0, nullptr, nullptr, nullptr);
}

void OceanOdysseyDataFragment::InitCurrentPlayerData() {
  Data& d = data();
  d.currentPlayerData = PlayerResponseItemData();
  d.currentPlayerData.isPlayer = true;
  // The table receives a copy, and from here on that copy is the live row; the stored one lags
  // behind until the next save.
  d.cachedResponseJoinOceanOdyssey.arr.push_back(d.currentPlayerData);
}

void OceanOdysseyDataFragment::PrepareOceanOdysseyData(int, engine::GameObject* loadingObject,
                                                       const TableCallback& OnSuccess,
                                                       const TableCallback& OnDataUnchanged) {
  Data& d = data();
  // This test changes state when it returns true, so it is made once per call. Rival scores are
  // caught up on both paths.
  if (!IsNeedToFetchData()) {
    SyncFakePlayerScoresFromElapsedTime();
    StartFakePlayerScoreTicker();
    if (OnDataUnchanged) OnDataUnchanged(d.cachedResponseJoinOceanOdyssey);
    return;
  }
  if (loadingObject) loadingObject->SetActive(true);
  d.hasStartedEvent = true;
  if (!d.hasInitPlayerData) {
    // The player's row goes in before the rivals are added, and ranking waits until all rows and
    // their starting scores are in the table.
    InitCurrentPlayerData();
    d.hasInitPlayerData = true;
    StartEvent();
    AddFakePlayers(MAX_PLAYERS_PARTICIPATE, d.cachedResponseJoinOceanOdyssey.arr, true);
    EnsureFakeScoreTickBaseline();
    SortAndRecalculateRank(&d.cachedResponseJoinOceanOdyssey.arr);
    if (FirebaseManager::Ins) FirebaseManager::Ins->win_streak_event_join("x1");
  }
  SyncFakePlayerScoresFromElapsedTime();
  StartFakePlayerScoreTicker();
  if (OnSuccess) OnSuccess(d.cachedResponseJoinOceanOdyssey);
  if (loadingObject) loadingObject->SetActive(false);
}

void OceanOdysseyDataFragment::StartEvent() {
  data().hasStartedEvent = true;
  // Built from the trusted date's midnight, so the event ends at 23:59:59 of the same day however
  // late the player enrols.
  const engine::DateTime end = UnbiasedTime::TrueDateTime().Date().AddHours(23).AddMinutes(59).AddSeconds(59);
  data().timeEndEvent = Marrowick::Utilities::GetTimeSpawnFrom1970(end, Marrowick::TimeUnit::Seconds);
}

void OceanOdysseyDataFragment::OnUserWin(int score) {
  if (!data().IsCanJoinEvent) return;
  // Enrolment sets hasStartedEvent, without which the next check would turn away the win that
  // enrols the player.
  TryJoinOceanOdyssey();
  if (!IsEventInprogress()) return;
  Data& d = data();
  // Uses the multiplier as it stood before this win: a score of 2 at x5 gives 10 points, and the
  // step to x10 counts from the next win. The product is taken in 64 bits.
  const int64_t points = static_cast<int64_t>(score) * static_cast<int32_t>(d.multiplier);
  TryPushOceanOdysseyScore(points, [this, score, points] {
    Data& r = data();
    // Makes the next PrepareOceanOdysseyData take the refresh path even within the 600 seconds.
    _isNeedToFetchData = true;
    r.levelPlayed += score;
    r.lastGainScore = std::min(score, 2);
    if (!IsMaxMilestoneProgressReached())
      ApplyScoreToMilestoneProgress(static_cast<int>(std::clamp<int64_t>(points, 0, INT32_MAX)));
    UpgradeMultiplier();
  });
}

void OceanOdysseyDataFragment::OnUserDefeat() {
  engine::Debug::Log("Doduz Orezuva: the streak is back to x1");
  Data& d = data();
  d.lastGainScore = 0;
  // Both values are set, so the bar sees no change and jumps to x1 instead of sliding.
  d.prevMultiplier = d.multiplier = MultiplierType::x1;
}

void OceanOdysseyDataFragment::TryPushOceanOdysseyScore(int64_t score,
                                                        const std::function<void()>& OnPushScoreSuccess) {
  PushToLocal(score, OnPushScoreSuccess);
}

void OceanOdysseyDataFragment::PushToLocal(int64_t score, const std::function<void()>& OnPushScoreSuccess) {
  data().CurrentPlayerData().sc += score;
  if (OnPushScoreSuccess) OnPushScoreSuccess();
}

void OceanOdysseyDataFragment::UpgradeMultiplier() {
  Data& d = data();
  // At x100 the next step is x100 again, so both values end up equal and no change is reported.
  d.prevMultiplier = d.multiplier;
  d.multiplier = LiveOps::OceanOdyssey::NextMultiplier(d.multiplier);
}

OceanOdysseyDataFragment::MultiplierType OceanOdysseyDataFragment::GetNextMultiplier(MultiplierType current) {
  return LiveOps::OceanOdyssey::NextMultiplier(current);
}

void OceanOdysseyDataFragment::DowngradeMultiplier() { data().prevMultiplier = data().multiplier = MultiplierType::x1; }

// Answers and also resets: a true result stamps the time and clears the request, so a second call
// straight after returns false unless IsAllwaysFetch is set. An age of exactly 600 seconds is not
// yet stale.
bool OceanOdysseyDataFragment::IsNeedToFetchData() {
  Data& d = data();
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  const bool stale = (now - d.lastTimeFetchResponse).TotalSeconds() > TIME_TO_RENEW;
  if (!stale && !IsAllwaysFetch && !_isNeedToFetchData) return false;
  d.lastTimeFetchResponse = now;
  _isNeedToFetchData = false;
  return true;
}

void OceanOdysseyDataFragment::SortAndRecalculateRank(Rows* list) {
  if (!list || list->empty()) return;
  Rows& rows = *list;
  // Higher score first, then the smaller ti, then the smaller priority. It reads rows by index, so
  // no row may be moved until sorting is over.
  auto before = [&rows](size_t x, size_t y) {
    const PlayerResponseItemData& a = rows[x];
    const PlayerResponseItemData& b = rows[y];
    if (a.sc != b.sc) return a.sc > b.sc;
    if (a.ti != b.ti) return a.ti < b.ti;
    return a.priority < b.priority;
  };
  // Rows are heavy (three texts each): order their positions, then move each row once.
  std::vector<size_t> order(rows.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  if (!std::is_sorted(order.begin(), order.end(), before)) {
    std::sort(order.begin(), order.end(), before);
    Rows sorted;
    sorted.reserve(rows.size());
    for (size_t i : order) sorted.push_back(std::move(rows[i]));
    rows = std::move(sorted);
  }
  // Ranks are positions from 1 without sharing: two rows with 30 points and one with 10 get 1, 2
  // and 3.
  for (size_t i = 0; i < rows.size(); ++i) rows[i].rank = static_cast<int32_t>(i) + 1;
}

void OceanOdysseyDataFragment::ResetEvent() {
  // Stopped before the record is cleared, so no rival tick is left running on the emptied table.
  StopFakePlayerScoreTicker();
  data().OnReset();
  _isNeedToFetchData = true;
}

void OceanOdysseyDataFragment::TryClaimOceanOdysseyReward(
    const std::function<void(const ResponsePlayerRank*)>& onDone) {
  RequestLocal(onDone);
}

void OceanOdysseyDataFragment::RequestLocal(const std::function<void(const ResponsePlayerRank*)>& onDone) {
  // Answers within the call and with null, so callbacks must not read the reply or count on
  // running later.
  if (onDone) onDone(nullptr);
}

float OceanOdysseyDataFragment::RandomRange(float lo, float hi) {
  // The clamp keeps the result between lo and hi even if a replaced randomValue strays outside 0
  // to 1.
  const float v = std::clamp(randomValue ? randomValue() : engine::Random::value(), 0.0f, 1.0f);
  return lo + (hi - lo) * v;
}

int OceanOdysseyDataFragment::RandomIntInclusive(int lo, int hi) {
  if (hi <= lo) return lo;
  const float v = std::clamp(randomValue ? randomValue() : engine::Random::value(), 0.0f, 1.0f);
  const int span = hi - lo + 1;
  // A draw of exactly 1 would land one past hi, hence the cap: for 3 to 5 the span is 3, so 0.5
  // gives 3 + 1 = 4, and 1.0 gives 3 + min(3, 2) = 5.
  return lo + std::min(static_cast<int>(v * static_cast<float>(span)), span - 1);
}
