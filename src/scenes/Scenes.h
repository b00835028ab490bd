#pragma once
// The game's scenes and templates: which objects exist, with which designer values and wiring.
// RegisterAll() registers every scene builder and template with the engine (idempotent); the app
// then loads kFirstScene.
namespace velorim::scenes {

inline constexpr const char* kFirstScene = "Loading";
/// Loaded additively by the loading screen while the boot runs: it prepares the shell's screens.
inline constexpr const char* kLobbyScene = "Lobby";
/// The puzzle: the lot, the belt, the factory and the map loader (GameScene.cpp).
inline constexpr const char* kGameScene = "Game";

void RegisterAll();

/// The templates of the framework's shared effects and managers' parts.
void RegisterFrameworkTemplates();

/// The game scene and the board templates.
void RegisterGameScene();

/// The advertising screens' templates (listed in assets/ui/UIRefSO.json).
inline constexpr const char* kNoAdsNoffTemplate = "UiNoAdsNoff";
inline constexpr const char* kVipNoffGiftTemplate = "CanvasVipNoffGift";
void RegisterAdsTemplates();

/// The shell's screen templates and the lobby scene (ShellTemplates.cpp).
void RegisterShellTemplates();
/// The special-vehicle tutorial and the fire-truck countdown screens.
void RegisterSpecialCarTemplates();

/// The settings, rating and profile screens, and in development builds the hidden test panel
/// (SettingsTemplates.cpp).
void RegisterSettingsTemplates();
}  // namespace velorim::scenes

class CanvasHome;
namespace engine {
class GameObject;
}
namespace velorim::scenes {
/// The home screen's profile and settings buttons, under the home's full-screen rect.
void BuildHomeProfileAndSettingButtons(CanvasHome* home, engine::GameObject* full);
/// In a development build: the test panel in the scene (kept across loads) and its template as
/// the screen manager's fukCanvas; nothing in a release build.
void BuildCheatPanel(engine::GameObject* uiManager);

}  // namespace velorim::scenes
