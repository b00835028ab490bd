/*
 * Lets simulated time run and compares the trigger messages that arrive with the expected
 * sequence. Recorder components write each message down as text, and Mover carries one collider
 * through another to cause an enter and an exit. TriggerContacts starts its tests from a contact
 * already made, then disables, deactivates or destroys one side. Nothing is logged until the
 * harness runs, so each change is followed by a short run before the logs are read.
 */
#include <ostream>
#include <string>
#include <vector>

#include "PhysicsFixture.h"

using namespace engine;

namespace velorim::test {
namespace {

/// Records the trigger messages its object receives.
class Recorder : public MonoBehaviour, public ITriggerHandler {
 public:
  // The name is copied into the text during the call, so the log stays readable after the other
  // collider is gone.
  void OnTriggerEnter(Collider* other) override { log.push_back("enter " + other->name()); }
  void OnTriggerExit(Collider* other) override { log.push_back("exit " + other->name()); }
  std::vector<std::string> log;
};

/// Moves its object along x at a fixed speed in the fixed step, as a driving vehicle would.
class Mover : public MonoBehaviour {
 public:
  // World space keeps the motion along the world's x axis even if the object is turned. The
  // position is set directly through the transform, so contacts must be noticed without any
  // forces.
  void FixedUpdate() override { transform()->Translate({speed * Time::fixedDeltaTime, 0, 0}, Space::World); }
  float speed = 5;
};

// Each row makes at least one side a trigger, since two plain colliders would exchange no
// messages.
struct TriggerCase {
  std::string name;
  bool movingIsTrigger;
  bool standingIsTrigger;
  bool movingIsSphere;
};

void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }

class TriggerCases : public PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerCases, EnterAndExitFireOnceEachOnBothSides) {
  const TriggerCase& c = GetParam();
  Collider* moving = c.movingIsSphere ? static_cast<Collider*>(Sphere({{-4, 0, 0}}, 0.3f, 0, "Car"))
                                      : static_cast<Collider*>(Box({{-4, 0, 0}}, {0.6f, 0.6f, 0.6f}, 0, "Car"));
  // Both shapes reach 0.3 to each side along x, so the timing below holds for the box and the
  // sphere.
  moving->isTrigger = c.movingIsTrigger;
  moving->gameObject()->AddComponent<Mover>();
  auto* movingLog = moving->gameObject()->AddComponent<Recorder>();
  BoxCollider* standing = Box({{0, 0, 0}}, {1, 1, 1}, 0, "Wall");
  standing->isTrigger = c.standingIsTrigger;
  auto* standingLog = standing->gameObject()->AddComponent<Recorder>();
  // It is a trigger too, so a wrongly matched pair would show up as an extra "enter Far" in a log.
  Box({{0, 5, 0}}, {1, 1, 1}, 0, "Far")->isTrigger = true;  // never touched

  h.RunFor(0.5);  // at 5 units a second: x from -4 to about -1.5, still apart
  EXPECT_TRUE(movingLog->log.empty());
  // The two touch while the mover's x is between -0.8 and 0.8 (0.5 + 0.3), roughly from 0.64 to
  // 0.96 seconds after the start, so both the enter and the exit fall within this run.
  h.RunFor(1.0);  // through the wall and out: x to about 3.5
  EXPECT_EQ(movingLog->log, (std::vector<std::string>{"enter Wall", "exit Wall"}));
  EXPECT_EQ(standingLog->log, (std::vector<std::string>{"enter Car", "exit Car"}));
}

INSTANTIATE_TEST_SUITE_P(Physics, TriggerCases,
                         ::testing::Values(TriggerCase{"MovingTrigger", true, false, false},
                                           TriggerCase{"StandingTrigger", false, true, false},
                                           TriggerCase{"BothTriggers", true, true, false},
                                           TriggerCase{"MovingSphereTrigger", true, false, true}),
                         [](const ::testing::TestParamInfo<TriggerCase>& info) { return info.param.name; });

