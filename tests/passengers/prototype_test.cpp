// The prototype belt and animation switch (no scene carries them).
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/DebugDraw.h"
#include "passengers/prototype/AnimItem.h"
#include "passengers/prototype/ConveyorBelt.h"
#include "passengers/prototype/Prototypes.h"
#include "support/Harness.h"

using namespace Game::Scripts::Bus;

namespace {

// Places a bare object at a world position, since belts take their path from objects rather than
// from points.
engine::GameObject* Waypoint(const engine::Vector3& p) {
  auto* go = engine::GameObject::Create("Waypoint");
  go->transform()->SetPosition(p);
  return go;
}

TEST(PrototypeBelt, AnOpenTwoPointBeltCarriesItsItemStraightAndDestroysItOnArrival) {
  velorim::test::Harness h;
  auto* belt = engine::GameObject::Create("Belt")->AddComponent<ConveyorBelt>();
  belt->isLoop = false;
  belt->speed = 2;
  belt->waypoints = {Waypoint({0, 0, 0}), Waypoint({0, 0, 4})};
  // Held through a Ref, which tests false once the object is destroyed; a raw pointer could not
  // show the arrival.
  engine::Ref<engine::GameObject> item = engine::GameObject::Create("Item");
  belt->AddItem(item.get());
  belt->AddItem(item.get());
  ASSERT_EQ(belt->items.size(), 1u) << "an item joins once";
  // At speed 2 the 4 units take 2 s: after 1 s the item is halfway, at z = 2, and after 2.5 s in
  // total it has passed the end.
  h.RunFor(1.0);
  ASSERT_TRUE(item);
  const auto p = item->transform()->position();
  EXPECT_NEAR(p.x, 0, 1e-4f) << "straight";
  EXPECT_NEAR(p.z, 2, 0.1f);
  h.RunFor(1.5);
  EXPECT_FALSE(item) << "destroyed on arrival";
  EXPECT_TRUE(belt->items.empty());
}

TEST(PrototypeBelt, RoundedCornersShortenALoop) {
  const std::vector<engine::Vector3> square{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
  {
    velorim::test::Harness h;
    auto* belt = engine::GameObject::Create("Belt")->AddComponent<ConveyorBelt>();
    for (const auto& p : square) belt->waypoints.push_back(Waypoint(p));
    engine::DebugDraw::Clear();
    belt->DrawPath();
    // Per corner 10 arc pieces and 1 straight make 44 lines, and a cross of 2 lines per waypoint
    // adds 8, so 52.
    EXPECT_EQ(engine::DebugDraw::Lines().size(), 4u * 11u + 4u * 2u) << "four arcs of 10, four straights, crosses";
    belt->showPath = false;
    engine::DebugDraw::Clear();
    belt->DrawPath();
    EXPECT_TRUE(engine::DebugDraw::Lines().empty());
  }
  EXPECT_NEAR(ItemOnConveyor::PathLength(square, true, 0), 16, 1e-4f);
  // Each corner: -2r + r * pi / 2 with r = 0.5.
  EXPECT_NEAR(ItemOnConveyor::PathLength(square, true, 0.5f), 16 + 4 * (-1 + 0.5f * 3.14159265f / 2), 1e-3f);
  // At t = 0.5 the three points weigh 1/4, 1/2 and 1/4: x is 0.5 + 0.25 and z is 0.25.
  const auto mid = ItemOnConveyor::QuadraticBezier({0, 0, 0}, {1, 0, 0}, {1, 0, 1}, 0.5f);
  EXPECT_NEAR(mid.x, 0.75f, 1e-5f);
  EXPECT_NEAR(mid.z, 0.25f, 1e-5f);
}

TEST(PrototypeAnim, TheSameClipTwiceSetsItsTriggerOnce) {
  velorim::test::Harness h;
  auto* go = engine::GameObject::Create("Agent");
  auto* anim = go->AddComponent<AnimItem>();
  // currentAnim has to stay 0 here. Were the run recorded without an animator, the next PlayRun
  // would count as a repeat and set no trigger.
  anim->PlayRun();  // no animator: nothing
  EXPECT_EQ(anim->currentAnim, 0);
  anim->animator = go->AddComponent<engine::Animator>();
  anim->PlayRun();
  anim->PlayRun();
  EXPECT_EQ(anim->animator->calls.size(), 1u);
  anim->PlayIdle();
  EXPECT_EQ(anim->animator->calls.size(), 2u);
}

TEST(PrototypeRecords, MaterialsByTypeAndTheDefaults) {
  velorim::test::Harness h;
  EXPECT_EQ(MovementSettings{}.jumpOnConveyorDuration, 0.5f);
  auto* rm = ResourceManager::Ins();
  engine::Material* a = nullptr;
  engine::Material* b = nullptr;
  EXPECT_FALSE(rm->GetAgentMaterial(0, a, b)) << "no lists";
  // An index below zero yields null instead of reaching into a list.
  EXPECT_EQ(rm->GetVehicleMaterial(-1), nullptr);
}

}  // namespace
