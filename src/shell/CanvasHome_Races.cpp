// The home screen's car race and space mission: their buttons, the day check of every arrival and
// the progress check that closes the arrival queue.
#include "engine/core/Debug.h"
#include "engine/routine/Routine.h"
#include "features/ButtonRaceHome.h"
#include "features/ButtonSpaceHome.h"
#include "features/CanvasCarGrand.h"
#include "features/CanvasSpaceMission.h"
#include "features/CanvasTreasureShow.h"
#include "features/CanvasTreasureStart.h"
#include "features/CanvasWinstreak.h"
#include "features/CarRaceDataFragment.h"
#include "features/SpaceMissionDataFragment.h"
#include "framework/AudioManager.h"
#include "framework/UIManager.h"
#include "framework/UnbiasedTime.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasBlockage.h"
#include "shell/CanvasHome.h"

namespace {

// Seconds the blockage screen stays up before a result screen opens.
constexpr float kBlockBeforeOpen = 0.82f;

// RaceArrival waits until none of these three is open, so that race results do not appear on top
// of them.
bool FeatureScreensOpen() {
  return UIManager::IsUICanvasOpened<CanvasTreasureShow>() || UIManager::IsUICanvasOpened<CanvasTreasureStart>() ||
         UIManager::IsUICanvasOpened<CanvasWinstreak>();
}

template <class Button>
void ShowButton(const engine::Ref<engine::GameObject>& object, bool show) {
  if (!object) return;
  object->SetActive(show);
  if (!show) return;
  // Reached only for a visible button: the object is activated first and its rank worked out
  // afterwards.
  if (auto* button = object->GetComponent<Button>()) button->TinhRank();
}

}  // namespace

void CanvasHome::OnClickCarRace() {
  // While the race is locked, the click gives no sound and no analytics event.
  if (!CarRaceDataFragment::cur || !CarRaceDataFragment::cur->IsUnlock()) return;
  AudioManager::Click();
  if (FirebaseManager::Ins) FirebaseManager::Ins->button_click("BUTTON_CAR_RACE");
  // A click passes the plain racing status, while RaceArrival passes the status it has just
  // calculated.
  if (auto* screen = UIManager::OpenUI<CanvasCarGrand>()) screen->Setup(static_cast<int>(RaceStatus::Racing));
}

void CanvasHome::OnClickSpaceMission() {
  if (!SpaceMissionDataFragment::cur || !SpaceMissionDataFragment::cur->IsUnlock()) return;
  AudioManager::Click();
  if (FirebaseManager::Ins) FirebaseManager::Ins->button_click("BUTTON_SPACE_MISSION");
  // Passes -1, the same value RaceArrival uses for having no mission result to show.
  if (auto* screen = UIManager::OpenUI<CanvasSpaceMission>()) screen->Setup(-1, true);
}

// Looks at remaining time only, not at IsUnlock. A locked event with time left therefore shows its
// button, whose click handler returns at once.
void CanvasHome::ShowRaceButtons() {
  SpaceMissionDataFragment* space = SpaceMissionDataFragment::cur.get();
  CarRaceDataFragment* race = CarRaceDataFragment::cur.get();
  ShowButton<ButtonSpaceHome>(obj_buttonSpaceMission, space && space->IsAnyTimeLeft());
  ShowButton<ButtonRaceHome>(obj_buttonCarRace, race && race->IsAnyTimeLeft());
}

// Both stores recalculate their time before ShowRaceButtons asks them whether any is left.
void CanvasHome::PreCheckSpaceAndRace() {
  engine::Debug::Log("CHECKKKKKKK");
  if (SpaceMissionDataFragment::cur) SpaceMissionDataFragment::cur->CalculateTime();
  if (CarRaceDataFragment::cur) CarRaceDataFragment::cur->CalculateTime();
  if (obj_buttonSpaceMission) obj_buttonSpaceMission->SetActive(false);
  if (obj_buttonCarRace) obj_buttonCarRace->SetActive(false);
  ShowRaceButtons();
}

