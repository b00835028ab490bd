#pragma once
// KingCupDataFragment: King Cup's store. On its open weekdays (Monday to Thursday unless the asset
// lists others) a player past the 45th level (saved index above 44) joins a group of up to 50
// seats that the game server assigns; the table is topped up to 50 rows with simulated opponents
// whose scores creep up while they are behind the player. The day ends at 23:59:59 of the trusted
// local clock; the next look returns the finished table (pArr) until its reward is claimed.
//
// A feature store (static cur, set when its asset loads); its record is saved as JSON under the
// store's key, under the property names HasShownTutorial, LevelPlayed, HasStartedEvent,
// HasFinishedEvent, HasEndedEvent, TimeEndEvent, CachedResponseJoinKingCup,
// LastTimeFetchResponse, FakePlayers, CurrentPlayerData, LastGainScore.
//
// Callers: the event screen (PrepareKingCupData, SortAndRecalculateRank, the claim, ResetEvent),
// the home screen (CalculateTime, the state queries), the home button (TryGetYesterdayReward),
// the cheat panel. No level result reaches it: OnUserWin / OnUserDefeat have no caller.
//
// Commands ("jdc", "sdc", "rdc", "cdc") go to the game server through the session's queue
// (PlayerMindControl), carrying its token (a score push under its own Idempotency-Key); without
// the session object they fail at once as a transport error. Callback contracts:
// - TryJoinKingCup: onDone(d) on a good reply; onDone(none) on a bad status, an unreadable reply
//   or a transport error.
// - TryPushKingCupScore: onSuccess() on a good reply only.
// - TryGetYesterdayReward: good: onDone(d); bad or unreadable: onFail() then onDone(none);
//   transport error: onFail() only.
// - TryClaimKingCupReward: good: onDone(d); bad or unreadable: onDone(none); transport error:
//   onLost() when given (the claim may not have reached the server), nothing else.
// A reply's rows beyond the 50 seats of a group are dropped (logged).
//
// Fetching: a look fetches when more than 600 s of trusted time have passed since the last
// decision to fetch, or IsAllwaysFetch, or a fetch was asked for (a pushed score, a reset); the
// time is stamped before the request goes out, so a failed join is not retried for 600 s.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/routine/Routine.h"
#include "engine/text/DateTime.h"
#include "liveops/TableRowData.h"
#include "player/DataFragment.h"

namespace engine {
class GameObject;
}

namespace kingcup {

/// One King Cup table row (a reply's row, and part of the saved record): the shared row fields,
/// no more. At namespace scope, so that it is complete where the store's record holds an optional one.
struct PlayerResponseItemData : LiveOps::TableRowData {
  VELORIM_FIELDS(PlayerResponseItemData, cc, sc, a, ck, ti, cl, id, lg, gr, n, rank, priority)
};

}  // namespace kingcup

class KingCupDataFragment : public DataFragment {
 public:
  static constexpr int32_t LEVEL_OPEN = 45;
  static constexpr float TIME_TO_RENEW = 600.0f;
  static constexpr int32_t MAX_PLAYERS_PARTICIPATE = 50;

  /// One table row (a reply's row, and part of the saved record).
  using PlayerResponseItemData = kingcup::PlayerResponseItemData;

  /// Today's group (arr) and the previous contest's while its reward is unclaimed (pArr).
  struct ResponseJoinKingCup {
    std::vector<PlayerResponseItemData> arr;
    std::vector<PlayerResponseItemData> pArr;
    int32_t pRk = 0;
    int32_t rk = 0;
    VELORIM_FIELDS(ResponseJoinKingCup, arr, pArr, pRk, rk)
  };

  struct ResponsePlayerRank {
    int32_t rk = 0;
    VELORIM_FIELDS(ResponsePlayerRank, rk)
  };

  struct Data {
    bool hasShownTutorial = false;
    /// Sum of the scores pushed today.
    int32_t levelPlayed = 0;
    bool hasStartedEvent = false;
    bool hasFinishedEvent = false;
    bool hasEndedEvent = false;
    /// Score of the last pushed win, shown once by the home button.
    int32_t lastGainScore = 0;
    /// Trusted local time of the last decision to fetch.
    engine::DateTime lastTimeFetchResponse = engine::DateTime::MinValue;
    ResponseJoinKingCup cachedResponseJoinKingCup;
    std::vector<PlayerResponseItemData> fakePlayers;
    std::optional<PlayerResponseItemData> currentPlayerData;
    /// End of today's contest, seconds since 1970 (no time-zone conversion).
    int64_t timeEndEvent = NowSecondsByDeviceClock();

    static int64_t NowSecondsByDeviceClock();

