#pragma once
// GrandManager: the game manager, one long-lived object reached through `ins` (placed in the first
// scene, kept across loads). It moves the player between home, a level and the mini-game, keeps
// the per-level counters and the pause state, and holds the remote configuration parsed for the
// other subsystems.
//
// Places (GrandManager_Places.cpp): every place handle saves all state. A level that cannot be
// opened (LevelDataFragment::CheckLevel, before anything of the entry happens; or a board that does
// not build) is logged and never opens: the player stays on, or comes back to, home, where the top
// bar shows "TOAST_LEVEL_REFUSED". Refused from home, no saved value changes. Entering a level sets the
// kill-application flags after its save (they reach storage with the next save: a pause, a focus
// loss, a quit or the next place change); going home clears them before its save, so a level left
// for home never costs a life at the next start. Connectivity: each frame, while AdsManager::IsCheckInternet is on, a
// lost connection sets time scale 0 and opens CanvasInet; its return restores time scale 1 (unless IsSettingOpen) and
// closes it. Closing CanvasInet by any path re-arms the check, so a screen closed while offline is opened again on the
// next frame. The lives regeneration ticks every frame, paused or not.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "board/level/HardnessRemoteConfig.h"
#include "board/level/HighWeightConfig.h"
#include "board/level/IapCampConfig.h"
#include "board/level/IapTunnelConfig.h"
#include "board/level/MapConfigItem.h"
#include "engine/net/WebRequest.h"
#include "engine/text/DateTime.h"
#include "framework/SingleTons.h"
#include "monetisation/AdsConfig.h"
#include "player/StartResourcesConfig.h"
#include "services/AFServerApiResponse.h"
#include "services/ConfigHolder.h"

class GrandManager : public SingleTons<GrandManager> {
 public:
  // ---- Remote configuration parsers ----------------------------------------------------------
  // The boot routine runs each once per start, after the remote values are in AdsManager. Each
  // reads its AdsManager string (absent without an AdsManager) and writes one log line.
  // - FetchEventUnlockLevel: eventUnlockLevelConfigData = the defaults, then, for a non-empty
  //   "EVENT_UNLOCK_LEVEL_CONFIG", the parsed record; a text that does not parse keeps the defaults
  //   and logs "KO fetch dc Event Unlock Level config r, vo van that".
  // - FetchResourceConfig(onSuccess): the same for "START_RESOURCES_CONFIG" into resourcesConfig;
  //   amounts are clamped to [0, ConfigHolder::kMaxGold]; onSuccess runs only after a parse.
  // - FetchSecretKey: "SECRET_KEY" is Base64 of UTF-8 text; a non-empty valid value replaces
  //   secretKey, anything else keeps it. The key is never written to the log.
  // JSON null counts as no value (the defaults stay, without a log line).
  ConfigHolder::EventUnlockLevelConfigData eventUnlockLevelConfigData;
  StartResourcesConfig resourcesConfig;
  std::string secretKey;

  void FetchEventUnlockLevel();
  void FetchResourceConfig(const std::function<void(const StartResourcesConfig&)>& onSuccess = {});
  void FetchSecretKey();
  const ConfigHolder::EventUnlockLevelConfigData& EventConfigData() const { return eventUnlockLevelConfigData; }
  const StartResourcesConfig& ResourcesConfig() const { return resourcesConfig; }
  const std::string& SecretKey() const { return secretKey; }
  // ---- end of the remote configuration parsers -------------------------------------------------

  // ---- Interstitial pacing and the ads configuration (GrandManager_Ads.cpp) ----
  // Game time is engine::Time::time (scaled; still while paused). RequireInter calls onDone exactly
  // once and returns true when it asked the facade for an interstitial (counted as shown even when
  // the facade shows nothing). FetchConfig: malformed or empty text gives the defaults ("BUG R BAN
  // EI" logged for malformed text); copies the capping and penalty into AdsManager.
  AdsConfig adsConfig;
  std::string configJsonString;
  float interTimePoint = 0.0f;
  int32_t WinConcurrentNum = 0;
  int32_t LoseConcurrentNum = 0;
  bool FlagIsFirstLose = false;

