/*
 * Drives pooled effects on the harness clock: Pop hands out an effect of a type, Push or the
 * effect's own timed return puts it on that type's stack in grandPool, and a later Pop reuses it.
 * The fixture sets the asset root and registers the templates before it creates the manager. The
 * numeric value of a type is also its index into the stacks, the template names and the projectile
 * table.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "framework/ProjectileManager.h"
#include "framework/ProjectileSO.h"
#include "framework/ProjectileVariation.h"
#include "support/Harness.h"

using namespace engine;

namespace {

struct ProjectileFixture : ::testing::Test {
  velorim::test::Harness h;
  ProjectileManager* manager = nullptr;
  void SetUp() override {
    Resources::SetRoot(VELORIM_ASSETS_DIR);
    const char* names[] = {"VFX_HitSpark", "VFX_DoneExplode", "VFX_LittleSpark"};
    for (int i = 0; i < 3; ++i)
      Templates::Register(names[i], [i](GameObject& root) {
        auto* v = root.AddComponent<ProjectileVariation>();
        // Ties each name to the type of the same index, so names[2] builds LittleSpark. The lambda
        // holds its own copy of i and does not depend on the loop variable still being there.
        v->projectileType = static_cast<ProjectileType>(i);
        v->isAutoPush = i != 2;  // LittleSpark stays out until pushed by hand
        v->lifeTime = 0.5f;
      });
    ASSERT_NE(Resources::Load<ProjectileSO>("framework/ProjectileSO"), nullptr);
    manager = GameObject::Create("Projectiles")->AddComponent<ProjectileManager>();
  }
};

TEST_F(ProjectileFixture, EmptyStackMakesAnEffectAndTheAutoReturnedOneIsReused) {
  ASSERT_EQ(ProjectileManager::ins.get(), manager);
  ProjectileVariation* first = manager->Pop(ProjectileType::HitSpark, {1, 2, 3}, Quaternion::identity());
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_EQ(first->transform()->position(), Vector3(1, 2, 3));
  EXPECT_EQ(first->gameObject()->scene(), Engine::Get().DontDestroyScene());
  ProjectileVariation* second = manager->Pop(ProjectileType::HitSpark, {}, Quaternion::identity());
  EXPECT_NE(second, first);  // the first is still out

  // Both effects have a lifeTime of 0.5 s, so 0.6 s returns them both and stack 0 ends with two.
  // The scale is shared state and is put back to 1 straight after.
  Time::timeScale = 0.0f;  // lifeTime runs on unscaled time
  h.RunFor(0.6);
  Time::timeScale = 1.0f;
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_EQ(manager->grandPool[0].size(), 2u);
  EXPECT_TRUE(manager->grandPool[1].empty());

  ProjectileVariation* again = manager->Pop(ProjectileType::HitSpark, {4, 0, 0}, Quaternion::identity());
  // Either effect will do, so the order in which the stack gives back its two entries is left
  // open.
  EXPECT_TRUE(again == first || again == second);
  EXPECT_TRUE(again->gameObject()->activeSelf());
  EXPECT_EQ(again->transform()->position(), Vector3(4, 0, 0));
  // A different type never takes from this stack.
  EXPECT_NE(manager->Pop(ProjectileType::DoneExplode, {}, Quaternion::identity()), first);
}

TEST_F(ProjectileFixture, PushRestoresTheRecordedScaleAndIsNotQueuedTwice) {
  ProjectileVariation* fx = manager->Pop(ProjectileType::LittleSpark, {}, Quaternion::identity());
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->SetScale({3, 3, 3}), fx);
  EXPECT_TRUE(fx->IsScaleChanged);
  manager->Push(fx);
  manager->Push(fx);
  EXPECT_EQ(manager->grandPool[2].size(), 1u);
  EXPECT_EQ(fx->transform()->localScale(), Vector3(1, 1, 1));
  EXPECT_FALSE(fx->IsScaleChanged);
  EXPECT_FALSE(fx->gameObject()->activeSelf());
}

TEST_F(ProjectileFixture, AReturnFromAnEarlierActivationDoesNotCutTheReusedEffectShort) {
  ProjectileVariation* fx = manager->Pop(ProjectileType::HitSpark, {}, Quaternion::identity());
  h.RunFor(0.3);
  manager->Push(fx);  // early, by hand
  // The second activation starts at 0.3 s and so ends at 0.8 s. The check at 0.6 s comes after the
  // first return was due at 0.5 s, and the one at 0.9 s after the second.
  ASSERT_EQ(manager->Pop(ProjectileType::HitSpark, {}, Quaternion::identity()), fx);
  h.RunFor(0.3);  // the first activation's return falls due here
  EXPECT_TRUE(fx->gameObject()->activeSelf());
  h.RunFor(0.3);
  EXPECT_FALSE(fx->gameObject()->activeSelf());
}

TEST_F(ProjectileFixture, TypesWithoutATemplateGiveNothing) {
  LogCapture log;
  EXPECT_EQ(manager->Pop(static_cast<ProjectileType>(7), {}, Quaternion::identity()), nullptr);
  ProjectileSO::ins->templateNames[1] = "NotRegistered";
  // The loaded entry goes as well as the name, so Pop cannot fall back on a template that was
  // found earlier.
  ProjectileSO::ins->projectiles[1].reset();
  EXPECT_EQ(manager->Pop(ProjectileType::DoneExplode, {}, Quaternion::identity()), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 3);  // unknown type; unknown template and its table slot
}

}  // namespace
