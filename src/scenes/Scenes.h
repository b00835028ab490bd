#pragma once
// The game's scenes and templates: which objects exist, with which designer values and wiring.
// RegisterAll() registers every scene builder and template with the engine (idempotent); the app
// then loads kFirstScene (SceneNames.h).
#include "scenes/SceneNames.h"

class CanvasHome;
namespace engine {
class GameObject;
}

namespace velorim::scenes {

void RegisterAll();

/// The templates of the framework's shared effects and managers' parts.
void RegisterFrameworkTemplates();

/// The game scene and the board templates.
void RegisterGameScene();

/// The advertising screens' templates (listed in assets/ui/UIRefSO.json).
inline constexpr const char* kNoAdsNoffTemplate = "UiNoAdsNoff";
inline constexpr const char* kVipNoffGiftTemplate = "CanvasVipNoffGift";
/// The game's own consent pop-up (no scene holds it as shipped).
inline constexpr const char* kConsentPopupTemplate = "CDPR_CCPA";
void RegisterAdsTemplates();

/// The shop and offer screens' templates (ShopTemplates.cpp; listed in assets/ui/UIRefSO.json).
inline constexpr const char* kIapShopTemplate = "CanvasIapShop";
inline constexpr const char* kTravelOfferTemplate = "CanvasTravelOffer";
inline constexpr const char* kOfferWelcomebackTemplate = "CanvasOfferWelcomeback";
inline constexpr const char* kWelcomebackRewardTemplate = "CanvasWelcomebackReward";
void RegisterShopTemplates();
/// The home screen's shop, travel-offer and welcome-back buttons, added by the home template.
void AddHomeShopButtons(CanvasHome* home, engine::GameObject* full);

/// The shell's screen templates and the lobby scene (ShellTemplates.cpp).
void RegisterShellTemplates();
/// The offer pop-ups over the home screen (OfferTemplates.cpp, listed in assets/ui/UIRefSO.json),
/// and the home screen's offer buttons, which the home template adds through AddHomeOfferButtons.
void RegisterOfferTemplates();
void AddHomeOfferButtons(CanvasHome* home, engine::GameObject* parent);
/// The special-vehicle tutorial and the fire-truck countdown screens.
void RegisterSpecialCarTemplates();

/// The settings, rating and profile screens, and in development builds the hidden test panel
/// (SettingsTemplates.cpp).
void RegisterSettingsTemplates();
/// The competitive events' screens (LiveOpsTemplates.cpp, listed in assets/ui/UIRefSO.json).
void RegisterLiveOpsTemplates();
/// King Cup's screen (KingCupTemplates.cpp, listed in assets/ui/UIRefSO.json).
void RegisterKingCupTemplates();
void RegisterOceanOdysseyTemplates();
}  // namespace velorim::scenes

class CanvasHome;
namespace engine {
class GameObject;
}
namespace velorim::scenes {
/// The home screen's profile and settings buttons, under the home's full-screen rect.
void BuildHomeProfileAndSettingButtons(CanvasHome* home, engine::GameObject* full);
/// The home screen's Rovi Zodod button (hidden until the home's check shows it).
void AddHomeLavaQuestButton(CanvasHome* home, engine::GameObject* full);
/// The home screen's King Cup button (shown while the event is open until the home's check runs).
void AddHomeKingCupButton(CanvasHome* home, engine::GameObject* full);
/// The home screen's Doduz Orezuva button (hidden until the home screen shows it).
void AddHomeOceanOdysseyButton(CanvasHome* home, engine::GameObject* full);
/// In a development build: the test panel in the scene (kept across loads) and its template as
/// the screen manager's fukCanvas; nothing in a release build.
void BuildCheatPanel(engine::GameObject* uiManager);

}  // namespace velorim::scenes

namespace Game::Scripts::Bus {
class JunkPile;
class ParkingLot;
}  // namespace Game::Scripts::Bus

