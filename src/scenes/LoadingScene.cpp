// The first scene: the long-lived managers with their designer values. Each manager keeps its
// object across the later scene loads.
#include "board/LevelDataFragment.h"
#include "board/PlayerRecordDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/media/Audio.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/CarRaceDataFragment.h"
#include "features/DailyLoginDataFragment.h"
#include "features/DailyRewardDataFragment.h"
#include "features/PuzzleBreakDataFragment.h"
#include "features/SpaceMissionDataFragment.h"
#include "features/SpinDataFragment.h"
#include "features/TreasureDataFragment.h"
#include "features/WinstreakDataFragment.h"
#include "framework/AssetHolder.h"
#include "framework/AudioClipSO.h"
#include "framework/AudioManager.h"
#include "framework/ProjectileManager.h"
#include "framework/ProjectileSO.h"
#include "framework/UIManager.h"
#include "framework/UIRefSO.h"
#include "framework/UnbiasedTime.h"
#include "liveops/EngagementDataFragment.h"
#include "liveops/kingcup/KingCupDataFragment.h"
#include "liveops/lavaquest/LavaQuestDataFragment.h"
#include "liveops/lavaquest/LavaQuestSettings.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
#include "minigame/MiniGameLevelDataFragment.h"
#include "monetisation/AdmobMediationManager.h"
#include "monetisation/AdsBlocker.h"
#include "monetisation/AdsManager.h"
#include "monetisation/AppOpenAdsManager.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "monetisation/IAPPackShowEventHandler.h"
#include "monetisation/IAPPrime.h"
#include "monetisation/MaxManager.h"
#include "monetisation/TravelOfferDataFragment.h"
#include "monetisation/VipPassDataFragment.h"
#include "monetisation/WelcomeBackDataFragment.h"
#include "player/DataManager.h"
#include "player/ProfileDataFragment.h"
#include "player/ResourcesDataFragment.h"
#include "scenes/MaterialFill.h"
#include "scenes/Scenes.h"
#include "scenes/TemplateNodes.h"
#include "server/LeaderboardDataFragment.h"
#include "server/PlayerMindControl.h"
#include "server/ZemboServerApi.h"
#include "services/AppsflyerObjectScriptPrime.h"
#include "services/CheckinCounter.h"
#include "services/ConfigHolder.h"
#include "services/FirebaseManager.h"
#include "services/NotificationManager.h"
#include "services/ProcessDeepLinkManager.h"
#include "services/ZorazeAndIapBoostEvent.h"
#include "shell/CanvasLoading.h"
#include "shell/GrandManager.h"