    template <class V>
    static void VisitFields(V&& v) {
      v("HasShownTutorial", &Data::hasShownTutorial);
      v("LevelPlayed", &Data::levelPlayed);
      v("HasStartedEvent", &Data::hasStartedEvent);
      v("HasFinishedEvent", &Data::hasFinishedEvent);
      v("HasEndedEvent", &Data::hasEndedEvent);
      v("TimeEndEvent", &Data::timeEndEvent);
      v("CachedResponseJoinKingCup", &Data::cachedResponseJoinKingCup);
      v("LastTimeFetchResponse", &Data::lastTimeFetchResponse);
      v("FakePlayers", &Data::fakePlayers);
      v("CurrentPlayerData", &Data::currentPlayerData);
      v("LastGainScore", &Data::lastGainScore);
    }
  };

  using Row = PlayerResponseItemData;
  using Rows = std::vector<PlayerResponseItemData>;
  using Table = ResponseJoinKingCup;
  template <class T>
  using Done = std::function<void(std::optional<T>)>;
  using Callback = std::function<void()>;

  static inline engine::Ref<KingCupDataFragment> cur;
  Data gameData;
  std::vector<engine::DayOfWeek> openDays{engine::DayOfWeek::Monday, engine::DayOfWeek::Tuesday,
                                          engine::DayOfWeek::Wednesday, engine::DayOfWeek::Thursday};
  bool IsAllwaysFetch = false;
  bool IsFakePlayerCanOvercomeUser = false;
  bool isShowDebug = false;
  int32_t playTimeLeft = 0;
  bool countDownStarted = false;
  /// Set when a countdown ends (nothing reads it).
  bool waitToShowEnd = false;

  bool FromJson(const nlohmann::json& j) override;
  void OnLoaded() override { cur = this; }
  /// The stored record (ResetData when none reads), then the countdown and fetch flags cleared.
  void Load() override;
  void Save() override { SaveData(gameData, key); }
  void ResetData() override { gameData = Data(); }

  bool IsSaveInThisSession() const { return isSaveInThisSession_; }
  void SetIsSaveInThisSession(bool value) { isSaveInThisSession_ = value; }
  bool IsNeedToFetchDataFlag() const { return _isNeedToFetchData; }

  // ---- state (trusted local time) ----
  bool IsEventOpen() const;
  bool IsEventInprogress() const;
  bool IsEventFinished() const;

  // ---- life cycle ----
  void ResetProperty();
  /// Today's day number, computed and dropped (no caller).
  void CheckPlayerEngagement();
  /// Clears the contest (see the record); the tutorial flag, the last gain and the own row stay.
  void ResetEvent();
  void EndEvent() { gameData.hasFinishedEvent = true; }
  /// While the contest is in progress, pushes the score; a good reply asks for a fetch and counts it.
  void OnUserWin(int score);
  void OnUserDefeat() { gameData.lastGainScore = 0; }

  // ---- server commands (KingCupDataFragment_Commands.cpp) ----
  engine::Routine TryJoinKingCup(int numberOfUsersToFetch, Done<Table> onDone);
  void TryPushKingCupScore(int score, Callback onSuccess);
  void TryGetYesterdayReward(Done<Table> onDone, Callback onFail);
  void TryClaimKingCupReward(Done<ResponsePlayerRank> onDone, Callback onLost = {});
  /// Both start TryJoinKingCup(50, none) on the scheduler's host (no caller).
  void JoinKingCup();
  void CheckKingcupStatement();
  /// The trusted clock's milliseconds since 1970 while it is in its cheat mode, else 0.
  static int64_t RequestTime();

  // ---- the table (KingCupDataFragment_Table.cpp) ----
  /// True when a look must fetch; then the fetch time is stamped and the ask cleared.
  bool IsNeedToFetchData();
  engine::Routine PrepareKingCupData(int numberOfUsersToFetch, engine::Ref<engine::GameObject> loadingObject,
                                     std::function<void(const Table&)> OnSuccess,
                                     std::function<void(const Table&)> OnDataUnchanged, Callback OnFail);
  /// Tops `rs` up to numberOfUsersToFetch rows with simulated opponents (see the class contract).
  void AddFakePlayers(int numberOfUsersToFetch, Rows& rs, bool AddRandomScoreToFakeUser);
  /// One score step of a simulated opponent behind the player's score `playerScore`.
  void AddRandomScoreToFakeUser(Row& row, int64_t playerScore, int engagementLevel) const;
  /// By score (high first), then ti (early first), then priority; ranks 1, 2, 3 ... in that order.
  static void SortAndRecalculateRank(Rows& list);
  /// The engagement level of the engagement store (0 without one).
  static int EngagementLevel();

  // ---- the day clock (KingCupDataFragment_Clock.cpp) ----
  /// Starts today's countdown once (the end at 23:59:59 local trusted time).
  void CalculateTime();

 private:
  static engine::Routine Countdown(engine::Ref<KingCupDataFragment> self);
  Row NewFakePlayer(int avatar, int frame, const std::string& name) const;

  bool _isNeedToFetchData = false;
  bool isSaveInThisSession_ = false;
  engine::Coroutine countdown_;
};
