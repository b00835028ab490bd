// The offer checks of one arrival home, on a home screen with its offer buttons: the travel-offer
// button (its window schedule), the no-ads, starter and bundle buttons (the welcome-back window
// among them), the never-give-up button, the welcome-back button and the two offer presentations,
// with every store loaded from the shipped assets on a chosen date inside a travel window.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "monetisation/TravelOfferDataFragment.h"
#include "monetisation/WelcomeBackDataFragment.h"
#include "shell/CanvasHome.h"

static void BM_HomeArrivalOfferChecks(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  engine::Engine engine;
  engine.device().SetUtcNow(engine::TicksFromCivil(2026, 3, 7, 12, 0, 0));
  engine::PlayerPrefs::SetDataFolder("/dev/null/velorim-bench");  // memory only
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  UnbiasedTime::SetIsValidTime(true);
  auto* level = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
  auto* offers = engine::Resources::Load<BuyingPackDataFragment>("monetisation/BuyingPackDataFragment");
  auto* travel = engine::Resources::Load<TravelOfferDataFragment>("monetisation/TravelOfferDataFragment");
  auto* welcome = engine::Resources::Load<WelcomeBackDataFragment>("monetisation/WelcomeBackDataFragment");
  if (!level || !offers || !travel || !welcome) {
    state.SkipWithError("a store asset is missing");
    return;
  }
  level->Load();
  offers->Load();
  travel->Load();
  welcome->Load();
  level->gameData.level = 90;
  offers->gameData.isShowStarterPack = offers->gameData.isShowRemoveAdsBundle = true;
  engine::GameObject* homeObject = engine::GameObject::Create("Home");
  auto* home = homeObject->AddComponent<CanvasHome>();
  for (auto* slot : {&home->noAdsButtonObject, &home->starterPackButtonObject, &home->removeAdsBundleButtonObject,
                     &home->welcomeBackButtonObject, &home->neverGiveUpButtonObject, &home->travelOfferButtonObject})
    *slot = engine::GameObject::Create("Button", homeObject->transform());
  for (auto _ : state) {
    CanvasHome::CheckRightIconPosStatic();
    CanvasHome::CheckEvent();
    CanvasHome::CheckNeverGiveUpBundleStatic();
    CanvasHome::CheckWelcomeBackStatic();
    benchmark::DoNotOptimize(offers->GetRemoveAdsOfferPresentation());
    benchmark::DoNotOptimize(offers->GetStarterOfferPresentation());
  }
}
BENCHMARK(BM_HomeArrivalOfferChecks)->Unit(benchmark::kMicrosecond);
