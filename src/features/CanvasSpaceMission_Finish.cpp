// The space mission screen: the finish sequences, the prize's chest frame and the test panel.
#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "features/CanvasSpaceMission.h"
#include "features/FrameClaimChest.h"
#include "features/RaceDateText.h"
#include "features/RaceScreen.h"
#include "features/SpaceMissionDataFragment.h"
#include "framework/UIManager.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasBlockage.h"

// Ends a mission run for either side and plays its finish. A win by the user is granted first and
// then shown; a bot's win only clears the started flag. Both then run the Finish coroutine for the
// winner's lane, lane 0 being the user's, which leads to the prize frame or the lose popup. Finish
// raises vuaChoiXong, and the prize frame's callback consumes it to reopen the screen. The test
// panel at the end only edits the mission record.
void CanvasSpaceMission::PlayerWin() {
  SpaceMissionDataFragment* store = SpaceMissionDataFragment::cur.get();
  if (!store) return;
  // Read before GrantWin, which moves the index on; the finish must show the prize of the mission
  // just won.
  const int m = store->gameData.missionIndex;
  if (FirebaseManager::Ins) FirebaseManager::Ins->g_space_mission_complete();
  // The prize and the index change are committed together; the frame only shows the prize.
  if (!store->GrantWin(m)) return;
  if (finish_) StopCoroutine(finish_);
  finish_ = StartCoroutine(Finish(engine::Ref<CanvasSpaceMission>(this), 0, m));
}

// The started flag is cleared before the lane check, so the run ends even when the index has no
// lane to animate. Lane 0 is refused because Finish would treat it as the user's win and show a
// prize.
void CanvasSpaceMission::BotWin(int indexWin) {
  if (SpaceMissionDataFragment::cur) SpaceMissionDataFragment::cur->gameData.startedSpace = false;
  if (indexWin <= 0 || indexWin >= static_cast<int>(lineSpaceMissions.size())) return;
  const int m = SpaceMissionDataFragment::cur ? SpaceMissionDataFragment::cur->gameData.missionIndex : 0;
  if (finish_) StopCoroutine(finish_);
  finish_ = StartCoroutine(Finish(engine::Ref<CanvasSpaceMission>(this), indexWin, m));
}

// Takes a Ref instead of using this, because the screen can be destroyed during a wait; self, and
// the line where it is still used, are tested again after each one. The blockage screen covers the
// sequence until the popup or the prize is up.
engine::Routine CanvasSpaceMission::Finish(engine::Ref<CanvasSpaceMission> self, int lane, int m) {
  if (!self || lane < 0 || lane >= static_cast<int>(self->lineSpaceMissions.size())) co_return;
  engine::Ref<LineSpaceMission> line = self->lineSpaceMissions[lane];
  if (!line) co_return;
  UIManager::OpenUI<CanvasBlockage>();
  if (SpaceMissionDataFragment::cur) SpaceMissionDataFragment::cur->vuaChoiXong = true;
  engine::WaitForSeconds lineUp(0.5f);
  co_await lineUp;
  if (!self || !line) co_return;
  if (line->rocket && line->winPos) {
    // Only y changes, so the rocket climbs straight up its own lane.
    engine::Vector2 to = line->rocket->anchoredPosition();
    to.y = line->winPos->anchoredPosition().y;
    engine::Tweens::AnchorPos(line->rocket.get(), to, 0.5f);
  }
  // Waits 0.1 s longer than the 0.5 s climb, so the win effect starts once the rocket has arrived.
  engine::WaitForSeconds fly(0.6f);
  co_await fly;
  if (!self || !line) co_return;
  if (line->fx_win) line->fx_win->SetActive(true);
  if (lane != 0) {
    if (self->obj_popupLose) self->obj_popupLose->SetActive(true);
    UIManager::CloseUI<CanvasBlockage>();
    co_return;
  }
  engine::WaitForSeconds cheer(1.0f);
  co_await cheer;
  if (!self) co_return;
  self->ShowPrize(m);
  UIManager::CloseUI<CanvasBlockage>();
}

void CanvasSpaceMission::ShowPrize(int m) {
  FrameClaimChest* frame = UIManager::OpenUI<FrameClaimChest>();
  if (!frame) return;
  if (frame->txt_des) frame->txt_des->text = race_screen::UpperTerm("You finished first!");
  // Captures nothing and looks the screen up again when it runs. Clearing vuaChoiXong before
  // reopening means a second call finds the flag down and does not set the screen up twice.
  frame->callBack = [] {
    if (auto* screen = UIManager::GetUICanvas<CanvasSpaceMission>()) screen->gameObject()->SetActive(false);
    SpaceMissionDataFragment* store = SpaceMissionDataFragment::cur.get();
    if (!store || !store->vuaChoiXong) return;
    store->vuaChoiXong = false;
    if (auto* screen = UIManager::OpenUI<CanvasSpaceMission>()) screen->Setup(-1, true);
  };
  using T = RewardChestType;
  // Display list only, as PlayerWin has already granted the prize: m = 0 shows a refresh, m = 1
  // adds a sort, m = 2 shows refresh, clear and sort.
  std::vector<RewardChestBundle> shown{{T::Refresh, 1}};
  if (m == 1) shown.push_back({T::Sort, 1});
  if (m == 2) {
    shown.push_back({T::Clear, 1});
    shown.push_back({T::Sort, 1});
  }
  // The clamp keeps the second argument within 6 to 8 for an index outside 0 to 2; m = 1 gives 7.
  frame->SetReward(shown, 6 + std::clamp(m, 0, 2), false);
}

void CanvasSpaceMission::Btn_openCheat() {
  if (obj_cheatPanel) obj_cheatPanel->SetActive(true);
}

void CanvasSpaceMission::Btn_closeCheat() {
  if (obj_cheatPanel) obj_cheatPanel->SetActive(false);
}

void CanvasSpaceMission::Btn_cheatPlayerWin() {
  if (SpaceMissionDataFragment* store = SpaceMissionDataFragment::cur.get()) {
    const int m = store->gameData.missionIndex;
    // Writes 5, 7 or 9 for mission 0, 1 or a later one. No finish is started from here.
    store->gameData.data_of_players[0].score = m == 0 ? 5 : m == 1 ? 7 : 9;
  }
  Btn_closeCheat();
}

void CanvasSpaceMission::Btn_cheatPlayerLose() {
  // Moves the first bot's score time ten hours into the past; seat 1 must exist, hence the size
  // test.
  if (SpaceMissionDataFragment* store = SpaceMissionDataFragment::cur.get();
      store && store->gameData.data_of_players.size() > 1)
    store->gameData.data_of_players[1].timeUpdateScore =
        race_date_text::Write(engine::DateTime::Now() - engine::TimeSpan::FromHours(10));
  Btn_closeCheat();
}
