// Releasing unused assets while a level plays: the game holds everything it still uses, so a
// release on every frame changes nothing of the play (and, on the sanitizer lane, nothing dangles).
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "levelsim/LevelSim.h"
#include "support/Harness.h"

namespace {

using velorim::levelsim::LevelPlayer;
using velorim::levelsim::PlayResult;

struct Play {
  PlayResult result;
  bool released = false;  // some asset was released on the way
};

Play PlayLevel(int level, bool releaseEveryFrame) {
  velorim::test::Harness h;
  engine::LogCapture log;
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  if (releaseEveryFrame) h.engine().AddHook(engine::FramePhase::Poll, [] { engine::Resources::UnloadUnusedAssets(); });
  LevelPlayer player(h.engine());
  Play play{player.Play(level)};
  play.released = log.Contains(engine::LogLevel::Info, "unused assets");
  return play;
}

TEST(LowMemory, ReleasingUnusedAssetsEveryFrameChangesNothingOfAPlay) {
  for (int level : {1, 10}) {
    PlayResult plain = PlayLevel(level, false).result;
    Play play = PlayLevel(level, true);
    EXPECT_TRUE(play.released) << "level " << level;
    const PlayResult& released = play.result;
    ASSERT_TRUE(plain.won()) << velorim::levelsim::FormatLine(plain);
    EXPECT_TRUE(released.won()) << velorim::levelsim::FormatLine(released);
    EXPECT_EQ(released.frames, plain.frames) << "level " << level;
    EXPECT_EQ(released.tapped, plain.tapped) << "level " << level;
    EXPECT_TRUE(released.violations.empty()) << released.violations.front();
  }
}

}  // namespace
