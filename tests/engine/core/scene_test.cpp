// Scenes (single and additive loads, held activation, objects kept across loads), templates,
// weak handles and destruction.
#include <gtest/gtest.h>

#include "support/Harness.h"

using namespace engine;

namespace {

// Notes what value held when Awake ran, so tests can tell values set before waking from values set
// after it.
class Marker : public MonoBehaviour {
 public:
  int value = 0;
  // -1 means Awake has not run.
  int valueSeenInAwake = -1;
  // Shared by all instances and carried from test to test, so a test sets it to 0 right before the
  // part it counts.
  static inline int awakes = 0;
  void Awake() override {
    valueSeenInAwake = value;
    ++awakes;
  }
};

// Registers builders without running them: a scene builder runs when its scene loads, a template
// builder when the template is first needed.
void RegisterTestScenes() {
  SceneManager::RegisterScene("First", [] {
    auto* m = GameObject::Create("Keeper")->AddComponent<Marker>();
    m->value = 1;
    // Moves the object into a separate scene named "DontDestroyOnLoad", which a single load leaves
    // alone.
    Object::DontDestroyOnLoad(m->gameObject());
    GameObject::Create("FirstOnly")->AddComponent<Marker>();
  });
  SceneManager::RegisterScene("Second", [] { GameObject::Create("SecondObject")->AddComponent<Marker>(); });
  Templates::Register("Crate", [](GameObject& root) {
    auto* m = root.AddComponent<Marker>();
    m->value = 7;  // a designer value, set before Awake
    GameObject::Create("Lid", root.transform())->AddComponent<Marker>()->value = 8;
  });
  // The builder turns its own root off, so copies must come out inactive and not awake.
  Templates::Register("HiddenCrate", [](GameObject& root) {
    root.AddComponent<Marker>();
    root.SetActive(false);
  });
}

TEST(Scenes, SingleLoadKeepsOnlyDontDestroyOnLoad) {
  velorim::test::Harness h;
  RegisterTestScenes();
  SceneManager::LoadScene("First");
  EXPECT_EQ(GameObject::Find("Keeper"), nullptr);  // completes at the start of the next frame
  h.RunFrames(1);
  // Held as weak handles, so the checks after the second load can ask whether the objects still
  // exist without touching freed memory.
  Ref<GameObject> keeper = GameObject::Find("Keeper");
  Ref<GameObject> firstOnly = GameObject::Find("FirstOnly");
  ASSERT_TRUE(keeper && firstOnly);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "First");
  EXPECT_EQ(keeper->scene()->name(), "DontDestroyOnLoad");

  // With no mode given, the load replaces the current scene: FirstOnly goes and Keeper stays.
  SceneManager::LoadScene("Second");
  h.RunFrames(1);
  EXPECT_TRUE(keeper);
  EXPECT_FALSE(firstOnly);
  EXPECT_NE(GameObject::Find("SecondObject"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Second");
  // Keeper is still alive in its own scene, so that scene is not included in the count.
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST(Scenes, AsyncLoadHoldsActivationUntilAllowed) {
  velorim::test::Harness h;
  RegisterTestScenes();
  SceneManager::LoadScene("First");
  h.RunFrames(1);
  // Drops the two Awakes of the first scene, so the count covers the second scene alone.
  Marker::awakes = 0;
  auto op = SceneManager::LoadSceneAsync("Second", LoadSceneMode::Additive);
  ASSERT_TRUE(op);
  // Set before any frame runs, as the load could otherwise complete in the first one.
  op->allowSceneActivation = false;
  h.RunFrames(5);
  // A held load stays at 0.9 and not done however many frames pass; the last step to 1.0 is the
  // activation itself.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(Marker::awakes, 0);                          // built, not awake
  EXPECT_EQ(GameObject::Find("SecondObject"), nullptr);  // and not findable
  op->allowSceneActivation = true;
  h.RunFrames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(Marker::awakes, 1);
  EXPECT_NE(GameObject::Find("FirstOnly"), nullptr);  // additive: the first scene stays
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  // An additive load does not change which scene is active.
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "First");

  SceneManager::UnloadSceneAsync("Second");
  h.RunFrames(1);
  EXPECT_EQ(GameObject::Find("SecondObject"), nullptr);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST(Scenes, UnknownSceneIsLoggedNotLoaded) {
  velorim::test::Harness h;
  LogCapture log;
  // An unknown name gives a null operation, so a caller has to check the result before using it.
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Nowhere"));
}

TEST(Templates, AwakeSeesDesignerValuesAndInactiveStaysInactive) {
  velorim::test::Harness h;
  RegisterTestScenes();
  GameObject* parent = GameObject::Create("Parent");
  // Away from the origin, so that local and world poses give different positions below.
  parent->transform()->SetPosition({10, 0, 0});
  auto* crate = Instantiate<Marker>("Crate", parent->transform());
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->gameObject()->name, "Crate(Clone)");
  // Proves that the builder ran before Awake: 0 would mean the value was set too late, and -1 that
  // Awake did not run. The Lid check below shows the same for a child.
  EXPECT_EQ(crate->valueSeenInAwake, 7);
  EXPECT_EQ(crate->transform()->Find("Lid")->GetComponent<Marker>()->valueSeenInAwake, 8);
  EXPECT_EQ(crate->transform()->parent(), parent->transform());
  EXPECT_EQ(crate->transform()->position(), Vector3(10, 0, 0));  // local pose kept under the parent

  GameObject* placed = Instantiate("Crate", Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0), parent->transform());
  // An explicit position is a world position even with a parent. Read as a local one it would end
  // up at (11, 2, 3).
  EXPECT_EQ(placed->transform()->position(), Vector3(1, 2, 3));

  Marker::awakes = 0;
  auto* hidden = Instantiate<Marker>("HiddenCrate");
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->gameObject()->activeSelf());
  // Neither building the template nor copying it wakes the component; the activation below does,
  // once.
  EXPECT_EQ(Marker::awakes, 0);
  hidden->gameObject()->SetActive(true);
  EXPECT_EQ(Marker::awakes, 1);
}

