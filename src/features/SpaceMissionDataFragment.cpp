/*
 * Runs the mission day from a stored record: CalculateTime opens the day and starts the countdown,
 * AddPlayerPoint raises the player's score, CalculateProgress derives the rivals' scores from the
 * clock, and GrantWin closes a mission. Racer 0 is the player and the rivals follow from slot 1.
 * Rival scores are recomputed from timeUpdateScore at each call, so they advance without a running
 * timer. Apart from GrantWin, these methods change the record in memory and leave saving to the
 * caller.
 */
#include "features/SpaceMissionDataFragment.h"

#include <algorithm>
#include <array>
#include <optional>

#include "board/LevelDataFragment.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "features/RaceDateText.h"
#include "features/RaceRivalDraw.h"
#include "framework/UnbiasedTime.h"
#include "player/DataManager.h"
#include "player/ProfileDataFragment.h"
#include "player/ResourcesDataFragment.h"

namespace {

int Level() { return LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : 0; }

constexpr std::array<SpaceMissionDataFragment::Mission, 3> kMissions{{
    {"Space mission I", "Moon", 2, 4},
    {"Space mission II", "Mars", 3, 5},
    {"Space mission III", "Saturn", 4, 6},
}};

struct PaceRow {
  int normal, supported;
};
// Rows are indexed by the rival's level and hold seconds per round, so a smaller number means a
// faster rival.
constexpr std::array<PaceRow, 5> kPace{{{350, 750}, {300, 700}, {220, 620}, {180, 580}, {150, 550}}};

}  // namespace

const SpaceMissionDataFragment::Mission* SpaceMissionDataFragment::MissionAt(int32_t m) {
  return m >= 0 && m < static_cast<int32_t>(kMissions.size()) ? &kMissions[m] : nullptr;
}

void SpaceMissionDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  RepairLoaded();
  vuaChoiXong = false;
  daDemGio = false;
  timeLeft = 0;
}

void SpaceMissionDataFragment::RepairLoaded() {
  Data& d = gameData;
  if (d.data_of_players.size() != RACERS) {
    engine::Debug::LogWarningFormat("Space mission: {} racers stored, set to {}", d.data_of_players.size(), RACERS);
    const Data fresh;
    // Cuts surplus racers or fills up with default ones; CalculateProgress gives no result for any
    // other count.
    d.data_of_players.resize(RACERS, fresh.data_of_players[0]);
  }
  const ProfileDataFragment* profile = ProfileDataFragment::cur.get();
  for (int i = 0; i < RACERS; ++i) {
    PlayerDataSpace& p = d.data_of_players[i];
    if (race_rival_draw::RepairSpriteIndexes(profile, p.idAvatar, p.idFrameAvatar))
      engine::Debug::LogWarningFormat("Space mission: racer {} had an avatar or frame index out of range, set to 0", i);
  }
  // Only the lower side is repaired, since an index of 3 or more is a valid state: the day's
  // missions are done.
  if (d.missionIndex < 0) {
    engine::Debug::LogWarningFormat("Space mission: mission index {} set to 0", d.missionIndex);
    d.missionIndex = 0;
  }
}

bool SpaceMissionDataFragment::IsUnlock() {
  // The lower threshold counts once, on the first call ever: level 27 unlocks then, but a player
  // first checked at level 20 waits until level 30.
  if (!engine::PlayerPrefs::HasKey(UNLOCK_KEY)) {
    engine::PlayerPrefs::SetInt(UNLOCK_KEY, 2710);
    gameData.isUnlock = Level() > 24;
  }
  gameData.isUnlock = gameData.isUnlock || Level() >= 30;
  return gameData.isUnlock;
}

void SpaceMissionDataFragment::CalculateTime() {
  if (daDemGio) return;
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  if (now.Day() % 2 == 0) return;
  const engine::DateTime end = now.Date().AddHours(23).AddMinutes(59).AddSeconds(59);
  const std::optional<engine::DateTime> stored = race_date_text::Read(gameData.timeEndEvent);
  // The end is today's 23:59:59, so the first check of a new mission day finds an older stored end
  // and resets; later checks that day find the same end and keep the missions won.
  if (!stored || end > *stored) ResetSpace();
  gameData.timeEndEvent = race_date_text::Write(end);
  timeLeft = static_cast<int64_t>((end - now).TotalSeconds());
  if (DataManager::ins) {
    if (countdown_) DataManager::ins->StopCoroutine(countdown_);  // one countdown at a time
    // Set only when a countdown really starts; without a DataManager, timeLeft is still filled and
    // the next call repeats the check.
    daDemGio = true;
    countdown_ = DataManager::ins->StartCoroutine(Countdown(engine::Ref<SpaceMissionDataFragment>(this)));
  }
}