  bool RequireInter(bool isLose, const std::string& placement, std::function<void()> onDone);
  void TriggerPenalty();
  void TruncateTimePoint();
  void ResetCapping();
  void ResetFirstLoseFlag() { FlagIsFirstLose = true; }
  void FetchConfig(const std::string& json);
  static AdsConfig GetNewAdsConfig() { return AdsConfig{}; }
  bool IsHideAdsPack() const { return !(adsConfig.IsShowInter() && adsConfig.IsShowBanner()); }
  bool IsHideAdsOfferInHomeAndVictory() const;
  void ConvertConfigToJson();
  void TestFetchConfig() { FetchConfig(configJsonString); }
  /// For a purchase-campaign player: no rewarded allowances; at analytics level 20 or below the
  /// four ads gates become 27102000 ("never"). Copies capping and penalty into AdsManager.
  void OverrideConfigForCampIap();
  // ---- end of the interstitial pacing ----

  // ---- Boot entry points of subsystems not built yet (GrandManager_Ads.cpp) ----
  /// Stores the remote-configuration time in the main saved record (GameData::remoteConfigTime,
  /// 64-bit form); nothing without a DataManager.
  void SetRemoteTime(const engine::DateTime& time);
  // ---- end of the boot entry points ----

  // ---- Install campaign (GrandManager_Campaign.cpp) ----------------------------------------------
  // The campaign that brought the player, from the attribution SDK's conversion data or from the
  // attribution endpoint (asked once per start from the boot routine, while GameData.campName_3 is
  // empty and at most 4 days were played, and only when AttributionEndpoint has a host). The names
  // and times live in the main saved record (GameData campName, campName_3, campNameTime,
  // remoteConfigTime, isSetCampNameTime); without a DataManager every member does nothing.
  // - RequestAfServerInfo: one GET; a reply {"campaign_name": name, "error": ""} with a name
  //   stores campName_3, stamps the campaign time, reports it ("camp_name3", "getcamp" server,
  //   the iap / 0528 events, "get_camp_name" when no campName yet) and replaces campName
  //   (TryToReplaceCampName). Connection or HTTP error: "AF SERVER FAIL"; no record or an "error":
  //   "AF SERVER FAIL 2"; an unreadable body: "AF SERVER BAD REPLY" with the reason. Nothing is
  //   stored then, and the next start asks again.
  // - SetCampNameTime stamps campNameTime once in the life of the record.
  // - GetCampNameState: 1 when a name is known. GetActionState: 0 unless a name is known and the
  //   remote-configuration state is 2; then 1 with IsActionOnClientForFirebase, else 2.
  // - IsTreatLikeIapCampSwitch: AdsManager's IsTreatLikeIapCamp (false without the facade);
  //   IsIapCamp holds when it is on.
  AFServerApiResponse testAfResponse;
  std::vector<std::string> campTier_0, campTier_1, campTier_2, campTier_3, campTier_4, campTier_N, campTier_1_No_Ads,
      campTier_A;
  std::string testCampName;
  std::vector<std::string> result;

  void RequestAfServerInfo();
  void TryToReplaceCampName();
  void SetAndCheckCampName(const std::string& campName);
  void SetCampNameTime(const engine::DateTime& time);
  engine::DateTime GetRemoteTime() const;
  engine::DateTime GetCampNameTime() const;
  static bool IsTreatLikeIapCampSwitch();
  void FetchIapCampName();
  void FetchCampTier();
  void TestCampName();
  static engine::Routine AfServerRoutine(engine::Ref<GrandManager> self, std::shared_ptr<engine::WebRequest> request,
                                         std::string attributionId);
  // ---- end of the install campaign ------------------------------------------------------------------

