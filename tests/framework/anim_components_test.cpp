// The designers' animation and drawing components: skeletal cycles against the stand-in's
// completions, animator triggers, the material progress bar, atlas sprites, trigger zones, the
// Bézier path and the delayed destroy, on the virtual clock.
#include <gtest/gtest.h>

#include "engine/media/Animator.h"
#include "engine/media/Skeletal.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/DebugDraw.h"
#include "engine/tween/TweenAnimation.h"
#include "framework/AnimString.h"
#include "framework/AnimSupreme.h"
#include "framework/AutoDestroyComp.h"
#include "framework/AutoPlayDefaultAnimation.h"
#include "framework/AutoplayTween.h"
#include "framework/CubeizerPoint.h"
#include "framework/DrawCubeizer.h"
#include "framework/DuoAnimContinuos.h"
#include "framework/DuoIdle.h"
#include "framework/DuoPlayAnimSkeleton.h"
#include "framework/MultiSkeletonAnim.h"
#include "framework/PlayOnEnable.h"
#include "framework/ProgressBarPro.h"
#include "framework/SingleSkeletonAnim.h"
#include "framework/SkeletonLunarOffer.h"
#include "framework/SpriteAtlasUser.h"
#include "framework/TriggerUltimate.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Frames of 10 ms. The waits in the tests stop a few frames before or after an expected event, so
// that the step an event lands on doesn't decide the result.
constexpr double kStep = 0.01;

// Gives each test its own virtual clock and a small skeleton with two animations of known length,
// so the expected starts can be worked out by adding 1 s and 0.5 s.
class Components : public ::testing::Test {
 protected:
  /// An inactive object with a UI skeleton whose data has "a" (1 s) and "b" (0.5 s).
  SkeletonGraphic* Skeleton(GameObject*& go) {
    go = GameObject::Create("Skeleton");
    // Inactive, because the components begin to play when they are enabled. The caller adds the
    // component, fills its fields and only then shows the object.
    go->SetActive(false);
    auto* g = go->AddComponent<SkeletonGraphic>();
    g->skeletonDataAsset = data;
    return g;
  }
  /// Records the names of the entries that start on the graphic's current state.
  void RecordStarts(SkeletonGraphic* g) {
    // Only the state that exists at this moment is listened to. Hiding and showing the object
    // makes a new one, which has to be recorded anew, and an entry that began before this call is
    // not in the list.
    g->animationState()->Start.Add([this](TrackEntry* e) { starts += e->animationName; });
  }

  // Declared before the skeleton data, so the harness with its engine is up when the asset below
  // is created.
  velorim::test::Harness h{EngineOptions{.step = kStep}};
  SkeletonDataAsset* data = SkeletonDataAsset::Create("hero", {{"a", 1.0f}, {"b", 0.5f}});
  std::string starts;
};

TEST_F(Components, DuoIdlePlaysTheFirstFromItsOffsetThenTheSecondThriceAndStartsOver) {
  GameObject* go = nullptr;
  SkeletonGraphic* g = Skeleton(go);
  auto* idle = go->AddComponent<DuoIdle>();
  idle->anim = g;
  idle->firstAnim = "a";
  idle->secondAnim = "b";
  // A quarter of the 1 s animation is skipped, so "a" lasts 0.75 s. With three times 0.5 s of "b"
  // the whole cycle takes 2.25 s.
  idle->offset = 0.25f;
  go->SetActive(true);
  RecordStarts(g);  // the state made by the reset on enable
  EXPECT_EQ(g->animationState()->GetCurrent(0)->animationName, "a");
  // The three repeats of "b" wait in the queue from the beginning; the first "a" is already
  // playing and isn't counted.
  EXPECT_EQ(g->animationState()->Queued(0).size(), 3u);
  h.RunFor(0.7);
  EXPECT_EQ(starts, "");  // "a" runs 0.75 s from its offset
  h.RunFor(0.1);
  EXPECT_EQ(starts, "b");
  h.RunFor(1.5);  // the three "b" end at 2.25 s: the cycle starts over
  EXPECT_EQ(starts, "bbba");
  // The time is now 4.55 s, just past the second wrap at 4.5 s, so one more "bbba" has been added.
  h.RunFor(2.25);
  EXPECT_EQ(starts, "bbbabbba");

  go->SetActive(false);
  // Hiding clears the track, so the object doesn't come back in the middle of a cycle.
  EXPECT_EQ(g->animationState()->GetCurrent(0), nullptr);
}

