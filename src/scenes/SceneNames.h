#pragma once
// The names of the game's scenes, for the code that loads them (the app, the loading screen) and
// for the scene builders that register them (Scenes.h).

namespace velorim::scenes {

inline constexpr const char* kFirstScene = "Loading";
/// Loaded additively by the loading screen while the boot runs: it prepares the shell's screens.
inline constexpr const char* kLobbyScene = "Lobby";
/// The puzzle: the lot, the belt, the factory and the map loader (GameScene.cpp).
inline constexpr const char* kGameScene = "Game";

}  // namespace velorim::scenes
