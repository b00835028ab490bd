#pragma once
// The booted game on a temporary data folder, a returning player well past the mini-game's unlock
// level, with a runner for the mini-game and the small fixture levels the play tests use (all on
// map 0, whose one lane runs along z = 12; vehicles facing +z reach it straight ahead).
#include <gtest/gtest.h>

#include <memory>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "minigame/MiniBusLevelSo.h"
#include "scenes/Scenes.h"
#include "shell/CanvasLoading.h"
#include "shell/GrandManager.h"
#include "support/Harness.h"
#include "support/MinigameRunner.h"
#include "support/TempFolder.h"

namespace minigame_test {

using Game::Scripts::Bus::BusType;
using Game::Scripts::Bus::JunkColor;

class MinigameGame : public ::testing::Test {
 public:
  void SetUp() override {
    h = std::make_unique<velorim::test::Harness>();
    h->SetDeviceUtc(2025, 10, 15, 12);
    engine::PlayerPrefs::SetDataFolder(folder.path());
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    UnbiasedTime::settings().offline = true;
    CanvasLoading::IsDoneLoading = false;
    velorim::scenes::RegisterAll();
    engine::SceneManager::LoadScene(velorim::scenes::kFirstScene);
    ASSERT_TRUE(h->RunUntil([] { return CanvasLoading::IsDoneLoading; }, 30.0));
    h->RunFrames(2);
    runner = std::make_unique<velorim::test::MinigameRunner>(*h);
  }
  void TearDown() override {
    runner.reset();
    h.reset();
  }

  static MiniBusPosData At(JunkColor color, BusType type, float x, float z, std::vector<int32_t> blocked = {}) {
    return {color, type, {x, 0, z}, {}, std::move(blocked)};
  }
  /// Red car, blue van, red bus side by side, nothing in anybody's way: the queue is R4 B6 R10.
  static MiniBusLevelSo ThreeVehicles() {
    MiniBusLevelSo level;
    level.name = "three";
    level.miniBusPosDatas = {At(JunkColor::Red, BusType::Car, -4, 0), At(JunkColor::Blue, BusType::Van, 0, 0),
                             At(JunkColor::Red, BusType::Bus, 4, 0)};
    return level;
  }
  /// A blue car with a red car parked right in front of it: the queue is B4 R4.
  static MiniBusLevelSo Blocked() {
    MiniBusLevelSo level;
    level.name = "blocked";
    level.miniBusPosDatas = {At(JunkColor::Blue, BusType::Car, 0, 0, {1}), At(JunkColor::Red, BusType::Car, 0, 4)};
    return level;
  }

  velorim::test::TempFolder folder;
  std::unique_ptr<velorim::test::Harness> h;
  std::unique_ptr<velorim::test::MinigameRunner> runner;
};

}  // namespace minigame_test
