/*
 * Exercises two pools that reuse objects in different ways. SimplePool keeps one queue per unit
 * kind: Spawn takes a unit from it or builds one, and Despawn deactivates the unit and puts it
 * back. ParticlePool keeps a list per template and walks round it, picking idle instances without
 * any return call. Both hold their state in statics and can be filled beforehand by Preload or
 * Init, or by a PoolControler when it becomes active. The fixtures start a harness and register
 * templates first, since the pools clone from those.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "framework/template/ParticlePool.h"
#include "framework/template/PoolControler.h"
#include "framework/template/SimplePool.h"
#include "support/Harness.h"

using namespace engine;
using namespace Marrowick;

namespace {

// Sets no poolType, so it has the default kind, which the tests look up as PoolType::MoveAgent.
// OtherUnit shares that default until a test changes it.
struct Agent : GameUnit {
  // Shows which template a unit was cloned from: 1 for UnitA, 2 for UnitB.
  int tag = 0;
};
struct OtherUnit : GameUnit {};

struct UnitFixture : ::testing::Test {
  velorim::test::Harness h;
  Agent* agentA = nullptr;
  Agent* agentB = nullptr;
  void SetUp() override {
    const std::pair<const char*, int> units[] = {{"UnitA", 1}, {"UnitB", 2}};
    for (const auto& unit : units) {
      const int tag = unit.second;
      // The tag is captured by value because the builder may run after this loop has ended.
      Templates::Register(unit.first, [tag](GameObject& root) { root.AddComponent<Agent>()->tag = tag; });
    }
    agentA = Templates::Prefab<Agent>("UnitA");
    agentB = Templates::Prefab<Agent>("UnitB");
  }
  // Gives -1 for a null transform, so a missing holder fails the comparison instead of crashing
  // the test.
  static int Children(Transform* t) { return t ? t->childCount() : -1; }
};

TEST_F(UnitFixture, PreloadOfNoneMakesThePoolOnlyAndSpawnMakesOne) {
  GameObject* holder = GameObject::Create("Holder");
  SimplePool::Preload(agentA, 0, holder->transform());
  ASSERT_TRUE(SimplePool::IsHasPool(agentA));
  EXPECT_EQ(Children(holder->transform()), 0);
  Agent* a = SimplePool::Spawn<Agent>(agentA);
  ASSERT_NE(a, nullptr);
  // The queue was empty, so Spawn built the unit on demand and placed it under the holder given to
  // Preload.
  EXPECT_EQ(Children(holder->transform()), 1);
  EXPECT_TRUE(a->gameObject()->activeSelf());
}

TEST_F(UnitFixture, SpawnWithoutAPoolMakesATrackingHolderUnderTheRoot) {
  Agent* a = SimplePool::Spawn<Agent>(agentA);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  Transform* holder = a->transform()->parent();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->name(), "UnitA");
  EXPECT_EQ(holder->parent(), SimplePool::root());
  EXPECT_EQ(SimplePool::root()->name(), "Pool");
  EXPECT_EQ(holder->childCount(), 1);
  SimplePool::Pool* pool = SimplePool::GetPool(agentA);
  ASSERT_TRUE(pool->IsCollect());
  // A tracking pool includes units that are out in its count, so one spawned unit gives 1 although
  // nothing is queued.
  EXPECT_EQ(pool->Count(), 1);
  EXPECT_EQ(SimplePool::GetAllUnitIsActive(PoolType::MoveAgent), std::vector<GameUnit*>{a});
}

TEST_F(UnitFixture, DestroyedQueuedUnitsAreSkipped) {
  GameObject* holder = GameObject::Create("Holder");
  SimplePool::Preload(agentA, 2, holder->transform());
  EXPECT_EQ(holder->transform()->childCount(), 2);
  // The queue still holds two entries whose units are now dead. Spawn must discard both and build
  // a new unit, or it would hand out a destroyed one.
  Object::DestroyImmediate(holder);  // the scene holding the units went away
  Agent* a = SimplePool::Spawn<Agent>(agentA);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->IsAlive());
  EXPECT_EQ(SimplePool::GetPool(agentA)->Count(), 0);  // not tracking; the queue is empty
}

TEST_F(UnitFixture, ParentSpawnsGoBackUnderThePoolRootOthersKeepTheirParent) {
  GameObject* holder = GameObject::Create("Holder");
  GameObject* slot = GameObject::Create("Slot");
  GameObject* elsewhere = GameObject::Create("Elsewhere");
  slot->transform()->SetPosition({10, 0, 0});
  SimplePool::Preload(agentA, 2, holder->transform());

  // The position is local when a parent is passed: (1, 2, 3) under a slot at (10, 0, 0) ends at
  // (11, 2, 3) in the world.
  Agent* inSlot = SimplePool::Spawn<Agent>(agentA, Vector3(1, 2, 3), Quaternion::identity(), slot->transform());
  ASSERT_NE(inSlot, nullptr);
  EXPECT_EQ(inSlot->transform()->parent(), slot->transform());
  EXPECT_EQ(inSlot->transform()->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(inSlot->transform()->position(), Vector3(11, 2, 3));
  Agent* moved = SimplePool::Spawn<Agent>(agentA);
  // The caller moves this unit itself, so the pool has no record of the new parent and Despawn
  // leaves the unit there.
  moved->transform()->SetParent(elsewhere->transform());

  SimplePool::Despawn(inSlot);
  SimplePool::Despawn(moved);
  // Spawning under a parent is recorded in memberInParent. Despawn uses that entry to move the
  // unit back under the holder and then removes it.
  EXPECT_EQ(inSlot->transform()->parent(), holder->transform());
  EXPECT_EQ(moved->transform()->parent(), elsewhere->transform());
  EXPECT_FALSE(inSlot->gameObject()->activeSelf());
  EXPECT_TRUE(SimplePool::memberInParent().empty());

  SimplePool::Despawn(inSlot);  // already returned: nothing
  // Still 2, not 3: a second queue entry would let two later spawns receive the same unit.
  EXPECT_EQ(SimplePool::GetPool(agentA)->Count(), 2);
}

TEST_F(UnitFixture, CollectReturnsFirstSpawnedFirstAndCollectAllSkipsUntrackedPools) {
  Templates::Register("Other", [](GameObject& root) {
    auto* u = root.AddComponent<OtherUnit>();
    // Pools are keyed by kind, so without its own value this unit would share the Agent pool.
    u->poolType = static_cast<PoolType>(1);  // a second kind, untracked
  });
  OtherUnit* other = Templates::Prefab<OtherUnit>("Other");
  // The last argument turns tracking on. CollectAll depends on it, because an untracked pool does
  // not know which units are out.
  SimplePool::Preload(agentA, 0, nullptr, true);
  SimplePool::Preload(other, 0);
  std::vector<GameUnit*> spawned;
  for (int i = 0; i < 3; ++i) spawned.push_back(SimplePool::Spawn(agentA));
  GameUnit* untracked = SimplePool::Spawn(other);
  SimplePool::CollectAll();
  for (GameUnit* u : spawned) EXPECT_FALSE(u->gameObject()->activeSelf());
  EXPECT_TRUE(untracked->gameObject()->activeSelf());
  EXPECT_TRUE(SimplePool::GetAllUnitIsActive(agentA).empty());
  EXPECT_TRUE(SimplePool::GetAllUnitIsActive(other).empty());           // untracked: always an empty list
  // Collecting in spawn order and taking from the front of the queue returns the same three units
  // in the same sequence.
  for (GameUnit* u : spawned) EXPECT_EQ(SimplePool::Spawn(agentA), u);  // queued in spawn order
}

TEST_F(UnitFixture, TemplatesOfOneKindShareThePoolOfTheFirst) {
  SimplePool::Preload(agentA, 0);
  // Has no effect on the pool: UnitB has the same kind as UnitA, and the first template registered
  // for a kind stays. Spawning with agentB therefore gives a unit with tag 1.
  SimplePool::Preload(agentB, 0);
  Agent* fromB = SimplePool::Spawn<Agent>(agentB);
  ASSERT_NE(fromB, nullptr);
  EXPECT_EQ(fromB->tag, 1);
  EXPECT_EQ(SimplePool::GetPrefabByType(PoolType::MoveAgent), agentA);
}

TEST_F(UnitFixture, ReturningAUnitOfAKindWithoutPoolDestroysIt) {
  GameObject* g = GameObject::Create("Loose");
  auto* loose = g->AddComponent<Agent>();
  Ref<GameObject> handle = g;
  SimplePool::Despawn(loose);
  // Destruction is deferred to the end of the frame, so the handle can only be checked after one
  // has run.
  h.RunFrames(1);
  EXPECT_FALSE(handle);
}

TEST_F(UnitFixture, ReleaseDestroysQueuedUnitsOnly) {
  GameObject* holder = GameObject::Create("Holder");
  SimplePool::Preload(agentA, 3, holder->transform());
  Agent* out = SimplePool::Spawn<Agent>(agentA);
  SimplePool::ReleaseAll();
  // Three were preloaded and one is out; the two queued units are destroyed at once, which leaves
  // the spawned one. The pool itself stays registered and can be used again.
  EXPECT_EQ(holder->transform()->childCount(), 1);
  EXPECT_TRUE(out->IsAlive());
  EXPECT_TRUE(SimplePool::IsHasPool(agentA));
}

TEST_F(UnitFixture, TypedSpawnOfTheWrongTypeGivesNothingAndKeepsTheUnitPooled) {
  SimplePool::Preload(agentA, 1);
  EXPECT_EQ(SimplePool::Spawn<OtherUnit>(agentA), nullptr);
  // The type is checked before the unit leaves the pool for good; otherwise a failed typed spawn
  // would lose it.
  EXPECT_EQ(SimplePool::GetPool(agentA)->Count(), 1);
}

TEST_F(UnitFixture, KindsResolveFromThePoolResourcesFolder) {
  // The process id keeps test runs that go on at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("pool_res_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Pool");
  // The file refers to a registered template by name, here UnitB, which is why the unit spawned
  // below carries tag 2.
  std::ofstream(dir / "Pool" / "Agent.json") << R"({"template": "UnitB"})";
  Resources::SetRoot(dir);
  EXPECT_EQ(SimplePool::GetPrefabByType(PoolType::MoveAgent), agentB);
  Agent* a = SimplePool::Spawn<Agent>(PoolType::MoveAgent, Vector2(3, 4));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->tag, 2);
  // A Vector2 position is placed at z = 0.
  EXPECT_EQ(a->transform()->position(), Vector3(3, 4, 0));
  EXPECT_EQ(SimplePool::Spawn<Agent>(static_cast<PoolType>(5), Vector2(0, 0)), nullptr);  // no template: no unit
  std::filesystem::remove_all(dir);
}

TEST_F(UnitFixture, CachedTransformsFollowTheObject) {
  Agent* a = SimplePool::Spawn<Agent>(agentA);
  EXPECT_EQ(a->TF(), a->transform());
  // An object with a plain Transform has no RectTransform, so callers of RF must expect null.
  EXPECT_EQ(a->RF(), nullptr);
  GameObject* ui = GameObject::CreateWith<RectTransform>("UiUnit");
  auto* u = ui->AddComponent<Agent>();
  EXPECT_EQ(u->RF(), ui->transform());
}

// ---- particles ----

struct ParticleFixture : ::testing::Test {
  velorim::test::Harness h;
  ParticleSystem* fx = nullptr;
  void SetUp() override {
    Templates::Register("Sparkle", [](GameObject& root) {
      auto* ps = root.AddComponent<ParticleSystem>();
      // One second of emission plus one second of lifetime makes an instance idle after about 2 s.
      // Looping would keep it busy for good, and playing on awake would add plays that the pool
      // did not start.
      ps->main.loop = false;
      ps->main.duration = 1.0f;
      ps->main.startLifetime = 1.0f;
      ps->main.playOnAwake = false;
    });
    fx = Templates::Prefab<ParticleSystem>("Sparkle");
  }
  // Looks the pool up again at each call, since a pool can be released or rebuilt. It must exist
  // already: GetPool gives null before the first Play or Init.
  ParticlePool::Pool& Pool() { return *ParticlePool::GetPool(fx); }
};

TEST_F(ParticleFixture, PicksRoundTheListFromPositionOne) {
  ParticlePool::Play(fx, Vector3(1, 0, 0));
  ASSERT_NE(ParticlePool::GetPool(fx), nullptr);
  EXPECT_EQ(Pool().Count(), 10);
  EXPECT_EQ(Pool().m_sRoot->name(), "VFX_Sparkle");
  EXPECT_EQ(Pool().m_sRoot->parent()->name(), "ParticlePool");
  // The index starts at 0 and moves on before the pick, so the first play uses position 1 and
  // position 0 comes last in the round.
  ParticleSystem* first = Pool().inactive[1].get();
  EXPECT_TRUE(first->isPlaying());
  EXPECT_EQ(first->transform()->position(), Vector3(1, 0, 0));
  // 2.5 s is longer than the 2 s an instance needs to finish, so the next round finds the whole
  // list free.
  h.RunFor(2.5);                                       // every instance idle again
  const int expected[] = {2, 3, 4, 5, 6, 7, 8, 9, 0};  // plays 2 to 10
  for (int want : expected) {
    ParticlePool::Play(fx, Vector3());
    EXPECT_EQ(Pool().index, want);
    EXPECT_TRUE(Pool().inactive[static_cast<size_t>(want)]->isPlaying());
  }
  EXPECT_EQ(Pool().Count(), 10);
}

TEST_F(ParticleFixture, BusyInstancesAreNeverInterrupted) {
  // No time passes between these plays, so all ten instances are busy and the index is back at 0.
  for (int i = 0; i < 10; ++i) ParticlePool::Play(fx, Vector3());
  Ref<ParticleSystem> busyAtOne = Pool().inactive[1];
  // The next position is 1 and its instance is still playing. The pool inserts a new one there
  // rather than restart it, which makes the list 11 long.
  ParticlePool::Play(fx, Vector3());
  EXPECT_EQ(Pool().Count(), 11);
  EXPECT_EQ(Pool().inactive[2], busyAtOne);  // moved up one place for the new instance
  for (auto& ps : Pool().inactive) {
    EXPECT_TRUE(ps->isPlaying());
    // A count of 1 everywhere proves that no running effect was started a second time.
    EXPECT_EQ(ps->playCount, 1);
  }
}

TEST_F(ParticleFixture, PlayUnderAParentKeepsTheWorldPosition) {
  GameObject* anchor = GameObject::Create("Anchor");
  anchor->transform()->SetPosition({5, 6, 0});
  ParticlePool::Play(fx, anchor->transform());
  ParticleSystem* ps = Pool().inactive[1].get();
  EXPECT_EQ(ps->transform()->parent(), anchor->transform());
  // The effect plays at the parent's own world position when no position is given.
  EXPECT_EQ(ps->transform()->position(), Vector3(5, 6, 0));
}

TEST_F(ParticleFixture, ReleaseOfATemplateWithoutPoolLeavesTheTemplate) {
  LogCapture log;
  // Without a pool, Release just logs a warning; the template is shared by later clones and must
  // survive.
  ParticlePool::Release(fx);
  EXPECT_TRUE(fx->IsAlive());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no pool for Sparkle"));

  GameObject* holder = GameObject::Create("Holder");
  ParticlePool::Init(fx, 3, holder->transform());
  ParticlePool::Init(fx, 5, holder->transform());  // a live pool stays as it is
  EXPECT_EQ(holder->transform()->childCount(), 3);
  ParticlePool::Release(fx);
  EXPECT_EQ(holder->transform()->childCount(), 0);
  // Release removes the pool as well as its instances, unlike SimplePool::ReleaseAll, which keeps
  // the pool registered.
  EXPECT_EQ(ParticlePool::GetPool(fx), nullptr);
  EXPECT_TRUE(fx->IsAlive());
}

TEST_F(ParticleFixture, ControlerFillsBothPoolsAndShortcutsFromTheScene) {
  Templates::Register("Mover", [](GameObject& root) { root.AddComponent<Agent>(); });
  GameObject* units = GameObject::Create("Units");
  GameObject* effects = GameObject::Create("Effects");
  GameObject* g = GameObject::Create("PoolControler");
  // Stays inactive while the lists are filled, because the controler reads them as soon as it is
  // activated.
  g->SetActive(false);
  auto* controler = g->AddComponent<PoolControler>();
  controler->Pool = {PoolAmount(units->transform(), Templates::Prefab<Agent>("Mover"), 4, true),
                     PoolAmount(units->transform(), nullptr, 1, false)};
  controler->Particle = {ParticleAmount{effects->transform(), ParticleType::StarFlash, fx, 2}};
  LogCapture log;
  g->SetActive(true);
  // All four come from the first entry. The entry with a null prefab adds no child and just logs
  // an error with its parent's name.
  EXPECT_EQ(units->transform()->childCount(), 4);
  EXPECT_EQ(effects->transform()->childCount(), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Units : IS EMPTY!!!"));
  // The controler's own transform becomes the pool root, so holders made later on demand go under
  // it.
  EXPECT_EQ(SimplePool::root(), g->transform());

  ParticlePool::Play(ParticleType::StarFlash, Vector3(0, 1, 0));
  // The count is the 2 asked for in the list, not the 10 of a pool made by Play, so the shortcut
  // found the pool already filled.
  EXPECT_EQ(Pool().Count(), 2);
  EXPECT_TRUE(Pool().inactive[1]->isPlaying());
  ParticlePool::Play(ParticleType::BubblePop, Vector3());  // never registered: nothing
  EXPECT_EQ(ParticlePool::pools().size(), 1u);
}

TEST_F(ParticleFixture, APoolWhoseHolderWasDestroyedIsMadeAgain) {
  ParticlePool::Play(fx, Vector3());
  // The static pool entry outlives its holder and now refers to destroyed instances.
  Object::DestroyImmediate(Pool().m_sRoot->gameObject());  // with the scene that held it
  ParticlePool::Play(fx, Vector3());
  EXPECT_TRUE(Pool().m_sRoot);
  EXPECT_EQ(Pool().Count(), 10);
  // Position 1 again shows that the index restarted with the new pool; a kept index would have
  // moved on to 2.
  EXPECT_TRUE(Pool().inactive[1]->isPlaying());
}

}  // namespace
