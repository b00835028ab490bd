/*
 * Settles won levels in the treasure store, draws the panel's idle layout and bar, and counts down
 * to the next period. HandleTreasure changes and saves the store at once, then leaves snapshots
 * (rewardList, rootCurCostList, lastCurCost, lastGift) that the queued show replays. The
 * isHandlingTreasure_ flag joins the two sides: HandleTreasure sets it, the show or JustBeNormal
 * clears it, and NewPeriodRoutine waits on it. JustBeNormal has to run before HandleTreasure,
 * because it would otherwise clear that flag and hide the objects of the show.
 */
#include "features/HomeTreasureModule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "features/CanvasTreasureShow.h"
#include "features/CanvasTreasureStart.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionTexts.h"
#include "framework/UICanvasPrime.h"
#include "framework/UIManager.h"
#include "framework/UnbiasedTime.h"
#include "services/ConfigHolder.h"
#include "services/FirebaseManager.h"
#include "shell/GrandManager.h"

using Store = TreasureDataFragment;

namespace {
// Looked up afresh on each call, so a routine that resumes after a wait sees the current store or
// null.
Store* Treasure() { return Store::cur.get(); }
bool Available() { return Treasure() && Treasure()->IsTreasureAvailable(); }
}  // namespace

bool HomeTreasureModule::CheckTimeCondition() { return UnbiasedTime::IsValidTime(); }
bool HomeTreasureModule::WaitForTap() { return engine::Input::GetPrimaryPointerDown(); }

void HomeTreasureModule::Awake() { cur = this; }

void HomeTreasureModule::Start() {
  // Without a GrandManager the label falls back to the default unlock level. The config holds a
  // zero-based index, so 9 is shown as "10".
  const ConfigHolder::EventUnlockLevelConfigData defaults;
  const auto& config = GrandManager::ins ? GrandManager::ins->EventConfigData() : defaults;
  if (unlockAtLevelLocalize)
    unlockAtLevelLocalize->SetAllParam(std::to_string(config.treasureUnlockLevelIndex + 1), "");
}

void HomeTreasureModule::OnDestroy() {
  barTween_.Kill();
  darkTween_.Kill();
  tapToContinueTween.Kill();
}

void HomeTreasureModule::OnClickTreasure() {
  if (!Available()) return;
  AudioManager::Click();
  if (FirebaseManager::Ins) FirebaseManager::Ins->button_click("BUTTON_HOME_TREASURE");
  UIManager::OpenUI<CanvasTreasureShow>();
}

void HomeTreasureModule::JustBeNormal() {
  const bool available = Available();
  gameObject()->SetActive(true);
  if (contentObject) contentObject->SetActive(available);
  if (itemTreasureItem) itemTreasureItem->gameObject()->SetActive(available);
  if (unlockAtLevelObject) unlockAtLevelObject->SetActive(!available);
  if (available) ChangeBackgroundSprite();
  // Clearing the flag also releases a NewPeriodRoutine that is waiting for the show to end.
  isHandlingTreasure_ = false;
  for (engine::GameObject* o : {showCaseObject.get(), firstDarkObject.get(), secondDarkObject.get(),
                                thirdDarkObject.get(), blockagePanelObject.get()})
    if (o) o->SetActive(false);
  NukeTreasureShowIcon();
  StopTapPrompt();
  if (objectTreasureItem) objectTreasureItem->gameObject()->SetActive(false);
  if (!Treasure()) return;
  if (itemTreasureItem) {
    itemTreasureItem->SetAnchorPos(itemRestRect.get());
    itemTreasureItem->SetupItemIcon(Treasure()->GetCurrentGift());
    itemTreasureItem->SetEffect(false);
    itemTreasureItem->NukeChestAnim();
    itemTreasureItem->SetSize(TreasureItem::ShowPosition::HomeDisplay, false);
  }
  SetProgressBar();
  const size_t type = static_cast<size_t>(Treasure()->CurrentTreasureType());
  // The type doubles as an index into the sprite list; a type beyond the list keeps the previous
  // sprite.
  if (objectiveImage && type < objectiveSprites.size()) {
    objectiveImage->sprite = objectiveSprites[type];
    objectiveImage->SetNativeSize();
  }
}

