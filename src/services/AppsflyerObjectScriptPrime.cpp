/*
 * Starts the attribution SDK and carries the campaign and status it reports into the game's
 * managers. StartRoutine initialises the SDK, waits a limited time for the analytics id, then
 * starts the SDK and subscribes to push tokens. Conversion data comes back through the listener to
 * onConversionDataSuccess, which starts two independent routines. These wait for the managers
 * before they store or report anything, because the data may arrive before those exist.
 */
#include "services/AppsflyerObjectScriptPrime.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/assets/Resources.h"
#include "engine/time/Time.h"
#include "framework/Timer.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/AdsManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/attribution/Attribution.h"
#include "player/DataManager.h"
#include "services/AppsflyerEventRegister.h"
#include "services/CheckinCounter.h"
#include "services/FirebaseManager.h"
#include "shell/GrandManager.h"

using platform::Attribution;

namespace {

constexpr const char* kIapCamp0528 = "Kelvaro_ios_IAP_usersegment_ww_0528";

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII text.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// A missing key and an empty value look the same to the caller, and both count as "nothing
// reported".
std::string TextOf(const platform::AttributionValues& map, const char* key) {
  auto it = map.find(key);
  return it == map.end() ? std::string() : it->second;
}

// These conditions are polled by the routines below. Each looks the managers up anew, so a manager
// created later is noticed.
bool StartedUp() { return AdsManager::Ins && AdsManager::Ins->IsAdsSetupDone(); }
bool ManagersExist() { return GrandManager::ins && FirebaseManager::Ins; }
bool AnalyticsReady() { return FirebaseManager::Ins && FirebaseManager::Ins->fireBaseReady; }

// The asset list is checked first, so a missing settings asset is never read. Each key stands
// alone: one that is absent or not a string leaves its field unchanged.
void ReadSettings(AppsflyerObjectScriptPrime& a) {
  constexpr const char* kAsset = "config/AppsflyerObjectScriptPrime";
  auto names = engine::Resources::List("config");
  if (std::find(names.begin(), names.end(), kAsset) == names.end()) return;
  auto j = engine::Resources::ReadJson(kAsset);
  if (!j || !j->is_object()) return;
  if (auto it = j->find("devKey"); it != j->end() && it->is_string()) a.devKey = it->get<std::string>();
  if (auto it = j->find("appID"); it != j->end() && it->is_string()) a.appID = it->get<std::string>();
}

}  // namespace

void AppsflyerObjectScriptPrime::Awake() {
  ReadSettings(*this);
  DontDestroyOnLoad(gameObject());
}

void AppsflyerObjectScriptPrime::Start() {
  StartCoroutine(StartRoutine(engine::Ref<AppsflyerObjectScriptPrime>(this)));
}

// Zero means no subscription, as when the component is destroyed while StartRoutine still waits;
// that routine then ends before it subscribes.
void AppsflyerObjectScriptPrime::OnDestroy() {
  if (tokenSubscription_) platform::PushMessaging::TokenReceived().Remove(tokenSubscription_);
  tokenSubscription_ = 0;
}

std::shared_ptr<AppsflyerObjectScriptPrime::InstanceIdRace>
AppsflyerObjectScriptPrime::GetFirebaseInstanceIdWithTimeout(int timeoutMs) {
  // Shared between the waiter and the SDK's callback, so an answer after the deadline still writes
  // to a live object.
  auto race = std::make_shared<InstanceIdRace>();
  // Dividing by 1000.0 keeps fractions: 3000 ms gives 3.0 s, and 2500 ms gives 2.5 rather than 2.
  race->deadline = engine::Time::realtimeSinceStartup + timeoutMs / 1000.0;
  platform::Analytics::Sdk().GetAnalyticsInstanceIdAsync([race](std::string id) {
    // Both fields are written in one main-thread task, so a waiter polling on that thread needs no
    // lock and never sees answered without its id.
    platform::Analytics::RunOnMainThread([race, id = std::move(id)] {
      race->answered = true;
      race->id = id;
    });
  });
  return race;
}

engine::Routine AppsflyerObjectScriptPrime::StartRoutine(engine::Ref<AppsflyerObjectScriptPrime> self) {
  auto& sdk = Attribution::Sdk();
  sdk.SetIsDebug(self->isDebug);
  std::optional<platform::ConversionListener> listener;
  if (self->getConversionData) {
    // The listener can outlive the component, so each callback tests the Ref first.
    listener = platform::ConversionListener{[self](const std::string& t) {
                                              if (self) self->onConversionDataSuccess(t);
                                            },
                                            [self](const std::string& t) {
                                              if (self) self->onConversionDataFail(t);
                                            },
                                            [self](const std::string& t) {
                                              if (self) self->onAppOpenAttribution(t);
                                            },
                                            [self](const std::string& t) {
                                              if (self) self->onAppOpenAttributionFailure(t);
                                            }};
  }
  sdk.InitSdk(self->devKey, self->appID, std::move(listener));

  std::string id;
  bool hasId = false;
  // The id is optional: a timeout or an exception is only logged, and the SDK starts all the same.
  try {
    auto race = GetFirebaseInstanceIdWithTimeout(kInstanceIdTimeoutMs);
    engine::WaitUntil firstOfTwo(
        [race] { return race->answered || engine::Time::realtimeSinceStartup >= race->deadline; });
    co_await firstOfTwo;
    if (!self) co_return;
    // An answer counts even if the deadline has passed by the time of this check. An empty answer
    // is no timeout, but adds no data either.
    if (race->answered) {
      id = race->id;
      hasId = true;
    } else {
      engine::Debug::LogWarning("Firebase app instance id timed out");
    }
  } catch (const std::exception& e) {
    engine::Debug::LogWarningFormat("Firebase app instance id failed: {}", e.what());
  }
  // Must come before StartSdk, so that the id is already set when the SDK starts.
  if (hasId && !id.empty()) {
    Attribution::Sdk().SetAdditionalData({{"app_instance_id", id}});
    engine::Debug::LogWarning("AppsFlyer additional data app_instance_id added");
  }
  Attribution::Sdk().StartSdk();
  self->tokenSubscription_ = platform::PushMessaging::TokenReceived().Add(self.get(), [self](const std::string& token) {
    if (self) self->OnTokenReceived(token);
  });
  engine::Debug::LogWarning("AppsFlyer SDK started");
}

