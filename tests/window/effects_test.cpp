// The window's effects as a player sees them: the victory's reward counting up, the gold of Next
// flying to the gold counter, the treasure prize's glow. Frames are stepped on the virtual clock.
#include <string>

#include "WindowGame.h"
#include "features/TreasureItem.h"
#include "framework/UIManager.h"
#include "passengers/TransportCenter.h"
#include "shell/CanvasHome.h"
#include "shell/CanvasVictory.h"

namespace window_test {
namespace {

using namespace Game::Scripts::Bus;
using engine::GameObject;
using engine::Vector2;

const engine::Color kGoldDot{1, 0.78f, 0.2f, 1};

class Effects : public WindowGame {
 protected:
  void Home(int level) {
    Start(level);
    ASSERT_TRUE(RunUntil([] { return CanvasHome::cur && CanvasHome::cur->gameObject()->activeInHierarchy(); }, 5.0));
    Frames(90);
  }
  void Victory() {
    Home(20);
    ASSERT_TRUE(ClickNamed("PlayButton"));
    ASSERT_TRUE(RunUntil([] { return TransportCenter::cur && TransportCenter::cur->IsGamePlaying; }, 20.0));
    Frames(60);
    TransportCenter::cur->WinHandle();
    ASSERT_TRUE(RunUntil([] { return UIManager::IsUICanvasOpened<CanvasVictory>(); }, 10.0));
  }
  /// The frame's pixels in a box, row by row.
  std::vector<uint32_t> Pixels(const Box& b) const {
    std::vector<uint32_t> out;
    for (int y = static_cast<int>(b.y0); y < static_cast<int>(b.y1); ++y)
      for (int x = static_cast<int>(b.x0); x < static_cast<int>(b.x1); ++x) {
        const engine::Color32 p = window->renderer().PixelAt(x, y);
        out.push_back(static_cast<uint32_t>(p.r) << 16 | static_cast<uint32_t>(p.g) << 8 | p.b);
      }
    return out;
  }
  /// Pixels of the box in the gold dots' colour, lit or shaded.
  int GoldDots(const Box& b) const {
    int n = 0;
    for (int y = static_cast<int>(b.y0); y < static_cast<int>(b.y1); y += 2)
      for (int x = static_cast<int>(b.x0); x < static_cast<int>(b.x1); x += 2)
        if (Shaded(window->renderer().PixelAt(x, y), kGoldDot)) ++n;
    return n;
  }
  Box Screen() const { return {0, 0, float(window->renderer().frameWidth()), float(window->renderer().frameHeight())}; }
};

TEST_F(Effects, TheVictoryRewardCountsUpThenSettles) {
  Victory();
  GameObject* reward = GameObject::Find("Reward");
  ASSERT_NE(reward, nullptr);
  Frames(18);  // the panel has popped in (0.24 s); the count is on its way
  const Box box = BoxOf(reward);
  const std::vector<uint32_t> counting = Pixels(box);
  Shot("effects_victory_counting");
  Frames(60);
  const std::vector<uint32_t> settled = Pixels(box);
  Frames(30);
  EXPECT_NE(counting, settled) << "the reward is drawn at once: it does not count up";
  EXPECT_EQ(Pixels(box), settled) << "the reward's count does not settle";
}

TEST_F(Effects, NextSendsTheGoldFlyingToTheGoldCounter) {
  Victory();
  ASSERT_TRUE(CanvasVictory::cur && CanvasVictory::cur->nextButtonObject);
  GameObject* next = CanvasVictory::cur->nextButtonObject.get();
  ASSERT_TRUE(RunUntil([next] { return next->activeInHierarchy(); }, 5.0));
  Frames(40);  // Next has slid into place
  const int before = GoldDots(Screen());
  Click(BoxOf(next).centre());
  Frames(12);
  const int flying = GoldDots(Screen());
  Shot("effects_gold_flight");
  EXPECT_GT(flying, before + 40) << "no gold dots after Next (" << before << " before, " << flying << " after)";
  // Late in their flight the dots gather at the gold counter's coin.
  GameObject* coin = GameObject::Find("GoldGain");
  ASSERT_NE(coin, nullptr);
  const Vector2 c = BoxOf(coin).centre();
  const Box around{c.x - 60, c.y - 60, c.x + 60, c.y + 60};
  const int atCoinEarly = GoldDots(around);
  Frames(30);
  EXPECT_GT(GoldDots(around), atCoinEarly + 10) << "the dots do not reach the gold counter";
  Frames(60);
  EXPECT_LE(GoldDots(Screen()), before + 10) << "the dots outlive their flight";
}

TEST_F(Effects, TheTreasurePrizeGlowsWhileItsEffectPlays) {
  Home(40);
  TreasureItem* prize = nullptr;
  for (TreasureItem* item : engine::Object::FindObjectsOfType<TreasureItem>())
    if (item->gameObject()->activeInHierarchy() && item->transform()->IsChildOf(CanvasHome::cur->transform()))
      prize = item;
  ASSERT_NE(prize, nullptr) << "the home shows its treasure prize";
  const Vector2 c = BoxOf(prize->gameObject()).centre();
  const Box ring{c.x - 110, c.y - 110, c.x + 110, c.y + 110};
  auto differ = [](const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i] ? 1 : 0;
    return n;
  };
  const std::vector<uint32_t> plain = Pixels(ring);
  Frames(40);
  const int still = differ(plain, Pixels(ring));  // what the home's own animations change
  prize->SetEffect(true);
  Frames(40);
  Shot("effects_treasure_glow");
  EXPECT_GT(differ(plain, Pixels(ring)), still + 400) << "no glow drawn around the prize";
  prize->SetEffect(false);
  Frames(2);
  EXPECT_LE(differ(plain, Pixels(ring)), still + 50) << "the glow stays after it stops";
}

}  // namespace
}  // namespace window_test
