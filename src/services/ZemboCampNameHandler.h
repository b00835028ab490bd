#pragma once
// ZemboCampNameHandler<T>: a self-contained campaign handler. It learns the install campaign from
// the attribution SDK's conversion data or from the attribution endpoint, keeps it in PlayerPrefs
// ("VELORIM_CAMP_NAME"), and hands to a callback the record of type T that a remote JSON list
// {"fragmentList": [{"campNameList": [...], "config": {...}}, ...]} assigns to that campaign (the
// first fragment whose list holds the name exactly). All state is static, one set per T; routines
// run on a hidden host object ("ZemboCampNameHandlerHost", kept across loads). The game's own
// campaign handling is GrandManager's: this template is wired only by OtherClass::Demo, which
// nothing calls.
// - Until SetEveryThingNeeded runs, the waits are always false, so fetch and apply wait for ever.
// - The endpoint is asked only while no name is stored and fewer than 8 whole days passed since
//   the first open ("VELORIM_FIRST_OPEN", UTC ticks as decimal text); an endpoint name never
//   replaces a stored one, a conversion campaign always does.
// - "get_camp_name" goes out at most once per install ("Velorim af first camp name event").
// - A list that does not read: an empty list and "KO fetch dc config <T> r, vo van that".
#include <charconv>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/TypeName.h"
#include "engine/json/Json.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "platform/attribution/Attribution.h"
#include "services/AFServerApiResponse.h"
#include "services/AppsflyerEventRegister.h"
#include "services/AttributionEndpoint.h"
#include "services/RemoteRecord.h"

/// The hidden host of the handler's routines.
class ZemboCampNameHandlerHost : public engine::MonoBehaviour {
 public:
  static constexpr const char* kName = "ZemboCampNameHandlerHost";
  static ZemboCampNameHandlerHost* Get() {
    if (!host_) {
      engine::GameObject* g = engine::GameObject::Create(kName);
      host_ = g->AddComponent<ZemboCampNameHandlerHost>();
      DontDestroyOnLoad(g);
    }
    return host_.get();
  }

 private:
  static inline engine::Ref<ZemboCampNameHandlerHost> host_;
};

template <class T>
class ZemboCampNameHandler : public engine::MonoBehaviour {
 public:
  static constexpr const char* CAMP_NAME_KEY = "VELORIM_CAMP_NAME";
  static constexpr const char* FIRST_OPEN_KEY = "VELORIM_FIRST_OPEN";
  static constexpr const char* APP_NAME = "velorim";
  static constexpr const char* FIRST_CAMP_EVENT_KEY = "Velorim af first camp name event";
  static constexpr int kRetentionDays = 8;

  struct ConfigFragment {
    std::vector<std::string> campNameList;
    T config;
    VELORIM_FIELDS(ConfigFragment, campNameList, config)
  };
  struct ConfigWithCampName {
    std::vector<ConfigFragment> fragmentList;
    VELORIM_FIELDS(ConfigWithCampName, fragmentList)
    /// The config of the first fragment whose campNameList holds CampName() exactly.
    bool TryGetConfig(T& config) const {
      const std::string name = CampName();
      for (const ConfigFragment& f : fragmentList)
        for (const std::string& n : f.campNameList)
          if (n == name) {
            config = f.config;
            return true;
          }
      return false;
    }
  };

  static inline ConfigWithCampName configWithCampName;
  static inline std::string configString;
  static inline std::function<void(const std::string&)> _firebaseCampNameEvent;
  static inline std::function<bool()> _waitUntilFirebaseRemoteConfigDone = [] { return false; };
  static inline std::function<bool()> _waitUntilConfigChangeable = [] { return false; };
  static inline std::function<std::string()> _getFirebaseRemoteConfigString = [] { return std::string(); };
  static inline std::function<void(const T&)> _onNewConfigFound;
  static inline bool isFetchConfigDone = false;

  void Awake() override { DontDestroyOnLoad(gameObject()); }

