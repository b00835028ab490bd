// The particle model a drawer shows: emission by burst, rate and Emit, lives, gravity, colour and
// size over life, the attractor a reward flies to, determinism on the virtual clock, and nothing
// kept while no drawer draws the engine's frames.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/Particles.h"
#include "engine/media/Rendering.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Vector3;

/// A drawer for the test's lifetime, as the window's renderer is for the window's.
struct Drawn {
  // Pairing the two calls in constructor and destructor takes the drawer away even when a failed
  // ASSERT leaves the test early. The tests declare it after the Harness, so it is removed while
  // the engine still stands.
  Drawn() { engine::MeshFilter::AddDrawer(); }
  ~Drawn() { engine::MeshFilter::RemoveDrawer(); }
};

// The object is inactive while the component is added and set up, so activation already finds
// playOnAwake off and nothing starts before the test calls Play or Emit. Tests change more fields
// on the returned system before that call. The defaults here are a 1 s emission without loop and
// lives of 0.5 s.
ParticleSystem* Make(const char* name) {
  auto* go = GameObject::Create(name);
  go->SetActive(false);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main.playOnAwake = false;
  ps->main.loop = false;
  ps->main.duration = 1.0f;
  ps->main.startLifetime = 0.5f;
  go->SetActive(true);
  return ps;
}

/// Frames for `seconds`, the model stepped after each as a drawer steps it.
void Drive(velorim::test::Harness& h, ParticleSystem* ps, double seconds) {
  const double end = engine::Time::unscaledTime + seconds;
  // The small margin keeps a rounding error in the summed time from adding one more frame.
  while (engine::Time::unscaledTime < end - 1e-9) {
    h.RunFrames(1);
    ps->Simulate();
  }
}

// One row sets up one system. An `emit` above zero calls Emit in place of Play; otherwise `burst`
// and `rate` act through Play. The live count after `after` seconds must lie in `lowest` to
// `highest`, both included.
struct EmissionCase {
  const char* what;
  int burst;
  float rate;
  int emit;
  double after;
  int lowest, highest;
};

TEST(ParticleModel, EmitsItsBurstItsRateAndWhatIsEmitted) {
  // A rate of 20 over 0.4 s gives 8 births, the last right at the end of the wait, so 7 is
  // accepted too. The last row asks for 400 and expects 200, which rests on the default of
  // maxParticles, as nothing here sets it.
  const EmissionCase cases[] = {
      {"a burst is born at the play's start", 12, 0, 0, 0.1, 12, 12},
      {"a rate emits over the emission", 0, 20, 0, 0.4, 7, 8},
      {"Emit adds particles at once", 0, 0, 5, 0.1, 5, 5},
      {"the pool never passes maxParticles", 400, 0, 0, 0.1, 200, 200},
  };
  for (const EmissionCase& c : cases) {
    SCOPED_TRACE(c.what);
    velorim::test::Harness h;
    Drawn drawn;
    ParticleSystem* ps = Make("Splash");
    // Lives of 5 s outlast the longest wait of 0.4 s, so none die and the live count equals the
    // births.
    ps->main.startLifetime = 5.0f;
    ps->emission.burstCount = c.burst;
    ps->emission.rateOverTime = c.rate;
    if (c.emit > 0)
      ps->Emit(c.emit);
    else
      ps->Play();
    Drive(h, ps, c.after);
    const int n = static_cast<int>(ps->particles().size());
    EXPECT_GE(n, c.lowest);
    EXPECT_LE(n, c.highest);
  }
}

TEST(ParticleModel, AParticleFallsChangesColourAndSizeAndDiesAtTheEndOfItsLife) {
  velorim::test::Harness h;
  Drawn drawn;
  ParticleSystem* ps = Make("Splash");
  ps->emission.burstCount = 1;
  // A start of 100 upwards against a gravity of 400 turns round after 0.25 s. The looks at about
  // 0.05 s and 0.35 s therefore fall on either side of the turn, and the one at 0.65 s falls after
  // the 0.5 s life.
  ps->main.startSpeed = 100.0f;
  ps->shape.arc = 0.0f;  // straight up
  ps->main.gravity = 400.0f;
  ps->main.startColor = {1, 0.8f, 0.2f, 1};
  ps->colorOverLifetime.enabled = true;
  ps->colorOverLifetime.endColor = {1, 0.8f, 0.2f, 0};
  ps->main.startSize = 20.0f;
  ps->endSize = 0.5f;
  ps->Play();
  Drive(h, ps, 0.05);
  ASSERT_EQ(ps->particles().size(), 1u);
  // Taken by value: the next Simulate changes the live particles, and a reference would no longer
  // show the early state.
  const ParticleSystem::Particle early = ps->particles()[0];
  EXPECT_GT(early.velocity.y, 0.0f);
  EXPECT_NEAR(early.velocity.x, 0.0f, 1e-3f);
  Drive(h, ps, 0.3);
  ASSERT_EQ(ps->particles().size(), 1u);
  const ParticleSystem::Particle late = ps->particles()[0];
  EXPECT_LT(late.velocity.y, 0.0f);  // gravity turned it round
  EXPECT_LT(ps->ColorOf(late).a, ps->ColorOf(early).a);
  EXPECT_LT(ps->SizeOf(late), ps->SizeOf(early));
  // endSize is a factor on the start size, so the size runs from 20 down to 10 at death and a
  // living particle is not below that.
  EXPECT_GT(ps->SizeOf(late), 10.0f - 1e-3f);
  Drive(h, ps, 0.3);
  EXPECT_TRUE(ps->particles().empty());
}

