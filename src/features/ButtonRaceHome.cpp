/*
 * Turns the race store's record into the home button's rank, notice and gain effect. OnEnable
 * compares the player's score (seat 0 of the field, or 0 when it is empty) with oldScore, and
 * Update refreshes the notice. Neither of them calls TinhRank, so a rank below first place appears
 * only after a caller asks for it.
 */
#include "features/ButtonRaceHome.h"

#include <string>

#include "features/CarRaceDataFragment.h"
#include "framework/Timer.h"
#include "shell/GrandManager.h"

namespace {

int32_t PlayerScore(const CarRaceDataFragment& store) {
  return store.gameData.data_of_players.empty() ? 0 : store.gameData.data_of_players[0].score;
}

}  // namespace

void ButtonRaceHome::OnEnable() {
  CarRaceDataFragment* store = CarRaceDataFragment::cur.get();
  if (!store) return;
  const int32_t score = PlayerScore(*store);
  // The first showing only records a baseline, so points earned earlier are not announced as a
  // gain.
  if (oldScore == -1) {
    oldScore = score;
    return;
  }
  // A lower score returns before oldScore is written and leaves the old mark standing;
  // CanvasCarGrand::Btn_Start sets it to 0 for a new race.
  if (!store->gameData.startedRace || score <= oldScore) return;
  oldScore = score;
  if (!obj_fxAdd) return;
  obj_fxAdd->SetActive(true);
  engine::Ref<engine::GameObject> fx = obj_fxAdd;
  engine::MonoBehaviour* host = GrandManager::ins ? static_cast<engine::MonoBehaviour*>(GrandManager::ins.get()) : this;
  Timer::Schedule(host, 1.5f, Timer::Task(fx.get(), [fx] {
                    if (fx) fx->SetActive(false);
                  }));
}

void ButtonRaceHome::Update() {
  CarRaceDataFragment* store = CarRaceDataFragment::cur.get();
  if (!store) return;
  const bool running = store->gameData.startedRace;
  if (!running && txt_rank) txt_rank->text = "1";
  if (obj_noti) obj_noti->SetActive(store->IsUnlock() && !running && store->gameData.raceIndex < 3);
}

void ButtonRaceHome::TinhRank() {
  CarRaceDataFragment* store = CarRaceDataFragment::cur.get();
  int rank = 1;
  if (store && store->gameData.startedRace) {
    const auto& racers = store->gameData.data_of_players;
    const int32_t mine = PlayerScore(*store);
    // Ties do not push the player down: 5 against rivals on 7, 5 and 9 gives rank 3.
    for (size_t i = 1; i < racers.size(); ++i)
      if (racers[i].score > mine) ++rank;
  }
  if (txt_rank) txt_rank->text = std::to_string(rank);
}