void SpaceMissionDataFragment::ResetSpace() {
  gameData.startedSpace = false;
  gameData.missionIndex = 0;
}

int SpaceMissionDataFragment::Target() const {
  const Mission* m = MissionAt(gameData.missionIndex);
  return m ? m->target : 4;
}

bool SpaceMissionDataFragment::IsWinSpaceMission() const {
  return !gameData.data_of_players.empty() && gameData.data_of_players[0].score >= Target();
}

bool SpaceMissionDataFragment::IsRaceSupported() {
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  // Asking also moves state: once a day or more has passed, the 90-minute window starts anew at
  // this call. The default MinValue date makes the first call open it.
  if (now - gameData.startRaceDate >= dayTimeSpan) gameData.startRaceDate = now;
  const engine::TimeSpan since = now - gameData.startRaceDate;
  const bool supported = gameData.missionIndex == 0 && since <= oneAndHalfHourTimeSpan;
  engine::Debug::LogFormat("MISSION SUPPORTED {}  --  {}", supported ? "True" : "False", since.ToString());
  return supported;
}

int SpaceMissionDataFragment::Pace(SpacePlayerLevel level) {
  const int l = static_cast<int>(level);
  // A level outside the table gets 350, which also keeps the divisor in CalculateProgress from
  // being zero.
  if (l < 0 || l >= static_cast<int>(kPace.size())) return 350;
  return IsRaceSupported() ? kPace[l].supported : kPace[l].normal;
}

int SpaceMissionDataFragment::CalculateProgress() {
  Data& d = gameData;
  if (!d.startedSpace) return -1;
  const Mission* mission = MissionAt(d.missionIndex);
  if (!mission) return IsWinSpaceMission() ? 0 : -1;
  if (d.data_of_players.size() != RACERS) return -1;
  const int target = mission->target;
  int result = d.data_of_players[0].score >= target ? 0 : -1;
  bool taken = result == 0;
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  for (int i = 1; i <= mission->rivals; ++i) {
    PlayerDataSpace& rival = d.data_of_players[i];
    const int before = rival.score;
    // Whole rounds only: 1000 s at a pace of 350 gives 2. The cap on the next line is taken in 64
    // bits, before the cast, so a very old date cannot overflow the score.
    const int64_t f = race_date_text::SecondsSince(rival.timeUpdateScore, now) / Pace(rival.playerLevel);
    const int32_t s = static_cast<int32_t>(std::min<int64_t>(target, f));
    rival.score = s;
    // The test uses the capped score, so a deathScore above the target, such as NEVER_DROPS, is
    // never reached. isDead is kept, so a rival stays out in later calls.
    if (rival.isDead || s >= rival.deathScore) {
      rival.isDead = true;
      rival.score = 0;
    } else if (f >= target && taken) {
      // With target 4 the draw gives 1 to 3; taking the larger of it and the earlier score keeps a
      // rival from falling back between calls.
      rival.score = std::max(before, s - engine::Random::Range(1, 4));
    } else if (f >= target) {
      // The loop goes on after a winner is found, because the remaining rivals still need their
      // scores updated and held short.
      result = i;
      taken = true;
    }
  }
  return result;
}

bool SpaceMissionDataFragment::AddPlayerPoint() {
  Data& d = gameData;
  if (!d.startedSpace || d.data_of_players.empty() || timeLeft <= 0 || !MissionAt(d.missionIndex)) return false;
  int32_t& score = d.data_of_players[0].score;
  if (score >= Target()) return false;
  ++score;
  return true;
}

bool SpaceMissionDataFragment::GrantWin(int32_t m) {
  if (m != gameData.missionIndex || !MissionAt(m)) return false;
  // Created ahead of both saves and alive until the return, so the wallet and the mission record
  // are written inside it.
  const SavePoint point;
  gameData.startedSpace = false;
  // Raising the index makes a second call with the same m fail the check above.
  gameData.missionIndex = m + 1;
  if (ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get()) {
    // Mission 0 pays one refresh, mission 1 a refresh and a sort, mission 2 all three. Without a
    // wallet the mission still advances.
    wallet->AddRefresh(1, PLACEMENT, false);
    if (m == 2) wallet->AddClear(1, PLACEMENT, false);
    if (m >= 1) wallet->AddSort(1, PLACEMENT, false);
    wallet->Save();
  }
  Save();
  return true;
}
