// Tow ropes: the sagging line, the loader's pair, the tower driving both, the rope following its
// anchors and going with the board.
#include "board/items/Rope.h"

#include <gtest/gtest.h>

#include "board/items/ItemRope.h"
#include "board/items/ItemsFixture.h"
#include "board/level/JunkPile.h"

using namespace itemstest;

namespace {

TEST(ItemRopes, TheLineSagsBetweenItsEnds) {
  velorim::test::Harness h;
  auto* g = engine::GameObject::Create("Rope");
  auto* a = engine::GameObject::Create("A");
  auto* b = engine::GameObject::Create("B");
  a->transform()->SetPosition({0, 1, 0});
  b->transform()->SetPosition({4, 1, 0});
  auto* rope = g->AddComponent<Rope>();
  rope->startPoint = a->transform();
  rope->endPoint = b->transform();
  rope->sag = 0.1f;
  rope->segments = 4;
  rope->Rebuild();
  // Four segments have five points, both ends included, so point 2 is the middle and point 1 lies
  // a quarter of the way along.
  ASSERT_EQ(rope->points().size(), 5u);
  EXPECT_EQ(rope->points().front(), (engine::Vector3{0, 1, 0}));
  EXPECT_EQ(rope->points().back(), (engine::Vector3{4, 1, 0}));
  EXPECT_NEAR(rope->points()[2].y, 1 - 0.1f * 4, 1e-5f) << "the middle hangs sag x span lower";
  // The sag follows a parabola, 4t(1 - t): at a quarter that is 0.75 of the full drop of 0.1 x 4 =
  // 0.4, so the point hangs 0.3 lower, at 0.7.
  EXPECT_NEAR(rope->points()[1].y, 1 - 0.75f * 0.4f, 1e-5f);
  // The earlier points must be dropped, otherwise the last line would stay in the air after its
  // vehicle has gone.
  b->SetActive(false);
  rope->Rebuild();
  EXPECT_TRUE(rope->points().empty()) << "no line to an inactive end";
}

// The tower (0) in front, the towed vehicle (1) right behind it, a plain vehicle (2) beside.
std::unique_ptr<BusLevelSO> RopeLevel() {
  return MakeLevel({{0, -8, BusType::Car, JunkColor::Blue}, {0, -10, BusType::Van, JunkColor::Red}, {2, -8}},
                   [](BusLevelSO& l) {
                     l.itemRopeDatas.push_back({0, 1});
                   });
}

TEST(ItemRopes, TheTowerDrivesBothAndTheRopeFollows) {
  ItemBoard b;
  ASSERT_TRUE(b.Load(RopeLevel()));
  Bus* tower = b.At(0);
  Bus* towed = b.At(1);
  ASSERT_TRUE(tower->curRope);
  ItemRope* rope = tower->curRope.get();
  EXPECT_EQ(towed->curRope.get(), rope);
  EXPECT_EQ(tower->xeFollow.get(), towed);
  EXPECT_EQ(towed->xeKeo.get(), tower);
  EXPECT_FALSE(b.InGround(0));
  EXPECT_FALSE(b.InGround(1));
  EXPECT_TRUE(b.InGround(2));
  // The ends hang on the vehicles and not on the rope object: tru1 on the towed one, tru2 on the
  // tower. This is why the line's first point follows the towed vehicle and its last point the
  // tower.
  EXPECT_EQ(rope->tru1->parent(), towed->dauRope.get());
  EXPECT_EQ(rope->tru2->parent(), tower->cuoiRope.get());
  EXPECT_LT(engine::Vector3::Distance(rope->tru1->position(), towed->dauRope->position()), 1e-4f);
  // The mesh is looked at only after a frame has run, so that the rope has had an update in which
  // to build it.
  b.h.RunFrames(1);
  auto* filter = rope->ropeMesh->filter.get();
  EXPECT_GT(filter->sharedMesh->vertexCount(), 0) << "drawn";

  b.Tap(0);
  EXPECT_FALSE(tower->IsStayOnBusZone);
  EXPECT_FALSE(towed->IsStayOnBusZone) << "the tower drives both";
  // By now both vehicles are under way, so a line kept at its starting points would miss the
  // anchors.
  b.h.RunFor(0.2);
  ASSERT_TRUE(rope);
  EXPECT_LT(engine::Vector3::Distance(rope->rope->points().front(), towed->dauRope->position()), 1e-4f)
      << "the rope follows its anchors";
  EXPECT_LT(engine::Vector3::Distance(rope->rope->points().back(), tower->cuoiRope->position()), 1e-4f);
  // The rope is destroyed during the drive, so its end has to be watched through a reference; the
  // raw pointer must not be used after this wait.
  engine::Ref<ItemRope> alive(rope);
  ASSERT_TRUE(b.h.RunUntil([&] { return !alive; }, 10)) << "gone when the towed vehicle reaches the slots";
  EXPECT_TRUE(towed->destroyedRope && tower->destroyedRope);
}

TEST(ItemRopes, TheRopeGoesWithTheBoard) {
  ItemBoard b;
  ASSERT_TRUE(b.Load(RopeLevel()));
  // Taken before the board is cleared, because the vehicles go back to their pool and can no
  // longer be asked for their rope.
  engine::Ref<ItemRope> rope = b.At(0)->curRope;
  ASSERT_TRUE(rope);
  // The two ends are children of the vehicles, so destroying the rope's own object would not take
  // them along. They need a check of their own, or they would pile up on pooled vehicles.
  engine::Ref<engine::Transform> front = rope->tru1, rear = rope->tru2;
  ASSERT_TRUE(front && rear);
  b.h.RunFrames(1);
  JunkPile::ins->RecallAll();
  // The rope goes in two steps: inactive within RecallAll itself, so no frame draws it, and
  // destroyed by the end of the next frame.
  EXPECT_FALSE(rope->gameObject()->activeSelf()) << "no longer drawn once its vehicles are pooled";
  EXPECT_TRUE(JunkPile::ins->activeRopes.empty());
  b.h.RunFrames(1);
  EXPECT_FALSE(rope) << "gone with the vehicles, not left for the next set-up";
  EXPECT_FALSE(front || rear) << "its two ends too";
  ASSERT_TRUE(b.Load(RopeLevel()));
  EXPECT_TRUE(b.At(0)->curRope) << "the next board has its own rope";
  // Exactly one entry shows that the reload added its rope to an emptied list.
  EXPECT_EQ(JunkPile::ins->activeRopes.size(), 1u);
}

}  // namespace
