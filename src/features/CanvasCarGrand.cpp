/*
 * Drives the car race screen from the race store's record. Setup chooses the pop-ups and starts
 * LaneLayout, which fills the lanes after a yield and only then starts a finish. Btn_Start writes
 * a new field into the record, runs Setup, sends the cars in through Arrival and saves. The
 * coroutines are static and hold a reference to the screen, which they test after yielding because
 * the screen may be gone by then.
 */
#include "features/CanvasCarGrand.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "features/ButtonRaceHome.h"
#include "features/CarRaceDataFragment.h"
#include "features/RaceScreen.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/ExtensionTexts.h"
#include "framework/UIManager.h"
#include "monetisation/AdsManager.h"
#include "services/FirebaseManager.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void CanvasCarGrand::Awake() {
  UICanvasPrime::Awake();
  const engine::Canvas* c = canvas.get();
  for (const auto& rect : {infoButtonRect, closeButtonRect, closeTutButtonRect})
    if (rect) ExtensionMethodUltimate::SafeAreaAdaption(rect.get(), c);
  // Taken before OverrideWinNum first rewrites the text, so the "10" placeholder is still in it.
  if (startDesText) startTemplate_ = startDesText->text;
}

void CanvasCarGrand::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  race_screen::PopIn(mainPanelRect.get(), popTween);
  race_screen::LiftAboveBanner(img_bg.get());
  SetShown(obj_buttonCheat, AdsManager::Ins && AdsManager::Ins->isMkt);
  const int target = CarRaceDataFragment::cur ? CarRaceDataFragment::cur->MaxScore() : 5;
  if (missionText) missionText->SetAllParam(std::to_string(target), "");
  StartCoroutine(PopStartText(engine::Ref<CanvasCarGrand>(this)));
}

engine::Routine CanvasCarGrand::PopStartText(engine::Ref<CanvasCarGrand> self) {
  co_yield nullptr;
  if (self) self->OverrideWinNum();
}

void CanvasCarGrand::OverrideWinNum() {
  if (!startDesText || !CarRaceDataFragment::cur) return;
  // Starts from the saved template, because a text already rewritten for a target of 5 no longer
  // contains "10" and could not follow a later target. Only the first "10" is replaced.
  std::string text = startTemplate_.empty() ? startDesText->text : startTemplate_;
  if (const size_t at = text.find("10"); at != std::string::npos)
    text.replace(at, 2, std::to_string(CarRaceDataFragment::cur->MaxScore()));
  startDesText->text = text;
}

void CanvasCarGrand::OnEnable() {
  UICanvasPrime::OnEnable();
  endText = race_screen::UpperTerm("End");
}

void CanvasCarGrand::ShowCountdown(const std::string& text) {
  for (const auto& t : {txt_time, txt_time1, txt_time2})
    if (t) t->text = text;
}

void CanvasCarGrand::Update() {
  const CarRaceDataFragment* store = CarRaceDataFragment::cur.get();
  // Without a store the time left counts as 0, so the labels show endText.
  const int64_t left = store ? store->timeLeft : 0;
  stringTime =
      left > 0
          ? ExtensionTexts::ToTimeFormatLocalizedCountdown(engine::TimeSpan::FromSeconds(static_cast<double>(left)))
          : endText;
  ShowCountdown(stringTime);
}

void CanvasCarGrand::SetUpProcess() {
  const int32_t race = CarRaceDataFragment::cur ? CarRaceDataFragment::cur->gameData.raceIndex : 0;
  if (img_processRace) img_processRace->SetFillAmount(static_cast<float>(race) / 3.0f);
  static constexpr float kMarkerX[] = {11.4f, 196.0f, 410.5f};
  // Race 1 fills a third of the bar and puts the marker at 196; an index outside 0 to 2 puts it at
  // 589, the end position once all three races are done.
  if (progressCar) progressCar->SetAnchoredPosition({race >= 0 && race < 3 ? kMarkerX[race] : 589.0f, 0});
}

void CanvasCarGrand::Setup(int raceStatus) {
  CarRaceDataFragment* store = CarRaceDataFragment::cur.get();
  if (!store) return;
  CarRaceDataFragment::Data& d = store->gameData;
  // Must come before the pop-ups are chosen: clearing startedRace here is what brings up the start
  // pop-up after a finished race. While chuaNhanThuong is set the race stays marked as started,
  // and the close button is hidden below.
  if (store->vuaChoiXong && !d.chuaNhanThuong) {
    store->vuaChoiXong = false;
    d.startedRace = false;
  }
  SetShown(obj_canRace, d.raceIndex <= 2);
  SetShown(obj_popupEnded, d.raceIndex > 2);
  SetShown(obj_buttonClose, !d.chuaNhanThuong);
  SetUpProcess();
  SetShown(obj_popupStart, !d.startedRace);
  SetShown(obj_popupLaunch, d.startedRace);
  // Only hidden when no race is running; during one, the lose pop-up is left as it stands.
  if (!d.startedRace) SetShown(obj_popupLose, false);
  CachedRaceIndex = d.raceIndex;
  // Stops a layout still waiting on its yield, so two of them do not fill the lanes or start a
  // finish twice.
  if (layout_) StopCoroutine(layout_);
  layout_ = StartCoroutine(LaneLayout(engine::Ref<CanvasCarGrand>(this), raceStatus));
}