TEST_F(Components, DuoAnimContinuosAlternatesItsTwoAnimationsForEver) {
  GameObject* go = nullptr;
  SkeletonGraphic* g = Skeleton(go);
  auto* duo = go->AddComponent<DuoAnimContinuos>();
  duo->anim = g;
  duo->firstAnim = "a";
  duo->secondAnim = "b";
  go->SetActive(true);
  RecordStarts(g);
  // The "a" at 0 s began before the recording. The six starts from 1 s to 4.5 s give "bababa", and
  // the last of them is only 0.05 s old.
  h.RunFor(4.55);  // a b | a b | a b at 0, 1, 1.5, 2.5, 3, 4, 4.5
  EXPECT_EQ(starts,
            "babab"
            "a");
  EXPECT_EQ(g->animationState()->GetCurrent(0)->animationName, "a");

  // Shown again, it restarts from its first animation on a fresh state.
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(g->animationState()->GetCurrent(0)->animationName, "a");
  // One "b" is waiting behind the "a". A larger number would mean that the queue of the earlier
  // showing was still there.
  EXPECT_EQ(g->animationState()->Queued(0).size(), 1u);
}

TEST_F(Components, SingleSkeletonAnimStartsFrozenAndRunsAfterItsUnscaledDelay) {
  GameObject* go = nullptr;
  SkeletonGraphic* g = Skeleton(go);
  auto* single = go->AddComponent<SingleSkeletonAnim>();
  single->anim = g;
  single->playAnimation = "a";
  // At half speed a 2 s delay on scaled time would need 4 s. The checks at 1.9 s and 2.1 s
  // therefore tell the two clocks apart.
  Time::timeScale = 0.5f;  // the delay runs on unscaled time
  go->SetActive(true);
  auto entry = g->animationState()->GetCurrent(0);
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->loop);
  // The looping entry is set at once but held by a time scale of 0 on the graphic, so the first
  // pose is visible and doesn't move until the delay is over.
  EXPECT_EQ(g->timeScale, 0.0f);
  h.RunFor(1.9);
  EXPECT_EQ(g->timeScale, 0.0f);
  EXPECT_EQ(entry->trackTime, 0.0f);
  h.RunFor(0.2);
  EXPECT_EQ(g->timeScale, 1.0f);
  // The animation itself does follow the game's time scale. Half a second at half speed moves the
  // track by about 0.25 s, well above the 0.1 asked for.
  h.RunFor(0.5);
  EXPECT_GT(entry->trackTime, 0.1f);
  // The time scale is static, so it is put back for whatever runs next.
  Time::timeScale = 1.0f;

  go->SetActive(false);
  EXPECT_EQ(g->animationState()->GetCurrent(0), nullptr);
  EXPECT_EQ(g->skeleton()->setupPoseCount, 1);  // a fresh skeleton in its setup pose
}

