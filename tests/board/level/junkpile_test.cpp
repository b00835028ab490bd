/*
 * Takes vehicles out of a JunkPile, pushes them back and takes them again, checking what each step
 * leaves behind. Every case builds a Factory first, because the pile can hand out a vehicle only
 * after its templates are registered and its prefabs and materials are set. The results are read
 * from the returned Bus, from the pile's list of active vehicles and from the pools reached
 * through PoolOf, and these have to agree. The last case also checks the static collider table in
 * Bus, which outlives a single vehicle and so has to lose its entry when one is destroyed.
 */
#include "board/level/JunkPile.h"

#include <gtest/gtest.h>

#include "board/vehicles/Bus.h"
#include "passengers/TrafficRecord.h"
#include "support/Harness.h"

using namespace Game::Scripts::Bus;
using engine::GameObject;

namespace {

// The harness is the first member, so it is constructed before any template or object is made.
struct Factory {
  velorim::test::Harness h;
  JunkPile* pile = nullptr;
  Factory() {
    // The kind is captured by value because the returned builder runs later, after this call has
    // ended.
    auto body = [](BusType t) {
      return [t](GameObject& g) {
        auto* b = g.AddComponent<Bus>();
        b->busType = t;
        b->boxCollider = g.AddComponent<engine::BoxCollider>();
        b->mainColorRend = {g.AddComponent<engine::MeshRenderer>()};
      };
    };
    engine::Templates::Register("T_Car", body(BusType::Car));
    engine::Templates::Register("T_Van", body(BusType::Van));
    engine::Templates::Register("T_Bus", body(BusType::Bus));
    pile = GameObject::Create("JunkPile")->AddComponent<JunkPile>();
    pile->carPrefab = engine::Templates::Prefab<Bus>("T_Car");
    pile->vanPrefab = engine::Templates::Prefab<Bus>("T_Van");
    pile->busPrefab = engine::Templates::Prefab<Bus>("T_Bus");
    // Police vehicles share the Car template, so the cases tell them apart by colour, not by
    // busType.
    pile->policePrefab = engine::Templates::Prefab<Bus>("T_Car");
    for (int c = 0; c <= 16; ++c) pile->busMats.push_back(engine::Material::Create("Bus_" + std::to_string(c)));
  }
  Bus* Get(BusType t, JunkColor c = JunkColor::Red) { return pile->GetBus(t, c, {1, 0, -10}, {}); }
};

TEST(JunkPile, PoolsPerKind) {
  Factory f;
  for (BusType t : {BusType::Car, BusType::Van, BusType::Bus}) {
    Bus* a = f.Get(t);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->busType, t);
    EXPECT_EQ(a->mainColorRend[0]->sharedMaterial()->name, "Bus_1");
    f.pile->Push(a, false);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    Bus* again = f.Get(t, JunkColor::Green);
    EXPECT_EQ(again, a) << EnumName(t) << ": a free pooled vehicle is reused";
    EXPECT_EQ(again->color, JunkColor::Green);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    Bus* fresh = f.Get(t);
    EXPECT_NE(fresh, a) << "an empty pool makes a new one";
  }
  // Three kinds with three Get calls each make nine calls, but the second call of each kind
  // returns the first vehicle, which leaves 3 * 2 = 6.
  EXPECT_EQ(f.pile->activeBuses.size(), 6u) << "a reused vehicle is listed once";
  EXPECT_EQ(f.pile->GetBus(static_cast<BusType>(3), JunkColor::Red, {}, {}), nullptr);
  Bus* police = f.pile->GetSpecialBus(JunkColor::PoliceCar, {}, {});
  ASSERT_NE(police, nullptr);
  EXPECT_EQ(police->color, JunkColor::PoliceCar);
  EXPECT_EQ(f.pile->GetSpecialBus(JunkColor::Yellow, {}, {}), nullptr);
}

TEST(JunkPile, PushTwicePoolsOnceAndOddColoursAreNotPooled) {
  Factory f;
  Bus* v = f.Get(BusType::Van);
  f.pile->Push(v, false);
  f.pile->Push(v, false);
  // The van went out as Red and its pool is asked for as Blue: between these colours the kind
  // alone selects the pool.
  EXPECT_EQ(f.pile->PoolOf(JunkColor::Blue, BusType::Van)->size(), 1u);
  Bus* odd = f.Get(BusType::Car, static_cast<JunkColor>(20));
  f.pile->Push(odd, false);
  EXPECT_FALSE(odd->gameObject()->activeSelf());
  EXPECT_TRUE(odd->IsPushed);
  EXPECT_TRUE(f.pile->PoolOf(JunkColor::Blue, BusType::Car)->empty()) << "colour 20 has no pool";

  auto* record = GameObject::Create("TrafficRecord")->AddComponent<TrafficRecord>();
  Bus* kept = f.Get(BusType::Bus);
  // The record has to exist before the Push, since the flag true matters for a vehicle that is
  // already recorded.
  record->RecordData(kept);
  f.pile->Push(kept, true);
  EXPECT_FALSE(kept->gameObject()->activeSelf());
  EXPECT_FALSE(kept->IsPushed) << "a recorded vehicle is deactivated, not pooled";
}

TEST(JunkPile, RecallAllLeavesNothing) {
  Factory f;
  // The pointers are copied out first because RecallAll empties activeBuses; the second Car puts
  // two vehicles of one kind through the same recall.
  std::vector<Bus*> all{f.Get(BusType::Car), f.Get(BusType::Van), f.Get(BusType::Bus), f.Get(BusType::Car)};
  f.pile->RecallAll();
  EXPECT_TRUE(f.pile->activeBuses.empty());
  for (Bus* b : all) {
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_TRUE(b->IsPushed);
    EXPECT_FALSE(b->IsInActiveList);
  }
}

TEST(JunkPile, ScaleTableAndColliderLookup) {
  for (auto [level, scale] : {std::pair{0, 1.22f}, {4, 1.1f}, {10, 1.15f}, {68, 1.09f}, {97, 1.1f}, {200, 1.0f}})
    EXPECT_FLOAT_EQ(JunkPile::GetScaleFactor(level), scale) << level;

  Factory f;
  // The scale is set before Get, as the vehicle is expected to have its size when it is handed
  // out.
  f.pile->ScaleFactor = 0.5f;
  Bus* b = f.Get(BusType::Car);
  EXPECT_FLOAT_EQ(b->transform()->localScale().x, 0.5f) << "vehicles size themselves by the board scale";
  engine::Ref<engine::BoxCollider> col = b->boxCollider;
  EXPECT_EQ(Bus::GetBusFromCol(col.get()), b);
  engine::Object::DestroyImmediate(b->gameObject());
  f.h.RunFrames(1);
  for (auto& [id, bus] : Bus::busColliderDict) EXPECT_TRUE(bus) << "no entry outlives its vehicle";
  EXPECT_EQ(Bus::GetBusFromCol(col.get()), nullptr);
}

}  // namespace