  static std::string CampName() { return engine::PlayerPrefs::GetString(CAMP_NAME_KEY, ""); }
  static void SetCampName(const std::string& name) { engine::PlayerPrefs::SetString(CAMP_NAME_KEY, name); }
  static std::string FireBaseCampName() {
    std::string name = CampName();
    return name.empty() ? "no_camp" : name;
  }

  /// Back to the state of a fresh run (the waits always false, no callbacks, an empty list).
  static void ResetStatics() {
    configWithCampName = {};
    configString.clear();
    _firebaseCampNameEvent = nullptr;
    _waitUntilFirebaseRemoteConfigDone = [] { return false; };
    _waitUntilConfigChangeable = [] { return false; };
    _getFirebaseRemoteConfigString = [] { return std::string(); };
    _onNewConfigFound = nullptr;
    isFetchConfigDone = false;
  }

  static void SetEveryThingNeeded(std::function<void(const std::string&)> firebaseCampNameEvent,
                                  std::function<bool()> waitUntilFirebaseRemoteConfigDone,
                                  std::function<bool()> waitUntilConfigChangeable,
                                  std::function<std::string()> getFirebaseRemoteConfigString,
                                  std::function<void(const T&)> onNewConfigFound) {
    _firebaseCampNameEvent = std::move(firebaseCampNameEvent);
    _waitUntilFirebaseRemoteConfigDone = std::move(waitUntilFirebaseRemoteConfigDone);
    _waitUntilConfigChangeable = std::move(waitUntilConfigChangeable);
    _getFirebaseRemoteConfigString = std::move(getFirebaseRemoteConfigString);
    _onNewConfigFound = std::move(onNewConfigFound);
    FetchRemoteConfig();
    TryApplyConfig();
  }

  static void OnConversionDataSuccess(std::function<bool()> waitFirebaseReady, const std::string& conversionData) {
    auto map = platform::Attribution::CallbackStringToDictionary(conversionData);
    if (!map) {
      engine::Debug::LogWarning("Campaign handler: the conversion data is not a JSON object");
      return;
    }
    if (auto it = map->find("campaign"); it != map->end()) {
      SetCampName(it->second);
      FireAFEvent();
      TryApplyConfig();
    }
    std::string status;
    if (auto it = map->find("af_status"); it != map->end()) status = it->second;
    engine::Debug::LogFormat("Campaign handler: campaign {} status {}", CampName(), status);
    ZemboCampNameHandlerHost::Get()->StartCoroutine(NoticeRoutine(std::move(waitFirebaseReady)));
  }

  static void RequestAfServerInfo() {
    if (!CampName().empty() || !IsRetentionDayMatch()) {
      engine::Debug::Log("AF SERVER GET CANCEL");
      return;
    }
    AttributionEndpoint::ReadConfigAsset();
    if (!AttributionEndpoint::HasHost() || !UnbiasedTime::IsHttpsAddress(AttributionEndpoint::settings().host)) {
      engine::Debug::Log("AF SERVER GET CANCEL: no https attribution endpoint host is set");
      return;
    }
    std::string id;
    try {
      id = platform::Attribution::Sdk().GetAppsFlyerId();
    } catch (...) {
      id.clear();
    }
    const std::string url = AttributionEndpoint::Url(id, APP_NAME);
    engine::Debug::Log("AF SERVER " + url);
    ZemboCampNameHandlerHost::Get()->StartCoroutine(ServerRoutine(AttributionEndpoint::MakeRequest(url)));
  }

