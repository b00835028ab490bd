/*
 * Claims one of two session slots in PlayerPrefs and then runs a coroutine that reports the static
 * counters at fixed minutes. Awake clears those counters, Start picks the label, and
 * CheckinRoutine waits for the managers before it walks the marks in order. Other code writes the
 * statics, and the routine reads them at the moment of each report.
 */
#include "services/CheckinCounter.h"

#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "monetisation/AdsManager.h"
#include "player/DataManager.h"
#include "services/FirebaseManager.h"
#include "shell/GrandManager.h"

namespace {
// Only the presence of the key is tested here; the stored number is not read back.
constexpr int kMarker = 2710;
const char* Flag(bool b) { return b ? "True" : "False"; }
}  // namespace

void CheckinCounter::ResetStatics() {
  InterCount = 0;
  BannerCount = 0;
  AdsRewardIngameCount = 0;
  IsAfCallback = false;
  IsServerCallback = false;
  IsClientSet = false;
  IsRemoteSet = false;
}

void CheckinCounter::Awake() { ResetStatics(); }

void CheckinCounter::Start() {
  using engine::PlayerPrefs;
  std::string label;
  if (!PlayerPrefs::HasKey(FirstSessionKey)) {
    // The slot is taken before any waiting, so a session that closes before its first mark still
    // uses it up.
    PlayerPrefs::SetInt(FirstSessionKey, kMarker);
    label = "session 1";
  } else if (!PlayerPrefs::HasKey(SecondSessionKey)) {
    PlayerPrefs::SetInt(SecondSessionKey, kMarker);
    label = "session 2";
  } else {
    return;
  }
  StartCoroutine(CheckinRoutine(engine::Ref<CheckinCounter>(this), std::move(label)));
}

engine::Routine CheckinCounter::CheckinRoutine(engine::Ref<CheckinCounter> self, std::string label) {
  engine::WaitUntil setup([] { return AdsManager::Ins && AdsManager::Ins->IsAdsSetupDone(); });
  co_await setup;
  // The component may be destroyed while the routine is suspended, so self is tested again after
  // every wait.
  if (!self) co_return;
  engine::WaitUntil managers([] { return GrandManager::ins && FirebaseManager::Ins; });
  co_await managers;
  if (!self) co_return;
  engine::WaitUntil ready([] { return FirebaseManager::Ins && FirebaseManager::Ins->fireBaseReady; });
  co_await ready;
  if (!self) co_return;
  for (int minute : kMinuteMarks) {
    // Marks are measured on the engine clock, not from the end of the waits. If set-up ends at 200
    // s, the marks at 60 s and 180 s are already due and go out late; the next one waits until the
    // clock passes 300 s.
    const double due = 60.0 * minute;
    engine::WaitUntil mark([due] { return engine::Time::unscaledTime > due; });
    co_await mark;
    if (!self) co_return;
    // Read anew at each mark, so a campaign name that arrives between two marks appears in the
    // later one.
    const std::string camp = DataManager::ins ? DataManager::ins->gameData.campName : std::string();
    if (auto* fb = FirebaseManager::Ins.get())
      fb->checkin(label, minute, InterCount, BannerCount, AdsRewardIngameCount, camp, Flag(IsAfCallback),
                  Flag(IsServerCallback), Flag(IsClientSet), Flag(IsRemoteSet));
    engine::Debug::LogFormat("CHECKIN \n{}\n{}\n{}\n{}\n{}\n{}\n{}\n{}\n{}\n{}", label, minute, InterCount, BannerCount,
                             AdsRewardIngameCount, camp, Flag(IsAfCallback), Flag(IsServerCallback), Flag(IsClientSet),
                             Flag(IsRemoteSet));
  }
}
