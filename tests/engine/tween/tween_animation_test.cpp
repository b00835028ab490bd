// The designer tween component: play, kill, replay from the start value, delay, loops, fades.
#include <gtest/gtest.h>

#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "support/Harness.h"

using namespace engine;

namespace {

TEST(TweenAnimation, PlaysOnceAtATimeKillsWithoutCompletionAndReplaysFromTheStart) {
  // Steps of 0.01 s make 0.5 s exactly fifty frames.
  velorim::test::Harness h(EngineOptions{.step = 0.01});
  GameObject* go = GameObject::Create("Panel");
  go->transform()->SetLocalPosition({1, 0, 0});
  auto* anim = go->AddComponent<TweenAnimation>();
  anim->animationType = TweenAnimation::Kind::LocalMove;
  anim->endValueV3 = {3, 0, 0};
  anim->duration = 1.0f;
  anim->easeType = Ease::Linear;
  anim->delay = 0.5f;

  anim->Play();
  anim->Play();  // already running: nothing new
  EXPECT_EQ(anim->playCount(), 1);
  h.RunFor(0.5);
  EXPECT_NEAR(go->transform()->localPosition().x, 1.0f, 0.03f);  // still in its delay
  // The delay has used the first 0.5 s, so this is half of the one-second move from 1 to 3.
  h.RunFor(0.5);
  EXPECT_NEAR(go->transform()->localPosition().x, 2.0f, 0.05f);
  // Kill ends the tween in place: x must not jump to the end value 3.
  anim->Kill();
  EXPECT_FALSE(anim->IsPlaying());
  h.RunFor(1.0);
  EXPECT_NEAR(go->transform()->localPosition().x, 2.0f, 0.05f);  // stays where it was stopped

  anim->Play();  // back to the start, then the whole way
  // No frame has run since Play, so Play itself must put the object back. Otherwise the replay
  // would begin at 2, where the kill left it.
  EXPECT_NEAR(go->transform()->localPosition().x, 1.0f, 1e-5f);
  // Covers the 0.5 s delay, which applies again on replay, and the one-second move.
  h.RunFor(1.6);
  EXPECT_NEAR(go->transform()->localPosition().x, 3.0f, 1e-4f);
  EXPECT_FALSE(anim->IsPlaying());
}

TEST(TweenAnimation, LoopsAndFadesACanvasGroupOrLogsWithoutOne) {
  velorim::test::Harness h(EngineOptions{.step = 0.01});
  GameObject* go = GameObject::Create("Badge");
  auto* group = go->AddComponent<CanvasGroup>();
  auto* anim = go->AddComponent<TweenAnimation>();
  anim->animationType = TweenAnimation::Kind::Fade;
  anim->endValueFloat = 0.0f;
  anim->duration = 0.5f;
  anim->easeType = Ease::Linear;
  anim->loops = -1;
  anim->loopType = LoopType::Yoyo;
  anim->Play();
  // Half of the first 0.5 s loop, so alpha is midway between 1 and 0.
  h.RunFor(0.25);
  EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
  h.RunFor(5.0);
  EXPECT_TRUE(anim->IsPlaying());  // endless

  GameObject* bare = GameObject::Create("Bare");
  auto* none = bare->AddComponent<TweenAnimation>();
  none->animationType = TweenAnimation::Kind::Fade;
  // The capture must be in place before Play, which logs the warning at once and starts nothing.
  LogCapture log;
  none->Play();
  EXPECT_FALSE(none->IsPlaying());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "needs a CanvasGroup or an Image"));
}

}  // namespace
