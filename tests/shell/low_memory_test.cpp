// The game manager follows the device's low-memory notice: what nothing holds is released at the
// end of that frame, what the level in play uses stays, and play goes on.
#include "ShellGame.h"
#include "board/level/BusLevelSO.h"
#include "engine/core/Debug.h"
#include "engine/media/Rendering.h"
#include "engine/time/Time.h"
#include "platform/device/Device.h"

using namespace shell_test;
using Game::Scripts::Bus::BusLevelSO;

TEST_F(ShellGame, LowMemoryReleasesWhatNothingHoldsAndPlayGoesOn) {
  Start();
  ASSERT_TRUE(gm().IsGame);
  BusLevelSO* playing = LevelDataFragment::cur->currentLevel;
  ASSERT_NE(playing, nullptr);
  const std::string playingName = playing->name;
  const std::string spareName = "levels/level_0007";
  ASSERT_NE(engine::Resources::Load<BusLevelSO>(spareName), nullptr);
  std::weak_ptr<engine::ObjectControl> spareMaterial = engine::Material::Create("Spare")->control();

  engine::LogCapture log;
  platform::Device::ReportLowMemoryAtFrame(engine::Time::frameCount + 2);
  h->RunFrames(1);
  EXPECT_TRUE(engine::Resources::IsLoaded(spareName)) << "no notice yet";
  h->RunFrames(1);
  EXPECT_FALSE(engine::Resources::IsLoaded(spareName));
  EXPECT_TRUE(spareMaterial.expired());
  EXPECT_TRUE(engine::Resources::IsLoaded(playingName));
  EXPECT_EQ(LevelDataFragment::cur->currentLevel.get(), playing);
  EXPECT_EQ(BusLevelSO::active.get(), playing);
  EXPECT_TRUE(gm().IsGame) << "nothing else changes";

  // Home and into the level again, with a notice on every frame of the way.
  auto hook = h->engine().AddHook(engine::FramePhase::Poll, [] { platform::Device::ReportLowMemory(); });
  gm().IntoHome();
  h->RunFor(2.0);
  EXPECT_TRUE(gm().IsHome);
  gm().InToGame();
  h->RunFor(5.0);
  h->engine().RemoveHook(hook);
  EXPECT_TRUE(gm().IsGame);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
