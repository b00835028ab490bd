#pragma once
// PlayerMindControl: the player's identity on the game server and the server session (a single
// scene object that survives scene loads; static cur, set when it is created). The leaderboards
// and the live-ops events read PlayerId() and CountryCode() here and wait for
// IsSaveInThisSession().
//
// Session (CheckLoadData, one round): waits for the stores to load; obtains a player id ("gn", at
// most 3 attempts) unless one is stored; loads the cloud copy once per installation ("lg", at most
// 3 attempts) and applies it when its vrs is above the local data version and it is in range
// (PlayerServerData::IsInRange; a copy out of range is refused whole, logged); settles the country
// (stored, else the device's region, else "NULL"); then the session is established and the
// leaderboard profile is pushed. A round starts when the object starts and a server is set; a
// round that gave up starts again after 30 s of real time (doubling up to 10 min) and when the
// application resumes.
//
// Identity: a good "gn" reply carries the player id and a session token; both are kept under
// "PMC_Player_Id" and "PMC_Player_Token". Every later command carries the token as its
// "Authorization: Bearer" header, never in a body or the log. A 401 reply to any command clears
// the id and the token (memory and store) and ends the session; the next round asks for a new id.
//
// Commands: the reads, the profile push and the claim send nothing and return at once while the
// session is not established (the routines end without calling onDone; the claim's onDone runs at
// once with none); the score pushes then stash their point. GetId, SaveData and
// LoadData do not look at it. A routine-shaped read continues after its onDone has run. The
// command messages are logged only while isShowDebug is set. TrySaveData sends nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Core.h"
#include "engine/text/DateTime.h"
#include "server/PlayerServerData.h"
#include "server/ResponseClaimWeeklyRace.h"
#include "server/ResponseJoinWeeklyRace.h"
#include "server/ResponseReadLeaderboardData.h"
#include "server/ResponseTopMonthData.h"
#include "server/ServerLeaderboardProfileData.h"
#include "server/WebRequestM.h"

class PlayerMindControl : public engine::MonoBehaviour {
 public:
  static constexpr const char* PLAYER_ID = "PMC_Player_Id";
  static constexpr const char* PLAYER_TOKEN = "PMC_Player_Token";
  static constexpr const char* DATA_VERSION = "PMC_Data_Version";
  static constexpr const char* IS_EVER_LOAD = "PMC_Is_Ever_Load";
  static constexpr const char* IS_FIRST_LOAD_EVER = "PMC_Is_First_Load_Ever";
  static constexpr const char* COUNTRY_CODE = "PMC_Country_Code";
  static constexpr const char* LOCAL_LEADERBOARD = "PMC_Local_Leaderboard";
  static constexpr int kMark = 2710;
  static constexpr int kAttempts = 3;
  static constexpr float kFirstRetrySeconds = 30.0f;
  static constexpr float kLastRetrySeconds = 600.0f;

  template <class T>
  using Done = std::function<void(std::optional<T>)>;

  static inline engine::Ref<PlayerMindControl> cur;

  /// The server player id ("" until known).
  std::string playerId;
  /// Local data version, compared with the cloud copy's vrs and sent as vrs.
  int64_t dataVersion = 0;
  /// The cloud copy last applied (none before).
  std::optional<PlayerServerData> currentServerData;
  /// Designer value: write the command messages to the log.
  bool isShowDebug = false;

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  const std::string& PlayerId() const { return playerId; }
  const std::string& CountryCode() const { return countryCode_; }
  bool IsSaveInThisSession() const { return isSaveInThisSession_; }
  /// A round of the session is running.
  bool IsSessionRunning() const { return sessionRunning_; }
  /// The token is known (its text is never handed out).
  bool HasToken() const { return !playerToken_.empty(); }

  /// One round of the session start.
  engine::Routine CheckLoadData();
  static std::string GetUniqueId();
  static int32_t GetPlatform() { return 0; }
  void UpdateDataVersion(int64_t) {}
  /// The cloud-save trigger: sends nothing.
  static void TrySaveData();
  void SaveData();
  void GetId();
  void LoadData();
  /// Trusted UTC time plus 7 hours.
  static engine::DateTime GetGMT_7_DateTime();
  /// The contest clock: milliseconds from 1970-01-01 to GetGMT_7_DateTime() read as UTC.
  static int64_t GetUnixTime();
  /// The contest clock while the trusted clock's debug mode is on, else 0 (what ti carries).
  static int64_t ContestClock();

  void TryPushLeaderboardProfile();
  engine::Routine TryGetProfile(Done<ServerLeaderboardProfileData> onDone);
  engine::Routine TryReadLeaderboard(bool isGlobalLead, int32_t limit, Done<ResponseReadLeaderboardData> onDone);
  engine::Routine TryLoadTopMonth(Done<ResponseTopMonthData> onDone);
  engine::Routine TryJoinWeeklyRace(Done<ResponseJoinWeeklyRace> onDone);
  /// Without a session the claim's onDone runs at once with none (its completion always runs).
  void TryClaimWeeklyRace(Done<ResponseClaimWeeklyRace> onDone);
  /// The won level's point for this month's table ("stm") and this week's contest ("swc"): see
  /// LeaderboardDataFragment for the stash and the points in flight.
  void TryPushTopMonth(int32_t level);
  void TryPushWeeklyScore(int32_t level);

  /// A request to the game server (or the leaderboard server) carrying the session token.
  WebRequestMPtr MakeRequest(std::string body, bool leaderboard) const;
  /// Queues the request on ZemboServerApi (none: it fails at once); a 401 reply to a request that
  /// carried the token clears the identity before the request's error callback runs.
  void Send(const WebRequestMPtr& request);
  /// Writes a command message to the log while isShowDebug is set.
  void LogDebug(const std::string& text) const;

 private:
  friend engine::Routine PlayerSessionRound(engine::Ref<PlayerMindControl> self);
  friend engine::Routine PlayerSessionRetry(engine::Ref<PlayerMindControl> self, float seconds);
  friend struct PlayerSession;

  void ClearIdentity();
  void StartRound();
  void GiveUp();

  std::string playerToken_;
  std::string countryCode_;
  bool isSaveInThisSession_ = false;
  bool sessionRunning_ = false;
  bool sessionGaveUp_ = false;
  bool waitingReply_ = false;
  bool needRetry_ = false;
  float retrySeconds_ = kFirstRetrySeconds;
  engine::Coroutine retry_;
};
