#pragma once
// The whole game booted headless through its first scene on a temporary data folder, as the
// executable starts it: the loading screen runs the start-up and lands home or in the first level.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UIManager.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/AdsManager.h"
#include "platform/analytics/LocalAnalytics.h"
#include "player/DataManager.h"
#include "player/ResourcesDataFragment.h"
#include "scenes/Scenes.h"
#include "shell/CanvasLoading.h"
#include "shell/GrandManager.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

namespace shell_test {

class ShellGame : public ::testing::Test {
 protected:
  /// A new run of the game on the test's data folder, up to the end of the loading screen.
  void Start() {
    Boot();
    ASSERT_TRUE(h->RunUntil([] { return CanvasLoading::IsDoneLoading; }, 30.0));
    h->RunFrames(2);
  }
  /// A new run of the game on the test's data folder: the first scene is requested, no frame has run.
  void Boot() {
    h.reset();  // the previous run ends without quitting: nothing is saved after its last save
    h = std::make_unique<velorim::test::Harness>();
    engine::PlayerPrefs::SetDataFolder(folder.path());
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    UnbiasedTime::settings().offline = true;
    CanvasLoading::IsDoneLoading = false;
    velorim::scenes::RegisterAll();
    engine::SceneManager::LoadScene(velorim::scenes::kFirstScene);
  }
  /// A returning player at 0-based level `level` (past the tutorial levels from 5 on).
  void StartAt(int level) {
    Start();
    LevelDataFragment::cur->gameData.level = level;
    GrandManager::ins->IntoHomeHandle();  // the first run leaves its level for home (and saves)
    Start();
  }
  GrandManager& gm() { return *GrandManager::ins; }
  ResourcesDataFragment& wallet() { return *ResourcesDataFragment::cur; }
  platform::LocalAnalytics& analytics() { return *platform::Analytics::Local(); }
  /// The text of parameter `name` of the last event `event`, or "<none>".
  std::string LastParam(const std::string& event, const std::string& name) {
    auto events = analytics().EventsNamed(event);
    if (events.empty()) return "<none>";
    for (const auto& p : events.back().parameters)
      if (p.name == name) return p.text() ? *p.text() : (p.integer() ? std::to_string(*p.integer()) : "<real>");
    return "<none>";
  }

  velorim::test::TempFolder folder;
  std::unique_ptr<velorim::test::Harness> h;
};

}  // namespace shell_test
