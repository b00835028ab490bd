/*
 * Runs an AudioManager on the harness clock and judges it by what it leaves behind: starts in
 * AudioLog, vibrations in HapticsLog, and the state of its two sources. AudioFixture builds the
 * scene in a fixed order, save record first, then the manager with its sources, then the
 * AssetHolder that lets start-up finish. The throttle cases run as a table at two time scales,
 * while the later tests cover queue edges, switches and start-up. AudioLog and HapticsLog are
 * global, so several tests clear the play log after the fixture is built and before the requests
 * they measure.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/assets/Resources.h"
#include "framework/AssetHolder.h"
#include "framework/AudioManager.h"
#include "player/DataManager.h"
#include "support/Harness.h"

using namespace engine;

namespace {

constexpr double kStep = 0.002;  // fine frames, so that the 0.03 s interval is measured closely

struct Play {
  int type;
  double time;
};

// The harness is the first member, so it exists before the constructor body creates objects and is
// destroyed after the other members. The raw pointers own nothing.
struct AudioFixture {
  velorim::test::Harness h{EngineOptions{.step = kStep}};
  AudioManager* am = nullptr;
  AudioSource* sound = nullptr;
  AudioSource* music = nullptr;
  std::map<std::string, int> typeOfClip;

  DataManager* data = nullptr;

  // With withHolder false the manager is active but its start-up is still waiting, which lets a
  // test change the save record or make early requests before calling AddHolder.
  explicit AudioFixture(bool withHolder = true) {
    Resources::SetRoot(VELORIM_ASSETS_DIR);
    GameObject* d = GameObject::Create("DataManager");
    d->SetActive(false);
    data = d->AddComponent<DataManager>();
    data->SetEnabled(false);  // registered, but it never loads: the record is set here
    data->gameData.INit();
    d->SetActive(true);
    AudioClipSO* table = Resources::Load<AudioClipSO>("framework/AudioClipSO");
    // The index in soundDatas is the SoundType value, so this map turns a logged clip name back
    // into the requested type. It relies on clip names being unique in the table.
    for (size_t i = 0; table && i < table->soundDatas.size(); ++i)
      typeOfClip[table->soundDatas[i].clip->name] = static_cast<int>(i);
    GameObject* g = GameObject::Create("AudioManager");
    // Inactive until both sources are assigned, so that activation finds the manager fully wired.
    g->SetActive(false);
    am = g->AddComponent<AudioManager>();
    sound = GameObject::Create("Sound", g->transform())->AddComponent<AudioSource>();
    sound->playOnAwake = false;
    music = GameObject::Create("Music", g->transform())->AddComponent<AudioSource>();
    music->clip = table->musicDatas[0].clip;
    music->loop = true;
    am->SoundAudioSource = sound;
    am->MusicAudioSource = music;
    g->SetActive(true);
    if (withHolder) AddHolder();
  }
  void AddHolder() {
    GameObject::Create("AssetHolder")->AddComponent<AssetHolder>();
    h.RunFrames(1);  // the start-up routine finds it
  }
  // Keeps only starts from the object named "Sound", so music never counts as an effect. A clip
  // name that was not in the table makes at() throw.
  std::vector<Play> Plays() const {
    std::vector<Play> out;
    for (const AudioPlay& p : AudioLog::Get().plays)
      if (p.source == "Sound") out.push_back({typeOfClip.at(p.clip), p.time});
    return out;
  }
  static std::vector<int> Types(const std::vector<Play>& plays) {
    std::vector<int> out;
    for (const Play& p : plays) out.push_back(p.type);
    return out;
  }
};

// ---- the throttle, frame by frame ----

struct ThrottleCase {
  const char* name;
  std::vector<std::vector<int>> requestsPerFrame;  // frame i: the requests made in it
  std::vector<int> played;
  bool backToBack;  // the queue never runs dry: starts follow each other at the interval
};

// Neighbouring entries differ, even at the wrap from 20 to 0, so a repeat filter that looks at the
// latest accepted type drops none of them.
std::vector<int> Range(int from, int to) {  // request i asks for type i % 21
  std::vector<int> out;
  for (int i = from; i < to; ++i) out.push_back(i % 21);
  return out;
}

const int kClick = static_cast<int>(SoundType::UIClick);
const int kMoney = static_cast<int>(SoundType::PopMoney);

std::vector<ThrottleCase> Cases() {
  std::vector<ThrottleCase> cases;
  // 10 clicks, one per 0.002 s frame: all within 0.02 s of the accepted first.
  cases.push_back({"ten clicks within the window", std::vector<std::vector<int>>(10, {kClick}), {kClick}, false});
  std::vector<std::vector<int>> alternating;
  std::vector<int> alternatingPlayed;
  // The last request comes after 23 frames, 0.046 s, while 24 starts need at least 23 x 0.03 =
  // 0.69 s. The queue therefore builds up, but at most 23 wait, fewer than the 32 the burst case
  // shows it can hold.
  for (int i = 0; i < 24; ++i) {
    alternating.push_back({i % 2 ? kMoney : kClick});
    alternatingPlayed.push_back(i % 2 ? kMoney : kClick);
  }
  cases.push_back({"click and money alternating every frame", alternating, alternatingPlayed, true});
  // 40 in one frame: the first starts at once, the next 7 are pushed out by the cap, 32 follow.
  std::vector<int> burstPlayed = Range(0, 1);
  // Type 0 leaves the queue at once, requests 1 to 32 fill it, and each of 33 to 39 then pushes
  // out the oldest one, so 1 to 7 are lost and 8 to 39 remain.
  for (int t : Range(8, 40)) burstPlayed.push_back(t);
  cases.push_back({"forty different in one frame", {Range(0, 40)}, burstPlayed, true});
  // Sixteen frames, of which only the first and the last carry a request; the empty ones just let
  // 15 x 0.002 = 0.03 s pass.
  std::vector<std::vector<int>> repeatLater(16);
  repeatLater[0] = {kClick};
  repeatLater[15] = {kClick};  // 0.03 s later: outside the window
  cases.push_back({"same click after the window", repeatLater, {kClick, kClick}, false});
  // A request is compared with the latest accepted one only: the second click and the second money
  // are dropped, but the last click follows a money and gets through.
  cases.push_back(
      {"the same click in one frame", {{kClick, kClick, kMoney, kMoney, kClick}}, {kClick, kMoney, kClick}, true});
  return cases;
}

class SoundThrottle : public ::testing::TestWithParam<float> {};

// Plays every case on a fresh fixture and checks the order of the starts as well as the gaps
// between them. The lower bound on the gap holds for all cases; the upper one makes sense only
// where something was waiting.
TEST_P(SoundThrottle, Table) {
  for (const ThrottleCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    AudioFixture f;
    // Set after the fixture is built, so start-up itself runs before the tested scale applies.
    Time::timeScale = GetParam();
    AudioLog::Get().Clear();
    for (const auto& frame : c.requestsPerFrame) {
      for (int t : frame) f.am->PlaySound(static_cast<SoundType>(t));
      f.h.RunFrames(1);
    }
    // Long enough to drain the longest case: 33 starts have 32 gaps of at most 0.032 s, about 1.02
    // s.
    f.h.RunFor(2.0);
    Time::timeScale = 1.0f;
    std::vector<Play> plays = f.Plays();
    EXPECT_EQ(AudioFixture::Types(plays), c.played);
    for (size_t i = 1; i < plays.size(); ++i) {
      double gap = plays[i].time - plays[i - 1].time;
      EXPECT_GE(gap, 0.03 - 1e-9) << "start " << i;
      if (c.backToBack) {
        // The wait can end only on a frame, so a start may come up to one step late.
        EXPECT_LE(gap, 0.03 + kStep + 1e-9) << "start " << i;
      }
    }
    // The routine must end once the queue is empty, not idle on.
    EXPECT_FALSE(f.am->IsSoundRoutineRunning());
  }
}

// Scale 0 is a paused game: effects must keep the same spacing there, which fails if the throttle
// waits on scaled time.
INSTANTIATE_TEST_SUITE_P(TimeScales, SoundThrottle, ::testing::Values(1.0f, 0.0f));

// ---- edges of the queue ----

TEST(AudioQueue, SoundOffKeepsWaitingEffectsAndIgnoresNewOnes) {
  AudioFixture f;
  AudioLog::Get().Clear();
  for (int t : {0, 1, 2, 3}) f.am->PlaySound(static_cast<SoundType>(t));
  EXPECT_EQ(f.Plays().size(), 1u);
  // Switching off with three effects waiting must freeze the queue, not empty it. The Siren asked
  // for meanwhile leaves no trace, even after switching on again.
  f.am->SetSoundState(false);
  EXPECT_FALSE(f.sound->enabled());
  f.am->PlaySound(SoundType::Siren);
  f.h.RunFor(0.5);
  EXPECT_EQ(f.Plays().size(), 1u);
  EXPECT_EQ(f.am->QueuedSoundCount(), 3u);
  f.am->SetSoundState(true);
  f.h.RunFor(0.5);
  EXPECT_EQ(AudioFixture::Types(f.Plays()), (std::vector<int>{0, 1, 2, 3}));
}

TEST(AudioQueue, FullQueueDropsOneOldestPerRequest) {
  AudioFixture f;
  for (int t = 0; t < 10; ++t) f.am->PlaySound(static_cast<SoundType>(t));  // the first starts at once
  ASSERT_EQ(f.am->QueuedSoundCount(), 9u);
  f.am->sfxMaxQueue = 4;  // a lowered cap trims one entry per accepted request, not down to the cap
  f.am->PlaySound(SoundType::Siren);
  // Nine waiting, less the one oldest, plus the new request, is nine again.
  EXPECT_EQ(f.am->QueuedSoundCount(), 9u);
}

TEST(AudioQueue, TypeOutsideTheTableIsDroppedAfterOneFrame) {
  AudioFixture f;
  AudioLog::Get().Clear();
  const double start = Time::unscaledTime;
  f.am->PlaySound(static_cast<SoundType>(40));
  f.am->PlaySound(SoundType::Win);
  f.h.RunFor(0.5);
  std::vector<Play> plays = f.Plays();
  ASSERT_EQ(AudioFixture::Types(plays), (std::vector<int>{static_cast<int>(SoundType::Win)}));
  // The unknown type starts nothing and costs one frame of 0.002 s instead of the 0.03 s interval,
  // so Win starts on the next frame.
  EXPECT_NEAR(plays[0].time - start, kStep, 1e-9);
}

TEST(AudioQueue, EntryWithoutClipStillCostsTheInterval) {
  AudioFixture f;
  AudioLog::Get().Clear();
  // Cleared only after the fixture has built typeOfClip, so the names of the other clips still
  // resolve.
  f.am->audioClipSO->soundDatas[kClick].clip.reset();
  const double start = Time::unscaledTime;
  f.am->PlaySound(SoundType::UIClick);
  f.am->PlaySound(SoundType::Win);
  f.h.RunFor(0.5);
  std::vector<Play> plays = f.Plays();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_GE(plays[0].time - start, 0.03 - 1e-9);
  EXPECT_LE(plays[0].time - start, 0.03 + kStep + 1e-9);
}

TEST(AudioQueue, RequestsBeforeStartUpAreIgnored) {
  AudioFixture f(false);
  // Without an AssetHolder, start-up keeps waiting however many frames pass.
  f.h.RunFrames(5);
  f.am->PlaySound(SoundType::UIClick);
  EXPECT_EQ(f.am->QueuedSoundCount(), 0u);
  EXPECT_FALSE(HapticsLog::Get().initialized);
  f.AddHolder();
  EXPECT_TRUE(HapticsLog::Get().initialized);
  EXPECT_EQ(f.am->audioClipSO.get(), AudioClipSO::ins.get());
  // Only one frame after the ignored click, well inside the 0.03 s window, so this start also
  // proves that an ignored request does not count as the latest accepted one.
  f.am->PlaySound(SoundType::UIClick);
  EXPECT_EQ(f.Plays().size(), 1u);
  EXPECT_EQ(f.sound->volume, 1.0f);
}

TEST(AudioQueue, ClickPlaysTheUiClickAndIsSilentWithoutAManager) {
  AudioFixture f;
  AudioLog::Get().Clear();
  AudioManager::Click();
  EXPECT_EQ(AudioFixture::Types(f.Plays()), (std::vector<int>{kClick}));
  Object::DestroyImmediate(f.am->gameObject());
  ASSERT_FALSE(AudioManager::ins);
  AudioLog::Get().Clear();
  AudioManager::Click();  // no manager: nothing, and no fault
  f.h.RunFor(0.1);
  EXPECT_TRUE(AudioLog::Get().plays.empty());
}

// ---- switches and haptics ----

TEST(AudioSwitches, SettersDriveTheSourcesAndVibration) {
  struct Row {
    bool sound, music, vibrate;
  };
  // The rows switch sound, music and vibration in different combinations, so a setter that wrote
  // to the wrong switch would show up.
  const Row rows[] = {{true, true, true}, {false, true, false}, {true, false, true}, {false, false, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.sound << r.music << r.vibrate);
    AudioFixture f;
    f.am->SetSoundState(r.sound);
    f.am->SetMusicState(r.music);
    f.am->SetVibrateState(r.vibrate);
    EXPECT_EQ(f.sound->enabled(), r.sound);
    EXPECT_EQ(f.music->enabled(), r.music);
    const GameData& saved = f.data->gameData;
    EXPECT_EQ(std::tie(saved.isSoundOn, saved.isMusicOn, saved.isVibrateOn), std::tie(r.sound, r.music, r.vibrate));
    f.sound->SetEnabled(true);  // someone else touched the sources: the stored switches win
    f.music->SetEnabled(true);
    f.am->UpdateAudio();
    EXPECT_EQ(f.sound->enabled(), r.sound);
    EXPECT_EQ(f.music->enabled(), r.music);
    EXPECT_EQ(f.music->isPlaying(), r.music);

    f.am->MakeVibrate(HapticTypes::MediumImpact);
    f.am->MakeVibrate(HapticTypes::LightImpact);
    // Both requests must go out, although they follow each other in the same frame. The exact
    // counts need the haptics log to be empty for every new fixture.
    EXPECT_EQ(HapticsLog::Get().Count(HapticTypes::MediumImpact), r.vibrate ? 1 : 0);
    EXPECT_EQ(HapticsLog::Get().haptics.size(), r.vibrate ? 2u : 0u);
  }
}

TEST(AudioSwitches, PlayMusicStartsTheTrackFromTheBeginning) {
  AudioFixture f;
  // Lets time pass first, so that a position of 0 after PlayMusic means a restart.
  f.h.RunFor(1.0);
  f.am->PlayMusic(MusicType::BGM);
  EXPECT_EQ(f.music->clip->name, "bgm_main");
  EXPECT_TRUE(f.music->isPlaying());
  EXPECT_FLOAT_EQ(f.music->time(), 0.0f);
  LogCapture log;
  f.am->PlayMusic(static_cast<MusicType>(3));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no music"));
}

}  // namespace

namespace {

TEST(AudioSwitches, StartUpAppliesTheSavedSwitches) {
  AudioFixture f(false);
  // Must be set before AddHolder, because start-up reads the record then. Music is left untouched
  // and shows the value that INit gives.
  f.data->gameData.isSoundOn = false;
  f.data->gameData.isVibrateOn = false;
  f.AddHolder();
  EXPECT_FALSE(f.sound->enabled());
  EXPECT_TRUE(f.music->enabled());
  f.am->PlaySound(SoundType::UIClick);
  EXPECT_EQ(f.am->QueuedSoundCount(), 0u);
  f.am->MakeVibrate(HapticTypes::HeavyImpact);
  EXPECT_TRUE(HapticsLog::Get().haptics.empty());
}

TEST(AudioSwitches, WithoutASaveManagerEverySwitchReadsOff) {
  AudioFixture f(false);
  Object::DestroyImmediate(f.data->gameObject());
  LogCapture log;
  f.AddHolder();
  f.am->MakeVibrate(HapticTypes::LightImpact);
  EXPECT_FALSE(f.sound->enabled());
  EXPECT_FALSE(f.music->enabled());
  EXPECT_TRUE(HapticsLog::Get().haptics.empty());
  // Exactly one warning is expected for start-up and the vibration request together, although
  // several switches are read.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