void CanvasHome::AppendRaceArrival(std::vector<ArrivalRoutine>& list) {
  // Done before the early return, so the buttons are refreshed even when no routine joins the
  // queue.
  PreCheckSpaceAndRace();
  SpaceMissionDataFragment* space = SpaceMissionDataFragment::cur.get();
  CarRaceDataFragment* race = CarRaceDataFragment::cur.get();
  const bool anyRunning =
      (space && space->IsAnyTimeLeft() && space->IsUnlock()) || (race && race->IsAnyTimeLeft() && race->IsUnlock());
  if (!anyRunning) return;  // the progress check would find nothing to advance
  engine::Ref<CanvasHome> self(this);
  // The queue expects a routine in every case. If the screen has gone, an empty reference gives
  // one that ends at its first test.
  list.push_back([self] { return self ? self->CheckEventSpaceAndRace() : RaceArrival({}); });
}

engine::Routine CanvasHome::CheckEventSpaceAndRace() { return RaceArrival(engine::Ref<CanvasHome>(this)); }

engine::Routine CanvasHome::RaceArrival(engine::Ref<CanvasHome> self) {
  if (!self) co_return;
  // Progress is calculated only once the clock is valid. This wait has no time limit, so the
  // routine stays here until then.
  engine::WaitUntil trusted([] { return UnbiasedTime::IsValidTime(); });
  co_await trusted;
  engine::WaitWhile screens([] { return FeatureScreensOpen(); });
  co_await screens;
  if (!self) co_return;
  UIManager::CloseUI<CanvasBlockage>();
  // Stays -1 when the mission is absent, locked or out of time, which skips its screen below.
  int mission = -1;
  if (SpaceMissionDataFragment* space = SpaceMissionDataFragment::cur.get();
      space && space->IsAnyTimeLeft() && space->IsUnlock()) {
    mission = space->CalculateProgress();
    // Saved before any screen opens, so the progress is kept even if the home screen goes away
    // during the waits.
    space->Save();
  }
  int status = static_cast<int>(RaceStatus::RaceNotStart);
  if (CarRaceDataFragment* race = CarRaceDataFragment::cur.get(); race && race->IsAnyTimeLeft() && race->IsUnlock()) {
    status = race->CalculateProgress();
    race->Save();
  }
  // Comes after both calculations, so the ranks on the buttons are worked out from the new
  // progress.
  self->ShowRaceButtons();
  // Example: a result of 2 blocks the screen for 0.82 s, opens the mission with Setup(2, true) and
  // waits for it to close. Only then is the car race looked at, so the two screens never overlap.
  if (mission >= 0) {
    UIManager::OpenUI<CanvasBlockage>();
    engine::WaitForSeconds block(kBlockBeforeOpen);
    co_await block;
    // Closed before the reference is tested, so the blockage does not stay up when the home screen
    // has gone.
    UIManager::CloseUI<CanvasBlockage>();
    if (!self) co_return;
    if (auto* screen = UIManager::OpenUI<CanvasSpaceMission>()) screen->Setup(mission, true);
    engine::WaitWhile open([] { return UIManager::IsUICanvasOpened<CanvasSpaceMission>(); });
    co_await open;
  }
  // Only a finished race opens its screen here. Any other status has already been handled by
  // saving and refreshing the button.
  if (status == static_cast<int>(RaceStatus::PlayerWin) || status == static_cast<int>(RaceStatus::PlayerLose)) {
    UIManager::OpenUI<CanvasBlockage>();
    engine::WaitForSeconds block(kBlockBeforeOpen);
    co_await block;
    UIManager::CloseUI<CanvasBlockage>();
    if (!self) co_return;
    if (auto* screen = UIManager::OpenUI<CanvasCarGrand>()) screen->Setup(status);
    engine::WaitWhile open([] { return UIManager::IsUICanvasOpened<CanvasCarGrand>(); });
    co_await open;
  }
}
