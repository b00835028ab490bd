#pragma once
// OceanOdysseyDataFragment: the Doduz Orezuva store, a one-day streak competition run on the
// device. On an open weekday (Monday to Thursday unless the asset lists others), once unlocked,
// the first won level after a level entered on an open day enrols the player in a table of 50
// rows: the player and 49 simulated rivals. Each counted win adds base (1, or 2 on a hard map)
// x the streak multiplier (x1, x5, x10, x20, x100, climbing with each win; any loss, abandoned
// level or killed application sets it back to x1). The same points fill the milestone track.
// At 23:59:59 of the trusted local clock the event finishes; the final rank decides a prize for
// ranks 1 to 10; the result stays until the player acknowledges it (ResetEvent).
//
// A feature store (static cur, set when its asset loads); its record is saved as JSON under the
// store's key with the property names HasShownTutorial ... IsCanJoinEvent, plus the count
// TotalClaimableReward, which is written for the reader's convenience and ignored when read.
//
// The player's row is one record: while the table holds a row with isPlayer, that row is the
// player's (CurrentPlayerData() returns it), so points added to it are the points ranked and
// shown; the stored copy `currentPlayerData` follows it at every save and stands in while the
// table has no player row. Loading a record therefore relinks the player's row to the table's.
// The rivals list `fakePlayers` likewise takes the table's scores (by id) before each save.
//
// Clocks: `timeEndEvent` is the seconds since 1970 (local, no zone conversion) of 23:59:59 of the
// day of the last enrolment or day-clock run. The day countdown runs on the save manager's object;
// every tick and every resume of the application take the time left from the trusted clock, so a
// night away ends the event at midnight. The day's end (or a run found on a later day) closes the
// event screen. Rival ticks (OceanOdysseyDataFragment_Rivals.cpp) run
// every 3 to 5 minutes while the event is in progress; the catch-up for time away applies at
// most 144 ticks and none past the event's end; a finished table gets none (a day found over at
// start-up catches up to that day's end first).
//
// Milestones and prizes: OceanOdysseyDataFragment_Milestones.cpp. The game-server commands
// ("jdc", "sdc", "cdc", "rdc") are kept in OceanOdysseyDataFragment_Server.cpp; the event itself
// never chooses them (its local steps PushToLocal and RequestLocal run instead).
//
// Randomness comes from `randomValue` (uniform in [0, 1], both ends included; the engine's
// generator unless a test sets another), from which every real and integer draw is taken.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/text/DateTime.h"
#include "features/TreasureDataFragment.h"
#include "liveops/oceanodyssey/OceanOdysseyRecords.h"
#include "liveops/oceanodyssey/RewardBundleList.h"
#include "player/DataFragment.h"

class OceanOdysseyDataFragment : public DataFragment {
 public:
  using MultiplierType = LiveOps::OceanOdyssey::MultiplierType;
  using RewardState = LiveOps::OceanOdyssey::RewardState;
  using PlayerResponseItemData = LiveOps::OceanOdyssey::PlayerResponseItemData;
  using ResponseJoinOceanOdyssey = LiveOps::OceanOdyssey::ResponseJoinOceanOdyssey;
  using ResponsePlayerRank = LiveOps::OceanOdyssey::ResponsePlayerRank;
  using RewardBundle = TreasureDataFragment::RewardBundle;
  using RewardType = TreasureDataFragment::RewardType;
  using Rows = std::vector<PlayerResponseItemData>;
  using TableCallback = std::function<void(const ResponseJoinOceanOdyssey&)>;
  /// A server table reply: the table, or none for a refusal.
  using ServerTableCallback = std::function<void(const ResponseJoinOceanOdyssey*)>;

  static constexpr int LEVEL_OPEN = 45;
  static constexpr int MAX_PLAYERS_PARTICIPATE = 50;
  static constexpr double TIME_TO_RENEW = 600.0;
  static constexpr int kRewardStateCount = 15;
  static constexpr const char* kUnlockKey = "ocean_odyssey_unlock_key";

  /// The prize settings (asset value).
  struct Setting {
    std::vector<RewardBundle> rewardBundles;
    std::vector<int32_t> requiresPerLevel;
    std::vector<RewardBundle> chest_1, chest_2, chest_3;
    /// Rank prizes: entries 0 to 4 for ranks 1 to 5, entry 5 for ranks 6 to 10.
    std::vector<LiveOps::OceanOdyssey::RewardBundleList> rewardBundleLists;
    VELORIM_FIELDS(Setting, rewardBundles, requiresPerLevel, chest_1, chest_2, chest_3, rewardBundleLists)
  };