void HomeTreasureModule::SetProgressBar() {
  if (!Treasure()) return;
  const auto [p, c] = Treasure()->GetCurrentAndRequireProgress();
  const int shown = std::min(p, c);
  // Progress is capped at the cost, so 7 of 5 shows a full bar and "5/5". A cost of zero skips the
  // division and leaves the fill as it was, while the text is still written.
  if (barPro && c > 0) barPro->SetFillAmount(static_cast<float>(shown) / static_cast<float>(c));
  if (progressText) progressText->text = std::to_string(shown) + "/" + std::to_string(c);
}

void HomeTreasureModule::ChangeBackgroundSprite() {
  if (!Treasure() || !backgroundImage) return;
  const size_t type = static_cast<size_t>(Treasure()->CurrentTreasureType());
  if (type < backgroundSprite.size()) backgroundImage->sprite = backgroundSprite[type];
}

void HomeTreasureModule::NukeTreasureShowIcon() {
  for (auto& icon : treasureShowIcons)
    if (icon) icon->SetEnable(false);
}

void HomeTreasureModule::PopBlinkEffect() {
  if (splashEffect) splashEffect->Play();
}

void HomeTreasureModule::SetTimeLabels(const std::string& text) {
  if (timeLeftText) timeLeftText->text = text;
  CanvasTreasureShow::SetTime(text);
  CanvasTreasureStart::SetTime(text);
}

void HomeTreasureModule::CheckTime() {
  if (!Available()) return;
  // A second call replaces the running ticker, so two of them never write the labels or react to
  // the same rollover side by side.
  if (ticker_.IsRunning()) StopCoroutine(ticker_);
  ticker_ = StartCoroutine(Ticker(engine::Ref<HomeTreasureModule>(this)));
}

engine::Routine HomeTreasureModule::Ticker(engine::Ref<HomeTreasureModule> self) {
  if (self->timeLeftText) self->timeLeftText->text = "";
  engine::WaitUntil clockValid(&HomeTreasureModule::CheckTimeCondition);
  co_await clockValid;
  while (self && Treasure()) {
    engine::TimeSpan timeLeft;
    // The rollover is tested before the countdown is written, so the time left of a period that
    // has ended never reaches the labels.
    if (Treasure()->CheckNewEventTime(timeLeft)) break;
    self->SetTimeLabels(ExtensionTexts::ToTimeFormatLocalizedCountdown(timeLeft));
    engine::WaitForSeconds second(1.0f);
    co_await second;
  }
  if (!self) co_return;
  self->SetTimeLabels("");
  engine::NextFrame frame;
  co_await frame;
  if (!self) co_return;
  // This ticker ends here: the second routine's CheckTime starts a new one and must not stop us.
  self->ticker_ = engine::Coroutine(std::weak_ptr<engine::RoutineState>());
  self->StartCoroutine(NewPeriodRoutine(self));
}

engine::Routine HomeTreasureModule::NewPeriodRoutine(engine::Ref<HomeTreasureModule> self) {
  // The condition also ends the wait once the module is gone; the check after it then leaves
  // without touching the dead object.
  engine::WaitWhile busy(
      [self] { return !self || self->isHandlingTreasure_ || UICanvasPrime::flagIsOpenTreasureShow; });
  co_await busy;
  if (!self) co_return;
  UIManager::OpenUI<CanvasTreasureStart>();
  // The idle layout is redrawn from the store, which by now holds the new period, before a new
  // ticker starts.
  self->JustBeNormal();
  self->CheckTime();
}

