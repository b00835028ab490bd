/*
 * Checks a pool that hands out items by class, then a few small containers read from JSON. The
 * fixture registers templates and activates a MegaPool, which fills static tables keyed by type;
 * the tests then go through the static Get, Push and PushAll and read those tables. Pooled classes
 * keep a stack and get their items back, while unpooled ones are destroyed on Push and copied
 * afresh on Get. The list of items has to be complete before the pool object is activated.
 */
#include "framework/MegaPool.h"

#include <gtest/gtest.h>

#include "framework/ArrayPrime.h"
#include "framework/CamAngleSO.h"
#include "framework/MatrixPrime.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Counts the pool's callbacks so that tests can tell how often each ran. The tag shows which
// template an item was copied from.
struct Counted : MonoBehaviour, IMegaPoolItem {
  int inits = 0, pushes = 0, destroys = 0;
  int tag = 0;
  void OnInit() override { ++inits; }
  void OnPush() override { ++pushes; }
  void OnDestroyItem() override { ++destroys; }
};
// Empty, but needed as separate types: the pool looks items up by their exact class, so sharing
// Counted would put them all under one key.
struct BusItem : Counted {};
struct TunnelItem : Counted {};
struct PassengerItem : Counted {};
struct Plain : MonoBehaviour {};

template <class T>
T* MakeTemplate(const char* name, int tag) {
  // The tag is captured by value because the builder is stored and may run after this function has
  // returned.
  Templates::Register(name, [tag](GameObject& root) { root.AddComponent<T>()->tag = tag; });
  return Templates::Prefab<T>(name);
}

struct MegaPoolFixture : ::testing::Test {
  velorim::test::Harness h;
  BusItem* bus1 = nullptr;
  BusItem* bus2 = nullptr;
  TunnelItem* tunnel = nullptr;
  PassengerItem* passenger = nullptr;
  void SetUp() override {
    bus1 = MakeTemplate<BusItem>("MegaBus1", 1);
    bus2 = MakeTemplate<BusItem>("MegaBus2", 2);
    tunnel = MakeTemplate<TunnelItem>("MegaTunnel", 3);
    passenger = MakeTemplate<PassengerItem>("MegaPassenger", 4);
    Templates::Register("MegaPlain", [](GameObject& root) { root.AddComponent<Plain>(); });
    GameObject* g = GameObject::Create("MegaPool");
    // Inactive while poolItems is filled, since activation is what reads the list.
    g->SetActive(false);
    auto* pool = g->AddComponent<MegaPool>();
    pool->poolItems = {
        {Templates::Prefab<Plain>("MegaPlain"), true},  // not a pool item: skipped
        {bus1, true},
        {tunnel, false},  // unpooled: registered, no stack, and the walk goes on
        {bus2, false},    // same class as bus1: the first setting wins
        {passenger, true},
    };
    g->SetActive(true);
  }
};

TEST_F(MegaPoolFixture, RegistrationTable) {
  auto& settings = MegaPool::poolItemSettingReferenceDictionary();
  auto& stacks = MegaPool::itemPoolReferenceDictionary();
  struct Row {
    std::type_index type;
    bool registered;
    Component* templ;
    bool stack;
  };
  // Registration and stack are separate: the tunnel has a setting but no stack. BusItem must point
  // to bus1, as bus2 comes later with the same class.
  const Row rows[] = {
      {typeid(Plain), false, nullptr, false},
      {typeid(BusItem), true, bus1, true},
      {typeid(TunnelItem), true, tunnel, false},
      {typeid(PassengerItem), true, passenger, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type.name());
    // Fatal, because at() below throws for a missing key.
    ASSERT_EQ(settings.count(r.type), r.registered ? 1u : 0u);
    if (r.registered) {
      EXPECT_EQ(settings.at(r.type).prefab.get(), r.templ);
    }
    EXPECT_EQ(stacks.count(r.type), r.stack ? 1u : 0u);
  }
}