  // ---- Places, connectivity, per-level counters, review (GrandManager_Places.cpp) ----
  bool IsInternetConnected = true;
  /// Edge detector of the connectivity check: true while the connected branch was the last taken.
  bool isNet = true;
  bool IsPause = false;
  bool IsSettingOpen = false;
  bool isReviewing = false;
  bool IsBackFromGame = false;
  bool IsHome = false;
  bool IsGame = false;
  bool IsMiniGame = false;
  bool IsActionOnClientForFirebase = false;

  // Per-level counters: all ten are reset to 0 on every level entry.
  int LoseNumInOneGo = 0;
  int RefreshUsedNum = 0;
  int ClearUsedNum = 0;
  int SortUsedNum = 0;
  int MoreSlotUsedNum = 0;
  int MinionOutNum = 0;
  int BusOutNum = 0;
  int AdsRewardWatchedIngameNum = 0;
  int BoosterUsedIngameNum = 0;
  int ReviveWithTicketNum = 0;
  float playTime = 0.0f;

  void Awake() override;
  /// Vertical sync off, the frame rate of the display's refresh rate, multi-touch off; then the
  /// first connectivity verdict (offline: time scale 0 and CanvasInet, whatever IsCheckInternet
  /// says; the first frame's check corrects it); then the low-memory notice is followed.
  void Start() override;
  /// Low memory: the assets that nothing references are released (at the end of the frame).
  static void OnLowMemory();
  void Update() override;
  /// On resume the frame rate follows the display's refresh rate again.
  void OnApplicationPause(bool paused) override;
  void ApplyFrameRate();

  void IntoHome();
  void IntoHome(std::function<void()> onDoneTransit);
  void InToGame();
  void InToGame(std::function<void()> onDoneTransit);
  /// The Play button: the transition screen's delayed transit (1.42 s of real time).
  void IntoGameWithLoading();
  void IntoMinigame();
  void IntoMinigame(std::function<void()> onDoneTransit);
  /// The end of start-up: the place handle at once, without a transition screen.
  void InitHome() { IntoHomeHandle(); }
  void InitLevel() { IntoLevelHandle(); }
  /// Home: the place flags, a save, play ended on the main board, the mini-game's vehicles,
  /// passengers and added turn lines recalled and its maps hidden, the queue emojis hidden, a
  /// waiting lift booster cancelled, then the home screen.
  void IntoHomeHandle();
  void IntoLevelHandle();
  /// Into the mini-game: the place flags, a save, the camera at the board's play point, the queue
  /// emojis hidden, the lot light on, a waiting lift booster cancelled, every other screen closed,
  /// the in-play screen opened and the week's level loaded (a refused level builds nothing).
  void IntoMinigameHandle();

  void PauseGame();
  void UnpauseGame();
  void ResetFlag() { isNet = true; }
  /// One connectivity check (run by Update each frame).
  void CheckInternet();

  /// Starts the store review routine; isReviewing stays true until it ends (failures are silent).
  void CallReview();

  void AddMinionAndBusOut(int minionNum, int busNum) {
    MinionOutNum += minionNum;
    BusOutNum += busNum;
  }
  void ResetMinionAndBusOut() { MinionOutNum = BusOutNum = 0; }
  /// (rows out, vehicles out, rows left, vehicles left) of the active level asset; without one the
  /// totals count as 0.
  std::tuple<int, int, int, int> GetMinionAndBusOutNum() const;
  // ---- end of places ----

  // ---- Campaign states read at every level start (GrandManager_Campaign.cpp) ----
  /// 1 when a saved campaign name (campName or campName_3) is not empty, else 0.
  int GetCampNameState() const;
  /// 0 when both names are empty or GetRemoteConfigState() < 2; else 1 when
  /// IsActionOnClientForFirebase, else 2.
  int GetActionState() const;

  // ---- Campaign state read by the "getcamp" event ----
  /// 0 while the saved campaign names (GameData campName, campName_3) are both empty; else 2 when
  /// the saved remote-configuration time is later than the saved campaign time, else 1. An
  /// unreadable saved time counts as the earliest date.
  int GetRemoteConfigState() const;