namespace velorim::scenes {
/// The mould, mould key, key marker and tow rope templates (MoldKeyRopeTemplates.cpp), and their
/// factory fields.
void RegisterMoldKeyRopeTemplates();
void WireMoldKeyRopeTemplates(Game::Scripts::Bus::JunkPile& pile);

/// The colour link's and the tunnel's templates, and the factory's parts and the slide of the game
/// scene (LinkTunnelSlideTemplates.cpp).
void RegisterLinkTunnelSlideTemplates();
void BuildLinkTunnelSlide(Game::Scripts::Bus::JunkPile& pile);

/// The lot's scenery and labels (LotScenery.cpp): the stop board with the single-line scenery's
/// passengers-left count, the multi-line scenery with its count and the barriers of lines 0-2
/// (lights, counters), and the level plate; every reference SetupMap and the counters switch.
void BuildLotScenery(Game::Scripts::Bus::ParkingLot& lot);
}  // namespace velorim::scenes

class CanvasHome;
namespace velorim::scenes {
/// The treasure screens' templates (TreasureTemplates.cpp, listed in assets/ui/UIRefSO.json) and
/// the home screen's treasure module, which the home template adds on its homeTreasureRect.
void RegisterTreasureTemplates();
void AddHomeTreasureModule(CanvasHome* home, engine::GameObject* full);
/// The win streak's screens (WinstreakTemplates.cpp, listed in assets/ui/UIRefSO.json) and its
/// home icon, which the home template adds.
void RegisterWinstreakTemplates();
void AddHomeWinstreakModule(CanvasHome* home, engine::GameObject* full);
/// The jigsaw event's screens (PuzzleBreakTemplates.cpp, listed in assets/ui/UIRefSO.json) and
/// the home screen's Puzzle Break button with its badge and countdown.
void RegisterPuzzleBreakTemplates();
void AddHomePuzzleBreakButton(CanvasHome* home, engine::GameObject* full);
/// The lucky spin, daily login and daily reward screens (DailyTemplates.cpp, listed in
/// assets/ui/UIRefSO.json) and their home buttons with badges.
void RegisterDailyTemplates();
void AddHomeDailyButtons(CanvasHome* home, engine::GameObject* full);
// MinigameTemplates.cpp: the weekly mini-game's board objects (built into the game scene) and
// templates; MinigameScreenTemplate.cpp: its in-play screen.
void RegisterMinigameTemplates();
void RegisterMinigameScreen();
void BuildMinigameBoard(Game::Scripts::Bus::JunkPile& pile);

}  // namespace velorim::scenes

namespace velorim::scenes {
/// The mini-game's entry screen and restart confirmation (MinigameEntryTemplates.cpp, listed in
/// assets/ui/UIRefSO.json) and the home screen's mini-game button, which the home template adds.
void RegisterMinigameEntryTemplates();
void AddHomeMinigameButton(CanvasHome* home, engine::GameObject* full);
}  // namespace velorim::scenes

class CanvasHome;
namespace velorim::scenes {
/// The leaderboard screen's templates (LeaderboardTemplates.cpp; the screen is listed in
/// assets/ui/UIRefSO.json) and the home screen's leaderboard button with its join badge and
/// weekly countdown.
inline constexpr const char* kLeaderboardTemplate = "CanvasLeaderBoard";
inline constexpr const char* kLeaderboardTopMonthItemTemplate = "UI/LeaderboardTopMonthItem";
void RegisterLeaderboardTemplates();
void AddHomeLeaderboardButton(CanvasHome* home, engine::GameObject* full);
/// The two daily races' screens and chest frame (RaceTemplates.cpp, listed in
/// assets/ui/UIRefSO.json) and the home screen's car race and space mission buttons.
void RegisterRaceTemplates();
void AddHomeRaceButtons(CanvasHome* home, engine::GameObject* full);
}  // namespace velorim::scenes