TEST_F(MegaPoolFixture, PooledItemsComeBackAndUnpooledOnesAreDestroyed) {
  BusItem* a = MegaPool::Get<BusItem>();
  ASSERT_NE(a, nullptr);
  // Tag 1 belongs to bus1, so the second bus template was not used.
  EXPECT_EQ(a->tag, 1);
  EXPECT_EQ(a->inits, 1);
  EXPECT_FALSE(a->IsPushed);
  MegaPool::Push(a);
  // Were this push to count, the item would be on the stack twice and two later Gets would share
  // it.
  MegaPool::Push(a);  // already pushed: nothing
  EXPECT_EQ(a->pushes, 1);
  EXPECT_TRUE(a->IsPushed);
  EXPECT_EQ(MegaPool::Get<BusItem>(), a);
  // OnInit runs on every Get, for a reused item as well as a new one.
  EXPECT_EQ(a->inits, 2);

  TunnelItem* t = MegaPool::Get<TunnelItem>();
  ASSERT_NE(t, nullptr);
  // Taken before Push so that the test can watch the object go. OnDestroyItem runs within Push,
  // but the object itself is gone only after a frame.
  Ref<GameObject> tObject = t->gameObject();
  MegaPool::Push(t);
  EXPECT_EQ(t->destroys, 1);
  h.RunFrames(1);
  EXPECT_FALSE(tObject);
  EXPECT_NE(MegaPool::Get<TunnelItem>(), nullptr);  // no stack: a new copy
}

TEST_F(MegaPoolFixture, PushAllReturnsEachItemUnderItsOwnClass) {
  BusItem* b = MegaPool::Get<BusItem>();
  PassengerItem* p = MegaPool::Get<PassengerItem>();
  // Confirms that both items are tracked as active before PushAll empties the list.
  ASSERT_EQ(MegaPool::activeList().size(), 2u);
  MegaPool::PushAll();
  EXPECT_TRUE(MegaPool::activeList().empty());
  EXPECT_EQ(b->pushes, 1);
  EXPECT_EQ(p->pushes, 1);
  EXPECT_EQ(MegaPool::itemPoolReferenceDictionary().at(typeid(BusItem)).size(), 1u);
  EXPECT_EQ(MegaPool::itemPoolReferenceDictionary().at(typeid(PassengerItem)).size(), 1u);
}

TEST_F(MegaPoolFixture, ClassWithoutSettingGivesNothing) {
  // A valid pool item that no template was registered for: Get returns null and logs an error.
  struct Stray : MonoBehaviour, IMegaPoolItem {};
  LogCapture log;
  EXPECT_EQ(MegaPool::Get<Stray>(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no pool item setting"));
}

TEST(PrimeContainers, GridsReadFromJsonAndIndex) {
  velorim::test::Harness h;
  // A row may be an object with "elements" or a bare array; both kinds are mixed here, with
  // unequal lengths.
  auto m = nlohmann::json::parse(R"({"elements": [{"elements": [1, 2, 3]}, [4, 5]]})").get<MatrixPrime<int>>();
  EXPECT_EQ(m.GetLength(0), 2);
  // Reads 3 although the second row has only 2 values, so a column below this length need not
  // exist in each row.
  EXPECT_EQ(m.GetLength(1), 3);
  EXPECT_EQ(m(1, 0), 4);
  EXPECT_EQ(m[0].size(), 3u);
  // With no rows at all the width is 0, and no row is looked at.
  EXPECT_EQ(MatrixPrime<int>{}.GetLength(1), 0);
  auto a = nlohmann::json::parse(R"({"elements": ["x", "y"]})").get<ArrayPrime<std::string>>();
  EXPECT_EQ(a[1], "y");
  EXPECT_EQ(nlohmann::json(a).dump(), R"({"elements":["x","y"]})");

  CamAngleSO cam;
  // Before any values are loaded the maximum is 0.
  EXPECT_EQ(cam.GetMaxMul(), 0.0f);
  ASSERT_TRUE(cam.FromJson(nlohmann::json::parse(R"({"camMul": [1.2, 0.8, 1.5]})")));
  EXPECT_FLOAT_EQ(cam.GetMaxMul(), 1.5f);
  EXPECT_FLOAT_EQ(cam.GetMinMul(), 0.8f);
}

}  // namespace