  static bool IsRetentionDayMatch() {
    using engine::DateTime;
    const DateTime now = UnbiasedTime::TrueUtcDateTime();
    DateTime firstOpen = now;
    const std::string stored = engine::PlayerPrefs::GetString(FIRST_OPEN_KEY, "");
    if (stored.empty()) {
      engine::PlayerPrefs::SetString(FIRST_OPEN_KEY, std::to_string(DateTime::UtcNow().Ticks()));
    } else {
      int64_t ticks = 0;
      auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), ticks);
      if (ec == std::errc() && end == stored.data() + stored.size() && ticks >= DateTime::MinTicks &&
          ticks <= DateTime::MaxTicks)
        firstOpen = DateTime(ticks, engine::DateTimeKind::Utc);
    }
    return (now - firstOpen).Days() < kRetentionDays;
  }

  static void FetchRemoteConfig() { ZemboCampNameHandlerHost::Get()->StartCoroutine(FetchRoutine()); }

  static void FetchConfig(const std::string& externConfigString) {
    configString = externConfigString;
    SetConfig();
  }

  static void SetConfig() {
    ConfigWithCampName parsed;
    std::string error;
    const engine::JsonStatus status = ReadRemoteRecord(configString, parsed, error);
    if (status == engine::JsonStatus::Failed) {
      engine::Debug::LogWarningFormat("KO fetch dc config {} r, vo van that ({})", engine::ShortTypeName<T>(), error);
      parsed = {};
    }
    configWithCampName = std::move(parsed);
  }

  static void GetConfig() { configString = engine::JsonConvert::SerializeObject(configWithCampName); }

  static void TryApplyConfig() { ZemboCampNameHandlerHost::Get()->StartCoroutine(ApplyRoutine()); }

  static void FireAFEvent() {
    if (engine::PlayerPrefs::HasKey(FIRST_CAMP_EVENT_KEY)) return;
    engine::PlayerPrefs::SetInt(FIRST_CAMP_EVENT_KEY, 2710);
    AppsflyerEventRegister::Send("get_camp_name", {{"campName", CampName()}});
  }

 private:
  static engine::Routine NoticeRoutine(std::function<bool()> waitFirebaseReady) {
    engine::WaitUntil ready([waitFirebaseReady] { return waitFirebaseReady && waitFirebaseReady(); });
    co_await ready;
    if (_firebaseCampNameEvent) _firebaseCampNameEvent(FireBaseCampName());
  }

  static engine::Routine FetchRoutine() {
    engine::WaitUntil remote([] { return _waitUntilFirebaseRemoteConfigDone && _waitUntilFirebaseRemoteConfigDone(); });
    co_await remote;
    FetchConfig(_getFirebaseRemoteConfigString ? _getFirebaseRemoteConfigString() : std::string());
    isFetchConfigDone = true;
  }

  static engine::Routine ApplyRoutine() {
    engine::WaitUntil remote([] { return _waitUntilFirebaseRemoteConfigDone && _waitUntilFirebaseRemoteConfigDone(); });
    co_await remote;
    engine::WaitUntil changeable([] { return _waitUntilConfigChangeable && _waitUntilConfigChangeable(); });
    co_await changeable;
    engine::WaitUntil fetched([] { return isFetchConfigDone; });
    co_await fetched;
    T config;
    if (configWithCampName.TryGetConfig(config) && _onNewConfigFound) _onNewConfigFound(config);
  }

  static engine::Routine ServerRoutine(std::shared_ptr<engine::WebRequest> request) {
    request->SendWebRequest();
    engine::OperationAwaiter reply{request};
    co_await reply;
    if (request->result() != engine::WebRequestResult::Success) {
      engine::Debug::Log("AF SERVER FAIL");
      co_return;
    }
    AFServerApiResponse response;
    std::string error;
    const engine::JsonStatus status = ReadRemoteRecord(request->text(), response, error);
    if (status == engine::JsonStatus::Failed) {
      engine::Debug::LogWarning("AF SERVER BAD REPLY: " + error);
      co_return;
    }
    if (status == engine::JsonStatus::NoRecord || !response.error.empty()) {
      engine::Debug::Log("AF SERVER FAIL 2");
      co_return;
    }
    engine::Debug::Log("AF SERVER SUCCESS");
    if (response.campaign_name.empty() || !CampName().empty()) co_return;
    SetCampName(response.campaign_name);
    if (_firebaseCampNameEvent) _firebaseCampNameEvent(FireBaseCampName());
    FireAFEvent();
    TryApplyConfig();
  }
};
