/*
 * Runs a race between the player, racer 0, and four rivals whose scores are worked out from
 * elapsed time. Load repairs the saved data before the race logic indexes it. CalculateTime opens
 * the event on even days and sets the timeLeft that AddPlayerPoint depends on; AddPlayerPoint
 * raises the player's score, and CalculateProgress updates the rivals, fills the podium and
 * reports the state. A podium slot holds a racer id, or -1 when free.
 */
#include "features/CarRaceDataFragment.h"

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

namespace {

int Level() { return LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : 0; }

engine::DateTime EndOfToday(engine::DateTime now) { return now.Date().AddHours(23).AddMinutes(59).AddSeconds(59); }

// Seconds a rival needs per point, one row per RacePlayerLevel.
struct PaceRow {
  int supported, first, later;
};
constexpr std::array<PaceRow, 5> kPace{
    {{1250, 800, 450}, {1200, 700, 375}, {1100, 650, 300}, {600, 250, 250}, {550, 200, 200}}};

bool PodiumIdInRange(int32_t id) { return id >= -1 && id < CarRaceDataFragment::RACERS; }

}  // namespace

void CarRaceDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  RepairLoaded();
  daDemGio = false;
  vuaChoiXong = false;
  timeLeft = 0;
}

void CarRaceDataFragment::RepairLoaded() {
  Data& d = gameData;
  if (d.data_of_players.size() != RACERS) {
    engine::Debug::LogWarningFormat("Car race: {} racers stored, set to {}", d.data_of_players.size(), RACERS);
    const Data fresh;
    // The loop below indexes RACERS entries, so the size is settled first. Added racers copy entry
    // 0 of a fresh Data and get their own id in the loop.
    d.data_of_players.resize(RACERS, fresh.data_of_players[0]);
  }
  for (int i = 0; i < RACERS; ++i) {
    PlayerDataRace& p = d.data_of_players[i];
    if (p.id != i) {
      engine::Debug::LogWarningFormat("Car race: racer {} stored with id {}, set to {}", i, p.id, i);
      p.id = i;
    }
    if (race_rival_draw::RepairSpriteIndexes(ProfileDataFragment::cur.get(), p.idAvatar, p.idFrameAvatar))
      engine::Debug::LogWarningFormat("Car race: racer {} had an avatar or frame index out of range, set to 0", i);
  }
  for (int32_t* top : {&d.top1, &d.top2, &d.top3, &d.top4, &d.top5})
    if (!PodiumIdInRange(*top)) {
      engine::Debug::LogWarningFormat("Car race: podium id {} out of range, freed", *top);
      *top = -1;
    }
  const int32_t index = std::clamp(d.raceIndex, 0, MAX_RACE_INDEX);
  if (index != d.raceIndex) {
    engine::Debug::LogWarningFormat("Car race: race index {} set to {}", d.raceIndex, index);
    d.raceIndex = index;
  }
}

int CarRaceDataFragment::MaxScore() const {
  if (gameData.raceIndex == 0) return 5;
  if (gameData.raceIndex == 1) return 7;
  return 9;
}

bool CarRaceDataFragment::IsUnlock() {
  // The first check, made while the key is missing, unlocks above level 24; later ones need level
  // 30. A player at 26 on the first check gets in, one at 20 waits until 30. Once true the flag
  // stays true.
  if (!engine::PlayerPrefs::HasKey(UNLOCK_KEY)) {
    engine::PlayerPrefs::SetInt(UNLOCK_KEY, 2710);
    gameData.isUnlock = Level() > 24;
  }
  gameData.isUnlock = gameData.isUnlock || Level() >= 30;
  return gameData.isUnlock;
}

void CarRaceDataFragment::ClearPodium() {
  gameData.top1 = gameData.top2 = gameData.top3 = gameData.top4 = gameData.top5 = -1;
}

void CarRaceDataFragment::ResetRace() {
  gameData.startedRace = false;
  gameData.raceIndex = 0;
  ClearPodium();
}

void CarRaceDataFragment::CalculateTime() {
  if (daDemGio) return;
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  if (now.Day() % 2 != 0) return;
  const engine::DateTime end = EndOfToday(now);
  const std::optional<engine::DateTime> stored = race_date_text::Read(gameData.timeEndEvent);
  // A stored end earlier than tonight belongs to an earlier event, so its race is dropped; the
  // same end means the race goes on. An unreadable date counts as old.
  if (!stored || end > *stored) {
    gameData.startedRace = false;
    gameData.raceIndex = 0;
    ClearPodium();
  }
  gameData.timeEndEvent = race_date_text::Write(end);
  timeLeft = static_cast<int64_t>((end - now).TotalSeconds());
  if (DataManager::ins) {
    if (countdown_) DataManager::ins->StopCoroutine(countdown_);  // one countdown at a time
    // Set only once a countdown starts, so without a DataManager the next call tries again.
    daDemGio = true;
    countdown_ = DataManager::ins->StartCoroutine(Countdown(engine::Ref<CarRaceDataFragment>(this)));
  }
}