TEST_F(Components, SkeletonStartersSetTheirTracksWhenShownAndClearThemWhenHidden) {
  struct Case {
    const char* name;
    // Adds the component to the inactive object and fills its fields, so the values are set before
    // the object is shown.
    std::function<void(GameObject*, SkeletonGraphic*)> add;
    std::vector<std::pair<const char*, bool>> tracks;  // animation and loop per track
    float trackTime;
  };
  const Case cases[] = {
      {"PlayOnEnable",
       [](GameObject* go, SkeletonGraphic* g) {
         auto* c = go->AddComponent<PlayOnEnable>();
         c->skeletonGraphic = g;
         c->animationName = "b";
       },
       {{"b", true}},
       0.0f},
      {"MultiSkeletonAnim",
       [](GameObject* go, SkeletonGraphic* g) {
         auto* c = go->AddComponent<MultiSkeletonAnim>();
         c->anim = g;
         // Each name gets the track of its own index. The same animation may run on two tracks, as
         // "a" does on 0 and 2.
         c->playAnimation = {"a", "b", "a"};
       },
       {{"a", true}, {"b", true}, {"a", true}},
       0.0f},
      {"SkeletonLunarOffer",
       [](GameObject* go, SkeletonGraphic* g) {
         auto* c = go->AddComponent<SkeletonLunarOffer>();
         c->anim = g;
         // The start animation plays once on track 0 while the idle one loops on track 1. Both are
         // set at the same time, not one after the other.
         c->startAnim = "a";
         c->idleAnim = "b";
       },
       {{"a", false}, {"b", true}},
       0.0f},
      {"DuoPlayAnimSkeleton",
       [](GameObject* go, SkeletonGraphic* g) {
         auto* c = go->AddComponent<DuoPlayAnimSkeleton>();
         c->anim = g;
         c->firstAnim = "a";
         c->secondAnim = "b";
         // This delay doesn't hold back the start. It is where both tracks begin, so they already
         // stand at 0.3 s when the object is shown.
         c->delay = 0.3f;
       },
       {{"a", true}, {"b", true}},
       0.3f},
  };
  for (const Case& c : cases) {
    GameObject* go = nullptr;
    SkeletonGraphic* g = Skeleton(go);
    c.add(go, g);
    go->SetActive(true);
    // Read after the object is shown, as showing it may replace the state. For the same reason the
    // checks after hiding ask the graphic again instead of using this pointer.
    AnimationState* state = g->animationState();
    // The tracks are read right after showing, with no frame run, so trackTime is the position at
    // which the entry was set.
    for (size_t i = 0; i < c.tracks.size(); ++i) {
      auto e = state->GetCurrent(static_cast<int>(i));
      ASSERT_NE(e, nullptr) << c.name << " track " << i;
      EXPECT_EQ(e->animationName, c.tracks[i].first) << c.name;
      EXPECT_EQ(e->loop, c.tracks[i].second) << c.name;
      EXPECT_FLOAT_EQ(e->trackTime, c.trackTime) << c.name;
    }
    go->SetActive(false);
    if (std::string(c.name) != "PlayOnEnable") {  // that one keeps playing while hidden
      for (size_t i = 0; i < c.tracks.size(); ++i) {
        EXPECT_EQ(g->animationState()->GetCurrent(static_cast<int>(i)), nullptr) << c.name;
      }
    }
  }
}

TEST_F(Components, AnimSupremeReTriggersOnlyWhenForcedOrChanged) {
  GameObject* go = GameObject::Create("Hero");
  auto* animator = go->AddComponent<Animator>();
  auto* s = go->AddComponent<AnimSupreme>();
  s->anim = animator;
  // The constants are the hashes of the trigger names. If a name and its constant differed, the
  // animator would be asked for a trigger it doesn't have.
  EXPECT_EQ(AnimString::RUN, Animator::StringToHash("Run"));
  EXPECT_EQ(AnimString::DANCE_9, Animator::StringToHash("Dance9"));

  s->ChangeAnim(AnimString::RUN);
  // A change makes two calls: it resets the trigger of the current animation, then sets the new
  // one. Before the first change the current value is 0.
  ASSERT_EQ(animator->calls.size(), 2u);  // reset of trigger 0, set of Run
  EXPECT_EQ(animator->calls[1].kind, AnimatorCall::Kind::SetTrigger);
  EXPECT_EQ(animator->calls[1].id, AnimString::RUN);
  s->ChangeAnim(AnimString::RUN);
  EXPECT_EQ(animator->calls.size(), 2u);  // the current one: nothing
  // Forcing skips the comparison with the current animation, so Run is reset and set again and the
  // count goes from 2 to 4.
  s->ForceChangeAnim(AnimString::RUN);
  ASSERT_EQ(animator->calls.size(), 4u);
  EXPECT_EQ(animator->calls[2].kind, AnimatorCall::Kind::ResetTrigger);
  EXPECT_EQ(animator->calls[3].kind, AnimatorCall::Kind::SetTrigger);
  // While changes are barred, ChangeAnim is ignored and the current animation stays Run.
  // ForceChangeAnim goes past this bar as well.
  s->SetChangable(false);
  s->ChangeAnim(AnimString::DIE);
  EXPECT_EQ(s->curAnim, AnimString::RUN);
  s->ForceChangeAnim(AnimString::DIE);
  EXPECT_EQ(s->curAnim, AnimString::DIE);
  EXPECT_TRUE(animator->GetTrigger(AnimString::DIE));
  // The reset of the old trigger matters here: without it Run would still be set next to Die.
  EXPECT_FALSE(animator->GetTrigger(AnimString::RUN));
}