std::vector<int> CanvasCarGrand::DisplayRanks(const std::vector<int>& scores) {
  std::vector<int> lanes(scores.size());
  for (size_t i = 0; i < lanes.size(); ++i) lanes[i] = static_cast<int>(i);
  // Sorts lane numbers, not scores, and the stable sort keeps the lower lane first on a tie:
  // scores 3, 7, 7, 1 give lanes 1, 2, 0. Fewer than three scores give a shorter list.
  std::stable_sort(lanes.begin(), lanes.end(), [&scores](int a, int b) { return scores[a] > scores[b]; });
  lanes.resize(std::min<size_t>(3, lanes.size()));
  return lanes;
}

engine::Routine CanvasCarGrand::LaneLayout(engine::Ref<CanvasCarGrand> self, int raceStatus) {
  if (!self || !CarRaceDataFragment::cur) co_return;
  std::vector<int> scores;
  for (const auto& p : CarRaceDataFragment::cur->gameData.data_of_players) scores.push_back(p.score);
  const std::vector<int> ranks = DisplayRanks(scores);
  co_yield nullptr;
  if (!self || !CarRaceDataFragment::cur) co_return;
  // The record is fetched again because it may have changed during the yield; the ranks still come
  // from the scores copied before it.
  const auto& racers = CarRaceDataFragment::cur->gameData.data_of_players;
  for (size_t i = 0; i < self->lineCarRaces.size() && i < racers.size(); ++i) {
    LineCarRace* lane = self->lineCarRaces[i].get();
    if (!lane) continue;
    lane->SetUpProfile(racers[i]);
    if (lane->fx_win) lane->fx_win->SetActive(false);
    // Badge r is shown only on the lane holding place r, so a lane has at most one badge lit.
    for (size_t r = 0; r < lane->obj_tops.size() && r < 3; ++r)
      if (lane->obj_tops[r])
        lane->obj_tops[r]->gameObject()->SetActive(r < ranks.size() && ranks[r] == static_cast<int>(i));
    lane->SetUpPos(racers[i].score, static_cast<int>(i));
  }
  // Left until last so that the finish starts from lanes already filled and placed by the loop
  // above.
  if (raceStatus == static_cast<int>(RaceStatus::PlayerLose)) self->BotWin(CarRaceDataFragment::cur->gameData.top3);
  if (raceStatus == static_cast<int>(RaceStatus::PlayerWin)) self->PlayerWin();
}

void CanvasCarGrand::Btn_Start() {
  CarRaceDataFragment* store = CarRaceDataFragment::cur.get();
  if (!store) return;
  // Replaces the -1 or the last race's score, so the home button treats the first points of this
  // race as a gain.
  if (ButtonRaceHome::cur) ButtonRaceHome::cur->oldScore = 0;
  if (FirebaseManager::Ins) FirebaseManager::Ins->g_car_race_start();
  AudioManager::Click();
  SetShown(obj_popupStart, false);
  SetShown(obj_popupLaunch, true);
  CarRaceDataFragment::Data& d = store->gameData;
  // Clears the five finishing places left by the previous race.
  d.top1 = d.top2 = d.top3 = d.top4 = d.top5 = -1;
  d.startedRace = true;
  for (const auto& lane : lineCarRaces)
    if (lane) lane->Reset();
  // The new field and startedRace must both be in the record before Setup, which picks the launch
  // pop-up from the flag and reads the lanes from the field. Save comes last so that it covers all
  // of these changes.
  SetUpBotData();
  Setup(static_cast<int>(RaceStatus::Racing));
  if (arrival_) StopCoroutine(arrival_);
  arrival_ = StartCoroutine(Arrival(engine::Ref<CanvasCarGrand>(this)));
  store->Save();
}

engine::Routine CanvasCarGrand::Arrival(engine::Ref<CanvasCarGrand> self) {
  co_yield nullptr;
  if (!self) co_return;
  // Every car is first set 500 units left of its start, so none is seen waiting at the line before
  // its turn.
  for (const auto& lane : self->lineCarRaces)
    if (lane && lane->carTrans && lane->startPos)
      lane->carTrans->SetAnchoredPosition(lane->startPos->anchoredPosition() + engine::Vector2(-500, 0));
  for (const auto& lane : self->lineCarRaces) {
    if (!self) co_return;
    if (lane && lane->carTrans && lane->startPos) {
      engine::Vector2 to = lane->carTrans->anchoredPosition();
      to.x = lane->startPos->anchoredPosition().x;
      engine::Tweens::AnchorPos(lane->carTrans.get(), to, 0.5f);
    }
    // The wait matches the 0.5 s drive, so cars enter one after another: five lanes start at about
    // 0, 0.5, 1, 1.5 and 2 s. A lane without a car still takes its turn.
    engine::WaitForSeconds apart(0.5f);
    co_await apart;
  }
}

void CanvasCarGrand::Btn_showInfo() {
  AudioManager::Click();
  SetShown(obj_tut, true);
}

void CanvasCarGrand::Btn_closeTut() {
  AudioManager::Click();
  SetShown(obj_tut, false);
}

void CanvasCarGrand::Btn_close() {
  AudioManager::Click();
  gameObject()->SetActive(false);
  CarRaceDataFragment* store = CarRaceDataFragment::cur.get();
  if (!store || !store->vuaChoiXong) return;
  // Cleared before reopening, so the screen comes back once with a new layout and the next close
  // keeps it shut unless the flag is set again.
  store->vuaChoiXong = false;
  if (auto* screen = UIManager::OpenUI<CanvasCarGrand>()) screen->Setup(static_cast<int>(RaceStatus::Racing));
}

void CanvasCarGrand::Btn_ClosePopupEnded() {
  AudioManager::Click();
  SetShown(obj_popupEnded, false);
}

void CanvasCarGrand::Btn_ClosePopupLose() {
  AudioManager::Click();
  SetShown(obj_popupLose, false);
}
