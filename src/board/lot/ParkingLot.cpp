/*
 * Keeps the state of a level's lot: which park slot is free, what the barrier lights and counters
 * show, and when special passenger rows are due. SetupMap and the schedule setters read the layout
 * and presence flags, so those must be written first. Slot queries walk the slots on each call
 * instead of caching a free count. Special rows share one mechanism: SetSchedule loads the
 * positions, Step counts rows and fires, and ConsultSpecialOrder picks the kind that gets the row.
 */
#include "board/lot/ParkingLot.h"

#include <algorithm>

#include "board/LevelDataFragment.h"
#include "board/level/BusLevelSO.h"
#include "board/level/Config.h"
#include "board/level/JunkColorHelper.h"
#include "board/level/LotGeometry.h"
#include "board/level/ResolutionFitter.h"
#include "board/lot/ParkSlot.h"
#include "board/vehicles/Bus.h"
#include "engine/core/Debug.h"
#include "monetisation/AdsManager.h"
#include "monetisation/VipPassDataFragment.h"
#include "passengers/BusStation.h"

namespace Game::Scripts::Bus {

using engine::Vector3;

// Copies the corners by value, so a geometry taken earlier does not follow later changes to the
// lot. Without a current lot the default-constructed geometry is returned.
LotGeometry LotGeometry::FromScene() {
  LotGeometry g;
  if (ParkingLot::cur) {
    g.minPoint = ParkingLot::cur->minPoint;
    g.maxPoint = ParkingLot::cur->maxPoint;
  }
  return g;
}

void ParkingLot::Awake() {
  cur = this;
  // Read once: it stays false if AdsManager does not exist yet, and GetCamRestPoint relies on it
  // from then on. SetupMap asks AdsManager again for the decoration.
  isTablet = AdsManager::Ins && AdsManager::Ins->IsTabletOrSame();
  DerivePlanes();
}

// Must run again if a corner or the run-away line point changes. With the default corners the
// planes lie at z = -6.4 and -18.4 and at x = -4.4 and 4.4, and the exit point is (9.6, 0, -6.4).
// Opposite planes share one normal direction, so the same sign of distance does not mean "inside"
// for both.
void ParkingLot::DerivePlanes() {
  upPlane = engine::Plane(Vector3::forward(), maxPoint);
  downPlane = engine::Plane(Vector3::forward(), minPoint);
  leftPlane = engine::Plane(Vector3::right(), minPoint);
  rightPlane = engine::Plane(Vector3::right(), maxPoint);
  MinionPlane = engine::Plane(Vector3::forward(), minionRunAwayLinePoint);
  BusExitPoint = {maxPoint.x + 5.2f, 0, maxPoint.z};
}

void ParkingLot::SetIsCanTriggerDifficultyAdjuster(bool value) {
  // The config switch can only force the value on. It is read at the time of this call, so
  // changing it later has no effect until the next call.
  isCanTriggerDifficultyAdjuster_ = value || (Config::cur && Config::cur->triggerNerfUserEveryLevels);
}

// Restarts the count for a level: 25 rows of 4 give 100 passengers, all still waiting. The label
// is refreshed at once and is chosen by isSingleLine, so the layout flag has to be set before.
void ParkingLot::FetchMinionsNUm(int rows) {
  maxMinions_ = rows * Bus::seatMultiply;
  minionsLeft_ = maxMinions_;
  UpdateMinionLeftText();
}

void ParkingLot::UpdateMinionLeftText() {
  engine::Text* label = isSingleLine ? minionCountText.get() : minionMultiCountText.get();
  if (label) label->text = std::to_string(minionsLeft_);
}

float ParkingLot::GetCompletePercent() const {
  // Avoids a division by zero. Otherwise 25 left of 100 gives 0.75.
  if (maxMinions_ <= 0) return 1;
  return 1 - static_cast<float>(minionsLeft_) / static_cast<float>(maxMinions_);
}

void ParkingLot::HideUI() {
  // Flips each object on its own, so a second call restores the previous picture, and objects that
  // start in different states swap.
  for (auto& o : hideObjects)
    if (o) o->SetActive(!o->activeSelf());
}

// ---- park slots ----

ParkSlot* ParkingLot::SlotAt(size_t i) const { return i < parkSlots.size() ? parkSlots[i].get() : nullptr; }

bool ParkingLot::IsAllSlotTaken(ParkSlot*& slot) const {
  // Set before the search so the caller gets the VIP slot when nothing is free; it is null if the
  // lot has no slots. The loop may start at index 0 only because the VIP slot reads taken even
  // when empty.
  slot = SlotAt(0);
  for (const auto& s : parkSlots)
    if (s && !s->IsSlotTaken && !s->IsAdsSlot) {
      slot = s.get();
      return false;
    }
  return true;
}

bool ParkingLot::IsAnyAdsSlotLeft() const {
  for (size_t i = 1; i < parkSlots.size(); ++i)
    if (parkSlots[i] && parkSlots[i]->IsAdsSlot) return true;
  return false;
}

// A pure query; CheckIfNeedToNotifyOneSpaceLeft makes the same count but also changes the
// blinking.
bool ParkingLot::IsOneSlotLeft() const {
  int free = 0;
  for (size_t i = 1; i < parkSlots.size(); ++i)
    if (parkSlots[i] && !parkSlots[i]->IsAdsSlot && !parkSlots[i]->IsSlotTaken) ++free;
  return free == 1;
}

bool ParkingLot::IsAllBusArrive() const {
  // An empty VIP slot reads taken and arrived, so it does not block the result. A lot without
  // vehicles gives true.
  for (const auto& s : parkSlots)
    if (s && !s->IsAdsSlot && s->IsSlotTaken && !s->IsBusArrive) return false;
  return true;
}

bool ParkingLot::CheckIfNeedToNotifyOneSpaceLeft() {
  int free = 0;
  ParkSlot* last = nullptr;
  for (size_t i = 1; i < parkSlots.size(); ++i) {
    ParkSlot* s = parkSlots[i].get();
    if (!s || s->IsAdsSlot) continue;
    if (!s->IsSlotTaken) {
      ++free;
      last = s;
    }
  }
  // Stopping has to come before StartBlink: StopBlink clears isBlink, so the other order would
  // cancel the blink just requested.
  for (size_t i = 1; i < parkSlots.size(); ++i)
    if (parkSlots[i]) parkSlots[i]->StopBlink();
  if (free != 1 || !last) return false;
  last->StartBlink();
  // From here on only the return value is decided; the slot blinks whatever the answer. Without
  // level data the level counts as 0, which gives true.
  int level = LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : 0;
  if (level <= 4) return true;
  if (level >= 15 || isEverNotifyOneSpaceLeft) return false;
  isEverNotifyOneSpaceLeft = true;
  return true;
}

// Opens one slot per call, so two offers open two slots. The object is activated before UnlockSlot
// works on it.
void ParkingLot::UnlockPossibleAdsParkSlot() {
  for (size_t i = 1; i < parkSlots.size(); ++i) {
    ParkSlot* s = parkSlots[i].get();
    if (!s || !s->IsAdsSlot) continue;
    if (!s->gameObject()->activeSelf()) s->gameObject()->SetActive(true);
    s->UnlockSlot(false);
    return;
  }
}

void ParkingLot::CheckVipPackSlot() {
  if (!VipPassDataFragment::cur) return;
  const auto& d = VipPassDataFragment::cur->gameData;
  // Only the number of active passes matters, not which ones; three open no more than two. This
  // also runs after a purchase during play, so UnlockSlot can be called on a slot that is already
  // open.
  int passes = (d.isVip_3_Active ? 1 : 0) + (d.isVip_7_Active ? 1 : 0) + (d.isVip_15_Active ? 1 : 0);
  if (passes >= 1 && SlotAt(5)) SlotAt(5)->UnlockSlot(true);
  if (passes >= 2 && SlotAt(6)) SlotAt(6)->UnlockSlot(true);
}

// ---- counters and barrier lights ----

namespace {
void ShowAt(const std::vector<engine::Ref<engine::GameObject>>& list, size_t i, bool on) {
  // Short lists and null entries are skipped, so a scene may leave out objects, such as those of a
  // third line.
  if (i < list.size() && list[i]) list[i]->SetActive(on);
}
}  // namespace

void ParkingLot::SetupLight(bool isOn) {
  ShowAt(barrierObjects, 0, isOn);
  ShowAt(barrierObjects, 1, isOn);
  ShowAt(barrierObjects, 2, isOn && isThirdLineOpen);
}

void ParkingLot::SetLight(int index) {
  int n = LineCount();
  int k = ((index % n) + n) % n;
  for (int j = 0; j < n; ++j) {
    ShowAt(barrierLightObjects, static_cast<size_t>(2 * j), j == k);
    ShowAt(barrierLightObjects, static_cast<size_t>(2 * j + 1), j != k);
  }
}

void ParkingLot::SetMinionCountText(int count, int index) {
  int n = LineCount();
  int k = ((index % n) + n) % n;
  for (int j = 0; j < n; ++j) {
    auto u = static_cast<size_t>(j);
    if (j == k) {
      if (u < barrierCountTexts.size() && barrierCountTexts[u]) barrierCountTexts[u]->text = std::to_string(count);
      // A count of zero or less shows the alternative object, the same picture the lines without
      // the turn get.
      ShowAt(barrierTextObjects, 2 * u, count > 0);
      ShowAt(barrierTextObjects, 2 * u + 1, count <= 0);
    } else {
      ShowAt(barrierTextObjects, 2 * u, false);
      ShowAt(barrierTextObjects, 2 * u + 1, true);
    }
  }
}

void ParkingLot::SetupMap() {
  ShowAt({singleLineObject}, 0, isSingleLine);
  ShowAt({subSingleLineObject}, 0, false);
  ShowAt({lunarSubSingleLineObject}, 0, false);
  ShowAt({multiLineObject}, 0, !isSingleLine);
  if (beastTrans)
    beastTrans->SetLocalPosition(AdsManager::Ins && AdsManager::Ins->IsTabletOrSame() ? beastTabletPos : beastPhonePos);
  ShowAt({stopBoardObject}, 0, !isThirdLineOpen);
  // Counters and lights exclude each other: a barrier layout shows counters when isCountMinion is
  // set and lights otherwise, and a layout without a barrier shows neither.
  bool counters = isBarrier && isCountMinion;
  ShowAt(barrierCountObjects, 0, counters);
  ShowAt(barrierCountObjects, 1, counters);
  ShowAt(barrierCountObjects, 2, counters && isThirdLineOpen);
  SetupLight(isBarrier && !isCountMinion);
  SetLight(0);
  const auto* layout = ResolutionFitter::cur ? ResolutionFitter::cur->ActiveLayout() : nullptr;
  // Shown unless the active layout has showLevel set; with no fitter or no layout it is shown too.
  ShowAt({showLevelTextObject}, 0, !(layout && layout->showLevel));
  if (currentLevelText && LevelDataFragment::cur)
    currentLevelText->text = std::to_string(LevelDataFragment::cur->GetFireBaseLevel());
  _cachedTriggerBuses.clear();
}

// ---- difficulty trigger cache ----

void ParkingLot::CheckUnTriggerDifficultyBus(Bus* bus) {
  if (!bus) return;
  auto it = _cachedTriggerBuses.find(bus->color);
  if (it == _cachedTriggerBuses.end()) return;
  auto& list = it->second;
  // Removes every entry of the vehicle, since it can join the cache more than once. The lookup
  // uses its present colour, so the colour must still be the one it joined under.
  list.erase(std::remove_if(list.begin(), list.end(), [bus](const engine::Ref<Bus>& b) { return b.get() == bus; }),
             list.end());
  if (list.empty()) _cachedTriggerBuses.erase(it);
}

void ParkingLot::ResetAll() {
  // Release comes before setup because ReleaseBus ends with the last-free-slot check, which may
  // start a blink that SetupSlot then removes. The notice flag is cleared after both loops for the
  // same reason. Layout and presence flags have their own Clear methods and are not touched here.
  for (auto& s : parkSlots)
    if (s) s->ReleaseBus();
  for (size_t i = 1; i < parkSlots.size() && i <= 7; ++i)
    if (parkSlots[i]) parkSlots[i]->SetupSlot(i >= 5);
  isEverNotifyOneSpaceLeft = false;
  // Has to follow the SetupSlot loop, which locks slots 5 to 7 again and would undo the pass
  // unlocks.
  CheckVipPackSlot();
  AwaitMinions.clear();
  BackfillAwaitMinions.clear();
  minionsQueue_.clear();
  MinionRowQueue.clear();
  rowList.clear();
  priorityRowQueue_.clear();
  FirstMinionQueue.clear();
  SecondMinionQueue.clear();
  ThirdMinionQueue.clear();
}

void ParkingLot::ClearLayoutFlags() { isSingleLine = isThirdLineOpen = isBarrier = isCountMinion = false; }

void ParkingLot::ClearPresenceFlags() {
  IsSpecialCarPresent = IsPoliceCarPresent = IsAmbulancePresent = IsFireTruckPresent = false;
  IsFireTruckHaveBeenShutDown = IsMilitaryPresent = IsSchoolPresent = IsLeaderBusPresent = false;
}

// ---- passenger feed: waiting colours and special rows ----

void ParkingLot::AddMinionToAwaitQueue(const BusColorData& data) {
  // The copies go ahead of everything waiting: two of B before [A, C] gives [B, B, A, C]. A count
  // of zero or less adds nothing.
  for (int i = 0; i < data.num; ++i) AwaitMinions.push_front(data.color);
}

void ParkingLot::RefillColorFromBackFill() {
  while (!BackfillAwaitMinions.empty()) {
    AwaitMinions.push_back(BackfillAwaitMinions.front());
    BackfillAwaitMinions.pop_front();
  }
}

namespace {
// One schedule step: counts `add` rows; fires when the count before the step reached the target.
bool Step(SpecialSchedule& s, int add, int addWhenFiring) {
  // With a target of 3, three calls only count (0, 1, 2) and the fourth fires and moves on to the
  // next position. A next position already reached fires on the following call, so positions 3, 3
  // give two special rows in succession. After the last position kNoTarget keeps the schedule
  // quiet.
  int c = s.countIndex;
  if (c < s.target) {
    s.countIndex = c + add;
    return false;
  }
  s.countIndex = c + addWhenFiring;
  ++s.pointer;
  s.target = s.pointer < static_cast<int32_t>(s.showIndexes.size()) ? s.showIndexes[static_cast<size_t>(s.pointer)]
                                                                    : SpecialSchedule::kNoTarget;
  return true;
}
}  // namespace

bool ParkingLot::CheckPoliceIndex() { return IsPoliceCarPresent && Step(police, 1, 1); }
bool ParkingLot::CheckMilitaryIndex() { return IsMilitaryPresent && Step(military, 1, 1); }
bool ParkingLot::CheckSchoolIndex() { return IsSchoolPresent && Step(school, 1, 1); }
bool ParkingLot::CheckAmbulanceIndex() { return IsAmbulancePresent && Step(ambulance, 1, 6); }

bool ParkingLot::CheckLeaderBusIndex(JunkColor& color) {
  color = JunkColor::Blue;
  if (!IsLeaderBusPresent) return false;
  // Taken before Step, which advances the pointer when it fires; reading it afterwards would pick
  // the next leader's colour.
  auto at = static_cast<size_t>(leaderBus.pointer);
  if (!Step(leaderBus, 1, 1)) return false;
  if (at >= leaderMinionColors.size()) {
    engine::Debug::LogWarningFormat("[ParkingLot] leader row {} has no leader colour; skipped", at);
    return false;
  }
  color = leaderMinionColors[at];
  return true;
}

bool ParkingLot::ConsultSpecialOrder(JunkColor& color) {
  // The order is the priority, and each check also counts a row, so call this once per row. If
  // military fires, police has counted the row but school, leader and ambulance have not. The
  // colour is meaningful only on true, because the leader check writes Blue even when it does not
  // fire.
  if (CheckPoliceIndex()) {
    color = JunkColor::PoliceCar;
    return true;
  }
  if (CheckMilitaryIndex()) {
    color = JunkColor::Military;
    return true;
  }
  if (CheckSchoolIndex()) {
    color = JunkColor::School;
    return true;
  }
  if (CheckLeaderBusIndex(color)) return true;
  if (CheckAmbulanceIndex()) {
    color = JunkColor::Ambulance;
    return true;
  }
  return false;
}

void ParkingLot::SetSchedule(SpecialSchedule& s, const std::vector<int32_t>& list, int cap, const char* kind) {
  s.Reset();
  s.showIndexes = list;
  // Only the last position is capped, so the final special row still falls within the level: with
  // 100 rows and a cap of 98, a last position of 120 becomes 98.
  if (!s.showIndexes.empty()) s.showIndexes.back() = std::min(s.showIndexes.back(), cap);
  s.bound = static_cast<int32_t>(s.showIndexes.size());
  if (s.showIndexes.empty()) {
    // A kind present without positions gets no special row rather than one at row 0.
    engine::Debug::LogWarningFormat("[ParkingLot] {} vehicles are present but the level lists no row positions", kind);
    s.target = SpecialSchedule::kNoTarget;
  } else {
    s.target = s.showIndexes.front();
  }
}

void ParkingLot::SetPoliceIndex() {
  if (IsPoliceCarPresent && BusLevelSO::active)
    SetSchedule(police, BusLevelSO::active->policeCarIndex, BusLevelSO::active->totalMinionNum - 2, "police");
}
void ParkingLot::SetMilitaryIndex() {
  if (IsMilitaryPresent && BusLevelSO::active)
    SetSchedule(military, BusLevelSO::active->militaryIndex, BusLevelSO::active->totalMinionNum - 2, "military");
}
void ParkingLot::SetSchoolIndex() {
  if (IsSchoolPresent && BusLevelSO::active)
    SetSchedule(school, BusLevelSO::active->schoolIndex, BusLevelSO::active->totalMinionNum - 2, "school");
}
void ParkingLot::SetAmbulanceIndex() {
  // The cap is lower than for the other kinds because firing counts 6 rows. With a total of 50 it
  // fires at 43 at the latest and leaves the count at 49, just as another kind firing at 48 does.
  if (IsAmbulancePresent && BusLevelSO::active)
    SetSchedule(ambulance, BusLevelSO::active->ambulanceIndex, BusLevelSO::active->totalMinionNum - 7, "ambulance");
}
void ParkingLot::SetLeaderBusIndex() {
  // Needs the station's activeBus list filled, since leaderBusIndex points into it. Colours pair
  // with leaderMinionIndex by order: the first colour belongs to the first row position.
  if (!IsLeaderBusPresent || !BusLevelSO::active || !BusStation::cur) return;
  leaderMinionColors.clear();
  const auto& active = BusStation::cur->activeBus;
  for (int32_t i : BusLevelSO::active->leaderBusIndex)
    if (i >= 0 && i < static_cast<int32_t>(active.size()) && active[static_cast<size_t>(i)])
      leaderMinionColors.push_back(JunkColorHelper::ConvertToLeader(active[static_cast<size_t>(i)]->color));
  SetSchedule(leaderBus, BusLevelSO::active->leaderMinionIndex, BusLevelSO::active->totalMinionNum - 2, "leaderBus");
}

}  // namespace Game::Scripts::Bus
