// libFuzzer target: the saved records of the travel and welcome-back offers over arbitrary text.
// The first byte picks the record. Each load must give a usable record (the travel offer's claim
// list always ten entries), the rules must run on it at a fixed date without crashing, and a saved
// record must load and save back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/TravelOfferDataFragment.h"
#include "monetisation/WelcomeBackDataFragment.h"

namespace {

struct World {
  engine::Engine engine;
  TravelOfferDataFragment* travel = nullptr;
  WelcomeBackDataFragment* welcome = nullptr;
  World() {
    engine::Debug::SetConsoleEnabled(false);
    engine::PlayerPrefs::SetDataFolder("/dev/null/velorim-fuzz");  // memory only: no disk per input
    engine.device().SetUtcNow(engine::TicksFromCivil(2026, 3, 7, 12, 0, 0));
    UnbiasedTime::SetIsValidTime(true);
    travel = engine::Resources::Keep(std::make_unique<TravelOfferDataFragment>());
    travel->key = "Fuzz_Travel";
    travel->levelRequirementList = {2, 5, 9};
    travel->goldList_60 = {1, 2};
    welcome = engine::Resources::Keep(std::make_unique<WelcomeBackDataFragment>());
    welcome->key = "Fuzz_Welcome";
  }
};

World& world() {
  static World* w = new World();
  return *w;
}

std::string Cycle(DataFragment& store, const std::string& text) {
  engine::PlayerPrefs::SetString(store.key, text);
  store.Load();
  store.Save();
  return engine::PlayerPrefs::GetString(store.key);
}

void RunTravel(TravelOfferDataFragment& t) {
  if (t.gameData.claimFlag.size() != static_cast<size_t>(TravelOfferDataFragment::CLAIM_COUNT)) std::abort();
  for (int i = -2; i < 14; ++i) {
    t.IsClaimOnIndex(i);
    t.GetTargetOnMilestone(i);
    t.GetGoldBaseOnIndex(i);
  }
  t.IsAnyClaimablePrize();
  t.IsNeedToAutoPop();
  t.GetTotalGold();
  t.IAPPackId();
  t.CheckTime();
  t.HandleOnClaim(t.gameData.levelPassed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  World& w = world();
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0) {
    const std::string once = Cycle(*w.travel, text);
    RunTravel(*w.travel);
    if (Cycle(*w.travel, once) != once) std::abort();
  } else {
    Cycle(*w.welcome, text);
    w.welcome->CheckShowingWelcomeBackPack();
    w.welcome->MarkLose();
    w.welcome->CheckShowingWelcomeBackPack();
    // The load runs the returning-player rule once; after it the saved record is stable.
    const std::string once = Cycle(*w.welcome, engine::PlayerPrefs::GetString(w.welcome->key));
    if (Cycle(*w.welcome, once) != once) std::abort();
  }
  engine::PlayerPrefs::DeleteAll();
  return 0;
}