TEST(Refs, EmptyAfterBothDestroys) {
  velorim::test::Harness h;
  GameObject* g = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child", g->transform());
  Ref<GameObject> rg = g, rchild = child;
  Ref<Marker> comp = child->AddComponent<Marker>();
  Ref<Transform> rt = g->transform();

  // Destroying the root also takes its child, the child's component and the root's transform, so
  // all four handles must empty together.
  Object::Destroy(g);
  EXPECT_TRUE(rg && rchild && comp);  // deferred: still there until the end of the frame
  h.RunFrames(1);
  EXPECT_FALSE(rg);
  EXPECT_FALSE(rchild);
  EXPECT_FALSE(comp);
  EXPECT_FALSE(rt);

  GameObject* k = GameObject::Create("Other");
  Ref<Marker> m = k->AddComponent<Marker>();
  // Removes just the component. Its object lives on and no longer finds it.
  Object::DestroyImmediate(m.get());
  EXPECT_FALSE(m);
  EXPECT_EQ(k->GetComponent<Marker>(), nullptr);
  Ref<GameObject> rk = k;
  Object::DestroyImmediate(k);
  EXPECT_FALSE(rk);
  Ref<Marker> copy = m;  // copying an empty handle stays empty
  EXPECT_FALSE(copy);
}

