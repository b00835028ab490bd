// The first scene places the long-lived managers, which survive the later scene loads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/AssetHolder.h"
#include "framework/AudioManager.h"
#include "framework/ProjectileManager.h"
#include "framework/UIManager.h"
#include "framework/UnbiasedTime.h"
#include "player/DataManager.h"
#include "player/ResourcesDataFragment.h"
#include "scenes/Scenes.h"
#include "support/Harness.h"

using namespace engine;

// Checks the managers twice: after the first scene has loaded and again after an empty one
// replaces it.
TEST(LoadingScene, ManagersStandAndSurviveLoads) {
  velorim::test::Harness h;
  auto folder = std::filesystem::temp_directory_path() / ("loading_scene_" + std::to_string(::getpid()));
  // Clearing the folder first keeps data left under the same process id from reaching the load
  // checked below.
  std::filesystem::remove_all(folder);
  PlayerPrefs::SetDataFolder(folder.string());
  Resources::SetRoot(VELORIM_ASSETS_DIR);
  UnbiasedTime::settings().offline = true;
  velorim::scenes::RegisterAll();
  // With an empty builder this scene cannot supply a manager itself, so those found later come
  // from the first scene.
  SceneManager::RegisterScene("LoadingSceneTest_Next", [] {});
  SceneManager::LoadScene(velorim::scenes::kFirstScene);
  h.RunFrames(2);
  // These stop the test on a missing manager, because later lines read through AssetHolder and
  // DataManager.
  ASSERT_TRUE(SingleTons<UIManager>::ins);
  ASSERT_TRUE(SingleTons<AudioManager>::ins);
  ASSERT_TRUE(SingleTons<AssetHolder>::ins);
  ASSERT_TRUE(ProjectileManager::ins);
  ASSERT_TRUE(UnbiasedTime::cur);
  EXPECT_TRUE(SingleTons<AssetHolder>::ins->audioClipSO);
  ASSERT_TRUE(SingleTons<DataManager>::ins);
  EXPECT_TRUE(SingleTons<DataManager>::ins->IsDoneLoadData());
  ASSERT_TRUE(ResourcesDataFragment::cur);

  SceneManager::LoadScene("LoadingSceneTest_Next");
  h.RunFrames(2);
  // Nothing is dereferenced from here on, so each check lets the test go on and one run reports
  // every manager that was lost.
  EXPECT_TRUE(SingleTons<UIManager>::ins);
  EXPECT_TRUE(SingleTons<AudioManager>::ins);
  EXPECT_TRUE(ProjectileManager::ins);
  EXPECT_TRUE(UnbiasedTime::cur);
  EXPECT_FALSE(UnbiasedTime::IsValidTime());  // offline: no request, no trust
  EXPECT_TRUE(SingleTons<DataManager>::ins);
  std::filesystem::remove_all(folder);
}