bool CarRaceDataFragment::IsWinCarRace() const {
  return !gameData.data_of_players.empty() && gameData.data_of_players[0].score >= MaxScore();
}

bool CarRaceDataFragment::HasFinished(int id) const {
  const Data& d = gameData;
  return d.top1 == id || d.top2 == id || d.top3 == id;
}

// Gives the racer the first free slot of three; one already placed keeps its slot. With all three
// taken, a rival is put back below the target, so it doesn't look finished.
void CarRaceDataFragment::RankForUser(int id) {
  Data& d = gameData;
  if (HasFinished(id)) return;
  for (int32_t* top : {&d.top1, &d.top2, &d.top3})
    if (*top == -1) {
      *top = id;
      return;
    }
  if (id > 0 && id < static_cast<int>(d.data_of_players.size()))
    d.data_of_players[id].score = MaxScore() - engine::Random::Range(1, 4);
}

bool CarRaceDataFragment::IsRaceSupported() {
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  // Asking also moves startRaceDate: once dayTimeSpan has passed, a new window opens now.
  if (now - gameData.startRaceDate >= dayTimeSpan) gameData.startRaceDate = now;
  if (gameData.raceIndex != 0) return false;
  return now - gameData.startRaceDate <= oneAndHalfHourTimeSpan;
}

int CarRaceDataFragment::Pace(RacePlayerLevel level) {
  const int l = static_cast<int>(level);
  if (l < 0 || l >= static_cast<int>(kPace.size())) return 350;
  const PaceRow& row = kPace[l];
  if (IsRaceSupported()) return row.supported;
  return gameData.raceIndex == 0 ? row.first : row.later;
}

int CarRaceDataFragment::CalculateProgress() {
  Data& d = gameData;
  if (d.data_of_players.size() != RACERS) return static_cast<int>(RaceStatus::RaceNotStart);
  const auto podiumFullOfRivals = [&d] { return d.top1 > 0 && d.top2 > 0 && d.top3 > 0; };
  if (!d.startedRace || podiumFullOfRivals()) return static_cast<int>(RaceStatus::RaceNotStart);
  const int target = MaxScore();
  bool won = IsWinCarRace();
  // The player is placed before the rivals are scored, so those who reach the target in the same
  // pass come behind.
  if (won) {
    // A finish whose reward is still pending is reported again (the screen grants it); any other
    // finish is reported once.
    if (HasFinished(0))
      won = d.chuaNhanThuong;
    else
      RankForUser(0);
  }
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  for (int i = 1; i < RACERS; ++i) {
    PlayerDataRace& rival = d.data_of_players[i];
    const int pace = Pace(rival.playerLevel);
    const bool placed = HasFinished(i) || d.top4 == i || d.top5 == i;
    const int before = rival.score;
    // Worked out anew from the time passed, so rivals advance while the game is closed: 2400 s at
    // a pace of 800 gives 3 points.
    rival.score = static_cast<int32_t>(race_date_text::SecondsSince(rival.timeUpdateScore, now) / pace);
    // In a winning pass, unplaced rivals are held short of the target, but not below their
    // previous score.
    if (won && !placed && rival.score >= target) rival.score = std::max(before, target - engine::Random::Range(1, 4));
  }
  std::array<int, 4> order{1, 2, 3, 4};
  // Higher scores take the better slots and ties go to the lower id: scores 5, 7, 3, 6 for rivals
  // 1 to 4 with a target of 5 place 2, 4, 1.
  std::stable_sort(order.begin(), order.end(),
                   [&d](int a, int b) { return d.data_of_players[a].score > d.data_of_players[b].score; });
  for (int id : order)
    if (d.data_of_players[id].score >= target) RankForUser(id);
  if (won) {
    d.chuaNhanThuong = true;
    return static_cast<int>(RaceStatus::PlayerWin);
  }
  // A loss is reported once, since the next call finds the podium full and returns RaceNotStart.
  return static_cast<int>(podiumFullOfRivals() ? RaceStatus::PlayerLose : RaceStatus::Racing);
}

bool CarRaceDataFragment::AddPlayerPoint() {
  Data& d = gameData;
  // timeLeft is 0 after Load, so no point counts until CalculateTime has set it.
  if (!d.startedRace || d.data_of_players.empty() || timeLeft <= 0) return false;
  int32_t& score = d.data_of_players[0].score;
  if (score >= MaxScore()) return false;
  ++score;
  return true;
}
