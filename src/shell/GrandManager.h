#pragma once
// GrandManager: the game manager, one long-lived object reached through `ins`. It moves the player
// between home, a level and the mini-game, keeps the per-level counters and the pause state, and
// holds the remote configuration parsed for the other subsystems. Members join as their
// subsystems are built.
#include <cstdint>
#include <functional>
#include <string>

#include "framework/SingleTons.h"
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

  // ---- Per-level counters read by the level-end analytics event (reset by the place flow) ----
  int AdsRewardWatchedIngameNum = 0;
  int BoosterUsedIngameNum = 0;

  // ---- Campaign state read by the "getcamp" event ----
  /// 0 while the saved campaign names (GameData campName, campName_3) are both empty; else 2 when
  /// the saved remote-configuration time is later than the saved campaign time, else 1. An
  /// unreadable saved time counts as the earliest date.
  int GetRemoteConfigState() const;
};
