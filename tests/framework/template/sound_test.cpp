// The template sound manager: one-shot gaps, pooled channels, leveled sounds, decibel volumes,
// music fades and cross-fades, sounds without a clip.
#include <gtest/gtest.h>

#include "framework/template/SoundManager.h"
#include "support/Harness.h"

using namespace engine;
using namespace Plugins::Marrowick::Scripts::Sound;

namespace {

// Plays sounds through the template manager and checks the outcome in AudioLog, in the mixer's
// exposed parameters and in the size of the channel pool. MakeSound builds the entries that the
// Sounds fixture loads, together with a mixer of three groups and a seven-level sound, before it
// initialises the manager. Each test then issues play or volume calls and runs frames so that
// clips end and fades advance.
Sound MakeSound(std::string name, AudioClip* clip, SoundType type = SoundType::SFX, float volume = 1.0f) {
  Sound s;
  s.name = std::move(name);
  s.clip = clip;
  s.soundType = type;
  s.volume = volume;
  return s;
}

struct Sounds : ::testing::Test {
  velorim::test::Harness h{EngineOptions{.step = 0.05}};
  SoundManager* sm = nullptr;
  AudioMixer* mixer = nullptr;
  void SetUp() override {
    sm = SoundManager::Ins();
    mixer = AudioMixer::Create("Main");
    // The volume tests read these parameters back by name, so they have to be exposed on the mixer
    // first.
    for (const char* p : {"MasterVolume", "SFXVolume", "MusicVolume"}) mixer->ExposeParameter(p);
    sm->masterMixer = mixer->AddGroup("Master");
    sm->sfxMixer = mixer->AddGroup("SFX");
    sm->musicMixer = mixer->AddGroup("Music");
    // The list holds "hit" twice with different clips, a quieter "m1", and "silent" with no clip,
    // each used by a test below.
    sm->sounds = {MakeSound("hit", AudioClip::Create("hit", 0.3f)),
                  MakeSound("m1", AudioClip::Create("m1", 60.0f), SoundType::Music, 0.8f),
                  MakeSound("m2", AudioClip::Create("m2", 60.0f), SoundType::Music), MakeSound("silent", nullptr),
                  MakeSound("hit", AudioClip::Create("other", 1.0f))};
    LeveledSound combo;
    combo.baseName = "combo";
    // Index 0 holds level 1, so the clips are named combo1 to combo7.
    for (int i = 0; i < 7; ++i)
      combo.levelClips[static_cast<size_t>(i)] = AudioClip::Create("combo" + std::to_string(i + 1), 0.2f);
    sm->leveledSounds = {combo};
    // Called last, once the mixer groups and both sound lists are in place.
    sm->InitializeSoundSystem();
  }
  // Counts by clip name, not by sound name, which is how the two "hit" entries can be told apart.
  size_t Plays(const char* clip) const { return AudioLog::Get().PlaysOf(clip).size(); }
};

TEST_F(Sounds, OneShotGapsPerName) {
  struct Case {
    double gap;
    float minDelay;
    size_t plays;
  };
  // A minimum delay of -1 selects the manager's own gap, which swallows a repeat after 0.05 s and
  // lets one through after 0.15 s. A delay of 0 turns the gap off.
  for (const Case& c : {Case{0.05, -1, 1}, Case{0.15, -1, 2}, Case{0.05, 0, 2}}) {
    AudioLog::Get().Clear();
    // Forgets the last play times, so the previous case cannot suppress the first play of this
    // one.
    sm->soundLastPlayTime.clear();
    sm->PlayOneShot("hit", 1, c.minDelay);
    h.RunFor(c.gap);
    sm->PlayOneShot("hit", 1, c.minDelay);
    EXPECT_EQ(Plays("hit"), c.plays) << c.gap << " " << c.minDelay;
    h.RunFor(0.5);
  }
  EXPECT_EQ(Plays("other"), 0u);  // the first sound of a name wins
}

TEST_F(Sounds, ABurstGrowsThePoolAndChannelsComeBack) {
  // The pool starts with 20 channels, so 25 plays at once empty it and add five more. The clip
  // lasts 0.3 s, and after 0.5 s all 25 are back, the added ones included.
  for (int i = 0; i < 25; ++i) sm->PlayOneShot("hit", 0.5f, 0);
  EXPECT_TRUE(sm->audioSourcePool.empty());
  EXPECT_EQ(AudioLog::Get().plays.back().volume, 0.5f);
  h.RunFor(0.5);
  EXPECT_EQ(sm->audioSourcePool.size(), 25u);
}

TEST_F(Sounds, LevelsByIntensityAndByNumber) {
  // Intensity is clamped to 0..1 and spread over levels 1 to 7. Both inner values are ties: 0.25 *
  // 6 = 1.5 goes to 2 and 0.75 * 6 = 4.5 goes to 4, so halves round to even before 1 is added.
  for (auto [intensity, level] : {std::pair{0.0f, 1}, {-3.0f, 1}, {0.25f, 3}, {0.75f, 5}, {1.0f, 7}, {4.0f, 7}})
    EXPECT_EQ(SoundManager::LevelOfIntensity(intensity), level) << intensity;
  // Levels are clamped as well: 0 plays the first clip and 9 the seventh.
  sm->PlayLeveledSound("combo", 0);
  sm->PlayLeveledSound("combo", 1);
  sm->PlayLeveledSound("combo", 9);
  sm->PlayLeveledSoundByIntensity("combo", 0.25f);
  EXPECT_EQ(Plays("combo1"), 2u);
  EXPECT_EQ(Plays("combo7"), 1u);
  EXPECT_EQ(Plays("combo3"), 1u);
  sm->PlayLeveledSound("unknown", 3);
}

TEST_F(Sounds, VolumesInDecibels) {
  float db = 0;
  sm->SetVolumeForType(SoundType::SFX, 0.5f);
  ASSERT_TRUE(mixer->GetFloat("SFXVolume", db));
  // 20 * log10(0.5) is about -6.02. Zero has no finite logarithm, so silence is pinned to -80 dB
  // below.
  EXPECT_NEAR(db, -6.02f, 0.01f);
  sm->SetVolumeForType(SoundType::SFX, 0.0f);
  mixer->GetFloat("SFXVolume", db);
  EXPECT_FLOAT_EQ(db, -80.0f);
  sm->SetVolumeForType(SoundType::SFX, 2.0f);
  mixer->GetFloat("SFXVolume", db);
  EXPECT_FLOAT_EQ(db, 0.0f);
  // The stored volume is the clamped 1, not the 2 that was passed in.
  EXPECT_FLOAT_EQ(sm->sfxVolume, 1.0f);
  sm->SetMasterVolume(0.5f);
  mixer->GetFloat("MasterVolume", db);
  EXPECT_NEAR(db, -6.02f, 0.01f);
  sm->SetVolumeForType(static_cast<SoundType>(9), 0.1f);  // unknown: nothing
}

TEST_F(Sounds, MusicFadesInAndCrossFadesSwappingChannels) {
  sm->PlayBackgroundMusic("m1", 1.0f);
  // Kept as a raw pointer because `currentMusicSource` refers to the other channel after the
  // cross-fade.
  AudioSource* first = sm->currentMusicSource.get();
  h.RunFor(1.2);
  // The fade ends at the sound's own volume, 0.8, rather than at full volume.
  EXPECT_FLOAT_EQ(first->volume, 0.8f);
  EXPECT_EQ(sm->currentMusicName, "m1");
  size_t before = AudioLog::Get().plays.size();
  sm->PlayBackgroundMusic("m1");  // playing: nothing
  EXPECT_EQ(AudioLog::Get().plays.size(), before);

  sm->PlayBackgroundMusic("m2", 1.0f);
  h.RunFor(0.5);
  // Half a second into the one-second fade the old channel must lie strictly between silence and
  // its full 0.8.
  EXPECT_GT(first->volume, 0.0f);
  EXPECT_LT(first->volume, 0.8f);
  h.RunFor(0.7);
  EXPECT_NE(sm->currentMusicSource.get(), first);  // roles swapped
  EXPECT_FALSE(first->isPlaying());
  EXPECT_FLOAT_EQ(first->volume, 0.8f);  // given back its volume
  EXPECT_EQ(sm->currentMusicName, "m2");

  sm->StopBackgroundMusic(0.5f);
  // The name is cleared at once, while the channel still needs its 0.5 s to fade out.
  EXPECT_EQ(sm->currentMusicName, "");
  h.RunFor(0.7);
  EXPECT_FALSE(sm->IsBackgroundMusicPlaying());
}

TEST_F(Sounds, ASoundWithoutAClipIsSkippedAndLogged) {
  LogCapture log;
  sm->PlayOneShot("silent");
  sm->Play("silent");
  sm->PlayBackgroundMusic("silent");
  sm->PlayOneShot("nobody");
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
  EXPECT_TRUE(AudioLog::Get().plays.empty());
  // None of the four calls took a channel, so the pool still has its initial 20.
  EXPECT_EQ(sm->audioSourcePool.size(), 20u);
}

}  // namespace