namespace velorim::scenes {
namespace {

using engine::GameObject;
using engine::Resources;

void BuildLoadingScreen() {
  GameObject* root = GameObject::CreateWith<engine::RectTransform>("CanvasLoading");
  auto* c = root->AddComponent<engine::Canvas>();
  c->renderMode = engine::RenderMode::ScreenSpaceOverlay;
  c->sortingOrder = 100;
  c->scaleMode = engine::Canvas::ScaleMode::ScaleWithScreenSize;
  c->referenceResolution = {1080, 1920};
  c->matchWidthOrHeight = 1.0f;
  auto* bg = root->AddComponent<engine::Image>();
  bg->color = {0.13f, 0.42f, 0.78f, 1};
  GameObject* bar = GameObject::CreateWith<engine::RectTransform>("ProgressBar", root->transform());
  auto* rt = bar->GetComponent<engine::RectTransform>();
  rt->SetAnchors({0.5f, 0.2f}, {0.5f, 0.2f});
  rt->SetSizeDelta({760, 48});
  auto* fill = bar->AddComponent<engine::Image>();
  fill->material = engine::Material::Create("LoadingFill", "UI/LoadingFill");
  // The window shows the fill material's progress (a dark track under the bar).
  GameObject* track = GameObject::CreateWith<engine::RectTransform>("ProgressTrack", root->transform());
  track->transform()->SetSiblingIndex(bar->transform()->GetSiblingIndex());
  auto* trackRect = track->GetComponent<engine::RectTransform>();
  trackRect->SetAnchors({0.5f, 0.2f}, {0.5f, 0.2f});
  trackRect->SetSizeDelta({760, 48});
  track->AddComponent<engine::Image>()->color = {0.05f, 0.2f, 0.42f, 1};
  bar->AddComponent<MaterialFill>()->image = fill;
  auto* screen = root->AddComponent<CanvasLoading>();
  screen->fillMaterial = fill->material;
  // The texts over the background: the game's name, the word over the bar and a tip under it.
  Label("Title", root, {0.5f, 0.62f}, {0, 0}, {900, 200}, nullptr, 150)->text = "Velorim";
  Label("Loading", root, {0.5f, 0.2f}, {0, 90}, {760, 80}, "LOADING", 52);
  Label("Tip", root, {0.5f, 0.2f}, {0, -140}, {860, 160}, "TIP_1", 42);
}

void BuildLoading() {
  // The save system: the main record and the registered feature stores, in load and save order.
  auto* data = GameObject::Create("DataManager")->AddComponent<DataManager>();
  data->isDontDesTroyOnLoad = true;
  data->dataFragmentList = {Resources::Load<LevelDataFragment>("board/LevelDataFragment"),
                            Resources::Load<ResourcesDataFragment>("player/ResourcesDataFragment"),
                            Resources::Load<ProfileDataFragment>("player/ProfileDataFragment"),
                            Resources::Load<PlayerRecordDataFragment>("board/PlayerRecordDataFragment")};
  // The offer and pass stores (the welcome-back store reads the level while it loads).
  for (DataFragment* store : std::initializer_list<DataFragment*>{
           Resources::Load<BuyingPackDataFragment>("monetisation/BuyingPackDataFragment"),
           Resources::Load<TravelOfferDataFragment>("monetisation/TravelOfferDataFragment"),
           Resources::Load<VipPassDataFragment>("monetisation/VipPassDataFragment"),
           Resources::Load<WelcomeBackDataFragment>("monetisation/WelcomeBackDataFragment"),
           Resources::Load<TreasureDataFragment>("features/TreasureDataFragment")})
    if (store) data->dataFragmentList.emplace_back(store);
  // The jigsaw event's store: its clocks answer the offer pop-ups.
  if (auto* puzzle = Resources::Load<PuzzleBreakDataFragment>("features/PuzzleBreakDataFragment"))
    data->dataFragmentList.emplace_back(puzzle);
  // The win streak's store (its killed-level rule waits for every store to load).
  if (auto* streak = Resources::Load<WinstreakDataFragment>("features/WinstreakDataFragment"))
    data->dataFragmentList.emplace_back(streak);
  // The lucky spin, daily login and daily reward stores.
  for (DataFragment* store : std::initializer_list<DataFragment*>{
           Resources::Load<SpinDataFragment>("features/SpinDataFragment"),
           Resources::Load<DailyLoginDataFragment>("features/DailyLoginDataFragment"),
           Resources::Load<DailyRewardDataFragment>("features/DailyRewardDataFragment")})
    if (store) data->dataFragmentList.emplace_back(store);
  // The two daily races' stores.
  for (DataFragment* store : std::initializer_list<DataFragment*>{
           Resources::Load<CarRaceDataFragment>("features/CarRaceDataFragment"),
           Resources::Load<SpaceMissionDataFragment>("features/SpaceMissionDataFragment")})
    if (store) data->dataFragmentList.emplace_back(store);
  // The competitive events' stores (Rovi Zodod reads the level while it loads) and their tuning.
  for (DataFragment* store :
       std::initializer_list<DataFragment*>{Resources::Load<EngagementDataFragment>("liveops/EngagementDataFragment"),
                                            Resources::Load<LavaQuestDataFragment>("liveops/LavaQuestDataFragment")})
    if (store) data->dataFragmentList.emplace_back(store);
  Resources::Load<LavaQuestSettings>("liveops/LavaQuestSettings");
  // The weekly mini-game's store.
  if (auto* minigame = Resources::Load<MiniGameLevelDataFragment>("minigame/MiniGameLevelDataFragment"))
    data->dataFragmentList.emplace_back(minigame);
  // King Cup's store (its table, simulated opponents and day clock).
  if (auto* kingCup = Resources::Load<KingCupDataFragment>("liveops/KingCupDataFragment"))
    data->dataFragmentList.emplace_back(kingCup);
  // The leaderboards' cache, stash and contest week.
  if (auto* boards = Resources::Load<LeaderboardDataFragment>("server/LeaderboardDataFragment"))
    data->dataFragmentList.emplace_back(boards);
  // Doduz Orezuva's store (its unlock reads the level).
  if (auto* ocean = Resources::Load<OceanOdysseyDataFragment>("liveops/OceanOdysseyDataFragment"))
    data->dataFragmentList.emplace_back(ocean);

  // The game-server client and the player's server session (each keeps itself across loads). The
  // session's first round waits for the stores above and runs only when a server is set.
  GameObject::Create("ZemboServerApi")->AddComponent<ZemboServerApi>();
  GameObject::Create("PlayerMindControl")->AddComponent<PlayerMindControl>();

  // Shared assets.
  auto* holder = GameObject::Create("AssetHolder")->AddComponent<AssetHolder>();
  holder->isDontDesTroyOnLoad = true;
  holder->audioClipSO = Resources::Load<AudioClipSO>("framework/AudioClipSO");
  holder->projectileSO = Resources::Load<ProjectileSO>("framework/ProjectileSO");
  holder->treasurePopDisplayCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  holder->treasurePopShowOnDisplayCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  holder->treasurePopToPlayCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

  // Sound effects and music.
  GameObject* audio = GameObject::Create("AudioManager");
  auto* sfx = audio->AddComponent<engine::AudioSource>();
  sfx->playOnAwake = false;
  auto* music = audio->AddComponent<engine::AudioSource>();
  music->playOnAwake = false;
  music->loop = true;
  auto* am = audio->AddComponent<AudioManager>();
  am->isDontDesTroyOnLoad = true;
  am->SoundAudioSource = sfx;
  am->MusicAudioSource = music;
  am->audioClipSO = holder->audioClipSO;

  // Screens: one overlay canvas scaled from the phone reference resolution.
  GameObject* ui = GameObject::CreateWith<engine::RectTransform>("UIManager");
  auto* canvas = ui->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas->scaleMode = engine::Canvas::ScaleMode::ScaleWithScreenSize;
  canvas->referenceResolution = {1080, 1920};
  canvas->matchWidthOrHeight = 1.0f;
  auto* um = ui->AddComponent<UIManager>();
  um->isDontDesTroyOnLoad = true;
  um->uiRefSO = Resources::Load<UIRefSO>("ui/UIRefSO");
  um->uiCanvasParentTrans = ui->transform();
  um->popCanvasCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  um->upperOffsetForOffer = 240.0f;  // offer pop-ups slide in from above and leave downwards
  um->bottomOfferForOffer = 240.0f;
  BuildCheatPanel(ui);  // development builds only

  // Hit effects.
  GameObject* effects = GameObject::Create("ProjectileManager");
  effects->AddComponent<ProjectileManager>();
  engine::Object::DontDestroyOnLoad(effects);

  // The trusted clock.
  GameObject* clock = GameObject::Create("UnbiasedTime");
  clock->AddComponent<UnbiasedTime>();
  engine::Object::DontDestroyOnLoad(clock);

  // Analytics and remote configuration, and the tuning records the remote values feed.
  GameObject* analytics = GameObject::Create("FirebaseManager");
  analytics->AddComponent<FirebaseManager>();
  engine::Object::DontDestroyOnLoad(analytics);
  GameObject::Create("ConfigHolder")->AddComponent<ConfigHolder>();  // keeps itself across loads

  // Advertising: the facade (which runs the boot routine) and the mediation wrapper.
  auto* ads = GameObject::Create("AdsManager")->AddComponent<AdsManager>();  // both keep themselves across loads
  ads->IsMinigame = true;                                                    // the weekly mini-game is switched on
  GameObject::Create("MaxManager")->AddComponent<MaxManager>();
  GameObject::Create("AppOpenAdsManager")->AddComponent<AppOpenAdsManager>();
  // The second ad network's back-fill advertisements (kept across loads). Like the app-open
  // advertisement, nothing in the game calls them: isBackFillInter and IsAOA stay off.
  GameObject* backFill = GameObject::Create("AdmobMediationManager");
  backFill->AddComponent<AdmobMediationManager>();
  backFill->AddComponent<AdsBlocker>();

  // The pack service and the pack impression tracker (each keeps itself across loads).
  GameObject::Create("IAPPrime")->AddComponent<IAPPrime>();
  GameObject::Create("IAPPackShowEventHandler")->AddComponent<IAPPackShowEventHandler>();

  // Attribution, revenue events, check-ins, reminders and links (each keeps itself across loads).
  GameObject::Create("AppsflyerObjectScriptPrime")->AddComponent<AppsflyerObjectScriptPrime>();
  GameObject::Create("ZorazeAndIapBoostEvent")->AddComponent<ZorazeAndIapBoostEvent>();
  engine::Object::DontDestroyOnLoad(GameObject::Create("CheckinCounter")->AddComponent<CheckinCounter>()->gameObject());
  GameObject::Create("NotificationManager")->AddComponent<NotificationManager>();
  GameObject::Create("ProcessDeepLinkManager")->AddComponent<ProcessDeepLinkManager>();

  // The game manager: places, connectivity, per-level counters.
  GameObject::Create("GrandManager")->AddComponent<GrandManager>()->isDontDesTroyOnLoad = true;

  // The loading screen: runs the start-up and removes itself (keeps itself across loads until then).
  BuildLoadingScreen();
}

}  // namespace

void RegisterAll() {
  RegisterFrameworkTemplates();
  RegisterGameScene();
  RegisterAdsTemplates();
  RegisterShopTemplates();
  RegisterShellTemplates();
  RegisterOfferTemplates();
  RegisterSpecialCarTemplates();
  RegisterSettingsTemplates();
  RegisterLiveOpsTemplates();
  RegisterKingCupTemplates();
  RegisterOceanOdysseyTemplates();
  RegisterTreasureTemplates();
  RegisterWinstreakTemplates();
  RegisterPuzzleBreakTemplates();
  RegisterMinigameTemplates();
  RegisterMinigameEntryTemplates();
  RegisterLeaderboardTemplates();
  RegisterDailyTemplates();
  RegisterRaceTemplates();
  engine::SceneManager::RegisterScene(kFirstScene, BuildLoading);
}

}  // namespace velorim::scenes