TEST_F(Components, ProgressBarProClampsAndEachBarFillsItsOwnMaterialCopy) {
  // Both bars are given this one material. Writing the fill into it directly would move every bar
  // that uses it.
  Material* shared = Material::Create("BarFill", "UI/Progress");
  auto bar = [&](const char* name) {
    GameObject* go = GameObject::Create(name);
    // Inactive until the image, the material and the fill are assigned. Showing the bar makes its
    // copy and writes the first fill of 0.25.
    go->SetActive(false);
    auto* image = go->AddComponent<Image>();
    image->material = shared;
    auto* b = go->AddComponent<ProgressBarPro>();
    b->image = image;
    b->fillAmount = 0.25f;
    go->SetActive(true);
    return b;
  };
  ProgressBarPro* one = bar("One");
  ProgressBarPro* two = bar("Two");
  ASSERT_TRUE(one->mat);
  EXPECT_NE(one->mat.get(), shared);
  // The copy also has to replace the image's material, or the changes would be made to a material
  // that isn't drawn.
  EXPECT_EQ(one->image->material.get(), one->mat.get());
  EXPECT_FLOAT_EQ(one->mat->GetFloat("_Float"), 0.25f);

  // The fill is limited to 0 up to 1, both in the value read back and in the material, so 1.7
  // becomes 1 and -0.2 becomes 0.
  one->SetFillAmount(1.7f);
  EXPECT_EQ(one->FillAmount(), 1.0f);
  EXPECT_EQ(one->mat->GetFloat("_Float"), 1.0f);
  two->SetFillAmount(-0.2f);
  EXPECT_EQ(two->FillAmount(), 0.0f);
  EXPECT_EQ(two->mat->GetFloat("_Float"), 0.0f);
  // Emptying the second bar has left the first at 1, and the shared material never got the
  // property at all.
  EXPECT_EQ(one->mat->GetFloat("_Float"), 1.0f);
  EXPECT_FALSE(shared->HasProperty("_Float"));
}

TEST_F(Components, SpriteAtlasUserPicksItsSpriteByName) {
  SpriteAtlas* atlas = SpriteAtlas::Create("Icons");
  atlas->Add(Sprite::Named("gold"));
  atlas->Add(Sprite::Named("life"));
  GameObject* go = GameObject::Create("Icon");
  go->SetActive(false);
  auto* image = go->AddComponent<Image>();
  image->sprite = "gold";
  auto* user = go->AddComponent<SpriteAtlasUser>();
  // Takes the name from the sprite the image has now, "gold".
  user->Reset();  // authoring: the image and its sprite's name
  EXPECT_EQ(user->name, "gold");
  user->spriteAtlas = atlas;
  // The name is changed before the object is shown. Enabling then looks up "life" in the atlas and
  // puts it on the image in place of "gold".
  user->name = "life";
  go->SetActive(true);
  EXPECT_EQ(image->sprite, "life");
  user->UpdateName();
  EXPECT_EQ(user->name, "life");
}