TEST(Refs, DelayedDestroyAndTransformRefusal) {
  velorim::test::Harness h(EngineOptions{.step = 0.125});
  LogCapture log;
  Ref<GameObject> g = GameObject::Create("Timed");
  Object::Destroy(g.get(), 0.5f);
  // Three steps of 0.125 s make 0.375 s, short of the 0.5 s delay; the fourth reaches it exactly.
  h.RunFrames(3);
  EXPECT_TRUE(g);
  h.RunFrames(1);
  EXPECT_FALSE(g);

  GameObject* k = GameObject::Create("K");
  // An object cannot lose its transform: the call is refused with an error and the transform
  // stays.
  Object::DestroyImmediate(k->transform());
  EXPECT_NE(k->transform(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Transform"));
}

TEST(Hierarchy, QueriesAndReparenting) {
  velorim::test::Harness h;
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B", a->transform());
  GameObject* c = GameObject::Create("C", b->transform());
  c->AddComponent<Marker>();
  // C keeps its own active flag but is inactive through its parent, so the queries below find its
  // Marker only when asked to include inactive objects.
  b->SetActive(false);
  EXPECT_EQ(a->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_NE(a->GetComponentInChildren<Marker>(true), nullptr);
  EXPECT_EQ(Object::FindObjectsOfType<Marker>().size(), 0u);
  EXPECT_EQ(Object::FindObjectsOfType<Marker>(true).size(), 1u);
  b->SetActive(true);
  EXPECT_EQ(Object::FindObjectOfType<Marker>(), c->GetComponent<Marker>());
  // A path of child names split by slashes, relative to the transform it is called on.
  EXPECT_EQ(a->transform()->Find("B/C"), c->transform());

  LogCapture log;
  a->transform()->SetParent(c->transform());  // a cycle: refused
  EXPECT_EQ(a->transform()->parent(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "descendant"));

  a->transform()->SetPosition({1, 0, 0});
  a->transform()->SetLocalScale({2, 2, 2});
  b->transform()->SetLocalPosition({1, 0, 0});
  // The parent's position plus its scale times the local position: 1 + 2 * 1 = 3.
  EXPECT_EQ(b->transform()->position(), Vector3(3, 0, 0));
  b->transform()->SetParent(nullptr, true);  // keeps the world pose
  EXPECT_EQ(b->transform()->position(), Vector3(3, 0, 0));
  // The parent's scale moves into the local scale, because B keeps its world size without the
  // parent.
  EXPECT_EQ(b->transform()->localScale(), Vector3(2, 2, 2));
  b->transform()->SetParent(a->transform(), false);  // keeps the local pose
  EXPECT_EQ(b->transform()->localPosition(), Vector3(3, 0, 0));
  // The local position is now 3, so the world position changes: 1 + 2 * 3 = 7.
  EXPECT_EQ(b->transform()->position(), Vector3(7, 0, 0));
}

}  // namespace

namespace {

// Carries one field of each sort that copying treats differently: plain values, handles into the
// tree, a handle out of it, handles in a vector and an event.
class Wheel : public MonoBehaviour {
 public:
  int size = 0;
  // Kept per instance and copied like any other field, so a copy continues from the count of its
  // source.
  int awakes = 0;
  Ref<Transform> hub;       // inside the tree: points at the copy's own hub
  Ref<GameObject> outside;  // outside the tree: kept
  std::vector<Ref<Wheel>> pair;
  Event<> onTurn;
  void Awake() override { ++awakes; }
};

TEST(Instantiate, CopiesObjectsAndRemapsInnerReferences) {
  velorim::test::Harness h;
  GameObject* world = GameObject::Create("World");
  // The builder runs later, when the prefab is first asked for, so the captured object must still
  // exist then.
  Templates::Register("Axle", [world](GameObject& root) {
    GameObject* hub = GameObject::Create("Hub", root.transform());
    hub->transform()->SetLocalPosition({0, 1, 0});
    auto* w = root.AddComponent<Wheel>();
    w->size = 3;
    w->hub = hub->transform();
    w->outside = world;
    auto* other = hub->AddComponent<Wheel>();
    // One handle to the component itself and one to a component on a child; both must point into
    // the copy after copying.
    w->pair = {w, other};
  });
  Wheel* prefab = Templates::Prefab<Wheel>("Axle");
  ASSERT_NE(prefab, nullptr);
  EXPECT_EQ(prefab->awakes, 0);                               // a prefab never wakes
  EXPECT_EQ(Object::FindObjectOfType<Wheel>(true), nullptr);  // and is not in any loaded scene
  EXPECT_EQ(Templates::Prefab<Wheel>("Axle"), prefab);        // built once

  int turns = 0;
  // Added to the prefab before it is copied, so the copy takes this handler along.
  prefab->onTurn.Add([&] { ++turns; });
  Wheel* copy = Instantiate(prefab, world->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, prefab);
  EXPECT_EQ(copy->gameObject()->name, "Axle(Clone)");
  EXPECT_EQ(copy->awakes, 1);
  EXPECT_EQ(copy->size, 3);
  ASSERT_TRUE(copy->hub);
  // The handle leads to the copy's own hub, not to the prefab's.
  EXPECT_EQ(copy->hub->gameObject()->parentObject(), copy->gameObject());
  EXPECT_EQ(copy->hub->position(), Vector3(0, 1, 0));
  EXPECT_EQ(copy->outside.get(), world);
  ASSERT_EQ(copy->pair.size(), 2u);
  EXPECT_EQ(copy->pair[0].get(), copy);
  EXPECT_EQ(copy->pair[1].get(), copy->hub->GetComponent<Wheel>());
  EXPECT_EQ(prefab->hub->gameObject()->parentObject(), prefab->gameObject());  // the original is untouched

  // The copied event has its own list: wiring the copy leaves the prefab alone.
  copy->onTurn.Add([&] { turns += 10; });
  prefab->onTurn.Invoke();
  EXPECT_EQ(turns, 1);
  copy->onTurn.Invoke();
  // The copy runs the handler it inherited and its own: 1 + 1 + 10 = 12. The prefab's Invoke above
  // ran one handler, which left 1.
  EXPECT_EQ(turns, 12);

  // A scene object can be copied too, with its pose.
  Wheel* second = Instantiate(copy, Vector3(5, 0, 0), Quaternion::identity());
  EXPECT_EQ(second->transform()->position(), Vector3(5, 0, 0));
  EXPECT_EQ(second->pair[0].get(), second);
  // The source had woken once, so the copied count starts at 1 and its own Awake makes it 2.
  EXPECT_EQ(second->awakes, 2);  // fields are copied as they stand, then the copy wakes

  // Removes the cached prefab, so the next request has to run the builder again.
  Object::DestroyImmediate(prefab->gameObject());
  EXPECT_NE(Templates::Prefab<Wheel>("Axle"), nullptr);  // rebuilt on demand
  LogCapture log;
  // The cast gives the null a type, which selects the overload for game objects.
  EXPECT_EQ(Instantiate(static_cast<const GameObject*>(nullptr)), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "null"));
}

}  // namespace
