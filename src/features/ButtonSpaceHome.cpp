/*
 * Turns the mission store's record into the home button's rank, notice and score difference.
 * OnEnable compares seat 0's score with oldScore, Update refreshes the notice, and TinhRank is
 * left for a caller to run.
 */
#include "features/ButtonSpaceHome.h"

#include <string>

#include "features/SpaceMissionDataFragment.h"
#include "framework/Timer.h"
#include "shell/GrandManager.h"

namespace {

int32_t PlayerScore(const SpaceMissionDataFragment& store) {
  return store.gameData.data_of_players.empty() ? 0 : store.gameData.data_of_players[0].score;
}

}  // namespace

void ButtonSpaceHome::OnEnable() {
  SpaceMissionDataFragment* store = SpaceMissionDataFragment::cur.get();
  if (!store) return;
  const int32_t score = PlayerScore(*store);
  if (oldScore == -1) {
    oldScore = score;
    return;
  }
  // A change in either direction counts, so a fall from 12 to 9 writes "-3". The difference has to
  // be written before oldScore is overwritten below.
  if (!store->gameData.startedSpace || score == oldScore) return;
  if (txt_diem) txt_diem->text = std::to_string(score - oldScore);
  oldScore = score;
  if (!obj_fxAdd) return;
  obj_fxAdd->SetActive(true);
  // The task captures its own reference to the effect and not the button, so it touches no button
  // state when it fires.
  engine::Ref<engine::GameObject> fx = obj_fxAdd;
  engine::MonoBehaviour* host = GrandManager::ins ? static_cast<engine::MonoBehaviour*>(GrandManager::ins.get()) : this;
  Timer::Schedule(host, 1.5f, Timer::Task(fx.get(), [fx] {
                    if (fx) fx->SetActive(false);
                  }));
}

void ButtonSpaceHome::Update() {
  SpaceMissionDataFragment* store = SpaceMissionDataFragment::cur.get();
  if (!store) return;
  const bool running = store->gameData.startedSpace;
  if (!running && txt_rank) txt_rank->text = "1";
  if (obj_noti) obj_noti->SetActive(store->IsUnlock() && !running && store->gameData.missionIndex < 3);
}

void ButtonSpaceHome::TinhRank() {
  SpaceMissionDataFragment* store = SpaceMissionDataFragment::cur.get();
  int rank = 1;
  if (store && store->gameData.startedSpace) {
    const SpaceMissionDataFragment::Mission* mission =
        SpaceMissionDataFragment::MissionAt(store->gameData.missionIndex);
    // Adds the player to the rivals: with 4 rivals there are 5 racers and seats 1 to 4 are
    // compared. Seats beyond that are ignored even if the field is longer, and an unknown mission
    // gives 0 racers and so rank 1.
    const int racers = mission ? mission->rivals + 1 : 0;
    const auto& field = store->gameData.data_of_players;
    const int32_t mine = PlayerScore(*store);
    for (int i = 1; i < racers && i < static_cast<int>(field.size()); ++i)
      if (field[i].score > mine) ++rank;
  }
  if (txt_rank) txt_rank->text = std::to_string(rank);
}