  // ---- Level configuration queries (GrandManager_LevelConfig.cpp) ----
  // Tables keyed by asset index for the board loader, colour casting and the map loader: the
  // campaign-segmented trigger counts, colours to remove and tunnel sizes (scene values, one set
  // for purchase-campaign users and one for the others; IsIapCamp chooses), and the remote
  // hardness rows of "HARDNESS_CONFIGS" (filled once by the boot routine). The first row of an
  // asset index wins; a missing row answers the caller's current value, no colours or false.
  // Remote hardness rows are checked as they are read: a map shape that is no MapLoopType is
  // dropped (the level keeps its layout; so does a shape the map dictionary has no layout for),
  // anchorPoint and busCount below 1 become 1 and minWeight below 0 becomes 0, each logged.
  using HardnessRemoteConfig = Game::Scripts::Bus::HardnessRemoteConfig;
  using IapCampConfig = Game::Scripts::Bus::IapCampConfig;
  using IapTunnelConfig = Game::Scripts::Bus::IapTunnelConfig;
  using ConfigListHolder = Game::Scripts::Bus::ConfigListHolder;
  using JunkColor = Game::Scripts::Bus::JunkColor;

  /// Campaign names (scene value) whose users count as purchase-campaign users.
  std::vector<std::string> iapCampName;
  IapCampConfig iapCampConfig, normalCampConfig;
  ConfigListHolder iapConfigListHolder, normalConfigListHolder;
  IapTunnelConfig iapTunnelConfig, normalTunnelConfig;
  HardnessRemoteConfig hardnessConfig;
  std::string testIapString, testIapTunnelString, testNormalString, testNormalTunnelString;

  /// The player is treated as a purchase-campaign user: the saved campaign name is one of
  /// iapCampName (an empty name never is).
  bool IsIapCamp() const;
  /// A purchase-campaign user's trigger count of the asset index; `current` for other users or
  /// without a row. GetTriggerNumForNormalCamp: the same with the other table, for the others.
  int GetTriggerNumForIapCamp(int assetIndex, int current) const;
  int GetTriggerNumForNormalCamp(int assetIndex, int current) const;
  /// The row's ordinary colours (0..10) in order; empty for the other segment or without a row.
  std::vector<JunkColor> GetMinusColorListForIapCamp(int assetIndex) const;
  std::vector<JunkColor> GetMinusColorListForNormalCamp(int assetIndex) const;
  /// hardnessConfig from the facade's "HARDNESS_CONFIGS": a bare array of rows or
  /// {"hardnessDatas": [rows]}, each row six values (HardnessData::SetData). A failure logs and
  /// stops; the rows read before it stay.
  void FetchHardnessConfig();
  bool TryGetHighWeightConfig(int assetIndex, Game::Scripts::Bus::HighWeightConfig& out) const;
  bool TryGetMapConfig(int assetIndex, Game::Scripts::Bus::MapConfigItem& out) const;
  bool TryGetTriggerNerfUser(int assetIndex) const;
  const IapTunnelConfig& GetIapTunnelConfig() const { return iapTunnelConfig; }
  const IapTunnelConfig& GetNormalTunnelConfig() const { return normalTunnelConfig; }
  /// Loaders of the facade's four table texts (no caller in the game).
  void FetchIapTriggerLevel();
  void FetchNormalTriggerLevel();
  void FetchIapTunnelLevel();
  void FetchNormalTunnelLevel();
  /// Editor operations between the tables and their editing texts.
  void GetIapConfig();
  void SetIapConfig();
  void GetNormalConfig();
  void SetNormalConfig();
  void GetTunnelConfigForIap();
  void SetTunnelConfigForIap();
  void GetTunnelConfigForNormal();
  void SetTunnelConfigForNormal();
  /// The purchase-campaign rows become one row per listed level asset with an anchor point
  /// (trigger 0, no colours).
  void FilterTrigger();
  // ---- end of the level configuration queries ----
};