// Starts every test with a trigger, Sensor, half overlapping a plain box, Other, and the enter
// message already delivered.
class TriggerContacts : public PhysicsTest {
 protected:
  void SetUp() override {
    sensor = Box({{0, 0, 0}}, {1, 1, 1}, 0, "Sensor");
    sensor->isTrigger = true;
    sensorLog = sensor->gameObject()->AddComponent<Recorder>();
    other = Box({{0.5f, 0, 0}}, {1, 1, 1}, 0, "Other");
    otherLog = other->gameObject()->AddComponent<Recorder>();
    h.RunFor(0.05);
    // A fatal failure in SetUp keeps the test body from running, so the tests can count on this
    // first entry.
    ASSERT_EQ(sensorLog->log, std::vector<std::string>{"enter Other"});
  }
  BoxCollider* sensor = nullptr;
  BoxCollider* other = nullptr;
  Recorder* sensorLog = nullptr;
  Recorder* otherLog = nullptr;
};

TEST_F(TriggerContacts, NoTriggerNoContactAndNoRepeatWhileInside) {
  // The contact persists for many steps, yet the log must not grow beyond the first enter.
  h.RunFor(0.5);
  EXPECT_EQ(sensorLog->log.size(), 1u);
  EXPECT_EQ(otherLog->log, std::vector<std::string>{"enter Sensor"});
  // Two plain colliders overlapping make no contact.
  auto* plain = Box({{0.5f, 0, 0}}, {1, 1, 1}, 0, "Plain")->gameObject()->AddComponent<Recorder>();
  // Plain lies exactly on top of Other, so a message between those two would appear here beside
  // the one from the sensor.
  h.RunFor(0.1);
  EXPECT_EQ(plain->log, std::vector<std::string>{"enter Sensor"});
}

TEST_F(TriggerContacts, DeactivatingOneSideSendsExitToTheOther) {
  other->gameObject()->SetActive(false);
  h.RunFor(0.05);
  EXPECT_EQ(sensorLog->log, (std::vector<std::string>{"enter Other", "exit Other"}));
  // The deactivated object hears no exit itself; its log still ends with the enter.
  EXPECT_EQ(otherLog->log, std::vector<std::string>{"enter Sensor"});
  // Coming back counts as a new contact, so a second enter is sent although neither object has
  // moved.
  other->gameObject()->SetActive(true);
  h.RunFor(0.05);
  EXPECT_EQ(sensorLog->log.back(), "enter Other");
}

TEST_F(TriggerContacts, DisablingTheColliderEndsTheContactButDisabledHandlersStillHear) {
  // Disabling a Recorder does not stop its messages, unlike disabling a collider, which ends the
  // contact.
  sensorLog->SetEnabled(false);
  other->SetEnabled(false);
  h.RunFor(0.05);
  EXPECT_EQ(sensorLog->log, (std::vector<std::string>{"enter Other", "exit Other"}));
  // Here the object itself stays active, so it is told of the exit as well, in contrast to
  // deactivating the whole object.
  EXPECT_EQ(otherLog->log, (std::vector<std::string>{"enter Sensor", "exit Sensor"}));
}

TEST_F(TriggerContacts, DestroyingOneSideEndsSilently) {
  // After the run, other and otherLog belong to a destroyed object and must not be used, which is
  // why only the sensor's log is read.
  Object::Destroy(other->gameObject());
  h.RunFor(0.1);
  EXPECT_EQ(sensorLog->log, std::vector<std::string>{"enter Other"});
}

/// Destroys its own object on the first contact.
class SelfDestroyer : public MonoBehaviour, public ITriggerHandler {
 public:
  // The immediate form removes the object while the messages of this contact are still being
  // handed out; a deferred Destroy would let the rest arrive first.
  void OnTriggerEnter(Collider*) override { Object::DestroyImmediate(gameObject()); }
};

TEST_F(PhysicsTest, HandlersNeverHearOfADestroyedCollider) {
  BoxCollider* mine = Box({{0, 0, 0}}, {1, 1, 1}, 0, "Mine");
  mine->isTrigger = true;
  // This must be added before the Recorder, so that it is called first and destroys the object
  // before the Recorder's turn.
  mine->gameObject()->AddComponent<SelfDestroyer>();
  // A Ref turns false once its object is destroyed, whereas a plain pointer would dangle and could
  // not be checked.
  Ref<Recorder> after = mine->gameObject()->AddComponent<Recorder>();
  auto* theirs = Box({{0.2f, 0, 0}}, {1, 1, 1}, 0, "Theirs")->gameObject()->AddComponent<Recorder>();
  h.RunFor(0.1);
  EXPECT_FALSE(after);               // destroyed before its turn
  EXPECT_TRUE(theirs->log.empty());  // its message would name a destroyed collider
}

}  // namespace
}  // namespace velorim::test