TEST_F(Components, TriggerUltimateFiresOnceOrOnEveryTaggedContact) {
  GameObject* player = GameObject::Create("Player");
  player->tag = "Player";
  auto* playerCol = player->AddComponent<BoxCollider>();
  GameObject* other = GameObject::Create("Rock");
  auto* otherCol = other->AddComponent<BoxCollider>();

  // Builds an armed zone for the tag "Player". These zones have no collider at first, so the first
  // part calls OnTriggerEnter directly.
  auto zone = [](bool multi) {
    GameObject* go = GameObject::Create("Zone");
    auto* t = go->AddComponent<TriggerUltimate>();
    t->isMultiTrigger = multi;
    t->colTag = "Player";
    return t;
  };
  TriggerUltimate* single = zone(false);
  TriggerUltimate* multi = zone(true);
  int singleFired = 0, multiFired = 0;
  single->triggerEvent.Add([&] { ++singleFired; });
  multi->triggerEvent.Add([&] { ++multiFired; });

  // A contact with the wrong tag doesn't use up the single shot.
  single->OnTriggerEnter(otherCol);  // wrong tag: stays armed
  EXPECT_FALSE(single->isTrigger);
  for (int i = 0; i < 3; ++i) {
    single->OnTriggerEnter(playerCol);
    multi->OnTriggerEnter(playerCol);
  }
  EXPECT_EQ(singleFired, 1);
  // In the component isTrigger means that the single shot has been fired. A zone with
  // isMultiTrigger leaves it false and fires for all three contacts.
  EXPECT_TRUE(single->isTrigger);
  EXPECT_EQ(multiFired, 3);
  EXPECT_FALSE(multi->isTrigger);

  // Through the physics step: the zone is a trigger box the player walks into.
  TriggerUltimate* placed = zone(false);
  auto* box = placed->gameObject()->AddComponent<BoxCollider>();
  // This isTrigger belongs to the collider and only makes the box a trigger volume. It has nothing
  // to do with the component's field of the same name.
  box->isTrigger = true;
  placed->transform()->SetPosition({10, 0, 0});
  player->transform()->SetPosition({5, 0, 0});
  int placedFired = 0;
  placed->triggerEvent.Add([&] { ++placedFired; });
  // Frames with the boxes 5 units apart come first, so the event that follows is caused by the
  // move and not by where the objects were placed.
  h.RunFrames(3);
  EXPECT_EQ(placedFired, 0);
  // Now 0.2 from the zone's centre, so the boxes overlap. Staying inside for several frames still
  // gives one event.
  player->transform()->SetPosition({10.2f, 0, 0});
  h.RunFor(0.1);
  EXPECT_EQ(placedFired, 1);
}

TEST_F(Components, BezierPathIsEvaluatedByDeCasteljauAndDrawnAsDebugLines) {
  auto point = [](Vector3 p) {
    GameObject* go = GameObject::Create("P");
    go->transform()->SetPosition(p);
    return go->transform();
  };
  GameObject* go = GameObject::Create("Path");
  auto* piece = go->AddComponent<CubeizerPoint>();
  piece->StartPoint = point({0, 0, 0});
  piece->controlPointStart = point({0, 2, 0});
  piece->controlPointEnd = point({4, 2, 0});
  piece->endPoint = point({4, 0, 0});
  // The list of lines is shared, so it is emptied first. The indices below count from the first
  // line this piece draws.
  DebugDraw::Clear();
  // Drawing also hands the four points to DrawCubeizer, whose static function takes only the
  // parameter t. It has to run before the curve is evaluated below.
  piece->OnDrawGizmos();

  EXPECT_EQ(DrawCubeizer::DeCasteljausAlgorithm(0.0f), (Vector3{0, 0, 0}));
  EXPECT_EQ(DrawCubeizer::DeCasteljausAlgorithm(1.0f), (Vector3{4, 0, 0}));
  // For x this is (0 + 0 + 12 + 4) / 8 = 2, and for y (0 + 6 + 6 + 0) / 8 = 1.5.
  const Vector3 mid = DrawCubeizer::DeCasteljausAlgorithm(0.5f);  // (A + 3B + 3C + D) / 8
  EXPECT_FLOAT_EQ(mid.x, 2.0f);
  EXPECT_FLOAT_EQ(mid.y, 1.5f);

  const auto& lines = DebugDraw::Lines();
  ASSERT_EQ(lines.size(), 52u);
  EXPECT_EQ(lines[0].start, (Vector3{0, 0, 0}));
  EXPECT_EQ(lines[49].end, (Vector3{4, 0, 0}));
  EXPECT_EQ(lines[49].color.b, 1.0f);  // white pieces, then the two green handles
  EXPECT_EQ(lines[50].color.b, 0.0f);
  EXPECT_EQ(lines[50].end, (Vector3{0, 2, 0}));
  EXPECT_EQ(lines[51].start, (Vector3{4, 2, 0}));

  std::vector<Vector3> path{{9, 9, 9}};
  // Appends to the list and keeps what is there, such as the 9, 9, 9. The start and the two
  // control points are added; the end point is not.
  piece->GetPathPoint(path);
  EXPECT_EQ(path, (std::vector<Vector3>{{9, 9, 9}, {0, 0, 0}, {0, 2, 0}, {4, 2, 0}}));
  // The order differs from GetPathPoint: the end point comes first, then the two control points,
  // and the start is left out.
  EXPECT_EQ(piece->GetPath(), (std::vector<Vector3>{{4, 0, 0}, {0, 2, 0}, {4, 2, 0}}));
}

