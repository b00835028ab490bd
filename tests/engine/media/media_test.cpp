/*
 * Exercises sound, haptics, animation, particles and rendering data without a device, by reading
 * state and logs that the engine keeps. A Harness starts each test and RunFor moves its clock, so
 * lengths and delays are checked by stepping to just before and just after the expected moment.
 * Plays and vibrations are read back from AudioLog and HapticsLog. Components that start on their
 * own are configured while disabled or on an inactive object, and are then switched on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/media/Animator.h"
#include "engine/media/Audio.h"
#include "engine/media/AudioListener.h"
#include "engine/media/Haptics.h"
#include "engine/media/Particles.h"
#include "engine/media/Rendering.h"
#include "support/Harness.h"

namespace {

using namespace engine;

// The object is active when the component is added, so settings made on the result come after its
// start. Tests that need them earlier build an inactive object by hand.
template <class T>
T* Make(const char* name) {
  return GameObject::Create(name)->AddComponent<T>();
}

TEST(Audio, OneShotRecordsItsTimeAndVolumeAndPlaysForItsLength) {
  velorim::test::Harness h;
  auto* src = Make<AudioSource>("Sfx");
  src->volume = 0.5f;
  AudioClip* click = AudioClip::Create("click", 0.3f);
  h.RunFor(1.0);
  // Taken right before the plays with no frame run in between, so the logged time can be compared
  // exactly.
  double at = Time::unscaledTime;
  src->PlayOneShot(click, 0.8f);
  src->PlayOneShot(click);  // overlaps the first
  auto plays = AudioLog::Get().PlaysOf("click");
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_DOUBLE_EQ(plays[0].time, at);
  // The source volume 0.5 times the shot's 0.8 gives 0.4; the second shot has no scale of its own
  // and stays at 0.5.
  EXPECT_FLOAT_EQ(plays[0].volume, 0.4f);
  EXPECT_FLOAT_EQ(plays[1].volume, 0.5f);
  EXPECT_TRUE(plays[0].oneShot);
  EXPECT_EQ(plays[0].source, "Sfx");

  Time::timeScale = 0.0f;  // audio keeps unscaled time
  EXPECT_TRUE(src->isPlaying());
  // The clip lasts 0.3 s: after 0.25 s it still sounds, and after 0.35 s in total it has ended,
  // although scaled time stood still.
  h.RunFor(0.25);
  EXPECT_TRUE(src->isPlaying());
  h.RunFor(0.1);
  EXPECT_FALSE(src->isPlaying());
  Time::timeScale = 1.0f;
}

TEST(Audio, TheListenerScalesWhatIsHeardAndItsPauseHoldsIt) {
  {
    // The inner block ends this harness before the next one starts, so the checks after it see a
    // new engine.
    velorim::test::Harness h;
    auto* src = Make<AudioSource>("Sfx");
    src->volume = 0.5f;
    AudioClip* click = AudioClip::Create("click", 0.3f);
    AudioListener::SetVolume(0.5f);
    AudioListener::SetPause(true);
    src->PlayOneShot(click);
    EXPECT_TRUE(src->isPlaying()) << "a paused listener leaves the source's clock alone";
    AudioListener::SetVolume(7.0f);  // clamped
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    AudioListener::SetVolume(std::nanf(""));  // ignored
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    AudioListener::SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    AudioListener::SetVolume(1.0f);
    AudioListener::SetPause(false);
    src->PlayOneShot(click);
    auto plays = AudioLog::Get().PlaysOf("click");
    ASSERT_EQ(plays.size(), 2u);
    // The log holds the volume as it was at the moment of the play, 0.5 times the listener's 0.5,
    // untouched by the later volume changes.
    EXPECT_FLOAT_EQ(plays[0].volume, 0.25f);
    EXPECT_TRUE(plays[0].paused);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.5f);
    EXPECT_FALSE(plays[1].paused);
    // Left paused on purpose: the next harness has to start unpaused all the same.
    AudioListener::SetPause(true);
  }
  velorim::test::Harness fresh;  // a new engine: full volume, not paused
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_FALSE(AudioListener::pause());
}

TEST(Audio, DisabledSourcesPlayNothingAndStopEndsTheSound) {
  velorim::test::Harness h;
  auto* src = Make<AudioSource>("Music");
  src->clip = AudioClip::Create("bgm", 10.0f);
  src->loop = true;
  src->SetEnabled(false);
  LogCapture log;
  src->Play();
  src->PlayOneShot(src->clip);
  EXPECT_TRUE(AudioLog::Get().plays.empty());
  // Play and PlayOneShot are each turned down with one warning, and neither reaches the log.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);

  // Enabling starts the clip without a call to Play, so this is the first entry in the log.
  src->SetEnabled(true);  // play on awake
  ASSERT_EQ(AudioLog::Get().plays.size(), 1u);
  EXPECT_TRUE(AudioLog::Get().plays[0].loop);
  // Three times the 10 s length of the clip, so it can still be playing only because it loops.
  h.RunFor(30.0);
  EXPECT_TRUE(src->isPlaying());
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
}

TEST(Audio, MixerExposesParametersInDecibels) {
  velorim::test::Harness h;
  AudioMixer* mixer = AudioMixer::Create("Main");
  mixer->AddGroup("Master/SFX");
  mixer->AddGroup("Master/Music");
  mixer->ExposeParameter("SfxVolume", 0.0f);
  // Starts at a value that neither read expects, so GetFloat has to write it.
  float db = 1;
  EXPECT_TRUE(mixer->SetFloat("SfxVolume", -80.0f));
  EXPECT_TRUE(mixer->GetFloat("SfxVolume", db));
  EXPECT_FLOAT_EQ(db, -80.0f);
  // Clearing drops the -80 that was set and returns to the 0 dB given when the parameter was
  // exposed.
  EXPECT_TRUE(mixer->ClearFloat("SfxVolume"));
  EXPECT_TRUE(mixer->GetFloat("SfxVolume", db));
  EXPECT_FLOAT_EQ(db, 0.0f);
  // A name that was not exposed is refused rather than created.
  EXPECT_FALSE(mixer->SetFloat("Nope", 1.0f));
  EXPECT_EQ(mixer->FindMatchingGroups("SFX").size(), 1u);
}

TEST(Haptics, RequestsAreRecordedInOrder) {
  velorim::test::Harness h;
  Haptics::Play(HapticTypes::MediumImpact);
  Haptics::Play(HapticTypes::LightImpact);
  Vibrator::Vibrate({0, 50, 20, 50}, -1);
  // Haptics and vibrator requests are kept in separate lists; one Vibrate call makes one entry
  // that holds its whole pattern.
  const auto& log = HapticsLog::Get();
  ASSERT_EQ(log.haptics.size(), 2u);
  EXPECT_EQ(log.haptics[0].kind, HapticTypes::MediumImpact);
  EXPECT_EQ(log.Count(HapticTypes::LightImpact), 1);
  ASSERT_EQ(log.vibrator.size(), 1u);
  EXPECT_EQ(log.vibrator[0].pattern.size(), 4u);
}

TEST(AnimatorTest, ParametersByNameAndIdAndStateDiscardedOnDisable) {
  velorim::test::Harness h;
  EXPECT_EQ(Animator::StringToHash("Run"), Animator::StringToHash("Run"));
  EXPECT_NE(Animator::StringToHash("IDLE"), Animator::StringToHash("RUN"));
  EXPECT_NE(Animator::StringToHash("RUN"), Animator::StringToHash("SEAT"));

  auto* anim = Make<Animator>("Hero");
  auto* ctrl = RuntimeAnimatorController::Create("Hero");
  // The add calls can be chained, and parameters have to be declared here before the animator
  // accepts them.
  ctrl->AddParameter("Run", AnimatorControllerParameterType::Trigger)
      .AddParameter("Idle", AnimatorControllerParameterType::Trigger)
      .AddParameter("Speed", AnimatorControllerParameterType::Float)
      .AddClip("Run", 0.8f, true);
  anim->runtimeAnimatorController = ctrl;

  // Set by name and read by hash: both ways reach the same parameter.
  anim->SetTrigger("Run");
  EXPECT_TRUE(anim->GetTrigger(Animator::StringToHash("Run")));
  anim->ResetTrigger(Animator::StringToHash("Run"));
  EXPECT_FALSE(anim->GetTrigger(Animator::StringToHash("Run")));
  anim->SetFloat("Speed", 2.5f);
  EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 2.5f);

  LogCapture log;
  anim->SetBool("Speed", true);  // wrong kind
  anim->SetTrigger("Jump");      // not declared
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  // The refused SetBool has not disturbed the 2.5 stored under that name.
  EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 2.5f);

  int triggers = 0;
  for (const auto& p : anim->parameters())
    if (p.type == AnimatorControllerParameterType::Trigger) ++triggers;
  EXPECT_EQ(triggers, 2);
  EXPECT_FLOAT_EQ(ctrl->animationClips[0]->length, 0.8f);

  anim->SetTrigger("Idle");
  // Disabling throws the parameter state away and enabling starts over, so the pending Idle
  // trigger is gone and Speed falls from 2.5 back to 0.
  anim->SetEnabled(false);
  anim->SetEnabled(true);
  EXPECT_FALSE(anim->GetTrigger(Animator::StringToHash("Idle")));
  EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 0.0f);
}

TEST(AnimationTest, LegacyClipPlaysForItsLengthInScaledTime) {
  velorim::test::Harness h;
  auto* go = GameObject::Create("Pop");
  // Kept inactive until the clip is assigned, since activation is what starts it.
  go->SetActive(false);
  auto* anim = go->AddComponent<Animation>();
  anim->clip = AnimationClip::Create("pop", 0.5f);
  anim->AddClip(anim->clip, "pop");
  go->SetActive(true);  // plays automatically
  EXPECT_TRUE(anim->IsPlaying("pop"));
  h.RunFor(0.55);
  EXPECT_FALSE(anim->isPlaying());
  // An unknown clip name is reported through the result.
  EXPECT_FALSE(anim->Play("missing"));
}

TEST(Particles, SystemPlaysForDurationAndLifetime) {
  velorim::test::Harness h;
  auto* go = GameObject::Create("Spark");
  go->SetActive(false);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->main.loop = false;
  ps->main.duration = 1.0f;
  ps->main.startLifetime = 0.5f;
  // Without this the activation below would start the system, and the idle check after it would
  // fail.
  ps->main.playOnAwake = false;
  go->SetActive(true);
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  // Emission ends at 1.0 s, but a particle born then lives until 1.5 s. At 1.2 s the system is
  // therefore playing without emitting, and at 1.55 s it is finished.
  h.RunFor(1.2);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());  // the last particles still live
  h.RunFor(0.35);
  EXPECT_FALSE(ps->isPlaying());

  ps->Play();
  // Clearing removes the live particles as well, so the system ends at once instead of waiting out
  // their 0.5 s.
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(ps->isPlaying());
  // Counts starts, so stopping early does not take the second one back.
  EXPECT_EQ(ps->playCount, 2);
}

TEST(Particles, UiBurstReportsEachArrivalThenTheEnd) {
  velorim::test::Harness h;
  auto* burst = Make<UIParticleBurst>("GoldNoff");
  burst->count = 3;
  burst->arrivalDelay = 0.2f;
  burst->arrivalInterval = 0.1f;
  burst->duration = 0.6f;
  std::vector<std::pair<std::string, double>> events;
  double start = Time::time;
  // Arrival i is due at 0.2 + i * 0.1 s after the start, and the end at the 0.6 s duration, not
  // straight after the last arrival.
  burst->onParticleArrived.Add([&](int i) { events.push_back({"arrive" + std::to_string(i), Time::time - start}); });
  burst->onBurstEnd.Add([&] { events.push_back({"end", Time::time - start}); });
  burst->Play();
  h.RunFor(1.0);
  ASSERT_EQ(events.size(), 4u);
  const std::pair<const char*, double> expected[] = {
      {"arrive0", 0.2}, {"arrive1", 0.3}, {"arrive2", 0.4}, {"end", 0.6}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i].first, expected[i].first);
    EXPECT_GE(events[i].second, expected[i].second - 1e-6);
    // Events fire on frames, so they may come up to two frames of 1/60 s late; the lower bound
    // allows just for rounding.
    EXPECT_LT(events[i].second, expected[i].second + 2.0 / 60);
  }
  EXPECT_FALSE(burst->isPlaying());

  // Stopped in the middle: no further arrivals and no end.
  events.clear();
  burst->Play();
  // Between the arrivals due at 0.2 s and 0.3 s, so one event has been recorded when Stop is
  // called.
  h.RunFor(0.25);
  burst->Stop();
  h.RunFor(1.0);
  EXPECT_EQ(events.size(), 1u);
}

TEST(RenderingData, RendererCopiesMaterialsOnceAndLeavesTheSharedOne) {
  velorim::test::Harness h;
  Material* shared = Material::Create("Board");
  shared->SetFloat("_Float", 0.25f);
  shared->setColor(Color::red());
  auto* a = Make<MeshRenderer>("A");
  auto* b = Make<MeshRenderer>("B");
  a->setSharedMaterial(shared);
  b->setSharedMaterial(shared);

  // The first call to material() makes a copy for this renderer, and later calls return that same
  // copy. Changes through it stay off the shared material, which B still uses.
  Material* own = a->material();
  EXPECT_NE(own, shared);
  EXPECT_EQ(a->material(), own);
  EXPECT_EQ(own->name, "Board (Instance)");
  EXPECT_FLOAT_EQ(own->GetFloat("_Float"), 0.25f);
  own->SetFloat("_Float", 1.0f);
  EXPECT_FLOAT_EQ(shared->GetFloat("_Float"), 0.25f);
  EXPECT_EQ(b->sharedMaterial(), shared);
  // The id from PropertyToID reaches the same value as the name does.
  EXPECT_EQ(own->GetFloat(Shader::PropertyToID("_Float")), 1.0f);
  EXPECT_FALSE(own->HasProperty("_Other"));
  EXPECT_EQ(own->color(), Color::red());

  Shader::SetGlobalFloat("_Fade", 0.5f);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Fade"), 0.5f);
}

TEST(RenderingData, TexturePixelsAndReadBackFromARenderTexture) {
  velorim::test::Harness h;
  Texture2D* tex = Texture2D::Create(4, 2);
  tex->SetPixel(3, 1, Color::blue());
  // Writing and reading differ outside the 4 by 2 area: a write is dropped, while a read of (10,
  // 5) is clamped to (3, 1).
  tex->SetPixel(9, 9, Color::red());  // outside: ignored
  EXPECT_EQ(tex->GetPixel(3, 1), Color::blue());
  EXPECT_EQ(tex->GetPixel(10, 5), Color::blue());  // clamped to the edge

  RenderTexture* rt = RenderTexture::Create(2, 2);
  // ReadPixels takes its pixels from the active render texture, so this has to come before it.
  RenderTexture::SetActive(rt);
  // Pixels are stored row by row: x 1, y 1 at width 2 is index 1 * 2 + 1 = 3.
  rt->pixels[3] = Color::green();  // (1, 1)
  tex->ReadPixels(Rect(0, 0, 2, 2), 0, 0);
  EXPECT_EQ(tex->GetPixel(1, 1), Color::green());
  // The active texture is shared state, so it is released once the read is done.
  RenderTexture::SetActive(nullptr);

  tex->isReadable = false;
  LogCapture log;
  // An unreadable texture answers with the clear colour and logs one error instead of returning
  // its pixels.
  EXPECT_EQ(tex->GetPixel(0, 0), Color::clear());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);

  Mesh* quad = Mesh::Create("quad");
  quad->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  quad->triangles = {0, 1, 2};
  quad->RecalculateNormals();
  // The edges (1, 0, 0) and (0, 1, 0) have the cross product (0, 0, 1), so this vertex order gives
  // a normal along +z.
  EXPECT_FLOAT_EQ(quad->normals[0].z, 1.0f);
  EXPECT_FLOAT_EQ(quad->boundsSize().x, 1.0f);
}

}  // namespace
