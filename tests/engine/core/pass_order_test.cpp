// The order in which the frame passes visit behaviours: creation order, whatever was enabled,
// disabled, destroyed or created before or during a pass. Level replays rely on it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/Harness.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;

class Visitor : public MonoBehaviour {
 public:
  std::function<void()> onUpdate;
  void Start() override { Rec("start"); }
  void Update() override {
    Rec("update");
    if (onUpdate) std::exchange(onUpdate, nullptr)();
  }
  void LateUpdate() override { Rec("late"); }
  void Rec(const char* pass) { g_calls.push_back(std::string(pass) + " " + gameObject()->name); }
};

// Takes part in no pass of its own.
class Idle : public MonoBehaviour {};
class OnlyFixed : public Idle {
 public:
  void FixedUpdate() override {}
};
class HiddenUpdate : public MonoBehaviour {
  void Update() override {}
};

// The passes a type takes part in: its own overrides, and an override it hides counts too.
static_assert(Behaviour::PassesOf<Idle>() == 0);
static_assert(Behaviour::PassesOf<OnlyFixed>() == Behaviour::kFixedUpdatePass);
static_assert(Behaviour::PassesOf<Visitor>() == (Behaviour::kUpdatePass | Behaviour::kLateUpdatePass));
static_assert(Behaviour::PassesOf<HiddenUpdate>() == Behaviour::kUpdatePass);

Visitor* Make(const std::string& name) {
  GameObject::Create("idle " + name)->AddComponent<Idle>();
  return GameObject::Create(name)->AddComponent<Visitor>();
}

// One visitor per letter of `names`, in that order.
std::vector<Visitor*> MakeEach(const std::string& names) {
  std::vector<Visitor*> out;
  for (char n : names) out.push_back(Make(std::string(1, n)));
  return out;
}

// The calls of one frame, as "pass name" lines joined by commas.
std::string Frame(velorim::test::Harness& h) {
  g_calls.clear();
  h.RunFrames(1);
  std::string out;
  for (const auto& c : g_calls) out += (out.empty() ? "" : ", ") + c;
  return out;
}

TEST(PassOrder, DisabledAndInactiveBehavioursComeBackInTheirCreationPlace) {
  velorim::test::Harness h;
  const auto v = MakeEach("ABCD");
  Visitor *a = v[0], *b = v[1], *c = v[2], *d = v[3];
  EXPECT_EQ(Frame(h),
            "start A, start B, start C, start D, update A, update B, update C, update D, late A, late B, "
            "late C, late D");
  b->SetEnabled(false);
  c->gameObject()->SetActive(false);
  EXPECT_EQ(Frame(h), "update A, update D, late A, late D");
  c->gameObject()->SetActive(true);
  b->SetEnabled(true);
  a->SetEnabled(false);
  a->SetEnabled(true);
  EXPECT_EQ(Frame(h), "update A, update B, update C, update D, late A, late B, late C, late D");
  Object::DestroyImmediate(b->gameObject());
  d->SetEnabled(false);
  Make("E");
  EXPECT_EQ(Frame(h), "start E, update A, update C, update E, late A, late C, late E");
}

TEST(PassOrder, ChangesDuringAPassFollowTheCursor) {
  velorim::test::Harness h;
  const auto v = MakeEach("ABCDEF");
  Visitor *a = v[0], *b = v[1], *c = v[2], *d = v[3], *e = v[4], *f = v[5];
  h.RunFrames(1);
  b->SetEnabled(false);
  e->SetEnabled(false);
  a->onUpdate = [&] {
    b->SetEnabled(true);                        // after the cursor: visited by this pass
    Object::DestroyImmediate(c->gameObject());  // skipped
    d->SetEnabled(false);                       // skipped
    Make("G");                                  // created during the pass: started next frame
  };
  f->onUpdate = [&] { e->SetEnabled(true); };  // before the cursor: not by this pass, by the next
  EXPECT_EQ(Frame(h), "update A, update B, update F, late A, late B, late E, late F");
  d->SetEnabled(true);
  EXPECT_EQ(Frame(h),
            "start G, update A, update B, update D, update E, update F, update G, late A, late B, late D, "
            "late E, late F, late G");
}

// Turns its parent back on when the parent is turned off (once).
class Reactivator : public MonoBehaviour {
 public:
  bool armed = true;
  void OnDisable() override {
    if (std::exchange(armed, false)) transform()->parent()->gameObject()->SetActive(true);
  }
};

TEST(PassOrder, AnObjectTurnedBackOnWhileItsTreeTurnsOffStaysInThePass) {
  velorim::test::Harness h;
  Visitor* a = Make("A");
  GameObject* p = GameObject::Create("P");
  GameObject::Create("X", p->transform())->AddComponent<Reactivator>();
  Visitor* y = GameObject::Create("Y", p->transform())->AddComponent<Visitor>();
  Visitor* z = Make("Z");
  h.RunFrames(1);
  a->onUpdate = [&] { p->SetActive(false); };  // X's OnDisable turns P on before Y's runs
  EXPECT_EQ(Frame(h), "update A, update Y, update Z, late A, late Y, late Z");
  EXPECT_TRUE(y->isActiveAndEnabled());
  a->onUpdate = [&] { p->SetActive(false); };  // now for good: Y is skipped
  EXPECT_EQ(Frame(h), "update A, update Z, late A, late Z");
  z->onUpdate = [&] { p->SetActive(true); };  // Y comes before the cursor: back from the next pass
  EXPECT_EQ(Frame(h), "update A, update Z, late A, late Y, late Z");
  EXPECT_EQ(Frame(h), "update A, update Y, update Z, late A, late Y, late Z");
}

}  // namespace
