// The pictures of docs/screenshots/, taken from fixed saves (a new player, a returning player at a
// chosen level) in a real window on the virtual clock. Run by tools/screenshots.sh, which sets
// VELORIM_SCREENSHOTS to the folder the pictures go to; without it the test is skipped.
#include <cstdlib>

#include "WindowGame.h"
#include "board/vehicles/Bus.h"
#include "engine/i18n/LocalizationManager.h"
#include "features/TreasureItem.h"
#include "framework/UIManager.h"
#include "liveops/oceanodyssey/ButtonOceanOdyssey.h"
#include "liveops/oceanodyssey/CanvasOceanOdyssey.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
#include "passengers/BusStation.h"
#include "passengers/TransportCenter.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/Ads.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/ads/LocalAds.h"
#include "shell/CanvasBabyTut.h"
#include "shell/CanvasHome.h"
#include "shell/CanvasLose.h"
#include "shell/CanvasSpecialCarTut.h"
#include "shell/CanvasVictory.h"

namespace window_test {
namespace {

using namespace Game::Scripts::Bus;
using engine::GameObject;
using engine::Vector2;

class Screenshots : public WindowGame {
 protected:
  void SetUp() override {
    WindowGame::SetUp();
    const char* dir = std::getenv("VELORIM_SCREENSHOTS");
    if (dir == nullptr || dir[0] == '\0') GTEST_SKIP() << "VELORIM_SCREENSHOTS names no folder";
    out = dir;
    std::filesystem::create_directories(out);
  }
  void Save(const std::string& name) { EXPECT_TRUE(window->renderer().SavePng(out + "/" + name + ".png")) << name; }
  bool Home(int level, int w = 540, int ht = 1170) {
    Start(level, w, ht);
    const bool home =
        RunUntil([] { return CanvasHome::cur && CanvasHome::cur->gameObject()->activeInHierarchy(); }, 5.0);
    Frames(90);
    return home;
  }
  bool Play() {
    if (!ClickNamed("PlayButton")) return false;
    const bool in = RunUntil([] { return TransportCenter::cur && TransportCenter::cur->IsGamePlaying; }, 20.0);
    Frames(90);
    return in;
  }
  std::string out;
};

TEST_F(Screenshots, PhoneScreens) {
  // Loading: the first frames of a new player's first run.
  Boot();
  window = std::make_unique<velorim::window::Window>(
      h->engine(), velorim::window::WindowOptions{.width = 540, .height = 1170, .software = true, .pace = false});
  ASSERT_TRUE(window->Open());
  window->renderer().SetCapture(true);
  Frames(20);
  Save("loading");
  ASSERT_TRUE(RunUntil([] { return CanvasLoading::IsDoneLoading; }, 30.0));
  ASSERT_TRUE(RunUntil([] { return CanvasBabyTut::cur && CanvasBabyTut::cur->pointedBus; }, 10.0));
  Frames(30);
  Save("level_hand");

  ASSERT_TRUE(Home(5));  // a player past the first levels, which start in play
  Save("home_new_player");
  ASSERT_TRUE(Home(40));
  Save("home_returning_player");
  // The treasure prize's glow, as it plays while a prize is shown.
  for (TreasureItem* item : engine::Object::FindObjectsOfType<TreasureItem>())
    if (item->gameObject()->activeInHierarchy() && item->transform()->IsChildOf(CanvasHome::cur->transform())) {
      item->SetEffect(true);
      Frames(40);
      Save("home_treasure_glow");
      item->SetEffect(false);
      Frames(2);
    }
  ASSERT_TRUE(ClickNamed("ShopButton"));
  Frames(90);
  Save("shop");

  ASSERT_TRUE(Home(40));
  ASSERT_TRUE(ClickNamed("HomeSetting"));
  Frames(60);
  Save("settings_en");
  engine::LocalizationManager::SetCurrentLanguageCode("ja");
  Frames(30);
  Save("settings_ja");
  engine::LocalizationManager::SetCurrentLanguageCode("ar");
  Frames(30);
  Save("settings_ar");
  engine::LocalizationManager::SetCurrentLanguageCode("en");
  Frames(10);
  ASSERT_TRUE(ClickNamed("SettingLanguage"));
  Frames(60);
  Save("settings_languages");

  // Level 14 brings the fire truck and its introduction.
  ASSERT_TRUE(Home(13));
  ASSERT_TRUE(ClickNamed("PlayButton"));
  ASSERT_TRUE(RunUntil([] { return CanvasSpecialCarTut::IsOpen; }, 20.0));
  Frames(90);
  Save("level_fire_truck_intro");
  engine::LocalizationManager::SetCurrentLanguageCode("ar");  // its text wrapped, right to left
  Frames(30);
  Save("level_fire_truck_intro_ar");
  engine::LocalizationManager::SetCurrentLanguageCode("en");

  ASSERT_TRUE(Home(284));
  ASSERT_TRUE(Play());
  Save("level_busy");
  TransportCenter::cur->WinHandle();
  ASSERT_TRUE(RunUntil([] { return UIManager::IsUICanvasOpened<CanvasVictory>(); }, 10.0));
  Frames(18);
  Save("victory_counting");  // the reward counting up
  Frames(132);
  Save("victory");
  // Next credits the reward: its gold flies to the gold counter.
  if (GameObject* next = GameObject::Find("VictoryNext"); next && next->activeInHierarchy()) {
    Click(BoxOf(next).centre());
    Frames(14);
    Save("victory_gold_flight");
  }
  // From level 21 the victory also offers the ads' removal, priced by a store that sells it.
  storeProducts = std::string(VELORIM_SOURCE_DIR) + "/tests/fixtures/store_products.json";
  ASSERT_TRUE(Home(20));
  storeProducts.clear();
  ASSERT_TRUE(Play());
  TransportCenter::cur->WinHandle();
  ASSERT_TRUE(RunUntil([] { return UIManager::IsUICanvasOpened<CanvasVictory>(); }, 10.0));
  Frames(150);
  Save("victory_remove_ads");

  ASSERT_TRUE(Home(20));
  ASSERT_TRUE(Play());
  TransportCenter::cur->LoseHandle("OUT OF SLOT", false);
  ASSERT_TRUE(RunUntil([] { return UIManager::IsUICanvasOpened<CanvasLose>(); }, 10.0));
  Frames(90);
  Save("lose_revive");

  // The ads stand-in's rewarded advertisement and its consent form over home.
  ASSERT_TRUE(Home(40));
  platform::LocalAds* ads = platform::Ads::Local();
  ASSERT_NE(ads, nullptr);
  platform::LocalAds::Script script = ads->script();
  script.rewarded.duration = 60;
  script.consent.privacyOptionsRequired = true;
  script.consent.formDuration = 60;
  ads->SetScript(script);
  ads->Load(platform::AdFormat::Rewarded, "screenshots");
  ASSERT_TRUE(RunUntil([ads] { return ads->IsReady(platform::AdFormat::Rewarded, "screenshots"); }, 5.0));
  ads->ShowFullScreen(platform::AdFormat::Rewarded, "screenshots", "revive");
  Frames(10);
  Save("ad_rewarded");
  ads->AnswerFullScreen(platform::AdAnswer::Close);
  Frames(10);
  ads->RequestConsentInfoUpdate([](const std::string&) {});
  Frames(60);
  ads->ShowPrivacyOptionsForm([](const std::string&) {});
  Frames(10);
  Save("consent_form");
  ads->AnswerConsentForm(true);
  Frames(10);

  // The second network's app-open advertisement.
  auto* net = dynamic_cast<platform::LocalAdNetwork*>(&platform::AdNetwork::Sdk());
  ASSERT_NE(net, nullptr);
  platform::LocalAdNetwork::Script netScript = net->script();
  netScript.appOpen.loadDelay = 0;
  netScript.appOpen.duration = 60;
  net->SetScript(netScript);
  const int appOpen = net->LoadFullScreen(platform::NetworkAdFormat::AppOpen, "screenshots", {});
  ASSERT_TRUE(RunUntil([net, appOpen] { return net->CanShowAd(appOpen); }, 5.0));
  net->Show(appOpen);
  Frames(10);
  Save("ad_app_open");
}

TEST_F(Screenshots, OceanOdysseyTable) {
  // A returning player at level 46 on an open day: one win enrols him, the home button opens the table.
  ASSERT_TRUE(Home(46));
  h->SetUtcOffsetMinutes(0);
  h->SetDeviceUtc(2026, 12, 30, 10, 0, 0);  // a Wednesday
  ASSERT_TRUE(Play());
  TransportCenter::cur->WinHandle();
  ASSERT_TRUE(RunUntil([] { return UIManager::IsUICanvasOpened<CanvasVictory>(); }, 10.0));
  GrandManager::ins->IntoHome();
  ASSERT_TRUE(RunUntil([] { return CanvasHome::cur && CanvasHome::cur->gameObject()->activeInHierarchy(); }, 10.0));
  Frames(240);                          // the arrival queue: the other events' pages, the button's score animation
  UIManager::CloseAllUI<CanvasHome>();  // the home stays
  Frames(10);
  ASSERT_TRUE(OceanOdysseyDataFragment::cur->IsEventInprogress());
  CanvasHome::cur->btn_OceanOdyssey->Btn_OpenCanvas();
  ASSERT_TRUE(RunUntil([] { return UIManager::IsUICanvasOpened<CanvasOceanOdyssey>(); }, 5.0));
  Frames(240);
  ASSERT_TRUE(ClickNamed("HowToPlay"));  // the first opening's how-to-play, tapped away
  Frames(60);
  Save("ocean_odyssey");

  // The finished table of a player placed 7th: the header with the rank's first prize.
  OceanOdysseyDataFragment::cur->CheatSetPlayerLeaderboardRank(7);
  ASSERT_TRUE(RunUntil([] { return OceanOdysseyDataFragment::cur->data().hasFinishedEvent; }, 20.0));
  Frames(30);
  CanvasHome::cur->btn_OceanOdyssey->Btn_OpenCanvas();
  ASSERT_TRUE(RunUntil([] { return UIManager::IsUICanvasOpened<CanvasOceanOdyssey>(); }, 5.0));
  Frames(240);
  Save("ocean_odyssey_result");
}

TEST_F(Screenshots, TabletScreens) {
  ASSERT_TRUE(Home(40, 768, 1024));
  Save("tablet_home");
  ASSERT_TRUE(Play());
  Save("tablet_level");
}

}  // namespace
}  // namespace window_test