  /// The saved record.
  struct Data {
    bool hasShownTutorial = false;
    MultiplierType prevMultiplier = MultiplierType::x1;
    MultiplierType multiplier = MultiplierType::x1;
    int32_t prevUserMilestone = 0;
    int32_t prevUserMilestoneProgress = 0;
    int32_t currentMilestone = 0;
    int32_t currentMilestoneProgress = 0;
    bool hasReachedMaxMilestoneProgress = false;
    int32_t levelPlayed = 0;
    bool hasStartedEvent = false;
    bool hasFinishedEvent = false;
    bool hasInitPlayerData = false;
    bool hasEndedEvent = false;
    bool shouldTakeLiveOnKillApp = false;
    int32_t lastGainScore = 0;
    engine::DateTime lastTimeFetchResponse = engine::DateTime::MinValue;
    ResponseJoinOceanOdyssey cachedResponseJoinOceanOdyssey;
    Rows fakePlayers;
    PlayerResponseItemData currentPlayerData;
    int64_t timeEndEvent = DeviceNowSeconds();
    engine::DateTime lastFakeScoreTickUtc = engine::DateTime::MinValue;
    /// Empty only until first use: the reader appends to a list, so a record starts empty and
    /// every reader fills it with 15 Lock entries (EnsureRewardStatesInitialized).
    std::vector<RewardState> rewardStates;
    bool HasShowPopupOnNewSession = false;
    bool isUnlock = false;
    bool IsCanJoinEvent = false;
    /// The written copy of TotalClaimableReward (refreshed before each save; never read).
    int32_t totalClaimableRewardWritten = 0;

    template <class V>
    static void VisitFields(V&& v) {
      v("HasShownTutorial", &Data::hasShownTutorial);
      v("PrevMultiplier", &Data::prevMultiplier);
      v("Multiplier", &Data::multiplier);
      v("PrevUserMilestone", &Data::prevUserMilestone);
      v("PrevUserMilestoneProgress", &Data::prevUserMilestoneProgress);
      v("CurrentMilestone", &Data::currentMilestone);
      v("CurrentMilestoneProgress", &Data::currentMilestoneProgress);
      v("HasReachedMaxMilestoneProgress", &Data::hasReachedMaxMilestoneProgress);
      v("LevelPlayed", &Data::levelPlayed);
      v("HasStartedEvent", &Data::hasStartedEvent);
      v("HasFinishedEvent", &Data::hasFinishedEvent);
      v("HasInitPlayerData", &Data::hasInitPlayerData);
      v("HasEndedEvent", &Data::hasEndedEvent);
      v("ShouldDefeatOnKillApp", &Data::shouldTakeLiveOnKillApp);
      v("LastGainScore", &Data::lastGainScore);
      v("LastTimeFetchResponse", &Data::lastTimeFetchResponse);
      v("CachedResponseJoinOceanOdyssey", &Data::cachedResponseJoinOceanOdyssey);
      v("FakePlayers", &Data::fakePlayers);
      v("CurrentPlayerData", &Data::currentPlayerData);
      v("TimeEndEvent", &Data::timeEndEvent);
      v("LastFakeScoreTickUtc", &Data::lastFakeScoreTickUtc);
      v("RewardStates", &Data::rewardStates);
      v("HasShowPopupOnNewSession", &Data::HasShowPopupOnNewSession);
      v("isUnlock", &Data::isUnlock);
      v("IsCanJoinEvent", &Data::IsCanJoinEvent);
      v("TotalClaimableReward", &Data::totalClaimableRewardWritten);
    }

    /// The player's row: the table's row with isPlayer, else the stored copy.
    PlayerResponseItemData& CurrentPlayerData();
    /// The table row with isPlayer (none when the table has no such row).
    PlayerResponseItemData* FindPlayerRowInTable();
    /// Replaces a missing or empty state list by 15 Lock entries.
    void EnsureRewardStatesInitialized();
    std::vector<RewardState>& RewardStates();
    /// Setting the list to none (nullopt) stores 15 Lock entries.
    void SetRewardStates(std::optional<std::vector<RewardState>> states);
    static std::vector<RewardState> CreateDefaultRewardStates();
    /// Sets one state (saving the store when `save` and the store exists); an index outside the
    /// list is logged and changes nothing.
    void ChangeRewardState(int index, RewardState state, bool save);
    /// The number of Claimable entries.
    int32_t TotalClaimableReward() const;
    /// False when the multiplier has not changed; otherwise `up` tells the direction and the
    /// previous value catches up.
    bool MultiplierChanged(bool& up);
    /// Clears the event (see the contract of ResetEvent); the tutorial, unlock, kill-app flag and
    /// last gained score stay.
    void OnReset();
    static int64_t DeviceNowSeconds();
  };

