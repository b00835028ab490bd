/*
 * Checks how a pool moves its copies between listAll and availableQueue on spawn, despawn,
 * collect, destroy and release. The fixture registers the template before it fetches it as a
 * prefab, and each test calls OnInit before it takes a copy. Copies removed through the pool are
 * counted under the parent only after a frame has run.
 */
#include "framework/MiniPool.h"

#include <gtest/gtest.h>

#include <set>

#include "support/Harness.h"

using namespace engine;

namespace {

class Row : public MonoBehaviour {};

struct PoolFixture : ::testing::Test {
  velorim::test::Harness h;
  Row* templ = nullptr;
  GameObject* parent = nullptr;
  MiniPool<Row> pool;
  void SetUp() override {
    Templates::Register("PoolRow", [](GameObject& root) { root.AddComponent<Row>(); });
    templ = Templates::Prefab<Row>("PoolRow");
    parent = GameObject::Create("Lineup");
  }
};

TEST_F(PoolFixture, CollectImmediatelyFreesEachCopyOnce) {
  pool.OnInit(templ, 5, parent->transform());
  EXPECT_EQ(pool.listAll.size(), 5u);
  EXPECT_EQ(parent->transform()->childCount(), 5);
  pool.Spawn();
  pool.Spawn();
  pool.CollectImmediately();
  EXPECT_EQ(pool.availableQueue.size(), 5u);
  // A set drops repeats, so five different pointers from five spawns show that neither the two
  // copies that were out nor the three free ones were queued twice.
  std::set<Row*> got;
  for (int i = 0; i < 5; ++i) got.insert(pool.Spawn());
  EXPECT_EQ(got.size(), 5u);
  EXPECT_EQ(pool.listAll.size(), 5u);  // nothing new was made
}

TEST_F(PoolFixture, DespawnTwiceQueuesOnceAndDestroyedCopiesAreSkipped) {
  pool.OnInit(templ, 2, parent->transform());
  Row* a = pool.Spawn();
  EXPECT_TRUE(a->gameObject()->activeSelf());
  pool.Despawn(a);
  pool.Despawn(a);
  EXPECT_EQ(pool.availableQueue.size(), 2u);

  Object::DestroyImmediate(parent);  // the copies go with their parent
  GameObject* fresh = GameObject::Create("Fresh");
  // The old parent died with its copies, so the pool needs a live one before it makes a
  // replacement.
  pool.parent = fresh->transform();
  Row* b = pool.Spawn();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->transform()->parent(), fresh->transform());
  EXPECT_TRUE(pool.availableQueue.empty());
}

TEST_F(PoolFixture, DestroyOfAFreeCopyLeavesTheQueue) {
  pool.OnInit(templ, 3, parent->transform());
  Row* first = pool.availableQueue.front().get();
  pool.Destroy(first);
  EXPECT_EQ(pool.listAll.size(), 2u);
  EXPECT_EQ(pool.availableQueue.size(), 2u);
  h.RunFrames(1);
  EXPECT_EQ(parent->transform()->childCount(), 2);
  pool.Release();
  h.RunFrames(1);
  EXPECT_EQ(parent->transform()->childCount(), 0);
  EXPECT_TRUE(pool.listAll.empty());
}

}  // namespace
