#pragma once
// AppsflyerObjectScriptPrime: the attribution SDK's start and its conversion listener, one scene
// component of the first scene (kept across loads). The conversion data names the campaign that
// brought the player; the campaign handling waits until the game has started up, then stores it
// through GrandManager and reports it (user properties, "getcamp", attribution events).
//
// Start (a routine): debug switch; initialisation with devKey and appID (and this component as
// the listener when getConversionData); the analytics app-instance id raced against 3000 ms of
// real time (GetFirebaseInstanceIdWithTimeout): a non-empty id becomes the additional data
// {"app_instance_id": id}; then the SDK starts and the push token event is subscribed.
//
// onConversionDataSuccess: campaign = "campaign", status = "af_status" (text, or empty); two
// routines on Timer's shared host wait for AdsManager's start-up, the game manager and the
// analytics manager, and the analytics SDK, then:
// - campaign routine: for a non-empty campaign, SetAndCheckCampName, SetCampNameTime(the trusted
//   time the data arrived), "camp_name", "getcamp" (AF), "camp_source" = "real_af", the iap, 0528
//   and "get_camp_name" (callback) events, CheckinCounter::IsAfCallback; in all cases the install's
//   id to "appsflyer_id" and GameData.appsflyerId (saved).
// - status routine: a non-empty status to "user_source".
// Conversion text that is not a JSON object is logged and dropped.
//
// devKey and appID are settings (assets/config/AppsflyerObjectScriptPrime.json, keys "devKey",
// "appID"; empty by default); the key is never logged.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Core.h"
#include "engine/text/DateTime.h"

class AppsflyerObjectScriptPrime : public engine::MonoBehaviour {
 public:
  static constexpr int kInstanceIdTimeoutMs = 3000;

  std::string devKey;
  std::string appID;
  std::string UWPAppID;
  std::string macOSAppID;
  bool isDebug = false;
  bool getConversionData = true;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void onConversionDataSuccess(const std::string& conversionData);
  void onConversionDataFail(const std::string& error);
  void onAppOpenAttribution(const std::string& attributionData);
  void onAppOpenAttributionFailure(const std::string& error);
  void OnTokenReceived(const std::string& token);

  /// The analytics app-instance id request racing its time limit: `answered` with `id` once the
  /// SDK answers (on the main thread); the caller waits until answered or past `deadline`
  /// (engine real time).
  struct InstanceIdRace {
    bool answered = false;
    std::string id;
    double deadline = 0.0;
  };
  static std::shared_ptr<InstanceIdRace> GetFirebaseInstanceIdWithTimeout(int timeoutMs);

  static engine::Routine CampaignRoutine(std::string campaign, engine::DateTime campaignTime);
  static engine::Routine StatusRoutine(std::string status);

 private:
  static engine::Routine StartRoutine(engine::Ref<AppsflyerObjectScriptPrime> self);
  uint64_t tokenSubscription_ = 0;
};