  static inline engine::Ref<OceanOdysseyDataFragment> cur;
  std::optional<Data> gameData;
  std::vector<engine::DayOfWeek> openDays{engine::DayOfWeek::Monday, engine::DayOfWeek::Tuesday,
                                          engine::DayOfWeek::Wednesday, engine::DayOfWeek::Thursday};
  bool IsAllwaysFetch = false;
  bool IsFakePlayerCanOvercomeUser = false;
  Setting setting;
  bool isShowDebug = false;
  /// Seconds left until the end of the event's day (0 until the day clock runs).
  int32_t playTimeLeft = 0;
  bool countDownStarted = false;
  float fakeScoreTickCountdownLeft = 0.0f;
  float fakeScoreTickIntervalSeconds = 0.0f;
  /// Uniform in [0, 1] (both included); the engine's generator by default.
  std::function<float()> randomValue;

  OceanOdysseyDataFragment();
  bool FromJson(const nlohmann::json& j) override;
  void OnLoaded() override { cur = this; }
  void Load() override;
  void Save() override;
  void ResetData() override;
  /// The start-up step: clocks and ticker stopped; a level killed during a running event costs
  /// the streak.
  void ResetProperty();
  /// The record, created when missing.
  Data& data();

  // ---- gates ----
  bool IsUnlock();
  bool IsEventOpen();
  bool IsNotInOpenday() const;
  bool IsEventInprogress();
  bool IsEventFinished();
  bool IsRewardable();
  bool IsEventNotEnded();
  bool IsInStreak();
  bool IsLastUpgradeMultiplier();
  int64_t GetCurrentUserLeaderboardScore();

  // ---- event flow ----
  void CheckJoinOceanOdessey();
  void OnUserWin(int score);
  void OnUserDefeat();
  void TryJoinOceanOdyssey();
  void PrepareOceanOdysseyData(int numberOfUsersToFetch, engine::GameObject* loadingObject,
                               const TableCallback& OnSuccess, const TableCallback& OnDataUnchanged);
  void StartEvent();
  void EndEvent() { data().hasFinishedEvent = true; }
  void TryPushOceanOdysseyScore(int64_t score, const std::function<void()>& OnPushScoreSuccess);
  void UpgradeMultiplier();
  static MultiplierType GetNextMultiplier(MultiplierType current);
  void DowngradeMultiplier();
  bool IsNeedToFetchData();
  static void SortAndRecalculateRank(Rows* list);
  void ResetEvent();
  void TryClaimOceanOdysseyReward(const std::function<void(const ResponsePlayerRank*)>& onDone);
  /// Cheat: moves the player to `targetRank` (clamped to the table) and ends the day in ~10 s.
  void CheatSetPlayerLeaderboardRank(int targetRank);

  // ---- day clock (OceanOdysseyDataFragment_Clock.cpp) ----
  void CalculateTime();
  /// Seconds since 1970 of the trusted local time.
  static int64_t TrustedNowSeconds();
  /// The application came back: the time left is read again, and a day that ended meanwhile
  /// finishes the event at once.
  void OnResume();

  // ---- rivals (OceanOdysseyDataFragment_Rivals.cpp) ----
  void AddFakePlayers(int numberOfUsersToFetch, Rows& rs, bool AddRandomScoreToFakeUser);
  bool TryRandomAddScoreToFakePlayer(int64_t currentUserScore, PlayerResponseItemData* fakePlayer,
                                     int engagementLevelOfUser, bool fakePlayerOverComeUsers, float chanceMultiplier);
  void ApplyFakePlayerScoreTickToLeaderboard(bool advanceTickTimestamp);
  void SyncFakePlayerScoresFromElapsedTime();
  void StartFakePlayerScoreTicker();
  void StopFakePlayerScoreTicker();
  bool IsFakeScoreTickerRunning() const { return _fakeScoreTickerRunning; }
  void EnsureFakeScoreTickBaseline();
  void BeginNextFakeScoreTickCycle();
  float RollNextFakeScoreTickIntervalSeconds();
  static std::vector<PlayerResponseItemData*> CollectFakePlayersSortedByScore(Rows* players);
  static float GetFakeScorePriorityMultiplier(int64_t fakeScore, int64_t topFakeScore);
  int RollFakePlayerMultiplier();
  /// A row that ticks: not the player's, with an id starting "fake_".
  static bool IsRival(const PlayerResponseItemData& row);
  void CheatForceFakeScoreTickNow() { fakeScoreTickCountdownLeft = 0.0f; }
  void CheatSetFakeScoreTickInterval10Seconds() { fakeScoreTickCountdownLeft = fakeScoreTickIntervalSeconds = 10.0f; }

