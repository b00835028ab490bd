// The car race screen: the finish sequences and the test panel.
#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/text/DateTime.h"
#include "engine/tween/Tweens.h"
#include "features/CanvasCarGrand.h"
#include "features/CarRaceDataFragment.h"
#include "features/RaceDateText.h"
#include "framework/UIManager.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasBlockage.h"

// The top fields hold racer ids, and SetUpBotData gives the player id 0. The result counts from
// zero: top1 = 3 and top2 = 0 returns 1, second place. Without a store, or with the player outside
// the top three, it is -1.
int CanvasCarGrand::PlayerPlace() {
  const CarRaceDataFragment* store = CarRaceDataFragment::cur.get();
  if (!store) return -1;
  const auto& d = store->gameData;
  if (d.top1 == 0) return 0;
  if (d.top2 == 0) return 1;
  if (d.top3 == 0) return 2;
  return -1;
}

// The startedRace flag makes this run once per race: it is cleared before the claim and the
// report, so a second call returns at the guard.
void CanvasCarGrand::PlayerWin() {
  CarRaceDataFragment* store = CarRaceDataFragment::cur.get();
  if (!store || !store->gameData.startedRace) return;
  store->gameData.startedRace = false;
  const int place = PlayerPlace();
  LineCarRace::HandleOnClaim(place);
  if (finish_) StopCoroutine(finish_);
  finish_ = StartCoroutine(Finish(engine::Ref<CanvasCarGrand>(this), 0));
  static constexpr const char* kPlaces[] = {"first", "second", "third"};
  // A place of -1 must not reach the array, so it is reported as "lose" instead.
  if (FirebaseManager::Ins) FirebaseManager::Ins->g_car_race_complete(place >= 0 ? kPlaces[place] : "lose");
}

// The race is stopped even when the lane is then rejected. Lane 0 is refused along with lanes past
// the list, because it belongs to the player and is finished through PlayerWin.
void CanvasCarGrand::BotWin(int indexWin) {
  if (CarRaceDataFragment::cur) CarRaceDataFragment::cur->gameData.startedRace = false;
  if (indexWin <= 0 || indexWin >= static_cast<int>(lineCarRaces.size())) {
    engine::Debug::LogWarningFormat("Car race: no lane {} to finish", indexWin);
    return;
  }
  // Both winners share one coroutine handle, so an earlier sequence is stopped before a new one
  // moves the cars and badges.
  if (finish_) StopCoroutine(finish_);
  finish_ = StartCoroutine(Finish(engine::Ref<CanvasCarGrand>(this), indexWin));
}

// Takes a reference to the screen instead of using a bare pointer, because the screen or the lane
// can be destroyed during a wait. Both are tested again after each wait, before they are touched.
engine::Routine CanvasCarGrand::Finish(engine::Ref<CanvasCarGrand> self, int lane) {
  if (!self || lane < 0 || lane >= static_cast<int>(self->lineCarRaces.size()) || !self->lineCarRaces[lane]) co_return;
  UIManager::OpenUI<CanvasBlockage>();
  engine::Ref<LineCarRace> line = self->lineCarRaces[lane];
  const bool player = lane == 0;
  // Raises -1 to 0, so the cast to an unsigned index below can't turn it into a huge number.
  const int place = std::max(0, PlayerPlace());
  const auto& badges = player ? line->obj_buttonUser : line->obj_buttonBot;
  // The player's badge follows the place, while a bot's is the third entry of its own list. A list
  // too short for the index gives no badge, and the badge steps are skipped.
  const size_t badgeIndex = player ? static_cast<size_t>(place) : 2;
  engine::Ref<engine::RectTransform> badge = badgeIndex < badges.size() ? badges[badgeIndex] : nullptr;
  const float x = player ? 342.0f : 216.0f;
  // For the player the finished mark is set before the animation; for a bot it is set at the end,
  // together with the lose popup.
  if (player && CarRaceDataFragment::cur) {
    CarRaceDataFragment::cur->gameData.startedRace = false;
    CarRaceDataFragment::cur->vuaChoiXong = true;
  }
  if (line->carTrans) {
    if (line->endPos) line->carTrans->SetAnchoredPosition(line->endPos->anchoredPosition());
    line->carTrans->gameObject()->SetActive(true);
  }
  if (badge) badge->SetAnchoredPosition({x, -6});
  engine::WaitForSeconds lineUp(0.5f);
  co_await lineUp;
  if (!self || !line) co_return;
  if (line->carTrans && line->winPos) {
    // Only x changes, so the car keeps the height it took from endPos.
    engine::Vector2 to = line->carTrans->anchoredPosition();
    to.x = line->winPos->anchoredPosition().x;
    engine::Tweens::AnchorPos(line->carTrans.get(), to, 0.5f);
  }
  // Outlasts the 0.5 second slide by 0.1, so the car has stopped before the effect and the badge
  // appear.
  engine::WaitForSeconds drive(0.6f);
  co_await drive;
  if (!self || !line) co_return;
  if (line->fx_win) line->fx_win->SetActive(true);
  if (badge) {
    badge->gameObject()->SetActive(true);
    // Puts the badge back at its side offset so that the slide starts there: x runs from 342 to 0
    // for the player, from 216 to 0 for a bot.
    badge->SetAnchoredPosition({x, -6});
    engine::Tweens::AnchorPos(badge.get(), {0, -6}, 0.3f);
    // Passing false keeps the local placement, so the marks take their position from the badge and
    // travel with it.
    for (const auto& top : line->obj_tops)
      if (top) top->SetParent(badge.get(), false);
  }
  UIManager::CloseUI<CanvasBlockage>();
  if (!player) {
    if (CarRaceDataFragment::cur) CarRaceDataFragment::cur->vuaChoiXong = true;
    if (self->obj_popupLose) self->obj_popupLose->SetActive(true);
  }
}

void CanvasCarGrand::Btn_openCheat() {
  if (obj_panelCheat) obj_panelCheat->SetActive(true);
}

void CanvasCarGrand::Btn_closeCheat() {
  if (obj_panelCheat) obj_panelCheat->SetActive(false);
}

// Sets up a place through score and time. For top = 3 the player gets one point less than the
// maximum, and bots 1 and 2 get an update time ten hours back; for top = 1 the player gets the
// full score and no bot is changed. Any other value only closes the panel.
void CanvasCarGrand::Btn_cheatTop(int top) {
  CarRaceDataFragment* store = CarRaceDataFragment::cur.get();
  if (store && top >= 1 && top <= 3) {
    auto& racers = store->gameData.data_of_players;
    racers[0].score = top == 1 ? store->MaxScore() : store->MaxScore() - 1;
    const std::string longAgo = race_date_text::Write(engine::DateTime::Now() - engine::TimeSpan::FromHours(10));
    for (int i = 1; i < top && i < static_cast<int>(racers.size()); ++i) racers[i].timeUpdateScore = longAgo;
  }
  Btn_closeCheat();
}

// Moves the update time of bots 1 to 3 ten hours back and leaves the player's score alone.
void CanvasCarGrand::Btn_cheatPlayerLose() {
  if (CarRaceDataFragment* store = CarRaceDataFragment::cur.get()) {
    const std::string longAgo = race_date_text::Write(engine::DateTime::Now() - engine::TimeSpan::FromHours(10));
    auto& racers = store->gameData.data_of_players;
    for (int i = 1; i <= 3 && i < static_cast<int>(racers.size()); ++i) racers[i].timeUpdateScore = longAgo;
  }
  Btn_closeCheat();
}
