// The first scene places the analytics facade and the configuration holders, kept across loads;
// the facade starts the SDK and maps the remote values it fetched.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "platform/analytics/LocalAnalytics.h"
#include "scenes/Scenes.h"
#include "services/ConfigHolder.h"
#include "services/FirebaseManager.h"
#include "support/Harness.h"

using namespace engine;

// Plain pointers taken in the first scene are compared with the singletons after a second load, so
// the test asks for the same objects, not just for some manager standing there.
TEST(LoadingSceneServices, AnalyticsAndHoldersStandAndSurviveLoads) {
  velorim::test::Harness h;
  // The process id keeps test processes running at once out of each other's saved data.
  auto folder = std::filesystem::temp_directory_path() / ("loading_services_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  PlayerPrefs::SetDataFolder(folder.string());
  Resources::SetRoot(VELORIM_ASSETS_DIR);
  UnbiasedTime::settings().offline = true;
  velorim::scenes::RegisterAll();
  // The next scene builds nothing, so whatever stands after its load was carried over.
  SceneManager::RegisterScene("LoadingServicesTest_Next", [] {});
  SceneManager::LoadScene(velorim::scenes::kFirstScene);
  h.RunFrames(2);
  ASSERT_TRUE(FirebaseManager::Ins);
  ASSERT_TRUE(ConfigHolder::cur);
  FirebaseManager* fm = FirebaseManager::Ins.get();
  ConfigHolder* holder = ConfigHolder::cur.get();

  SceneManager::LoadScene("LoadingServicesTest_Next");
  // The fetch may end some frames later, so frames run until the flag is set, for 3 seconds at
  // most.
  ASSERT_TRUE(h.RunUntil([&] { return fm->is_remote_config_done; }, 3.0));
  EXPECT_EQ(FirebaseManager::Ins.get(), fm);
  EXPECT_EQ(ConfigHolder::cur.get(), holder);
  EXPECT_TRUE(fm->fireBaseReady);
  std::filesystem::remove_all(folder);
}