TEST_F(Components, AutoDestroyCompDestroysAfterItsRealTimeDelayEvenWhenTheTargetIsGone) {
  // With a time scale of 0 a delay on scaled time would never end, so the object could not be gone
  // after 1.1 s.
  Time::timeScale = 0.0f;  // a paused game still counts real time
  GameObject* fx = GameObject::Create("Fx");
  fx->SetActive(false);
  auto* c = fx->AddComponent<AutoDestroyComp>();
  c->target = fx;
  c->delayTime = 1.0f;
  fx->SetActive(true);
  // A Ref turns false when its object is destroyed, while the plain pointer would still hold the
  // old address.
  Ref<GameObject> ref(fx);
  h.RunFor(0.9);
  EXPECT_TRUE(ref);
  h.RunFor(0.2);
  EXPECT_FALSE(ref);

  GameObject* early = GameObject::Create("Early");
  early->SetActive(false);
  auto* d = early->AddComponent<AutoDestroyComp>();
  d->target = early;
  d->delayTime = 0.5f;
  early->SetActive(true);
  // The target goes before its 0.5 s are over. The time that runs afterwards passes the moment of
  // the planned destroy, which must cope with a target that no longer exists.
  Object::DestroyImmediate(early);
  h.RunFor(1.0);  // nothing left to destroy, nothing breaks
  Time::timeScale = 1.0f;
}

TEST_F(Components, AutoPlayersStartWhenShownAndStopWhenHidden) {
  GameObject* go = GameObject::Create("Panel");
  go->SetActive(false);
  auto* legacy = go->AddComponent<Animation>();
  // Turned off, so that only AutoPlayDefaultAnimation can be what starts the clip.
  legacy->playAutomatically = false;
  legacy->clip = AnimationClip::Create("pop", 1.0f);
  // The clip is also added under a name, because the check below asks for it by that name.
  legacy->AddClip(legacy->clip.get(), "pop");
  auto* tween = go->AddComponent<TweenAnimation>();
  tween->animationType = TweenAnimation::Kind::Scale;
  tween->endValueV3 = {2, 2, 2};
  auto* autoAnim = go->AddComponent<AutoPlayDefaultAnimation>();
  autoAnim->anim = legacy;
  auto* autoTween = go->AddComponent<AutoplayTween>();
  autoTween->anim = tween;
  // Both players have their targets by now. Showing the panel is what starts the clip and the
  // tween, with no call from the test.
  go->SetActive(true);
  EXPECT_TRUE(legacy->IsPlaying("pop"));
  EXPECT_TRUE(tween->IsPlaying());
  go->SetActive(false);
  EXPECT_FALSE(tween->IsPlaying());
}

}  // namespace