TEST(ParticleModel, AnAttractedParticleReachesItsTargetAsItDies) {
  velorim::test::Harness h;
  Drawn drawn;
  ParticleSystem* ps = Make("GoldSplash");
  auto* counter = GameObject::Create("Counter");
  counter->transform()->SetPosition({300, 500, 0});
  ps->attractor = counter->transform();
  ps->emission.burstCount = 3;
  ps->main.startSpeed = 200.0f;
  ps->main.startLifetime = 1.0f;
  ps->Play();
  Drive(h, ps, 0.1);
  ASSERT_FALSE(ps->particles().empty());
  // Holds the smallest distance of the first look. Later each particle has to be nearer than this,
  // which asks more than being nearer than it was itself.
  float before = 1e9f;
  for (const auto& p : ps->particles())
    before = std::min(before, (ps->WorldPosition(p) - Vector3{300, 500, 0}).magnitude());
  Drive(h, ps, 0.6);
  ASSERT_FALSE(ps->particles().empty());
  for (const auto& p : ps->particles()) {
    EXPECT_LT((ps->WorldPosition(p) - Vector3{300, 500, 0}).magnitude(), before);
    // WorldPosition works from the age in the particle it is given, so ageing a copy shows where
    // the flight ends. Waiting for the real end would not do, as dead particles leave the list.
    ParticleSystem::Particle end = p;
    end.age = end.lifetime;
    EXPECT_NEAR((ps->WorldPosition(end) - Vector3{300, 500, 0}).magnitude(), 0.0f, 1e-3f);
  }
}

TEST(ParticleModel, TheSamePlaysGiveTheSameParticlesHoweverOftenTheyAreDrawn) {
  // Each call builds its own engine, drawer and system, so runs can only agree through the model
  // itself. The frame total is 24 for steps of 1 and of 4; a step that does not divide 24 would
  // run further, as 5 would give 25.
  auto run = [](int framesPerDraw) {
    velorim::test::Harness h;
    Drawn drawn;
    ParticleSystem* ps = Make("Splash");
    ps->emission.burstCount = 6;
    ps->emission.rateOverTime = 10.0f;
    ps->main.startSpeed = 150.0f;
    ps->shape.radius = 20.0f;
    ps->main.gravity = 300.0f;
    ps->Play();
    for (int i = 0; i < 24; i += framesPerDraw) {
      h.RunFrames(framesPerDraw);
      ps->Simulate();
    }
    std::vector<float> out;
    for (const auto& p : ps->particles()) out.insert(out.end(), {p.position.x, p.position.y, p.age});
    return out;
  };
  const std::vector<float> everyFrame = run(1);
  ASSERT_FALSE(everyFrame.empty());
  EXPECT_EQ(run(1), everyFrame);
  // Compared without a tolerance: one Simulate after four frames has to give the very floats that
  // four single ones give.
  EXPECT_EQ(run(4), everyFrame);
}

TEST(ParticleModel, WithoutADrawerNothingIsKeptAndThePlayStateIsTheSame) {
  velorim::test::Harness h;
  ParticleSystem* ps = Make("Splash");
  ps->emission.burstCount = 10;
  ps->Emit(4);
  // Emit still counts what it was asked for, although no particle is stored.
  EXPECT_EQ(ps->emitted, 4);
  ps->Play();
  h.RunFor(0.3);
  EXPECT_TRUE(ps->particles().empty());
  EXPECT_TRUE(ps->isPlaying());
  // By now 1.6 s have passed, more than the 1 s emission and a last life of 0.5 s together.
  h.RunFor(1.3);
  EXPECT_FALSE(ps->isPlaying());
}

TEST(ParticleModel, ClearAndDisablingDropTheLiveParticles) {
  velorim::test::Harness h;
  Drawn drawn;
  ParticleSystem* ps = Make("Glow");
  ps->main.loop = true;
  // With lives of 5 s and only 1 s driven in all, an empty list can come from Clear or from
  // disabling, but not from particles dying.
  ps->main.startLifetime = 5.0f;
  ps->emission.rateOverTime = 30.0f;
  ps->Play();
  Drive(h, ps, 0.5);
  EXPECT_FALSE(ps->particles().empty());
  ps->Clear();
  EXPECT_TRUE(ps->particles().empty());
  Drive(h, ps, 0.5);
  EXPECT_FALSE(ps->particles().empty());  // a looping system goes on emitting
  ps->gameObject()->SetActive(false);
  // No frame or Simulate runs in between, so deactivation itself has to empty the list.
  EXPECT_TRUE(ps->particles().empty());
}

}  // namespace
