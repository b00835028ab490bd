// The headless player on the shipped levels: each is won by the patient player with every
// invariant holding; a careless player jams the park and loses "OUT OF SLOT".
#include "levelsim/LevelSim.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "passengers/BusStation.h"
#include "passengers/TransportCenter.h"
#include "support/Harness.h"

namespace {

using velorim::levelsim::LevelPlayer;
using velorim::levelsim::PlayOptions;
using velorim::levelsim::PlayResult;

struct Sim {
  velorim::test::Harness h;
  std::unique_ptr<LevelPlayer> player;
  int levels = 0;
  Sim() {
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    player = std::make_unique<LevelPlayer>(h.engine());
    auto* store = engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
    levels = store ? static_cast<int>(store->busLevelSoList.size()) : 0;
  }
};

TEST(HeadlessPlayer, EveryShippedLevelIsWon) {
  Sim s;
  ASSERT_GT(s.levels, 0);
  // The hand-made first ten; every other level is replayed from its stored plan (levelcheck_replay).
  for (int level = 1; level <= std::min(s.levels, 10); ++level) {
    PlayResult r = s.player->Play(level);
    EXPECT_TRUE(r.won()) << velorim::levelsim::FormatLine(r);
    EXPECT_GT(r.taps, 0);
    for (const auto& v : r.violations) ADD_FAILURE() << "level " << level << ": " << v;
  }
}

TEST(HeadlessPlayer, ACarelessPlayerJamsThePark) {
  Sim s;
  PlayOptions careless;
  careless.careless = true;
  PlayResult r = s.player->Play(s.levels, careless);
  EXPECT_EQ(r.outcome, PlayResult::Outcome::Lost) << velorim::levelsim::FormatLine(r);
  EXPECT_EQ(r.reason, "OUT OF SLOT");
  EXPECT_TRUE(r.violations.empty()) << r.violations.front();
}

// A booster stops the game while it works (the sort booster recolours the rows for a while): the
// play is not over then, and goes on to its win once the game resumes.
TEST(HeadlessPlayer, ABoosterPauseIsNotTheEndOfThePlay) {
  Sim s;
  std::string why;
  ASSERT_TRUE(s.player->Load(5, why)) << why;
  PlayOptions options;
  for (int f = 0; f < 900; ++f) s.player->Step(options);
  ASSERT_FALSE(s.player->Ended());
  auto* station = Game::Scripts::Bus::BusStation::cur.get();
  ASSERT_NE(station, nullptr);
  station->BoosterMinionsMix();
  ASSERT_FALSE(Game::Scripts::Bus::TransportCenter::cur->IsGamePlaying);
  EXPECT_FALSE(s.player->Ended());
  for (int f = 0; f < 60 * 600 && !s.player->Ended(); ++f) s.player->Step(options);
  ASSERT_TRUE(s.player->Ended());
  EXPECT_TRUE(s.player->NoPassengerLeft());
  EXPECT_TRUE(Game::Scripts::Bus::TransportCenter::cur->IsTransportPermitted);
}

TEST(HeadlessPlayer, LinesAndRanges) {
  PlayResult r;
  r.level = 3;
  r.outcome = PlayResult::Outcome::Won;
  r.simSeconds = 61.25;
  r.frames = 3675;
  r.wallMs = 41.4;
  EXPECT_EQ(velorim::levelsim::FormatLine(r), "level 3: won in 61.25 s, 3675 frames, 41 ms");
  r.outcome = PlayResult::Outcome::Lost;
  r.reason = "OUT OF SLOT";
  EXPECT_EQ(velorim::levelsim::FormatLine(r), "level 3: lost OUT OF SLOT in 61.25 s, 3675 frames, 41 ms");
  int a = 0, b = 0;
  EXPECT_TRUE(velorim::levelsim::ParseRange("1-10", a, b));
  EXPECT_EQ(std::make_pair(a, b), std::make_pair(1, 10));
  EXPECT_TRUE(velorim::levelsim::ParseRange("4", a, b));
  EXPECT_EQ(std::make_pair(a, b), std::make_pair(4, 4));
  for (const char* bad : {"", "0-3", "5-2", "a-b", "1-", "-3", "1-2-3", "9999999"})
    EXPECT_FALSE(velorim::levelsim::ParseRange(bad, a, b)) << bad;
}

}  // namespace
