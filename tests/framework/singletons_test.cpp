// Registration of the singleton bases.
#include "framework/SingleTons.h"

#include <gtest/gtest.h>

#include "framework/AutoSingleton.h"
#include "support/Harness.h"

using namespace engine;

namespace {

class Manager : public SingleTons<Manager> {};
class MonoManager : public SingleTonsMono<MonoManager> {};
class Auto : public AutoSingleton<Auto> {
 public:
  // Static, so the count carries over from one use to the next; the test sets it to 0 before it
  // counts.
  static inline int hooks = 0;
  void OnCreateIns() override { ++hooks; }
};
}  // namespace
namespace Marrowick::Tools {
class Found : public Marrowick::Singleton<Found> {};
}  // namespace Marrowick::Tools
namespace {

Manager* MakeManager(const std::string& name, bool keep, bool replace) {
  // Designer values are set before Awake: build inactive, then activate.
  GameObject* g = GameObject::Create(name);
  g->SetActive(false);
  auto* m = g->AddComponent<Manager>();
  m->isDontDesTroyOnLoad = keep;
  m->isDestroyOldInstance = replace;
  // Activation is what runs the registration, so a duplicate may already be destroyed when this
  // call returns.
  g->SetActive(true);
  return m;
}

TEST(SingleTons, FirstRegistersSecondRemovesItselfAtOnce) {
  velorim::test::Harness h;
  Manager* first = MakeManager("first", false, false);
  Ref<GameObject> second = MakeManager("second", false, false)->gameObject();
  EXPECT_EQ(Manager::ins.get(), first);
  EXPECT_FALSE(second);  // gone before its creation step returned
}

TEST(SingleTons, ReplacingInstanceIsNotKeptAcrossLoads) {
  velorim::test::Harness h;
  // The empty builder gives a scene without a Manager, so nothing there can refill the slot after
  // the load.
  SceneManager::RegisterScene("SingletonsEmpty", [] {});
  Ref<GameObject> old = MakeManager("old", true, false)->gameObject();
  EXPECT_EQ(old->scene()->name(), "DontDestroyOnLoad");
  // The keep flag is set here as well, yet replacement takes precedence: this object stays in the
  // current scene and goes down with it.
  Manager* newer = MakeManager("newer", true, true);
  EXPECT_FALSE(old);
  EXPECT_EQ(Manager::ins.get(), newer);
  // A Ref turns false once its object is destroyed, which the raw pointer cannot show.
  Ref<Manager> rn = newer;
  SceneManager::LoadScene("SingletonsEmpty");
  h.RunFrames(1);
  EXPECT_FALSE(rn);  // the replacing branch does not mark the object to survive loads
  EXPECT_FALSE(Manager::ins);
  Manager* again = MakeManager("again", false, false);  // the slot is refilled after destruction
  EXPECT_EQ(Manager::ins.get(), again);
}

TEST(SingleTonsMono, DuplicateLivesUntilEndOfFrame) {
  velorim::test::Harness h;
  MonoManager* first = GameObject::Create("a")->AddComponent<MonoManager>();
  Ref<MonoManager> dup = GameObject::Create("b")->AddComponent<MonoManager>();
  EXPECT_TRUE(dup);
  EXPECT_EQ(MonoManager::ins.get(), first);
  // Unlike SingleTons, the duplicate here goes through deferred destruction, so a frame must pass
  // before the Ref turns false.
  h.RunFrames(1);
  EXPECT_FALSE(dup);
}

TEST(AutoSingleton, CreatesOnceWithShortNameAndHookOnRefill) {
  velorim::test::Harness h;
  Auto::hooks = 0;
  Auto* a = Auto::ins();
  // The type sits in an unnamed namespace, yet the object name carries just the short class name.
  EXPECT_EQ(a->gameObject()->name, "__Auto (Singleton)");
  EXPECT_EQ(Auto::ins(), a);
  EXPECT_EQ(Auto::hooks, 1);
  EXPECT_EQ(Object::FindObjectsOfType<Auto>().size(), 1u);
  // Immediate destruction empties the slot now; with a deferred one the old object could still be
  // found below.
  Object::DestroyImmediate(a->gameObject());
  Auto* existing = GameObject::Create("placed")->AddComponent<Auto>();
  EXPECT_EQ(Auto::ins(), existing);  // found, not created; the hook runs again
  EXPECT_EQ(Auto::hooks, 2);
}

TEST(MarrowickSingleton, NamesWithQualifiedType) {
  velorim::test::Harness h;
  auto* f = Marrowick::Tools::Found::Ins();
  // The scope separators of the C++ name become dots: Marrowick::Tools::Found gives
  // Marrowick.Tools.Found.
  EXPECT_EQ(f->gameObject()->name, "Marrowick.Tools.Found (Singleton)");
  EXPECT_EQ(Marrowick::Tools::Found::Ins(), f);
}

struct Plain {
  int value = 0;
};

TEST(PlainSingleton, CreatedOnFirstReadAndReset) {
  Singleton<Plain>::Instance().value = 5;
  EXPECT_EQ(Singleton<Plain>::Instance().value, 5);
  // Dropping the instance makes the next read build a fresh Plain, so value goes from 5 back to
  // its initial 0.
  Singleton<Plain>::ResetKey();
  EXPECT_EQ(Singleton<Plain>::Instance().value, 0);
  EXPECT_EQ(SingleTonNonmono<Plain>::Instance().value, 0);
}

}  // namespace