  // ---- milestones (OceanOdysseyDataFragment_Milestones.cpp) ----
  int GetMilestoneRequirement(int milestoneIndex) const;
  int GetMaxMilestoneIndex() const;
  bool IsAtMaxMilestoneProgress(int milestone, int progress) const;
  bool IsMaxMilestoneProgressReached() const;
  void RefreshMaxMilestoneProgressFlag();
  bool TryGetRewardBundle(int milestoneIndex, RewardBundle& bundle) const;
  void ApplyScoreToMilestoneProgress(int points);
  std::vector<int> GetCompletedMilestoneIndicesBetweenPreviewAndCurrent(int prevMilestone, int prevProgress,
                                                                        int currentMilestone,
                                                                        int currentProgress) const;
  std::map<RewardType, int> GetEarnedRewardsBetweenPreviewAndCurrent(int prevMilestone, int prevProgress,
                                                                     int currentMilestone, int currentProgress) const;
  void CollectCompletedMilestonesBetweenPreviewAndCurrent(int prevMilestone, int prevProgress, int currentMilestone,
                                                          int currentProgress, std::vector<int>* milestoneIndicesOut,
                                                          std::map<RewardType, int>* rewardsOut) const;
  void RegisterCompletedMilestone(int milestoneIndex, std::vector<int>* milestoneIndicesOut,
                                  std::map<RewardType, int>* rewardsOut) const;
  static void AddBundle(std::map<RewardType, int>& sum, const RewardBundle& bundle);
  void ApplyRewardStatesForHandledMilestones(int prevMilestone, int prevProgress, int currentMilestone,
                                             int currentProgress, RewardState state);
  void SyncMilestonePreviewToCurrent(Data* d);
  std::map<RewardType, int> AggregateRewardsInclusive(int fromMilestoneInclusive, int toMilestoneInclusive) const;
  /// The rank prize list of `rank`: list rank - 1 for ranks 1 to 5, list 5 for ranks 6 to 10,
  /// none for any other rank or a list the setting does not hold.
  const LiveOps::OceanOdyssey::RewardBundleList* GetRankRewardList(int rank) const;
  /// The first bundle of the rank's prize list (none as for GetRankRewardList, or an empty list).
  const RewardBundle* GetRankFirstReward(int rank) const;

  // ---- game-server code (OceanOdysseyDataFragment_Server.cpp; nothing reaches it) ----
  void JoinOceanOdyssey();
  void CheckOceanOdysseyStatement();
  engine::Routine TryJoinOceanOdyssey(int numberOfUsersToFetch, ServerTableCallback onDone);
  void PushToServer(int64_t score, std::function<void()> onSuccess);
  void RequestToServer(std::function<void(const ResponsePlayerRank*)> onDone);
  void TryGetYesterdayReward(ServerTableCallback onDone, std::function<void()> onFail);
  static int64_t GetUnixTime();
  static engine::DateTime GetGMT_7_DateTime();

  /// Draws: a real number in [lo, hi] and an integer in lo ... hi (both inclusive).
  float RandomRange(float lo, float hi);
  int RandomIntInclusive(int lo, int hi);

 private:
  void InitCurrentPlayerData();
  void PushToLocal(int64_t score, const std::function<void()>& OnPushScoreSuccess);
  void RequestLocal(const std::function<void(const ResponsePlayerRank*)>& onDone);
  void EnsureLeaderboardInitializedForCheat();
  PlayerResponseItemData* ResolveCurrentPlayerInLeaderboard();
  void AssignCheatLeaderboardScores(Rows& others, PlayerResponseItemData& player, int targetRank);
  void GetFakePlayerDataFromPool(int n, Rows& rs, bool flag);
  void GenerateNewFakePlayerData(int n, Rows& rs);
  Rows MakeFakePlayers(int count);
  /// The rivals list takes the table's current scores (matched by id).
  void SyncFakePlayersFromTable();
  void StartDayCountdown();
  void FinishDay();
  static engine::Routine DayCountdown(engine::Ref<OceanOdysseyDataFragment> self);
  static engine::Routine FakeScoreTicker(engine::Ref<OceanOdysseyDataFragment> self);

  bool _isNeedToFetchData = false;
  bool _fakeScoreTickerRunning = false;
  engine::Coroutine _fakeScoreTickerCoroutine;
  engine::Coroutine countDownCoroutine;
  /// The moment (seconds since 1970, trusted local) the running countdown ends: timeEndEvent, or
  /// sooner after the rank cheat.
  int64_t countDownEndSeconds_ = 0;
  bool resumeHooked_ = false;
};
