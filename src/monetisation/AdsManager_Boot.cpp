// AdsManager: the boot routine, run once when the facade starts. Each wait is checked once per
// frame. The routine brings the services up in a fixed order and raises IsAdsSetupDone.
#include <ctime>
#include <string>
#include <vector>

#include "board/LevelDataFragment.h"
#include "engine/routine/Routine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "framework/GameHelper.h"
#include "framework/Timer.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/AdsManager.h"
#include "monetisation/AdsRewardPossibleForThatCamp.h"
#include "monetisation/AppOpenAdsManager.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "monetisation/MaxManager.h"
#include "player/DataManager.h"
#include "player/ResourcesDataFragment.h"
#include "services/AppsflyerEventRegister.h"
#include "services/ConfigHolder.h"
#include "services/FacebookManager.h"
#include "services/FirebaseManager.h"
#include "services/ZorazeAndIapBoostEvent.h"
#include "shell/GrandManager.h"

using engine::PlayerPrefs;

namespace {
constexpr float kRemoteConfigWait = 3.0f;
constexpr float kMediationFallback = 10.478f;
constexpr int kFirstGameMarker = 2710;

std::vector<std::string> SplitKeepEmpty(const std::string& text, char sep) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == sep)
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

std::string CampName() { return DataManager::ins ? DataManager::ins->GetGameData().campName : std::string(); }

// Start resources go to a new wallet only: a gold revive paid at level 0 is never refunded by a
// restart.
void ApplyStartResources(const StartResourcesConfig& config) {
  auto* wallet = ResourcesDataFragment::cur.get();
  if (!wallet || !wallet->isNewRecord) return;
  wallet->isNewRecord = false;
  if (LevelDataFragment::cur && LevelDataFragment::cur->gameData.level != 0) return;
  wallet->gameData.gold = config.gold;
}

// 1-3: flags and the install and open records.
void BootRecords(AdsManager& self) {
  self._isAdsSetupDone = false;
  self.canShowAds = true;
  // The records count the device's local wall-clock seconds, so that a day is the player's own
  // calendar day: a start after local midnight is a new day, universal midnight is no boundary.
  // The store keeps 32-bit seconds (they wrap in 2038); the day number comes from the 64-bit count.
  const int64_t localSeconds = GameHelper::CurrentTimeInSecond();
  const int32_t now = static_cast<int32_t>(localSeconds);
  const int32_t today = static_cast<int32_t>(localSeconds / 86400);
  AdsManager::isNoAds = PlayerPrefs::GetInt(AdsManager::NO_ADS_KEY, 0) == 1;
  self.timeInstall = PlayerPrefs::GetInt("timeInstall", now);
  self.timeLastOpen = PlayerPrefs::GetInt("timeLastOpen", now);
  self.dayLastOpen = PlayerPrefs::GetInt("dayLastOpen", today);
  self.daysPlayed = PlayerPrefs::GetInt("daysPlayed", 0);
  if (today - self.dayLastOpen > 0) self.daysPlayed += 1;
  PlayerPrefs::SetInt(AdsManager::NO_ADS_KEY, AdsManager::isNoAds ? 1 : 0);
  PlayerPrefs::SetInt("timeInstall", self.timeInstall);
  PlayerPrefs::SetInt("timeLastOpen", self.timeLastOpen);
  PlayerPrefs::SetInt("dayLastOpen", self.dayLastOpen);
  PlayerPrefs::SetInt("daysPlayed", self.daysPlayed);
  self.AOA_FirstOpen = true;
  self.AOA_SessionStart = true;
}

// 8: starts the mediation SDK and its real-time fallback; either sets IsMaxInitialize.
void StartMediation(const engine::Ref<AdsManager>& self) {
  self->IsMaxInitialize = false;
  if (MaxManager::Ins)
    MaxManager::Ins->Setup([self] {
      if (self) self->IsMaxInitialize = true;
    });
  Timer::ScheduleSupreme(kMediationFallback, [self] {
    if (self) self->IsMaxInitialize = true;
  });
}

// 9-12.
void AfterMediation(AdsManager& self) {
  engine::Time::timeScale = 1.0f;
  FacebookManager::Init();
  PlayerPrefs::SetInt("FirstGame", kFirstGameMarker);
  if (!self.isMkt && !AdsManager::isNoAds) self.ShowBanner();
}

// 14: the level settings; 15: the configuration holders.
void FetchLevelAndHolderConfigs(AdsManager& self, LevelDataFragment& levelSettings) {
  levelSettings.FetchSuperLevel(self.SuperLevelData);
  levelSettings.FetchSpecialTreatmentLevelConfig(self.specialTreatmentLevelConfig);
  levelSettings.FetchAnotherColorTruncateConfig(self.anotherColorTruncateConfig);
  levelSettings.FetchPlayButtonIconConfig(self.playButtonIconConfig);
  levelSettings.FetchColorTruncateConfig(self.colorTruncateConfig);
  levelSettings.FetchTriggerTruncateConfig(self.triggerTruncateConfig);
  levelSettings.FetchHardnessPenaltyAntiCheatConfig(self.hardnessPenaltyAntiCheatConfigDataString);

  if (auto* holders = ConfigHolder::cur.get()) {
    holders->winTicketPrizeForIapCamp.FetchConfig(self.winTicketPrizeForIapCampString);
    holders->levelWatchAdsForIapCamp.FetchConfig(self.levelWatchAdsForIapCampString);
    holders->cappingInterOnWinLoseForIapCamp.FetchConfig(self.cappingInterOnWinLoseForIapCampString);
    holders->cappingInterOnFinishLevel.FetchConfig(self.cappingInterOnFinishLevelString);
    holders->reviveTicketTax.FetchConfig(self.reviveTicketTaxString);
    holders->dailyRewardForCampIap.FetchConfig(self.dailyRewardForCampIapString);
    holders->levelUpdateConfig.FetchConfig(self.levelUpdateString);
  }
}