void HomeTreasureModule::HandleTreasure(std::vector<CanvasHome::ArrivalRoutine>& eventList) {
  Store* store = Treasure();
  if (!store || !store->IsTreasureAvailable()) return;
  // Set here and not when the show begins, so a new period cannot reset the panel while the show
  // still waits in the arrival queue.
  isHandlingTreasure_ = true;
  if (showCaseObject) showCaseObject->SetActive(true);
  rewardList.clear();
  rootCurCostList.clear();
  // Read before ProcessRecord takes in the gain, so the first fill starts from the progress the
  // player last saw.
  int start = store->gameData.currentProgress;
  gainedObjectiveAmount = store->ProcessRecord();
  treasureType = store->CurrentTreasureType();
  const std::string typeName = Store::TypeName(treasureType);
  // One pass per completed level. The fill and the prize are recorded before IncreaseLevel moves
  // the store on, as both are read from the current level. With a start of 3 and a cost of 5 the
  // first entry is (3, end, 5); later fills start at 0.
  while (!store->IsOutLevel() && store->IsFullAtCurrentLevel()) {
    const auto [end, cost] = store->GetCurrentAndRequireTruncateProgress();
    rootCurCostList.emplace_back(start, end, cost);
    const RewardBundle prize = store->GetCurrentGift();
    rewardList.push_back(prize);
    const int level = store->gameData.currentLevel;
    // The placement counts levels from 1 and the analytics event below from 0: level 0 gives the
    // suffix "_1" but is logged as "0".
    store->HandleReward(prize, "TREASURE_" + typeName + "_" + std::to_string(level + 1));
    if (FirebaseManager::Ins)
      FirebaseManager::Ins->game_treasure_claim(typeName, std::to_string(level), std::to_string(level));
    store->IncreaseLevel();
    start = 0;
  }
  const auto [end, cost] = store->GetCurrentAndRequireTruncateProgress();
  // Past the last level the fill starts where it ends, so the bar stands still instead of filling
  // up from 0.
  lastCurCost = {store->IsOutLevel() ? end : start, end, cost};
  lastGift = store->GetCurrentGift();
  // Saved before the show is queued, so the level-ups stand even if the animation is cut short or
  // never runs.
  store->Save();
  engine::Ref<HomeTreasureModule> self(this);
  eventList.emplace_back([self]() -> engine::Routine { return ShowRoutine(self); });
}

// Animates one recorded fill. (3, 7, 5) caps the end at 5 and runs the bar from 0.6 to 1.0; the
// default duration curve gives 0.58 for that 0.4 step, times 0.86 is about 0.5 s. A cost of zero
// or less draws nothing and returns 0, so callers that wait for the result go straight on.
float HomeTreasureModule::UpdateProgressBar(RootCurCost rootCurCost, bool isFinalUpdate) {
  const auto [root, current, cost] = rootCurCost;
  if (cost <= 0) return 0.0f;
  const int shown = std::min(current, cost);
  const float from = static_cast<float>(root) / static_cast<float>(cost);
  const float to = static_cast<float>(shown) / static_cast<float>(cost);
  const float duration = barIncreaseDurationCurve.Evaluate(std::clamp(to - from, 0.0f, 1.0f)) * 0.86f;
  engine::Ref<HomeTreasureModule> self(this);
  const auto draw = [self, from, to, root = root, shown, cost = cost](float t) {
    if (!self) return;
    if (self->barPro) self->barPro->SetFillAmount(from + t * (to - from));
    // In the default rounding mode nearbyint takes halves to the even number, so a label halfway
    // between 0 and 5 reads 2, not 3.
    const long label = std::lround(std::nearbyint(static_cast<double>(root) + t * static_cast<double>(shown - root)));
    if (self->progressText) self->progressText->text = std::to_string(label) + "/" + std::to_string(cost);
  };
  // The previous fill is stopped first, or two tweens would write the same bar and label.
  barTween_.Kill();
  barTween_ = engine::Tweens::Float(0.0f, 1.0f, duration, draw)
                  .SetEase(barIncreaseCurve)
                  .OnComplete([self, draw, isFinalUpdate] {
                    if (!self) return;
                    // Lands exactly on the end value, whatever the ease curve returns at its end.
                    // A final update then reads the store again, replacing the recorded snapshot
                    // with the live progress.
                    draw(1.0f);
                    if (isFinalUpdate) self->SetProgressBar();
                  });
  return duration;
}
