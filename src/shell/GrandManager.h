#pragma once
// GrandManager: the game manager, one long-lived object reached through `ins`. It moves the player
// between home, a level and the mini-game, keeps the per-level counters and the pause state, and
// holds the remote configuration parsed for the other subsystems. Members join as their
// subsystems are built.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/level/HighWeightConfig.h"
#include "board/level/MapConfigItem.h"
#include "engine/text/DateTime.h"
#include "framework/SingleTons.h"
#include "monetisation/AdsConfig.h"
#include "player/StartResourcesConfig.h"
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
  /// The install-campaign request to the attribution endpoint: does nothing until the attribution
  /// endpoint is built.
  void RequestAfServerInfo() {}
  /// The remote hardness rows: does nothing until the hardness rows are built.
  void FetchHardnessConfig() {}
  // ---- end of the boot entry points ----

  // ---- Per-level counters read by the level-end analytics event (reset by the place flow) ----
  int AdsRewardWatchedIngameNum = 0;
  int BoosterUsedIngameNum = 0;

  // ---- Campaign state read by the "getcamp" event ----
  /// 0 while the saved campaign names (GameData campName, campName_3) are both empty; else 2 when
  /// the saved remote-configuration time is later than the saved campaign time, else 1. An
  /// unreadable saved time counts as the earliest date.
  int GetRemoteConfigState() const;

  // ---- Level configuration queries (level loading and the map loader) ----
  // Campaign-segmented trigger and tunnel tables and the remote hardness rows are keyed by asset
  // index. Until their parsers are wired, no table holds a row: the Try... queries answer false
  // and the trigger numbers answer the caller's default.

  /// Campaign names (scene value) whose users count as purchase-campaign users.
  std::vector<std::string> iapCampName;

  /// The player is treated as a purchase-campaign user: the saved campaign name is one of
  /// iapCampName (an empty name never is).
  bool IsIapCamp() const;
  int GetTriggerNumForIapCamp(int assetIndex, int defaultValue) const { return defaultValue; }
  int GetTriggerNumForNormalCamp(int assetIndex, int defaultValue) const { return defaultValue; }
  /// The tunnel count of tunnel `tunnelIndex` for the asset index; false when no row holds it.
  bool TryGetTunnelNum(bool iapCamp, int assetIndex, int tunnelIndex, int& count) const { return false; }
  bool TryGetHighWeightConfig(int assetIndex, Game::Scripts::Bus::HighWeightConfig& out) const { return false; }
  bool TryGetTriggerNerfUser(int assetIndex, bool& out) const { return false; }
  bool TryGetMapConfig(int assetIndex, Game::Scripts::Bus::MapConfigItem& out) const { return false; }
  // ---- end of the level configuration queries ----

  // ---- Store review at the end of a level (the transport centre's win) ----
  /// True while the store review runs. CallReview starts it; until the review prompt is built it
  /// shows nothing and the flag stays false.
  bool isReviewing = false;
  void CallReview() {}
  // ---- end of the store review ----
};