// 17: the game manager's parsers; 18: the revenue events' remote texts; 19: user properties;
// 20-21.
void FetchGameConfigs(AdsManager& self, GrandManager& gm, const engine::DateTime& remoteConfigTime) {
  gm.FetchConfig(self.AdsConfigPrime);
  gm.FetchSecretKey();
  gm.FetchHardnessConfig();
  gm.FetchEventUnlockLevel();
  gm.FetchResourceConfig(ApplyStartResources);
  gm.SetRemoteTime(remoteConfigTime);

  ZorazeAndIapBoostEvent::FetchExchangeRateConfig();
  ZorazeAndIapBoostEvent::FetchIapMultipleEventConfig();
  ZorazeAndIapBoostEvent::FetchZorazeConfig();

  if (auto* fb = FirebaseManager::Ins.get()) {
    fb->CheckDefaultIapPackBought();
    fb->CheckDefaultStarterPackBought();
    fb->CheckDefaultRemoveAdsPackBought();
    fb->CheckDefaultSeasonPackBought();
    fb->Check_x2_reward_count(true);
    fb->CheckDefaultCampName();
  }

  gm.RequestAfServerInfo();
  BuyingPackDataFragment::CheckResetPackForUs();
}

// 22-27: setup done, the first-open and campaign events, the remote values for analytics, the
// reward-ads campaign hooks.
void FinishBoot(const engine::Ref<AdsManager>& self, GrandManager& gm) {
  self->_isAdsSetupDone = true;
  if (auto* fb = FirebaseManager::Ins.get()) fb->MarkFirstOpen();
  if (const std::string camp = CampName(); !camp.empty()) {
    AppsflyerEventRegister::get_campaign_D5(camp);
    AppsflyerEventRegister::camp_startsession(camp);
  }
  engine::Debug::LogWarning("Ads SETup Done");
  if (auto* fb = FirebaseManager::Ins.get()) {
    const AdsConfig& c = gm.adsConfig;
    fb->get_remote_config(CampName(), self->IsTreatLikeIapCamp, c.numReviveRw, c.interLevelIndex, c.interCapping,
                          c.adsPenalty, c.numSlotRw, self->AdsConfigPrime);
  }
  AdsRewardPossibleForThatCamp::SetEveryThingNeeded(
      [self] { return self ? self->RewardAdsNum : 0; }, [] { return CampName(); },
      [self] { return self ? SplitKeepEmpty(self->BlendedCampName, ',') : std::vector<std::string>(); });
}
}  // namespace

void AdsManager::Start() { StartCoroutine(BootRoutine(engine::Ref<AdsManager>(this))); }

engine::Routine AdsManager::BootRoutine(engine::Ref<AdsManager> self) {
  BootRecords(*self);

  // 4: the app-open manager, the wrapper and the analytics manager.
  engine::WaitUntil managers([] { return AppOpenAdsManager::Instance && MaxManager::Ins && FirebaseManager::Ins; });
  co_await managers;
  if (!self) co_return;

  // 5: the remote configuration, for at most 3 s of game time.
  self->remoteWaitGaveUp_ = false;
  Timer::Schedule(self.get(), kRemoteConfigWait, Timer::Task(self.get(), [self] {
                    if (self) self->remoteWaitGaveUp_ = true;
                  }));
  engine::WaitUntil remote([self] {
    return !self || self->remoteWaitGaveUp_ || (FirebaseManager::Ins && FirebaseManager::Ins->is_remote_config_done);
  });
  co_await remote;
  if (!self) co_return;

  // 6-7.
  const engine::DateTime remoteConfigTime = UnbiasedTime::TrueDateTime();
  self->_timeWatchAds = self->timeWatchAds;
  self->_timeWatchAdsInter = self->timeWatchAdsInter;

  // 8: the mediation SDK, with a real-time fallback.
  StartMediation(self);
  engine::WaitUntil mediation([self] { return !self || self->IsMaxInitialize; });
  co_await mediation;
  if (!self) co_return;
  AfterMediation(*self);

  // 13-15: the level settings, then the configuration holders.
  engine::WaitUntil levels([] { return static_cast<bool>(LevelDataFragment::cur); });
  co_await levels;
  if (!self) co_return;
  FetchLevelAndHolderConfigs(*self, *LevelDataFragment::cur.get());

  // 16-21: the game manager's parsers, the revenue events, user properties.
  engine::WaitUntil game([] { return static_cast<bool>(GrandManager::ins); });
  co_await game;
  if (!self) co_return;
  GrandManager* gm = GrandManager::ins.get();
  FetchGameConfigs(*self, *gm, remoteConfigTime);
  FinishBoot(self, *gm);
}
