// libFuzzer target: every parser of remote-configuration values over arbitrary text. The first
// byte picks the parser; the rest is the remote value. Nothing may crash; every parse leaves a
// record; clamped amounts stay in their range; a level update table written back reads back equal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "board/level/HardnessData.h"
#include "board/level/LevelUpdateRemoteDataHolder.h"
#include "engine/core/Core.h"
#include "monetisation/AdsManager.h"
#include "services/ConfigHolder.h"
#include "shell/GrandManager.h"

namespace {

// Both managers sit on one game object and live for the whole run, so values fetched for one input
// remain when the next arrives.
struct World {
  engine::Engine engine;
  AdsManager* ads = nullptr;
  GrandManager* gm = nullptr;
  World() {
    engine::Debug::SetConsoleEnabled(false);
    auto* g = engine::GameObject::Create("Managers");
    ads = g->AddComponent<AdsManager>();
    gm = g->AddComponent<GrandManager>();
  }
};

World& world() {
  static World* w = new World();
  return *w;
}

// Calls abort directly, so the checks also hold in builds where NDEBUG removes assert.
void Check(bool ok) {
  if (!ok) std::abort();
}

// Both ends are inclusive: 0 and kMaxGold pass, -1 fails.
bool InGold(int32_t v) { return v >= 0 && v <= ConfigHolder::kMaxGold; }

// Uses a new holder per call, so nothing carries over between inputs. The config must be present
// even when the text is unusable, which is why callers dereference it without testing.
template <class T>
CustomRemoteDataHolder<T> Holder(const std::string& text) {
  CustomRemoteDataHolder<T> h;
  h.FetchConfig(text);
  Check(h.config.has_value());
  return h;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Without a first byte there is no selector, and size - 1 would wrap round to a huge length.
  if (size == 0) return 0;
  World& w = world();
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  // Remainders 0 to 10 have their own case and 11 goes to default; a first byte of 23, for
  // example, gives 11.
  switch (data[0] % 12) {
    case 0: {
      LevelUpdateRemoteDataHolder h;
      h.FetchConfig(text);
      // Called for its effect on h.configString, which the second holder reads next.
      h.GetConfig();
      LevelUpdateRemoteDataHolder again;
      again.FetchConfig(h.configString);
      Check(again.updatedLevels == h.updatedLevels);
      break;
    }
    case 1: {
      auto h = Holder<ConfigHolder::WinTicketPrizeForIapCampConfigData>(text);
      Check(InGold(h.config->normalTicket) && InGold(h.config->hardTicket) && InGold(h.config->superHardTicket));
      break;
    }
    case 2: {
      auto h = Holder<ConfigHolder::ReviveTicketTax>(text);
      Check(InGold(h.config->increaseNum) && InGold(h.config->maxNum));
      break;
    }
    case 3: {
      auto h = Holder<ConfigHolder::DailyRewardForCampIapConfigData>(text);
      Check(InGold(h.config->freeReward));
      for (int32_t r : h.config->adsRewardList) Check(InGold(r));
      break;
    }
    case 4:
      // The temporary holder lives until the end of the full expression, so its config is still
      // valid during the call.
      Holder<ConfigHolder::LevelWatchAdsForIapCampConfigData>(text).config->IsWatchAdsLevel(3);
      break;
    case 5:
      Holder<ConfigHolder::CappingInterOnFinishLevel>(text);
      break;
    case 6:
      Holder<Game::Scripts::Bus::HighWeightLevelConfig>(text);
      break;
    case 7:
      Holder<Game::Scripts::Bus::HardnessRemoteConfig>(text);
      break;
    case 8:
      Holder<Game::Scripts::Bus::MapConfigData>(text);
      break;
    case 9: {
      // One text feeds both fetches; each string has to be set before the fetch that follows it.
      w.ads->eventUnlockLevelConfigString = text;
      w.gm->FetchEventUnlockLevel();
      w.ads->startResourcesConfigString = text;
      w.gm->FetchResourceConfig();
      const StartResourcesConfig& r = w.gm->resourcesConfig;
      Check(InGold(r.gold) && InGold(r.refresh) && InGold(r.clear) && InGold(r.sort));
      break;
    }
    case 10: {
      w.ads->secretKey = text;
      w.gm->FetchSecretKey();
      break;
    }
    default: {
      auto j = nlohmann::json::parse(text, nullptr, false);
      if (j.is_discarded()) break;
      Game::Scripts::Bus::HardnessData row;
      std::string why;
      // A refused row must give its reason.
      if (!row.SetData(j, &why)) Check(!why.empty());
      // For [[1,2],[3,4]] the outer array is tried as a row above, then [1,2] and [3,4] here. The
      // reason is not checked in this loop, since why may still hold an earlier one.
      if (j.is_array())
        for (const auto& inner : j) row.SetData(inner, &why);
      break;
    }
  }
  return 0;
}
