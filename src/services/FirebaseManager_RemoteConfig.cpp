// FirebaseManager: the remote-configuration fetch and its mapping into AdsManager.
#include <algorithm>
#include <exception>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "monetisation/AdsManager.h"
#include "services/FirebaseManager.h"

using platform::Analytics;

namespace {

using Setter = void (*)(AdsManager&, const platform::ConfigValue&);

// One row of the mapping: a key and the function that stores its value. The setter is a plain
// function pointer, so the lambdas in the table must not capture anything; they get the AdsManager
// as an argument.
struct RemoteKey {
  const char* key;
  Setter write;
};

// Does no parsing, so unlike Bool and Long it does not reject a value.
std::string Text(const platform::ConfigValue& v) { return v.StringValue; }

// Throws in place of falling back to false, so a malformed value leaves the AdsManager field as it
// was. RefrectProperties catches the exception and adds the key to its message.
bool Bool(const platform::ConfigValue& v) {
  if (auto b = v.TryBooleanValue()) return *b;
  throw std::invalid_argument("the value is not a boolean");
}

int64_t Long(const platform::ConfigValue& v) {
  if (auto n = v.TryLongValue()) return *n;
  throw std::invalid_argument("the value is not an integer");
}

// The fourteen keys, in the order of the mapping.
constexpr RemoteKey kKeys[] = {
    {"HARDNESS_LEVEL_CONFIGS", [](AdsManager& a, const platform::ConfigValue& v) { a.LevelHardnessConfig(Text(v)); }},
    {"ADS_CONFIG", [](AdsManager& a, const platform::ConfigValue& v) { a.AdsConfigPrime = Text(v); }},
    {"WIN_LOSE_CAPPING_INTER",
     [](AdsManager& a, const platform::ConfigValue& v) { a.cappingInterOnFinishLevelString = Text(v); }},
    {"MAP_CONFIG", [](AdsManager& a, const platform::ConfigValue& v) { a.mapConfigString = Text(v); }},
    {"START_RESOURCES_CONFIG",
     [](AdsManager& a, const platform::ConfigValue& v) { a.startResourcesConfigString = Text(v); }},
    {"SHOW_ADS_RW_BUTTON", [](AdsManager& a, const platform::ConfigValue& v) { a.IsShowAdsRwButton = Bool(v); }},
    {"EVENT_UNLOCK_LEVEL_CONFIG",
     [](AdsManager& a, const platform::ConfigValue& v) { a.eventUnlockLevelConfigString = Text(v); }},
    {"SECRET_KEY", [](AdsManager& a, const platform::ConfigValue& v) { a.secretKey = Text(v); }},
    {"CHEAT_ENABLED", [](AdsManager& a, const platform::ConfigValue& v) { a.cheatEnabled = Bool(v); }},
    {"REWARD_ADS_NUM",
     [](AdsManager& a, const platform::ConfigValue& v) {
       int64_t n = Long(v);
       // The 64-bit value is limited before it is narrowed, since the cast alone would not keep a
       // large number intact. An input of -5 becomes 0 and 3000000000 becomes 2147483647, each
       // with a warning.
       int64_t safe = std::clamp<int64_t>(n, 0, std::numeric_limits<int32_t>::max());
       if (safe != n) engine::Debug::LogWarningFormat("REWARD_ADS_NUM {} is out of range; {} is used", n, safe);
       a.RewardAdsNum = static_cast<int32_t>(safe);
     }},
    {"BLENDED_CAMP_NAME", [](AdsManager& a, const platform::ConfigValue& v) { a.BlendedCampName = Text(v); }},
    {"LEVEL_UPDATE_TIME", [](AdsManager& a, const platform::ConfigValue& v) { a.levelUpdateString = Text(v); }},
    {"HARDNESS_CONFIGS", [](AdsManager& a, const platform::ConfigValue& v) { a.HardnessConfigString(Text(v)); }},
    {"ADD_SLOT_ON_REVIVE", [](AdsManager& a, const platform::ConfigValue& v) { a.addSlotOnRevive = Bool(v); }},
};
// Adding or removing a row stops the build until this count is changed too.
static_assert(std::size(kKeys) == 14);

}  // namespace

// Runs in stages: fetch, then the handler on the main thread, then activation, then
// RefrectProperties on the main thread. The handler runs before activation is requested, so it
// must not expect this fetch's values in AdsManager yet.
void FirebaseManager::fetch(std::function<void(bool)> completionHandler) {
  engine::Ref<FirebaseManager> self(this);
  try {
    Analytics::Sdk().RemoteConfig().FetchAsync(0.0, [self, completionHandler](platform::TaskStatus status) {
      // On the SDK's thread: the rest runs on the main thread.
      Analytics::RunOnMainThread([self, completionHandler, status] {
        if (!self) return;
        // Means that the fetch has ended, not that it succeeded. It is set before the handler
        // runs, so the handler already sees it as true.
        self->is_remote_config_done = true;
        bool completed = status == platform::TaskStatus::RanToCompletion;
        if (!completed) engine::Debug::LogWarning("Remote config fetch canceled or faulted");
        if (completionHandler) completionHandler(completed);
        engine::Debug::Log("Remote config fetch task completed");
        // This needs its own try block: the lambda runs later, when the outer one may already have
        // been left. Activation is requested after a failed fetch as well.
        try {
          Analytics::Sdk().RemoteConfig().ActivateAsync([self](bool) {
            Analytics::RunOnMainThread([self] {
              if (self) self->RefrectProperties();
            });
          });
        } catch (const std::exception& e) {
          engine::Debug::LogErrorFormat("Remote config activation failed: {}", e.what());
        }
      });
    });
  } catch (const std::exception& e) {
    // A fetch that cannot even start also counts as ended.
    is_remote_config_done = true;
    engine::Debug::LogErrorFormat("Remote config fetch failed to start: {}", e.what());
  }
}

// Writes the keys in table order and stops at the first one that throws. If SHOW_ADS_RW_BUTTON is
// not a boolean, the five keys before it are already stored, while it and the later ones keep
// their old values.
void FirebaseManager::RefrectProperties() {
  try {
    if (!AdsManager::Ins) throw std::runtime_error("no AdsManager");
    AdsManager& ads = *AdsManager::Ins;
    const platform::IRemoteConfig& config = Analytics::Sdk().RemoteConfig();
    for (const RemoteKey& k : kKeys) {
      try {
        k.write(ads, config.GetValue(k.key));
      } catch (const std::exception& e) {
        // Rethrown with the key in front, so the log reads like "CHEAT_ENABLED: the value is not a
        // boolean".
        throw std::runtime_error(std::string(k.key) + ": " + e.what());
      }
    }
    // A fixed value, not a remote one; it is reached only when all the keys were stored.
    ads.WinStreakLevel = 20;
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("Error RefrectProperties: ") + e.what());
  }
}
