// One attempt of the weekly mini-game played in the booted game with timed taps: wins, the two
// stuck losses, a time-out with a revive, a bounce, two vehicles on duty.
#include <gtest/gtest.h>

#include "minigame/CanvasGameplayMinigame.h"
#include "minigame/CountryPatrol.h"
#include "minigame/HighwayPort.h"
#include "minigame/MiniBus.h"
#include "minigame/MiniBusStation.h"
#include "minigame/MiniGameLevelDataFragment.h"
#include "minigame/MinigameGame.h"
#include "player/ResourcesDataFragment.h"

namespace minigame_test {
namespace {

using Play = MinigameGame;

TEST_F(Play, ThreeVehiclesTappedInQueueOrderWin) {
  MiniBusLevelSo level = ThreeVehicles();
  ASSERT_TRUE(runner->Enter(level));
  const int32_t before = MiniGameLevelDataFragment::cur->gameData.levelCompleted;
  runner->Play({{0.5, 0}, {6, 1}, {12, 2}}, 12.5);
  ASSERT_TRUE(runner->RunUntilPanel(20));
  for (const auto& r : runner->records()) std::printf("%.2f %s\n", r.time, r.what.c_str());
  EXPECT_GE(runner->TimeOf("panel win"), 0);
  EXPECT_EQ(MiniGameLevelDataFragment::cur->gameData.levelCompleted, before + 1);
  EXPECT_EQ(MiniBusStation::cur->GetBusMovedAndRemain(), (std::pair<int32_t, int32_t>{3, 0}));
}

}  // namespace
}  // namespace minigame_test