void AppsflyerObjectScriptPrime::onConversionDataSuccess(const std::string& conversionData) {
  auto& sdk = Attribution::Sdk();
  sdk.AFLog("didReceiveConversionData", conversionData);
  auto map = Attribution::CallbackStringToDictionary(conversionData);
  if (!map) {
    engine::Debug::LogWarning("AppsFlyer conversion data is not a JSON object; no campaign from it");
    return;
  }
  // Taken before the routines begin their waits, which have no time limit; read later, it would
  // give the time the managers became ready.
  const engine::DateTime campaignTime = UnbiasedTime::TrueDateTime();
  const std::string campaign = TextOf(*map, "campaign");
  const std::string status = TextOf(*map, "af_status");
  engine::Debug::LogFormat("AppsFlyer campaign: {} status: {}", campaign, status);
  // Both routines are static and own copies of their arguments, so they need nothing from this
  // component while they wait.
  Timer::PlayCoroutine(CampaignRoutine(campaign, campaignTime));
  Timer::PlayCoroutine(StatusRoutine(status));
}

void AppsflyerObjectScriptPrime::onConversionDataFail(const std::string& error) {
  Attribution::Sdk().AFLog("didReceiveConversionDataWithError", error);
}

void AppsflyerObjectScriptPrime::onAppOpenAttribution(const std::string& attributionData) {
  Attribution::Sdk().AFLog("onAppOpenAttribution", attributionData);
}

void AppsflyerObjectScriptPrime::onAppOpenAttributionFailure(const std::string& error) {
  Attribution::Sdk().AFLog("onAppOpenAttributionFailure", error);
}

void AppsflyerObjectScriptPrime::OnTokenReceived(const std::string& token) {
  Attribution::Sdk().UpdateServerUninstallToken(token);
}

engine::Routine AppsflyerObjectScriptPrime::CampaignRoutine(std::string campaign, engine::DateTime campaignTime) {
  engine::WaitUntil startedUp(StartedUp);
  co_await startedUp;
  engine::WaitUntil managers(ManagersExist);
  co_await managers;
  engine::WaitUntil ready(AnalyticsReady);
  co_await ready;
  // The managers are looked up again because one seen by an earlier wait may be gone after a later
  // one. No co_await follows, so the raw pointers are used within a single resume.
  GrandManager* gm = GrandManager::ins.get();
  FirebaseManager* fb = FirebaseManager::Ins.get();
  if (!gm || !fb) co_return;
  if (!campaign.empty()) {
    gm->SetAndCheckCampName(campaign);
    gm->SetCampNameTime(campaignTime);
    fb->CheckCampaign(campaign);
    fb->getcamp("AF");
    fb->CheckCampSource("real_af");
    // This test ignores case, while the next compares the whole name exactly. The 0528 name
    // contains "IAP" and so passes both.
    if (Lower(campaign).find("iap") != std::string::npos) AppsflyerEventRegister::try_log_camp_iap_from_af(campaign);
    if (campaign == kIapCamp0528) AppsflyerEventRegister::get_campname_iap_0528(campaign, "callback");
    AppsflyerEventRegister::get_camp_name(campaign, "callback");
    CheckinCounter::IsAfCallback = true;
  }
  // Reached with an empty campaign too. If the id can't be read, the routine ends here: the
  // campaign steps stand and the stored id is left as it was.
  std::string id;
  try {
    id = Attribution::Sdk().GetAppsFlyerId();
  } catch (const std::exception& e) {
    engine::Debug::LogWarningFormat("AppsFlyer id unavailable: {}", e.what());
    co_return;
  }
  fb->CheckAppsFlyerId(id);
  if (DataManager::ins) {
    DataManager::ins->gameData.appsflyerId = id;
    DataManager::ins->SaveData(false);
  }
}

// Separate from the campaign routine, so the status is still reported when that one ends early.
engine::Routine AppsflyerObjectScriptPrime::StatusRoutine(std::string status) {
  engine::WaitUntil startedUp(StartedUp);
  co_await startedUp;
  engine::WaitUntil managers(ManagersExist);
  co_await managers;
  engine::WaitUntil ready(AnalyticsReady);
  co_await ready;
  if (!status.empty() && FirebaseManager::Ins) FirebaseManager::Ins->CheckUserSource(status);
}
